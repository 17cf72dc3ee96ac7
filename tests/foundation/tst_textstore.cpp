/*
 * Checks the book tables and the FrmBib text store, which holds one pane per testament, filled
 * from a folder by carrega or directly by defineTextos. After loading, inicio gives a per-book
 * start hint into its pane and capitulo turns a book and chapter into a Trecho span that
 * ExtraiTrecho and PegaVerso read from. VerificaTestamento reports a problem in a pane as a
 * sentence, and TabelaInicios and GravaTabelaInicios write the hints out as a table.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Trecho.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestTextStore final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bookTables();
    void numeroLivro_data();
    void numeroLivro();
    void hintsFromLoadedText();
    void hintsPastFiveThousand();
    void chapterMarkers();
    void missingAndBrokenFiles();
    void markersAtLineStartsOnly();
    void checksWhatIsLoaded_data();
    void checksWhatIsLoaded();
    void hintTableFile();
};

// Out-of-range numbers give an empty name or zero chapters rather than failing; 1189 is the sum of
// Capitulos over all TotalLivros books, and MarcadorCapitulo builds the '>Name [chapter]' line the
// panes are searched for.
void TestTextStore::bookTables() {
    QCOMPARE(LivrosVelho(1), QStringLiteral("Genesis"));
    QCOMPARE(LivrosVelho(39), QStringLiteral("Malachi"));
    QCOMPARE(LivrosNovo(1), QStringLiteral("Matthew"));
    QCOMPARE(LivrosNovo(27), QStringLiteral("Revelation"));
    QCOMPARE(LivrosVelho(40), QString());
    QCOMPARE(Abreviaturas(21), QStringLiteral("Eccl"));
    QCOMPARE(NomeLivro(44), QStringLiteral("The Acts of the Apostles"));
    int chapters = 0;
    for (int n = 1; n <= TotalLivros; ++n)
        chapters += Capitulos(n);
    QCOMPARE(chapters, 1189);
    QCOMPARE(Capitulos(19), 150);
    QCOMPARE(Capitulos(0), 0);
    QCOMPARE(MarcadorCapitulo(10, 3), QStringLiteral(">II Samuel [3]"));
}

// Lookup ignores case and accepts only the table's own abbreviations, so 'Matt' and the empty
// string both give 0.
void TestTextStore::numeroLivro_data() {
    QTest::addColumn<QString>("abbr");
    QTest::addColumn<int>("n");
    QTest::newRow("mt") << "mt" << 40;
    QTest::newRow("MT") << "MT" << 40;
    QTest::newRow("Job") << "Job" << 18;
    QTest::newRow("1co") << "1co" << 46;
    QTest::newRow("Rev") << "Rev" << 66;
    QTest::newRow("unknown") << "Matt" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestTextStore::numeroLivro() {
    QFETCH(QString, abbr);
    QFETCH(int, n);
    QCOMPARE(NumeroLivro(abbr), n);
}

void TestTextStore::hintsFromLoadedText() {
    FrmBib bib;
    bib.carrega(fixturePath(QStringLiteral("mini")));
    // Genesis and Matthew open their panes, so their hints are 0; the numbers 0 and 67 also give
    // 0, unlike the -1 of an absent book.
    QCOMPARE(bib.inicio(1), 0);
    QCOMPARE(bib.inicio(40), 0);
    QCOMPARE(bib.inicio(0), 0);
    QCOMPARE(bib.inicio(67), 0);
    // Books the fixture lacks cannot be looked up.
    QCOMPARE(bib.inicio(2), -1);
    // Here the hint is exactly the offset of the book's first chapter marker.
    const qsizetype psalms = bib.RichVelho.Text().indexOf(QStringLiteral(">Psalms [1]"));
    QVERIFY(psalms > 0);
    QCOMPARE(bib.inicio(19), psalms);
    QCOMPARE(bib.inicio(66), bib.RichNovo.Text().indexOf(QStringLiteral(">Revelation [1]")));
}

void TestTextStore::hintsPastFiveThousand() {
    FrmBib bib;
    // The padding is 12 + 2 + 2 + 6000 + 2 = 6018 characters, so the Exodus marker sits at 6018
    // and its hint is 6018 - 5000 = 1018: this marker is hinted 5000 characters early, and
    // capitulo must still find the chapter from there.
    const QString padding =
        QStringLiteral(">Genesis [1]\r\n1 ") + QString(6000, u'x') + QStringLiteral("\r\n");
    bib.defineTextos(padding + QStringLiteral(">Exodus [1]\r\n1 y\r\n>\r\n"), {});
    QCOMPARE(bib.inicio(2), padding.size() - 5000);
    QVERIFY(bib.capitulo(2, 1).valido());
}

void TestTextStore::chapterMarkers() {
    FrmBib bib;
    bib.carrega(fixturePath(QStringLiteral("mini")));
    const QString& old = bib.RichVelho.Text();
    // Psalms 11 and Psalms 119 never stand for each other.
    const FrmBib::Trecho ps11 = bib.capitulo(19, 11);
    QVERIFY(ps11.valido());
    // A span runs from just after the marker to the next marker, so mid over it yields only that
    // chapter's lines.
    QVERIFY(old.mid(ps11.inicio, ps11.fim - ps11.inicio).contains(QStringLiteral("high place")));
    const FrmBib::Trecho ps119 = bib.capitulo(19, 119);
    QVERIFY(old.mid(ps119.inicio, ps119.fim - ps119.inicio).contains(QStringLiteral("undefiled")));
    QVERIFY(!bib.capitulo(19, 12).valido());
    QVERIFY(!bib.capitulo(19, 0).valido());

    // An upper-cased marker is found too.
    FrmBib upper;
    upper.defineTextos(QStringLiteral(">GENESIS [1]\r\n1 In the start.\r\n>\r\n"), {});
    QVERIFY(upper.capitulo(1, 1).valido());

    // The last chapter ends at the end marker, and without it at the end of the pane.
    const FrmBib::Trecho rev = bib.capitulo(66, 22);
    QCOMPARE(bib.RichNovo.Text().mid(rev.fim), QStringLiteral(">\r\n"));
    FrmBib noEnd;
    noEnd.carrega(fixturePath(QStringLiteral("noend")));
    QCOMPARE(noEnd.capitulo(66, 22).fim, noEnd.RichNovo.size());
}

void TestTextStore::missingAndBrokenFiles() {
    // An empty folder leaves both panes empty, so every book hint is -1 and no chapter is valid.
    QTemporaryDir dir;
    FrmBib bib;
    bib.carrega(dir.path());
    QVERIFY(bib.RichVelho.isEmpty());
    QVERIFY(bib.RichNovo.isEmpty());
    for (int n = 1; n <= TotalLivros; ++n)
        QCOMPARE(bib.inicio(n), -1);
    QVERIFY(!bib.capitulo(1, 1).valido());

    // Binary junk and a marker without verses load without trouble.
    QFile junk(dir.filePath(QStringLiteral("old.txt")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    QByteArray bytes;
    // 4096 bytes of varied values make a file that is no text at all; loading it must not fail.
    for (int i = 0; i < 4096; ++i)
        bytes += char((i * 131 + 7) % 256);
    junk.write(bytes);
    junk.close();
    QFile marker(dir.filePath(QStringLiteral("New.txt")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    // A lone marker with no line end: its chapter is found, but as an empty span with inicio equal
    // to fim.
    marker.write(">Matthew [1]");
    marker.close();
    bib.carrega(dir.path());
    QCOMPARE(bib.inicio(40), 0);
    const FrmBib::Trecho empty = bib.capitulo(40, 1);
    QCOMPARE(empty.inicio, empty.fim);
}

void TestTextStore::markersAtLineStartsOnly() {
    FrmBib bib;
    // The '>' inside verse 1 is not at a line start, so it is no marker; marcadores counts the two
    // chapter lines and the closing '>' line, 3 in all.
    bib.defineTextos(QStringLiteral(">Genesis [1]\r\n1 He said > and went on.\r\n2 Then more.\r\n"
                                    ">Genesis [2]\r\n1 Next.\r\n>\r\n"),
                     {});
    const FrmBib::Trecho gn1 = bib.capitulo(1, 1);
    QVERIFY(gn1.valido());
    QCOMPARE(bib.RichVelho.Text().mid(gn1.inicio, gn1.fim - gn1.inicio),
             QStringLiteral("\r\n1 He said > and went on.\r\n2 Then more.\r\n"));
    QString whole = QStringLiteral("Gn.1");
    // A whole chapter keeps its final line end, while a verse range stops before it.
    QVERIFY(ExtraiTrecho(whole, bib).endsWith(QStringLiteral("2 Then more.\r\n")));
    QString range = QStringLiteral("Gn.1:1-2");
    QVERIFY(ExtraiTrecho(range, bib).endsWith(QStringLiteral("2 Then more.")));
    QCOMPARE(PegaVerso(QStringLiteral("Genesis,1,1,O"), bib),
             QStringLiteral("He said > and went on."));
    QCOMPARE(bib.RichVelho.marcadores().size(), size_t(3));

    // A text of nothing but '>': one line, one marker, no book; and many
    // lines of '>' are indexed once and looked up without a search per book.
    bib.defineTextos(QString(100000, u'>'), QStringLiteral(">\n").repeated(50000));
    QCOMPARE(bib.RichVelho.marcadores().size(), size_t(1));
    QCOMPARE(bib.RichNovo.marcadores().size(), size_t(50000));
    for (int n = 1; n <= TotalLivros; ++n)
        QCOMPARE(bib.inicio(n), -1);
}

// VerificaTestamento returns an empty string for a good pane, otherwise a sentence naming a
// problem with its 1-based line. With parcial true an in-order excerpt passes; with it false the
// pane must hold the whole testament, so stopping after Genesis 2 or skipping Genesis 3 is
// reported.
void TestTextStore::checksWhatIsLoaded_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parcial");
    QTest::addColumn<QString>("problem");
    const QString gn = QStringLiteral(">Genesis [1]\r\n1 a\r\n>Genesis [2]\r\n1 b\r\n");
    QTest::newRow("excerpt in order") << gn + ">\r\n" << true << "";
    QTest::newRow("excerpt, whole text wanted")
        << gn + ">\r\n"
        << false << "it ends after Genesis 2; Genesis 3 and what follows are missing";
    QTest::newRow("upper-case markers") << gn.toUpper() + ">\r\n" << true << "";
    QTest::newRow("no end marker")
        << gn << true << "its last chapter is not closed by a \">\" line";
    QTest::newRow("chapter twice") << gn + ">Genesis [2]\r\n1 c\r\n>\r\n"
                                   << true << "line 5 holds Genesis 2 out of order";
    // Chapter numbers with a leading zero, books of the other testament and chapters past
    // Capitulos, as Ruth 5, are all refused as markers.
    QTest::newRow("leading zero") << ">Genesis [01]\r\n1 a\r\n>\r\n"
                                  << true << "line 1 is no chapter marker of this testament";
    QTest::newRow("New Testament book") << ">Matthew [1]\r\n1 a\r\n>\r\n"
                                        << true << "line 1 is no chapter marker of this testament";
    QTest::newRow("chapter past the book")
        << ">Ruth [5]\r\n1 a\r\n>\r\n"
        << true << "line 1 is no chapter marker of this testament";
    // Anything after the closing '>' line counts as a problem, even another marker.
    QTest::newRow("text after the end") << gn + ">\r\n>Genesis [3]\r\n"
                                        << true << "line 6 follows the closing \">\" line";
    QTest::newRow("gap in the whole text")
        << gn + ">Genesis [4]\r\n1 d\r\n>\r\n"
        << false << "Genesis 3 is missing (line 5 holds Genesis 4)";
    QTest::newRow("empty") << "" << true << "it holds no chapter marker";
}

void TestTextStore::checksWhatIsLoaded() {
    QFETCH(QString, text);
    QFETCH(bool, parcial);
    QFETCH(QString, problem);
    TextBuffer pane;
    pane.setText(text);
    QCOMPARE(VerificaTestamento(pane, 1, LivrosNoVelho, parcial), problem);
}

void TestTextStore::hintTableFile() {
    FrmBib bib;
    bib.carrega(fixturePath(QStringLiteral("mini")));
    // The table is a '[init]' header line followed by one 'case n: r = hint'Name' line per book
    // with CRLF ends, so 1 + 66 = 67 line feeds; absent books show their -1 hint.
    const QString table = TabelaInicios(bib);
    QVERIFY(table.startsWith(
        QStringLiteral("[init]\r\ncase 1: r = 0'Genesis\r\ncase 2: r = -1'Exodus\r\n")));
    QVERIFY(table.contains(QStringLiteral("\r\ncase 19: r = %1'Psalms\r\n").arg(bib.inicio(19))));
    QVERIFY(table.endsWith(QStringLiteral("case 66: r = %1'Revelation\r\n").arg(bib.inicio(66))));
    QCOMPARE(table.count(u'\n'), 67);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("init.txt"));
    // A 10000-byte stale file goes first, so any of its bytes left behind would make the read-back
    // differ from the table.
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(10000, 'z'));
    stale.close();
    QVERIFY(GravaTabelaInicios(bib, path));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), table);
    // Writing into a folder that does not exist returns false.
    QVERIFY(!GravaTabelaInicios(bib, dir.filePath(QStringLiteral("missing/dir/init.txt"))));
}

LUMORA_TEST(TestTextStore);
#include "tst_textstore.moc"
