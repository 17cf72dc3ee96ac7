// The generated King James text, read through the same code as the fixtures.

#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Trecho.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TestKjv final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fileFormat();
    void everyChapterLocated();
    void passages_data();
    void passages();
    void verses();
    void noMarkupLeft_data();
    void noMarkupLeft();

private:
    FrmBib bib_;
};

// carrega loads the generated texts from the program folder into the RichVelho and RichNovo panes;
// every test below reads bib_ as it is loaded here.
void TestKjv::initTestCase() {
    bib_.carrega(programDir());
    QVERIFY2(!bib_.RichVelho.isEmpty() && !bib_.RichNovo.isEmpty(),
             "old.txt and New.txt must be generated in the program folder by the build");
    // The whole text passes the load checks without leave for an excerpt.
    if (!TextoParcialAceito()) QCOMPARE(bib_.problema(), QString());
}

// Each file's book, chapter and verse counts and its opening bytes must match exactly. Books are
// counted as distinct names in the chapter markers.
void TestKjv::fileFormat() {
    const struct {
        const char* name;
        int books;
        int chapters;
        int verses;
        const char* first;
    } files[] = {{"old.txt", 39, 929, 23145, ">Genesis [1]\r\n1 In the beginning God created"},
                 {"New.txt", 27, 260, 7957, ">Matthew [1]\r\n1 The book of the generation"}};
    // A chapter marker reads ">Name [n]"; a verse line starts with its number, then a space, then
    // a non-space character.
    const QRegularExpression marker(QStringLiteral("^>(.+) \\[(\\d+)\\]$"));
    const QRegularExpression verse(QStringLiteral("^(\\d+) \\S"));
    for (const auto& f : files) {
        QFile file(programDir() + u'/' + QLatin1String(f.name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith(f.first));
        QVERIFY2(bytes.endsWith("\r\n>\r\n"), f.name);
        // Equal counts of '\n' and "\r\n", and of '\r' and "\r\n", mean there is no bare LF and no
        // bare CR anywhere in the file.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
        QVERIFY(!bytes.contains("\xc2\xb6")); // no paragraph signs

        // Splitting on CRLF leaves an empty last element after the final line break, with the lone
        // '>' line before it. Both are removed so that only markers and verse lines remain.
        QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.takeLast(), QStringLiteral(">"));
        int chapters = 0, verses = 0, expected = 1;
        QString book;
        QSet<QString> books;
        for (const QString& line : lines) {
            const auto m = marker.match(line);
            if (m.hasMatch()) {
                ++chapters;
                books.insert(m.captured(1));
                // Verse numbers restart at 1 after every marker and must then rise by one each
                // line, as in 1, 2, 3; a gap or a repeated number fails the compare.
                expected = 1;
                continue;
            }
            const auto v = verse.match(line);
            QVERIFY2(v.hasMatch(), qPrintable(line));
            QCOMPARE(v.captured(1).toInt(), expected++);
            QVERIFY(!line.contains(u'>'));
            ++verses;
        }
        QCOMPARE(books.size(), f.books);
        QCOMPARE(chapters, f.chapters);
        QCOMPARE(verses, f.verses);
    }
}

void TestKjv::everyChapterLocated() {
    // Books run from 1 to TotalLivros. Each must have a start in the text, every chapter from 1 to
    // Capitulos(n) must be found, and the chapter after the last must not be.
    for (int n = 1; n <= TotalLivros; ++n) {
        QVERIFY2(bib_.inicio(n) >= 0, qPrintable(NomeLivro(n)));
        for (int k = 1; k <= Capitulos(n); ++k)
            QVERIFY2(bib_.capitulo(n, k).valido(),
                     qPrintable(NomeLivro(n) + u' ' + QString::number(k)));
        QVERIFY(!bib_.capitulo(n, Capitulos(n) + 1).valido());
    }
}

