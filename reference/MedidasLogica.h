#pragma once
// The table of biblical weights and measures: for each unit its value in
// other units of its group (from the King James text where it states them),
// and its metric and US equivalents. The picture is drawn from this.

#include <QList>
#include <QString>
#include <QStringList>

// A piece of a cell; a unit name that opens the dictionary carries its tag.
struct PedacoMedida {
    QString texto;
    QString etiqueta; // empty for plain text
};

struct LinhaMedida {
    PedacoMedida nome;
    QList<PedacoMedida> emOutras; // "3 seahs · 10 omers"
    QString metrico;              // "22 L"
    QString americano;            // "0.624 bu"
    QString escritura;            // the verses the values come from, "Ex.16:36"
};

struct GrupoMedidas {
    QString titulo;
    QList<LinhaMedida> linhas;
};

// The four groups: weights, dry measures, liquid measures, lengths.
const QList<GrupoMedidas>& TabelaMedidas();

// The tags of the clickable names, in reading order: row by row, each row's
// name before the names in its other cells.
QStringList EtiquetasMedidas();

// A value as the table writes it: whole numbers with thousands separators,
// fractions of one as "½", "⅓", "⅙" or "1/N", other numbers to three
// significant digits.
QString NumeroMedida(double valor);
