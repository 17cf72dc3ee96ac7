#pragma once
// A read-mostly text held in memory with one selection: what the hidden
// testament panes are. Several megabytes never go into a QTextDocument.

#include "FindText.h"

#include <QString>

#include <vector>

class TextBuffer final {
public:
    // Plain text load (UTF-8). A file that cannot be read leaves the previous
    // content and returns false.
    bool LoadFile(const QString& path);

    const QString& Text() const { return text_; }
    // foldCase(Text()), kept with the text so searches need not fold it again.
    const QString& folded() const { return folded_; }
    void setText(const QString& text);
    qsizetype size() const { return text_.size(); }
    bool isEmpty() const { return text_.isEmpty(); }

    // Search without touching the selection; safe to call from any thread.
    qsizetype find(QStringView needle, qsizetype start, qsizetype end = -1,
                   int options = FindNone) const;

    // The pane operations: a match becomes the selection.
    qsizetype Find(QStringView needle, qsizetype start, qsizetype end = -1, int options = FindNone);
    qsizetype SelStart() const { return selStart_; }
    qsizetype SelLength() const { return selLength_; }
    QString SelText() const { return text_.mid(selStart_, selLength_); }
    void setSelStart(qsizetype pos);
    void setSelLength(qsizetype len);
    // Extends the selection up to (forward) or back to just after (backward)
    // the nearest character of set.
    void Span(QStringView set, bool forward = true);

private:
    QString text_;
    QString folded_;
    // Every '>' of the text: chapter markers start with one and nothing else
    // holds it, so a search for a marker only tries these places.
    std::vector<qsizetype> markers_;
    qsizetype selStart_ = 0;
    qsizetype selLength_ = 0;
};
