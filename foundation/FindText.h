#pragma once
// The one find routine behind every pane: the in-memory testament buffers and
// the visible RichTextBox panes give the same results for the same text.

#include <QString>
#include <QStringView>

// Find options as the panes take them: 2 = whole word, 4 = match case, 6 = both.
enum FindOption : int { FindNone = 0, FindWholeWord = 2, FindMatchCase = 4 };

// A character that belongs to a word: letter, digit (any script) or underscore.
bool isWordChar(QChar c);

// True when the len characters at pos stand as a whole word in text: the
// characters just before and just after them, where they exist, are not word
// characters.
bool isWholeWordAt(QStringView text, qsizetype pos, qsizetype len);

// Case folding that keeps every position: one UTF-16 unit in, one out, so an
// offset into the folded copy is the same offset into the original. The
// typographic apostrophe (U+2019) of the text folds to the one on the keyboard.
QString foldCase(QStringView text);

// True when text holds an apostrophe of either kind.
bool holdsApostrophe(QStringView text);
// a and b equal character for character, case kept, with the typographic and
// the typed apostrophe taken as one.
bool equalsWithApostrophes(QStringView a, QStringView b);

// Position of the first match of needle in text at or after start whose last
// character lies before end (end < 0: the end of text), or -1. Without
// FindMatchCase the case is ignored; either way ' and U+2019 match each other. foldedText, when
// given, must be foldCase(text); passing it spares folding a large text on every call.
qsizetype findText(QStringView text, QStringView needle, qsizetype start, qsizetype end = -1,
                   int options = FindNone, QStringView foldedText = {});

// First position at or after pos holding a character of set, or text.size().
qsizetype spanForward(QStringView text, qsizetype pos, QStringView set);
// Just after the nearest character of set before pos, or 0.
qsizetype spanBackward(QStringView text, qsizetype pos, QStringView set);