void TestKjv::passages_data() {
    QTest::addColumn<QString>("ref");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // Each row gives a reference and the expected start and end of ExtraiTrecho's text. In these
    // rows, whole chapters end with CRLF, single verses end with a bare '\r', and ranges end on
    // the last word of their final verse.
    QTest::newRow("Mt.5:14-16")
        << "Mt.5:14-16"
        << "Matthew 5:14-16\r\n\r\n14 Ye are the light of the world."
        << "\r\n16 Let your light so shine before men, that they may see your good works, and "
           "glorify your Father which is in heaven.";
    QTest::newRow("Ps.139") << "Ps.139"
                            << "Psalms 139\r\n\r\n1 O LORD, thou hast searched me"
                            << "\r\n24 And see if there be any wicked way in me, and lead me in "
                               "the way everlasting.\r\n";
    QTest::newRow("Isa.53:3a5") << "Isa.53:3a5"
                                << "Isaiah 53:3a5\r\n\r\n3 He is despised"
                                << "and with his stripes we are healed.";
    QTest::newRow("Jn.3:16") << "Jn.3:16"
                             << "John 3:16\r\n\r\n16 For God so loved the world"
                             << "everlasting life.\r";
    // The 'e' form is headed with '/', and its heading is followed by a single CRLF instead of a
    // blank line.
    QTest::newRow("Mt.5:3e10") << "Mt.5:3e10"
                               << "Matthew 5:3/10\r\n3 Blessed are the poor"
                               << "for theirs is the kingdom of heaven.";
    QTest::newRow("Rev.22:21") << "Rev.22:21"
                               << "Revelation 22:21\r\n\r\n21 The grace of our"
                               << "Amen.\r";
    QTest::newRow("Mal.4") << "Mal.4"
                           << "Malachi 4\r\n\r\n1 For, behold, the day cometh"
                           << "lest I come and smite the earth with a curse.\r\n";
    QTest::newRow("Ac.1:1") << "Ac.1:1"
                            << "The Acts of the Apostles 1:1\r\n\r\n1 The former"
                            << "\r";
    // These rows name verses past the end of their chapters. An empty start and end mean the
    // extracted text must be empty.
    QTest::newRow("Ps.23:7") << "Ps.23:7"
                             << ""
                             << "";
    QTest::newRow("Ps.117:6") << "Ps.117:6"
                              << ""
                              << "";
}

void TestKjv::passages() {
    QFETCH(QString, ref);
    QFETCH(QString, start);
    QFETCH(QString, end);
    const QString text = ExtraiTrecho(ref, bib_);
    if (start.isEmpty()) {
        QCOMPARE(text, QString());
        return;
    }
    // On failure only the first or the last 200 characters are printed.
    QVERIFY2(text.startsWith(start), qPrintable(text.left(200)));
    QVERIFY2(text.endsWith(end), qPrintable(text.right(200)));
}

void TestKjv::verses() {
    QString ref = QStringLiteral("Psalms 1:1");
    // SeparaReferencia turns the readable reference into the comma-separated record form that
    // PegaVerso reads, like the "Psalms,3,1,O" records below.
    QCOMPARE(PegaVerso(SeparaReferencia(ref), bib_),
             QStringLiteral("Blessed is the man that walketh not in the counsel of the ungodly, "
                            "nor standeth in the way of sinners, nor sitteth in the seat of the "
                            "scornful."));
    // Superscriptions are not part of the verse text.
    QVERIFY(PegaVerso(QStringLiteral("Psalms,3,1,O"), bib_)
                .startsWith(QStringLiteral("LORD, how are they increased")));
    // Psalm 119 ends at verse 176, so 177 yields an empty string while 176 yields a whole verse
    // ending in '.'.
    QCOMPARE(PegaVerso(QStringLiteral("Psalms,119,177,O"), bib_), QString());
    QVERIFY(PegaVerso(QStringLiteral("Psalms,119,176,O"), bib_).endsWith(u'.'));
}

void TestKjv::noMarkupLeft_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("text");
    // Verses where the module carries the \\nd marker of the divine name.
    QTest::newRow("Exodus 6:3")
        << "Exodus,6,3,O"
        << "And I appeared unto Abraham, unto Isaac, and unto Jacob, by the "
           "name of God Almighty, but by my name JEHOVAH was I not known to "
           "them.";
    QTest::newRow("Nahum 1:3")
        << "Nahum,1,3,O"
        << "The LORD is slow to anger, and great in power, and will not at "
           "all acquit the wicked: the LORD hath his way in the whirlwind and "
           "in the storm, and the clouds are the dust of his feet.";
    QTest::newRow("Amos 3:7") << "Amos,3,7,O"
                              << "Surely the Lord GOD will do nothing, but he revealeth his secret "
                                 "unto his servants the prophets.";
}

void TestKjv::noMarkupLeft() {
    QFETCH(QString, record);
    QFETCH(QString, text);
    QCOMPARE(PegaVerso(record, bib_), text);
    // Nothing of any markup anywhere in the verse lines.
    static const QRegularExpression markup(QStringLiteral("^[^>].*[\\\\<>{}|~^*_@#$%&=+\"`]"),
                                           QRegularExpression::MultilineOption);
    // Both panes are scanned in full, so this check covers every verse, not only the three rows.
    // It repeats once for each row.
    for (const TextBuffer* pane : {&bib_.RichVelho, &bib_.RichNovo}) {
        const auto m = markup.match(pane->Text());
        QVERIFY2(!m.hasMatch(), qPrintable(m.captured()));
    }
}

LUMORA_TEST(TestKjv);
#include "tst_kjv.moc"
