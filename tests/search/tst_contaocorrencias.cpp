/*
 * Tests the counting logic apart from any window. ContaNoPainel counts one text pane,
 * contapalavras checks the typed text and then counts both testaments of an FrmBib, and
 * TextosResultado and TextoCriterio turn counts and options into label texts. A separate
 * regular-expression count, contaIndependente, serves as the reference when the full text from the
 * program folder is counted. The command-line tests run the "count" command through runCli and
 * check its standard output, its exit code and the prefix of its error text.
 */
#include "Cli.h"
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FindText.h"
#include "foundation/FrmBib.h"
#include "search/ContaLogica.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Counts the hard way: every line that is not a chapter marker, matched by a
// regular expression that spells out the whole-word rule.
qsizetype contaIndependente(const QString& text, const QString& w, int opcoes) {
    // Escaping makes every character of the text literal, so "(.*)" or "[1]" are searched exactly
    // as typed.
    QString padrao = QRegularExpression::escape(w);
    // A whole word is one with no letter, digit or underscore on either side, so "the_" is not a
    // whole-word hit for "the".
    if (opcoes & FindWholeWord)
        padrao =
            QStringLiteral("(?<![\\p{L}\\p{N}_])") + padrao + QStringLiteral("(?![\\p{L}\\p{N}_])");
    QRegularExpression re(padrao, opcoes & FindMatchCase
                                      ? QRegularExpression::NoPatternOption
                                      : QRegularExpression::CaseInsensitiveOption);
    qsizetype n = 0;
    // Splitting on '\n' alone leaves any trailing '\r' on the line. '\r' is no word character, so
    // it never blocks a whole-word hit at the end of a line.
    for (QStringView linha : QStringView(text).split(u'\n')) {
        // Chapter-marker lines start with '>', and the book names they hold are not counted.
        if (linha.startsWith(u'>')) continue;
        // globalMatch yields hits that don't overlap, the same rule the "no overlap" rows expect
        // from ContaNoPainel.
        for (auto it = re.globalMatch(linha); it.hasNext(); it.next())
            ++n;
    }
    return n;
}

using Run = CliRun;

// Forwards to runCli. The slot of the same name in the class hides this function, so the slot
// reaches it as ::cli.
Run cli(const QStringList& args) {
    return runCli(args);
}

} // namespace

class TestContaOcorrencias final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contaNoPainel_data();
    void contaNoPainel();
    void runningCount();
    void refusedTexts_data();
    void refusedTexts();
    void badInputEndsQuickly();
    void resultTexts_data();
    void resultTexts();
    void criteria();
    void kjvAgreesWithPlainScan();
    void cli_data();
    void cli();
};

