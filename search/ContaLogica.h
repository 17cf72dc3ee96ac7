#pragma once
// Counting a word or phrase in the testament panes: occurrences from left to
// right without overlap, leaving out those that lie in chapter marker lines.

#include <QString>

#include <functional>

class FrmBib;
class TextBuffer;

// Receives the running count after every counted occurrence.
using ProgressoContagem = std::function<void(qsizetype contagem)>;

// Occurrences of palavra in pane with the Find options opcoes (2 whole word,
// 4 match case). Each search starts right after the previous hit; a hit whose
// line, from the hit to the line feed, ends with "]" sits in a chapter marker
// and does not count.
qsizetype ContaNoPainel(const TextBuffer& pane, QStringView palavra, int opcoes,
                        const ProgressoContagem& progresso = {});

// What contapalavras did with the text it was given.
enum class PedidoContagem {
    Contado,
    Vazio, // nothing but spaces: not counted
    Curto  // a single character: the user is told AvisoPalavraCurta
};

inline const QString AvisoPalavraCurta = QStringLiteral("Type a word with at least two letters");

// The counter's text: outer spaces dropped, the rest kept as typed.
QString TextoContado(const QString& palavra);

// Counts palavra in both panes of bib: contav in the Old Testament, contan in
// the New. A refused text leaves both counts as they were (-1 = unset).
PedidoContagem contapalavras(const FrmBib& bib, const QString& palavra, int opcoes,
                             qsizetype& contan, qsizetype& contav,
                             const ProgressoContagem& progressoVelho = {},
                             const ProgressoContagem& progressoNovo = {});

// The criteria of the results as two lines, "Match case: YES." and
// "Word only: NOT." as the boxes stand; a line feed parts them because a
// label breaks its lines there.
QString TextoCriterio(bool matchCase, bool wordOnly);

// The results panel after a count; a count of 0 or -1 (unset) found nothing.
struct ResultadoContagem {
    QString velho;       // the Old Testament value
    QString novo;        // the New Testament value
    QString rotuloTotal; // "Holy bible:" when both testaments hold the text
    QString total;
};
ResultadoContagem TextosResultado(qsizetype contav, qsizetype contan);
