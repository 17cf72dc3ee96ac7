/*
 * Checks RichTextBox as a text control over a QTextDocument in which Text(), SelStart and
 * SelLength count each paragraph break as the two characters CR LF, while the document counts one
 * position, so documentPosition and textPosition translate between the two. Content goes in
 * through setText, setRichDoc, setTextRTF, LoadFile, paste or typed keys and comes back out
 * through Text, toRichDoc, TextRTF and SaveFile, and most tests compare both views. Selection
 * setters clamp and snap to legal offsets, Find and Span move the selection, and the Sel*
 * properties read and write the formatting of the selection or of the caret. Long content is
 * filled in after setRichDoc while carregando() is true.
 */
#include "TestMain.h"
#include "foundation/FindText.h"
#include "foundation/RichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the file opened and every byte was written; a short write counts as failure.
bool writeAll(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A pane holding "um dois tres" with "dois" bold and red and the second
// paragraph indented.
void fillFormatted(RichTextBox& box) {
    RichDoc doc;
    RichParagraph first;
    RichCharFormat strong;
    strong.bold = true;
    // The colour is a 0xRRGGBB integer; copiesFormattedTextThroughRtf reads this one back as
    // QColor(0xCC, 0, 0).
    strong.color = 0xCC0000;
    // Runs with a default-constructed format are plain; the three runs give "um dois tres" with
    // "dois" at text offsets 3..7.
    first.runs = {{QStringLiteral("um "), {}},
                  {QStringLiteral("dois"), strong},
                  {QStringLiteral(" tres"), {}}};
    RichParagraph second;
    second.runs = {{QStringLiteral("quatro"), {}}};
    // Indents are in twips; indentsInTwips shows 720 becoming a document margin of 48.0.
    second.leftIndent = 720;
    doc.paragraphs = {first, second};
    box.setRichDoc(doc);
}

} // namespace

