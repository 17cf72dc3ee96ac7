/*
 * Turns Bible references into text cut from the chapter panes of FrmBib. Chapters are found
 * through bib.capitulo or a '>' marker line, and verses through lines that begin with their
 * number. The three helpers below keep every scan within a chapter's end, fim. Each failure,
 * whether a bad reference, a missing chapter or a missing verse, returns an empty string.
 */
#include "Trecho.h"

#include "FrmBib.h"
#include "Livros.h"

#include <QStringList>

namespace {

const QString crlf = QStringLiteral("\r\n");

// Start of the line after the one holding pos, or -1 past fim.
qsizetype proximaLinha(QStringView text, qsizetype pos, qsizetype fim) {
    const qsizetype lf = spanForward(text.first(fim), pos, u"\n");
    // A last line that runs up to fim has no next line, so the result is -1 there too.
    return lf + 1 < fim ? lf + 1 : -1;
}

// The verse number a line starts with (digits standing as a whole word), or -1.
int numeroDaLinha(QStringView text, qsizetype line, qsizetype fim) {
    qsizetype i = line;
    int value = 0;
    // At most nine digits are read, so value stays within an int.
    while (i < fim && i - line < 9 && text[i] >= u'0' && text[i] <= u'9')
        value = value * 10 + (text[i++].unicode() - u'0');
    // No leading digit, or digits that run on into a character isWordChar accepts, means the line
    // is not numbered.
    if (i == line || (i < fim && isWordChar(text[i]))) return -1;
    return value;
}

// End of the line that starts at pos: its CR (or LF), or fim.
qsizetype fimDaLinha(QStringView text, qsizetype pos, qsizetype fim) {
    return spanForward(text.first(fim), pos, u"\r\n");
}

} // namespace

qsizetype LinhaDoVerso(QStringView text, qsizetype inicio, qsizetype fim, int v) {
    // The search starts on the line after the one holding inicio. When inicio sits just after a
    // chapter marker, the rest of the marker line is never taken for a verse.
    if (v < 1 || inicio < 0 || fim > text.size()) return -1;
    for (qsizetype line = proximaLinha(text, inicio, fim); line >= 0;
         line = proximaLinha(text, line, fim))
        if (numeroDaLinha(text, line, fim) == v) return line;
    return -1;
}

QString TituloTrecho(const QString& ref) {
    return Referencia::titulo(ref);
}

QString ExtraiTrecho(QString& ref) {
    return ExtraiTrecho(ref, FrmBib::instance());
}

QString ExtraiTrecho(QString& ref, const FrmBib& bib) {
    const Referencia r = Referencia::le(ref);
    // ref gets the parsed text back even when the reference then turns out to be invalid.
    ref = r.texto;
    if (!r.valida()) return {};
    const FrmBib::Trecho cap = bib.capitulo(r.livro, r.capitulo);
    if (!cap.valido()) return {};
    const QString& text = bib.painel(r.livro).Text();

    if (r.forma == Referencia::Forma::Capitulo)
        return r.titulo() + crlf + text.mid(cap.inicio, cap.fim - cap.inicio);

    const qsizetype a = LinhaDoVerso(text, cap.inicio, cap.fim, r.primeiro);
    if (a < 0) return {};

    switch (r.forma) {
    case Referencia::Forma::Verso: {
        // The verse is cut up to, not including, its LF: its CR stays with it.
        qsizetype end = spanForward(text, a, u"\n");
        // The verse is scanned over the whole text, so its end is pulled back to the chapter's
        // end.
        if (end > cap.fim) end = cap.fim;
        return r.titulo() + crlf + crlf + text.mid(a, end - a);
    }
    case Referencia::Forma::Intervalo: {
        if (r.ultimo < r.primeiro) return {};
        // Verses run upward, so the range ends at the last line numbered up to
        // the last verse; one past the chapter's end stops at its last verse.
        qsizetype last = a;
        for (qsizetype line = proximaLinha(text, a, cap.fim); line >= 0;
             line = proximaLinha(text, line, cap.fim)) {
            const int num = numeroDaLinha(text, line, cap.fim);
            if (num > r.ultimo) break;
            if (num >= 0) last = line;
        }
        const qsizetype end = fimDaLinha(text, last, cap.fim);
        return r.titulo() + crlf + crlf + text.mid(a, end - a);
    }
    case Referencia::Forma::Par: {
        const qsizetype firstEnd = fimDaLinha(text, a, cap.fim);
        const QString first = text.mid(a, firstEnd - a);
        // Starting at firstEnd means the search begins on the line after the first verse, so the
        // second verse must come later in the chapter.
        const qsizetype b = LinhaDoVerso(text, firstEnd, cap.fim, r.ultimo);
        if (b < 0) return {};
        const qsizetype secondEnd = fimDaLinha(text, b, cap.fim);
        // Unlike the other forms, the title and the two verses are joined by single CRLFs.
        return r.titulo() + crlf + first + crlf + text.mid(b, secondEnd - b);
    }
    case Referencia::Forma::Nenhuma:
    case Referencia::Forma::Capitulo:
        break;
    }
    return {};
}

