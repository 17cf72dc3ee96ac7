#pragma once
// The two folders of a run: the program folder with the read-only data, and
// the user folder where notes, exports and settings are written.

#include <QString>

struct Pastas {
    QString programa;
    QString usuario;
};

// Program folder: homeOption (--home), else $LUMORA_HOME, else exeDir when it
// holds old.txt, else exeDir/../share/lumora. User folder: the program folder
// when it is writable, else the per-user application data folder.
Pastas ResolvePastas(const QString& homeOption, const QString& exeDir);

// The folders of this run, fixed at start-up.
void DefinePastas(const Pastas& pastas);
const QString& PastaPrograma();
const QString& PastaUsuario();

// config.da in the user folder.
QString ArquivoConfig();

// Creates temp and notas in the user folder when missing; a folder that
// cannot be created is skipped.
void CriaPastasTrabalho();
