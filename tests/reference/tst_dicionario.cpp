/*
 * Tests the dictionary used by the windows and by lumora-cli dict. Most tests parse dicFixture
 * through Dicionario::deBytes; others read the shipped bib.dic and dic.inx from programDir(), run
 * the converter with QProcess, or run the CLI through runCli. releQuandoMuda switches the program
 * folder to a temporary one and restores it at the end, because doPrograma reads whatever folder
 * is set. Other checks cover malformed input, list search helpers, highlights, images per entry
 * and the line scramble round trip.
 */
#include "Cli.h"
#include "DicFixture.h"
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/IndicePalavras.h"
#include "foundation/Livros.h"
#include "foundation/Trecho.h"
#include "reference/Dicionario.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The dictionary file as the windows read it, the generated Nave's data, the
// authoring scramble and lumora-cli dict.
class TestDicionario final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leituraDoArquivo();
    void entradaRuim_data();
    void entradaRuim();
    void releQuandoMuda();
    void searchListBox_data();
    void searchListBox();
    void prefixo();
    void destaques();
    void imagens();
    void embaralhaTodoOArquivo();
    void embaralhaGuardaQuebras();
    void dadosGerados();
    void cadaReferenciaGeradaDaPassagem();
    void entradasProprias();
    void cli();
};

void TestDicionario::leituraDoArquivo() {
    // Head-words are the lines that start with ">"; the lines before the first one belong to no
    // entry.
    const auto d = Dicionario::deBytes(dicFixture());
    QCOMPARE(d->palavras(),
             (QStringList{"AARON", "ABRAHAM", "ABRAM", "EVE", "JESUS, THE CHRIST", "ZION"}));
    // Lookup ignores case, and a definition keeps its CR LF endings, running up to the next
    // head-word.
    QCOMPARE(d->definicao(QStringLiteral("abraham")).value_or(QStringLiteral("none")),
             QStringLiteral("→ Also called ABRAM\r\n→ Son of Terah Gn.11:26-27; Jn.8:56\r\n"
                            "    Name: heb. father of a multitude; gr. form; aram. none; gr. "
                            "again\r\n"));
    // The last entry runs to the end of the file.
    QCOMPARE(d->definicao(QStringLiteral("ZION")).value_or(QString()),
             QStringLiteral("The last entry of the file\r\nwith a second line\r\n"));
    // No prefix matching: "ABRA" finds nothing, though two head-words begin with it.
    QVERIFY(!d->definicao(QStringLiteral("ABRA")));
    // An empty word finds nothing.
    QVERIFY(!d->definicao(QString()));
    // An indented head-word line is listed, though a lookup never finds it.
    const auto indentada = Dicionario::deBytes(QByteArray("  >ADAM\r\nfirst man\r\n>EVE\r\n"));
    // A head-word line with leading blanks is listed trimmed.
    QCOMPARE(indentada->palavras(), (QStringList{"ADAM", "EVE"}));
    // Looking up the indented head-word finds nothing.
    QVERIFY(!indentada->definicao(QStringLiteral("ADAM")));
    // value_or("x") gives "", so EVE is found with an empty definition rather than missing.
    QCOMPARE(indentada->definicao(QStringLiteral("EVE")).value_or(QStringLiteral("x")), QString());
}

void TestDicionario::entradaRuim_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("palavras");
    // 1 MiB of bytes, each computed from its index by a multiply and shift.
    QByteArray binario;
    for (int i = 0; i < 1 << 20; ++i)
        binario += char((i * 2654435761u) >> 24);
    // The count of "\n>" is a lower bound, checked with >= below.
    QTest::newRow("binary") << binario << int(binario.count("\n>"));
    QTest::newRow("no head-word line") << QByteArray("just\r\ntext\r\n") << 0;
    // A 50 MiB line between two head-words must not break either entry.
    QTest::newRow("a 50 MB line") << (QByteArray(">EVE\r\n") + QByteArray(50 * 1024 * 1024, 'x') +
                                      "\r\n>ZION\r\n")
                                  << 2;
    QTest::newRow("empty") << QByteArray() << 0;
    // Lines holding only ">" still count as two entries.
    QTest::newRow("only >") << QByteArray(">\r\n>\r\n") << 2;
}

