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

// The support mailbox: "Support" of section "Self" in config.da when it is a
// plain e-mail address, else the maker's default. The address goes to the
// desktop as a mailto: URL, so anything that could add headers, recipients or
// attachments to it is refused.
QString EnderecoSuporte();

// True for a plain address: one '@' between a local part of letters, digits
// and ._+- and a domain of dot-separated labels of letters, digits and '-'.
bool EmailSimples(const QString& address);

// The program's version as "major.minor.revision".
QString VersaoPrograma();
