/*
 * Exercises the dictionary window FrmDic against a small dictionary that usaDicFixture writes into
 * a fresh temporary folder before each test. Each test builds its own FrmDic, whose list already
 * holds the six head-words before it is shown. abre then attaches the recording AbridorFalso,
 * shows the window and activates it. Typing goes to Text1, choices to List1, and the definition
 * appears in RichTextBox1, while requests for passages, searches and selections land in abridor_.
 * cleanup turns authoring off, points both folders back at programDir() and removes the temporary
 * folder, because defineAutoria and DefinePastas set state that outlives one window.
 */
#include "AbridorFalso.h"
#include "DicFixture.h"
#include "Fixture.h"
#include "PontoNoPainel.h"
#include "TestMain.h"

#include "foundation/PalavrasQuentes.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"
#include "reference/FrmDic.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

// The dictionary window driven as a user does: keys typed into the search
// box, clicks on the list, the toolbar and the definition's hot words.
class TestFrmDic final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void abreNoPrimeiroVerbete();
    void digitarCompleta();
    void backspaceEsvazia();
    void cliqueNaLista();
    void destaques();
    void imagem_data();
    void imagem();
    void palavrasEReferenciasNoPainel();
    void barraDeFerramentas();
    void escFecha();
    void botoesDeAutoria();
    void semDicionario_data();
    void semDicionario();

private:
    void abre(FrmDic& w);
    // Holds bib.dic and any pictures or output a test writes; recreated in init so each test
    // starts from the unaltered dictionary.
    std::unique_ptr<QTemporaryDir> dir_;
    // Reset to a fresh recorder in init, so lists from one test never carry into the next.
    AbridorFalso abridor_;
};

void TestFrmDic::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // A failing copy stops the test here, before any window reads the folder.
    QVERIFY(usaDicFixture(dir_->path()));
    abridor_ = AbridorFalso();
}

void TestFrmDic::cleanup() {
    // Authoring is a static switch, so it is turned off before the next test builds a window.
    FrmDic::defineAutoria(false);
    DefinePastas({programDir(), programDir()});
    dir_.reset();
}

void TestFrmDic::abre(FrmDic& w) {
    w.defineAbridor(&abridor_);
    w.resize(700, 450);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Made active so typed keys and focus checks reach this window.
    QApplication::setActiveWindow(&w);
}

void TestFrmDic::abreNoPrimeiroVerbete() {
    FrmDic w;
    // The list is filled by the constructor, before show.
    QCOMPARE(w.List1->count(), 6);
    abre(w);
    QCOMPARE(w.windowTitle(), QStringLiteral("Dic - AARON"));
    QCOMPARE(w.List1->currentRow(), 0);
    QCOMPARE(w.Text1->text(), QStringLiteral("AARON"));
    // Definitions keep CRLF line ends, the last line included.
    QCOMPARE(w.RichTextBox1->Text(), QStringLiteral("AARON\r\nBrother of Moses Ex.4:14\r\n"));
    QVERIFY(w.RichTextBox1->Locked());
    QCOMPARE(w.Label1->text(), QStringLiteral("Type the word:"));
}

