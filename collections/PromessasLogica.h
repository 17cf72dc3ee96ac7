#pragma once
// The promise box's table and draw, and its "Show to start" choice.

#include <QString>

#include <functional>

constexpr int TotalPromessas = 131;

// Entry n (1..131) of the table, a written-out reference such as
// "I Corinthians 16:13"; empty outside 1..131.
QString Promessa(int n);

// The verse text of entry n without its number; empty when the store lacks it.
QString TextoPromessa(int n);

// The draw: a uniform number in [0, 1) becomes 1..131.
int SorteiaPromessa(double uniforme);
int SorteiaPromessa();

// Replaces the random source of SorteiaPromessa() (tests); an empty function
// restores the program's own generator.
void DefineFontePromessas(std::function<double()> fonte);

// The settings key of the start choice: "HKLM\Software\Kestrin\" + program title.
QString ChavePromessas();
// The stored choice, "yes" or "no"; empty when never stored.
QString LePromessas();
// True when the user asked for the box at start-up.
bool PromessasAoIniciar();
// Stores "yes" or "no"; false when the settings store cannot be written.
bool GravaPromessas(bool mostrar);
