#include "Trecho.h"

#include "FrmBib.h"

#include <QStringList>

namespace {

const QString crlf = QStringLiteral("\r\n");

// Start of the line after the one holding pos, or -1 past fim.
qsizetype proximaLinha(QStringView text, qsizetype pos, qsizetype fim) {
    const qsizetype lf = spanForward(text.first(fim), pos, u"\n");
    return lf + 1 < fim ? lf + 1 : -1;
}

// The verse number a line starts with (digits standing as a whole word), or -1.
int numeroDaLinha(QStringView text, qsizetype line, qsizetype fim) {
    qsizetype i = line;
    int value = 0;
    while (i < fim && i - line < 9 && text[i] >= u'0' && text[i] <= u'9')
        value = value * 10 + (text[i++].unicode() - u'0');
    if (i == line || (i < fim && isWordChar(text[i]))) return -1;
    return value;
}

// End of the line that starts at pos: its CR (or LF), or fim.
qsizetype fimDaLinha(QStringView text, qsizetype pos, qsizetype fim) {
    return spanForward(text.first(fim), pos, u"\r\n");
}

} // namespace

int LeNumero3(QStringView text, qsizetype pos) {
    if (pos < 0 || pos >= text.size()) return 0;
    const QStringView part = text.mid(pos, 3);
    qsizetype i = 0;
    while (i < part.size() && part[i] == u' ')
        ++i;
    int value = 0;
    for (; i < part.size() && part[i] >= u'0' && part[i] <= u'9'; ++i)
        value = value * 10 + (part[i].unicode() - u'0');
    return value;
}

qsizetype LinhaDoVerso(QStringView text, qsizetype inicio, qsizetype fim, int v) {
    if (v < 1 || inicio < 0 || fim > text.size()) return -1;
    for (qsizetype line = proximaLinha(text, inicio, fim); line >= 0;
         line = proximaLinha(text, line, fim))
        if (numeroDaLinha(text, line, fim) == v) return line;
    return -1;
}

QString TituloTrecho(const QString& ref) {
    const qsizetype p = ref.indexOf(u'.');
    if (p < 0) return {};
    const int n = NumeroLivro(QStringView(ref).first(p));
    if (n == 0) return {};
    return NomeLivro(n) + u' ' + ref.mid(p + 1);
}

QString ExtraiTrecho(QString& ref) {
    return ExtraiTrecho(ref, FrmBib::instance());
}

QString ExtraiTrecho(QString& ref, const FrmBib& bib) {
    ref = ref.trimmed();
    if (ref.endsWith(u'.')) ref.chop(1);
    ref = ref.trimmed();

    const qsizetype p = ref.indexOf(u'.');
    if (p < 0) return {};
    const int n = NumeroLivro(QStringView(ref).first(p));
    if (n == 0) return {};
    const int k = LeNumero3(ref, p + 1);
    if (k < 1) return {};

    // "e" is another way of writing "/" between two verses.
    const qsizetype e = ref.indexOf(u'e', p + 1);
    if (e > p + 1) ref[e] = u'/';

    const FrmBib::Trecho cap = bib.capitulo(n, k);
    const QString& text = bib.painel(n).Text();
    const QString kDigits = QString::number(k);
    const qsizetype colon = ref.indexOf(u':');

    if (colon < 0) {
        if (!ref.endsWith(kDigits) || !cap.valido()) return {};
        return TituloTrecho(ref) + crlf + text.mid(cap.inicio, cap.fim - cap.inicio);
    }

    const int v = LeNumero3(ref, colon + 1);
    const QString vDigits = QString::number(v);
    const QStringView afterPoint = QStringView(ref).mid(p + 1);
    if (!cap.valido()) return {};
    const qsizetype a = LinhaDoVerso(text, cap.inicio, cap.fim, v);

    if (!ref.contains(u'-') && !ref.contains(u'/') && !afterPoint.contains(u'a') &&
        ref.endsWith(vDigits)) {
        if (a < 0) return {};
        // The verse is cut up to, not including, its LF: its CR stays with it.
        qsizetype end = spanForward(text, a, u"\n");
        if (end > cap.fim) end = cap.fim;
        return TituloTrecho(ref) + crlf + crlf + text.mid(a, end - a);
    }

    const qsizetype sPos = colon + 1 + vDigits.size();
    if (sPos >= ref.size() || a < 0) return {};
    const QChar s = ref[sPos];
    const int w = LeNumero3(ref, sPos + 1);

    if (s == u'-' || s == u'a') {
        if (w < v) return {};
        // Verses run upward, so the range ends at the last line numbered up to
        // w; a w past the chapter's end stops at its last verse.
        qsizetype last = a;
        for (qsizetype line = proximaLinha(text, a, cap.fim); line >= 0;
             line = proximaLinha(text, line, cap.fim)) {
            const int num = numeroDaLinha(text, line, cap.fim);
            if (num > w) break;
            if (num >= 0) last = line;
        }
        const qsizetype end = fimDaLinha(text, last, cap.fim);
        return TituloTrecho(ref) + crlf + crlf + text.mid(a, end - a);
    }

    if (s == u'/') {
        const qsizetype firstEnd = fimDaLinha(text, a, cap.fim);
        const QString first = text.mid(a, firstEnd - a);
        const qsizetype b = LinhaDoVerso(text, firstEnd, cap.fim, w);
        if (b < 0) return {};
        const qsizetype secondEnd = fimDaLinha(text, b, cap.fim);
        return TituloTrecho(ref) + crlf + first + crlf + text.mid(b, secondEnd - b);
    }
    return {};
}

bool ValidaTrecho(const QString& word) {
    if (!word.contains(u'.')) return false;
    QStringView abbr;
    if (word.size() >= 4 && word[3] == u'.' && LeNumero3(word, 0) > 0)
        abbr = QStringView(word).first(3);
    else if (word.size() >= 3 && word[2] == u'.')
        abbr = QStringView(word).first(2);
    else
        return false;
    return NumeroLivro(abbr) != 0;
}

QString SeparaReferencia(QString& text) {
    text = text.trimmed();
    QString verse;
    QString book;
    int chapter = 0;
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
    for (int i = 1; i <= LivrosNoVelho && testament.isEmpty(); ++i)
        if (book.compare(LivrosVelho(i), Qt::CaseInsensitive) == 0) testament = QStringLiteral("O");
    for (int i = 1; i <= LivrosNoNovo && testament.isEmpty(); ++i)
        if (book.compare(LivrosNovo(i), Qt::CaseInsensitive) == 0) testament = QStringLiteral("N");
    if (testament.isEmpty()) return {};
    return book + u',' + QString::number(chapter) + u',' + verse + u',' + testament;
}

QString PegaVerso(const QString& record) {
    return PegaVerso(record, FrmBib::instance());
}

QString PegaVerso(const QString& record, const FrmBib& bib) {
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
    const qsizetype m = pane->find(marker, 0, -1, FindWholeWord);
    if (m < 0) return {};
    const qsizetype begin = m + marker.size();
    const qsizetype end = pane->proximoMarcador(begin);
    const qsizetype line = LinhaDoVerso(text, begin, end, verse);
    if (line < 0) return {};
    const qsizetype lineEnd = spanForward(QStringView(text).first(end), line, u"\n");
    return text.mid(line, lineEnd - line).mid(QString::number(verse).size()).trimmed();
}
