#pragma once
// Start-up steps that read and write config.da, apart from any window.

#include <QRandomGenerator>

// Skin drawn when none was chosen yet: 5 seven times in ten, else 1.
int SorteiaSkin(QRandomGenerator& rng);

// The skin to start with: "TipoNew" of section "skin" in config.da, or a
// drawn one when it is missing or 0.
int SkinInicial(QRandomGenerator& rng);

// Records the chosen skin as "TipoNew"; false when config.da cannot be written.
bool GravaSkin(int skin);

// Marks the first-run set-up as done ("Register" = "S" in section "Self").
// Returns true when this run did it.
bool MarcaRegistro();

// The program's version as "major.minor.revision".
QString VersaoPrograma();
