/*
 * Qt Test checks for the prophecy window Profecias and its list logic: how PosicaoOrdenada places
 * a title, the list order, the passages shown at load and after a choice, and the copy, export and
 * print buttons. Each slot builds its own window. Tests that click rows show the window first,
 * because seleciona clicks at the row's on-screen rectangle. Pane, clipboard and export texts are
 * compared with what ExtraiTrecho gives for the same short reference; passagem reshapes that text
 * where line ends must be LF only. init gives every test a fresh SaidasIsoladas, so messages,
 * opened files and outputs in its temporary folder never carry over.
 */
#include "Fixture.h"
#include "Referencias.h"
#include "Saidas.h"
#include "TestMain.h"

#include "collections/Profecias.h"
#include "collections/ProfeciasLogica.h"
#include "foundation/Config.h"
#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// What a user sees first: the passage with its line ends as LF only and
// without the single verse's own final line end.
QString passagem(const QString& ref) {
    // ExtraiTrecho is handed a local copy, so the caller's const string is never passed on as a
    // mutable argument.
    QString r = ref;
    QString t = ExtraiTrecho(r);
    // Only CR LF pairs are turned into LF here. A lone CR inside the passage is left as it is, and
    // one at the end is caught by the loop below.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The loop removes every trailing LF or CR, not just one. A passage ending in "vesture.\r\n"
    // therefore ends in "vesture.".
    while (t.endsWith(u'\n') || t.endsWith(u'\r'))
        t.chop(1);
    return t;
}

// Selects the row with this exact title by a real mouse click, so the window must be shown and
// exposed first. A missing or repeated title fails the QCOMPARE, which returns from this helper
// only.
void seleciona(Profecias& w, const QString& titulo) {
    const QList<QListWidgetItem*> found = w.List1->findItems(titulo, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // Scrolling first keeps the item's rectangle inside the viewport; otherwise the click at its
    // centre would hit no item.
    w.List1->scrollToItem(found[0]);
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {},
                      w.List1->visualItemRect(found[0]).center());
    QVERIFY(found[0]->isSelected());
}

} // namespace

// Each slot is a Qt Test function. A slot ending in _data supplies rows to the slot of the same
// name, which reads them with QFETCH.
class TestProfecias final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void sortedPlace_data();
    void sortedPlace();
    void listOrder();
    void opensOnDaniel();
    void choosingARow_data();
    void choosingARow();
    void nothingSelectedEmptiesThePanes();
    void keysAndClicksShowTheMarkedRow();
    void everyReferenceResolves();
    void referencesMatchTheirWrittenForms();
    void copyUsesLineFeedsOnly();
    void exportGoesThroughTheWordProcessor();
    void printsBothPanes();

private:
    // Recreated for every test: it gives an isolated folder (pasta, caminho), the messages shown
    // (mensagens) and the files opened (abertos).
    std::unique_ptr<SaidasIsoladas> saidas_;
};

void TestProfecias::initTestCase() {
    // Runs once before the first test, so every window built below shares this one load from
    // programDir().
    FrmBib::instance().carrega(programDir());
}

void TestProfecias::init() {
    // init runs before each test function and each data row, so no row sees another's messages or
    // files.
    saidas_ = std::make_unique<SaidasIsoladas>();
    QVERIFY(saidas_->pasta.isValid());
}

void TestProfecias::cleanup() {
    saidas_.reset();
}

void TestProfecias::sortedPlace_data() {
    QTest::addColumn<QStringList>("entradas");
    QTest::addColumn<QString>("nova");
    QTest::addColumn<int>("posicao");
    const QStringList lista{QStringLiteral("apple"), QStringLiteral("Banana"),
                            QStringLiteral("banana split"), QStringLiteral("cherry")};
    // Traced against apple, Banana, banana split, cherry: "Blueberry" compares as blueberry. It
    // goes after banana split ('l' > 'a') and before cherry, so 3.
    QTest::newRow("case is ignored") << lista << "Blueberry" << 3;
    // "Banan" is a prefix of Banana, and the shorter text comes first, so 1.
    QTest::newRow("shorter text first") << lista << "Banan" << 1;
    // "banana" equals "Banana" when case is ignored and goes after it. It still comes before the
    // longer "banana split", so 2.
    QTest::newRow("equal goes after") << lista << "banana" << 2;
    QTest::newRow("space before digits") << QStringList{"Isaiah 53:9"} << "Isaiah 53:9 a 12" << 1;
    // Comparison is by character, not by number: '1' < '9', so "Psalms 16:10" goes before "Psalms
    // 16:9", at 0.
    QTest::newRow("character by character") << QStringList{"Psalms 16:9"} << "Psalms 16:10" << 0;
    QTest::newRow("empty list") << QStringList() << "x" << 0;
    QTest::newRow("last") << lista << "date" << 4;
}

