/*
 * One update check: fetch the query address's reply, then judge it against the running version.
 */
#include "GetUpdate.h"

ResultadoUpdate GetUpdate(const QString& servico, double tempoLimite) {
    DL dl;
    const QString resposta =
        dl.GetConteudo(EnderecoConsulta(servico).toString(QUrl::FullyEncoded), {}, tempoLimite);
    return AvaliaResposta(resposta, VersaoLocal());
}
