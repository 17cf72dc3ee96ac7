#pragma once
// References as people type them into a "go to" box: "Jn 3:16", "john 3:16",
// "1 cor 13:4-7", "1Co.13", "Ps 23", "psalm 23", "Song of Solomon 2:4",
// "Rev 22"; a book alone means its first chapter.

#include "Referencia.h"

#include <QStringList>
#include <QStringView>

// The typed reference for text, its texto in the short form ("Jn.3:16",
// "1Co.13:4-7", "Ps.23"). The short form itself is read as Referencia::le
// reads it. Invalid when no book matches or the numbers cannot be read; the
// chapter is not checked against the book.
Referencia LeReferenciaLivre(const QString& texto);

// Book (1..66) named by word, a name, an abbreviation of the book table or a
// common English abbreviation, in any case, with or without points and
// spaces ("1 cor", "I Corinthians", "psalm", "Jn."); 0 when none or more than
// one book fits.
int LivroDoNome(QStringView nome);

// Full names of the books whose name (or name without its "I", "II" or
// "III"), table abbreviation or common abbreviation starts with the book part
// of typed, in Bible order; empty once typed holds a chapter.
QStringList LivrosQueComecam(QStringView typed);
