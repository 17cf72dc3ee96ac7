/*
 * Counts a word or phrase in the Old and New Testament panes and builds the strings the counter
 * shows. contapalavras trims the text, refuses empty or one-character input, then runs
 * ContaNoPainel on each pane in turn, Old first, reporting the running count through the
 * callbacks. TextoCriterio and TextosResultado turn the options and the two counts into the
 * results panel's text.
 */
#include "ContaLogica.h"

#include "foundation/FrmBib.h"

namespace {

bool fimDeLinha(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

qsizetype ContaNoPainel(const TextBuffer& pane, QStringView palavra, int opcoes,
                        const ProgressoContagem& progresso) {
    const QString& text = pane.Text();
    const qsizetype n = palavra.size();
    qsizetype contagem = 0;
    // The line of the previous hit: where its line feed is and its last
    // character before the line end, so that the hits of one verse share one
    // look at the line.
    qsizetype fimLinha = -1;
    qsizetype ultimo = -1;
    for (qsizetype pos = 0, inicio; (inicio = pane.find(palavra, pos, -1, opcoes)) >= 0;) {
        const qsizetype fim = inicio + n;
        // The next search starts at the hit's end, so overlapping hits are not counted: "aa" in
        // "aaa" counts once.
        pos = fim;
        // The line end is looked up again only once a hit ends past the current one; ultimo then
        // steps back over CR and LF to the line's last visible character.
        if (fim > fimLinha) {
            fimLinha = spanForward(text, fim, u"\n");
            ultimo = fimLinha - 1;
            while (ultimo >= 0 && fimDeLinha(text[ultimo]))
                --ultimo;
        }
        // Example: in the line "Jesus [Mark 1]" a hit on "Mark" at 7 finds ultimo at 13, a "]",
        // and is skipped.
        if (ultimo >= inicio && text[ultimo] == u']') continue;
        ++contagem;
        if (progresso) progresso(contagem);
    }
    return contagem;
}

QString TextoContado(const QString& palavra) {
    qsizetype a = 0;
    qsizetype b = palavra.size();
    // "  Jesus  " becomes "Jesus"; only the space character is dropped, not tabs.
    while (a < b && palavra[a] == u' ')
        ++a;
    while (b > a && palavra[b - 1] == u' ')
        --b;
    return palavra.mid(a, b - a);
}

PedidoContagem contapalavras(const FrmBib& bib, const QString& palavra, int opcoes,
                             qsizetype& contan, qsizetype& contav,
                             const ProgressoContagem& progressoVelho,
                             const ProgressoContagem& progressoNovo) {
    const QString w = TextoContado(palavra);
    if (w.isEmpty()) return PedidoContagem::Vazio;
    // Characters as the user sees them: a letter outside the BMP is one.
    qsizetype caracteres = 0;
    // A lone letter outside the BMP is two code units but counts as one here, so it is refused as
    // Curto.
    for (QChar c : w)
        if (!c.isLowSurrogate()) ++caracteres;
    if (caracteres < 2) return PedidoContagem::Curto;
    contav = ContaNoPainel(bib.RichVelho, w, opcoes, progressoVelho);
    contan = ContaNoPainel(bib.RichNovo, w, opcoes, progressoNovo);
    return PedidoContagem::Contado;
}

QString TextoCriterio(bool matchCase, bool wordOnly) {
    const auto sim = [](bool b) { return b ? QStringLiteral("YES") : QStringLiteral("NOT"); };
    return QStringLiteral("Match case: ") + sim(matchCase) + QStringLiteral(".\nWord only: ") +
           sim(wordOnly) + u'.';
}

ResultadoContagem TextosResultado(qsizetype contav, qsizetype contan) {
    const auto achados = [](qsizetype n) {
        return n > 0 ? QString::number(n) + QStringLiteral("  found") : QStringLiteral("no.");
    };
    ResultadoContagem r;
    r.velho = achados(contav);
    r.novo = achados(contan);
    // A total is built only when both testaments hold the text; with counts 3 and 0 the panel
    // shows "3  found", "no." and no total line.
    if (contav > 0 && contan > 0) {
        r.rotuloTotal = QStringLiteral("Holy bible:");
        r.total = QString::number(contav + contan) + QStringLiteral("  found");
    }
    return r;
}
