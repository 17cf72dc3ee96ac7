// Short references read into their parts, and the extractor's results over a
// recorded table of references: every abbreviation in every form, first and
// last chapters, chapters past the end, and odd inputs, against a text that
// holds every book.

#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Livros.h"
#include "foundation/Referencia.h"
#include "foundation/Trecho.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>
#include <QUrl>

#include <algorithm>

namespace {

// Length and the start of the SHA-1 of a passage, as the table records it.
QString resumo(const QString& text) {
    // An empty passage records as "-". Any other passage records as its length, a colon and the
    // first 12 hex digits of the SHA-1 of its UTF-8 bytes, so a 40-character passage gives "40:"
    // followed by 12 hex digits.
    if (text.isEmpty()) return QStringLiteral("-");
    const QByteArray sha = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
    return QString::number(text.size()) + u':' + QString::fromLatin1(sha.toHex().left(12));
}

// Both testaments with every book: chapters 1, 2 and the last, twelve verses
// each, a number inside every verse.
void textoSintetico(QString& velho, QString& novo) {
    // Books up to LivrosNoVelho go to the old testament text, and the rest go to the new.
    for (int n = 1; n <= TotalLivros; ++n) {
        QString& out = n <= LivrosNoVelho ? velho : novo;
        QList<int> capitulos{1, 2, Capitulos(n)};
        // Sorting and removing duplicates turns a one-chapter book's {1, 2, 1} into {1, 2}, and
        // the check below then drops chapter 2. A 50-chapter book gets chapters 1, 2 and 50.
        std::sort(capitulos.begin(), capitulos.end());
        capitulos.erase(std::unique(capitulos.begin(), capitulos.end()), capitulos.end());
        for (int k : capitulos) {
            if (k > Capitulos(n)) continue;
            out += MarcadorCapitulo(n, k) + QStringLiteral("\r\n");
            // QString::arg puts the verse number into every %1, so verse 3 of chapter 2 of a book
            // named N reads "3 N 2:3, with 12 loaves.".
            for (int v = 1; v <= 12; ++v)
                out += QStringLiteral("%1 %2 %3:%1, with 12 loaves.\r\n")
                           .arg(v)
                           .arg(NomeLivro(n))
                           .arg(k);
        }
    }
    // Each text closes with a lone '>' line, as the generated files do.
    velho += QStringLiteral(">\r\n");
    novo += QStringLiteral(">\r\n");
}

// Table fields are percent-encoded, so a tab or a line break never appears inside a field.
QString decodifica(const QString& field) {
    return QUrl::fromPercentEncoding(field.toLatin1());
}

QString codifica(const QString& text) {
    // '.', ':', '-' and '/' stay unescaped. The output must match the table's own encoding
    // exactly, because whole fields are compared.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, ".:-/"));
}

using Forma = Referencia::Forma;

} // namespace

// QTest::addColumn and QFETCH need Forma registered as a metatype.
Q_DECLARE_METATYPE(Referencia::Forma)

class TestReferencia final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void le_data();
    void le();
    void abreviaturaInicial_data();
    void abreviaturaInicial();
    void recordedResults();

private:
    FrmBib todos_;
    FrmBib mini_;
};

void TestReferencia::initTestCase() {
    QString velho, novo;
    textoSintetico(velho, novo);
    todos_.defineTextos(velho, novo);
    QVERIFY(todos_.inicio(66) > 0);
    // mini_ loads the small fixture through the same carrega used for the real files.
    mini_.carrega(fixturePath(QStringLiteral("mini")));
    QVERIFY(!mini_.RichNovo.isEmpty());
}

