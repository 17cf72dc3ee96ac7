#pragma once
// Old Testament prophecies paired with the New Testament passages that tell
// their fulfilment, and what the prophecies window shows and outputs for one.

#include <QString>
#include <QStringList>

#include <array>

struct Profecia {
    // The prophecy's reference written out: the list entry.
    QString titulo;
    // The fulfilment's reference written out, for the lower caption bar.
    QString legenda;
    // Short references handed to ExtraiTrecho.
    QString profecia;
    QString cumprimento;
};

constexpr int TotalProfecias = 22;

// The rows in the order they are added to the list.
const std::array<Profecia, TotalProfecias>& TabelaProfecias();

// The row whose title is exactly titulo (case counts); nullptr when none is.
const Profecia* ProcuraProfecia(const QString& titulo);

// Where a sorted list puts entrada among entradas (already in order): entries
// compare character by character without regard to case, a text before a
// longer one that begins with it; an equal entry goes after the ones there.
int PosicaoOrdenada(const QStringList& entradas, const QString& entrada);

// The titles as the sorted list shows them.
QStringList ListaProfecias();

// What Rexibe puts on screen for a title: both captions and both passages.
// A title that is no row gives the caption prefixes and empty passages.
struct ExibicaoProfecia {
    QString legenda1;
    QString legenda2;
    QString texto1;
    QString texto2;
};
ExibicaoProfecia ComporProfecia(const QString& selecionado);

// The text the print, copy and export buttons output: upper caption, the
// prophecy, an empty line, lower caption and the fulfilment, every line
// ending a line feed alone (the panes' CR LF included).
QString TextoProfecia(const QString& legenda1, const QString& texto1, const QString& legenda2,
                      const QString& texto2);
