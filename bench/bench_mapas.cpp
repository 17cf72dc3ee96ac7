// The maps and photos viewer on the built pictures: opening a viewer until a
// 2000-px map is shown, and the whole build-time picture drawing, geography
// extraction included, run once into a scratch folder.

#include "Bench.h"

#include "foundation/Pastas.h"
#include "reference/Form2.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString program =
        QDir::cleanPath(QApplication::applicationDirPath() + QStringLiteral("/.."));
    QTemporaryDir user;
    DefinePastas({program, user.path()});

    // Shown means the first activation loaded the picture and laid it out.
    const double abre = medianMicros(15, [] {
        auto* visor = new Form2;
        visor->Label1->setText(QStringLiteral("maps:2"));
        visor->show();
        QApplication::setActiveWindow(visor);
        while (visor->figura().isNull())
            QApplication::processEvents();
        keep(visor->figura());
        delete visor;
    });
    report("open a viewer with map2.jpg (2180 x 3033) shown", abre, "< 100 ms");

    if (argc > 1 && QByteArray(argv[1]) == "--no-build") return 0;
    // Once only: the build runs it in every clean build.
    QTemporaryDir saida;
    for (const char* texto : {"old.txt", "New.txt"})
        QFile::copy(QDir(program).filePath(QString::fromLatin1(texto)),
                    QDir(saida.path()).filePath(QString::fromLatin1(texto)));
    QProcess desenho;
    desenho.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer relogio;
    relogio.start();
    desenho.start(
        QDir(program).filePath(QStringLiteral("tools/drawmaps")),
        {QStringLiteral(LUMORA_MAPS_SOURCE), saida.path(), saida.filePath(QStringLiteral("geo"))});
    desenho.waitForFinished(-1);
    report("draw every map, plate and dictionary picture (one run)",
           relogio.nsecsElapsed() / 1000.0, "< 60 s");
    return desenho.exitCode();
}
