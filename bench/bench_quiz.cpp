// The quiz on the generated bible.tes: opening it (reading the questions and
// the recently-asked list, the first draw with quiz.dat written, the window
// laid out and shown), and a draw on its own.

#include "Bench.h"

#include "foundation/FrmBib.h"
#include "foundation/Pastas.h"
#include "quiz/Perguntas.h"
#include "quiz/PerguntasLogica.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    const QString program =
        QDir::cleanPath(QApplication::applicationDirPath() + QStringLiteral("/.."));
    QTemporaryDir user;
    DefinePastas({program, user.path()});
    FrmBib::instance().carrega(program);

    Jogo jogo;
    if (!jogo.carrega()) {
        std::fprintf(stderr, "no questions in %s\n", qPrintable(ArquivoPerguntas()));
        return 1;
    }
    std::printf("%d questions\n", jogo.total());

    // A first window pays for fonts and styles once; users open it more than once a run.
    { Perguntas primeira; }
    report("open the quiz (questions read, first draw, shown)",
           medianMicros(50,
                        [] {
                            Perguntas quiz;
                            quiz.show();
                            QCoreApplication::processEvents();
                            keep(quiz.jogo().numero());
                        }),
           "< 50 ms");
    report("one draw, quiz.dat written",
           medianMicros(200,
                        [&] {
                            if (jogo.fimDeJogo()) jogo.zera();
                            keep(jogo.sorteia());
                            jogo.responde(1);
                        }),
           "-");
    return 0;
}
