// Text store and references on the generated KJV: loading with hint
// computation, passage extraction, whole-word search over the Old Testament.

#include "Bench.h"

#include "foundation/FrmBib.h"
#include "foundation/Trecho.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The text folder is the first argument when one is given, otherwise the parent of the
    // executable's folder.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QCoreApplication::applicationDirPath() + QStringLiteral("/..");

    // A local FrmBib rather than the shared instance, loaded afresh in each of the 21 timed runs.
    FrmBib bib;
    report("load old.txt + New.txt, compute 66 hints", medianMicros(21, [&] { bib.carrega(dir); }),
           "part of start-up < 300 ms");
    // An empty Old Testament after loading means the folder held no usable text; the run stops
    // before timing anything that would search nothing.
    if (bib.RichVelho.isEmpty()) {
        std::fprintf(stderr, "no text in %s\n", qPrintable(dir));
        return 1;
    }
    report("compute 66 hints alone",
           medianMicros(21,
                        [&] {
                            // Times the hint computation for books 1 to TotalLivros without any
                            // file reading, so it can be compared with the full load above.
                            for (int n = 1; n <= TotalLivros; ++n)
                                keep(CalculaInicio(bib.painel(n), n));
                        }),
           "-");

    QString out;
    // The short references use 2001 runs and the whole psalm 501, so the median comes from enough
    // samples at each cost.
    report("ExtraiTrecho(\"Mt.5:14-16\")",
           medianMicros(2001,
                        [&] {
                            QString ref = QStringLiteral("Mt.5:14-16");
                            out = ExtraiTrecho(ref, bib);
                        }),
           "< 50 us");
    report("ExtraiTrecho(\"Isa.53:3-7\")",
           medianMicros(2001,
                        [&] {
                            QString ref = QStringLiteral("Isa.53:3-7");
                            out = ExtraiTrecho(ref, bib);
                        }),
           "< 50 us");
    report("ExtraiTrecho(\"Ps.119\")",
           medianMicros(501,
                        [&] {
                            QString ref = QStringLiteral("Ps.119");
                            out = ExtraiTrecho(ref, bib);
                        }),
           "-");

    qsizetype hits = 0;
    report("whole-word find, case ignored, every \"lord\" in the OT",
           medianMicros(21,
                        [&] {
                            hits = 0;
                            // Each hit restarts the search one character past the hit's start. The
                            // loop ends when find returns a negative position.
                            for (qsizetype p = 0;
                                 (p = bib.RichVelho.find(u"lord", p, -1, FindWholeWord)) >= 0; ++p)
                                ++hits;
                        }),
           "-");
    // hits is reset at the start of each run, so this prints the count from the last run.
    std::printf("    (%lld hits)\n", static_cast<long long>(hits));
    report("whole-word find, case ignored, absent word over the OT",
           medianMicros(21, [&] { keep(bib.RichVelho.find(u"zzyzx", 0, -1, FindWholeWord)); }),
           "-");
    // A multi-word phrase, searched whole-word with case ignored from the start of the Old
    // Testament.
    report("whole-word find, case ignored, last \"Amen\" of Malachi scan",
           medianMicros(21,
                        [&] {
                            keep(bib.RichVelho.find(u"smite the earth with a curse", 0, -1,
                                                    FindWholeWord));
                        }),
           "-");
    return 0;
}
