/*
 * Finds the run of characters around a position in one line of text: a word, a reference-like run,
 * or the span between two middle dots. The first two share one scan that grows outward from the
 * character before p for as long as a predicate holds. The third walks back and then forward to a
 * dot on each side, and gives up at a line break or at either end of the text.
 */
#include "PalavraNoPonto.h"

namespace {

constexpr QChar Ponto = QChar(0x00B7);

// Worked case: in "ab cd" with p = 4, both scans start at index 3 ('c'). s stops at the blank and
// comes back to 3, e runs on to 5, and the slice is "cd".
template <typename Pred> QString trechoEm(QStringView texto, qsizetype p, Pred dentro) {
    if (p <= 0 || texto.isEmpty()) return {};
    if (p > texto.size()) p = texto.size();
    // Both scans start at the character just before p.
    qsizetype s = p - 1;
    while (s >= 0 && dentro(texto[s]))
        --s;
    ++s;
    qsizetype e = p - 1;
    while (e < texto.size() && dentro(texto[e]))
        ++e;
    // When the character before p is outside the set, s ends at p and e at p - 1, so nothing is
    // returned.
    if (e <= s) return {};
    return texto.sliced(s, e - s).toString();
}

} // namespace

bool CaractereDePalavra(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
        u == u'_')
        return true;
    return QStringView(u"áãóõéúêÁÃÓÕÉÚÊ").contains(c);
}

bool CaractereDeReferencia(QChar c) {
    return CaractereDePalavra(c) || c == u':' || c == u'-' || c == u'.';
}

QString PalavraNoPonto(QStringView texto, qsizetype p) {
    return trechoEm(texto, p, CaractereDePalavra);
}

QString ReferenciaNoPonto(QStringView texto, qsizetype p) {
    return trechoEm(texto, p, CaractereDeReferencia);
}

QString SegmentoMarcado(QStringView texto, qsizetype p) {
    if (p <= 0 || texto.isEmpty()) return {};
    if (p > texto.size()) p = texto.size();
    qsizetype s = p - 1;
    // The back scan includes the character just before p, so a pointer just past a dot takes that
    // dot as the opening one.
    for (;; --s) {
        if (s < 0 || texto[s] == u'\n') return {};
        if (texto[s] == Ponto) break;
    }
    qsizetype e = p - 1;
    for (;; ++e) {
        if (e >= texto.size() || texto[e] == u'\n') return {};
        // The dot just found going back is not the closing one.
        if (texto[e] == Ponto && e != s) break;
    }
    // Both dots are kept: for "x·AB·y" with p = 3, s = 1 and e = 4, giving "·AB·".
    return texto.sliced(s, e - s + 1).toString();
}
