/*
 * Turns the note files of the user's notas folder into pages and searchable text. Only files whose
 * name, without ".rtf", is a book, or a book plus a chapter, count as notes. Each is read as RTF
 * or as plain text into plain text, a first non-blank line and a case-folded copy.
 * IndiceNotas::carrega keeps the previous entries by path and rereads only files whose
 * modification time or size changed. ordem sorts positions, busca filters them in that order, and
 * NotasEmRtf reads every file again to join them under page headings.
 */
#include "AnotacoesLogica.h"

#include "Notas.h"
#include "foundation/Livros.h"
#include "foundation/Pastas.h"
#include "foundation/RichText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Upper-case book name with "_" for spaces -> book number, as note files name them.
const QHash<QString, int>& livrosPorArquivo() {
    // Built once, on the first call. "Song of Solomon" becomes the key "SONG_OF_SOLOMON"; the name
    // is trimmed first, so padding never reaches the key.
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
        for (int n = 1; n <= TotalLivros; ++n) {
            QString name = NomeLivro(n).trimmed().toUpper();
            name.replace(u' ', u'_');
            t.insert(name, n);
        }
        return t;
    }();
    return table;
}

QString pastaNotas() {
    return QDir(PastaUsuario()).filePath(QStringLiteral("notas"));
}

QStringList arquivosRtf(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
}

// A file that cannot be opened counts as Ilegivel, with empty text. For RTF, a leading UTF-8 byte
// order mark is cut off before LeRtf sees the data.
void leNota(NotaIndexada& nota) {
    QFile file(nota.caminho);
    QByteArray data;
    nota.ilegivel = !file.open(QIODevice::ReadOnly);
    if (!nota.ilegivel) data = file.readAll();
    switch (nota.ilegivel ? TipoNota::Ilegivel : TipoDoConteudo(data)) {
    case TipoNota::Rtf:
        nota.texto = LeRtf(data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data).plainText();
        break;
    case TipoNota::Texto:
        nota.texto = TextoDoConteudo(data);
        break;
    case TipoNota::Ilegivel:
        nota.ilegivel = true;
        nota.texto.clear();
        break;
    }
    // CRLF is replaced before a lone CR, or every CRLF would become two line breaks.
    nota.texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    nota.texto.replace(u'\r', u'\n');
    nota.primeiraLinha.clear();
    // The first line that holds more than whitespace, trimmed. An empty or blank note leaves
    // primeiraLinha empty.
    for (const QStringView line : QStringView(nota.texto).split(u'\n')) {
        if (!line.trimmed().isEmpty()) {
            nota.primeiraLinha = line.trimmed().toString();
            break;
        }
    }
    nota.dobrado = nota.texto.toCaseFolded();
}

} // namespace

