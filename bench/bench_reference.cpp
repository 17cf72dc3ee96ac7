// The dictionary on the generated data: the hot-word test of one mouse move
// over a reader's page, one key of the dictionary's type-ahead, opening a
// dictionary window, and the whole lumora-cli dict process.

#include "Bench.h"

#include "foundation/FrmBib.h"
#include "foundation/IndicePalavras.h"
#include "foundation/PalavrasQuentes.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "reference/Dicionario.h"
#include "reference/FrmDic.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTextCursor>

// The Bible is loaded before any timing, so every sample measures only the step named in its
// report, not the first load.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program folder is the parent of the executable's folder, and it is given both as program
    // folder and as user folder.
    const QString program = QDir::cleanPath(QApplication::applicationDirPath() + "/..");
    DefinePastas({program, program});
    FrmBib& bib = FrmBib::instance();
    bib.carrega(program);

    // A page of text as the reader shows it, a pointer resting on each word in turn.
    RichTextBox pane;
    pane.resize(700, 500);
    const FrmBib::Trecho cap = bib.capitulo(1, 22);
    // The pane gets only chapter 1, 22 of the Old Testament text, cut out by its start and end
    // offsets: mid takes a length, hence fim - inicio.
    pane.setText(bib.RichVelho.Text().mid(cap.inicio, cap.fim - cap.inicio));
    pane.show();
    // Events are processed so the pane is shown and laid out before mouse positions are tested
    // against it.
    QApplication::processEvents();
    PalavrasQuentes quentes(&pane, PalavrasQuentes::Variante::Padrao, {});
    // Called once ahead of the timed loop, so any first-use cost stays out of the measured moves.
    IndicePalavras::doPrograma();
    // A grid over the pane: y from 5 to 464 in steps of 17 (28 rows), x from 5 to 672 in steps of
    // 23 (30 columns), 840 points in all; the 2,001 samples cycle through them.
    QList<QPoint> pontos;
    for (int y = 5; y < 480; y += 17)
        for (int x = 5; x < 680; x += 23)
            pontos << QPoint(x, y);
    qsizetype i = 0;
    report("hot-word test, one mouse move (position, scans, index)",
           medianMicros(2001, [&] { quentes.passaMouse(pontos[i++ % pontos.size()]); }), "0.2 ms");

    const auto dicionario = Dicionario::doPrograma();
    const QStringList& palavras = dicionario->palavras();
    std::printf("%lld head-words\n", static_cast<long long>(palavras.size()));
    report("dictionary lookup of a head-word's text",
           medianMicros(501, [&] { keep(dicionario->definicao(QStringLiteral("ZUZIMS"))); }),
           "1 ms");

    FrmDic dic;
    dic.resize(720, 480);
    dic.show();
    // The window is shown and its events run before timing, so the first key does not pay for the
    // first paint.
    QApplication::processEvents();
    // Consecutive entries always differ, the wrap from "zu" back to "s" included, so each setText
    // is a real change of the text.
    const QStringList teclas{QStringLiteral("s"),    QStringLiteral("sa"), QStringLiteral("sam"),
                             QStringLiteral("samu"), QStringLiteral("z"),  QStringLiteral("zu")};
    qsizetype k = 0;
    report("dictionary type-ahead, one key",
           medianMicros(201, [&] { dic.Text1->setText(teclas[k++ % teclas.size()]); }), "2 ms");

    report("open a dictionary window (shown, first entry)",
           medianMicros(31,
                        [&] {
                            // Each sample counts the whole life of a window: construction,
                            // showing, the events that follow, and destruction.
                            auto* w = new FrmDic;
                            w->show();
                            QApplication::processEvents();
                            delete w;
                        }),
           "50 ms");

    const QString cli = program + QStringLiteral("/lumora-cli");
    report("lumora-cli dict abraham, whole process",
           medianMicros(21,
                        [&] {
                            QProcess p;
                            // Output goes to the null device; each run waits at most 60 s for the
                            // process to end.
                            p.setStandardOutputFile(QProcess::nullDevice());
                            p.start(cli, {QStringLiteral("--home"), program, QStringLiteral("dict"),
                                          QStringLiteral("abraham")});
                            p.waitForFinished(60000);
                        }),
           "30 ms");
    return 0;
}
