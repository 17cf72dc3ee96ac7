// Passage references of every shape against a small text store.
#include "foundation/FrmBib.h"
#include "foundation/Livros.h"
#include "foundation/Trecho.h"

#include <QFile>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FrmBib* bib = [] {
        auto* b = new FrmBib;
        b->carrega(QString::fromLocal8Bit(qgetenv("LUMORA_FUZZ_TEXT")));
        return b;
    }();
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString ref = input;
    ExtraiTrecho(ref, *bib);
    TituloTrecho(input);
    ValidaTrecho(input);
    // A chapter handed to the reader always exists.
    const auto [livro, capitulo] = CapituloDoTrecho(input);
    if (livro != 0 && (capitulo < 1 || capitulo > Capitulos(livro))) __builtin_trap();
    QString full = input;
    PegaVerso(SeparaReferencia(full), *bib);
    PegaVerso(input, *bib);
    return 0;
}