// First the whole name is tried as a book, which gives its introduction (chapter 0). Otherwise the
// name is split at its last underscore, because book names hold underscores themselves:
// "SONG_OF_SOLOMON_2" gives the book "SONG_OF_SOLOMON" and "2".
std::optional<PaginaDaNota> PaginaDoArquivo(const QString& baseName) {
    const auto& livros = livrosPorArquivo();
    if (const auto it = livros.constFind(baseName); it != livros.cend())
        return PaginaDaNota{it.value(), 0};
    const qsizetype cut = baseName.lastIndexOf(u'_');
    // No underscore (-1) or one at the very start (0) leaves no book part to look up.
    if (cut <= 0) return std::nullopt;
    const auto it = livros.constFind(baseName.left(cut));
    if (it == livros.cend()) return std::nullopt;
    const QStringView digits = QStringView(baseName).sliced(cut + 1);
    // Only the form the reader writes: no sign, no leading zero.
    if (digits.isEmpty() || digits.front() == u'0' ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const int chapter = digits.toInt(&ok);
    // toInt fails on a digit run too long for an int. A chapter past the book's last one is
    // rejected as well.
    if (!ok || chapter > Capitulos(it.value())) return std::nullopt;
    return PaginaDaNota{it.value(), chapter};
}

QSet<QString> ArquivosComNota() {
    QSet<QString> names;
    for (const QString& file : arquivosRtf(pastaNotas())) {
        // Drops ".rtf", the four characters the filter matched.
        const QString base = file.chopped(4);
        if (PaginaDoArquivo(base)) names.insert(base);
    }
    return names;
}

bool IndiceNotas::carrega() {
    return carrega(pastaNotas());
}

// A note is taken from the old index only when its path, modification time and size all match. Any
// other file is read anew, and that alone makes the result true.
bool IndiceNotas::carrega(const QString& folder) {
    const QDir dir(folder);
    QList<NotaIndexada> novas;
    QHash<QString, int> porCaminho;
    bool mudou = false;
    for (const QString& file : arquivosRtf(folder)) {
        const auto page = PaginaDoArquivo(file.chopped(4));
        if (!page) continue;
        const QString path = dir.filePath(file);
        const QFileInfo info(path);
        NotaIndexada nota;
        const auto old = porCaminho_.constFind(path);
        if (old != porCaminho_.cend() && notas_[old.value()].alterada == info.lastModified() &&
            notas_[old.value()].tamanho == info.size()) {
            nota = notas_[old.value()];
        } else {
            nota.caminho = path;
            nota.alterada = info.lastModified();
            nota.tamanho = info.size();
            leNota(nota);
            mudou = true;
        }
        nota.livro = page->livro;
        nota.capitulo = page->capitulo;
        // The path map is rebuilt each call, so files gone from the folder drop out of it.
        porCaminho.insert(path, int(novas.size()));
        novas << std::move(nota);
    }
    // A file that was only removed reads nothing anew, so a change in the count is what reports
    // it.
    mudou = mudou || novas.size() != notas_.size();
    notas_ = std::move(novas);
    porCaminho_ = std::move(porCaminho);
    return mudou;
}

// Bible order sorts by (book, chapter), so chapter 0, the introduction, comes first. Date order
// puts the newest modification time first and breaks ties in Bible order.
QList<int> IndiceNotas::ordem(OrdemNotas ordem) const {
    QList<int> order(notas_.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto biblia = [this](int a, int b) {
        const NotaIndexada& x = notas_[a];
        const NotaIndexada& y = notas_[b];
        return std::pair(x.livro, x.capitulo) < std::pair(y.livro, y.capitulo);
    };
    if (ordem == OrdemNotas::Biblia) {
        std::sort(order.begin(), order.end(), biblia);
    } else {
        std::sort(order.begin(), order.end(), [this, &biblia](int a, int b) {
            if (notas_[a].alterada != notas_[b].alterada)
                return notas_[a].alterada > notas_[b].alterada;
            return biblia(a, b);
        });
    }
    return order;
}

// "Love  God" gives the words "love" and "god"; runs of spaces make no empty word. Each word must
// be a substring of the folded text. With no words, all_of is true, so every note matches.
QList<int> IndiceNotas::busca(const QString& termo, OrdemNotas ordem) const {
    // Fold the words once, not once per note.
    QStringList words;
    for (const QStringView word : QStringView(termo).split(u' ', Qt::SkipEmptyParts))
        words << word.toString().toCaseFolded();
    QList<int> found;
    for (const int i : this->ordem(ordem)) {
        const QString& text = notas_[i].dobrado;
        if (std::all_of(words.cbegin(), words.cend(),
                        [&text](const QString& w) { return text.contains(w); }))
            found << i;
    }
    return found;
}

QString TituloLegivel(int livro, int capitulo) {
    const QString name = NomeLivro(livro).trimmed();
    return capitulo > 0 ? name + u' ' + QString::number(capitulo)
                        : name + QStringLiteral(" - introduction");
}

// Each file is read again rather than taken from texto, so the RTF keeps its formatting.
QByteArray NotasEmRtf(const IndiceNotas& indice) {
    constexpr double TamanhoTitulo = 14;
    RichDoc doc;
    for (const int i : indice.ordem(OrdemNotas::Biblia)) {
        const NotaIndexada& nota = indice.notas()[i];
        // An empty paragraph separates one note from the next, but none comes before the first.
        if (!doc.paragraphs.isEmpty()) doc.paragraphs << RichParagraph{};
        RichCharFormat heading;
        heading.bold = true;
        heading.pointSize = TamanhoTitulo;
        doc.paragraphs << RichParagraph{
            {RichRun{TituloLegivel(nota.livro, nota.capitulo), heading}}};

        QFile file(nota.caminho);
        QByteArray data;
        // The comma expression runs readAll only when open succeeded, and still yields true.
        const bool read = file.open(QIODevice::ReadOnly) && (data = file.readAll(), true);
        switch (read ? TipoDoConteudo(data) : TipoNota::Ilegivel) {
        case TipoNota::Rtf:
            doc.paragraphs
                << LeRtf(data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data).paragraphs;
            break;
        case TipoNota::Texto:
            doc.paragraphs << RichDoc::fromPlainText(TextoDoConteudo(data)).paragraphs;
            break;
        case TipoNota::Ilegivel: {
            RichCharFormat italic;
            italic.italic = true;
            doc.paragraphs << RichParagraph{
                {RichRun{QStringLiteral("(the note file %1 could not be read)")
                             .arg(QFileInfo(nota.caminho).fileName()),
                         italic}}};
            break;
        }
        }
    }
    doc.normalize();
    return EscreveRtf(doc);
}