void TestContaOcorrencias::contaNoPainel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("opcoes");
    QTest::addColumn<qsizetype>("count");
    // One verse shared by the case and word-boundary rows. Searched for "the", it holds The,
    // other, then, the, THE, the_ and thee.
    const QString verso = QStringLiteral("1 The other then the THE the_ thee.\r\n");
    // Hits don't overlap: "aaaa" holds "aa" at offsets 0 and 2, giving 2 and not 3.
    QTest::newRow("no overlap") << QStringLiteral("1 aaaa\r\n") << QStringLiteral("aa") << 0
                                << qsizetype(2);
    // "aaaaaaa" searched for "aaa" gives hits at 0 and 3, with the last "a" left over, so 2.
    QTest::newRow("no overlap, odd run")
        << QStringLiteral("1 aaaaaaa\r\n") << QStringLiteral("aaa") << 0 << qsizetype(2);
    // Neither hit stands alone, because letters touch both ends of each.
    QTest::newRow("run is no whole word") << QStringLiteral("1 aaaa\r\n") << QStringLiteral("aa")
                                          << int(FindWholeWord) << qsizetype(0);
    // Spaces and the comma separate the three "aa", so all three count.
    QTest::newRow("whole words in a row")
        << QStringLiteral("1 aa aa,aa\r\n") << QStringLiteral("aa") << int(FindWholeWord)
        << qsizetype(3);
    // Every one of the seven words contains "the" in some case, giving 7.
    QTest::newRow("inside words") << verso << QStringLiteral("the") << 0 << qsizetype(7);
    // Only The, the and THE stand alone, since the underscore in "the_" counts as part of the
    // word. That gives 3.
    QTest::newRow("whole word") << verso << QStringLiteral("the") << int(FindWholeWord)
                                << qsizetype(3);
    // With case kept, the hits are other, then, the, the_ and thee, giving 5.
    QTest::newRow("match case") << verso << QStringLiteral("the") << int(FindMatchCase)
                                << qsizetype(5);
    QTest::newRow("both") << verso << QStringLiteral("THE") << 6 << qsizetype(1);
    // Every "Genesis" sits in a '>' marker line, so nothing is counted.
    QTest::newRow("book name only in markers")
        << QStringLiteral(">Genesis [1]\r\n1 In the beginning.\r\n>Genesis [2]\r\n1 Rest.\r\n>\r\n")
        << QStringLiteral("Genesis") << int(FindWholeWord) << qsizetype(0);
    // The verse hit counts even though the case differs from the searched text.
    QTest::newRow("book name in a verse too")
        << QStringLiteral(">Genesis [1]\r\n1 Genesis is the first.\r\n")
        << QStringLiteral("genesis") << int(FindWholeWord) << qsizetype(1);
    // The brackets are matched as plain text. The hit in the marker line is skipped and the one in
    // the verse counts, giving 1.
    QTest::newRow("chapter number in a marker")
        << QStringLiteral(">Psalms [1]\r\n1 Psalms [1] are sung\r\n") << QStringLiteral("[1]") << 0
        << qsizetype(1);
    // The marker test looks only at how the hit's line ends.
    QTest::newRow("verse ending with a bracket")
        << QStringLiteral("1 the lamp [and the oil]\r\n2 the end\r\n") << QStringLiteral("the")
        << int(FindWholeWord) << qsizetype(1);
    // The last line still counts although no line feed ends it.
    QTest::newRow("last line without line feed")
        << QStringLiteral("1 word\r\n2 word") << QStringLiteral("word") << 0 << qsizetype(2);
    QTest::newRow("several in one verse")
        << QStringLiteral("1 Holy, holy, holy.\r\n") << QStringLiteral("holy") << int(FindWholeWord)
        << qsizetype(3);
    // Accented letters are matched regardless of case: Ação, AÇÃO and ação give 3.
    QTest::newRow("accented") << QStringLiteral("1 Ação e AÇÃO, ação.\r\n")
                              << QStringLiteral("ação") << int(FindWholeWord) << qsizetype(3);
    // A null pane text counts 0.
    QTest::newRow("empty pane") << QString() << QStringLiteral("the") << 0 << qsizetype(0);
}

void TestContaOcorrencias::contaNoPainel() {
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(int, opcoes);
    QFETCH(qsizetype, count);
    TextBuffer pane;
    pane.setText(text);
    QCOMPARE(ContaNoPainel(pane, word, opcoes), count);
}

void TestContaOcorrencias::runningCount() {
    TextBuffer pane;
    // Both marker lines hold "Love" and are skipped, leaving three hits in the verses.
    pane.setText(QStringLiteral(">Love [1]\r\n1 love, love.\r\n>Love [2]\r\n1 Love.\r\n"));
    QList<qsizetype> passos;
    const qsizetype n =
        ContaNoPainel(pane, u"love", FindWholeWord, [&](qsizetype c) { passos << c; });
    QCOMPARE(n, qsizetype(3));
    QCOMPARE(passos, (QList<qsizetype>{1, 2, 3}));
}

void TestContaOcorrencias::refusedTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pedido");
    QTest::newRow("empty") << QString() << int(PedidoContagem::Vazio);
    QTest::newRow("spaces") << QStringLiteral("    ") << int(PedidoContagem::Vazio);
    // Surrounding spaces are trimmed first, so " a " is one letter (Curto), while a text of only
    // spaces is Vazio.
    QTest::newRow("one letter") << QStringLiteral(" a ") << int(PedidoContagem::Curto);
    QTest::newRow("one accented letter") << QStringLiteral("é") << int(PedidoContagem::Curto);
    QTest::newRow("one letter outside the BMP")
        << QString::fromUtf8("\xF0\x9D\x90\x80") << int(PedidoContagem::Curto);
}

