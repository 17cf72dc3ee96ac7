// The reader on the generated KJV: start-up to a main window with the
// start-up set of a wide screen shown (verse finder, themes, reader; without
// the splash's pause), opening a reader, and composing and showing Psalm 119.

#include "Bench.h"

#include "foundation/FrmBib.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "reader/Biblia.h"
#include "reader/Pagina.h"
#include "shell/Principal.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    const QString program = QApplication::applicationDirPath() + QStringLiteral("/..");
    QTemporaryDir user;
    DefinePastas({QDir::cleanPath(program), user.path()});

    // The start-up path of the program, less the splash and its pause.
    auto* principal = new Principal;
    FrmBib::instance().carrega(PastaPrograma());
    principal->resize(1280, 800);
    principal->show();
    // The test screen is narrow; measure the set a wide screen opens.
    principal->primeiraAtivacao(1280);
    QApplication::processEvents();
    const double startup =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    report(qPrintable(QStringLiteral("start-up to main window, %1 windows of the set shown")
                          .arg(principal->mdiArea()->subWindowList().size())),
           startup, "< 300 ms");
    std::printf("%-58s %10ld KiB  (target < 120 MiB)\n", "resident memory after start-up",
                residentKiB());

    report("open a reader window (Genesis introduction shown)",
           medianMicros(21,
                        [&] {
                            auto* reader = new Biblia;
                            QMdiSubWindow* sub = principal->abreJanela(reader);
                            QApplication::processEvents();
                            sub->close();
                            QApplication::processEvents();
                        }),
           "-");

    RichTextBox pane;
    pane.resize(800, 600);
    pane.show();
    report("compose Psalm 119",
           medianMicros(51, [&] { keep(ComporCapitulo(FrmBib::instance(), 19, 119)); }), "-");
    report("compose and show Psalm 119 (176 bold numbers)",
           medianMicros(51,
                        [&] {
                            pane.setRichDoc(ComporCapitulo(FrmBib::instance(), 19, 119).doc);
                            keep(pane.document()->size()); // lays the page out
                        }),
           "< 30 ms");
    report("compose and show Genesis 1",
           medianMicros(51,
                        [&] {
                            pane.setRichDoc(ComporCapitulo(FrmBib::instance(), 1, 1).doc);
                            keep(pane.document()->size());
                        }),
           "-");
    delete principal;
    return 0;
}
