// The dictionary reader, the word index and the three hot-word scanners on
// arbitrary bytes: a damaged bib.dic or dic.inx gives an empty or partial
// dictionary, never a crash or a hang.
#include "foundation/IndicePalavras.h"
#include "foundation/PalavraNoPonto.h"
#include "reference/Dicionario.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto dicionario = Dicionario::deBytes(bytes);
    const QStringList& palavras = dicionario->palavras();
    for (const QString& w : palavras)
        (void)dicionario->definicao(w);
    const QString texto = QString::fromUtf8(bytes);
    int index = 0;
    SearchListBox(texto.left(8), palavras, int(size % 5) - 1, index);
    PrimeiroComPrefixo(palavras, texto.left(4));
    DestaquesDoVerbete(texto, texto.left(6));
    // The shown entry keeps every character, whatever the highlights.
    const RichDoc doc = VerbeteFormatado(texto, texto.left(3), 100);
    qsizetype caracteres = 0;
    for (const RichParagraph& para : doc.paragraphs)
        caracteres += para.text().size() + 2;
    if (caracteres - 2 != texto.size()) __builtin_trap();
    ImagemDoVerbete(texto.left(20));
    if (DesembaralhaLinha(EmbaralhaLinha(bytes)) != bytes) __builtin_trap();

    const IndicePalavras indice = IndicePalavras::deBytes(bytes);
    // Every position of the text, as the pointer may rest anywhere.
    for (qsizetype p = -1; p <= texto.size() + 1; ++p) {
        indice.contem(PalavraNoPonto(texto, p));
        ReferenciaNoPonto(texto, p);
        SegmentoMarcado(texto, p);
    }
    return 0;
}