void TestContaOcorrencias::refusedTexts() {
    QFETCH(QString, text);
    QFETCH(int, pedido);
    FrmBib bib;
    // Both testaments hold the refused one-letter texts. If the counts stay at -1, the refusal
    // came before any counting.
    bib.defineTextos(QStringLiteral("1 a a\r\n"), QStringLiteral("1 é\r\n"));
    qsizetype contan = -1;
    qsizetype contav = -1;
    // The result code is compared as an int against the PedidoContagem value stored in the row.
    QCOMPARE(int(contapalavras(bib, text, FindNone, contan, contav)), pedido);
    QCOMPARE(contav, qsizetype(-1));
    QCOMPARE(contan, qsizetype(-1));
}

void TestContaOcorrencias::badInputEndsQuickly() {
    FrmBib bib;
    bib.carrega(fixturePath(QStringLiteral("mini")));
    // The assertions below require each of these to be counted rather than refused, with 0 in both
    // testaments of the mini fixture. The 200000-letter text checks that a very long input still
    // finishes.
    const QStringList textos{
        QString(200000, u'e'), QStringLiteral(".*"),  QStringLiteral("(the)+"),
        QStringLiteral("\\b"), QStringLiteral("[1]"), QStringLiteral("שָׁלוֹם"),
        QStringLiteral("ção"),
    };
    for (const QString& t : textos) {
        // Every text is run with each of these four option values.
        for (int opcoes : {0, 2, 4, 6}) {
            qsizetype contan = -1;
            qsizetype contav = -1;
            // -1 is overwritten on every counted call, so 0 here means the count really ran.
            QCOMPARE(contapalavras(bib, t, opcoes, contan, contav), PedidoContagem::Contado);
            QVERIFY2(contav == 0 && contan == 0, qPrintable(t.left(20)));
        }
    }
    // Spaces around the text are not part of it.
    qsizetype contan = -1;
    qsizetype contav = -1;
    contapalavras(bib, QStringLiteral("  Blessed  "), FindWholeWord, contan, contav);
    // These are the same 3 and 9 that "Blessed" gives in the window test, so the spaces were
    // dropped.
    QCOMPARE(contav, qsizetype(3));
    QCOMPARE(contan, qsizetype(9));
}

void TestContaOcorrencias::resultTexts_data() {
    QTest::addColumn<qsizetype>("contav");
    QTest::addColumn<qsizetype>("contan");
    QTest::addColumn<QStringList>("labels");
    // The total caption and the sum appear only when both testaments have hits: 3 + 9 = 12.
    QTest::newRow("both") << qsizetype(3) << qsizetype(9)
                          << QStringList{"3  found", "9  found", "Holy bible:", "12  found"};
    // When only one testament has hits, both total labels stay empty.
    QTest::newRow("old only") << qsizetype(1) << qsizetype(0)
                              << QStringList{"1  found", "no.", "", ""};
    QTest::newRow("new only") << qsizetype(0) << qsizetype(27)
                              << QStringList{"no.", "27  found", "", ""};
    QTest::newRow("none") << qsizetype(0) << qsizetype(0) << QStringList{"no.", "no.", "", ""};
    // An unset -1 reads as "no.", the same as 0.
    QTest::newRow("unset") << qsizetype(-1) << qsizetype(-1) << QStringList{"no.", "no.", "", ""};
}

void TestContaOcorrencias::resultTexts() {
    QFETCH(qsizetype, contav);
    QFETCH(qsizetype, contan);
    QFETCH(QStringList, labels);
    const ResultadoContagem r = TextosResultado(contav, contan);
    QCOMPARE((QStringList{r.velho, r.novo, r.rotuloTotal, r.total}), labels);
}

void TestContaOcorrencias::criteria() {
    // The first argument drives the match-case line and the second drives the word-only line.
    QCOMPARE(TextoCriterio(false, true), QStringLiteral("Match case: NOT.\nWord only: YES."));
    QCOMPARE(TextoCriterio(true, false), QStringLiteral("Match case: YES.\nWord only: NOT."));
}

