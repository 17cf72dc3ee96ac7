/*
 * Picks where the installer is saved and checks what arrived. The folder helpers return paths
 * ending in '/', the extension comes from the download address, and the file's SHA-256 is compared
 * with the one from the reply. The remaining functions build the update window's message texts.
 */
#include "UpLogica.h"

#include "SobreLogica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString comBarra(QString pasta) {
    if (!pasta.endsWith(u'/')) pasta += u'/';
    return pasta;
}

} // namespace

QString PastaDocumentos() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents location that is empty or not an existing folder falls back to the home folder.
    if (!docs.isEmpty() && QFileInfo(docs).isDir()) return comBarra(docs);
    return comBarra(QDir::homePath());
}

QString PastaTemporaria() {
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return comBarra(temp.isEmpty() ? QDir::tempPath() : temp);
}

QString ExtensaoDoEndereco(const QUrl& url) {
    const QString nome = url.fileName();
    // Archives that are compressed tars keep both parts.
    static const QRegularExpression tar(QStringLiteral("\\.tar\\.(gz|xz|bz2|zst)\\z"),
                                        QRegularExpression::CaseInsensitiveOption);
    // The tar rule is tried first; without it, "pkg.tar.gz" would yield only ".gz".
    if (const QRegularExpressionMatch m = tar.match(nome); m.hasMatch()) return m.captured(0);
    // The [^.] before the dot refuses a name that is only a dot-prefixed word, so ".hidden" gives
    // no extension, while "setup.deb" gives ".deb". A suffix longer than twelve characters, or one
    // with other symbols, gives none.
    static const QRegularExpression simples(QStringLiteral("[^.]\\.([A-Za-z0-9]{1,12})\\z"));
    if (const QRegularExpressionMatch m = simples.match(nome); m.hasMatch())
        return u'.' + m.captured(1);
    return {};
}

QString ArquivoInstalador(const QUrl& endereco) {
    // Spaces are removed from the title, and an address that names no extension leaves the file
    // without one.
    return PastaDocumentos() + SubstituiTexto(TituloPrograma(), QStringLiteral(" "), QString()) +
           ExtensaoDoEndereco(endereco);
}

QString Sha256DoArquivo(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Hashing reads through the open file; a read failure returns empty, like a failed open.
    if (!hash.addData(&f)) return {};
    return QString::fromLatin1(hash.result().toHex());
}

Conferencia ConfereSha256(const QString& file, const QString& esperado) {
    if (esperado.isEmpty()) return Conferencia::SemSoma;
    const QString soma = Sha256DoArquivo(file);
    // An unreadable file gives an empty sum, so it counts as Difere and never as Confere. The
    // expected value is lowered to match toHex's lower-case output.
    return !soma.isEmpty() && soma == esperado.toLower() ? Conferencia::Confere
                                                         : Conferencia::Difere;
}

QString MsgFechaParaAtualizar() {
    return QStringLiteral("The ") + TituloPrograma() +
           QStringLiteral(" will be closed for the upgrade is done");
}

QString MsgArquivoNaoEncontrado(const QString& paginaDownload) {
    return QStringLiteral("File not found\n\nPlease try again later or download it on the site ") +
           paginaDownload;
}

QString MsgNaoConferido(Conferencia c, const QString& paginaDownload) {
    const QString motivo =
        c == Conferencia::SemSoma
            ? QStringLiteral("The update service gave no checksum for the downloaded file, so "
                             "it could not be checked.")
            : QStringLiteral("The downloaded file does not match the checksum the update "
                             "service gave for it; it may be damaged or not the real one.");
    return motivo +
           QStringLiteral(" It was deleted and nothing was installed.\n\nThe download page "
                          "opens now, so you can get the new version there:\n") +
           paginaDownload;
}
