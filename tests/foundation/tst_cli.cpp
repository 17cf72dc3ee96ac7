/*
 * Drives the command-line program through runCli with a test fixture and checks its exit code,
 * standard output and standard error byte for byte. Most cases point --home at the small "mini"
 * fixture. The damaged-text cases instead build a temporary home with one bad old.txt beside a
 * good New.txt. The tests hold the program to these exit codes: 0 for success, 1 for a reference
 * or name not found, 2 for a usage error, 3 for an unreadable or damaged text and 4 when the
 * output cannot be written. Each data function feeds its rows to the test of the same name, which
 * QtTest runs once per row.
 */
#include "Cli.h"
#include "Fixture.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using Run = CliRun;

// Calls runCli with only the arguments and leaves its other parameters at their defaults; the
// damaged-text and write-error tests call runCli directly so they can set them.
Run cli(const QStringList& args) {
    return runCli(args);
}

} // namespace

class TestCli final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commands_data();
    void commands();
    void usageErrors();
    void damagedText_data();
    void damagedText();
    void writeErrors();
    void passageAsTyped_data();
    void passageAsTyped();
};

void TestCli::commands_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("out");
    // The mini fixture holds only part of the text, as the hints and excerpt checks below show, so
    // a reference outside it gives code 1 and no output.
    const QString mini = fixturePath(QStringLiteral("mini"));
    // Passage output is a heading line, a blank line, then one line per verse starting with its
    // number, all with CRLF line ends and no line end after the last verse.
    QTest::newRow("passage") << QStringList{"--home", mini, "passage", "Ps.23:2-3"} << 0
                             << QByteArray("Psalms 23:2-3\r\n\r\n2 He restores my soul.\r\n"
                                           "3 I will fear no harm.");
    // The fixture's Psalm 23 has no verse 7 here, so nothing is printed and the code is 1.
    QTest::newRow("passage not found")
        << QStringList{"--home", mini, "passage", "Ps.23:7"} << 1 << QByteArray();
    // title and book need no --home; title turns the short reference into a full heading followed
    // by a single LF.
    QTest::newRow("title") << QStringList{"title", "2Sa.3:1"} << 0 << QByteArray("II Samuel 3:1\n");
    // An unknown book still prints an empty line but exits with 1.
    QTest::newRow("title unknown") << QStringList{"title", "Xy.3"} << 1 << QByteArray("\n");
    QTest::newRow("verse") << QStringList{"--home", mini, "verse", "Psalms 23:2"} << 0
                           << QByteArray("He restores my soul.\n");
    // book prints the book's number, here 40 for mt; an unknown name prints 0 and exits with 1.
    QTest::newRow("book") << QStringList{"book", "mt"} << 0 << QByteArray("40\n");
    QTest::newRow("book unknown") << QStringList{"book", "Matt"} << 1 << QByteArray("0\n");
    // A reference with a non-ASCII character counts as not found, not as a usage error: code 1 and
    // empty output.
    QTest::newRow("non-ASCII reference")
        << QStringList{"--home", mini, "passage", "Sl.23:1ç"} << 1 << QByteArray();
}

// Output is compared exactly, so any change to the heading, a line end or a trailing newline fails
// the row.
void TestCli::commands() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    const Run r = cli(args);
    QCOMPARE(r.out, out);
    QCOMPARE(r.code, code);
}

