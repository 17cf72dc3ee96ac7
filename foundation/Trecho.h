#pragma once
// Passage references: "Mt.5:14-16", "Ps.139", "Mt.5:3/10", "Isa.53:3a5"; and
// the full-name form "Psalms 1:1" that gives one verse without its number.

#include "Referencia.h"

#include <QPair>
#include <QString>

class FrmBib;

// Heading and text of the passage, "" when the reference cannot be read or its
// text is not found. ref comes back normalised (trimmed, final point dropped,
// an "e" separator turned into "/").
QString ExtraiTrecho(QString& ref);
QString ExtraiTrecho(QString& ref, const FrmBib& bib);

// Full book name, a space and everything after the point; "" for an unknown
// abbreviation or a text without a point.
QString TituloTrecho(const QString& ref);

// True when word starts a reference the dictionary can open: an abbreviation
// of the book table followed by a point.
bool ValidaTrecho(const QString& word);

// Book and chapter the reader opens for a reference, as {livro, capitulo};
// {0, 0} when it names no book of the table or a chapter its book lacks.
QPair<int, int> CapituloDoTrecho(const QString& ref);

// "Psalms 1:1" -> "Psalms,1,1,O"; "" when the book is in neither name table.
// text comes back trimmed.
QString SeparaReferencia(QString& text);

// Text of the verse named by a record "Book,chapter,verse,O|N|OLD|NEW",
// without its number; "" when the record is short or the verse is missing.
QString PegaVerso(const QString& record);
QString PegaVerso(const QString& record, const FrmBib& bib);

// Start of the line of verse v inside [inicio, fim) of a pane's text: the line
// must begin with the digits of v standing as a whole word. -1 when the
// chapter has no such verse.
qsizetype LinhaDoVerso(QStringView text, qsizetype inicio, qsizetype fim, int v);
