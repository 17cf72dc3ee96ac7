// The searches' input: whatever is typed in a search box, with any options,
// run through the verse finder, its result formatting and heading lookups,
// the testament search's walk and the counter, against a small text store.
#include "foundation/FrmBib.h"
#include "search/BuscaLogica.h"
#include "search/ContaLogica.h"
#include "search/SelecionarLogica.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FrmBib* bib = [] {
        auto* b = new FrmBib;
        b->carrega(QString::fromLocal8Bit(qgetenv("LUMORA_FUZZ_TEXT")));
        return b;
    }();
    static const Testamentos textos = Testamentos::de(*bib);
    if (size == 0) return 0;
    // The first byte picks the options, the rest is the box.
    const uint8_t flags = data[0];
    const QString caixa =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    PedidoSelecao pedido;
    pedido.texto = caixa;
    pedido.area = QStringList{QStringLiteral("BI"), QStringLiteral("VT"),
                              QStringLiteral("NT")}[flags % 3];
    pedido.matchCase = flags & 4;
    pedido.wholeWord = flags & 8;
    pedido.todos = flags & 16;
    const ResultadoSelecao r = Seleciona(pedido, textos);
    const QString texto = r.texto();
    formatar(texto, caixa, pedido.opcoes());
    for (qsizetype pos = 0; pos < texto.size(); pos += 97)
        capituloDoTitulo(tituloNoPonto(texto, pos));
    capituloDoTitulo(caixa);

    const int opcoes = OpcoesBusca(flags & 8, flags & 4);
    for (const TextBuffer* pane : {&bib->RichVelho, &bib->RichNovo}) {
        qsizetype pos = 0;
        for (int press = 0; press < 200; ++press) {
            const PassoBusca passo = BuscaTestamento(*pane, caixa, pos, opcoes);
            if (passo.resultado != PassoBusca::Achado) break;
            if (passo.posicao <= pos) __builtin_trap(); // a walk must move on
            pos = passo.posicao;
        }
    }
    qsizetype contan = 0;
    qsizetype contav = 0;
    contapalavras(*bib, caixa, opcoes, contan, contav);
    return 0;
}
