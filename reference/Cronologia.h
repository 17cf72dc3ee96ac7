#pragma once
// Years and measures read from the text itself: numbers written in words
// ("nine hundred sixty and nine", "threescore", "six hundredth"), single
// verses of a testament file, and the years from the creation of Adam to the
// end of the Flood as Genesis 5, 7, 8 and 11 give them.

#include <QList>
#include <QString>

// Every number written out in the verse, in order; "a cubit and a half" counts as 1.5.
// With a unit ("cubit"), only the numbers the unit follows.
QList<double> NumerosDoVerso(const QString& verso, const QString& unidade = QString());
// The text of a verse (without its number) from the contents of a testament
// file; empty when the file lacks it.
QString VersoDe(const QString& testamento, int livro, int capitulo, int verso);

struct Vida {
    QString nome;
    int nascimento = 0; // years after the creation of Adam
    int morte = 0;
    bool arrebatado = false; // "he was not; for God took him"
    int gerou = 0;           // age at the birth of the next in the line
};

struct Cronologia {
    QList<Vida> vidas;  // Adam ... Noah, then Shem
    int diluvio = 0;    // the year the Flood came
    int fimDiluvio = 0; // the year the waters were dried up
    bool valida() const { return vidas.size() >= 11 && diluvio > 0 && fimDiluvio > 0; }
};

// From the contents of old.txt; an empty chronology when the verses are missing.
Cronologia CalculaCronologia(const QString& velho);
