#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"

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
    void hintTableFile();
};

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
    QCOMPARE(bib.inicio(1), 0);
    QCOMPARE(bib.inicio(40), 0);
    QCOMPARE(bib.inicio(0), 0);
    QCOMPARE(bib.inicio(67), 0);
    // Books the fixture lacks cannot be looked up.
    QCOMPARE(bib.inicio(2), -1);
    const qsizetype psalms = bib.RichVelho.Text().indexOf(QStringLiteral(">Psalms [1]"));
    QVERIFY(psalms > 0);
    QCOMPARE(bib.inicio(19), psalms);
    QCOMPARE(bib.inicio(66), bib.RichNovo.Text().indexOf(QStringLiteral(">Revelation [1]")));
}

void TestTextStore::hintsPastFiveThousand() {
    FrmBib bib;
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
    for (int i = 0; i < 4096; ++i)
        bytes += char((i * 131 + 7) % 256);
    junk.write(bytes);
    junk.close();
    QFile marker(dir.filePath(QStringLiteral("New.txt")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.write(">Matthew [1]");
    marker.close();
    bib.carrega(dir.path());
    QCOMPARE(bib.inicio(40), 0);
    const FrmBib::Trecho empty = bib.capitulo(40, 1);
    QCOMPARE(empty.inicio, empty.fim);
}

void TestTextStore::hintTableFile() {
    FrmBib bib;
    bib.carrega(fixturePath(QStringLiteral("mini")));
    const QString table = TabelaInicios(bib);
    QVERIFY(table.startsWith(
        QStringLiteral("[init]\r\ncase 1: r = 0'Genesis\r\ncase 2: r = -1'Exodus\r\n")));
    QVERIFY(table.contains(QStringLiteral("\r\ncase 19: r = %1'Psalms\r\n").arg(bib.inicio(19))));
    QVERIFY(table.endsWith(QStringLiteral("case 66: r = %1'Revelation\r\n").arg(bib.inicio(66))));
    QCOMPARE(table.count(u'\n'), 67);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("init.txt"));
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(10000, 'z'));
    stale.close();
    QVERIFY(GravaTabelaInicios(bib, path));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), table);
    QVERIFY(!GravaTabelaInicios(bib, dir.filePath(QStringLiteral("missing/dir/init.txt"))));
}

LUMORA_TEST(TestTextStore);
#include "tst_textstore.moc"
