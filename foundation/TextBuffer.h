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

    // Start of the first marker line at or after pos; size() when none follows.
    qsizetype proximoMarcador(qsizetype pos) const;
    // Just after the '>' of the last marker line that starts before pos; 0
    // when none does.
    qsizetype aposMarcadorAnterior(qsizetype pos) const;
    // Where the marker lines start, in order.
    const std::vector<qsizetype>& marcadores() const { return markers_; }

private:
    QString text_;
    QString folded_;
    // Every '>' that starts a line: the chapter markers. A search for a marker
    // only tries these places, and a '>' inside a verse is no marker.
    std::vector<qsizetype> markers_;
    qsizetype selStart_ = 0;
    qsizetype selLength_ = 0;
};
