#pragma once
// A short passage reference ("Mt.5:14-16", "Ps.139", "Mt.5:3/10", "Isa.53:3a5")
// read once into its parts, so callers never take the text apart again.

#include <QString>
#include <QStringView>

struct Referencia {
    enum class Forma {
        Nenhuma,   // cannot be read
        Capitulo,  // "Ps.139"
        Verso,     // "Mt.9:16"
        Intervalo, // "Mt.5:14-16", "Isa.53:3a5"
        Par,       // "Mt.5:3/10", "Mt.5:3e10"
    };

    // Reads text: trimmed, a final point dropped, and, once book and chapter are
    // known, the first lower-case "e" after the point (unless right after it)
    // written as "/".
    static Referencia le(const QString& texto);

    // Book of the abbreviation before the first point; 0 without a point or
    // for an abbreviation not in the table.
    static int livroDe(QStringView texto);
    // The abbreviation a word starts with as the hot words take it: two
    // characters before a point ("Mt."), or three when the word begins with a
    // number ("1Co."); empty otherwise.
    static QStringView abreviaturaInicial(QStringView palavra);
    // Heading of a reference: the book's full name, a space and everything
    // after the first point; "" when livroDe gives 0.
    static QString titulo(QStringView texto);

    QString titulo() const { return titulo(texto); }
    bool valida() const { return forma != Forma::Nenhuma; }

    QString texto;    // the reference as read
    int livro = 0;    // 1..66
    int capitulo = 0; // >= 1 when the reference is valid
    int primeiro = 0; // first verse; 0 for a whole chapter
    int ultimo = 0;   // last verse of a range, second of a pair, the verse itself when single
    Forma forma = Forma::Nenhuma;
};

// Number read from the first (up to) three characters of text at pos: leading
// blanks skipped, then digits up to the first other character; 0 when none.
int LeNumero3(QStringView text, qsizetype pos);
