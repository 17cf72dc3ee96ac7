#pragma once
// The update check as the About window and lumora-cli run it: ask the
// update service and judge its reply against the running version.

#include "SobreLogica.h"

#include "DL.h"

// Asks the service (its address without "update.php") and judges the reply.
ResultadoUpdate GetUpdate(const QString& servico = EnderecoServicoUpdate(),
                          double tempoLimite = DL::TempoPadrao);
