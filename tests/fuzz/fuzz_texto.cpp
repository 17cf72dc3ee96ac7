// A damaged old.txt: arbitrary bytes loaded as the Old Testament, then every
// book's hint and the first chapters of each, as the reader and searches
// would look them up.
#include "foundation/FrmBib.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Removed with its files when the run ends.
    static QTemporaryDir pasta;
    static const QString velho = QDir(pasta.path()).filePath(QStringLiteral("old.txt"));
    {
        QFile f(velho);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    FrmBib bib;
    bib.carrega(pasta.path());
    for (int n = 1; n <= TotalLivros; ++n) {
        bib.inicio(n);
        for (int k = 0; k <= 3; ++k) {
            const FrmBib::Trecho t = bib.capitulo(n, k);
            if (t.valido() && (t.inicio > t.fim || t.fim > bib.painel(n).size())) __builtin_trap();
        }
    }
    TabelaInicios(bib);
    return 0;
}