// Each private slot is one Qt Test case; a slot named X_data supplies the rows that X runs once
// each, read back with QFETCH.
class TestRichTextBox final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textUsesCrLf_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        // Every kind of break, including a lone CR and the Unicode line separator, ends a
        // paragraph and reads back as CR LF; a trailing break leaves an empty last paragraph.
        QTest::newRow("lf") << QStringLiteral("a\nb") << QStringLiteral("a\r\nb");
        QTest::newRow("crlf") << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb");
        QTest::newRow("cr") << QStringLiteral("a\rb") << QStringLiteral("a\r\nb");
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a\r\nb");
        QTest::newRow("trailing") << QStringLiteral("a\n\n") << QStringLiteral("a\r\n\r\n");
        QTest::newRow("empty") << QString() << QString();
    }

    void textUsesCrLf() {
        QFETCH(QString, input);
        QFETCH(QString, text);
        RichTextBox box;
        box.setObjectName(QStringLiteral("textBox"));
        box.setText(input);
        QCOMPARE(box.Text(), text);
        // One block per CR LF plus one: "a\r\n\r\n" has two breaks and three blocks, and the empty
        // string still has one block.
        QCOMPARE(box.document()->blockCount(), int(text.count(u"\r\n")) + 1);
    }

    void positionsCountLineEndsTwice() {
        RichTextBox box;
        box.setText(QStringLiteral("ab\r\n\r\ncd"));
        // Text offsets 0..8 against document positions 0..6.
        const QList<int> toDocument = {0, 1, 2, 2, 3, 3, 4, 5, 6};
        // Offsets 2 and 3, on either side of the CR, both map to document position 2, the end of
        // "ab"; the empty paragraph starts at document 3, which text offsets 4 and 5 share.
        for (int t = 0; t < toDocument.size(); ++t)
            QCOMPARE(box.documentPosition(t), toDocument[t]);
        // The reverse map always lands on a CR, never between CR and LF: document 3 is text 4, the
        // start of the empty paragraph.
        const QList<int> toText = {0, 1, 2, 4, 6, 7, 8};
        for (int d = 0; d < toText.size(); ++d)
            QCOMPARE(box.textPosition(d), toText[d]);

        // Text 1..7 is "b", two line ends and "c"; converting to document positions and back must
        // give the same start and length.
        box.setSelStart(1);
        box.setSelLength(6);
        QCOMPARE(box.SelText(), QStringLiteral("b\r\n\r\nc"));
        QCOMPARE(box.SelStart(), 1);
        QCOMPARE(box.SelLength(), 6);
    }

    void textFollowsEdits() {
        RichTextBox box;
        box.setText(QStringLiteral("ab"));
        QCOMPARE(box.Text(), QStringLiteral("ab"));
        box.setSelStart(2);
        // Return at the end of "ab" adds a paragraph, which Text() reports as CR LF.
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, QStringLiteral("c"));
        QCOMPARE(box.Text(), QStringLiteral("ab\r\nc"));
        // Shift+Enter breaks the paragraph too, never the line inside it.
        QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(box.Text(), QStringLiteral("ab\r\nc\r\n"));
        // The caret sits after "ab\r\nc\r\n": 2 + 2 + 1 + 2 = 7.
        QCOMPARE(box.SelStart(), 7);
    }

    void pastedLineBreaksBecomeParagraphs() {
        RichTextBox box;
        box.setText(QStringLiteral("[]"));
        box.setSelStart(1);
        // The clipboard takes ownership of the QMimeData. Each <br> in the pasted HTML must come
        // out as a paragraph break, so Text() shows it as CR LF.
        auto* data = new QMimeData;
        data->setHtml(QStringLiteral("<b>um</b><br>dois<br>tres"));
        QApplication::clipboard()->setMimeData(data);
        box.paste();
        QCOMPARE(box.Text(), QStringLiteral("[um\r\ndois\r\ntres]"));
    }

    void selection() {
        RichTextBox box;
        box.setText(QStringLiteral("Jo\u00e3o 3\nDeus amou"));
        // Offsets are J0 o1 ã2 o3 space4 '3'5 CR6 LF7 D8; a length of 4 from 3 would end at 7,
        // between CR and LF, so it is cut back to end at 6.
        box.setSelStart(3);
        box.setSelLength(4);
        // The selection cannot end between the CR and the LF of a line end.
        QCOMPARE(box.SelText(), QStringLiteral("o 3"));
        QCOMPARE(box.SelLength(), 3);
        // Moving the start collapses the selection to zero length.
        box.setSelStart(5);
        QCOMPARE(box.SelLength(), 0);
        // A length past the end is clamped to what remains after the start.
        box.setSelLength(1000);
        QCOMPARE(box.SelLength(), box.Text().size() - 5);
        QCOMPARE(box.SelText(), QStringLiteral("3\r\nDeus amou"));

        box.setSelStart(8);
        box.setSelLength(4);
        // "Deus" at 8..12 is replaced by an 8-character string, and the caret collapses just after
        // it at 8 + 8 = 16.
        box.setSelText(QStringLiteral("Ele\r\nnos"));
        QCOMPARE(box.Text(), QStringLiteral("Jo\u00e3o 3\r\nEle\r\nnos amou"));
        QCOMPARE(box.SelStart(), 16);
        QCOMPARE(box.SelLength(), 0);

        // A start below zero clamps to 0, and one past the end clamps to Text().size().
        box.setSelStart(-4);
        QCOMPARE(box.SelStart(), 0);
        box.setSelStart(1000);
        QCOMPARE(box.SelStart(), box.Text().size());
    }

    void setTextReplacesFormatting() {
        RichTextBox box;
        fillFormatted(box);
        box.setSelStart(4);
        box.setSelLength(1);
        // Offset 4 lies inside the bold "dois", which proves the pane was formatted before
        // setText.
        QVERIFY(box.SelBold());
        // setText drops every character format and indent: each paragraph comes back as one plain
        // run with no indent.
        box.setText(QStringLiteral("novo\nlinha"));
        const RichDoc doc = box.toRichDoc();
        QCOMPARE(doc.paragraphs.size(), 2);
        for (const RichParagraph& p : doc.paragraphs) {
            QCOMPARE(p.leftIndent, 0);
            QCOMPARE(p.runs.size(), 1);
            QCOMPARE(p.runs[0].format, RichCharFormat());
        }
    }

    void find_data() {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("expected");
        // "Amor amoroso\r\nAMOR, amor." : the second line starts at 14.
        QTest::newRow("any case") << QStringLiteral("amor") << 0 << -1 << 0 << 0;
        QTest::newRow("from start") << QStringLiteral("amor") << 1 << -1 << 0 << 5;
        QTest::newRow("whole word") << QStringLiteral("amor") << 1 << -1 << 2 << 14;
        QTest::newRow("match case") << QStringLiteral("amor") << 0 << -1 << 4 << 5;
        QTest::newRow("both") << QStringLiteral("amor") << 6 << -1 << 6 << 20;
        QTest::newRow("upper whole") << QStringLiteral("AMOR") << 1 << -1 << 6 << 14;
        QTest::newRow("end excludes") << QStringLiteral("amor") << 15 << 23 << 0 << -1;
        QTest::newRow("end includes") << QStringLiteral("amor") << 15 << 24 << 0 << 20;
        // The needle may hold CR LF and match across a paragraph break: "roso" starts at 8.
        QTest::newRow("across line end") << QStringLiteral("roso\r\nAM") << 0 << -1 << 4 << 8;
        QTest::newRow("missing") << QStringLiteral("odio") << 0 << -1 << 0 << -1;
    }

    void find() {
        QFETCH(QString, needle);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, options);
        QFETCH(int, expected);
        RichTextBox box;
        box.setText(QStringLiteral("Amor amoroso\nAMOR, amor."));
        // A prior selection of 2..3 lets the missing rows check that a failed Find leaves it
        // untouched.
        box.setSelStart(2);
        box.setSelLength(1);
        QCOMPARE(box.Find(needle, start, end, options), expected);
        // The free function findText run on Text() must agree with the pane, so Find works on CR
        // LF offsets.
        QCOMPARE(findText(box.Text(), needle, start, end, options), qsizetype(expected));
        if (expected >= 0) {
            QCOMPARE(box.SelStart(), expected);
            QCOMPARE(box.SelLength(), needle.size());
            // Compared without case because rows that ignore case select text whose case differs
            // from the needle.
            QCOMPARE(box.SelText().compare(needle, Qt::CaseInsensitive), 0);
        } else {
            QCOMPARE(box.SelStart(), 2);
            QCOMPARE(box.SelLength(), 1);
        }
    }

    void findSeesEdits() {
        RichTextBox box;
        box.setText(QStringLiteral("luz"));
        // Find must see text that setSelText adds after an earlier search; with no options
        // "TREVAS" matches at 6 ignoring case.
        QCOMPARE(box.Find(QStringLiteral("trevas"), 0), -1);
        box.setSelStart(3);
        box.setSelText(QStringLiteral(" e trevas"));
        QCOMPARE(box.Find(QStringLiteral("TREVAS"), 0), 6);
    }

    void span_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("negate");
        QTest::addColumn<int>("newStart");
        QTest::addColumn<int>("newLength");
        // "Pedro, Tiago e Jo\u00e3o.\r\nFim": the line end sits at 20.
        QTest::newRow("to the comma") << 0 << 0 << QStringLiteral(",") << true << true << 0 << 5;
        // Starting at 7 with length 2, the old length is ignored and the span stops at the space
        // at 12, giving 7..12.
        QTest::newRow("keeps selection start")
            << 7 << 2 << QStringLiteral(" .") << true << true << 7 << 5;
        QTest::newRow("to the line end")
            << 15 << 0 << QStringLiteral("\r\n") << true << true << 15 << 5;
        QTest::newRow("to the end") << 22 << 0 << QStringLiteral("#") << true << true << 22 << 3;
        // The selection 11..12 keeps its end at 12 while its start backs up to just after the
        // space at 6.
        QTest::newRow("back to space") << 11 << 1 << QStringLiteral(" ") << false << true << 7 << 5;
        QTest::newRow("back to start") << 4 << 1 << QStringLiteral("#") << false << true << 0 << 5;
        // Going back from 24, the LF at 21 stops it, leaving "Fi" at 22..24.
        QTest::newRow("back over line end")
            << 24 << 0 << QStringLiteral("\n") << false << true << 22 << 2;
        QTest::newRow("over set") << 0 << 0 << QStringLiteral("Pedro") << true << false << 0 << 5;
        // Going back from 5 over o, r, d and e, it stops at the "P" at 0, giving 1..5.
        QTest::newRow("back over set")
            << 5 << 0 << QStringLiteral("oder") << false << false << 1 << 4;
    }

    void span() {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, set);
        QFETCH(bool, forward);
        QFETCH(bool, negate);
        QFETCH(int, newStart);
        QFETCH(int, newLength);
        RichTextBox box;
        box.setText(QStringLiteral("Pedro, Tiago e Jo\u00e3o.\nFim"));
        box.setSelStart(start);
        box.setSelLength(length);
        box.Span(set, forward, negate);
        QCOMPARE(box.SelStart(), newStart);
        QCOMPARE(box.SelLength(), newLength);
    }

    void formatsSelection() {
        RichTextBox box;
        box.setText(QStringLiteral("um dois tres"));
        // Find selects "dois" at 3..7, so every setter below acts on that selection.
        QCOMPARE(box.Find(QStringLiteral("dois"), 0), 3);
        box.setSelBold(true);
        box.setSelItalic(true);
        box.setSelUnderline(true);
        box.setSelColor(QColor(0x11, 0x22, 0x33));
        box.setSelFontSize(17.5);
        box.setSelFontName(QStringLiteral("DejaVu Serif"));

        QVERIFY(box.SelBold());
        QVERIFY(box.SelItalic());
        QVERIFY(box.SelUnderline());
        QCOMPARE(box.SelColor(), QColor(0x11, 0x22, 0x33));
        QCOMPARE(box.SelFontSize(), 17.5);
        QCOMPARE(box.SelFontName(), QStringLiteral("DejaVu Serif"));

        RichCharFormat expected;
        expected.bold = expected.italic = expected.underline = true;
        expected.color = 0x112233;
        expected.pointSize = 17.5;
        expected.fontName = QStringLiteral("DejaVu Serif");
        // value(0) gives an empty paragraph instead of failing on an empty document, so the size
        // check reports the problem.
        const QList<RichRun> runs = box.toRichDoc().paragraphs.value(0).runs;
        QCOMPARE(runs.size(), 3);
        QCOMPARE(runs[0].format, RichCharFormat());
        QCOMPARE(runs[1].text, QStringLiteral("dois"));
        QCOMPARE(runs[1].format, expected);
        QCOMPARE(runs[2].format, RichCharFormat());

        // Part bold is not bold; the first character decides colour and size.
        box.setSelStart(0);
        // Offsets 0..5 cover the plain "um " and the bold "do", so SelBold is false, and colour
        // and size come from the plain first character: the palette text colour and the pane's
        // FontSize.
        box.setSelLength(5);
        QVERIFY(!box.SelBold());
        QCOMPARE(box.SelColor(), box.palette().color(QPalette::Text));
        QCOMPARE(box.SelFontSize(), box.FontSize());

        box.Find(QStringLiteral("dois"), 0);
        // Clearing bold and underline leaves italic set; each setter changes only its own
        // attribute.
        box.setSelBold(false);
        box.setSelUnderline(false);
        QVERIFY(!box.SelBold());
        QVERIFY(!box.SelUnderline());
        QVERIFY(box.SelItalic());
    }

    void formatsTypedText() {
        RichTextBox box;
        box.setText(QStringLiteral("antes "));
        // With an empty selection, the setters format the caret, so typed text takes them on.
        box.setSelStart(6);
        box.setSelBold(true);
        box.setSelColor(QColor(0, 0, 255));
        box.setSelFontSize(20);
        QVERIFY(box.SelBold());
        QTest::keyClicks(&box, QStringLiteral("novo"));
        // After typing, the caret at the end still carries bold, and italic is added on top for
        // the "!".
        box.setSelStart(box.Text().size());
        box.setSelItalic(true);
        box.setSelText(QStringLiteral("!"));

        const QList<RichRun> runs = box.toRichDoc().paragraphs.value(0).runs;
        QCOMPARE(runs.size(), 3);
        QCOMPARE(runs[0].text, QStringLiteral("antes "));
        QCOMPARE(runs[0].format, RichCharFormat());
        QCOMPARE(runs[1].text, QStringLiteral("novo"));
        QVERIFY(runs[1].format.bold && !runs[1].format.italic);
        QCOMPARE(runs[1].format.color, qint64(0x0000FF));
        QCOMPARE(runs[1].format.pointSize, 20.0);
        QCOMPARE(runs[2].text, QStringLiteral("!"));
        QVERIFY(runs[2].format.bold && runs[2].format.italic);
    }

    void indentsInTwips() {
        RichTextBox box;
        box.setText(QStringLiteral("a\nb\nc"));
        // Offsets 0..4 of "a\r\nb\r\nc" touch the first two paragraphs only, so the third keeps
        // zero indents.
        box.setSelStart(0);
        box.setSelLength(4);
        box.setSelIndent(720);
        box.setSelRightIndent(360);
        QCOMPARE(box.SelIndent(), 720);
        QCOMPARE(box.SelRightIndent(), 360);
        // 720 twips come out as a margin of 48.0, 15 twips per unit.
        QCOMPARE(box.document()->firstBlock().blockFormat().leftMargin(), 48.0);

        QList<int> left;
        QList<int> right;
        for (const RichParagraph& p : box.toRichDoc().paragraphs) {
            left << p.leftIndent;
            right << p.rightIndent;
        }
        QCOMPARE(left, QList<int>({720, 720, 0}));
        QCOMPARE(right, QList<int>({360, 360, 0}));
        // Offset 6 is in "c"; SelIndent and SelRightIndent report the caret's paragraph.
        box.setSelStart(6);
        QCOMPARE(box.SelIndent(), 0);
        QCOMPARE(box.SelRightIndent(), 0);
    }

    void copiesFormattedTextThroughRtf() {
        RichTextBox from;
        from.setObjectName(QStringLiteral("from"));
        fillFormatted(from);
        RichTextBox to;
        to.setObjectName(QStringLiteral("to"));
        to.setText(QStringLiteral("velho"));
        // setTextRTF must replace the old "velho" and rebuild the same RichDoc from the other
        // pane's RTF, formats and indent included.
        to.setTextRTF(from.TextRTF());

        QCOMPARE(to.Text(), QStringLiteral("um dois tres\r\nquatro"));
        QCOMPARE(to.toRichDoc(), from.toRichDoc());
        QCOMPARE(to.Find(QStringLiteral("dois"), 0), 3);
        QVERIFY(to.SelBold());
        QCOMPARE(to.SelColor(), QColor(0xCC, 0, 0));
        // Offset 15 is in "quatro", the paragraph indented by 720 twips.
        to.setSelStart(15);
        QCOMPARE(to.SelIndent(), 720);
    }

    void fontSize() {
        RichTextBox box;
        box.setText(QStringLiteral("x"));
        // setFontSize sets the size for the whole pane, which existing text then reports; a
        // negative size is ignored.
        box.setFontSize(15);
        QCOMPARE(box.FontSize(), 15.0);
        box.setSelStart(0);
        box.setSelLength(1);
        QCOMPARE(box.SelFontSize(), 15.0);
        box.setFontSize(-1);
        QCOMPARE(box.FontSize(), 15.0);
    }

    void saveAndLoad() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        RichTextBox box;
        fillFormatted(box);

        const QString rtf = dir.filePath(QStringLiteral("estudo.rtf"));
        // SaveFile with no type writes RTF, checked by its opening bytes.
        QVERIFY(box.SaveFile(rtf));
        QVERIFY(readAll(rtf).startsWith("{\\rtf1"));
        RichTextBox loaded;
        QVERIFY(loaded.LoadFile(rtf, 0));
        QCOMPARE(loaded.toRichDoc(), box.toRichDoc());

        const QString txt = dir.filePath(QStringLiteral("estudo.txt"));
        box.setText(QStringLiteral("Jo\u00e3o\nfim"));
        // Type 1 is plain text: UTF-8 with CR LF breaks, which reads back as plain runs.
        QVERIFY(box.SaveFile(txt, 1));
        QCOMPARE(readAll(txt), QByteArray("Jo\xc3\xa3o\r\nfim"));
        QVERIFY(loaded.LoadFile(txt, 1));
        QCOMPARE(loaded.Text(), QStringLiteral("Jo\u00e3o\r\nfim"));
        QCOMPARE(loaded.toRichDoc().paragraphs.value(0).runs.value(0).format, RichCharFormat());

        // A text file asked for as RTF still shows its text.
        QVERIFY(loaded.LoadFile(txt, 0));
        QCOMPARE(loaded.Text(), QStringLiteral("Jo\u00e3o\r\nfim"));

        const QString bom = dir.filePath(QStringLiteral("bom.txt"));
        // A UTF-8 byte order mark is dropped on load and does not show up in Text().
        QVERIFY(writeAll(bom, "\xEF\xBB\xBFsim"));
        QVERIFY(loaded.LoadFile(bom, 1));
        QCOMPARE(loaded.Text(), QStringLiteral("sim"));
    }

    void failedFilesKeepContent() {
        QTemporaryDir dir;
        RichTextBox box;
        fillFormatted(box);
        const RichDoc before = box.toRichDoc();
        // Missing files and a folder all fail to load and leave the formatted content as it was.
        QVERIFY(!box.LoadFile(dir.filePath(QStringLiteral("nada.rtf")), 0));
        QVERIFY(!box.LoadFile(dir.filePath(QStringLiteral("nada.txt")), 1));
        QVERIFY(!box.LoadFile(dir.path(), 1));
        QCOMPARE(box.toRichDoc(), before);

        // A parent folder that does not exist makes the save fail.
        QVERIFY(!box.SaveFile(dir.filePath(QStringLiteral("falta/estudo.rtf"))));
        // Saving over a folder fails and leaves it alone.
        QVERIFY(!box.SaveFile(dir.path(), 1));
        QVERIFY(QFileInfo(dir.path()).isDir());
    }

    void locked() {
        RichTextBox box;
        box.setObjectName(QStringLiteral("lockedBox"));
        box.setText(QStringLiteral("fixo"));
        // Locked blocks typing and deletion but not keyboard selection, mouse selection or
        // copying.
        box.setLocked(true);
        QVERIFY(box.Locked());
        box.setSelStart(4);
        QTest::keyClicks(&box, QStringLiteral("xyz"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.Text(), QStringLiteral("fixo"));
        // The keyboard still selects, and the selection can be copied.
        box.setSelStart(0);
        QTest::keyClick(&box, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(box.SelText(), QStringLiteral("fixo"));
        QVERIFY(box.textInteractionFlags() & Qt::TextSelectableByMouse);
        box.copy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("fixo"));

        // Unlocking restores editing at the caret.
        box.setLocked(false);
        QVERIFY(!box.Locked());
        box.setSelStart(4);
        QTest::keyClicks(&box, QStringLiteral("!"));
        QCOMPARE(box.Text(), QStringLiteral("fixo!"));
    }

    // A word wider than the pane must not make laying it out grow with the
    // square of its length: such a paragraph breaks anywhere, others at words.
    void longWordsBreakAnywhere() {
        RichTextBox box;
        // Shown and sized so paragraphs are laid out at a fixed width.
        box.resize(300, 200);
        box.show();
        box.setText(QStringLiteral("In the beginning God created the heaven and the earth."));
        // Ordinary text breaks at words and falls back to breaking anywhere.
        QCOMPARE(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

        RichDoc doc;
        RichParagraph para;
        RichCharFormat bold;
        bold.bold = true;
        // 3000 two-character runs of alternating format make one 6000-character paragraph with no
        // space, far wider than the pane.
        for (int i = 0; i < 3000; ++i)
            para.runs.append({QStringLiteral("ab"), i % 2 ? bold : RichCharFormat()});
        doc.paragraphs = {RichParagraph{{{QStringLiteral("short words"), {}}}}, para};
        box.setRichDoc(doc);
        // One such paragraph switches the whole pane to WrapAnywhere.
        QCOMPARE(box.wordWrapMode(), QTextOption::WrapAnywhere);
        // Replacing each "aa" in 6000 a's gives 3000 copies of "ab", the text of the long
        // paragraph.
        QCOMPARE(box.Text(),
                 QStringLiteral("short words\r\n") +
                     QString(6000, u'a').replace(QStringLiteral("aa"), QStringLiteral("ab")));
        // Still wrapped inside the pane, over many lines.
        const QTextBlock block = box.document()->lastBlock();
        QVERIFY(block.layout()->lineCount() > 10);

        // The next ordinary content breaks at words again, as does plain text.
        box.setRichDoc(RichDoc::fromPlainText(QStringLiteral("a b c")));
        QCOMPARE(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        // 1500 letters with no break also count as one long word.
        box.setText(QString(1500, u'x'));
        QCOMPARE(box.wordWrapMode(), QTextOption::WrapAnywhere);
    }

    // A long document shows its beginning at once and fills in the rest while
    // the window is idle; whatever reads or edits the pane first gets it whole.
    void longDocumentFillsIn() {
        RichDoc doc;
        for (int i = 0; i < 3000; ++i) {
            RichParagraph para;
            para.runs.append({QStringLiteral("verse %1 ").arg(i), RichCharFormat()});
            RichCharFormat bold;
            bold.bold = true;
            para.runs.append({QStringLiteral("the"), bold});
            doc.paragraphs.append(para);
        }
        RichTextBox box;
        // passoDeEdicao is spied so the test can show that the background fill emits none.
        QSignalSpy edits(&box, &RichTextBox::passoDeEdicao);
        box.setRichDoc(doc);
        // Right after setRichDoc only part of the 3000 paragraphs are in the document and
        // carregando() is true.
        QVERIFY(box.carregando());
        QVERIFY(box.document()->blockCount() < 3000);
        // Reading completes it, in order and with its formats.
        QVERIFY(box.Text().endsWith(QStringLiteral("verse 2999 the")));
        QVERIFY(!box.carregando());
        QCOMPARE(box.document()->blockCount(), 3000);
        QCOMPARE(box.toRichDoc().paragraphs.size(), 3000);
        QVERIFY(box.toRichDoc().paragraphs[2999].runs.last().format.bold);

        // Left alone it completes by itself; filling in is no edit of the user's.
        box.setRichDoc(doc);
        QVERIFY(box.carregando());
        // QTRY_VERIFY spins the event loop, where the fill runs in steps, until it ends.
        QTRY_VERIFY(!box.carregando());
        QCOMPARE(box.document()->blockCount(), 3000);
        // The fill leaves nothing to undo and emits no passoDeEdicao.
        QVERIFY(!box.document()->isUndoAvailable());
        QCOMPARE(edits.count(), 0);

        // A new document in the middle of a fill replaces it: nothing of the
        // old one is appended afterwards.
        box.setRichDoc(doc);
        RichDoc small;
        small.paragraphs.append(RichParagraph{});
        small.paragraphs[0].runs.append({QStringLiteral("only"), RichCharFormat()});
        // A small document set mid-fill ends the fill at once; the wait gives any leftover step
        // the chance to append, which must not happen.
        box.setRichDoc(small);
        QVERIFY(!box.carregando());
        QTest::qWait(50);
        QCOMPARE(box.Text(), QStringLiteral("only"));

        // Typing before the fill ends lands where the user put the cursor, in
        // the whole document.
        box.setRichDoc(doc);
        // The cursor key and the typing act on the whole document, so the "!" lands after the last
        // verse.
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&box, QStringLiteral("!"));
        QVERIFY(box.Text().endsWith(QStringLiteral("verse 2999 the!")));
    }

    // Loads in a row with no event loop between them (a fuzzer, a batch)
    // must not pile up the documents they replace.
    void loadsKeepFewDocuments() {
        RichTextBox box;
        // "\par" splits the parsed RTF into the paragraphs "a" and "b".
        const RichDoc doc = LeRtf(QByteArrayLiteral("{\\rtf1 a\\par b}"));
        for (int i = 0; i < 20; ++i)
            box.setRichDoc(doc);
        // Replaced documents are counted as QTextDocument children of the box; with no event loop,
        // at most three may remain after 20 loads.
        QVERIFY(box.findChildren<QTextDocument*>().size() <= 3);
        QCOMPARE(box.Text(), QStringLiteral("a\r\nb"));
    }

    void mousePointer_data() {
        QTest::addColumn<int>("pointer");
        QTest::addColumn<int>("shape");
        // MousePointer values map to shapes: 0 the text I-beam, 1 arrow, 11 wait, and 99 the
        // cursor given to setMouseIcon.
        QTest::newRow("default") << 0 << int(Qt::IBeamCursor);
        QTest::newRow("arrow") << 1 << int(Qt::ArrowCursor);
        QTest::newRow("hourglass") << 11 << int(Qt::WaitCursor);
        QTest::newRow("custom") << 99 << int(Qt::PointingHandCursor);
    }

    void mousePointer() {
        QFETCH(int, pointer);
        QFETCH(int, shape);
        RichTextBox box;
        box.setMouseIcon(QCursor(Qt::PointingHandCursor));
        QCOMPARE(box.MousePointer(), 0);
        box.setMousePointer(pointer);
        QCOMPARE(box.MousePointer(), pointer);
        QCOMPARE(int(box.viewport()->cursor().shape()), shape);
        // Locking keeps the chosen pointer.
        box.setLocked(true);
        QCOMPARE(box.MousePointer(), pointer);
        QCOMPARE(int(box.viewport()->cursor().shape()), shape);
    }
};

LUMORA_TEST(TestRichTextBox);

#include "tst_richtextbox.moc"