void TestDicionario::entradaRuim() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, palavras);
    const auto d = Dicionario::deBytes(bytes);
    // Only survival is checked: at least the counted words, every lookup returning, and an index
    // left in range.
    QVERIFY(d->palavras().size() >= palavras);
    for (const QString& w : d->palavras())
        (void)d->definicao(w);
    int index = 0;
    SearchListBox(QStringLiteral("z"), d->palavras(), 0, index);
    // The index is -1 or a valid row; for an empty list it may only be 0 or -1.
    QVERIFY(index >= -1 && index < qMax(1, int(d->palavras().size())));
}

void TestDicionario::releQuandoMuda() {
    QTemporaryDir dir;
    QVERIFY(usaDicFixture(dir.path()));
    // doPrograma reads bib.dic from the program folder set by usaDicFixture.
    const auto antes = Dicionario::doPrograma();
    QCOMPARE(antes->palavras().size(), 6);
    // Until bib.dic changes, doPrograma returns the same object.
    QCOMPARE(Dicionario::doPrograma().get(), antes.get());
    // After the file is rewritten, the next call returns a new object built from the new contents.
    QVERIFY(gravaArquivo(dir.filePath(QStringLiteral("bib.dic")), ">ONE\r\nx\r\n"));
    QCOMPARE(Dicionario::doPrograma()->palavras(), QStringList{QStringLiteral("ONE")});
    // The window that holds the old one keeps it whole.
    QCOMPARE(antes->palavras().size(), 6);
    // The word index is reloaded too when dic.inx changes, and is emptied when the file is
    // removed.
    QVERIFY(IndicePalavras::doPrograma().contem(u"Eve"));
    QVERIFY(gravaArquivo(dir.filePath(QStringLiteral("dic.inx")), "[palav]\r\nONE=S\r\n"));
    QVERIFY(!IndicePalavras::doPrograma().contem(u"Eve"));
    QVERIFY(IndicePalavras::doPrograma().contem(u"one"));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("dic.inx"))));
    QVERIFY(!IndicePalavras::doPrograma().contem(u"one"));
    // Puts the program folder back for the tests that follow.
    DefinePastas({programDir(), programDir()});
}

void TestDicionario::searchListBox_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("selecionado");
    QTest::addColumn<int>("esperado");
    // The list is AARON 0, ABRAHAM 1, ABRAM 2, EVE 3, JESUS, THE CHRIST 4 and ZION 5. Empty text
    // gives 0.
    QTest::newRow("empty text keeps the index") << QString() << 3 << 0;
    QTest::newRow("the selected entry itself") << QStringLiteral("abram") << 2 << 2;
    // "abr" sorts before the selected row 4, so the search starts from the top and lands on
    // ABRAHAM at 1.
    QTest::newRow("smaller than the selected: from the start") << QStringLiteral("abr") << 4 << 1;
    // "je" sorts after the selected row 0, so the search goes onwards to row 4.
    QTest::newRow("greater: onwards") << QStringLiteral("je") << 0 << 4;
    QTest::newRow("none selected") << QStringLiteral("eve") << -1 << 3;
    // No head-word begins with "b", so the result is -1 even though "b" sorts between entries.
    QTest::newRow("between two entries") << QStringLiteral("b") << 0 << -1;
    QTest::newRow("past the last") << QStringLiteral("zz") << 0 << -1;
}

void TestDicionario::searchListBox() {
    QFETCH(QString, texto);
    QFETCH(int, selecionado);
    QFETCH(int, esperado);
    const QStringList lista = Dicionario::deBytes(dicFixture())->palavras();
    int index = 0;
    SearchListBox(texto, lista, selecionado, index);
    QCOMPARE(index, esperado);
    index = 7;
    // An empty list leaves index untouched at 7.
    SearchListBox(QStringLiteral("a"), {}, 0, index);
    QCOMPARE(index, 7);
}

void TestDicionario::prefixo() {
    const QStringList lista = Dicionario::deBytes(dicFixture())->palavras();
    // The first head-word that begins with the text, ignoring case: "abr" gives 1, the whole word
    // "ABRAM" gives 2.
    QCOMPARE(PrimeiroComPrefixo(lista, QStringLiteral("abr")), 1);
    QCOMPARE(PrimeiroComPrefixo(lista, QStringLiteral("ABRAM")), 2);
    QCOMPARE(PrimeiroComPrefixo(lista, QStringLiteral("jesus")), 4);
    // An empty prefix matches the first entry, and on an empty list it gives -1.
    QCOMPARE(PrimeiroComPrefixo(lista, QString()), 0);
    QCOMPARE(PrimeiroComPrefixo(lista, QStringLiteral("abz")), -1);
    QCOMPARE(PrimeiroComPrefixo({}, QString()), -1);
}

