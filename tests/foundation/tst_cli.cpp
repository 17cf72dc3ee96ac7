#include "Cli.h"
#include "Fixture.h"
#include "TestMain.h"

#include <QTest>

namespace {

using Run = CliRun;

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
};

void TestCli::commands_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("out");
    const QString mini = fixturePath(QStringLiteral("mini"));
    QTest::newRow("passage") << QStringList{"--home", mini, "passage", "Ps.23:2-3"} << 0
                             << QByteArray("Psalms 23:2-3\r\n\r\n2 He restores my soul.\r\n"
                                           "3 I will fear no harm.");
    QTest::newRow("passage not found")
        << QStringList{"--home", mini, "passage", "Ps.23:7"} << 1 << QByteArray();
    QTest::newRow("title") << QStringList{"title", "2Sa.3:1"} << 0 << QByteArray("II Samuel 3:1\n");
    QTest::newRow("title unknown") << QStringList{"title", "Xy.3"} << 1 << QByteArray("\n");
    QTest::newRow("verse") << QStringList{"--home", mini, "verse", "Psalms 23:2"} << 0
                           << QByteArray("He restores my soul.\n");
    QTest::newRow("book") << QStringList{"book", "mt"} << 0 << QByteArray("40\n");
    QTest::newRow("book unknown") << QStringList{"book", "Matt"} << 1 << QByteArray("0\n");
    QTest::newRow("non-ASCII reference")
        << QStringList{"--home", mini, "passage", "Sl.23:1ç"} << 1 << QByteArray();
}

void TestCli::commands() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    const Run r = cli(args);
    QCOMPARE(r.out, out);
    QCOMPARE(r.code, code);
}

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
    QCOMPARE(before.code, 0);
    QVERIFY(before.out.startsWith("Old Testament: "));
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
    QVERIFY(hints.out.startsWith("[init]\r\ncase 1: r = 0'Genesis\r\ncase 2: r = -1'Exodus\r\n"));
}

LUMORA_TEST(TestCli);
#include "tst_cli.moc"
