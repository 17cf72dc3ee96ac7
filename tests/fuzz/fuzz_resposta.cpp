// The update service's reply, as anything a network could deliver.
#include "update/SobreLogica.h"
#include "update/UpLogica.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const ResultadoUpdate r = AvaliaResposta(input, Versao{1, 2, 3});
    // Whatever is offered must be an address the program would fetch.
    if (r.estado == ResultadoUpdate::Nova && !EnderecoPermitido(r.endereco)) __builtin_trap();
    ExtensaoDoEndereco(r.endereco);
    ExtensaoDoEndereco(QUrl(input));
    LeVersao(input);
    return 0;
}
