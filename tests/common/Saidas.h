#pragma once
// A sandbox for tests of print, export and messages: a fresh home and
// program/user folder, the export counter at zero, every message box and
// desktop request captured instead of shown. All is put back when it goes.

#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/Saida.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class SaidasIsoladas {
public:
    SaidasIsoladas() : home_(qgetenv("HOME")), pastas_{PastaPrograma(), PastaUsuario()} {
        // The export notice setting lives under the home.
        qputenv("HOME", QFile::encodeName(pasta.path()));
        DefinePastas({pasta.path(), pasta.path()});
        ContaExporta = 0;
        InterceptaMensagens([this](const Mensagem& m) {
            mensagens << m;
            return int(RespOk);
        });
        InterceptaDesktop([this](const QString& target) {
            abertos << target;
            return true;
        });
    }
    ~SaidasIsoladas() {
        InterceptaMensagens({});
        InterceptaDesktop({});
        RestauraImpressora();
        DefinePastas(pastas_);
        qputenv("HOME", home_);
        ContaExporta = 0;
    }
    SaidasIsoladas(const SaidasIsoladas&) = delete;
    SaidasIsoladas& operator=(const SaidasIsoladas&) = delete;

    QString caminho(const QString& relativo) const { return QDir(pasta.path()).filePath(relativo); }

    QTemporaryDir pasta;
    QList<Mensagem> mensagens;
    QStringList abertos; // what the desktop was asked to open

private:
    QByteArray home_;
    Pastas pastas_;
};