void TestProfecias::sortedPlace() {
    QFETCH(QStringList, entradas);
    QFETCH(QString, nova);
    QFETCH(int, posicao);
    QCOMPARE(PosicaoOrdenada(entradas, nova), posicao);
}

void TestProfecias::listOrder() {
    // The same rule gives this order: "Isaiah 62:11" precedes "Isaiah 7:14", and "Psalms 69:21"
    // precedes "Psalms 69:9".
    const QStringList esperada{
        "Daniel 9:24 e 25", "Hosea 11:1",   "Isaiah 53:7",  "Isaiah 53:9",
        "Isaiah 53:9 a 12", "Isaiah 62:11", "Isaiah 7:14",  "Jeremiah 31:15",
        "Micah 5:2",        "Psalms 16:10", "Psalms 16:9",  "Psalms 22:16",
        "Psalms 22:18",     "Psalms 34:20", "Psalms 38:13", "Psalms 41:9",
        "Psalms 68:18",     "Psalms 69:21", "Psalms 69:9",  "Zechariah 11:12 e 13",
        "Zechariah 12:10",  "Zechariah 9:9"};
    // Both the list function and the window's List1 must give this order. A window that reorders
    // or drops rows fails the second comparison.
    QCOMPARE(ListaProfecias(), esperada);
    Profecias w;
    QStringList shown;
    for (int i = 0; i < w.List1->count(); ++i)
        shown << w.List1->item(i)->text();
    QCOMPARE(shown, esperada);
}

void TestProfecias::opensOnDaniel() {
    Profecias w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Prophecies that are fulfilled"));
    QCOMPARE(w.Label1->text(), QStringLiteral("The prophecy: Daniel 9:24 e 25"));
    QCOMPARE(w.Label2->text(), QStringLiteral("Is fulfilled the prophecy: John 4:25 e 26"));
    // Daniel's passages fill the panes at load while no row is marked.
    QVERIFY(w.List1->selectedItems().isEmpty());
    // Pane text keeps CR LF line ends: the heading, a blank line, then the numbered verses.
    QVERIFY(w.Rich1->Text().startsWith(
        QStringLiteral("Daniel 9:24-25\r\n\r\n24 Seventy weeks are determined")));
    QVERIFY(w.Rich1->Text().contains(QStringLiteral("\r\n25 Know therefore and understand")));
    QVERIFY(w.Rich2->Text().startsWith(
        QStringLiteral("John 4:25-26\r\n\r\n25 The woman saith unto him, I know that Messias")));
    QVERIFY(w.Rich2->Text().contains(QStringLiteral("\r\n26 Jesus saith unto her, I that speak")));
    // Both panes are read-only, and every paragraph carries an indent of 100 on each side.
    for (RichTextBox* pane : {w.Rich1, w.Rich2}) {
        QVERIFY(pane->Locked());
        for (const RichParagraph& para : pane->toRichDoc().paragraphs) {
            QCOMPARE(para.leftIndent, 100);
            QCOMPARE(para.rightIndent, 100);
        }
    }
    // Only indices 1 to 3 of Image1 are checked here: print, copy and export.
    QCOMPARE(w.Image1[1]->toolTip(), QStringLiteral("Print"));
    QCOMPARE(w.Image1[2]->toolTip(), QStringLiteral("Copy"));
    QCOMPARE(w.Image1[3]->toolTip(), QStringLiteral("Open in Word"));
}

void TestProfecias::choosingARow_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<QString>("profecia");
    QTest::addColumn<QString>("cumprimento");
    // Columns: the row's title, the caption expected in Label2, and the short references whose
    // passages should fill Rich1 and Rich2.
    QTest::newRow("Isaiah 62:11") << "Isaiah 62:11"
                                  << "Matthew 21:1 a 10"
                                  << "Isa.62:11"
                                  << "Mt.21:1-10";
    QTest::newRow("Zechariah 9:9, same fulfilment") << "Zechariah 9:9"
                                                    << "Matthew 21:1 a 10"
                                                    << "Zec.9:9"
                                                    << "Mt.21:1-10";
    // The caption "Luke:24:50 a 53" has a colon after the book name and must be shown exactly so.
    QTest::newRow("caption kept as written") << "Psalms 68:18"
                                             << "Luke:24:50 a 53"
                                             << "Ps.68:18"
                                             << "Lk.24:50-53";
    // Choosing the row whose passages are already shown at load must leave the same text.
    QTest::newRow("first in the list, shown at load") << "Daniel 9:24 e 25"
                                                      << "John 4:25 e 26"
                                                      << "Dn.9:24-25"
                                                      << "Jn.4:25-26";
    QTest::newRow("range prophecy") << "Isaiah 53:9 a 12"
                                    << "Matthew 27:38"
                                    << "Isa.53:9-12"
                                    << "Mt.27:38";
}

