/*
 * Checks how reference strings such as 'Mt.5:14-16' are read and how the verses they name are
 * taken from a FrmBib loaded once from the mini fixture. ExtraiTrecho rewrites the reference it is
 * given into a normal form and returns a title line followed by the verses; TituloTrecho,
 * ValidaTrecho and CapituloDoTrecho work on the reference alone, needing no text. SeparaReferencia
 * turns 'Name chapter:verse' into a comma record ending in the testament letter, and PegaVerso
 * looks that record up in the panes.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Livros.h"
#include "foundation/Trecho.h"

#include <QTest>

namespace {

// Expected output shape: the title, a blank line, then verse lines joined by CRLF, the last one
// with no line end.
const QString mt5_14_16 =
    QStringLiteral("Matthew 5:14-16\r\n\r\n"
                   "14 Ye are the light of the world. A city set on a hill cannot be hid.\r\n"
                   "15 Neither do men light a candle, and put it under a bushel.\r\n"
                   "16 Let your light so shine before men.");

} // namespace

class TestTrecho final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void extraiTrecho_data();
    void extraiTrecho();
    void normalisedReference_data();
    void normalisedReference();
    void lastChapterWithoutEndMarker();
    void hostileReferences();
    void tituloTrecho();
    void validaTrecho_data();
    void validaTrecho();
    void capituloDoTrecho_data();
    void capituloDoTrecho();
    void capituloDoTrechoEveryBook();
    void separaReferencia_data();
    void separaReferencia();
    void pegaVerso_data();
    void pegaVerso();

private:
    // Loaded once in initTestCase and only read by the tests, so every case sees the same fixture
    // text.
    FrmBib bib_;
};

void TestTrecho::initTestCase() {
    bib_.carrega(fixturePath(QStringLiteral("mini")));
    // A failure here stops every test of the class, which all need the loaded panes.
    QVERIFY(!bib_.RichNovo.isEmpty());
}

// A single verse keeps the CR of its line, while a range or pair ends without one and a whole
// chapter keeps its final CRLF; pairs put no blank line after the title.
void TestTrecho::extraiTrecho_data() {
    QTest::addColumn<QString>("ref");
    QTest::addColumn<QString>("expected");

    QTest::newRow("range") << "Mt.5:14-16" << mt5_14_16;
    QTest::newRow("point at the end") << "Mt.5:14-16." << mt5_14_16;
    QTest::newRow("spaces around") << "  Mt.5:14-16  " << mt5_14_16;
    QTest::newRow("lower-case abbreviation") << "mt.5:14-16" << mt5_14_16;
    QTest::newRow("one verse keeps its CR")
        << "Mt.5:14"
        << "Matthew 5:14\r\n\r\n14 Ye are the light of the world. A city set on a hill cannot "
           "be hid.\r";
    QTest::newRow("two verses")
        << "Mt.5:3/10"
        << "Matthew 5:3/10\r\n3 Blessed are the poor in spirit: theirs is the kingdom.\r\n"
           "10 Blessed are the persecuted.";
    // 'e' is read as '/' and the title shows the '/' form, but the 'a' range below keeps 'a' in
    // its title.
    QTest::newRow("e form is the / form")
        << "Mt.5:3e10"
        << "Matthew 5:3/10\r\n3 Blessed are the poor in spirit: theirs is the kingdom.\r\n"
           "10 Blessed are the persecuted.";
    QTest::newRow("a form is the - form")
        << "Ps.23:2a4"
        << "Psalms 23:2a4\r\n\r\n2 He restores my soul.\r\n3 I will fear no harm.\r\n"
           "4 Thy rod and thy staff comfort me.";
    QTest::newRow("whole chapter")
        << "Mt.6"
        << "Matthew 6\r\n\r\n1 Take heed that ye do not your alms before men.\r\n"
           "2 Therefore when thou doest thine alms, sound no trumpet.\r\n"
           "3 But when thou doest alms, let not thy left hand know.\r\n"
           "4 That thine alms may be in secret: 7 loaves and 12 baskets.\r\n";
    QTest::newRow("last chapter of a testament")
        << "Mal.4"
        << "Malachi 4\r\n\r\n1 The day cometh that shall burn as an oven.\r\n"
           "2 But unto you shall the sun of righteousness arise.\r\n"
           "3 Remember the law of Moses my servant.\r\n";
    QTest::newRow("Ps 11 is not Ps 119")
        << "Ps.11:1"
        << "Psalms 11:1\r\n\r\n1 In the high place I put my trust.\r";
    // Verse numbers are the numbers that start the chapter's verse lines.
    QTest::newRow("verse the chapter lacks") << "Ps.23:7"
                                             << "";
    QTest::newRow("number inside a verse is no verse") << "Mt.6:7"
                                                       << "";
    // A range is cut at the chapter's last verse, 6 here, instead of failing; a reversed range or
    // pair gives nothing.
    QTest::newRow("range past the chapter's end")
        << "Ps.23:5-9"
        << "Psalms 23:5-9\r\n\r\n5 A table is prepared before me.\r\n"
           "6 Goodness shall follow me all my days.";
    QTest::newRow("range backwards") << "Mt.5:9-1"
                                     << "";
    QTest::newRow("second verse before the first") << "Mt.5:10/3"
                                                   << "";
    QTest::newRow("same verse as range") << "Ps.23:2-2"
                                         << "Psalms 23:2-2\r\n\r\n2 He restores my soul.";
    // Every failing lookup returns an empty string: a missing chapter or book, an abbreviation
    // outside the table, or no point after it.
    QTest::newRow("missing chapter") << "Mt.999:1"
                                     << "";
    QTest::newRow("book not in the text") << "Ex.1:1"
                                          << "";
    QTest::newRow("unknown abbreviation") << "Xy.1:1"
                                          << "";
    QTest::newRow("long abbreviation") << "Matt.5:14"
                                       << "";
    QTest::newRow("no point") << "Mt 5:14"
                              << "";
}

void TestTrecho::extraiTrecho() {
    QFETCH(QString, ref);
    QFETCH(QString, expected);
    QCOMPARE(ExtraiTrecho(ref, bib_), expected);
}

// ExtraiTrecho rewrites its argument even when nothing is found: spaces trimmed, a final point
// dropped and 'e' turned into '/', with the letters' case kept.
void TestTrecho::normalisedReference_data() {
    QTest::addColumn<QString>("ref");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("trimmed, point dropped") << " Mt.5:14-16. "
                                            << "Mt.5:14-16";
    QTest::newRow("e turned into /") << "mt.5:3e10"
                                     << "mt.5:3/10";
    QTest::newRow("unknown book still trimmed") << " Xy.1:1 "
                                                << "Xy.1:1";
}

void TestTrecho::normalisedReference() {
    QFETCH(QString, ref);
    QFETCH(QString, normalised);
    ExtraiTrecho(ref, bib_);
    QCOMPARE(ref, normalised);
}

// The noend fixture has no closing '>' line, so its Revelation 22 must read the same as the mini
// one, which has it.
void TestTrecho::lastChapterWithoutEndMarker() {
    FrmBib noEnd;
    noEnd.carrega(fixturePath(QStringLiteral("noend")));
    QString whole = QStringLiteral("Rev.22");
    QString expected;
    // ExtraiTrecho rewrites its argument, so each call gets its own copy of the reference.
    QString withEnd = whole;
    expected = ExtraiTrecho(withEnd, bib_);
    QVERIFY(expected.endsWith(QStringLiteral("Amen.\r\n")));
    // Without an end marker the chapter runs to the end of the pane.
    QCOMPARE(ExtraiTrecho(whole, noEnd), expected);
    QString verse = QStringLiteral("Rev.22:3");
    QCOMPARE(
        ExtraiTrecho(verse, noEnd),
        QStringLiteral("Revelation 22:3\r\n\r\n3 The grace of our Lord be with you all. Amen.\r"));

    // A marker with no verses after it and no line end.
    FrmBib cut;
    // A marker ending the pane with no line end: the whole chapter is only the title and CRLF,
    // while a verse or range finds nothing.
    cut.defineTextos({}, QStringLiteral(">Matthew [1]"));
    QString one = QStringLiteral("Mt.1:1");
    QCOMPARE(ExtraiTrecho(one, cut), QString());
    QString chapter = QStringLiteral("Mt.1");
    QCOMPARE(ExtraiTrecho(chapter, cut), QStringLiteral("Matthew 1\r\n"));
    QString range = QStringLiteral("Mt.1:1-3");
    QCOMPARE(ExtraiTrecho(range, cut), QString());
    // A verse line that is not closed by a line end.
    cut.defineTextos({}, QStringLiteral(">Matthew [1]\r\n1 Last words"));
    QString open = QStringLiteral("Mt.1:1");
    // An unclosed last verse comes back as it stands, with no line end added.
    QCOMPARE(ExtraiTrecho(open, cut), QStringLiteral("Matthew 1:1\r\n\r\n1 Last words"));
}

void TestTrecho::hostileReferences() {
    // Empty, cut-off, doubled-separator, negative, non-ASCII-digit, lone-surrogate and very long
    // inputs; each must yield empty text, however long its digit runs.
    const QStringList refs = {
        QString(),
        QStringLiteral("."),
        QStringLiteral("Mt."),
        QStringLiteral("Mt.:"),
        QStringLiteral("Mt.5:"),
        QStringLiteral("Mt.5:14-"),
        QStringLiteral("Mt.5:14/"),
        QStringLiteral("Mt.5:14x"),
        QStringLiteral("Mt.5::14"),
        QStringLiteral("Mt.-5:1"),
        QStringLiteral("Mt.5:\x01\x02"),
        QStringLiteral("Mt.\u0665:1"),
        QStringLiteral("Mt.\uFF15:1"),
        QStringLiteral("Mt.5:1\u00E9"),
        QStringLiteral("..."),
        QStringLiteral(":"),
        QStringLiteral("e"),
        QStringLiteral("Mt.e"),
        QStringLiteral("Mt.5e"),
        QStringLiteral("Mt.5:3e"),
        QStringLiteral("Mt.5:3a"),
        QStringLiteral("Mt.5:3-999999"),
        QStringLiteral("Mt.") + QString(100000, u'9'),
        QString(100000, u'.'),
        QStringLiteral("Mt.5:") + QString(50000, u'1'),
        QString(1000, QChar(0xD800)),
    };
    for (const QString& original : refs) {
        QString ref = original;
        const QString result = ExtraiTrecho(ref, bib_);
        // Only 'Mt.5:3-999999' may give text, since an oversized range end is cut to the chapter's
        // last verse, as checked below.
        QVERIFY2(result.isEmpty() || original == QLatin1String("Mt.5:3-999999"),
                 qPrintable(original.left(40)));
        QString full = original;
        // The same inputs, as a SeparaReferencia record, must give no verse through PegaVerso;
        // TituloTrecho and ValidaTrecho are called with results ignored, only to see them return.
        QCOMPARE(PegaVerso(SeparaReferencia(full), bib_), QString());
        TituloTrecho(original);
        ValidaTrecho(original);
    }
    // A range end far past the chapter stops at its last verse.
    QString far = QStringLiteral("Mt.5:15-999");
    QVERIFY(
        ExtraiTrecho(far, bib_).endsWith(QStringLiteral("16 Let your light so shine before men.")));
}

void TestTrecho::tituloTrecho() {
    // Titles come from the abbreviation table alone, ignoring case, as '2sa' gives 'II Samuel'; an
    // unknown abbreviation or one with no point gives an empty title.
    QCOMPARE(TituloTrecho(QStringLiteral("Mt.5:14-16")), QStringLiteral("Matthew 5:14-16"));
    QCOMPARE(TituloTrecho(QStringLiteral("2sa.3")), QStringLiteral("II Samuel 3"));
    QCOMPARE(TituloTrecho(QStringLiteral("Xy.1")), QString());
    QCOMPARE(TituloTrecho(QStringLiteral("Mt")), QString());
}

void TestTrecho::validaTrecho_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("valid");
    // 'Mt.' alone passes, so a chapter is optional here, unlike in CapituloDoTrecho.
    QTest::newRow("Mt.5:14") << "Mt.5:14" << true;
    QTest::newRow("1Co.13") << "1Co.13" << true;
    QTest::newRow("Gn.1") << "Gn.1" << true;
    QTest::newRow("Mt.") << "Mt." << true;
    // Every abbreviation of the table, whatever its length.
    QTest::newRow("Isa.53") << "Isa.53" << true;
    QTest::newRow("Job.1") << "Job.1" << true;
    QTest::newRow("Eccl.1") << "Eccl.1" << true;
    QTest::newRow("Isa.53:5") << "Isa.53:5" << true;
    QTest::newRow("Rom.8:28") << "Rom.8:28" << true;
    QTest::newRow("Eccl.3:1") << "Eccl.3:1" << true;
    QTest::newRow("Jude.1:3") << "Jude.1:3" << true;
    QTest::newRow("lower case") << "eze.45:11" << true;
    QTest::newRow("Mt") << "Mt" << false;
    QTest::newRow("0Co.1") << "0Co.1" << false;
    QTest::newRow("Xy.1") << "Xy.1" << false;
    // Abbreviations the table does not use, and words that only end in one.
    QTest::newRow("Ez.45") << "Ez.45" << false;
    QTest::newRow("Matt.5:14") << "Matt.5:14" << false;
    QTest::newRow("Isaiah.53") << "Isaiah.53" << false;
    QTest::newRow("xIsa.53") << "xIsa.53" << false;
    // The word must be exactly an abbreviation and a point, so a leading space already fails.
    QTest::newRow("space first") << " Isa.53" << false;
}

void TestTrecho::validaTrecho() {
    QFETCH(QString, word);
    QFETCH(bool, valid);
    QCOMPARE(ValidaTrecho(word), valid);
}

void TestTrecho::capituloDoTrecho_data() {
    QTest::addColumn<QString>("ref");
    QTest::addColumn<int>("livro");
    QTest::addColumn<int>("capitulo");
    // Gives the book number and chapter, or (0, 0) for any failure; chapters are checked against
    // Capitulos, so Mal.5, Jude.2 and Ps.151 all fail.
    QTest::newRow("two letters") << "Mt.5:14-16" << 40 << 5;
    QTest::newRow("number first") << "1Sa.6:19" << 9 << 6;
    QTest::newRow("three letters") << "Isa.53:9" << 23 << 53;
    QTest::newRow("four letters") << "Eccl.3:1" << 21 << 3;
    QTest::newRow("Jude, one chapter") << "Jude.1:3" << 65 << 1;
    QTest::newRow("Revelation") << "Rev.22:21" << 66 << 22;
    QTest::newRow("whole chapter") << "Ps.150" << 19 << 150;
    QTest::newRow("lower case") << "rom.8:28" << 45 << 8;
    QTest::newRow("pair") << "Mt.5:3/10" << 40 << 5;
    QTest::newRow("last chapter") << "Mal.4" << 39 << 4;
    QTest::newRow("past the last chapter") << "Mal.5" << 0 << 0;
    QTest::newRow("past Jude's only chapter") << "Jude.2:1" << 0 << 0;
    QTest::newRow("Psalm 151") << "Ps.151:1" << 0 << 0;
    QTest::newRow("chapter 0") << "Mt.0:1" << 0 << 0;
    QTest::newRow("no chapter") << "Mt.:1" << 0 << 0;
    QTest::newRow("unknown book") << "Ez.45:11" << 0 << 0;
    QTest::newRow("no point") << "Mt 5:14" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
}

// The chapter the pop-up's "Open Chapter" opens, for every book of the table.
void TestTrecho::capituloDoTrecho() {
    QFETCH(QString, ref);
    QFETCH(int, livro);
    QFETCH(int, capitulo);
    QCOMPARE(CapituloDoTrecho(ref), qMakePair(livro, capitulo));
}

void TestTrecho::capituloDoTrechoEveryBook() {
    // For each book: its last chapter passes, upper case is accepted, one past the last fails, and
    // ValidaTrecho takes the last-chapter reference.
    for (int n = 1; n <= TotalLivros; ++n) {
        const QString abreviatura = Abreviaturas(n);
        const QString last = abreviatura + u'.' + QString::number(Capitulos(n));
        QCOMPARE(CapituloDoTrecho(last + QStringLiteral(":1")), qMakePair(n, Capitulos(n)));
        QCOMPARE(CapituloDoTrecho(abreviatura.toUpper() + QStringLiteral(".1")), qMakePair(n, 1));
        QCOMPARE(CapituloDoTrecho(abreviatura + u'.' + QString::number(Capitulos(n) + 1)),
                 qMakePair(0, 0));
        QVERIFY(ValidaTrecho(last));
    }
}

void TestTrecho::separaReferencia_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("trimmed");
    // Only full book names of the tables match, in any case, and the name keeps the case it was
    // typed in; the last field is O or N for the testament. A name may hold a space, as 'I
    // Samuel'.
    QTest::newRow("Psalms") << "Psalms 1:1"
                            << "Psalms,1,1,O"
                            << "Psalms 1:1";
    QTest::newRow("name with a space") << "I Samuel 2:3"
                                       << "I Samuel,2,3,O"
                                       << "I Samuel 2:3";
    QTest::newRow("New Testament, trimmed") << "  Matthew 5:14 "
                                            << "Matthew,5,14,N"
                                            << "Matthew 5:14";
    QTest::newRow("case ignored") << "psalms 119:105"
                                  << "psalms,119,105,O"
                                  << "psalms 119:105";
    // An unknown name or a missing space gives an empty record, yet the text is still trimmed.
    QTest::newRow("other language") << "Salmos 1:1"
                                    << ""
                                    << "Salmos 1:1";
    QTest::newRow("no space") << "Psalms1:1"
                              << ""
                              << "Psalms1:1";
}

void TestTrecho::separaReferencia() {
    QFETCH(QString, text);
    QFETCH(QString, record);
    QFETCH(QString, trimmed);
    QCOMPARE(SeparaReferencia(text), record);
    // SeparaReferencia also trims its argument in place.
    QCOMPARE(text, trimmed);
}

void TestTrecho::pegaVerso_data() {
    // A record needs four fields; the testament field ignores case and surrounding spaces, accepts
    // a letter or a word such as 'old' or 'NEW', and must match the book's real testament.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("verse");
    QTest::newRow("Psalms 1:1")
        << "Psalms,1,1,O"
        << "Blessed is the man that walketh not in the counsel of the ungodly.";
    QTest::newRow("OLD, lower case") << "psalms,23,2,old"
                                     << "He restores my soul.";
    QTest::newRow("testament with spaces") << "Matthew,5,5, N "
                                           << "Blessed are the meek.";
    QTest::newRow("last verse of the pane") << "Revelation,22,3,NEW"
                                            << "The grace of our Lord be with you all. Amen.";
    QTest::newRow("three fields") << "Psalms,1,1"
                                  << "";
    QTest::newRow("verse the chapter lacks") << "Psalms,23,7,O"
                                             << "";
    // Matthew 6 has '7' only inside verse 4, so no verse 7 is found.
    QTest::newRow("number inside a verse") << "Matthew,6,7,N"
                                           << "";
    QTest::newRow("unknown testament") << "Psalms,1,1,X"
                                       << "";
    QTest::newRow("wrong testament") << "Psalms,1,1,N"
                                     << "";
    QTest::newRow("not a number") << "Psalms,one,1,O"
                                  << "";
}

void TestTrecho::pegaVerso() {
    QFETCH(QString, record);
    QFETCH(QString, verse);
    QCOMPARE(PegaVerso(record, bib_), verse);
}

LUMORA_TEST(TestTrecho);
#include "tst_trecho.moc"
