// The program: splash, folders, main window, text store, one second of
// splash, then the main window.

#include "foundation/Apresenta.h"
#include "foundation/FrmBib.h"
#include "foundation/Inicio.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "reader/CopiaNotas.h"
#include "reference/FrmDic.h"
#include "shell/Principal.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setApplicationVersion(VersaoPrograma());
    AvisaConfigIlegivel();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lumora - King James Bible study"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption home(QStringLiteral("home"),
                                  QStringLiteral("Program folder holding old.txt and New.txt."),
                                  QStringLiteral("DIR"));
    parser.addOption(home);
    const QCommandLineOption autoria(
        QStringLiteral("authoring"),
        QStringLiteral(
            "Show the dictionary's buttons that scramble bib.dic into dic.txt and back."));
    parser.addOption(autoria);
    parser.process(app);
    FrmDic::defineAutoria(parser.isSet(autoria));

    Apresenta splash;
    splash.show();
    splash.repaint();
    QApplication::processEvents();

    DefinePastas(ResolvePastas(parser.value(home), QApplication::applicationDirPath()));
    CriaPastasTrabalho();

    auto* principal = new Principal;
    principal->setAttribute(Qt::WA_DeleteOnClose);
    FrmBib::instance().carrega(PastaPrograma());

    // The day's copy of the notes runs beside the start-up: with years of
    // notes it takes seconds. Notes are replaced whole (QSaveFile), so it
    // copies each one as it was before or after a save, never half of one.
    QString erroCopia;
    const std::unique_ptr<QThread> copia(QThread::create([&erroCopia] {
        if (CopiaDoDia(QDate::currentDate(), &erroCopia) != ResultadoCopia::Falhou)
            erroCopia.clear();
    }));
    QObject::connect(copia.get(), &QThread::finished, principal, [principal, &erroCopia] {
        if (!erroCopia.isEmpty())
            MsgBox(principal,
                   QStringLiteral("Today's backup of the notes could not be made:\n") + erroCopia,
                   Botoes::Ok, Icone::Exclamacao);
    });
    copia->start(QThread::LowPriority);

    QTimer::singleShot(1000, &splash, [&splash, principal] {
        splash.close();
        principal->mostra();
        // Said once, when the frame is up: without its text every search
        // would only answer "not found".
        const QString problema = FrmBib::instance().problema();
        if (!problema.isEmpty())
            QTimer::singleShot(0, principal, [principal, problema] {
                MsgBox(principal, problema, Botoes::Ok, Icone::Critico);
            });
    });
    const int result = app.exec();
    // The copy is left to finish, never cut off half way.
    copia->wait();
    return result;
}
