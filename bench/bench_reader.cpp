// The reader on the generated KJV: start-up to a main window with the
// start-up set of a wide screen shown (verse finder, themes, reader; without
// the splash's pause), opening a reader, composing and showing Psalm 119, and
// showing a large note made of many short bold and plain runs.

#include "Bench.h"

#include "foundation/FrmBib.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "reader/Biblia.h"
#include "reader/Notas.h"
#include "reader/Pagina.h"
#include "shell/Principal.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdlib>

namespace {

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// One paragraph of runs alternately bold and plain, about 6 bytes of RTF
// each, with no space between them: one long word, the hardest to lay out.
QByteArray notaDeTrechos(int runs) {
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n\\pard ";
    rtf.reserve(runs * 9 + 64);
    for (int i = 0; i < runs; ++i)
        rtf += (i % 2 == 0) ? QByteArray("\\b w") + QByteArray::number(i % 10)
                            : QByteArray("\\b0 w") + QByteArray::number(i % 10);
    rtf += "\\par\r\n}";
    return rtf;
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

    // A note of many short runs, read, put in the note pane and laid out.
    // LUMORA_BENCH_RUNS limits the largest case (the slow path took minutes).
    const int largest = qEnvironmentVariableIsSet("LUMORA_BENCH_RUNS")
                            ? qEnvironmentVariableIntValue("LUMORA_BENCH_RUNS")
                            : 200000;
    {
        Biblia reader;
        reader.resize(900, 700);
        reader.show();
        reader.Combo1->setCurrentIndex(1);
        for (int runs : {6000, 20000, 60000, 200000}) {
            if (runs > largest) break;
            const QByteArray rtf = notaDeTrechos(runs);
            const QString path = ArquivoNota(QStringLiteral("GENESIS 1"));
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size()) return 1;
            file.close();
            const QString name = QStringLiteral("show a note of %1 bold/plain runs (%2 KB)")
                                     .arg(runs)
                                     .arg(rtf.size() / 1024);
            report(qPrintable(name),
                   medianMicros(runs >= 60000 ? 1 : 3,
                                [&] {
                                    reader.ExibeNota(path);
                                    keep(reader.Rich3->document()->size());
                                    QApplication::processEvents();
                                }),
                   "linear in size");
        }
    }
    delete principal;
    return 0;
}