// Each argument list must exit with 2 and print the usage text on standard error: no command, a
// missing or extra argument, an unknown command or option, --home without its value, or an option
// given to a command it does not belong to.
void TestCli::usageErrors() {
    for (const QStringList& args :
         {QStringList{}, QStringList{"passage"}, QStringList{"passage", "a", "b"},
          QStringList{"nonsense", "x"}, QStringList{"--bogus", "book", "Mt"},
          QStringList{"hints", "extra"}, QStringList{"book", "Mt", "--home"},
          // An option belongs to its command only.
          QStringList{"title", "Mt.5", "--all"}, QStringList{"count", "--all", "love"},
          QStringList{"find", "--no-word-only", "love"}}) {
        const Run r = cli(args);
        QVERIFY2(r.code == 2, qPrintable(args.join(u' ')));
        QVERIFY(r.err.contains("Usage: lumora-cli"));
    }
    // Options may stand before the command as well as after it.
    Run before =
        cli({QStringLiteral("--match-case"), QStringLiteral("count"), QStringLiteral("LORD")});
    // This call has no --home, so the count runs on the default text; its report starts with the
    // Old Testament line.
    QCOMPARE(before.code, 0);
    QVERIFY(before.out.startsWith("Old Testament: "));
    // --help and --version need no command and succeed with their text on standard output.
    Run help = cli({QStringLiteral("--help")});
    QCOMPARE(help.code, 0);
    QVERIFY(help.out.contains("passage REF"));
    Run version = cli({QStringLiteral("--version")});
    QCOMPARE(version.code, 0);
    QVERIFY(version.out.startsWith("lumora-cli 1."));

    // hints on the fixture: the table, with the books it lacks marked -1.
    Run hints = cli(
        {QStringLiteral("--home"), fixturePath(QStringLiteral("mini")), QStringLiteral("hints")});
    QCOMPARE(hints.code, 0);
    // Each hint line pairs a case number with r and a book name: Genesis, which the fixture holds,
    // has r = 0, and Exodus, which it lacks, has -1.
    QVERIFY(hints.out.startsWith("[init]\r\ncase 1: r = 0'Genesis\r\ncase 2: r = -1'Exodus\r\n"));
}

// setup names how old.txt is made in the temporary home, and err lists texts that must all appear
// on standard error. parcial is passed to runCli as its second argument. It is false only in the
// two rows where a cut copy, or the fixture's excerpt, must be reported as missing chapters.
void TestCli::damagedText_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("parcial");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QStringList>("err");
    const QStringList find{"find", "love"};
    // With no setup, neither file is present and both absences are reported.
    QTest::newRow("no files") << "none" << true << find
                              << QStringList{"old.txt is missing", "New.txt is missing"};
    // A reader opening a FIFO would wait for a writer, and /dev/zero never ends; both must be
    // refused as not regular files, so the test finishing at all is part of the check.
    QTest::newRow("FIFO") << "fifo" << true << find << QStringList{"not a regular file"};
    QTest::newRow("link to /dev/zero")
        << "zero" << true << QStringList{"passage", "Ps.23:1"} << QStringList{"not a regular file"};
    QTest::newRow("binary") << "binary" << true << QStringList{"count", "love"}
                            << QStringList{"not UTF-8 text"};
    QTest::newRow("only '>'") << "markers" << true << QStringList{"hints"}
                              << QStringList{"no chapter marker"};
    QTest::newRow("out of order") << "order" << true << QStringList{"verse", "Psalms 23:1"}
                                  << QStringList{"Genesis 1 out of order"};
    QTest::newRow("truncated Bible")
        << "truncated" << false << find
        << QStringList{"old.txt is damaged", "Genesis 4 and what follows are missing"};
    QTest::newRow("excerpt without leave")
        << "excerpt" << false << find << QStringList{"Genesis 3 is missing"};
}

