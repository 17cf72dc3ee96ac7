#pragma once
// The book tables: canonical number n = 1..66, Old Testament 1..39, New
// Testament 40..66 (book n - 39 of the New Testament table).

#include <QString>
#include <QStringView>

constexpr int LivrosNoVelho = 39;
constexpr int LivrosNoNovo = 27;
constexpr int TotalLivros = 66;

// Names exactly as the chapter markers of the testament files carry them.
const QString& LivrosVelho(int i);  // 1..39
const QString& LivrosNovo(int i);   // 1..27
const QString& Abreviaturas(int n); // 1..66
// Name of book n (1..66) whichever testament holds it; empty outside 1..66.
const QString& NomeLivro(int n);
// Number of chapters of book n; 0 outside 1..66.
int Capitulos(int n);
// First n whose abbreviation equals abbr regardless of case; 0 when none does.
int NumeroLivro(QStringView abbr);
// The chapter marker of book n, chapter k: ">Name [k]".
QString MarcadorCapitulo(int n, int k);
