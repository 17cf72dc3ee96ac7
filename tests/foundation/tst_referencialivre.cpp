/*
 * Tests the reader that turns freely typed text into a scripture reference, the lookup from book
 * name to number, and the completion of partly typed book names. typedForms runs each data row
 * through LeReferenciaLivre and checks the form and validity. For valid rows it also checks the
 * normalized short text, book, chapter and verse span. It then reads that short text back with
 * Referencia::le to confirm the same book and form. everyBookByEveryName walks every book number
 * through its name and abbreviation in several spellings, and completion compares
 * LivrosQueComecam's ordered list with the expected names.
 */
#include "TestMain.h"

#include "foundation/Livros.h"
#include "foundation/ReferenciaLivre.h"

#include <QTest>

using Forma = Referencia::Forma;
// Registers Forma with the meta-type system so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Referencia::Forma)

class TestReferenciaLivre final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedForms_data();
    void typedForms();
    void everyBookByEveryName();
    void completion_data();
    void completion();
};

void TestReferenciaLivre::typedForms_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shortForm"); // "" when the text names no reference
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<Forma>("forma");

    // Each row is named by the typed text itself, so a failing row reports its input; both strings
    // are read as UTF-8, which the en dash row needs.
    const auto row = [](const char* typed, const char* shortForm, int book, int chapter, int first,
                        int last, Forma forma) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << QString::fromUtf8(shortForm) << book
                             << chapter << first << last << forma;
    };
    // Rows that must not parse carry a null short form, zeros and Nenhuma; typedForms reads the
    // empty short form as "must be invalid".
    const auto none = [](const char* typed) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << QString() << 0 << 0 << 0 << 0
                             << Forma::Nenhuma;
    };
    row("Jn 3:16", "Jn.3:16", 43, 3, 16, 16, Forma::Verso);
    row("john 3:16", "Jn.3:16", 43, 3, 16, 16, Forma::Verso);
    row("JOHN 3:16", "Jn.3:16", 43, 3, 16, 16, Forma::Verso);
    // When the input already uses the dotted short form, texto keeps it as typed, inner spacing
    // and case included, and loses only the outer spaces, as the "mt.5:14" row also shows.
    row("  jn.  3 : 16 ", "jn.  3 : 16", 43, 3, 16, 16, Forma::Verso);
    row("1 cor 13:4-7", "1Co.13:4-7", 46, 13, 4, 7, Forma::Intervalo);
    row("1Co.13", "1Co.13", 46, 13, 0, 0, Forma::Capitulo);
    row("1co 13", "1Co.13", 46, 13, 0, 0, Forma::Capitulo);
    row("I Corinthians 13:4", "1Co.13:4", 46, 13, 4, 4, Forma::Verso);
    row("first corinthians 13", "1Co.13", 46, 13, 0, 0, Forma::Capitulo);
    row("2 Cor. 5:17", "2Co.5:17", 47, 5, 17, 17, Forma::Verso);
    row("Ps 23", "Ps.23", 19, 23, 0, 0, Forma::Capitulo);
    row("psalm 23", "Ps.23", 19, 23, 0, 0, Forma::Capitulo);
    row("Psalms 119:176", "Ps.119:176", 19, 119, 176, 176, Forma::Verso);
    row("psa 139:7-12", "Ps.139:7-12", 19, 139, 7, 12, Forma::Intervalo);
    row("Song of Solomon 2:4", "Ss.2:4", 22, 2, 4, 4, Forma::Verso);
    row("song 2:4", "Ss.2:4", 22, 2, 4, 4, Forma::Verso);
    row("sos 2", "Ss.2", 22, 2, 0, 0, Forma::Capitulo);
    row("Rev 22", "Rev.22", 66, 22, 0, 0, Forma::Capitulo);
    row("revelation 21:4", "Rev.21:4", 66, 21, 4, 4, Forma::Verso);
    row("Revelations 1", "Rev.1", 66, 1, 0, 0, Forma::Capitulo);
    // A book alone is its first chapter.
    row("Genesis", "Gn.1", 1, 1, 0, 0, Forma::Capitulo);
    row("rom", "Rom.1", 45, 1, 0, 0, Forma::Capitulo);
    row("Ps.", "Ps.1", 19, 1, 0, 0, Forma::Capitulo);
    // The short forms read exactly as before.
    row("Mt.5:14-16", "Mt.5:14-16", 40, 5, 14, 16, Forma::Intervalo);
    // A pair written with "e" is rewritten with "/", while the "a" range on the next row keeps its
    // letter.
    row("Mt.5:3e10", "Mt.5:3/10", 40, 5, 3, 10, Forma::Par);
    row("Isa.53:3a5", "Isa.53:3a5", 23, 53, 3, 5, Forma::Intervalo);
    row("mt.5:14", "mt.5:14", 40, 5, 14, 14, Forma::Verso);
    // Pairs, other separators, common abbreviations.
    row("Mt 5:3,10", "Mt.5:3/10", 40, 5, 3, 10, Forma::Par);
    row("Mt 5:3/10", "Mt.5:3/10", 40, 5, 3, 10, Forma::Par);
    row("John 3.16", "Jn.3:16", 43, 3, 16, 16, Forma::Verso);
    // The en dash is accepted as a range separator and written back as a plain "-".
    row("Jn 1:1\u20133", "Jn.1:1-3", 43, 1, 1, 3, Forma::Intervalo);
    row("Matt 6:9-13", "Mt.6:9-13", 40, 6, 9, 13, Forma::Intervalo);
    row("Mk 1", "Mk.1", 41, 1, 0, 0, Forma::Capitulo);
    row("phil 4:13", "Php.4:13", 50, 4, 13, 13, Forma::Verso);
    row("philem 1", "Phm.1", 57, 1, 0, 0, Forma::Capitulo);
    row("1 john 4:8", "1Jn.4:8", 62, 4, 8, 8, Forma::Verso);
    // A lone number after this book reads as a verse of chapter 1, giving 3Jn.1:4 and Jude.1:3,
    // while "Jude 1" reads as the chapter.
    row("III John 4", "3Jn.1:4", 64, 1, 4, 4, Forma::Verso);
    row("Jude 3", "Jude.1:3", 65, 1, 3, 3, Forma::Verso);
    row("Jude 1", "Jude.1", 65, 1, 0, 0, Forma::Capitulo);
    row("acts 2:38", "Ac.2:38", 44, 2, 38, 38, Forma::Verso);
    row("Isaiah 53", "Isa.53", 23, 53, 0, 0, Forma::Capitulo);
    row("is 53", "Isa.53", 23, 53, 0, 0, Forma::Capitulo);
    row("Ecc 3:1", "Eccl.3:1", 21, 3, 1, 1, Forma::Verso);
    row("Lamentations 3:22", "Lam.3:22", 25, 3, 22, 22, Forma::Verso);
    row("2 kgs 5", "2Ki.5", 12, 5, 0, 0, Forma::Capitulo);
    row("ezek 37", "Eze.37", 26, 37, 0, 0, Forma::Capitulo);
    // A chapter past the book's end is still read; the reader says so.
    row("Jn 30", "Jn.30", 43, 30, 0, 0, Forma::Capitulo);
    // Nothing a user meant can be told apart here.
    none("");
    none("   ");
    none("jo 3:16"); // Joshua, Job, Joel, Jonah, John
    none("ez 3");    // Ezra, Ezekiel
    none("j");
    none("Xy 1:1");
    none("Sl.23:1");
    // Rejected shapes: an open range, a reversed range (18 to 16), an oversized verse, chapter or
    // verse 0, trailing words, numbers with no book, and a third number.
    none("Jn 3:16-");
    none("Jn 3:18-16");
    none("Jn 3:1600");
    none("Jn 0");
    none("Jn 3:0");
    none("Jn 3:16 and more");
    none("1 2 3");
    none("John 3:16:4");
}

