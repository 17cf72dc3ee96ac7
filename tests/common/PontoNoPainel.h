#pragma once
// Where a word of a pane's text stands on the screen, for real mouse moves
// and clicks over it.

#include "foundation/RichTextBox.h"

#include <QPoint>
#include <QScrollBar>
#include <QTextCursor>

// The middle of the character at text position pos (Text() offsets), in the
// viewport's coordinates; the pane scrolls it into view first.
inline QPoint pontoDoCaractere(RichTextBox* pane, int pos) {
    QTextCursor c(pane->document());
    c.setPosition(pane->documentPosition(pos));
    pane->setTextCursor(c);
    pane->ensureCursorVisible();
    QTextCursor d(pane->document());
    d.setPosition(pane->documentPosition(pos + 1));
    const QRect a = pane->cursorRect(c);
    const QRect b = pane->cursorRect(d);
    return QPoint((a.center().x() + b.center().x()) / 2, a.center().y());
}

// The middle of the n-th (from 0) occurrence of palavra in the pane's text;
// (-1, -1) when there is none.
inline QPoint pontoDaPalavra(RichTextBox* pane, const QString& palavra, int n = 0) {
    const QString texto = pane->Text();
    qsizetype i = -1;
    for (int k = 0; k <= n; ++k) {
        i = texto.indexOf(palavra, i + 1);
        if (i < 0) return {-1, -1};
    }
    return pontoDoCaractere(pane, int(i + palavra.size() / 2));
}
