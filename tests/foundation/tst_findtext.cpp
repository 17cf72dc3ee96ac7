/*
 * Checks text search and selection: each find_data row goes through both the plain findText
 * routine and a TextBuffer loaded with the same text, and both must return the same index, or -1
 * for no match. The rows use option values 0, 2, 4 and 6; the row names show 2 as whole word, 4 as
 * match case and 6 as both. bufferSelection and span drive the buffer's Find, its selection
 * setters and Span on small texts, then read the selection back.
 */
#include "TestMain.h"

#include "foundation/TextBuffer.h"

#include <QTest>

class TestFindText final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void find_data();
    void find();
    void bufferSelection();
    void span();
};

void TestFindText::find_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("expected");

    // Indices in t: "Love" at 0, "lovely" at 14, "LOVE" at 21, "love_" at 26 and the final "love"
    // at 32; the rows below choose among these.
    const QString t = QStringLiteral("Love is kind; lovely LOVE love_ love.");
    QTest::newRow("case ignored") << t << "love" << 0 << -1 << 0 << 0;
    QTest::newRow("from start") << t << "love" << 1 << -1 << 0 << 14;
    // From 1, "lovely" at 14 fails the whole-word test because 'l' follows it, so the next hit is
    // "LOVE" at 21, with case ignored.
    QTest::newRow("whole word skips lovely") << t << "love" << 1 << -1 << 2 << 21;
    QTest::newRow("match case") << t << "LOVE" << 0 << -1 << 4 << 21;
    // Whole word with case kept rejects "lovely", "LOVE" and "love_" in turn, which leaves 32.
    QTest::newRow("match case, whole word") << t << "love" << 1 << -1 << 6 << 32;
    QTest::newRow("underscore joins a word") << t << "love" << 22 << -1 << 2 << 32;
    QTest::newRow("word at the very end") << QString("a love") << "love" << 0 << -1 << 2 << 2;
    // end limits where a match may end, and that limit is exclusive: "love" at 14 ends at 18, so
    // end 17 finds nothing and end 18 finds it.
    QTest::newRow("end limits the match") << t << "love" << 1 << 17 << 0 << -1;
    QTest::newRow("match ending at end") << t << "love" << 1 << 18 << 0 << 14;
    QTest::newRow("no match") << t << "hate" << 0 << -1 << 0 << -1;
    QTest::newRow("start past end") << t << "love" << 100 << -1 << 0 << -1;
    QTest::newRow("negative start") << t << "love" << -1 << -1 << 0 << -1;
    QTest::newRow("empty needle") << t << "" << 0 << -1 << 0 << -1;
    // From 1, "és" at 3 differs in its second letter, so case folding gives the hit "ÉL" at 6.
    QTest::newRow("non-ASCII case folded") << QString("Él és ÉL") << "él" << 1 << -1 << 0 << 6;
    QTest::newRow("non-ASCII letter is a word char")
        << QString("cafés café") << "café" << 0 << -1 << 2 << 6;
    QTest::newRow("digits as whole word") << QString("10 1 1x") << "1" << 0 << -1 << 2 << 3;
    // At 3 the needle's ']' meets the '9' of "[119]", so the only hit is the second marker at 18.
    // A needle that ends in a non-word character still passes the whole-word test there.
    QTest::newRow("marker needle") << QString("x\r\n>Psalms [119]\r\n>Psalms [11]\r\n")
                                   << ">psalms [11]" << 0 << -1 << 2 << 18;
    // The text's typographic apostrophe and the typed one match each other,
    // whatever the options; positions stay those of the text.
    const QString kjv = QStringLiteral("for righteousness\u2019 sake: for the LORD\u2019S sake");
    // Each apostrophe row is added once for every option value, so the apostrophe match must hold
    // under every combination of options.
    for (int options : {0, 2, 4, 6}) {
        const QByteArray o = QByteArray::number(options);
        QTest::newRow("typed ' finds \u2019, options " + o)
            << kjv << "righteousness' sake" << 0 << -1 << options << 4;
        QTest::newRow("typed \u2019 finds ', options " + o)
            << QString("the children's bread") << "children\u2019s" << 0 << -1 << options << 4;
    }
    QTest::newRow("apostrophe, case still kept") << kjv << "lord's" << 0 << -1 << 4 << -1;
    // "LORD's" at 0 fails because case is kept; "Lord’s" at 10 matches through the apostrophe
    // equivalence.
    QTest::newRow("apostrophe, case kept, later hit")
        << QString("LORD's or Lord\u2019s") << "Lord's" << 0 << -1 << 4 << 10;
    QTest::newRow("apostrophe, case ignored") << kjv << "lord's" << 0 << -1 << 2 << 33;
}

void TestFindText::find() {
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, options);
    QFETCH(int, expected);
    QCOMPARE(findText(text, needle, start, end, options), expected);
    // A buffer with its cached folded copy agrees with the plain routine.
    TextBuffer buffer;
    buffer.setText(text);
    QCOMPARE(buffer.find(needle, start, end, options), expected);
}

void TestFindText::bufferSelection() {
    TextBuffer buffer;
    buffer.setText(QStringLiteral("one two three two"));
    // Find starts at the given position, so from 5 it passes the "two" at 4. "TWO" finds "two" at
    // 14, so this search ignores case, and the hit becomes the selection.
    QCOMPARE(buffer.Find(u"TWO", 5), 14);
    QCOMPARE(buffer.SelStart(), 14);
    QCOMPARE(buffer.SelLength(), 3);
    QCOMPARE(buffer.SelText(), QStringLiteral("two"));
    // A failed find leaves the selection where it was.
    QCOMPARE(buffer.Find(u"four", 0), -1);
    QCOMPARE(buffer.SelStart(), 14);
    buffer.setSelStart(4);
    QCOMPARE(buffer.SelLength(), 0);
    buffer.setSelLength(10000);
    QCOMPARE(buffer.SelText(), QStringLiteral("two three two"));
}

void TestFindText::span() {
    TextBuffer buffer;
    // Indices: the '>' markers stand at 0 and 13, 'x' at 10, the "\r\n" after "[2]" at 19 and 'y'
    // at 23. A forward Span from 6 stops just before the '>' at 13.
    buffer.setText(QStringLiteral(">A [1]\r\n1 x\r\n>A [2]\r\n2 y"));
    buffer.setSelStart(6);
    buffer.Span(u">");
    QCOMPARE(buffer.SelText(), QStringLiteral("\r\n1 x\r\n"));
    // Forward with nothing of the set ahead runs to the end.
    buffer.setSelStart(19);
    buffer.Span(u">");
    QCOMPARE(buffer.SelText(), QStringLiteral("\r\n2 y"));
    // Backward keeps the end and stops just after the nearest '>'.
    buffer.Find(u"y", 0);
    buffer.Span(u">", false);
    QCOMPARE(buffer.SelText(), QStringLiteral("A [2]\r\n2 y"));
    // Backward with nothing of the set behind runs to the start.
    buffer.Find(u"x", 0);
    buffer.Span(u"#", false);
    QCOMPARE(buffer.SelText(), QStringLiteral(">A [1]\r\n1 x"));
}

LUMORA_TEST(TestFindText);
#include "tst_findtext.moc"
