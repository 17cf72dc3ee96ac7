#pragma once
// A small formatted-text model and its RTF writer and reader. The panes save,
// load and copy formatted text through it, and logic code builds formatted text
// with it without touching a widget.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct RichCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    qint64 color = -1;    // 0xRRGGBB, or -1 for the default colour
    double pointSize = 0; // 0 = the default size
    QString fontName;     // empty = the default font

    bool operator==(const RichCharFormat&) const = default;
};

struct RichRun {
    // No line ends: the writer turns one into \line, which reads back as a
    // paragraph break.
    QString text;
    RichCharFormat format;

    bool operator==(const RichRun&) const = default;
};

enum class RichAlign { Left, Center, Right, Justify };

struct RichParagraph {
    QList<RichRun> runs;
    // Twips; 15 twips make one pixel on the panes.
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    RichAlign align = RichAlign::Left;

    QString text() const;
    bool operator==(const RichParagraph&) const = default;
};

struct RichDoc {
    QList<RichParagraph> paragraphs;

    // The paragraphs' text joined with "\r\n".
    QString plainText() const;
    // Drops empty runs and merges neighbours with the same format: the form
    // LeRtf gives, so documents built by hand compare equal after a round trip.
    void normalize();
    static RichDoc fromPlainText(const QString& text);

    bool operator==(const RichDoc&) const = default;
};

// RTF for Word, LibreOffice and unrtf. Runs with no font of their own are
// written in defaultFont (a generic serif face when empty). Every paragraph
// ends with \par, as word processors write it.
QByteArray EscreveRtf(const RichDoc& doc, const QString& defaultFont = QString());

// Reads what it can: damaged, truncated or non-RTF input yields the text found
// up to the damage, never a crash. A line break (\line) starts a new paragraph,
// because the panes count every line end as CR LF. Text in the document's
// default font gets an empty fontName. perdidos, when given, receives the names
// of what the document uses and the model cannot hold ("strike-through",
// "subscript or superscript", "highlight", "hyperlink", "picture", "table").
RichDoc LeRtf(const QByteArray& rtf, QStringList* perdidos = nullptr);