void TestReferencia::le_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("livro");
    QTest::addColumn<int>("capitulo");
    QTest::addColumn<int>("primeiro");
    QTest::addColumn<int>("ultimo");
    QTest::addColumn<Forma>("forma");

    // text, as read, book, chapter, first verse, last verse, form
    const struct {
        const char* name;
        const char* text;
        const char* texto;
        int livro, capitulo, primeiro, ultimo;
        Forma forma;
    } rows[] = {
        {"whole chapter", "Ps.139", "Ps.139", 19, 139, 0, 0, Forma::Capitulo},
        {"one verse", "Mt.9:16", "Mt.9:16", 40, 9, 16, 16, Forma::Verso},
        {"range", "Mt.5:14-16", "Mt.5:14-16", 40, 5, 14, 16, Forma::Intervalo},
        {"a range", "Isa.53:3a5", "Isa.53:3a5", 23, 53, 3, 5, Forma::Intervalo},
        {"pair", "Mt.5:3/10", "Mt.5:3/10", 40, 5, 3, 10, Forma::Par},
        {"e pair", "mt.5:3e10", "mt.5:3/10", 40, 5, 3, 10, Forma::Par},
        {"trimmed, point dropped", "  1Co.13:4-7. ", "1Co.13:4-7", 46, 13, 4, 7, Forma::Intervalo},
        {"backwards range kept as written", "Mt.5:9-1", "Mt.5:9-1", 40, 5, 9, 1, Forma::Intervalo},
        {"range without its end", "Mt.5:14-", "Mt.5:14-", 40, 5, 14, 0, Forma::Intervalo},
        {"three digits of a chapter", "Ps.1195", "Ps.1195", 19, 119, 0, 0, Forma::Nenhuma},
        {"leading zero", "Mt.05", "Mt.05", 40, 5, 0, 0, Forma::Capitulo},
        {"chapter not closing the text", "Mt.5x", "Mt.5x", 40, 5, 0, 0, Forma::Nenhuma},
        {"chapter range", "Mt.5-6", "Mt.5-6", 40, 5, 0, 0, Forma::Nenhuma},
        {"other separator", "Mt.5:14,16", "Mt.5:14,16", 40, 5, 14, 0, Forma::Nenhuma},
        {"space before the verse", "Mt.5: 14-16", "Mt.5: 14-16", 40, 5, 14, 0, Forma::Nenhuma},
        {"nothing after the colon", "Mt.5:", "Mt.5:", 40, 5, 0, 0, Forma::Nenhuma},
        {"no chapter", "Mt.", "Mt", 0, 0, 0, 0, Forma::Nenhuma},
        {"chapter 0", "Mt.0:1", "Mt.0:1", 40, 0, 0, 0, Forma::Nenhuma},
        {"unknown book keeps its e", "Xy.1:3e4", "Xy.1:3e4", 0, 0, 0, 0, Forma::Nenhuma},
        {"no point", "Mt 5:14", "Mt 5:14", 0, 0, 0, 0, Forma::Nenhuma},
        {"long abbreviation", "Matt.5:14", "Matt.5:14", 0, 0, 0, 0, Forma::Nenhuma},
        {"empty", "", "", 0, 0, 0, 0, Forma::Nenhuma},
    };
    // Each row becomes a data row named by its first field.
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromUtf8(r.text) << QString::fromUtf8(r.texto) << r.livro
                              << r.capitulo << r.primeiro << r.ultimo << r.forma;
}

void TestReferencia::le() {
    QFETCH(QString, text);
    QFETCH(QString, texto);
    QFETCH(int, livro);
    QFETCH(int, capitulo);
    QFETCH(int, primeiro);
    QFETCH(int, ultimo);
    QFETCH(Forma, forma);
    const Referencia r = Referencia::le(text);
    // texto is the reference as read: trimmed, with a closing point dropped, and with an 'e' pair
    // rewritten as '/' when the book is known. Anything else stays as written, even when the form
    // is Nenhuma.
    QCOMPARE(r.texto, texto);
    QCOMPARE(r.forma, forma);
    // valida() is true exactly when the form is not Nenhuma.
    QCOMPARE(r.valida(), forma != Forma::Nenhuma);
    // Fields read before the reader gives up are kept: "Mt.5:14,16" keeps book 40, chapter 5 and
    // first verse 14, yet its form is Nenhuma.
    QCOMPARE(r.livro, livro);
    QCOMPARE(r.capitulo, capitulo);
    QCOMPARE(r.primeiro, primeiro);
    QCOMPARE(r.ultimo, ultimo);
    // The heading is made from the text as read.
    QCOMPARE(r.titulo(), TituloTrecho(texto));
}

