/*
 * Helpers behind the About window and the update check: reading and formatting versions, filtering
 * addresses, the addresses kept in config, and judging the service's reply. AvaliaResposta ties
 * these together, turning the reply's last line into a ResultadoUpdate that FrmSobre and FrmUp act
 * on.
 */
#include "SobreLogica.h"

#include "foundation/Config.h"
#include "foundation/Pastas.h"

#include <QRegularExpression>

QString TituloPrograma() {
    return QStringLiteral("Lumora");
}

QString SubstituiTexto(const QString& text, const QString& find, const QString& replacement) {
    if (find.isEmpty()) return text;
    QString result = text;
    // When replacement contains find, repeating would never end, so one pass is used. Otherwise
    // the loop repeats until find is gone: find "aa" with replacement "a" turns "aaaa" into "aa",
    // then into "a".
    if (replacement.contains(find)) return result.replace(find, replacement);
    while (result.contains(find))
        result.replace(find, replacement);
    return result;
}

std::optional<Versao> LeVersao(const QString& text) {
    // \A and \z anchor the whole trimmed text, and at most six digits per part keep toInt within
    // int. " 1.2.3 " gives {1,2,3}; "1.2" or "v1.2.3" gives nothing.
    static const QRegularExpression forma(
        QStringLiteral("\\A(\\d{1,6})\\.(\\d{1,6})\\.(\\d{1,6})\\z"));
    const QRegularExpressionMatch m = forma.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    return Versao{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
}

QString VersaoCurta(const Versao& v) {
    QString texto = QStringLiteral("%1.%2").arg(v.maior).arg(v.menor);
    // {1,0,0} gives "1.0", and {1,2,3} gives "1.2.3".
    if (v.revisao > 0) texto += QStringLiteral(".%1").arg(v.revisao);
    return texto;
}

Versao VersaoLocal() {
    return {LUMORA_VERSION_MAJOR, LUMORA_VERSION_MINOR, LUMORA_VERSION_PATCH};
}

bool MaiorVersion(const QString& local, const QString& remota) {
    const std::optional<Versao> l = LeVersao(local);
    const std::optional<Versao> r = LeVersao(remota);
    // Versao's defaulted <=> compares maior, menor and revisao in turn, so "1.2.10" is newer than
    // "1.2.9".
    return l && r && *r > *l;
}

QString LinhaTitulo(const Versao& v) {
    return QStringLiteral("Kestrin - ") + TituloPrograma() + QStringLiteral("  ") + VersaoCurta(v);
}

bool EnderecoPermitido(const QUrl& url) {
    // An address without a host, such as a file path, is refused whatever its scheme. Plain http
    // passes only for the three loopback names, and other schemes never pass.
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    const QString host = url.host().toLower();
    const bool local = host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") ||
                       host == QLatin1String("::1");
    return scheme == QLatin1String("http") && local;
}

namespace {

QString endereco(const char* chave, const QString& padrao) {
    const QString lido =
        LeConfig(QStringLiteral("Self"), QString::fromLatin1(chave), ArquivoConfig(), padrao);
    // A config value that fails strict parsing or the scheme rule falls back to the built-in
    // default.
    return EnderecoPermitido(QUrl(lido, QUrl::StrictMode)) ? lido : padrao;
}

} // namespace

QString EnderecoServicoUpdate() {
    return endereco("UpdateService", QStringLiteral("https://kestrin.example/"));
}

QString PaginaContato() {
    return endereco("ContactPage", QStringLiteral("https://kestrin.example/html/faleconosco.html"));
}

QString PaginaDownload() {
    return endereco("DownloadPage", QStringLiteral("https://kestrin.example/download.html"));
}

QUrl EnderecoConsulta(const QString& servico) {
    QString base = servico;
    // A trailing '/' is added only when missing, so the service written with or without one gives
    // the same query address.
    if (!base.endsWith(u'/')) base += u'/';
    const QString prog =
        SubstituiTexto(TituloPrograma(), QStringLiteral(" "), QStringLiteral("%20"));
    return QUrl(base + QStringLiteral("update.php?prog=") + prog);
}

ResultadoUpdate AvaliaResposta(const QString& resposta, const Versao& local) {
    const QString delim = QStringLiteral("!*!");
    ResultadoUpdate r;
    r.mensagem = SemConexao;
    // Only the last line counts; what precedes it may be anything a server adds.
    const QStringList linhas =
        resposta.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
    // An empty or failed reply stops here with SemResposta and the no-connection text set above.
    if (linhas.isEmpty()) return r;
    const QString linha = linhas.last().trimmed();
    if (!linha.contains(delim)) return r;

    const std::optional<Versao> remota = LeVersao(PegaCampo(linha, delim, 2));
    const QUrl endereco(PegaCampo(linha, delim, 3).trimmed(), QUrl::StrictMode);
    const QString soma = PegaCampo(linha, delim, 4).trimmed().toLower();
    // The checksum was lowered first, so upper-case hex passes; an empty one is accepted for
    // replies without a fourth field.
    static const QRegularExpression hex(QStringLiteral("\\A[0-9a-f]{64}\\z"));
    if (!remota || !EnderecoPermitido(endereco) || (!soma.isEmpty() && !hex.match(soma).hasMatch()))
        return r;

    // Equal versions count as up to date. With local 1.2.0, a reply of 1.2.0 gives Atualizado and
    // 1.3.0 gives Nova.
    if (*remota <= local) {
        r.estado = ResultadoUpdate::Atualizado;
        r.mensagem = JaAtualizado;
        return r;
    }
    r.estado = ResultadoUpdate::Nova;
    r.mensagem.clear();
    // The version is shown as the reply wrote it, trimmed, not reformatted by VersaoCurta.
    r.versao = PegaCampo(linha, delim, 2).trimmed();
    r.endereco = endereco;
    r.sha256 = soma;
    return r;
}

QString PerguntaAtualizar(const Versao& local, const QString& nova) {
    return QStringLiteral("Are you using the version ") + VersaoCurta(local) +
           QStringLiteral("\n\nWant to upgrade to ") + nova + QStringLiteral(" version now?");
}
