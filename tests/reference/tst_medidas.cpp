/*
 * Tests the weights-and-measures reference window and the data behind it: number formatting, the
 * table rows and the verses they cite, the drawing's clickable name areas and how the window
 * places them, opening a name's entry, printing to PDF and the fallback when printing fails,
 * closing with Esc, and the dictionary text. Before every test, init gives it a fresh temporary
 * folder and records every message box into messages_, answering Ok. After every test, cleanup
 * removes the message, file-dialog and printer overrides. The helpers render a DesenhoMedidas to
 * an image, find where two renders differ, flatten a table row into one string and fetch a
 * reference's passage.
 */
#include "AbridorFalso.h"
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/Saida.h"
#include "foundation/Trecho.h"
#include "reference/DesenhoMedidas.h"
#include "reference/FrmMedidas.h"
#include "reference/MedidasLogica.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Labels in area order: entry i names area i of the drawing and Image2[i]. "Gerah" and "Ephah"
// each appear twice, so two areas open the same word.
const QStringList etiquetas = {
    "Talent", "Shekel", "Bekah", "Gerah", "Gerah", "Cor",   "Homer",       "Ephah",
    "Seah",   "Omer",   "cab",   "Bath",  "Ephah", "Cubit", "Handbreadth",
};

// Renders onto a canvas the size of the drawing. Passing an index as omite leaves that name out,
// and the default -1 gives the full picture. Converting to RGB32 drops alpha, so pixels compare
// equal with a grabbed widget image.
QImage imagem(const DesenhoMedidas& d, int omite = -1) {
    // Drawn as the window's backing store draws it.
    QImage img(d.tamanho(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this fill the unpainted pixels could
    // differ between two renders.
    img.fill(Qt::white);
    QPainter p(&img);
    d.desenha(p, omite);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

// Where two pictures differ.
QRect diferenca(const QImage& a, const QImage& b) {
    // Starts as an empty rect and grows by union into the bounding box of every differing pixel.
    // For example, differences at (3,5) and (7,2) give QRect(3,2,5,4). Identical images give an
    // empty rect. b is read using a's dimensions.
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

QString linhaComo(const LinhaMedida& l) {
    QStringList outras;
    for (const PedacoMedida& p : l.emOutras)
        outras << p.texto;
    return l.nome.texto + u'|' + outras.join(QStringLiteral(" · ")) + u'|' + l.metrico + u'|' +
           l.americano + u'|' + l.escritura;
}

// Returns the passage for a short reference such as "Ex.30:13". The tests read an empty result as
// a reference that leads nowhere.
QString trecho(const QString& ref) {
    QString r = ref;
    return ExtraiTrecho(r);
}

} // namespace

class TestMedidas final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void numbers_data();
    void numbers();
    void tableValues();
    void scriptureBehindTheValues();
    void areasCoverTheirNames();
    void clickingANameOpensItsEntry();
    void pressOnOneNameReleaseOnAnother();
    void centresOnResize();
    void prints();
    void printFailureOffersPdf();
    void escCloses();
    void ownEntriesReadWell();
    void everyUnitHasAnEntry();

private:
    // Created in init and deleted in cleanup, so each test gets an empty folder that also receives
    // its PDF output.
    QTemporaryDir* dir_ = nullptr;
    // Messages shown during the current test, in the order they appeared. Cleared in init.
    QList<Mensagem> messages_;
};

void TestMedidas::initTestCase() {
    // Runs once before all tests, loading from the program's directory before any passage lookup.
    FrmBib::instance().carrega(programDir());
}

void TestMedidas::init() {
    dir_ = new QTemporaryDir;
    // Both folder entries point at the same temporary path, so nothing a test writes outlives it.
    DefinePastas({dir_->path(), dir_->path()});
    messages_.clear();
    // Every message box is recorded and answered as Ok, so no dialog blocks the test.
    // printFailureOffersPdf swaps in a handler that gives the other answer.
    InterceptaMensagens([this](const Mensagem& m) {
        messages_ << m;
        return int(RespOk);
    });
}

void TestMedidas::cleanup() {
    // Empty handlers and the printer reset undo per-test overrides before dir_ is deleted, so a
    // later test never inherits them.
    InterceptaMensagens({});
    InterceptaArquivos({});
    RestauraImpressora();
    delete dir_;
    dir_ = nullptr;
}

// 22/3 = 7.333… is cut to "7.33". 0.3 is not one of the recognised fractions, so it stays decimal.
// Tenths and eighteenths use a slash, while halves, thirds and sixths use single glyphs.
void TestMedidas::numbers_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("thousands") << 3000.0 << "3,000";
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("half") << 0.5 << "½";
    QTest::newRow("third") << 1.0 / 3 << "⅓";
    QTest::newRow("sixth") << 1.0 / 6 << "⅙";
    QTest::newRow("tenth") << 0.1 << "1/10";
    QTest::newRow("eighteenth") << 1.0 / 18 << "1/18";
    QTest::newRow("three digits") << 22.0 / 3 << "7.33";
    QTest::newRow("no fraction of one") << 0.3 << "0.3";
}

void TestMedidas::numbers() {
    QFETCH(double, valor);
    QFETCH(QString, texto);
    QCOMPARE(NumeroMedida(valor), texto);
}

// Each row as the picture writes it: the ratios are the King James text's own.
void TestMedidas::tableValues() {
    // Group titles and rows are gathered in table order, with the rows of all groups flattened
    // into one list.
    QStringList linhas;
    QStringList grupos;
    for (const GrupoMedidas& g : TabelaMedidas()) {
        grupos << g.titulo;
        for (const LinhaMedida& l : g.linhas)
            linhas << linhaComo(l);
    }
    QCOMPARE(grupos, (QStringList{"Weights", "Dry measures", "Liquid measures", "Lengths"}));
    // Twelve rows, while the drawing has fifteen clickable labels, so the labels are checked
    // separately below.
    const QStringList esperadas = {
        "Talent|50 manehs · 3,000 shekels|34.2 kg|75.4 lb|Ex.38:25-26",
        "Shekel|2 bekahs · 20 gerahs|11.4 g|0.402 oz|Ex.30:13",
        "Bekah|10 Gerahs · ½ shekel|5.7 g|0.201 oz|Ex.38:26",
        "Gerah|1/20 shekel|0.57 g|8.8 grains|Eze.45:12",
        "Cor|1 Homer · 10 ephahs|220 L|6.24 bu|Eze.45:14",
        "Ephah|3 seahs · 10 omers|22 L|20 dry qt|Eze.45:11",
        "Seah|⅓ ephah · 6 cabs|7.33 L|6.66 dry qt|2Ki.7:1",
        "Omer|1/10 ephah|2.2 L|2 dry qt|Ex.16:36",
        "Cab|1/18 ephah · ⅙ seah|1.22 L|1.11 dry qt|2Ki.6:25",
        "Bath|1 Ephah · 1/10 homer · 6 hins · 72 logs|22 L|5.81 gal|Eze.45:11",
        "Cubit|2 spans · 6 handbreadths · ⅙ reed|44.5 cm|17.5 in|Eze.40:5",
        "Handbreadth|4 fingers · ⅙ cubit|7.42 cm|2.92 in|Ex.25:25",
    };
    QCOMPARE(linhas, esperadas);
    QCOMPARE(EtiquetasMedidas(), etiquetas);
}

// Every verse a row cites says what the row takes from it.
void TestMedidas::scriptureBehindTheValues() {
    // Each entry pairs a reference with a phrase its passage must contain. Both are ASCII, read as
    // Latin-1.
    const struct {
        const char* ref;
        const char* diz;
    } citadas[] = {
        {"Ex.38:25-26",
         "an hundred talents, and a thousand seven hundred and threescore and fifteen shekels"},
        {"Ex.30:13", "(a shekel is twenty gerahs:)"},
        {"Ex.38:26", "A bekah for every man, that is, half a shekel"},
        {"Eze.45:12", "And the shekel shall be twenty gerahs"},
        {"Eze.45:14", "the cor, which is an homer of ten baths"},
        {"Eze.45:11", "The ephah and the bath shall be of one measure"},
        {"2Ki.7:1", "a measure of fine flour be sold for a shekel"},
        {"Ex.16:36", "an omer is the tenth part of an ephah"},
        {"2Ki.6:25", "the fourth part of a cab"},
        {"Eze.40:5", "a measuring reed of six cubits long"},
        {"Ex.25:25", "a border of an hand breadth round about"},
    };
    for (const auto& c : citadas) {
        const QString texto = trecho(QString::fromLatin1(c.ref));
        QVERIFY2(texto.contains(QString::fromLatin1(c.diz)), c.ref);
    }
    // Also covers every row's reference, including ones not quoted above: each must lead to a
    // non-empty passage.
    for (const GrupoMedidas& g : TabelaMedidas())
        for (const LinhaMedida& l : g.linhas)
            QVERIFY2(!trecho(l.escritura).isEmpty(), qPrintable(l.escritura));
}

// Each name's ink, found by drawing the picture without it, lies inside its
// area, and the area is no larger than the name needs.
void TestMedidas::areasCoverTheirNames() {
    FrmMedidas w;
    const DesenhoMedidas& d = w.desenho();
    QCOMPARE(d.etiquetas(), etiquetas);
    QCOMPARE(d.areas().size(), FrmMedidas::NumeroAreas);
    const QImage inteira = imagem(d);
    const QRect quadro(QPoint(0, 0), d.tamanho());
    for (int i = 0; i < FrmMedidas::NumeroAreas; ++i) {
        const QRect area = d.areas()[i];
        // The bounding box of the pixels that change when name i is left out is that name's ink.
        const QRect tinta = diferenca(inteira, imagem(d, i));
        // An empty difference would mean leaving the name out changed nothing.
        QVERIFY2(!tinta.isEmpty(), qPrintable(etiquetas[i]));
        QVERIFY2(area.contains(tinta), qPrintable(etiquetas[i]));
        // Area slack is at most 10 pixels of width and 14 of height: ink 40×12 allows an area up
        // to 50×26.
        QVERIFY2(area.width() <= tinta.width() + 10 && area.height() <= tinta.height() + 14,
                 qPrintable(etiquetas[i]));
        QVERIFY(quadro.contains(area));
        QVERIFY(!area.intersects(d.lugarImpressao()));
        // Only earlier areas are checked, so each pair is tested once.
        for (int j = 0; j < i; ++j)
            QVERIFY(!area.intersects(d.areas()[j]));
        // The window's clickable areas are those of the drawing, and nothing covers them.
        QCOMPARE(w.Image2[size_t(i)]->geometry(), area);
        // childAt at the area's centre must return the area widget itself; any sibling on top
        // would be returned instead.
        QCOMPARE(w.Picture1->childAt(area.center()), w.Image2[size_t(i)]);
        QCOMPARE(w.Image2[size_t(i)]->cursor().shape(), Qt::PointingHandCursor);
    }
    // The picture the window shows is the drawing.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.Picture1->size(), d.tamanho());
    QImage mostrada = w.Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Full-width strip below the print button's bottom edge. Only this strip is compared, because
    // the button widget is painted over the picture above it.
    const QRect semBotao = QRect(0, d.lugarImpressao().bottom() + 1, d.tamanho().width(),
                                 d.tamanho().height() - d.lugarImpressao().bottom() - 1);
    QCOMPARE(mostrada.copy(semBotao), inteira.copy(semBotao));
}

void TestMedidas::clickingANameOpensItsEntry() {
    AbridorFalso abridor;
    FrmMedidas w;
    w.defineAbridor(&abridor);
    w.resize(1000, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Weights and Measures"));
    for (int i = 0; i < FrmMedidas::NumeroAreas; ++i) {
        QWidget* area = w.Image2[size_t(i)];
        // Scrolls each area into view first, because at 1000×700 some areas may lie outside the
        // viewport and would miss the click.
        w.Rolagem->ensureWidgetVisible(area);
        QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
    }
    // Clicks go in label order, so the recorded words must match the labels one to one, duplicates
    // included.
    QCOMPARE(abridor.palavras, etiquetas);
    // A click beside the names opens nothing.
    QTest::mouseClick(w.Picture1, Qt::LeftButton, {},
                      QPoint(w.desenho().tamanho().width() / 2, 60));
    // The count is unchanged, so the click at mid-width, 60 pixels down, opened nothing.
    QCOMPARE(abridor.palavras.size(), FrmMedidas::NumeroAreas);
}

void TestMedidas::pressOnOneNameReleaseOnAnother() {
    AbridorFalso abridor;
    FrmMedidas w;
    w.defineAbridor(&abridor);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget* talent = w.Image2[0];
    QTest::mousePress(talent, Qt::LeftButton, {}, talent->rect().center());
    // The release reaches Talent's widget at a point 200 pixels below where the press was, outside
    // its rect, and must not count as a click.
    QTest::mouseRelease(talent, Qt::LeftButton, {}, talent->rect().center() + QPoint(0, 200));
    QVERIFY(abridor.palavras.isEmpty());
}

void TestMedidas::centresOnResize() {
    FrmMedidas w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const int largura = w.desenho().tamanho().width();
    w.resize(largura + 300, 800);
    // QTRY waits for the resize to reach the scroll area. 300 spare pixels centre the picture at x
    // = 300/2 = 150.
    QTRY_COMPARE(w.Rolagem->viewport()->width(), largura + 300);
    QCOMPARE(w.Picture1->x(), 150);
    QCOMPARE(w.Picture1->y(), 0);
    // Narrower than the table: at the left edge, the rest reached by scrolling.
    w.resize(largura / 2, 400);
    QTRY_VERIFY(w.Rolagem->viewport()->width() < largura);
    QCOMPARE(w.Picture1->x(), 0);
    QCOMPARE(w.Picture1->y(), 0);
    QVERIFY(w.Rolagem->horizontalScrollBar()->maximum() > 0);
    // 100 spare pixels put the left edge at 50. QTRY allows for the re-centring arriving after the
    // resize.
    w.resize(largura + 100, 800);
    QTRY_COMPARE(w.Picture1->x(), 50);
}

void TestMedidas::prints() {
    FrmMedidas w;
    w.show();
    const QString pdf = dir_->filePath(QStringLiteral("medidas.pdf"));
    // Output goes to a PDF file in the temporary folder. No message after the click means printing
    // succeeded.
    DefineImpressoraPdf(pdf);
    QTest::mouseClick(w.Image1, Qt::LeftButton);
    QVERIFY(messages_.isEmpty());
    QVERIFY(QFile(pdf).size() > 0);
    // One page, the table's text on it, at the table's own size.
    QProcess texto;
    // Layout mode writes to standard output ("-"). The wait is limited to 20 seconds.
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(texto.waitForFinished(20000));
    const QString pagina = QString::fromUtf8(texto.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so exactly one means one page.
    QCOMPARE(pagina.count(u'\f'), 1);
    for (const QString& t : {QStringLiteral("Weights and Measures of the Bible"),
                             QStringLiteral("Talent"), QStringLiteral("3,000 shekels"),
                             QStringLiteral("Handbreadth"), QStringLiteral("Ex.25:25")})
        QVERIFY2(pagina.contains(t), qPrintable(t));
    QProcess info;
    // Bounding-box mode emits markup giving every word's box in points.
    info.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVERIFY(info.waitForFinished(20000));
    const QString caixas = QString::fromUtf8(info.readAllStandardOutput());
    // The title's first word starts near the page's top-left corner and the
    // last note ends where the picture does: 72 points to the inch, 96 pixels.
    const QRegularExpression titulo(
        QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Weights</word>"));
    const QRegularExpressionMatch m = titulo.match(caixas);
    QVERIFY(m.hasMatch());
    // Both coordinates under 72 points put the title within an inch of the top-left corner.
    QVERIFY(m.captured(1).toDouble() < 72);
    QVERIFY(m.captured(2).toDouble() < 72);
    const QRegularExpression fim(QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>approximate.</word>"));
    const QRegularExpressionMatch f = fim.match(caixas);
    QVERIFY(f.hasMatch());
    // Nothing runs off the page.
    const QRegularExpression folha(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const QRegularExpressionMatch pg = folha.match(caixas);
    QVERIFY(pg.hasMatch());
    const QRegularExpression palavra(
        QStringLiteral("xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int palavras = 0;
    // Each word's right and bottom edges must stay more than 18 points inside the page. The loop
    // also counts words.
    for (auto it = palavra.globalMatch(caixas); it.hasNext(); ++palavras) {
        const QRegularExpressionMatch p = it.next();
        QVERIFY2(p.captured(1).toDouble() < pg.captured(1).toDouble() - 18,
                 qPrintable(p.captured(3)));
        QVERIFY2(p.captured(2).toDouble() < pg.captured(2).toDouble() - 18,
                 qPrintable(p.captured(3)));
    }
    // Over 100 words stops a nearly blank page from passing the loop vacuously.
    QVERIFY(palavras > 100);
    // The picture's left edge is taken as 24 pixels left of the title, converted at 0.75 points
    // per pixel: 18 points. With a title at 54 that gives 36. For an 800-pixel drawing (600
    // points), the span to the last word's right edge must lie between 360 and 600.
    const double margem = m.captured(1).toDouble() - 24 * 0.75;
    QVERIFY(f.captured(1).toDouble() - margem < w.desenho().tamanho().width() * 0.75);
    QVERIFY(f.captured(1).toDouble() - margem > w.desenho().tamanho().width() * 0.75 * 0.6);
}

void TestMedidas::printFailureOffersPdf() {
    FrmMedidas w;
    w.show();
    // With no printer, one click shows exactly one message, checked by its opening text and its
    // title.
    DefineSemImpressora();
    QTest::mouseClick(w.Image1, Qt::LeftButton);
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].texto.startsWith(QStringLiteral("Error 484\n\n")));
    QCOMPARE(messages_[0].titulo, QStringLiteral("Lumora"));

    // Taking the offer saves the table as a PDF file the user names.
    const QString pdf = dir_->filePath(QStringLiteral("escolhido"));
    // The second attempt answers with the alternative, which takes the offered PDF. The file
    // dialog returns a path with no extension, and the file is expected at that path plus ".pdf".
    InterceptaMensagens([this](const Mensagem& m) {
        messages_ << m;
        return int(RespAlternativa);
    });
    InterceptaArquivos([&](const QString&, const QString&) { return pdf; });
    QTest::mouseClick(w.Image1, Qt::LeftButton);
    // Two messages in total: the second click added one more.
    QCOMPARE(messages_.size(), 2);
    QVERIFY(QFile(pdf + QStringLiteral(".pdf")).size() > 0);
}

void TestMedidas::escCloses() {
    // Allocated on the heap and watched by QPointer, because Esc is expected to destroy the
    // window. QTRY waits for the pointer to become null.
    QPointer<FrmMedidas> w = new FrmMedidas;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::keyClick(w->Image1, Qt::Key_Escape);
    QTRY_VERIFY(!w);
}

// Our own entries: head-words in capitals and in order, each with a text,
// every reference in the program's short form and leading to its passage.
void TestMedidas::ownEntriesReadWell() {
    QFile file(fixturePath(QStringLiteral("../../data/dictionary/measures.dic")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Carriage returns are rejected, so the file must use LF line endings only.
    QVERIFY(!bytes.contains('\r'));
    const QString texto = QString::fromUtf8(bytes);
    // Decoding and re-encoding must reproduce the bytes, which fails if the file has invalid
    // UTF-8.
    QCOMPARE(texto.toUtf8(), bytes);
    QStringList cabecas;
    int linhasDeTexto = 0;
    // Lines starting with '>' are head-words, and the rest are text of the current entry.
    // linhasDeTexto counts text lines since the last head-word and is checked when the next one
    // starts and after the loop, so no entry is empty.
    for (const QString& linha : texto.split(u'\n', Qt::SkipEmptyParts)) {
        if (linha.startsWith(u'>')) {
            QCOMPARE(linha.mid(1), linha.mid(1).toUpper());
            if (!cabecas.isEmpty()) QVERIFY2(linhasDeTexto > 0, qPrintable(cabecas.last()));
            cabecas << linha.mid(1);
            linhasDeTexto = 0;
        } else {
            // Text before the first head-word fails.
            QVERIFY(!cabecas.isEmpty());
            ++linhasDeTexto;
        }
    }
    QVERIFY(linhasDeTexto > 0);
    QVERIFY(cabecas.contains(QStringLiteral("SEAH")));
    QStringList ordenadas = cabecas;
    ordenadas.sort(Qt::CaseInsensitive);
    // Comparing with a case-insensitively sorted copy requires the head-words to be in order
    // already.
    QCOMPARE(cabecas, ordenadas);

    // Anything that looks like a reference must be one.
    const QRegularExpression ref(QStringLiteral("\\b[1-3]?[A-Za-z]+\\.[0-9]+(:[0-9]+(-[0-9]+)?)?"));
    int refs = 0;
    for (auto it = ref.globalMatch(texto); it.hasNext();) {
        const QString r = it.next().captured();
        QVERIFY2(ValidaTrecho(r), qPrintable(r));
        QVERIFY2(!trecho(r).isEmpty(), qPrintable(r));
        ++refs;
    }
    QVERIFY(refs >= 20);
}

// Every unit name of the table finds its own entry in the built dictionary:
// the first head-word that begins with it is the unit itself.
void TestMedidas::everyUnitHasAnEntry() {
    // Reads the built dictionary from the program's directory, not the source file above.
    QFile file(QDir(programDir()).filePath(QStringLiteral("bib.dic")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList cabecas;
    // trimmed removes any trailing carriage return or spaces before the '>' test.
    for (const QByteArray& linha : file.readAll().split('\n'))
        if (const QString l = QString::fromUtf8(linha).trimmed(); l.startsWith(u'>'))
            cabecas << l.mid(1);
    // Checks every label, duplicates included. A longer head-word that begins with the same
    // letters and comes first in the file would be found instead and fail the comparison. An
    // unmatched label leaves primeira empty, which also fails.
    for (const QString& etiqueta : etiquetas) {
        QString primeira;
        for (const QString& c : std::as_const(cabecas))
            if (c.startsWith(etiqueta, Qt::CaseInsensitive)) {
                primeira = c;
                break;
            }
        QCOMPARE(primeira, etiqueta.toUpper());
    }
}

LUMORA_TEST(TestMedidas);
#include "tst_medidas.moc"