void TestDicionario::destaques() {
    const QString texto = QStringLiteral("ABRAHAM\r\nName of abraham: heb. x; gr. y; gr. z; aram.");
    // The head-word is found at the start ignoring case, and the language tags follow.
    const QList<Destaque> d = DestaquesDoVerbete(texto, QStringLiteral("Abraham"));
    QCOMPARE(d.size(), 4);
    // The first highlight is the head-word: from 0 with length 7, not a tag.
    QCOMPARE(d[0].inicio, 0);
    QCOMPARE(d[0].tamanho, 7);
    QVERIFY(!d[0].etiqueta);
    QCOMPARE(texto.mid(d[1].inicio, d[1].tamanho), QStringLiteral("heb."));
    // The highlights are not in text order: aram. comes before gr., though gr. appears first in
    // the text.
    QCOMPARE(texto.mid(d[2].inicio, d[2].tamanho), QStringLiteral("aram."));
    // Only the first "gr.".
    QCOMPARE(d[3].inicio, texto.indexOf(QStringLiteral("gr.")));
    QVERIFY(d[1].etiqueta && d[2].etiqueta && d[3].etiqueta);
    // A text without the head-word or tags gives no highlights.
    QVERIFY(DestaquesDoVerbete(QStringLiteral("nothing here"), QStringLiteral("EVE")).isEmpty());
    // A reference to Hebrews is no language tag.
    const QString hebreus = QStringLiteral("EVE\r\nHeb.11:8; heb. x");
    // The Heb.11:8 reference is not tagged; only the later lower-case heb. is.
    const QList<Destaque> h = DestaquesDoVerbete(hebreus, QStringLiteral("EVE"));
    QCOMPARE(h.size(), 2);
    QCOMPARE(h[1].inicio, hebreus.indexOf(QStringLiteral("heb.")));
}

void TestDicionario::imagens() {
    const struct {
        const char* palavra;
        const char* imagem;
    } casos[] = {
        {"EVE", "n19"},    {"EDEN", "n19"}, {"Jesus", "n10"}, {"JESUS, THE CHRIST", "n10"},
        {"ABRAHAM", "n9"}, {"ISAAC", "n9"}, {"CROSS", "n1"},  {"JUDAS", "n21"},
        {"ADAM", ""},      {"JESUSX", ""},  {"", ""},
    };
    // Related entries share an image, the name is matched ignoring case and only as a whole word,
    // and a name without an image (or an empty name) gives "".
    for (const auto& c : casos)
        QCOMPARE(ImagemDoVerbete(QString::fromUtf8(c.palavra)), QString::fromLatin1(c.imagem));
}

void TestDicionario::embaralhaTodoOArquivo() {
    const QString dic = programDir() + QStringLiteral("/bib.dic");
    QFile original(dic);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    // The shipped file is over a million bytes, so the round trip runs on real data.
    QVERIFY(bytes.size() > 1000000);
    QTemporaryDir dir;
    const QString txt = dir.filePath(QStringLiteral("dic.txt"));
    const QString volta = dir.filePath(QStringLiteral("bib.dic"));
    QVERIFY(Decompilar(dic, txt));
    QVERIFY(Compilar(txt, volta));
    QFile f(txt);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray embaralhado = f.readAll();
    // One scrambled line per line, and none of the text left readable.
    QCOMPARE(embaralhado.count('\n'), bytes.count('\n'));
    // No head-word stays readable in the scrambled text.
    QVERIFY(!embaralhado.contains("ABRAHAM"));
    QFile g(volta);
    QVERIFY(g.open(QIODevice::ReadOnly));
    // The rebuilt file equals the shipped one byte for byte.
    QVERIFY(g.readAll() == bytes);
}

void TestDicionario::embaralhaGuardaQuebras() {
    QByteArray linha;
    // Every byte value except CR and LF.
    for (int c = 0; c <= 255; ++c)
        if (c != '\n' && c != '\r') linha += char(c);
    // A scrambled line never holds CR or LF, so the file keeps one line per line and unscrambles
    // exactly.
    const QByteArray e = EmbaralhaLinha(linha);
    QVERIFY(!e.contains('\n'));
    QVERIFY(!e.contains('\r'));
    QCOMPARE(DesembaralhaLinha(e), linha);
    // Plain text changes, and multibyte UTF-8 survives the round trip.
    QVERIFY(EmbaralhaLinha("ABRAHAM") != "ABRAHAM");
    QCOMPARE(DesembaralhaLinha(EmbaralhaLinha("\xC3\x89VE Gn.3:20")),
             QByteArray("\xC3\x89VE Gn.3:20"));
}

