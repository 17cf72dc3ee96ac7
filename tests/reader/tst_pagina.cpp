/*
 * Checks how pages are composed: chapter pages with their text and formatting, chapters that need
 * a closing marker, introductions built from a book-description file, page titles and note file
 * names, and the walk to the next or previous chapter that has a note. bib_ is loaded once from
 * the "mini" fixture; tests that need other data load their own FrmBib. negritos gathers the bold
 * runs of a page, which is how the tests check what is emphasised and in which colour.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Pastas.h"
#include "reader/Notas.h"
#include "reader/Pagina.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The bold runs of a page, in order.
QStringList negritos(const RichDoc& doc, qint64 color = -1) {
    QStringList out;
    // A color below zero takes bold runs of any colour; otherwise only runs of exactly that
    // colour.
    for (const RichParagraph& p : doc.paragraphs)
        for (const RichRun& r : p.runs)
            if (r.format.bold && (color < 0 || r.format.color == color)) out << r.text;
    return out;
}

} // namespace

class TestPagina final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void chapterPage();
    void chapterNeedsClosingMarker();
    void psalm119OnKjv();
    void titleAndNoteName();
    void prefacio_data();
    void prefacio();
    void introductionLabels();
    void noteWalk_data();
    void noteWalk();

private:
    // Loaded once in initTestCase and shared by every test that uses the mini fixture.
    FrmBib bib_;
};

void TestPagina::initTestCase() {
    bib_.carrega(fixturePath(QStringLiteral("mini")));
}

void TestPagina::chapterPage() {
    // Book 40, chapter 6: the title is upper case, and TextoPagina gives the title, an empty line
    // and one line per verse, joined by CR LF.
    const Pagina page = ComporCapitulo(bib_, 40, 6);
    QCOMPARE(page.titulo, QStringLiteral("MATTHEW 6"));
    QCOMPARE(TextoPagina(page),
             QStringLiteral("MATTHEW 6\r\n\r\n1 Take heed that ye do not your alms before men.\r\n"
                            "2 Therefore when thou doest thine alms, sound no trumpet.\r\n"
                            "3 But when thou doest alms, let not thy left hand know.\r\n"
                            "4 That thine alms may be in secret: 7 loaves and 12 baskets."));
    // The title is bold dark blue; only the numbers that open verse lines are
    // bold, not a number inside a verse.
    QCOMPARE(negritos(page.doc, AzulEscuro), QStringList{QStringLiteral("MATTHEW 6")});
    // Only the verse numbers that open lines are bold; the 7 and 12 inside verse 4 stay plain.
    QCOMPARE(negritos(page.doc), (QStringList{"MATTHEW 6", "1", "2", "3", "4"}));
    for (const RichParagraph& p : page.doc.paragraphs) {
        // Every paragraph has the same indents, and every run is 11 points.
        QCOMPARE(p.leftIndent, RecuoEsquerdo);
        QCOMPARE(p.rightIndent, RecuoDireito);
        for (const RichRun& r : p.runs)
            QCOMPARE(r.format.pointSize, 11.0);
    }
    // Chapters the fixture does not hold give an invalid page.
    QVERIFY(!ComporCapitulo(bib_, 40, 7).valida());
    QVERIFY(!ComporCapitulo(bib_, 2, 1).valida());
}

void TestPagina::chapterNeedsClosingMarker() {
    // Revelation 22 and Malachi 4, the last chapters of their books, compose in the mini fixture.
    QVERIFY(ComporCapitulo(bib_, 66, 22).valida());
    QVERIFY(ComporCapitulo(bib_, 39, 4).valida());
    FrmBib noEnd;
    noEnd.carrega(fixturePath(QStringLiteral("noend")));
    // In the noend fixture those same last chapters are invalid, while Revelation 1 still
    // composes.
    QVERIFY(!ComporCapitulo(noEnd, 66, 22).valida());
    QVERIFY(!ComporCapitulo(noEnd, 39, 4).valida());
    QVERIFY(ComporCapitulo(noEnd, 66, 1).valida());
}

void TestPagina::psalm119OnKjv() {
    FrmBib kjv;
    // The program's own data instead of a fixture.
    kjv.carrega(programDir());
    const Pagina page = ComporCapitulo(kjv, 19, 119);
    QCOMPARE(page.titulo, QStringLiteral("PSALMS 119"));
    const QStringList bold = negritos(page.doc);
    // 177 bold runs: the title plus verse numbers 1 to 176.
    QCOMPARE(bold.size(), 177);
    QCOMPARE(bold.last(), QStringLiteral("176"));
    // Psalm 11 never stands in for Psalm 119 or the reverse.
    QVERIFY(TextoPagina(ComporCapitulo(kjv, 19, 11))
                .contains(QStringLiteral("In the LORD put I my trust")));
}

void TestPagina::titleAndNoteName() {
    QTemporaryDir dir;
    DefinePastas({dir.path(), dir.path()});
    QString title = QStringLiteral("II SAMUEL 3");
    // tiraespaco changes its argument in place as well as returning the result.
    QCOMPARE(tiraespaco(title), QStringLiteral("II_SAMUEL_3"));
    QCOMPARE(title, QStringLiteral("II_SAMUEL_3"));
    // Page titles count positions, not book numbers, before the separator: position 9 is book 10,
    // II Samuel, as MarcaCapitulo(10, 3) below shows.
    QCOMPARE(TituloDaPagina(9, 3), QStringLiteral("II SAMUEL 3"));
    QCOMPARE(ArquivoNota(TituloDaPagina(9, 3)),
             dir.filePath(QStringLiteral("notas/II_SAMUEL_3.rtf")));
    // Spaces in the title become underscores in the note file name inside notas.
    QCOMPARE(ArquivoNota(TituloDaPagina(21, 2)),
             dir.filePath(QStringLiteral("notas/SONG_OF_SOLOMON_2.rtf")));
    // Chapter 0 gives a title with no number, here "GENESIS".
    QCOMPARE(ArquivoNota(TituloDaPagina(0, 0)), dir.filePath(QStringLiteral("notas/GENESIS.rtf")));
    QCOMPARE(MarcaCapitulo(10, 3), QStringLiteral(">II SAMUEL [3]"));
    // The separator's chapters are Malachi's.
    QCOMPARE(CapitulosDaPosicao(PosicaoSeparador), 4);
    // LivroDaPosicao maps position 38 to book 39 and position 40 to book 40, so the separator sits
    // between them.
    QCOMPARE(LivroDaPosicao(40), 40);
    QCOMPARE(LivroDaPosicao(38), 39);
}

void TestPagina::prefacio_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("lines");
    // Each row gives a book name and whether the fixture's Books.dat has a section for it, with
    // the section lines expected.
    QTest::newRow("header with more words")
        << "Genesis" << true
        << "Autor: a writer\nChave: Genesis 1:1\nComentário: about Genesis and its days.\n"
           "Comentário de: the editors\n";
    // The section header must match the name's case exactly.
    QTest::newRow("mixed-case header does not match") << "Exodus" << false << "";
    QTest::newRow("section closed by the end marker")
        << "II Samuel" << true << "Autor: Nathan and Gad\nComentário: David reigns.\n";
    // "I Samuel" does not match the "II Samuel" section.
    QTest::newRow("I Samuel is not II Samuel") << "I Samuel" << false << "";
    // A last section with no closing marker is not found.
    QTest::newRow("last section without end marker") << "Revelation" << false << "";
    QTest::newRow("no section") << "Ruth" << false << "";
}

void TestPagina::prefacio() {
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(QString, lines);
    // Starts opposite to the expected value, so the check proves prefacio sets it.
    bool wasFound = !found;
    QCOMPARE(::prefacio(fixturePath(QStringLiteral("books/Books.dat")), name, &wasFound), lines);
    QCOMPARE(wasFound, found);
    bool missing = true;
    // A missing file gives an empty result and sets the flag to false.
    QCOMPARE(::prefacio(fixturePath(QStringLiteral("books/none.dat")), name, &missing), QString());
    QVERIFY(!missing);
}

void TestPagina::introductionLabels() {
    const QString books = fixturePath(QStringLiteral("books/Books.dat"));
    const Pagina old = ComporIntroducao(books, 1);
    QCOMPARE(old.titulo, QStringLiteral("GENESIS"));
    // The text begins with the book name, then the section's lines, joined by CR LF.
    QVERIFY(TextoPagina(old).startsWith(QStringLiteral("Genesis\r\nAutor: a writer\r\n")));
    // The book name is bold dark red, while the labels are bold dark blue.
    QCOMPARE(negritos(old.doc, VermelhoEscuro), QStringList{QStringLiteral("Genesis")});
    // The Old Testament leaves "Comentário de:" plain.
    QCOMPARE(negritos(old.doc, AzulEscuro), (QStringList{"Autor:", "Chave:", "Comentário:"}));
    const Pagina novo = ComporIntroducao(books, 40);
    QCOMPARE(negritos(novo.doc, AzulEscuro),
             (QStringList{"Autor:", "Chave:", "Comentário:", "Comentário de:"}));
    // Books without a section give an invalid page, Revelation included.
    QVERIFY(!ComporIntroducao(books, 2).valida());
    QVERIFY(!ComporIntroducao(books, 66).valida());

    // Every book of the shipped file has its introduction and its labels.
    const QString shipped = programDir() + QStringLiteral("/Books.dat");
    // Every book of the shipped file: New Testament books (n > LivrosNoVelho) show four labels and
    // the rest three, and each text has between 150 and 420 words.
    for (int n = 1; n <= TotalLivros; ++n) {
        const Pagina page = ComporIntroducao(shipped, n);
        QVERIFY2(page.valida(), qPrintable(NomeLivro(n)));
        QCOMPARE(negritos(page.doc, AzulEscuro).size(), n > LivrosNoVelho ? 4 : 3);
        const int words = int(TextoPagina(page).split(u' ', Qt::SkipEmptyParts).size());
        QVERIFY2(words > 150 && words < 420, qPrintable(NomeLivro(n)));
    }
}

void TestPagina::noteWalk_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("expected"); // "B:K", or "none"
    // Expected is "position:chapter" of the note found, or "none". Chapter 0 is an introduction
    // and can itself be a stop.
    QTest::newRow("Malachi 4 to Matthew's introduction")
        << 38 << 4 << true << QStringList{"MATTHEW", "MATTHEW 1"} << "40:0";
    // From Malachi 4 (position 38), the walk passes the separator and reaches Mark 2 at position
    // 41.
    QTest::newRow("next skips the separator") << 38 << 4 << true << QStringList{"MARK 2"} << "41:2";
    // Past Revelation the walk stops; it does not go round to Genesis.
    QTest::newRow("next past Revelation") << 66 << 21 << true << QStringList{"GENESIS"} << "none";
    // Going back from Genesis 1 finds the introduction at 0:0 when it has a note.
    QTest::newRow("previous from Genesis 1 reaches the introduction")
        << 0 << 1 << false << QStringList{"GENESIS"} << "0:0";
    QTest::newRow("previous from Genesis 1 without notes")
        << 0 << 1 << false << QStringList{} << "none";
    // Going back from Matthew's introduction skips the separator and reaches Malachi 2.
    QTest::newRow("previous from Matthew's introduction to Malachi")
        << 40 << 0 << false << QStringList{"MALACHI 2"} << "38:2";
    QTest::newRow("previous within a book")
        << 18 << 23 << false << QStringList{"PSALMS 1", "PSALMS 22"} << "18:22";
}

void TestPagina::noteWalk() {
    QFETCH(int, position);
    QFETCH(int, chapter);
    QFETCH(bool, forward);
    QFETCH(QStringList, notes);
    QFETCH(QString, expected);
    // The titles that have a note; has records every title it is asked about, so the separator can
    // be checked below.
    const QSet<QString> set(notes.begin(), notes.end());
    QStringList visited;
    const auto has = [&](const QString& title) {
        visited << title;
        return set.contains(title);
    };
    // Both walks return an empty result when no chapter further on has a note, and posicao and
    // capitulo otherwise.
    const auto found =
        forward ? ProximaNota(position, chapter, has) : NotaAnterior(position, chapter, has);
    QCOMPARE(found ? QStringLiteral("%1:%2").arg(found->posicao).arg(found->capitulo)
                   : QStringLiteral("none"),
             expected);
    // The separator line is never visited.
    for (const QString& title : visited)
        QVERIFY(!title.startsWith(u'_'));
}

LUMORA_TEST(TestPagina);
#include "tst_pagina.moc"
