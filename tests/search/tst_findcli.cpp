/*
 * Runs the "find" command of the command-line tool against the "selecionar" fixture and checks
 * what it prints. resultText compares the whole report of one search. options compares only the
 * first line and the count line of each report. notFoundAndErrors checks exit codes 1 and 2
 * together with the exact or partial error text, and expects empty standard output in every case.
 */
#include "Cli.h"
#include "Fixture.h"
#include "TestMain.h"

#include <QTest>

namespace {

using Run = CliRun;

Run cli(QStringList args) {
    // The two arguments are prepended in reverse order so the list begins "--home <fixture>", and
    // every call reads the same fixture.
    args.prepend(fixturePath(QStringLiteral("selecionar")));
    args.prepend(QStringLiteral("--home"));
    return runCli(args);
}

} // namespace

class TestFindCli final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resultText();
    void options_data();
    void options();
    void notFoundAndErrors_data();
    void notFoundAndErrors();
};

void TestFindCli::resultText() {
    const Run r = cli({QStringLiteral("find"), QStringLiteral("Elijah")});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QByteArray());
    // The report gives the text line, a blank line, the criteria, the scope and the count line.
    // Each verse then follows as a blank line, a heading set between middle dots, and the verse
    // itself.
    QCOMPARE(QString::fromUtf8(r.out),
             QStringLiteral("Searched text: Elijah\n\n"
                            "Critério: Match case: Not.    Whole word only: Yes.\n"
                            "Searched in: Holy Bible King James version\n"
                            "2  Selected verses. (Not found in New)\n"
                            "\n·GENESIS  (cap. 2)·\n2 The beloved went up with Moses and Elijah.\n"
                            "\n·GENESIS  (cap. 2)·\n3 Elijah the prophet went up.\n"));
}

void TestFindCli::options_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("count");
    // Whole word is the default. "--no-whole-word" also counts words that contain "love", raising
    // 5 to 8.
    QTest::newRow("whole word") << QStringList{"find", "love"} << "Searched text: love"
                                << "5  Selected verses. ()";
    QTest::newRow("any part of a word")
        << QStringList{"find", "--no-whole-word", "love"} << "Searched text: love"
        << "8  Selected verses. ()";
    QTest::newRow("match case") << QStringList{"find", "LORD", "--match-case"}
                                << "Searched text: LORD"
                                << "2  Selected verses. (Not found in New)";
    // "--scope" takes its value either as the next argument or after "=".
    QTest::newRow("scope NT") << QStringList{"find", "--scope", "NT", "Moses"}
                              << "Searched text: Moses"
                              << "1  Selected verses. ()";
    QTest::newRow("scope VT") << QStringList{"find", "--scope=VT", "Moses"}
                              << "Searched text: Moses"
                              << "2  Selected verses. ()";
    // "/" separates texts. By default a verse with any of them is selected; with "--all", only
    // verses holding every one.
    QTest::newRow("any of") << QStringList{"find", "Moses/Elijah"} << "Searched text: Moses/Elijah"
                            << "4  Selected verses. ()";
    QTest::newRow("all of") << QStringList{"find", "--all", "Moses/Elijah"}
                            << "Texto pesquisado: Moses/Elijah"
                            << "1  versículos selecionados. ()";
}

void TestFindCli::options() {
    QFETCH(QStringList, args);
    QFETCH(QString, line1);
    QFETCH(QString, count);
    const Run r = cli(args);
    QCOMPARE(r.code, 0);
    // value() returns an empty string for a missing line, so output that is too short fails the
    // comparison instead of crashing.
    const QStringList lines = QString::fromUtf8(r.out).split(u'\n');
    QCOMPARE(lines.value(0), line1);
    // Index 4 is the count line, coming after the text, the blank line, the criteria and the
    // scope.
    QCOMPARE(lines.value(4), count);
}

void TestFindCli::notFoundAndErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");
    QTest::newRow("not found") << QStringList{"find", "zzzz"} << 1
                               << "Not found in: Old Holy Bible\n";
    QTest::newRow("not found, NT")
        << QStringList{"find", "--scope", "NT", "Elijah"} << 1 << "Not found in: Now Testament\n";
    // A name found only in chapter markers counts as not found.
    QTest::newRow("only in markers")
        << QStringList{"find", "Genesis"} << 1 << "Not found in: Old Holy Bible\n";
    // A part shorter than two letters refuses the whole list with exit 2 and a three-line message.
    QTest::newRow("one letter")
        << QStringList{"find", "a/bc"} << 2
        << "Multiple texts to research information incorrectly.\nPlease text at least two "
           "letters, separated by '/'\nEx:  'Moses/Elijah/Jesus Christ'\n";
    // Usage errors: no text, two texts, only spaces, an unknown or missing scope, and an unknown
    // option. Each row is named after its own arguments.
    for (const QStringList& args :
         {QStringList{"find"}, QStringList{"find", "a", "b"}, QStringList{"find", "  "},
          QStringList{"find", "--scope", "XX", "love"}, QStringList{"find", "--scope"},
          QStringList{"find", "--bogus", "love"}})
        QTest::newRow(qPrintable(args.join(u' '))) << args << 2 << "Usage: lumora-cli";
}

void TestFindCli::notFoundAndErrors() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, err);
    const Run r = cli(args);
    QCOMPARE(r.code, code);
    QCOMPARE(r.out, QByteArray());
    // The usage text is long, so only its start is looked for; every other error must match
    // exactly.
    if (err.startsWith(QStringLiteral("Usage")))
        QVERIFY(r.err.contains(err.toUtf8()));
    else
        QCOMPARE(QString::fromUtf8(r.err), err);
}

LUMORA_TEST(TestFindCli);
#include "tst_findcli.moc"
