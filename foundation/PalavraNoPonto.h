#pragma once
// What lies under the mouse pointer in a pane's text: the word, the passage
// reference, or the heading between two middle dots. p is the position the
// pane reports for the pointer (0-based, between two characters); the scans
// take the character just before it, so a pointer at the very start of the
// text finds nothing. Each returns "" when nothing is found.

#include <QString>
#include <QStringView>

// Digits, ASCII letters, "_" and the accented letters áãóõéúê in both cases;
// everything else (ç, í, â, punctuation, line breaks) ends a word.
bool CaractereDePalavra(QChar c);
// The word characters and ":", "-", ".".
bool CaractereDeReferencia(QChar c);

QString PalavraNoPonto(QStringView texto, qsizetype p);
QString ReferenciaNoPonto(QStringView texto, qsizetype p);
// From the nearest "·" before p to the nearest "·" after it, both included,
// on p's own line; "" when either is missing.
QString SegmentoMarcado(QStringView texto, qsizetype p);
