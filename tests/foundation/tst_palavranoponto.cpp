/*
 * Tests the pointer scanners PalavraNoPonto, ReferenciaNoPonto and SegmentoMarcado, the character
 * tests behind them, and the IndicePalavras index built from bytes or read from a file. The rows
 * show each scanner keying on the character just before p. PalavraNoPonto and ReferenciaNoPonto
 * return the run of accepted characters around that character, SegmentoMarcado returns a dotted
 * segment on one line, and each returns an empty string when nothing fits. p is clamped at the end
 * of the text, and p at 0 or below finds nothing. The index rows show which INI lines enter the
 * index and that lookups ignore case.
 */
#include "TestMain.h"

#include "foundation/IndicePalavras.h"
#include "foundation/PalavraNoPonto.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The three scanners on a pane's text and the pointer's position, and the
// word index held in memory.
class TestPalavraNoPonto final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void palavra_data();
    void palavra();
    void referencia_data();
    void referencia();
    void segmento_data();
    void segmento();
    void caracteres();
    void indice_data();
    void indice();
    void indiceDoArquivo();
};

void TestPalavraNoPonto::palavra_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("esperada");
    // Indices: 'A' at 4 through 'o' at 9, the comma at 10, the space at 11.
    const QString abraao = QStringLiteral("pai Abraão, filho");
    QTest::newRow("inside Abraão, the comma ends it") << abraao << 7 << QStringLiteral("Abraão");
    // At 10 the character before p is 'o', so the word is found even though p sits on the comma.
    QTest::newRow("just after the word") << abraao << 10 << QStringLiteral("Abraão");
    // At 4 the character before p is the space, so nothing is found even though p sits on 'A'.
    QTest::newRow("at the first letter after a space") << abraao << 4 << QString();
    QTest::newRow("after the first letter") << abraao << 5 << QStringLiteral("Abraão");
    QTest::newRow("on the comma's right") << abraao << 11 << QString();
    const QString coracao = QStringLiteral("o coração");
    // 'ç' is not a word character, so at 4 the run reaches back to 'c' at 2 and forward only to
    // 'a' at 5.
    QTest::newRow("coração before the ç") << coracao << 4 << QStringLiteral("cora");
    QTest::newRow("coração after the ç") << coracao << 9 << QStringLiteral("ão");
    QTest::newRow("very first character") << QStringLiteral("Adam") << 0 << QString();
    // A p past the end is clamped, so 99 finds the last word.
    QTest::newRow("past the end") << QStringLiteral("Adam") << 99 << QStringLiteral("Adam");
    QTest::newRow("negative") << QStringLiteral("Adam") << -3 << QString();
    QTest::newRow("first letter after a line break")
        << QStringLiteral("one\r\nEve") << 5 << QString();
    QTest::newRow("digits and underscore")
        << QStringLiteral("x a_1b y") << 4 << QStringLiteral("a_1b");
    // At 2 the run "sa" stops before 'í', which is not a word character.
    QTest::newRow("í ends a word") << QStringLiteral("saída") << 2 << QStringLiteral("sa");
    QTest::newRow("every accented letter")
        << QStringLiteral(" áãóõéúêÁÃÓÕÉÚÊ ") << 3 << QStringLiteral("áãóõéúêÁÃÓÕÉÚÊ");
    QTest::newRow("empty") << QString() << 1 << QString();
}

void TestPalavraNoPonto::palavra() {
    QFETCH(QString, texto);
    QFETCH(int, p);
    QFETCH(QString, esperada);
    QCOMPARE(PalavraNoPonto(texto, p), esperada);
}

void TestPalavraNoPonto::referencia_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("esperada");
    // Indices: "Gn.11:26-27" spans 6 to 16, "Mt.5:14" spans 19 to 25 and "Dn.1." spans 28 to 32.
    const QString t = QStringLiteral("Terah Gn.11:26-27; Mt.5:14, Dn.1.");
    QTest::newRow("on the chapter") << t << 10 << QStringLiteral("Gn.11:26-27");
    QTest::newRow("on the abbreviation") << t << 7 << QStringLiteral("Gn.11:26-27");
    // At 22 the character before p is the point at 21, inside "Mt.5:14"; the run is bounded by the
    // space at 18 and the comma at 26.
    QTest::newRow("semicolon ends it") << t << 22 << QStringLiteral("Mt.5:14");
    // Points are reference characters, so the closing point at 32 stays in the run.
    QTest::newRow("a final point is taken") << t << 31 << QStringLiteral("Dn.1.");
    QTest::newRow("a word is a run too") << t << 3 << QStringLiteral("Terah");
    // At 19 the character before p is the space at 18.
    QTest::newRow("on a space") << t << 19 << QString();
}

void TestPalavraNoPonto::referencia() {
    QFETCH(QString, texto);
    QFETCH(int, p);
    QFETCH(QString, esperada);
    QCOMPARE(ReferenciaNoPonto(texto, p), esperada);
}

