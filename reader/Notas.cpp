/*
 * Maps reader list positions to books, page titles and note file paths, and walks the pages to the
 * previous or next one that has a note. It also reads and writes note files. MarcaNota
 * fingerprints tell whether a file changed since it was read, GravaArquivo writes files whole, and
 * TipoDoConteudo and TextoDoConteudo decide how stored bytes are shown.
 */
#include "Notas.h"

#include "Pagina.h"
#include "foundation/Livros.h"
#include "foundation/Pastas.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

int LivroDaPosicao(int position) {
    // Position 0 gives book 1 and 38 gives 39; from the separator on a position is its own book
    // number, so 39 gives 39 and 40 gives 40.
    return position < PosicaoSeparador ? position + 1 : position;
}

int CapitulosDaPosicao(int position) {
    return Capitulos(LivroDaPosicao(position));
}

QString TituloDaPagina(int position, int chapter) {
    const QString name = NomeLivro(LivroDaPosicao(position)).trimmed().toUpper();
    return chapter > 0 ? name + u' ' + QString::number(chapter) : name;
}

QString ArquivoNota(const QString& title) {
    QString name = title;
    // tiraespaco changes its argument, so it gets a copy: "JOHN 3" becomes notas/JOHN_3.rtf.
    return QDir(PastaUsuario())
        .filePath(QStringLiteral("notas/") + tiraespaco(name) + QStringLiteral(".rtf"));
}

QString TextoPadraoNota() {
    return QStringLiteral("Enter your note or comment here");
}

bool NotaExiste(const QString& title) {
    return QFileInfo::exists(ArquivoNota(title));
}

std::optional<PaginaComNota> NotaAnterior(int b, int k,
                                          const std::function<bool(const QString&)>& temNota) {
    for (;;) {
        // Steps back one page, introductions (chapter 0) included; going below chapter 0 moves to
        // the last chapter of the previous position. Landing on the separator moves on to 38, and
        // the chapter count taken at 39 fits there because both positions are book 39.
        --k;
        if (k < 0) {
            // Going back from position 0 chapter 0 ends the walk.
            if (b <= 0) return std::nullopt;
            --b;
            k = CapitulosDaPosicao(b);
            if (b == PosicaoSeparador) b = PosicaoSeparador - 1;
        }
        if (temNota(TituloDaPagina(b, k))) return PaginaComNota{b, k};
    }
}

std::optional<PaginaComNota> ProximaNota(int b, int k,
                                         const std::function<bool(const QString&)>& temNota) {
    for (;;) {
        ++k;
        if (k > CapitulosDaPosicao(b)) {
            ++b;
            k = 0;
            // Forward the separator is skipped to 40; passing the last chapter of position 66 ends
            // the walk.
            if (b == PosicaoSeparador) b = PosicaoSeparador + 1;
            if (b > UltimaPosicao) return std::nullopt;
        }
        if (temNota(TituloDaPagina(b, k))) return PaginaComNota{b, k};
    }
}

MarcaNota MarcaDosBytes(const QByteArray& data) {
    return {true, data.size(), QCryptographicHash::hash(data, QCryptographicHash::Sha1)};
}

MarcaNota MarcaDoArquivo(const QString& path) {
    // Only a file can be a note; anything else in its place is no note.
    if (!QFileInfo(path).isFile()) return {};
    QFile file(path);
    // A file that cannot be opened still counts as existing, with an empty summary that never
    // equals a SHA-1, so it always compares as changed.
    if (!file.open(QIODevice::ReadOnly)) return {true, file.size(), {}};
    return MarcaDosBytes(file.readAll());
}

bool GravaArquivo(const QString& path, const QByteArray& data, QString* erro) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (erro) *erro = QStringLiteral("the folder %1 cannot be created").arg(folder);
        return false;
    }
    QSaveFile file(path);
    // Any failing step (open, a short write or commit) leaves the old file, since an uncommitted
    // QSaveFile discards what it wrote.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        if (erro) *erro = file.errorString();
        return false;
    }
    return true;
}

QString ArquivoAoLado(const QString& path, const QString& marca) {
    const QFileInfo info(path);
    const QString base = info.path() + u'/' + info.completeBaseName() + u'.' + marca;
    const QString suffix = u'.' + info.suffix();
    QString candidate = base + suffix;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + u'-' + QString::number(n) + suffix;
    return candidate;
}

namespace {

// data without a UTF-8 byte order mark ("sem BOM").
QByteArrayView semBom(const QByteArray& data) {
    // Drops the three-byte UTF-8 byte order mark when it is present.
    return data.startsWith("\xEF\xBB\xBF") ? QByteArrayView(data).sliced(3) : QByteArrayView(data);
}

} // namespace

TipoNota TipoDoConteudo(const QByteArray& data) {
    const QByteArrayView text = semBom(data);
    // RTF is recognised by "{\rtf" after the mark and any leading whitespace.
    if (text.trimmed().startsWith("{\\rtf")) return TipoNota::Rtf;
    for (const char c : text) {
        const uchar b = uchar(c);
        // Bytes of 0x80 and up pass, so Latin-1 text counts as text; any byte below 0x20 except
        // tab, LF, CR and form feed does not.
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f') return TipoNota::Ilegivel;
    }
    return TipoNota::Texto;
}

QString TextoDoConteudo(const QByteArray& data) {
    const QByteArrayView text = semBom(data);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(text);
    // Invalid UTF-8 falls back to Latin-1, which decodes every byte.
    if (!utf8.hasError()) return decoded;
    return QString::fromLatin1(text);
}
