#pragma once
// Readings for special days: the eight days of the day selector and the text
// the window shows for each.

#include <QString>
#include <QStringList>

#include <array>

struct DiaComemorativo {
    // The selector's entry.
    QString entrada;
    // Follows "Bible Reading for: " in the heading; it brings its own leading space.
    QString palavra;
    // Short references, in the order they are shown.
    QStringList leituras;
};

constexpr int TotalComemorativos = 8;

const std::array<DiaComemorativo, TotalComemorativos>& TabelaComemorativos();

// An empty line, the heading line, an empty line and the day's passages with
// two empty lines between each two; "" outside 0..7. A reading that cannot be
// extracted leaves its place empty, its separating line ends still written.
QString TextoComemorativo(int indice);