void TestReferencia::abreviaturaInicial_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("abbreviation");
    QTest::addColumn<int>("livro");
    const struct {
        const char* name;
        const char* word;
        const char* abbreviation;
        int livro;
    } rows[] = {
        {"two letters", "Mt.5:14,", "Mt", 40},
        {"number first", "1Co.13", "1Co", 46},
        {"three letters are not taken", "Isa.53", "", 23},
        {"four letters are not taken", "Eccl.1", "", 21},
        {"number 0", "0Co.1", "", 0},
        {"unknown two letters", "Xy.1", "Xy", 0},
        {"no point", "Mt", "", 0},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromUtf8(r.word) << QString::fromUtf8(r.abbreviation)
                              << r.livro;
}

// The hot words' test reads the abbreviation at a fixed place; the book of a
// reference is whatever stands before its first point.
void TestReferencia::abreviaturaInicial() {
    QFETCH(QString, word);
    QFETCH(QString, abbreviation);
    QFETCH(int, livro);
    // The abbreviation is taken only when two letters, or a digit and two letters, stand before
    // the first point. "Isa" and "Eccl" give empty, and a leading digit 0 is rejected.
    QCOMPARE(Referencia::abreviaturaInicial(word).toString(), abbreviation);
    // livroDe still finds book 23 for "Isa" and 21 for "Eccl", and returns 0 for an unknown
    // abbreviation or a word with no point.
    QCOMPARE(Referencia::livroDe(word), livro);
}

// Each row: reference, the form ExtraiTrecho leaves it in ("=" when unchanged),
// TituloTrecho, ValidaTrecho, and a digest of ExtraiTrecho on every book and on
// the small fixture.
void TestReferencia::recordedResults() {
    QFile file(fixturePath(QStringLiteral("referencias.tsv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    int rows = 0;
    int passages = 0;
    QStringList wrong;
    while (!file.atEnd()) {
        // Lines are read as Latin-1, and the trailing line feed is dropped.
        const QString line = QString::fromLatin1(file.readLine()).chopped(1);
        // Lines starting with '#' are comments in the table.
        if (line.startsWith(u'#')) continue;
        const QStringList f = line.split(u'\t');
        // A row with anything other than six tab-separated fields stops the test at once.
        QCOMPARE(f.size(), 6);
        ++rows;
        const QString ref = decodifica(f[0]);
        // ExtraiTrecho gets a separate copy of the reference for each text, since a copy can come
        // back in another form. The two copies must agree, so that form must not depend on which
        // text is searched.
        QString onTodos = ref;
        QString onMini = ref;
        const QString todos = resumo(ExtraiTrecho(onTodos, todos_));
        const QString mini = resumo(ExtraiTrecho(onMini, mini_));
        // An unchanged reference records as "=", and a changed one records in its encoded form.
        const QString normalised = onTodos == ref ? QStringLiteral("=") : codifica(onTodos);
        // got is built in the table's field order with f[0] included, so it compares with the
        // whole row at once.
        const QStringList got = {f[0],
                                 normalised,
                                 codifica(TituloTrecho(ref)),
                                 ValidaTrecho(ref) ? QStringLiteral("1") : QStringLiteral("0"),
                                 todos,
                                 mini};
        // A row counts as a passage when its reference yields text from the full synthetic text.
        if (todos != u"-") ++passages;
        // Mismatches are gathered instead of failing at once, so one run reports every wrong row;
        // the message gives the count and the first ten.
        if (got != f || onMini != onTodos)
            wrong << QStringLiteral("%1: expected %2, got %3")
                         .arg(f[0], f.mid(1).join(u' '), got.mid(1).join(u' '));
    }
    // The table reaches every form of every book, not only failures.
    QVERIFY(rows > 2500);
    QVERIFY(passages > 1100);
    QVERIFY2(wrong.isEmpty(),
             qPrintable(QString::number(wrong.size()) + QStringLiteral(" rows:\n") +
                        wrong.mid(0, 10).join(u'\n')));
}

LUMORA_TEST(TestReferencia);
#include "tst_referencia.moc"