bool ValidaTrecho(const QString& word) {
    // Any abbreviation of the table, however long: "Isa.53:5" and "Eccl.3:1"
    // are references as much as "Mt.5:14" is.
    return Referencia::livroDe(word) != 0;
}

QPair<int, int> CapituloDoTrecho(const QString& ref) {
    const Referencia r = Referencia::le(ref);
    if (r.livro == 0 || r.capitulo < 1 || r.capitulo > Capitulos(r.livro)) return {0, 0};
    return {r.livro, r.capitulo};
}

QString SeparaReferencia(QString& text) {
    text = text.trimmed();
    QString verse;
    QString book;
    int chapter = 0;
    // The string is scanned from its end back to the last space. Each ':' passed overwrites verse,
    // so the leftmost colon after that space wins. For "1 John 3:16", verse is "16", the chapter
    // part is "3:1", which gives 3, and book is "1 John".
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text[i] == u':') {
            verse = text.mid(i + 1);
        } else if (text[i] == u' ') {
            // Up to four characters from the space: " 119" or " 1:2".
            const QStringView part = QStringView(text).mid(i + 1, 3);
            for (QChar c : part) {
                if (c < u'0' || c > u'9') break;
                chapter = chapter * 10 + (c.unicode() - u'0');
            }
            book = text.left(i + 1).trimmed();
            break;
        }
    }
    if (book.isEmpty()) return {};
    QString testament;
    // The Old Testament names are tried first, and the first case-insensitive match ends both
    // loops.
    for (int i = 1; i <= LivrosNoVelho && testament.isEmpty(); ++i)
        if (book.compare(LivrosVelho(i), Qt::CaseInsensitive) == 0) testament = QStringLiteral("O");
    for (int i = 1; i <= LivrosNoNovo && testament.isEmpty(); ++i)
        if (book.compare(LivrosNovo(i), Qt::CaseInsensitive) == 0) testament = QStringLiteral("N");
    if (testament.isEmpty()) return {};
    // The record has the form book,chapter,verse,testament, for example "John,3,16,N", which
    // PegaVerso reads back.
    return book + u',' + QString::number(chapter) + u',' + verse + u',' + testament;
}

QString PegaVerso(const QString& record) {
    return PegaVerso(record, FrmBib::instance());
}

QString PegaVerso(const QString& record, const FrmBib& bib) {
    // The whole record is upper-cased, so the book in the marker is upper-case too.
    const QStringList fields = record.toUpper().split(u',');
    if (fields.size() < 4) return {};
    QString testament = fields[3].trimmed();
    if (testament == u"O")
        testament = QStringLiteral("OLD");
    else if (testament == u"N")
        testament = QStringLiteral("NEW");
    const TextBuffer* pane = nullptr;
    if (testament == u"OLD")
        pane = &bib.RichVelho;
    else if (testament == u"NEW")
        pane = &bib.RichNovo;
    else
        return {};

    bool chapterOk = false;
    bool verseOk = false;
    const int chapter = fields[1].trimmed().toInt(&chapterOk);
    const int verse = fields[2].trimmed().toInt(&verseOk);
    if (!chapterOk || !verseOk || chapter < 1 || verse < 1 || fields[0].isEmpty()) return {};

    const QString marker =
        u'>' + fields[0] + QStringLiteral(" [") + QString::number(chapter) + u']';
    const QString& text = pane->Text();
    // The needle starts with '>', so TextBuffer::find tries only line-start markers.
    const qsizetype m = pane->find(marker, 0, -1, FindWholeWord);
    if (m < 0) return {};
    const qsizetype begin = m + marker.size();
    // The chapter runs up to the next marker, or to the end of the text.
    const qsizetype end = pane->proximoMarcador(begin);
    const qsizetype line = LinhaDoVerso(text, begin, end, verse);
    if (line < 0) return {};
    const qsizetype lineEnd = spanForward(QStringView(text).first(end), line, u"\n");
    // The verse number's digits are dropped and the trim removes the space and CR around the text,
    // so "16 word\r" for verse 16 gives "word".
    return text.mid(line, lineEnd - line).mid(QString::number(verse).size()).trimmed();
}