void TestContaOcorrencias::kjvAgreesWithPlainScan() {
    FrmBib bib;
    // Loads the full text from the program folder; the size check below makes sure it is not a
    // small fixture.
    bib.carrega(programDir());
    QVERIFY(bib.RichVelho.size() > 1000000);
    const struct {
        const char* word;
        int opcoes;
    } casos[] = {{"the", FindWholeWord}, {"LORD", FindWholeWord | FindMatchCase},
                 {"love", FindNone},     {"Jesus", FindWholeWord},
                 {"Genesis", FindNone},  {"and the", FindWholeWord}};
    for (const auto& c : casos) {
        const QString w = QString::fromLatin1(c.word);
        qsizetype contan = -1;
        qsizetype contav = -1;
        contapalavras(bib, w, c.opcoes, contan, contav);
        // Each testament is compared with the reference count over its own text.
        QCOMPARE(contav, contaIndependente(bib.RichVelho.Text(), w, c.opcoes));
        QCOMPARE(contan, contaIndependente(bib.RichNovo.Text(), w, c.opcoes));
    }
    // A book name that only the chapter markers hold.
    qsizetype contan = -1;
    qsizetype contav = -1;
    contapalavras(bib, QStringLiteral("Genesis"), FindWholeWord, contan, contav);
    QCOMPARE(contav + contan, qsizetype(0));
}

void TestContaOcorrencias::cli_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("out");
    const QString mini = fixturePath(QStringLiteral("mini"));
    // Exit code 0 when something is found and 1 when both counts are 0. Standard output prints
    // both lines either way.
    QTest::newRow("both testaments") << QStringList{"--home", mini, "count", "Blessed"} << 0
                                     << QByteArray("Old Testament: 3\nNew Testament: 9\n");
    // Options may follow the text, and "--home" may come last.
    QTest::newRow("match case") << QStringList{"count", "--match-case", "blessed", "--home", mini}
                                << 1 << QByteArray("Old Testament: 0\nNew Testament: 0\n");
    QTest::newRow("inside words") << QStringList{"--home", mini, "count", "--no-word-only", "light"}
                                  << 0 << QByteArray("Old Testament: 2\nNew Testament: 3\n");
    QTest::newRow("book name only in markers")
        << QStringList{"--home", mini, "count", "Malachi"} << 1
        << QByteArray("Old Testament: 0\nNew Testament: 0\n");
    // The "--home=" form works too, as do options placed before the command name.
    QTest::newRow("options before the command")
        << QStringList{"--match-case", "--home=" + mini, "count", "Revelation"} << 1
        << QByteArray("Old Testament: 0\nNew Testament: 0\n");
    QTest::newRow("-- before the command")
        << QStringList{"--home", mini, "--", "count", "Blessed"} << 0
        << QByteArray("Old Testament: 3\nNew Testament: 9\n");
    // After "--", "--match-case" is the text to count, not an option.
    QTest::newRow("text after --") << QStringList{"--home", mini, "count", "--", "--match-case"}
                                   << 1 << QByteArray("Old Testament: 0\nNew Testament: 0\n");
    // An empty or overlong text still exits with 1 and zero counts. A one-letter text instead is a
    // usage error with exit 2 and no output.
    QTest::newRow("empty") << QStringList{"--home", mini, "count", ""} << 1
                           << QByteArray("Old Testament: 0\nNew Testament: 0\n");
    QTest::newRow("very long") << QStringList{"--home", mini, "count", QString(20000, u'x')} << 1
                               << QByteArray("Old Testament: 0\nNew Testament: 0\n");
    QTest::newRow("regex-looking") << QStringList{"--home", mini, "count", "(.*)[1]"} << 1
                                   << QByteArray("Old Testament: 0\nNew Testament: 0\n");
    QTest::newRow("non-ASCII") << QStringList{"--home", mini, "count", "ação"} << 1
                               << QByteArray("Old Testament: 0\nNew Testament: 0\n");
    QTest::newRow("one letter") << QStringList{"--home", mini, "count", "a"} << 2 << QByteArray();
    QTest::newRow("no text") << QStringList{"count"} << 2 << QByteArray();
    QTest::newRow("two texts") << QStringList{"count", "a", "b"} << 2 << QByteArray();
    QTest::newRow("unknown option") << QStringList{"count", "--whole", "the"} << 2 << QByteArray();
    // "--match-case" belongs to count only, so giving it to the book command is a usage error.
    QTest::newRow("option of count elsewhere")
        << QStringList{"book", "--match-case", "Mt"} << 2 << QByteArray();
}

void TestContaOcorrencias::cli() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    // ::cli reaches the namespace wrapper, which this slot's own name hides.
    const Run r = ::cli(args);
    QCOMPARE(r.out, out);
    QCOMPARE(r.code, code);
    // Usage errors go to standard error, prefixed with the program name.
    if (code == 2) QVERIFY(r.err.startsWith("lumora-cli: "));
}

LUMORA_TEST(TestContaOcorrencias);
#include "tst_contaocorrencias.moc"