void TestReferenciaLivre::typedForms() {
    QFETCH(QString, typed);
    QFETCH(QString, shortForm);
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(Forma, forma);
    const Referencia r = LeReferenciaLivre(typed);
    QCOMPARE(r.forma, forma);
    // valida() must be true exactly for rows that give a short form.
    QCOMPARE(r.valida(), !shortForm.isEmpty());
    // Invalid rows stop here because their remaining columns hold only placeholder zeros.
    if (!r.valida()) return;
    QCOMPARE(r.texto, shortForm);
    QCOMPARE(r.livro, book);
    QCOMPARE(r.capitulo, chapter);
    QCOMPARE(r.primeiro, first);
    QCOMPARE(r.ultimo, last);
    // The short form reads back to the same reference.
    const Referencia again = Referencia::le(r.texto);
    QCOMPARE(again.livro, book);
    QCOMPARE(again.forma, forma);
}

void TestReferenciaLivre::everyBookByEveryName() {
    for (int n = 1; n <= TotalLivros; ++n) {
        const QString name = NomeLivro(n);
        const QString abbreviation = Abreviaturas(n);
        // Six spellings per book: the name in three cases, the abbreviation, its lower case, and
        // the abbreviation with a trailing dot.
        for (const QString& typed : {name, name.toLower(), name.toUpper(), abbreviation,
                                     abbreviation.toLower(), abbreviation + u'.'}) {
            QVERIFY2(LivroDoNome(typed) == n, qPrintable(typed));
            // Appending " 1:1" checks that each spelling is also recognized inside a full
            // reference.
            const Referencia r = LeReferenciaLivre(typed + QStringLiteral(" 1:1"));
            QVERIFY2(r.valida() && r.livro == n && r.capitulo == 1 && r.primeiro == 1,
                     qPrintable(typed));
        }
    }
}

void TestReferenciaLivre::completion_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("books");
    // QCOMPARE on lists is ordered, so the matches must come in book order, numbered epistles
    // after John.
    QTest::newRow("jo") << "jo" << QStringList{"Joshua", "Job",    "Joel",    "Jonah",
                                               "John",   "I John", "II John", "III John"};
    QTest::newRow("1 co") << "1 co" << QStringList{"I Corinthians"};
    QTest::newRow("I Co") << "I Co" << QStringList{"I Corinthians"};
    // "jhn" is not a prefix of "John", so this row checks that a common abbreviation also finds
    // its book.
    QTest::newRow("common abbreviation") << "jhn" << QStringList{"John"};
    QTest::newRow("table abbreviation") << "ss" << QStringList{"Song of Solomon"};
    QTest::newRow("son") << "son" << QStringList{"Song of Solomon"};
    QTest::newRow("case and point") << "REV." << QStringList{"Revelation"};
    // Once a chapter number follows the name, nothing is offered.
    QTest::newRow("chapter begun") << "John 3" << QStringList{};
    QTest::newRow("nothing typed") << "" << QStringList{};
    QTest::newRow("no book") << "xyz" << QStringList{};
}

void TestReferenciaLivre::completion() {
    QFETCH(QString, typed);
    QFETCH(QStringList, books);
    QCOMPARE(LivrosQueComecam(typed), books);
}

LUMORA_TEST(TestReferenciaLivre);
#include "tst_referencialivre.moc"
