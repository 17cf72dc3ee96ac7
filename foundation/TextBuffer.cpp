#include "TextBuffer.h"

#include <QFile>

bool TextBuffer::LoadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    setText(QString::fromUtf8(file.readAll()));
    return true;
}

void TextBuffer::setText(const QString& text) {
    text_ = text;
    folded_ = foldCase(text_);
    selStart_ = 0;
    selLength_ = 0;
}

qsizetype TextBuffer::find(QStringView needle, qsizetype start, qsizetype end, int options) const {
    return findText(text_, needle, start, end, options, folded_);
}

qsizetype TextBuffer::Find(QStringView needle, qsizetype start, qsizetype end, int options) {
    const qsizetype pos = find(needle, start, end, options);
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
