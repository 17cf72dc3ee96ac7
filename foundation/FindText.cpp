/*
 * Case-aware search shared by the buffers and the panes. findText clips the text at end and picks
 * either the original text or case-folded copies of text and needle. It then walks indexOf
 * candidates until one passes the apostrophe case check and the whole-word check. foldCase maps
 * each UTF-16 unit to exactly one unit, so a position found in a folded copy holds on the
 * original. The two span functions find the nearest character of a set on either side of a
 * position.
 */
#include "FindText.h"

namespace {

constexpr char16_t TypographicApostrophe = u'\u2019';

// Only U+2019 changes, so comparing mapped units makes the two apostrophes equal while every other
// unit must match exactly.
char16_t withTypedApostrophe(char16_t u) {
    return u == TypographicApostrophe ? char16_t(u'\'') : u;
}

} // namespace

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

bool isWholeWordAt(QStringView text, qsizetype pos, qsizetype len) {
    // Position 0 and the end of the text count as boundaries, since no character stands there.
    if (pos > 0 && isWordChar(text[pos - 1])) return false;
    const qsizetype after = pos + len;
    return after >= text.size() || !isWordChar(text[after]);
}

QString foldCase(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    const QChar* src = text.data();
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t u = src[i].unicode();
        if (u < 0x80) {
            // Only A to Z move, by 32: 'G' (0x47) becomes 'g' (0x67).
            dst[i] = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
        } else {
            // Surrogates fold to themselves; the BMP characters that matter to
            // English and Portuguese text fold one for one.
            dst[i] = u == TypographicApostrophe ? QChar(u'\'') : src[i].toCaseFolded();
        }
    }
    return out;
}

bool holdsApostrophe(QStringView text) {
    return text.contains(u'\'') || text.contains(QChar(TypographicApostrophe));
}

bool equalsWithApostrophes(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (withTypedApostrophe(a[i].unicode()) != withTypedApostrophe(b[i].unicode()))
            return false;
    return true;
}

qsizetype findText(QStringView text, QStringView needle, qsizetype start, qsizetype end,
                   int options, QStringView foldedText) {
    const qsizetype size = text.size();
    if (end < 0 || end > size) end = size;
    // A needle that cannot fit returns -1 at once: start 8, end 10 and a three-unit needle give 3
    // > 2.
    if (start < 0 || needle.isEmpty() || start > end || needle.size() > end - start) return -1;

    const bool matchCase = options & FindMatchCase;
    const bool wholeWord = options & FindWholeWord;
    // An apostrophe in a case-sensitive needle: candidates come from the
    // folded copies, where both apostrophes are one, and are then checked
    // with the case kept.
    const bool checkCase = matchCase && holdsApostrophe(needle);

    QString foldedNeedle;
    QString foldedLocal;
    QStringView hay = text;
    QStringView pattern = needle;
    if (!matchCase || checkCase) {
        foldedNeedle = foldCase(needle);
        pattern = foldedNeedle;
        // A foldedText whose size differs from text is ignored, and only the first end units are
        // folded locally.
        if (foldedText.size() == size) {
            hay = foldedText;
        } else {
            foldedLocal = foldCase(text.first(end));
            hay = foldedLocal;
        }
    }
    hay = hay.first(end);

    for (qsizetype pos = start;;) {
        pos = hay.indexOf(pattern, pos, Qt::CaseSensitive);
        if (pos < 0) return -1;
        // Offsets found in the folded hay apply unchanged to text, because folding keeps
        // positions.
        if ((!checkCase || equalsWithApostrophes(text.sliced(pos, needle.size()), needle)) &&
            (!wholeWord || isWholeWordAt(text, pos, needle.size())))
            return pos;
        // Stepping one unit rather than the needle length lets overlapping candidates be tried.
        ++pos;
    }
}

qsizetype spanForward(QStringView text, qsizetype pos, QStringView set) {
    if (pos < 0) pos = 0;
    if (set.size() == 1) {
        const qsizetype i = pos < text.size() ? text.indexOf(set.front(), pos) : -1;
        return i < 0 ? text.size() : i;
    }
    for (qsizetype i = pos, n = text.size(); i < n; ++i)
        if (set.contains(text[i])) return i;
    return text.size();
}

qsizetype spanBackward(QStringView text, qsizetype pos, QStringView set) {
    if (pos > text.size()) pos = text.size();
    // The scan starts at pos - 1, so the unit at pos itself is never examined.
    for (qsizetype i = pos - 1; i >= 0; --i)
        if (set.contains(text[i])) return i + 1;
    return 0;
}
