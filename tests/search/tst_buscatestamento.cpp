/*
 * Tests the search step BuscaTestamento and the title helper Capitulo directly on TextBuffer text,
 * with no window. In the text each chapter follows a '>' marker, and a bare '>' line ends the
 * testament. Each call takes a start offset and returns a PassoBusca. On Achado it carries the
 * chapter, its hit offsets, the formatted page, and the offset the next call resumes from. On Fim
 * the offset goes back to 0. caminhada chains calls the way repeated presses do, stopping on any
 * other result.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/TextBuffer.h"
#include "search/BuscaLogica.h"

#include <QTest>

namespace {

// The fixture pair: two hits in Matthew 2, book names that no verse uses,
// the long titles of Acts and Lamentations, and the end marker after Malachi 4
// and Revelation 22.
QString fixture(const char* file) {
    TextBuffer pane;
    // Reads one of the two fixture files and returns its text.
    pane.LoadFile(fixturePath(QStringLiteral("busca/")) + QLatin1String(file));
    return pane.Text();
}

TextBuffer painel(const QString& text) {
    // Wraps literal text in a TextBuffer, so cases can be built inline or from an edited fixture.
    TextBuffer pane;
    pane.setText(text);
    return pane;
}

// The titles one press after another shows, up to and including the press
// that ends the walk ("end" or "not found").
QStringList caminhada(const TextBuffer& pane, const QString& termo, int opcoes) {
    QStringList passos;
    qsizetype pos = 0;
    // The cap of 20 calls makes a walk that never ends fail the comparison instead of hanging the
    // test.
    for (int i = 0; i < 20; ++i) {
        const PassoBusca passo = BuscaTestamento(pane, termo, pos, opcoes);
        switch (passo.resultado) {
        case PassoBusca::Achado:
            passos << passo.capitulo.titulo;
            // Only Achado moves the position, to where the next chapter's search begins.
            pos = passo.posicao;
            break;
        case PassoBusca::Fim:
            return passos << QStringLiteral("end");
        case PassoBusca::NaoEncontrado:
            return passos << QStringLiteral("not found");
        // Nada and UmCaractere land here, since neither searched anything.
        default:
            return passos << QStringLiteral("no search");
        }
    }
    // Reached only when 20 calls all found something.
    return passos << QStringLiteral("endless");
}

} // namespace

class TestBuscaTestamento final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void walk_data();
    void walk();
    void twoHitsOnePage();
    void lastChapterUpToEndMarker_data();
    void lastChapterUpToEndMarker();
    void capitulo_data();
    void capitulo();
    void titleBandOfLongBooks_data();
    void titleBandOfLongBooks();
    void hitAtTheStartOfTheTitleStaysPlain();
    void badInput_data();
    void badInput();
};

void TestBuscaTestamento::walk_data() {
    QTest::addColumn<bool>("novo");
    QTest::addColumn<QString>("termo");
    QTest::addColumn<int>("opcoes");
    QTest::addColumn<QStringList>("passos");

    // Case is ignored without options, so 'Light' and 'light' both count. Each chapter holding the
    // term appears once, and then the end follows.
    QTest::newRow("every chapter once, case ignored")
        << true << "light" << 0
        << QStringList{"Matthew [2]", "The Acts of the Apostles [28]", "Revelation [22]", "end"};
    // Acts 28 drops out of the walk, so its only 'light' must be part of a longer word.
    QTest::newRow("word only skips lightning")
        << true << "light" << int(FindWholeWord)
        << QStringList{"Matthew [2]", "Revelation [22]", "end"};
    QTest::newRow("match case") << true << "Light" << int(FindMatchCase)
                                << QStringList{"Matthew [2]", "end"};
    // No chapter holds an upper-case 'LIGHT', so the first call already reports not found.
    QTest::newRow("both options") << true << "LIGHT" << 6 << QStringList{"not found"};
    QTest::newRow("word only, inside a longer word")
        << true << "ligh" << int(FindWholeWord) << QStringList{"not found"};
    // Terms found only in markers or titles give Fim rather than NaoEncontrado.
    QTest::newRow("Old Testament book name only in markers")
        << false << "Genesis" << 0 << QStringList{"end"};
    QTest::newRow("New Testament book name only in markers")
        << true << "Revelation" << 0 << QStringList{"end"};
    QTest::newRow("chapter numbers only in markers") << true << "[2" << 0 << QStringList{"end"};
    QTest::newRow("nowhere") << true << "zebra" << 0 << QStringList{"not found"};
    // The surrounding spaces are trimmed, and the walk matches the plain term.
    QTest::newRow("outer spaces dropped")
        << false << "  remember  " << 0
        << QStringList{"Lamentations of Jeremiah [5]", "Malachi [4]", "end"};
}

void TestBuscaTestamento::walk() {
    QFETCH(bool, novo);
    QFETCH(QString, termo);
    QFETCH(int, opcoes);
    QFETCH(QStringList, passos);
    QCOMPARE(caminhada(painel(fixture(novo ? "New.txt" : "old.txt")), termo, opcoes), passos);
}

void TestBuscaTestamento::twoHitsOnePage() {
    const QString novo = fixture("New.txt");
    const TextBuffer pane = painel(novo);
    const PassoBusca passo = BuscaTestamento(pane, QStringLiteral("light"), 0, 0);
    QCOMPARE(passo.resultado, PassoBusca::Achado);
    const QString capitulo = QStringLiteral("Matthew [2]\r\n"
                                            "1 Light came, and the light shone.\r\n"
                                            "2 Nothing more here. Is it so? Yes: it is!\r\n");
    QCOMPARE(passo.capitulo.texto, capitulo);
    // The chapter starts just after its '>' marker.
    QCOMPARE(passo.capitulo.inicio, novo.indexOf(u"Matthew [2]"));
    // The resume offset is the next chapter's marker, so the Acts chapter is searched next.
    QCOMPARE(passo.posicao, novo.indexOf(u">The Acts"));
    // The marks are offsets into the chapter text, not into the whole testament.
    QCOMPARE(passo.capitulo.marcas,
             (QList<qsizetype>{capitulo.indexOf(u"Light"), capitulo.indexOf(u"light")}));

    // The page reads back as the chapter, with its line ends.
    const RichDoc& doc = passo.pagina;
    QCOMPARE(doc.plainText(), capitulo);
    // The chapter's final line end leaves an empty fourth paragraph after the title and the two
    // verses.
    QCOMPARE(doc.paragraphs.size(), 4);

    RichCharFormat comum;
    comum.pointSize = 11;
    comum.color = 0x010000;
    RichCharFormat titulo = comum;
    titulo.bold = true;
    titulo.color = 0x800000;
    RichCharFormat marca = comum;
    marca.bold = true;
    marca.color = 0x000080;
    const QList<RichRun> esperado = {{"1 ", comum},
                                     {"Light", marca},
                                     {" came, and the ", comum},
                                     {"light", marca},
                                     {" shone.", comum}};
    QCOMPARE(doc.paragraphs[0].runs, (QList<RichRun>{{"Matthew [2]", titulo}}));
    QCOMPARE(doc.paragraphs[1].runs, esperado);
    QCOMPARE(doc.paragraphs[2].runs,
             (QList<RichRun>{{"2 Nothing more here. Is it so? Yes: it is!", comum}}));
    QVERIFY(doc.paragraphs[3].runs.isEmpty());
    for (const RichParagraph& p : doc.paragraphs) {
        QCOMPARE(p.leftIndent, 100);
        QCOMPARE(p.rightIndent, 100);
    }

    // The next press goes on with the next chapter that holds the term.
    const PassoBusca seguinte = BuscaTestamento(pane, QStringLiteral("light"), passo.posicao, 0);
    QCOMPARE(seguinte.capitulo.titulo, QStringLiteral("The Acts of the Apostles [28]"));
    QCOMPARE(seguinte.capitulo.marcas.size(), 1);
    QCOMPARE(seguinte.pagina.paragraphs[1].runs[1].text, QStringLiteral("light"));
}

void TestBuscaTestamento::lastChapterUpToEndMarker_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("termo");
    QTest::addColumn<QString>("capitulo");
    const QString malaquias = QStringLiteral("Malachi [4]\r\n"
                                             "1 The day cometh.\r\n"
                                             "2 Remember ye the law.\r\n");
    // In the fixture, 'the law' occurs only in Malachi 4, so a restart from 0 lands on the same
    // chapter.
    const QString velho = fixture("old.txt");
    QTest::newRow("Malachi 4 before the end marker") << velho << "the law" << malaquias;
    QTest::newRow("Revelation 22 before the end marker")
        << fixture("New.txt") << "grace"
        << "Revelation [22]\r\n1 The river of life.\r\n2 The grace of our Lord be with you all. "
           "Amen, light.\r\n";
    // Removing every bare '>' line takes away the end markers but leaves the chapter markers,
    // which are followed by a title. The last chapter must then run to the end of the text.
    QTest::newRow("without an end marker, to the end of the text")
        << QString(velho).remove(QStringLiteral(">\r\n")) << "the law" << malaquias;
}

void TestBuscaTestamento::lastChapterUpToEndMarker() {
    QFETCH(QString, text);
    QFETCH(QString, termo);
    QFETCH(QString, capitulo);
    const TextBuffer pane = painel(text);
    const PassoBusca passo = BuscaTestamento(pane, termo, 0, 0);
    QCOMPARE(passo.resultado, PassoBusca::Achado);
    QCOMPARE(passo.capitulo.texto, capitulo);
    QCOMPARE(passo.pagina.plainText(), capitulo);
    // After the last chapter the walk ends, and starts over from the top.
    const PassoBusca fim = BuscaTestamento(pane, termo, passo.posicao, 0);
    QCOMPARE(fim.resultado, PassoBusca::Fim);
    // Fim sends the walk back to offset 0, so the next call starts over at the top.
    QCOMPARE(fim.posicao, 0);
    QCOMPARE(BuscaTestamento(pane, termo, fim.posicao, 0).capitulo.texto, capitulo);
}

void TestBuscaTestamento::capitulo_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("short title") << "Matthew [5]\r\n1 Blessed"
                                 << "Matthew [5]";
    QTest::newRow("Acts, longer than 25") << "The Acts of the Apostles [28]\r\n1 And"
                                          << "The Acts of the Apostles [28]";
    QTest::newRow("Lamentations, longer than 20") << "Lamentations of Jeremiah [5]\r\n1 Remember"
                                                  << "Lamentations of Jeremiah [5]";
    // The title runs up to and including the first ']', and later brackets are ignored.
    QTest::newRow("first bracket only") << "a] b]"
                                        << "a]";
    // With no ']', or with empty text, the title is empty.
    QTest::newRow("no bracket") << "Matthew 5"
                                << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestBuscaTestamento::capitulo() {
    QFETCH(QString, texto);
    QFETCH(QString, titulo);
    QCOMPARE(Capitulo(texto), titulo);
}

void TestBuscaTestamento::titleBandOfLongBooks_data() {
    QTest::addColumn<int>("livro");
    QTest::addColumn<int>("cap");
    QTest::addColumn<QString>("termo");
    QTest::addColumn<QString>("titulo");
    // The book numbers are passed to FrmBib as they stand, and the row names give the expected
    // title.
    QTest::newRow("Acts 1") << 44 << 1 << "Theophilus"
                            << "The Acts of the Apostles [1]";
    QTest::newRow("Acts 28") << 44 << 28 << "Melita"
                             << "The Acts of the Apostles [28]";
    QTest::newRow("Lamentations 1") << 25 << 1 << "solitary"
                                    << "Lamentations of Jeremiah [1]";
    QTest::newRow("Lamentations 5") << 25 << 5 << "reproach"
                                    << "Lamentations of Jeremiah [5]";
}

// On the shipped text: the walk from a chapter's marker lands in that chapter,
// and its title band holds the whole title.
void TestBuscaTestamento::titleBandOfLongBooks() {
    QFETCH(int, livro);
    QFETCH(int, cap);
    QFETCH(QString, termo);
    QFETCH(QString, titulo);
    FrmBib& bib = FrmBib::instance();
    bib.carrega(programDir());
    const FrmBib::Trecho trecho = bib.capitulo(livro, cap);
    QVERIFY(trecho.valido());
    // The last '>' at or before the chapter start is that chapter's marker. The walk starts from
    // there.
    const qsizetype marcador = bib.painel(livro).Text().lastIndexOf(u'>', trecho.inicio);
    const PassoBusca passo = BuscaTestamento(bib.painel(livro), termo, marcador, 0);
    QCOMPARE(passo.resultado, PassoBusca::Achado);
    QCOMPARE(passo.capitulo.titulo, titulo);
    // The chapter begins one past its marker and ends where the shipped chapter ends.
    QCOMPARE(passo.capitulo.inicio, marcador + 1);
    QCOMPARE(passo.posicao, trecho.fim);
    QVERIFY(!passo.capitulo.marcas.isEmpty());
}

void TestBuscaTestamento::hitAtTheStartOfTheTitleStaysPlain() {
    // "Matthew" begins the title line: the marking starts past it, so only
    // the verse's Matthew turns blue.
    const TextBuffer pane =
        painel(QStringLiteral(">Matthew [9]\r\n9 He saw a man, named Matthew.\r\n>\r\n"));
    const PassoBusca passo = BuscaTestamento(pane, QStringLiteral("Matthew"), 0, 0);
    QCOMPARE(passo.capitulo.marcas,
             (QList<qsizetype>{passo.capitulo.texto.lastIndexOf(u"Matthew")}));
    // The title paragraph stays one run in the title color, with no hit split out of it.
    QCOMPARE(passo.pagina.paragraphs[0].runs.size(), 1);
    QCOMPARE(passo.pagina.paragraphs[0].runs[0].format.color, CorTituloBusca);
}

void TestBuscaTestamento::badInput_data() {
    QTest::addColumn<QString>("termo");
    QTest::addColumn<int>("resultado");
    QTest::newRow("empty") << "" << int(PassoBusca::Nada);
    QTest::newRow("spaces") << "    " << int(PassoBusca::Nada);
    // Terms are trimmed before their length is checked, so ' a ' counts as a single character.
    QTest::newRow("one letter") << " a " << int(PassoBusca::UmCaractere);
    QTest::newRow("one bracket") << "[" << int(PassoBusca::UmCaractere);
    QTest::newRow("one backslash") << "\\" << int(PassoBusca::UmCaractere);
    QTest::newRow("one letter beyond the BMP")
        << QString::fromUcs4(U"\U0001D400") << int(PassoBusca::UmCaractere);
    // Two characters are enough to search. Terms that look like patterns, markers or very long
    // text are searched and not found.
    QTest::newRow("two backslashes") << "\\\\" << int(PassoBusca::NaoEncontrado);
    QTest::newRow("regex-looking") << "a.*b" << int(PassoBusca::NaoEncontrado);
    QTest::newRow("regex class") << "[a-z]" << int(PassoBusca::NaoEncontrado);
    QTest::newRow("non-ASCII") << QStringLiteral("coração é") << int(PassoBusca::NaoEncontrado);
    QTest::newRow("very long") << QString(100000, u'e') << int(PassoBusca::NaoEncontrado);
    QTest::newRow("marker signs") << ">>" << int(PassoBusca::NaoEncontrado);
}

void TestBuscaTestamento::badInput() {
    QFETCH(QString, termo);
    QFETCH(int, resultado);
    FrmBib& bib = FrmBib::instance();
    bib.carrega(programDir());
    for (const TextBuffer* pane : {&bib.RichVelho, &bib.RichNovo}) {
        // Every option value must give the same result for both testaments, and the offset must
        // stay at 0.
        for (int opcoes : {0, 2, 4, 6}) {
            const PassoBusca passo = BuscaTestamento(*pane, termo, 0, opcoes);
            QCOMPARE(int(passo.resultado), resultado);
            QCOMPARE(passo.posicao, 0);
        }
    }
}

LUMORA_TEST(TestBuscaTestamento);
#include "tst_buscatestamento.moc"
