#include "Pagina.h"

#include "foundation/FrmBib.h"

#include <QFile>

namespace {

// The character format every page text starts from.
RichCharFormat base() {
    RichCharFormat f;
    f.pointSize = 11;
    return f;
}

// A page paragraph ("paragrafo") with the reader's indents.
RichParagraph paragrafo(const QString& text) {
    RichParagraph p;
    p.leftIndent = RecuoEsquerdo;
    p.rightIndent = RecuoDireito;
    if (!text.isEmpty()) p.runs.append({text, base()});
    return p;
}

// Gives the characters [from, to) of a paragraph the format f.
void formata(RichParagraph& p, qsizetype from, qsizetype to, const RichCharFormat& f) {
    QList<RichRun> runs;
    qsizetype pos = 0;
    for (const RichRun& run : p.runs) {
        const qsizetype end = pos + run.text.size();
        const qsizetype a = qBound(pos, from, end);
        const qsizetype b = qBound(pos, to, end);
        if (a > pos) runs.append({run.text.left(a - pos), run.format});
        if (b > a) runs.append({run.text.mid(a - pos, b - a), f});
        if (end > b) runs.append({run.text.mid(b - pos), run.format});
        pos = end;
    }
    p.runs = runs;
}

// Marks the first occurrence (case ignored) of what in the page.
bool marca(RichDoc& doc, const QString& what, const RichCharFormat& format) {
    for (RichParagraph& p : doc.paragraphs) {
        const qsizetype at = p.text().indexOf(what, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            formata(p, at, at + what.size(), format);
            return true;
        }
    }
    return false;
}

} // namespace

QString tiraespaco(QString& text) {
    text.replace(u' ', u'_');
    return text;
}

QString MarcaCapitulo(int n, int k) {
    return u'>' + NomeLivro(n).trimmed().toUpper() + QStringLiteral(" [") + QString::number(k) +
           u']';
}

Pagina ComporCapitulo(const FrmBib& bib, int n, int k) {
    const qsizetype h = bib.inicio(n);
    if (n < 1 || n > TotalLivros || k < 1 || h < 0) return {};
    const TextBuffer& pane = bib.painel(n);
    const QString marker = MarcaCapitulo(n, k);
    const qsizetype m = pane.find(marker, h);
    if (m < 0) return {};
    const qsizetype s = m + marker.size();
    const qsizetype g = pane.find(u">", s + 10, -1, FindMatchCase);
    if (g < 0) return {};

    Pagina page;
    page.titulo = NomeLivro(n).trimmed().toUpper() + u' ' + QString::number(k);
    RichParagraph title = paragrafo(QString());
    RichCharFormat titleFormat = base();
    titleFormat.bold = true;
    titleFormat.color = AzulEscuro;
    title.runs.append({page.titulo, titleFormat});
    page.doc.paragraphs.append(title);

    // The chapter without the last character before the next marker, so the
    // page does not end on an empty line.
    const QStringView chapter = QStringView(pane.Text()).mid(s, g - 1 - s);
    RichCharFormat numberFormat = base();
    numberFormat.bold = true;
    for (QStringView line : chapter.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        RichParagraph p = paragrafo(QString());
        qsizetype digits = 0;
        while (digits < line.size() && line[digits] >= u'0' && line[digits] <= u'9')
            ++digits;
        // Only the number that opens a verse line is a verse number.
        if (digits > 0) p.runs.append({line.first(digits).toString(), numberFormat});
        if (digits < line.size()) p.runs.append({line.mid(digits).toString(), base()});
        page.doc.paragraphs.append(p);
    }
    return page;
}

QString prefacio(const QString& booksDat, const QString& name, bool* found) {
    if (found) *found = false;
    QFile file(booksDat);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray header = (u'>' + name.toUpper()).toUtf8();
    bool inSection = false;
    QString lines;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (!inSection) {
            inSection = line.startsWith(header);
            continue;
        }
        if (line.startsWith('>')) {
            if (found) *found = true;
            return lines;
        }
        lines += QString::fromUtf8(line) + u'\n';
    }
    // An introduction that runs to the end of the file is not closed.
    return {};
}

Pagina ComporIntroducao(const QString& booksDat, int n) {
    const QString& name = NomeLivro(n);
    bool found = false;
    const QString lines = prefacio(booksDat, name, &found);
    if (!found) return {};

    Pagina page;
    page.titulo = name.trimmed().toUpper();
    const QString text = name + u'\n' + lines;
    for (QStringView line : QStringView(text).split(u'\n'))
        page.doc.paragraphs.append(paragrafo(line.toString()));
    // The text ends with LF, which leaves no line of its own.
    if (!page.doc.paragraphs.isEmpty() && page.doc.paragraphs.back().runs.isEmpty())
        page.doc.paragraphs.removeLast();

    RichCharFormat nameFormat = base();
    nameFormat.bold = true;
    nameFormat.color = VermelhoEscuro;
    marca(page.doc, name, nameFormat);

    RichCharFormat label = base();
    label.bold = true;
    label.color = AzulEscuro;
    QStringList labels = {QStringLiteral("Chave:"), QStringLiteral("Comentário:"),
                          QStringLiteral("Autor:")};
    // Only New Testament introductions mark who wrote the commentary.
    if (n > LivrosNoVelho) labels << QStringLiteral("Comentário de:");
    for (const QString& l : labels)
        marca(page.doc, l, label);
    return page;
}

QString TextoPagina(const Pagina& page) {
    return page.doc.plainText();
}