void TestCli::damagedText() {
    QFETCH(QString, setup);
    QFETCH(bool, parcial);
    QFETCH(QStringList, command);
    QFETCH(QStringList, err);
    QTemporaryDir dir;
    const QString mini = fixturePath(QStringLiteral("mini"));
    const QString old = dir.filePath(QStringLiteral("old.txt"));
    // Every row except "none" gets the fixture's good New.txt, so the reported fault can only come
    // from old.txt.
    if (setup != u"none")
        QVERIFY(QFile::copy(mini + QStringLiteral("/New.txt"),
                            dir.filePath(QStringLiteral("New.txt"))));
    const auto write = [&](const QByteArray& bytes) {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    if (setup == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(old).constData(), 0600), 0);
    } else if (setup == u"zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), old));
    } else if (setup == u"binary") {
        // The explicit size of 26 takes the heading line (14 bytes), "1 In" (4), the three odd
        // bytes including the NUL (3) and " the\r" (5). Without a size, the copy would stop at the
        // NUL.
        write(QByteArray(">Genesis [1]\r\n1 In\xff\xfe\x00 the\r\n>\r\n", 26));
    } else if (setup == u"markers") {
        // 1 << 20 gives 1,048,576 bytes of '>' with no line end and no chapter number anywhere.
        write(QByteArray(1 << 20, '>'));
    } else if (setup == u"order") {
        // Psalms comes before Genesis, so Genesis 1 is reported out of order.
        write(">Psalms [23]\r\n1 The LORD is my shepherd.\r\n>Genesis [1]\r\n1 In the "
              "beginning.\r\n>\r\n");
    } else if (setup == u"truncated") {
        // The whole text is taken from programDir() because the fixture holds only an excerpt and
        // has no Genesis 4 to lose.
        QFile whole(programDir() + QStringLiteral("/old.txt"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        // Cut in the middle of Genesis 3, as a copy stopped short would be.
        write(bytes.left(bytes.indexOf(">Genesis [3]") + 200));
    } else if (setup == u"excerpt") {
        QVERIFY(QFile::copy(mini + QStringLiteral("/old.txt"), old));
    }
    // The temporary folder is the home, and the row's command follows it.
    const Run r = runCli(QStringList{QStringLiteral("--home"), dir.path()} + command, parcial);
    // A damaged text gives code 3 and prints nothing at all to standard output, not even a partial
    // result.
    QCOMPARE(r.code, 3);
    QCOMPARE(r.out, QByteArray());
    for (const QString& e : err)
        QVERIFY2(r.err.contains(e.toUtf8()), r.err.constData());
    // Where it looked, so the user can go and see.
    QVERIFY2(r.err.contains(
                 QFile::encodeName(QDir(dir.path())
                                       .filePath(setup == u"none" ? QStringLiteral("New.txt")
                                                                  : QStringLiteral("old.txt")))),
             r.err.constData());
}

// On Linux, /dev/full opens normally but fails every write with "no space left". The program must
// therefore notice the failed write and exit with 4 instead of 0.
void TestCli::writeErrors() {
    const QStringList passage{QStringLiteral("--home"), fixturePath(QStringLiteral("mini")),
                              QStringLiteral("passage"), QStringLiteral("Ps.23:2-3")};
    const Run full = runCli(passage, true, QStringLiteral("/dev/full"));
    QCOMPARE(full.code, 4);
    QVERIFY2(full.err.contains("cannot write the output"), full.err.constData());
    // Even --help, which reads no text, must report the failed write with code 4.
    const Run help = runCli({QStringLiteral("--help")}, true, QStringLiteral("/dev/full"));
    QCOMPARE(help.code, 4);
    // The same command to a file that takes it still succeeds.
    QTemporaryDir dir;
    const Run ok = runCli(passage, true, dir.filePath(QStringLiteral("out.txt")));
    QCOMPARE(ok.code, 0);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("out.txt"))).size() > 0);
}

// typed is a form a person might enter, and shortForm is the compact reference whose result it
// must reproduce exactly.
void TestCli::passageAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shortForm"); // what the program has always taken for it
    QTest::addColumn<bool>("found");
    QTest::newRow("name and range") << "psalm 23:2-3"
                                    << "Ps.23:2-3" << true;
    QTest::newRow("abbreviation, spaces") << "Ps 23:2"
                                          << "Ps.23:2" << true;
    // A book name alone means its first chapter.
    QTest::newRow("book alone") << "Psalms"
                                << "Ps.1" << true;
    // Upper case and spaces around the colon are accepted, and a comma between verses matches the
    // slash of the short form.
    QTest::newRow("pair") << "PS 23 : 1, 3"
                          << "Ps.23:1/3" << true;
    QTest::newRow("whole chapter") << "Ps 23"
                                   << "Ps.23" << true;
    QTest::newRow("verse the chapter lacks") << "Ps 23:7"
                                             << "Ps.23:7" << false;
    // An unknown book fails in both forms, so identical outputs alone would prove nothing; found
    // pins the code.
    QTest::newRow("no such book") << "Hezekiah 2:1"
                                  << "Hz.2:1" << false;
}

// The forms people type give what the short form gives, heading included.
void TestCli::passageAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, shortForm);
    QFETCH(bool, found);
    const QString mini = fixturePath(QStringLiteral("mini"));
    // The short form runs first, and its result is taken as the expected one.
    const Run expected =
        cli({QStringLiteral("--home"), mini, QStringLiteral("passage"), shortForm});
    const Run r = cli({QStringLiteral("--home"), mini, QStringLiteral("passage"), typed});
    QCOMPARE(r.out, expected.out);
    QCOMPARE(r.code, expected.code);
    // Together these require that a found passage prints something and exits 0, while a missing
    // one prints nothing and exits 1.
    QCOMPARE(r.code, found ? 0 : 1);
    QCOMPARE(!r.out.isEmpty(), found);
}

LUMORA_TEST(TestCli);
#include "tst_cli.moc"