void TestProfecias::choosingARow() {
    QFETCH(QString, titulo);
    QFETCH(QString, legenda);
    QFETCH(QString, profecia);
    QFETCH(QString, cumprimento);
    Profecias w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    seleciona(w, titulo);
    QCOMPARE(w.Label1->text(), QStringLiteral("The prophecy: ") + titulo);
    QCOMPARE(w.Label2->text(), QStringLiteral("Is fulfilled the prophecy: ") + legenda);
    QString ref = profecia;
    // trimmed() drops whitespace on both ends, so only the body of the pane is compared with
    // ExtraiTrecho's text.
    QCOMPARE(w.Rich1->Text().trimmed(), ExtraiTrecho(ref).trimmed());
    ref = cumprimento;
    QCOMPARE(w.Rich2->Text().trimmed(), ExtraiTrecho(ref).trimmed());
}

void TestProfecias::nothingSelectedEmptiesThePanes() {
    Profecias w;
    // Row 3 is "Isaiah 53:9" in the order pinned by listOrder. Selecting it without a click must
    // still replace Daniel's passage.
    w.List1->item(3)->setSelected(true);
    QVERIFY(!w.Rich1->Text().startsWith(QStringLiteral("Daniel")));
    // With no row marked, both labels fall back to their bare prefixes and both panes empty.
    w.List1->clearSelection();
    QCOMPARE(w.Label1->text(), QStringLiteral("The prophecy: "));
    QCOMPARE(w.Label2->text(), QStringLiteral("Is fulfilled the prophecy: "));
    QCOMPARE(w.Rich1->Text(), QString());
    QCOMPARE(w.Rich2->Text(), QString());
    // A title that is no row, even one differing only in case.
    w.Rexibe(QStringLiteral("psalms 16:9"));
    // Label1 echoes the title it was given, but the exact lookup finds no row, so the caption and
    // the pane stay empty.
    QCOMPARE(w.Label1->text(), QStringLiteral("The prophecy: psalms 16:9"));
    QCOMPARE(w.Label2->text(), QStringLiteral("Is fulfilled the prophecy: "));
    QCOMPARE(w.Rich1->Text(), QString());
}