void TestDicionario::dadosGerados() {
    // Checks the generated data shipped with the program.
    const auto d = Dicionario::le(programDir() + QStringLiteral("/bib.dic"));
    const QStringList& palavras = d->palavras();
    QVERIFY(palavras.size() >= 5300);
    // Head-words are sorted ignoring case; the message names the first one out of order.
    for (qsizetype i = 1; i < palavras.size(); ++i)
        QVERIFY2(palavras[i - 1].compare(palavras[i], Qt::CaseInsensitive) <= 0,
                 qPrintable(palavras[i]));
    // An entry's text has its markup and character references removed, and a reference range is
    // written as Gn.11:26-27.
    const QString abraao = d->definicao(QStringLiteral("ABRAHAM")).value_or(QString());
    QVERIFY(abraao.startsWith(QStringLiteral("→ Also called ABRAM\r\n")));
    // Nave's "Ge 11:26,27" as one complete reference.
    QVERIFY(abraao.contains(QStringLiteral("Son of Terah Gn.11:26-27\r\n")));
    QVERIFY(!abraao.contains(u'<'));
    QVERIFY(!abraao.contains(QStringLiteral("&")));

    const IndicePalavras indice = IndicePalavras::le(programDir() + QStringLiteral("/dic.inx"));
    // Names from entries are in the word index, whatever their case.
    for (const char* w : {"ABRAHAM", "jesus", "Gethsemane", "Eve", "Moses"})
        QVERIFY2(indice.contem(QString::fromLatin1(w)), w);
    // Common words and multi-word head-words are not indexed.
    for (const char* w :
         {"the", "and", "of", "unto", "that", "shall", "a", "lo", "JESUS, THE CHRIST"})
        QVERIFY2(!indice.contem(QString::fromLatin1(w)), w);
    QVERIFY(indice.tamanho() > 4000);
}

