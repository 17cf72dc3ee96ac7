#pragma once
// The reader's pages, composed without any widget: a chapter with its title
// and bold verse numbers, or a book's introduction with its labels marked.

#include "foundation/RichText.h"

#include <QString>

class FrmBib;

// Colours of the page, as RGB values.
constexpr qint64 AzulEscuro = 0x000080;
constexpr qint64 VermelhoEscuro = 0x800000;
// Paragraph indents of every page, in twips.
constexpr int RecuoEsquerdo = 200;
constexpr int RecuoDireito = 160;

struct Pagina {
    QString titulo; // GENESIS 1, or GENESIS for an introduction
    RichDoc doc;
    bool valida() const { return !titulo.isEmpty(); }
};

// Replaces every space by "_" (text too) and returns the result: how titles
// become note file names.
QString tiraespaco(QString& text);

// The marker a reader looks for: ">" + upper-case book name + " [" + k + "]".
QString MarcaCapitulo(int n, int k);

// Chapter k of book n as the reader shows it; an invalid page when the
// chapter or the '>' that closes it is missing.
Pagina ComporCapitulo(const FrmBib& bib, int n, int k);

// The lines of a book's introduction in Books.dat, each followed by LF; empty
// (with found false) when the file, the book's section or the line that
// closes it is missing.
QString prefacio(const QString& booksDat, const QString& name, bool* found = nullptr);

// The introduction page of book n from Books.dat; invalid when it has none.
Pagina ComporIntroducao(const QString& booksDat, int n);

// Text of a page the way the panes hold it: paragraphs joined by CR LF.
QString TextoPagina(const Pagina& page);
