#pragma once
// Where the update window puts the installer, and whether the file that
// arrived is the one the update service announced.

#include <QString>
#include <QUrl>

// The user's documents folder, else the home folder; always ending in "/".
QString PastaDocumentos();
// The folder for temporary files; always ending in "/".
QString PastaTemporaria();

// The extension of the file an address names (".deb", ".AppImage",
// ".tar.gz"); empty when it names none.
QString ExtensaoDoEndereco(const QUrl& url);
// The installer's file: the documents folder, the program's title without
// its spaces, and the extension of the address it comes from.
QString ArquivoInstalador(const QUrl& endereco);

// The SHA-256 of a file in lower-case hex; empty when it cannot be read.
QString Sha256DoArquivo(const QString& file);

enum class Conferencia { Confere, SemSoma, Difere };
// The file against the checksum the reply gave (empty when it gave none).
Conferencia ConfereSha256(const QString& file, const QString& esperado);

// The update window's messages.
QString MsgFechaParaAtualizar();
QString MsgArquivoNaoEncontrado(const QString& paginaDownload);
inline const QString MsgFalhaDownload =
    QStringLiteral("Não foi possivel fazer o download da atualização");
// Why a downloaded file was deleted rather than opened.
QString MsgNaoConferido(Conferencia c, const QString& paginaDownload);
