/*
 * Keeps the text, its case-folded copy and the sorted starts of its '>' marker lines together;
 * setText is the one place all three change. find only reads, while Find, Span and the setters
 * move the single selection.
 */
#include "TextBuffer.h"

#include <QFile>

#include <algorithm>
#include <iterator>

bool TextBuffer::LoadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    setText(QString::fromUtf8(file.readAll()));
    return true;
}

void TextBuffer::setText(const QString& text) {
    text_ = text;
    folded_ = foldCase(text_);
    markers_.clear();
    // The scan runs forward, so positions go in rising order, which every lower_bound call on
    // markers_ depends on.
    for (qsizetype p = 0; (p = text_.indexOf(u'>', p)) >= 0; ++p)
        if (p == 0 || text_[p - 1] == u'\n') markers_.push_back(p);
    selStart_ = 0;
    selLength_ = 0;
}

qsizetype TextBuffer::find(QStringView needle, qsizetype start, qsizetype end, int options) const {
    if (needle.startsWith(u'>') && start >= 0) {
        // Same result as the plain scan, trying only the places a match can begin.
        const qsizetype limit = end < 0 || end > text_.size() ? text_.size() : end;
        // Each findText call gets only the window [marker, marker + needle size), so a match can
        // begin only at a line-start '>'; the loop stops at the first window that would pass
        // limit.
        for (auto it = std::lower_bound(markers_.begin(), markers_.end(), start);
             it != markers_.end() && *it + needle.size() <= limit; ++it) {
            const qsizetype pos =
                findText(text_, needle, *it, *it + needle.size(), options, folded_);
            if (pos >= 0) return pos;
        }
        return -1;
    }
    return findText(text_, needle, start, end, options, folded_);
}

qsizetype TextBuffer::Find(QStringView needle, qsizetype start, qsizetype end, int options) {
    const qsizetype pos = find(needle, start, end, options);
    // A miss leaves the selection as it was.
    if (pos >= 0) {
        selStart_ = pos;
        selLength_ = needle.size();
    }
    return pos;
}

void TextBuffer::setSelStart(qsizetype pos) {
    selStart_ = qBound<qsizetype>(0, pos, text_.size());
    selLength_ = 0;
}

void TextBuffer::setSelLength(qsizetype len) {
    // Clamped to what follows selStart_, so SelText never reads past the end.
    selLength_ = qBound<qsizetype>(0, len, text_.size() - selStart_);
}

void TextBuffer::Span(QStringView set, bool forward) {
    if (forward) {
        selLength_ = spanForward(text_, selStart_ + selLength_, set) - selStart_;
    } else {
        const qsizetype end = selStart_ + selLength_;
        selStart_ = spanBackward(text_, selStart_, set);
        selLength_ = end - selStart_;
    }
}

qsizetype TextBuffer::proximoMarcador(qsizetype pos) const {
    const auto it = std::lower_bound(markers_.begin(), markers_.end(), pos);
    return it == markers_.end() ? text_.size() : *it;
}

qsizetype TextBuffer::aposMarcadorAnterior(qsizetype pos) const {
    const auto it = std::lower_bound(markers_.begin(), markers_.end(), pos);
    // lower_bound gives the first marker at or after pos, so the one before it is the last
    // strictly before; markers {0, 120} with pos 120 give 1.
    return it == markers_.begin() ? 0 : *std::prev(it) + 1;
}