void TestProfecias::everyReferenceResolves() {
    QStringList faults;
    // verificaReferencia returns an empty string when the reference resolves, and a description
    // otherwise. All faults are gathered into one message instead of stopping at the first.
    for (const Profecia& p : TabelaProfecias())
        for (const QString& ref : {p.profecia, p.cumprimento})
            if (const QString fault = verificaReferencia(ref); !fault.isEmpty()) faults << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestProfecias::referencesMatchTheirWrittenForms() {
    // "Book chapter:verse", "... e verse" or "... a verse"; one caption has a
    // colon where a space belongs.
    const QRegularExpression escrita(QStringLiteral("^(.+?)[ :](\\d+):(\\d+)(?: [ea] (\\d+))?$"));
    QStringList faults;
    for (const Profecia& p : TabelaProfecias()) {
        for (const auto& [forma, ref] :
             {std::pair{p.titulo, p.profecia}, std::pair{p.legenda, p.cumprimento}}) {
            const QRegularExpressionMatch m = escrita.match(forma);
            // On a failed match captured() returns empty strings, so building curta first does no
            // harm; the hasMatch test still records the fault.
            QString curta = m.captured(1) + u' ' + m.captured(2) + u':' + m.captured(3);
            if (!m.captured(4).isEmpty()) curta += u'-' + m.captured(4);
            // TituloTrecho gives the passage heading, which must equal the written form shortened.
            if (!m.hasMatch() || TituloTrecho(ref) != curta)
                faults << forma + QStringLiteral(" vs ") + ref;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestProfecias::copyUsesLineFeedsOnly() {
    Profecias w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    seleciona(w, QStringLiteral("Psalms 22:18"));
    // Filling the clipboard with "old" first means a copy that writes nothing leaves "old" and
    // fails the comparison.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    QTest::mouseClick(w.Image1[2], Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(!copied.contains(u'\r'));
    // Layout: label line, passage, blank line, caption line, passage. passagem gives each passage
    // with LF only and no final line end.
    QCOMPARE(copied, QStringLiteral("The prophecy: Psalms 22:18\n") + passagem("Ps.22:18") +
                         QStringLiteral("\n\nIs fulfilled the prophecy: John 19:24\n") +
                         passagem("Jn.19:24"));
    QVERIFY(copied.contains(QStringLiteral("\n18 They part my garments among them, and cast "
                                           "lots upon my vesture.\n\nIs fulfilled")));
    QVERIFY(saidas_->mensagens.isEmpty());
}

void TestProfecias::exportGoesThroughTheWordProcessor() {
    // The aviso setting is written to ArquivoAviso() before the window is built. The QVERIFY fails
    // the test if the write fails.
    QVERIFY(EscreveConfig(QStringLiteral("system"), QStringLiteral("aviso"), QStringLiteral("1"),
                          ArquivoAviso()));
    Profecias w;
    // Image1[3] is the export button. With no row chosen, Daniel's pair is exported.
    QTest::mouseClick(w.Image1[3], Qt::LeftButton);
    const QString file = saidas_->caminho(QStringLiteral("temp/temp1.rtf"));
    // The only file opened must be temp/temp1.rtf inside the isolated folder.
    QCOMPARE(saidas_->abertos, QStringList{file});
    QFile rtf(file);
    QVERIFY(rtf.open(QIODevice::ReadOnly));
    const RichDoc doc = LeRtf(rtf.readAll());
    const QString expected =
        QStringLiteral("The prophecy: Daniel 9:24 e 25\n") + passagem("Dn.9:24-25") +
        QStringLiteral("\n\nIs fulfilled the prophecy: John 4:25 e 26\n") + passagem("Jn.4:25-26");
    QStringList paragraphs;
    for (const RichParagraph& para : doc.paragraphs)
        paragraphs << para.text();
    // Read back, each RTF paragraph is one line of the same layout as the copy, and the blank
    // lines become empty paragraphs.
    QCOMPARE(paragraphs, expected.split(u'\n'));
    QVERIFY(saidas_->mensagens.isEmpty());
}

void TestProfecias::printsBothPanes() {
    // Without pdftotext the printed text cannot be read back, so the test is skipped rather than
    // failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString pdf = saidas_->caminho(QStringLiteral("out.pdf"));
    // Printing goes to this PDF file instead of a printer.
    DefineImpressoraPdf(pdf);
    Profecias w;
    QTest::mouseClick(w.Image1[1], Qt::LeftButton);
    QVERIFY(saidas_->mensagens.isEmpty());
    QProcess p;
    // "-" makes pdftotext write the text to standard output. The wait allows up to 30 seconds.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    // Compatibility form, so the printer's ligatures read as plain letters.
    const QString text = QString::fromUtf8(p.readAllStandardOutput())
                             .normalized(QString::NormalizationForm_KC)
                             .simplified();
    // simplified() turned every run of whitespace into one space, line breaks included, so phrases
    // wrapped across printed lines still match. Parts from both panes are checked.
    for (const char* part :
         {"The prophecy: Daniel 9:24 e 25", "24 Seventy weeks",
          "Is fulfilled the prophecy: John 4:25 e 26", "26 Jesus saith unto her"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
}

// The panes always show the row the list marks: by click, by Up and Down.
void TestProfecias::keysAndClicksShowTheMarkedRow() {
    Profecias w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // marcada gives the marked title only when exactly one row is selected, and an empty string
    // otherwise, so a double mark fails too.
    const auto marcada = [&w] {
        const QList<QListWidgetItem*> sel = w.List1->selectedItems();
        return sel.size() == 1 ? sel.first()->text() : QString();
    };
    const auto confere = [&](const QString& titulo) {
        QCOMPARE(marcada(), titulo);
        QCOMPARE(w.Label1->text(), QStringLiteral("The prophecy: ") + titulo);
    };
    seleciona(w, QStringLiteral("Micah 5:2"));
    confere(QStringLiteral("Micah 5:2"));
    seleciona(w, QStringLiteral("Hosea 11:1"));
    confere(QStringLiteral("Hosea 11:1"));
    // Down from Hosea 11:1 (row 1) reaches Isaiah 53:7 (row 2), then Isaiah 53:9; Up returns to
    // 53:7. Label1 must follow each move.
    QTest::keyClick(w.List1, Qt::Key_Down);
    confere(QStringLiteral("Isaiah 53:7"));
    QTest::keyClick(w.List1, Qt::Key_Down);
    confere(QStringLiteral("Isaiah 53:9"));
    QTest::keyClick(w.List1, Qt::Key_Up);
    confere(QStringLiteral("Isaiah 53:7"));
}

LUMORA_TEST(TestProfecias);

#include "tst_profecias.moc"