void TestPalavraNoPonto::segmento_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("esperado");
    // The dotted heading runs from 2 to 19 on its own line.
    const QString t = QStringLiteral("x\n·GENESIS (cap. 1)·\n1 In the beginning");
    QTest::newRow("inside the heading") << t << 5 << QStringLiteral("·GENESIS (cap. 1)·");
    // At 3 the character before p is the opening dot itself.
    QTest::newRow("right after the opening dot") << t << 3 << QStringLiteral("·GENESIS (cap. 1)·");
    QTest::newRow("on the verse line") << t << 25 << QString();
    // Both dots must stand on the same line; a line break between them gives nothing.
    QTest::newRow("no closing dot on the line") << QStringLiteral("·OPEN\nEND·") << 3 << QString();
    QTest::newRow("no opening dot") << QStringLiteral("WORD·") << 2 << QString();
    QTest::newRow("start of the text") << t << 0 << QString();
}

void TestPalavraNoPonto::segmento() {
    QFETCH(QString, texto);
    QFETCH(int, p);
    QFETCH(QString, esperado);
    QCOMPARE(SegmentoMarcado(texto, p), esperado);
}

void TestPalavraNoPonto::caracteres() {
    // Word characters are ASCII letters, digits, underscore and the listed accented vowels. ç, í,
    // â, ô and à are not word characters.
    for (QChar c : QStringLiteral("09azAZ_áãóõéúêÁÃÓÕÉÚÊ"))
        QVERIFY2(CaractereDePalavra(c), qPrintable(QString(c)));
    for (QChar c : QStringLiteral(" ,;.:-çíâôàÇ\r\n\t'\u00B7"))
        QVERIFY2(!CaractereDePalavra(c), qPrintable(QString(c)));
    // Reference characters include ':', '-', '.', letters and digits; space, comma, semicolon and
    // '/' end a reference.
    for (QChar c : QStringLiteral(":-.aZ9"))
        QVERIFY(CaractereDeReferencia(c));
    for (QChar c : QStringLiteral(" ,;/"))
        QVERIFY(!CaractereDeReferencia(c));
}

void TestPalavraNoPonto::indice_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("sim");
    QTest::addColumn<QStringList>("nao");
    // Only lines under a section named palav count, whatever the case of the name and the spaces
    // inside the brackets; keys before any section or under another section are ignored. A key
    // enters when its value is S after trimming, with or without quotes. N, an empty value and
    // lines starting with ';' are skipped, and a later ABRAHAM=N does not remove the earlier S.
    // Lookups ignore case, É included, and match whole keys only, so "ABRA" and the empty string
    // are absent.
    QTest::newRow("INI rules")
        << QByteArray("x=S\r\n[other]\r\nMOSES=S\r\n[ Palav ]\r\nABRAHAM=S\r\n  eve = S \r\n"
                      "AARON=N\r\nJOB=\r\n;ZION=S\r\nNOAH=\"S\"\r\nABRAHAM=N\r\nÉDEM=S\r\n")
        << QStringList{"abraham", "Abraham", "EVE", "noah", "édem", "ÉDEM"}
        << QStringList{"x", "MOSES", "AARON", "JOB", "ZION", "", "ABRA"};
    QTest::newRow("no section") << QByteArray("ABRAHAM=S\n") << QStringList{}
                                << QStringList{"ABRAHAM"};
    // 4096 bytes of arbitrary values stand between the section header and a valid line, and that
    // valid line must still be read.
    QByteArray binario;
    for (int i = 0; i < 4096; ++i)
        binario += char((i * 7919) & 0xFF);
    QTest::newRow("binary") << (QByteArray("[palav]\n") + binario + "\nEVE=S") << QStringList{"EVE"}
                            << QStringList{"ABRAHAM"};
    // A 50 MB key line must neither stop the parse nor enter the index, and the lines before and
    // after it are kept.
    QTest::newRow("one 50 MB line")
        << (QByteArray("[palav]\nEVE=S\n") + QByteArray(50 * 1024 * 1024, 'a') + "=S\nADAM=S")
        << QStringList{"EVE", "ADAM"} << QStringList{"a"};
    QTest::newRow("empty") << QByteArray() << QStringList{} << QStringList{"EVE"};
}

void TestPalavraNoPonto::indice() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, sim);
    QFETCH(QStringList, nao);
    const IndicePalavras indice = IndicePalavras::deBytes(bytes);
    for (const QString& w : sim)
        QVERIFY2(indice.contem(w), qPrintable(w));
    for (const QString& w : nao)
        QVERIFY2(!indice.contem(w), qPrintable(w));
}

void TestPalavraNoPonto::indiceDoArquivo() {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("dic.inx"));
    // A file that does not exist yields an empty index.
    QVERIFY(!IndicePalavras::le(arquivo).contem(u"EVE"));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[palav]\r\nEVE=S\r\n");
    f.close();
    QVERIFY(IndicePalavras::le(arquivo).contem(u"eve"));
    // A file far larger than any index is not read at all.
    QVERIFY(f.resize(IndicePalavras::TamanhoMaximo + 1));
    QCOMPARE(IndicePalavras::le(arquivo).tamanho(), 0);
}

LUMORA_TEST(TestPalavraNoPonto);
#include "tst_palavranoponto.moc"
