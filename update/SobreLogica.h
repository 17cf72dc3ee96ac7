#pragma once
// What the About window and the update check decide, apart from any window
// or network: the program's version line, the update service's reply and
// whether it offers a newer version, and the addresses kept in config.da.

#include <QString>
#include <QUrl>

#include <compare>
#include <optional>

// The program's title, as message boxes and the update service know it.
QString TituloPrograma();

// Every occurrence of find replaced, left to right, again until none is
// left. When the replacement itself holds find, one pass is all there is, so
// the text cannot grow without end.
QString SubstituiTexto(const QString& text, const QString& find, const QString& replacement);

struct Versao {
    int maior = 0;
    int menor = 0;
    int revisao = 0;
    friend auto operator<=>(const Versao&, const Versao&) = default;
};

// "major.minor.revision", three whole numbers; nothing for anything else.
std::optional<Versao> LeVersao(const QString& text);
// major.minor, then .revision when it is not 0.
QString VersaoCurta(const Versao& v);
// The running program's version.
Versao VersaoLocal();

// True when remota is a newer version than local: major, minor and revision
// compared as numbers, in that order. False when either is not a version.
bool MaiorVersion(const QString& local, const QString& remota);

// "Kestrin - Lumora  1.0": the About window's title line.
QString LinhaTitulo(const Versao& v);

// Only https addresses are fetched or opened; plain http only on this
// machine, where a test serves the replies.
bool EnderecoPermitido(const QUrl& url);

// The addresses, "UpdateService", "ContactPage" and "DownloadPage" in the
// section "Self" of config.da. A missing value, or one that is not a
// permitted address, gives the maker's own.
QString EnderecoServicoUpdate();
QString PaginaContato();
QString PaginaDownload();

// The address the check asks: the service's "update.php", with "prog" the
// program's title, its spaces written "%20".
QUrl EnderecoConsulta(const QString& servico);

inline const QString SemConexao = QStringLiteral("Could not connect to server");
inline const QString JaAtualizado = QStringLiteral("You're already using the latest version");

// What the update service's reply leads to.
struct ResultadoUpdate {
    enum Estado { SemResposta, Atualizado, Nova };
    Estado estado = SemResposta;
    QString mensagem; // the text shown when nothing is offered
    QString versao;   // the newer version offered
    QUrl endereco;    // where its installer is downloaded from
    QString sha256;   // the installer's checksum, lower-case hex; empty when not given
};

// Judges the reply (its last line, fields separated by "!*!": unused,
// version, download address and, in newer replies, the installer's SHA-256)
// against the local version. A reply that cannot be read counts as no
// connection, as does one whose address or checksum is not well formed.
ResultadoUpdate AvaliaResposta(const QString& resposta, const Versao& local);

// The question before the download.
QString PerguntaAtualizar(const Versao& local, const QString& nova);