void TestFrmDic::digitarCompleta() {
    FrmDic w;
    abre(w);
    // A Backspace first empties the box (see backspaceEsvazia), so the letters start a new search
    // instead of adding to AARON.
    QTest::keyClick(w.Text1, Qt::Key_Backspace);
    QTest::keyClicks(w.Text1, QStringLiteral("abr"));
    // "abr" completes to the first head-word beginning with it; the added tail stays selected so
    // the next key replaces it.
    QCOMPARE(w.List1->currentItem()->text(), QStringLiteral("ABRAHAM"));
    QCOMPARE(w.Text1->text(), QStringLiteral("ABRAHAM"));
    QCOMPARE(w.Text1->selectedText(), QStringLiteral("AHAM"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Dic - ABRAHAM"));
    // ABRAHAM is one of the head-words with a picture; without the file only
    // the line breaks stand for it.
    QVERIFY(w.RichTextBox1->Text().startsWith(
        QStringLiteral("ABRAHAM\r\n\r\n\r\n\r\n→ Also called ABRAM\r\n")));
    // The next key replaces the completed tail.
    QTest::keyClicks(w.Text1, QStringLiteral("am"));
    QCOMPARE(w.Text1->text(), QStringLiteral("ABRAM"));
    QCOMPARE(w.Text1->selectedText(), QString());
    QCOMPARE(w.windowTitle(), QStringLiteral("Dic - ABRAM"));
    QCOMPARE(w.RichTextBox1->Text(), QStringLiteral("ABRAM\r\n\r\n\r\n\r\nSee ABRAHAM\r\n"));
    // Nothing begins with it: nothing changes.
    QTest::keyClick(w.Text1, Qt::Key_Backspace);
    // No head-word starts with "q": the box keeps the letter but title and definition stay at
    // ABRAM.
    QTest::keyClicks(w.Text1, QStringLiteral("q"));
    QCOMPARE(w.Text1->text(), QStringLiteral("q"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Dic - ABRAM"));
    // A head-word of several words comes from its first word.
    QTest::keyClick(w.Text1, Qt::Key_Backspace);
    QTest::keyClicks(w.Text1, QStringLiteral("jesus"));
    QCOMPARE(w.Text1->text(), QStringLiteral("JESUS, THE CHRIST"));
    QCOMPARE(w.Text1->selectedText(), QStringLiteral(", THE CHRIST"));
}

void TestFrmDic::backspaceEsvazia() {
    FrmDic w;
    abre(w);
    QTest::keyClicks(w.Text1, QStringLiteral("ev"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Dic - EVE"));
    QTest::keyClick(w.Text1, Qt::Key_End);
    // End moves the cursor past the selected tail, so Backspace acts with no selection.
    QTest::keyClick(w.Text1, Qt::Key_Backspace);
    // The whole box, at once, and no search.
    QCOMPARE(w.Text1->text(), QString());
    QCOMPARE(w.windowTitle(), QStringLiteral("Dic - EVE"));
    QCOMPARE(w.List1->currentItem()->text(), QStringLiteral("EVE"));
    // Emptied another way, the empty text finds the first head-word.
    QTest::keyClicks(w.Text1, QStringLiteral("zi"));
    // Ctrl+A then Delete empties the box by deleting a selection, which does search: empty text
    // matches the first head-word, and the box fills with it fully selected.
    QTest::keyClick(w.Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.Text1, Qt::Key_Delete);
    QCOMPARE(w.Text1->text(), QStringLiteral("AARON"));
    QCOMPARE(w.Text1->selectedText(), QStringLiteral("AARON"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Dic - AARON"));
}

void TestFrmDic::cliqueNaLista() {
    FrmDic w;
    abre(w);
    // Item 5 is ZION, the last of the six head-words.
    QListWidgetItem* zion = w.List1->item(5);
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {},
                      w.List1->visualItemRect(zion).center());
    QCOMPARE(w.Text1->text(), QStringLiteral("ZION"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Dic - ZION"));
    // The last entry runs to the end of the file.
    QCOMPARE(w.RichTextBox1->Text(),
             QStringLiteral("ZION\r\nThe last entry of the file\r\nwith a second line\r\n"));
    // Coming forward again keeps what the box names.
    w.hide();
    // Hiding and showing again must leave the entry that Text1 names, not go back to the first
    // row.
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Dic - ZION"));
}

void TestFrmDic::destaques() {
    FrmDic w;
    abre(w);
    QTest::keyClicks(w.Text1, QStringLiteral("abrah"));
    RichTextBox* pane = w.RichTextBox1;
    const QString texto = pane->Text();
    // Selects size characters at pos and reads the selection's bold flag and colour; the colour is
    // masked to its low 24 bits so alpha plays no part.
    const auto formato = [&](qsizetype pos, int size) {
        pane->setSelStart(int(pos));
        pane->setSelLength(size);
        return std::make_pair(pane->SelBold(), pane->SelColor().rgb() & 0xFFFFFF);
    };
    // The seven-letter head-word is bold navy (0x000080).
    QCOMPARE(formato(0, 7), std::make_pair(true, 0x000080u));
    // The first occurrence of each language tag must be bold teal (0x008080); the tag itself
    // labels a failing check.
    for (const char* tag : {"heb.", "gr.", "aram."})
        QVERIFY2(formato(texto.indexOf(QLatin1String(tag)), int(qstrlen(tag))) ==
                     std::make_pair(true, 0x008080u),
                 tag);
    // The second "gr." and the other words stay plain.
    QCOMPARE(formato(texto.lastIndexOf(QStringLiteral("gr.")), 3).first, false);
    QCOMPARE(formato(texto.indexOf(QStringLiteral("Son")), 3).first, false);
    // Reads the font size of the last selection formato made.
    QCOMPARE(pane->SelFontSize(), 11.0);
}

void TestFrmDic::imagem_data() {
    QTest::addColumn<QString>("arquivo");
    QTest::newRow("none") << QString();
    // The test writes n19.png or n19.bmp and expects EVE's definition to show it, so either
    // extension is read.
    QTest::newRow("png") << QStringLiteral("n19.png");
    QTest::newRow("a user's bmp") << QStringLiteral("n19.bmp");
}

void TestFrmDic::imagem() {
    QFETCH(QString, arquivo);
    if (!arquivo.isEmpty()) {
        // A plain 40×30 picture is enough, since only its presence is checked.
        QImage figura(40, 30, QImage::Format_RGB32);
        figura.fill(Qt::darkGreen);
        QVERIFY(figura.save(dir_->filePath(arquivo)));
    }
    FrmDic w;
    abre(w);
    QTest::keyClicks(w.Text1, QStringLiteral("eve"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Dic - EVE"));
    const QString texto = w.RichTextBox1->Text();
    int imagens = 0;
    // Counts fragments with an image format in every block, so the total is the number of pictures
    // the pane shows.
    for (QTextBlock b = w.RichTextBox1->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            imagens += it.fragment().charFormat().isImageFormat();
    if (arquivo.isEmpty()) {
        // Only the line breaks.
        QCOMPARE(imagens, 0);
        QVERIFY(texto.startsWith(QStringLiteral("EVE\r\n\r\n\r\n\r\nWife of Adam")));
    } else {
        QCOMPARE(imagens, 1);
        QVERIFY(texto.startsWith(QStringLiteral("EVE\r\n\r\n")));
        QVERIFY(texto.contains(QStringLiteral("\r\n\r\nWife of Adam")));
    }
    // The pictures of the table follow the head-word, not the word typed.
    QTest::keyClick(w.Text1, Qt::Key_Backspace);
    // With the file present, AARON still shows none: its text runs straight on to "Brother".
    QTest::keyClicks(w.Text1, QStringLiteral("aar"));
    QVERIFY(w.RichTextBox1->Text().startsWith(QStringLiteral("AARON\r\nBrother")));
}

void TestFrmDic::palavrasEReferenciasNoPainel() {
    FrmDic w;
    abre(w);
    QTest::keyClicks(w.Text1, QStringLiteral("abrah"));
    RichTextBox* pane = w.RichTextBox1;
    QWidget* viewport = pane->viewport();

    // A word the index does not know.
    const QPoint terah = pontoDaPalavra(pane, QStringLiteral("Terah"));
    QTest::mouseMove(viewport, terah);
    // An unknown word keeps the default pointer, and a click changes nothing.
    QCOMPARE(pane->MousePointer(), int(RichTextBox::DefaultPointer));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, terah);
    QCOMPARE(w.windowTitle(), QStringLiteral("Dic - ABRAHAM"));

    // A reference: the hand, and the pop-up asked for.
    const QPoint genesis = pontoDaPalavra(pane, QStringLiteral("11:26"));
    QTest::mouseMove(viewport, genesis);
    QCOMPARE(pane->MousePointer(), int(RichTextBox::CustomPointer));
    QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
    // quentes->palavra() holds what a click passes on: the clicked "11:26" resolves to
    // Gn.11:26-27.
    QCOMPARE(w.quentes->palavra(), QStringLiteral("Gn.11:26-27"));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, genesis);
    QCOMPARE(abridor_.trechos, QStringList{QStringLiteral("Gn.11:26-27")});
    QCOMPARE(w.windowTitle(), QStringLiteral("Dic - ABRAHAM"));

    // A dictionary word inside the definition: the same window looks it up.
    const QPoint abram = pontoDaPalavra(pane, QStringLiteral("ABRAM"));
    QTest::mouseMove(viewport, abram);
    QCOMPARE(pane->MousePointer(), int(RichTextBox::CustomPointer));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, abram);
    QCOMPARE(w.windowTitle(), QStringLiteral("Dic - ABRAM"));
    QCOMPARE(w.Text1->text(), QStringLiteral("ABRAM"));
    // The lookup stays inside FrmDic: abridor_ receives no word and still only the one passage.
    QVERIFY(abridor_.palavras.isEmpty());
    QCOMPARE(abridor_.trechos.size(), 1);
}

void TestFrmDic::barraDeFerramentas() {
    FrmDic w;
    abre(w);
    QTest::keyClicks(w.Text1, QStringLiteral("ev"));
    // The first button asks abridor_ to select the current head-word, the second to search for it.
    QTest::mouseClick(w.Image1[0], Qt::LeftButton);
    QCOMPARE(abridor_.selecionar, QStringList{QStringLiteral("EVE")});
    QTest::mouseClick(w.Image1[1], Qt::LeftButton);
    QCOMPARE(abridor_.buscas, QStringList{QStringLiteral("EVE")});
    // Cleared so the comparison proves the copy button wrote the text.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(w.Image1[4], Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), w.RichTextBox1->Text());
    QVERIFY(w.RichTextBox1->hasFocus());
    const QString pdf = dir_->filePath(QStringLiteral("pagina.pdf"));
    // Printing goes to a PDF in the temporary folder; RestauraImpressora right after the click
    // returns output to normal before any check can fail.
    DefineImpressoraPdf(pdf);
    QTest::mouseClick(w.Image1[3], Qt::LeftButton);
    RestauraImpressora();
    QVERIFY(QFileInfo(pdf).size() > 0);
}

void TestFrmDic::escFecha() {
    // Allocated with new because closing deletes the window; guarda becomes null once it is gone.
    FrmDic* w = new FrmDic;
    abre(*w);
    QPointer<FrmDic> guarda(w);
    QTest::keyClick(w->List1, Qt::Key_Escape);
    QTRY_VERIFY(!guarda);
}

void TestFrmDic::botoesDeAutoria() {
    {
        FrmDic w;
        abre(w);
        QVERIFY(!w.Command1->isVisible());
        QVERIFY(!w.Command2->isVisible());
    }
    FrmDic::defineAutoria(true);
    FrmDic w;
    abre(w);
    QCOMPARE(w.Command1->text(), QStringLiteral("Decompilar"));
    QCOMPARE(w.Command2->text(), QStringLiteral("Compilar"));
    QVERIFY(w.Command1->isVisible());
    // The first button writes dic.txt, which must not hold the head-words in plain text.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QFile txt(dir_->filePath(QStringLiteral("dic.txt")));
    QVERIFY(txt.open(QIODevice::ReadOnly));
    QVERIFY(!txt.readAll().contains("ABRAHAM"));
    // The scrambled copy compiles back to the same dictionary.
    QVERIFY(QFile::remove(dir_->filePath(QStringLiteral("bib.dic"))));
    // Rebuilt from dic.txt, bib.dic must equal the dictionary bytes plus one trailing CRLF.
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QFile dic(dir_->filePath(QStringLiteral("bib.dic")));
    QVERIFY(dic.open(QIODevice::ReadOnly));
    QCOMPARE(dic.readAll(), dicFixture() + "\r\n");
}

void TestFrmDic::semDicionario_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << QByteArray();
    // 200000 bytes from a fixed arithmetic sequence: not text, and the same on every run.
    QByteArray binario;
    for (int i = 0; i < 200000; ++i)
        binario += char((i * 40503u) >> 7);
    QTest::newRow("binary") << binario;
    // Lines of words, none of them marking a head-word.
    QTest::newRow("no head-word line") << QByteArray("words\r\nand more words\r\n");
}

// A damaged dictionary gives an empty (or partial) window that still works.
void TestFrmDic::semDicionario() {
    QFETCH(QByteArray, bytes);
    const QString arquivo = dir_->filePath(QStringLiteral("bib.dic"));
    // The good file is removed first; in the missing row nothing replaces it.
    QVERIFY(QFile::remove(arquivo));
    if (!bytes.isEmpty()) QVERIFY(gravaArquivo(arquivo, bytes));
    FrmDic w;
    abre(w);
    // Typing, Backspace and more typing must work on whatever was read.
    QTest::keyClicks(w.Text1, QStringLiteral("abr"));
    QTest::keyClick(w.Text1, Qt::Key_Backspace);
    QTest::keyClicks(w.Text1, QStringLiteral("z"));
    // Only an empty list settles what the window shows; a damaged file may still yield some
    // entries, and then the test only requires that nothing fails.
    if (w.List1->count() == 0) {
        QCOMPARE(w.windowTitle(), QStringLiteral("Dicionário"));
        QCOMPARE(w.Text1->text(), QStringLiteral("z"));
        QVERIFY(w.RichTextBox1->Text().isEmpty());
    }
}

LUMORA_TEST(TestFrmDic);
#include "tst_frmdic.moc"