void TestDicionario::cadaReferenciaGeradaDaPassagem() {
    FrmBib& bib = FrmBib::instance();
    bib.carrega(programDir());
    // An empty problema() means the program's data loaded.
    QVERIFY(bib.problema().isEmpty());
    QFile f(programDir() + QStringLiteral("/bib.dic"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    QStringList abreviaturas;
    for (int n = 1; n <= TotalLivros; ++n)
        abreviaturas << QRegularExpression::escape(Abreviaturas(n));
    // The lookbehind and lookahead keep a match from starting or ending inside a longer token, so
    // "Gn.11:26-27" matches whole and "Gn.11:26" alone is not taken from it.
    const QRegularExpression referencia(QStringLiteral("(?<![\\w.:-])(") + abreviaturas.join(u'|') +
                                        QStringLiteral(")\\.\\d+(:\\d+(-\\d+)?)?(?![\\w:-])"));
    int contadas = 0;
    for (auto it = referencia.globalMatch(texto); it.hasNext();) {
        QString ref = it.next().captured(0);
        // ExtraiTrecho takes ref by reference, so the text as written is kept for the failure
        // message.
        const QString escrita = ref;
        QVERIFY2(!ExtraiTrecho(ref, bib).isEmpty(), qPrintable(escrita));
        ++contadas;
    }
    // Over 60000 references, each resolving to a passage.
    QVERIFY2(contadas > 60000, qPrintable(QString::number(contadas)));
    // Nave's own forms ("Ge 11:26") are all rewritten.
    static const QRegularExpression nave(QStringLiteral("\\b(Ge|Ex|Ro|Lu|Joh|Mt|Isa) \\d+:\\d+"));
    // The spaced "Book chapter:verse" forms of the source must all have been rewritten; the
    // message shows the first one left.
    QVERIFY2(!nave.match(texto).hasMatch(), qPrintable(nave.match(texto).captured(0)));
}

// The converter merges our own entries: a new head-word in its place, text
// for one Nave's has after Nave's entry; a reference without a passage fails.
void TestDicionario::entradasProprias() {
    // The converter takes a folder holding old.txt and New.txt, and the own-entries file.
    QTemporaryDir dir;
    for (const char* f : {"old.txt", "New.txt"})
        QVERIFY(QFile::copy(programDir() + u'/' + QLatin1String(f), dir.filePath(QLatin1String(f))));
    const QString proprias = dir.filePath(QStringLiteral("own.dic"));
    // LF endings here, but the definitions read back end in CR LF. Text before the first head-word
    // is not part of an entry.
    QVERIFY(gravaArquivo(proprias, "Not part of any entry\n>SEAH\nA dry measure Gn.18:6\n\n"
                                   ">Ephah\nOur own line about the ephah.\n"));
    const QString conversor = programDir() + QStringLiteral("/tools/nave2dic");
    QProcess p;
    p.start(conversor, {dir.path(), proprias});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 0);
    // The converter reports what it dropped on standard output.
    QVERIFY(p.readAllStandardOutput().contains("dropped"));
    const auto d = Dicionario::le(dir.filePath(QStringLiteral("bib.dic")));
    const QStringList& palavras = d->palavras();
    const qsizetype seah = palavras.indexOf(QStringLiteral("SEAH"));
    // SEAH is inserted in sorted place, between its neighbours ignoring case.
    QVERIFY(seah > 0);
    QVERIFY(palavras[seah - 1].compare(QStringLiteral("SEAH"), Qt::CaseInsensitive) < 0);
    QVERIFY(palavras[seah + 1].compare(QStringLiteral("SEAH"), Qt::CaseInsensitive) > 0);
    QCOMPARE(d->definicao(QStringLiteral("SEAH")).value_or(QString()),
             QStringLiteral("A dry measure Gn.18:6\r\n"));
    // "Ephah" is merged into the existing EPHAH entry, which stays listed once.
    QCOMPARE(palavras.count(QStringLiteral("EPHAH")), 1);
    const QString efa = d->definicao(QStringLiteral("EPHAH")).value_or(QString());
    QVERIFY(efa.startsWith(QStringLiteral("1. A son of Midian")));
    // The own line comes after the existing text of the entry.
    QVERIFY(efa.endsWith(QStringLiteral("\r\nOur own line about the ephah.\r\n")));
    // The new head-word is also added to the word index.
    QVERIFY(IndicePalavras::le(dir.filePath(QStringLiteral("dic.inx"))).contem(u"seah"));

    // A reference to a chapter that does not exist makes the run fail.
    QVERIFY(gravaArquivo(proprias, ">SEAH\nA measure Gn.99:1\n"));
    p.start(conversor, {dir.path(), proprias});
    QVERIFY(p.waitForFinished(120000));
    // Exit code 1, with the bad reference named on standard error.
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardError().contains("Gn.99:1"));
}

void TestDicionario::cli() {
    // --home points the CLI at the program folder.
    const QString home = QStringLiteral("--home=") + programDir();
    const CliRun abraao = runCli({home, QStringLiteral("dict"), QStringLiteral("abraham")}, false);
    QCOMPARE(abraao.code, 0);
    QVERIFY(abraao.out.startsWith("ABRAHAM\n\xE2\x86\x92 Also called ABRAM\n"));
    // The CLI prints the head-word, then the definition, with LF line ends only.
    QVERIFY(!abraao.out.contains('\r'));
    // As typed into the window: the first head-word that begins with it.
    const CliRun abr = runCli({home, QStringLiteral("dict"), QStringLiteral("abr")}, false);
    // A partial word gives the first head-word that begins with it, as typing into the window
    // does.
    QCOMPARE(abr.code, 0);
    QVERIFY(abr.out.startsWith("ABRAHAM\n"));
    // No match gives exit code 1 and no output.
    const CliRun nada = runCli({home, QStringLiteral("dict"), QStringLiteral("zzqx")}, false);
    QCOMPARE(nada.code, 1);
    QVERIFY(nada.out.isEmpty());
    const CliRun lista = runCli({home, QStringLiteral("dict"), QStringLiteral("--list")}, false);
    QCOMPARE(lista.code, 0);
    // --list prints one head-word per line, starting with AARON.
    const QList<QByteArray> linhas = lista.out.trimmed().split('\n');
    QVERIFY(linhas.size() >= 5300);
    QCOMPARE(linhas.first(), QByteArray("AARON"));
    // A missing word, or extra arguments after --list, gives exit code 2.
    QCOMPARE(runCli({home, QStringLiteral("dict")}, false).code, 2);
    QCOMPARE(
        runCli({home, QStringLiteral("dict"), QStringLiteral("--list"), QStringLiteral("x")}, false)
            .code,
        2);
}

LUMORA_TEST(TestDicionario);
#include "tst_dicionario.moc"
