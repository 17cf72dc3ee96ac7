/*
 * Qt Test suite that drives the Bible reader window through its book list, chapter combo, page
 * pane, note pane and icon buttons, then checks titles, page text and the note files on disk. Each
 * test gets a fresh temporary folder from init, holding a copy of Books.dat and the work folders,
 * and cleanup deletes it. initTestCase loads the text once and routes every message box, file
 * dialog and desktop call through lambdas. Those lambdas record each box in messages_ and reply
 * from choices_ or answer_, so a test must set those fields before the action that raises a box.
 * writeNote and readNote reach note files by title through ArquivoNota.
 */
#include "AbridorFalso.h"
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "reader/Biblia.h"
#include "reader/Notas.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

// Test class; its private slots run in declaration order, each wrapped by init and cleanup, and
// the fields below carry the scripted replies and recorded boxes between a test and the
// interceptors.
class TestBiblia final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void opensOnGenesisIntroduction();
    void typeAhead();
    void keysAtTheEnds();
    void chapterPageAndTitle();
    void missingBooksDat();
    void placeholderNeverStored();
    void noteSavedShownAndDeleted();
    void spacesOnlyNoteDeletesFile();
    void deleteWithConfirmation();
    void nextNoteFromMalachi();
    void unwritableNoteIsKept();
    void corruptNoteFile();
    void copyAndRandomPage();
    void promiseButtonAsksForTheBox();
    void readersAreIndependent();
    void typingReachesJohnInANewReader();
    void separatorIsNeverAPage();
    void separatorDrawnAsARule();
    void keyHelpLineFits();
    void viewingNeverRewrites_data();
    void viewingNeverRewrites();
    void failedSaveOffersChoices_data();
    void failedSaveOffersChoices();
    void otherInstanceChangedTheNote_data();
    void otherInstanceChangedTheNote();
    void unchangedNoteNeverRevivesADeletedOne();
    void unsupportedFeaturesKeptAsOriginal();
    void missingChapterShowsNoOtherPage();
    void plainTextNoteIsShown();

private:
    void writeNote(const QString& title, const QByteArray& rtf = "{\\rtf1 a note\\par}");
    QByteArray readNote(const QString& title) const;
    // Owned temporary folder: created in init, deleted in cleanup, so no note outlives its test.
    QTemporaryDir* dir_ = nullptr;
    // Every message box raised during the current test, in order; tests compare its size to count
    // boxes, so any unexpected box fails them.
    QList<Mensagem> messages_;
    // Reply to boxes that offer no list of choices; reset to RespSim before every test.
    int answer_ = RespSim;
    // Answers given in turn to Escolhe boxes (RespEscolha + index); the
    // others get answer_.
    QList<int> choices_;
    // Path handed back by every file dialog; empty unless a test sets it.
    QString savePath_;
};

// Runs once for the whole run: the lambdas capture this and read the fields at call time, so
// values a test sets later still reach them.
void TestBiblia::initTestCase() {
    FrmBib::instance().carrega(programDir());
    InterceptaMensagens([this](const Mensagem& m) {
        messages_ << m;
        // A box with choices and no scripted answer left gets -1, which the data tables treat as
        // Esc; an unplanned choice box therefore leaves the reader where it was.
        if (!m.escolhas.isEmpty()) return choices_.isEmpty() ? -1 : choices_.takeFirst();
        return answer_;
    });
    InterceptaArquivos([this](const QString&, const QString&) { return savePath_; });
    InterceptaDesktop([](const QString&) { return true; });
}

// Fresh folder per test: Books.dat is copied in because the reader reads it from the work folder,
// and missingBooksDat deletes only this copy.
void TestBiblia::init() {
    dir_ = new QTemporaryDir;
    QFile::copy(programDir() + QStringLiteral("/Books.dat"),
                dir_->filePath(QStringLiteral("Books.dat")));
    // Both entries given to DefinePastas point at the temporary folder, so every file the reader
    // writes lands where the test can inspect it; CriaPastasTrabalho must follow so the notes
    // folder exists there.
    DefinePastas({dir_->path(), dir_->path()});
    CriaPastasTrabalho();
    // Clearing the scripted replies keeps one test's leftover answers from steering the next.
    messages_.clear();
    answer_ = RespSim;
    choices_.clear();
    savePath_.clear();
}

// Deleting the QTemporaryDir removes the folder with every note written during the test.
void TestBiblia::cleanup() {
    delete dir_;
    dir_ = nullptr;
}

// Default body is a minimal RTF note. A failing QVERIFY here returns only from this helper, but
// the test is still marked failed.
void TestBiblia::writeNote(const QString& title, const QByteArray& rtf) {
    QFile f(ArquivoNota(title));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(rtf);
}

// A missing or unreadable file gives an empty array, so callers compare contents without a
// separate exists check.
QByteArray TestBiblia::readNote(const QString& title) const {
    QFile f(ArquivoNota(title));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// 67 rows: 66 books plus the separator of 34 underscores at row 39, between Malachi and Matthew at
// row 40. Genesis gets 51 combo entries, entry "0" being the introduction before chapters 1 to 50,
// and the introduction's window title adds " - Coment".
void TestBiblia::opensOnGenesisIntroduction() {
    Biblia b;
    QCOMPARE(b.List1->count(), 67);
    QCOMPARE(b.List1->item(39)->text(), QString(34, u'_'));
    QCOMPARE(b.List1->item(40)->text(), QStringLiteral("Matthew"));
    QCOMPARE(b.List1->currentRow(), 0);
    QCOMPARE(b.Combo1->count(), 51);
    QCOMPARE(b.Combo1->currentText(), QStringLiteral("0"));
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS"));
    QCOMPARE(b.windowTitle(), QStringLiteral("GENESIS - Coment"));
    QVERIFY(b.RichTextBox2->Text().startsWith(QStringLiteral("Genesis\r\nAutor:")));
    QVERIFY(b.RichTextBox2->Locked());
    QCOMPARE(b.Label5->text(), QStringLiteral("Digite o nome do livro:"));
    QVERIFY(b.PicAnota->isHidden());
}

// Type-ahead: "e" then "x" completes to Exodus with the rest, "odus", selected so the next key
// replaces it; Exodus then has 41 entries, its introduction plus 40 chapters.
void TestBiblia::typeAhead() {
    Biblia b;
    b.show();
    QTest::keyClicks(b.Text1, QStringLiteral("e"));
    QTest::keyClicks(b.Text1, QStringLiteral("x"));
    QCOMPARE(b.List1->currentRow(), 1);
    QCOMPARE(b.Text1->text(), QStringLiteral("Exodus"));
    QCOMPARE(b.Text1->selectedText(), QStringLiteral("odus"));
    QCOMPARE(b.titulo(), QStringLiteral("EXODUS"));
    QCOMPARE(b.Combo1->count(), 41);
    // Backspace empties the box but leaves the list on Exodus; typing "i" afterwards picks I
    // Samuel, the first book in list order that starts with it.
    QTest::keyClick(b.Text1, Qt::Key_Backspace);
    QCOMPARE(b.Text1->text(), QString());
    QCOMPARE(b.List1->currentRow(), 1);
    QTest::keyClicks(b.Text1, QStringLiteral("i"));
    QCOMPARE(b.List1->currentItem()->text(), QStringLiteral("I Samuel"));
}

// Arrow keys in the book box: Left and Right step the chapter combo, Up and Down step the book
// list, and each stops at its end instead of wrapping.
void TestBiblia::keysAtTheEnds() {
    Biblia b;
    b.show();
    // Left on entry 0 and Up on Genesis do nothing.
    QTest::keyClick(b.Text1, Qt::Key_Left);
    QCOMPARE(b.Combo1->currentIndex(), 0);
    QTest::keyClick(b.Text1, Qt::Key_Up);
    QCOMPARE(b.List1->currentRow(), 0);
    QTest::keyClick(b.Text1, Qt::Key_Right);
    QCOMPARE(b.Combo1->currentIndex(), 1);
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS 1"));
    // Down at Revelation and Right on its last chapter do nothing.
    b.List1->setCurrentRow(66);
    b.Combo1->setCurrentIndex(22);
    QTest::keyClick(b.Text1, Qt::Key_Down);
    QCOMPARE(b.List1->currentRow(), 66);
    QTest::keyClick(b.Text1, Qt::Key_Right);
    QCOMPARE(b.Combo1->currentIndex(), 22);
    QCOMPARE(b.titulo(), QStringLiteral("REVELATION 22"));
    // Up from Revelation lands on Jude at its introduction, so the title has no chapter number.
    QTest::keyClick(b.Text1, Qt::Key_Up);
    QCOMPARE(b.List1->currentRow(), 65);
    QCOMPARE(b.titulo(), QStringLiteral("JUDE"));
}

// Row 9 is II Samuel. The page title reaches the window title, the print button's tooltip and the
// annotations button's tooltip, and opens the page as a bold first block.
void TestBiblia::chapterPageAndTitle() {
    Biblia b;
    b.List1->setCurrentRow(9);
    b.Combo1->setCurrentIndex(3);
    QCOMPARE(b.titulo(), QStringLiteral("II SAMUEL 3"));
    QCOMPARE(b.windowTitle(), QStringLiteral("II SAMUEL 3"));
    QCOMPARE(b.Icones[7]->toolTip(), QStringLiteral("Print II SAMUEL 3"));
    QCOMPARE(b.Icones[0]->toolTip(), QStringLiteral("Annotations for: II SAMUEL 3"));
    const QTextBlock title = b.RichTextBox2->document()->firstBlock();
    QCOMPARE(title.text(), QStringLiteral("II SAMUEL 3"));
    QVERIFY(title.begin().fragment().charFormat().font().bold());
    QVERIFY(b.RichTextBox2->Text().contains(QStringLiteral("\r\n39 And I am this day weak")));
    // The hidden page pane is what prints, with the whole page selected.
    b.Icones[7]->click();
    QVERIFY(b.RichTextBox1->Text().startsWith(QStringLiteral("II SAMUEL 3\r\n")));
    QCOMPARE(b.RichTextBox1->SelLength(), b.RichTextBox1->Text().size());
}

// Without Books.dat there are no introductions: the combo still reads "0", but the page and title
// are chapter 1.
void TestBiblia::missingBooksDat() {
    QFile::remove(dir_->filePath(QStringLiteral("Books.dat")));
    Biblia b;
    QCOMPARE(b.Combo1->currentText(), QStringLiteral("0"));
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS 1"));
    QVERIFY(b.RichTextBox2->Text().contains(QStringLiteral("1 In the beginning God created")));
    // Choosing the introduction again still shows chapter 1.
    b.List1->setCurrentRow(40);
    QCOMPARE(b.titulo(), QStringLiteral("MATTHEW 1"));
}

// The note pane opened on an empty note shows TextoPadraoNota wholly selected, so the first key
// replaces it. Leaving with only that text must create no file at all, hence the empty notes
// folder.
void TestBiblia::placeholderNeverStored() {
    Biblia b;
    b.Icones[0]->click();
    QVERIFY(b.PicAnota->isVisibleTo(&b));
    QCOMPARE(b.Rich3->Text(), TextoPadraoNota());
    QCOMPARE(b.Rich3->SelText(), TextoPadraoNota());
    b.Combo1->setCurrentIndex(1);
    QVERIFY(!QFile::exists(ArquivoNota(QStringLiteral("GENESIS"))));
    QVERIFY(QDir(dir_->filePath(QStringLiteral("notas"))).isEmpty());
}

// Ctrl+N on the window opens the note pane for chapter 1, empty because no note exists yet.
void TestBiblia::noteSavedShownAndDeleted() {
    {
        Biblia b;
        b.Combo1->setCurrentIndex(1);
        QTest::keyClick(&b, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(b.PicAnota->isVisibleTo(&b));
        QCOMPARE(b.Rich3->Text(), QString());
        b.Rich3->setText(QStringLiteral("Light on the first day"));
        b.Rich3->setSelStart(0);
        b.Rich3->setSelLength(5);
        b.Rich3->setSelBold(true);
        // Moving to chapter 2 saves chapter 1's note and hides the pane, since chapter 2 has none.
        // Coming back reloads it with the bold run kept; the indent of 80 is what the reload
        // reports.
        b.Combo1->setCurrentIndex(2);
        QVERIFY(QFile::exists(ArquivoNota(QStringLiteral("GENESIS 1"))));
        QVERIFY(b.PicAnota->isHidden());
        b.Combo1->setCurrentIndex(1);
        QVERIFY(b.PicAnota->isVisibleTo(&b));
        QCOMPARE(b.Rich3->Text(), QStringLiteral("Light on the first day"));
        b.Rich3->setSelStart(0);
        b.Rich3->setSelLength(5);
        QVERIFY(b.Rich3->SelBold());
        QCOMPARE(b.Rich3->SelIndent(), 80);
        // Closing saves too.
        b.Rich3->setText(QStringLiteral("Changed before closing"));
        QVERIFY(b.close());
    }
    Biblia again;
    again.Combo1->setCurrentIndex(1);
    QCOMPARE(again.Rich3->Text(), QStringLiteral("Changed before closing"));
}

// A note holding only spaces counts as empty: leaving the chapter deletes its file instead of
// saving blanks.
void TestBiblia::spacesOnlyNoteDeletesFile() {
    writeNote(QStringLiteral("GENESIS 2"));
    Biblia b;
    b.Combo1->setCurrentIndex(2);
    QVERIFY(b.PicAnota->isVisibleTo(&b));
    b.Rich3->setText(QStringLiteral("    "));
    b.Combo1->setCurrentIndex(3);
    QVERIFY(!QFile::exists(ArquivoNota(QStringLiteral("GENESIS 2"))));
}

// Row 30 is Obadiah. Icones2[6] deletes the note after a yes/no box; with RespNao exactly one box
// appears and the file stays.
void TestBiblia::deleteWithConfirmation() {
    writeNote(QStringLiteral("OBADIAH 1"));
    Biblia b;
    b.List1->setCurrentRow(30);
    b.Combo1->setCurrentIndex(1);
    QVERIFY(b.PicAnota->isVisibleTo(&b));
    answer_ = RespNao;
    b.Icones2[6]->click();
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_[0].texto, QStringLiteral("Want to delete this annotation?"));
    QCOMPARE(messages_[0].titulo, QStringLiteral("Confirmation"));
    QVERIFY(QFile::exists(ArquivoNota(QStringLiteral("OBADIAH 1"))));
    // A book of one chapter has no step forward: the reader ends on the introduction.
    answer_ = RespSim;
    b.Icones2[6]->click();
    QVERIFY(!QFile::exists(ArquivoNota(QStringLiteral("OBADIAH 1"))));
    // After the delete the reader is back on entry 0, because Obadiah has only one chapter.
    QCOMPARE(b.Combo1->currentIndex(), 0);
}

// Starting from Malachi 4 at row 38, the next-note button Icones2[8] skips the separator and finds
// the note on Matthew's introduction, row 40 entry 0.
void TestBiblia::nextNoteFromMalachi() {
    writeNote(QStringLiteral("MATTHEW"));
    Biblia b;
    b.List1->setCurrentRow(38);
    b.Combo1->setCurrentIndex(4);
    b.Icones2[8]->click();
    QCOMPARE(b.List1->currentRow(), 40);
    QCOMPARE(b.Combo1->currentIndex(), 0);
    QCOMPARE(b.titulo(), QStringLiteral("MATTHEW"));
    // A second press finds no later note and raises one box saying so.
    b.Icones2[8]->click();
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_[0].texto, QStringLiteral("No more chapters commented"));
}

// AbreNotas(false) opens the note pane directly, without a key or button.
void TestBiblia::unwritableNoteIsKept() {
    Biblia b;
    b.Combo1->setCurrentIndex(1);
    b.AbreNotas(false);
    b.Rich3->setText(QStringLiteral("Precious thoughts"));
    // A folder where the note file should be makes the write fail.
    QDir().mkpath(ArquivoNota(QStringLiteral("GENESIS 1")));
    // The failing save blocks the move: one box naming the failure, the reader still on chapter 1
    // and the typed text still in the pane.
    b.Combo1->setCurrentIndex(2);
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].texto.contains(QStringLiteral("could not be saved")));
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS 1"));
    QCOMPARE(b.Combo1->currentIndex(), 1);
    QCOMPARE(b.Rich3->Text(), QStringLiteral("Precious thoughts"));
    // Nor does the window close on it.
    QVERIFY(!b.close());
    // With the blocking folder gone, close succeeds and its save writes the file.
    QDir().rmdir(ArquivoNota(QStringLiteral("GENESIS 1")));
    QVERIFY(b.close());
    QVERIFY(QFile::exists(ArquivoNota(QStringLiteral("GENESIS 1"))));
}

// 2000 generated bytes that do not load as a note: the pane opens empty instead of failing.
void TestBiblia::corruptNoteFile() {
    QByteArray junk;
    for (int i = 0; i < 2000; ++i)
        junk += char((i * 97 + 5) % 256);
    writeNote(QStringLiteral("GENESIS 3"), junk);
    Biblia b;
    b.Combo1->setCurrentIndex(3);
    QVERIFY(b.PicAnota->isVisibleTo(&b));
    QCOMPARE(b.Rich3->Text(), QString());
    // Leaving without writing keeps the unreadable file for the user to rescue.
    b.Combo1->setCurrentIndex(4);
    QFile kept(ArquivoNota(QStringLiteral("GENESIS 3")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), junk);
    // Writing over it says so once and keeps the old file beside the new note.
    b.show();
    b.Combo1->setCurrentIndex(3);
    QTest::keyClicks(b.Rich3, QStringLiteral("A fresh start"));
    QTRY_COMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].texto.contains(QStringLiteral("GENESIS_3.orig.rtf")));
    // The warning is not repeated on leaving, and the saved note holds the new text while the old
    // bytes sit unchanged in GENESIS_3.orig.rtf.
    b.Combo1->setCurrentIndex(4);
    QCOMPARE(messages_.size(), 1);
    QVERIFY(readNote(QStringLiteral("GENESIS 3")).contains("A fresh start"));
    QFile original(dir_->filePath(QStringLiteral("notas/GENESIS_3.orig.rtf")));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), junk);
}

// Icones[6] copies the whole page when nothing is selected and only the selection otherwise; the
// first 9 characters are the title "GENESIS 1".
void TestBiblia::copyAndRandomPage() {
    Biblia b;
    b.Combo1->setCurrentIndex(1);
    b.Icones[6]->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), b.RichTextBox2->Text());
    b.RichTextBox2->setSelStart(0);
    b.RichTextBox2->setSelLength(9);
    b.Icones[6]->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("GENESIS 1"));
    // Icones[4] jumps to a random page. Sixty tries must each land on a real chapter (index 1 or
    // more), never on the separator row or an empty page.
    for (int i = 0; i < 60; ++i) {
        b.Icones[4]->click();
        QVERIFY(b.List1->currentRow() != PosicaoSeparador);
        QVERIFY(b.Combo1->currentIndex() >= 1);
        QVERIFY(!b.RichTextBox2->Text().isEmpty());
    }
}

// The reader asks whoever opened it for the promise box; alone, it asks no one.
void TestBiblia::promiseButtonAsksForTheBox() {
    // AbridorFalso counts requests in promessas and capitulos. Before defineAbridor the click
    // counts nothing; after it, one promise request and no chapter request, and the reader's own
    // page is left as it was.
    AbridorFalso abridor;
    Biblia b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QToolButton* promessas = b.Icones[5];
    QCOMPARE(promessas->toolTip(), QStringLiteral("Box of Promises"));
    QTest::mouseClick(promessas, Qt::LeftButton);
    QCOMPARE(abridor.promessas, 0);
    b.defineAbridor(&abridor);
    QTest::mouseClick(promessas, Qt::LeftButton);
    QCOMPARE(abridor.promessas, 1);
    QVERIFY(abridor.capitulos.isEmpty());
    QCOMPARE(b.windowTitle(), QStringLiteral("GENESIS - Coment"));
}

// Two readers set to different books and chapters each keep their own, so navigation keeps no
// position shared between instances.
void TestBiblia::readersAreIndependent() {
    Biblia a;
    Biblia c;
    a.List1->setCurrentRow(18);
    a.Combo1->setCurrentIndex(23);
    c.List1->setCurrentRow(43);
    c.Combo1->setCurrentIndex(3);
    QCOMPARE(a.titulo(), QStringLiteral("PSALMS 23"));
    QCOMPARE(c.titulo(), QStringLiteral("JOHN 3"));
    QVERIFY(c.RichTextBox2->Text().contains(QStringLiteral("16 For God so loved the world")));
}

// Inside an MDI area the book box must hold focus as soon as the reader opens; keyClicks with a
// null widget sends every key to whatever has focus, as a user's typing would.
void TestBiblia::typingReachesJohnInANewReader() {
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    QVERIFY(QTest::qWaitForWindowActive(&area));
    auto* first = new Biblia;
    area.addSubWindow(first)->show();
    QTRY_COMPARE(QApplication::focusWidget(), first->Text1);
    // Each key goes wherever the focus is, as a user's would.
    QTest::keyClicks(nullptr, QStringLiteral("joh"));
    QCOMPARE(first->List1->currentItem()->text(), QStringLiteral("John"));
    QCOMPARE(first->Text1->text(), QStringLiteral("John"));
    QCOMPARE(first->titulo(), QStringLiteral("JOHN"));
    QCOMPARE(QApplication::focusWidget(), first->Text1);

    // A reader opened next takes typing at once.
    auto* second = new Biblia;
    area.addSubWindow(second)->show();
    QTRY_COMPARE(QApplication::focusWidget(), second->Text1);
    QTest::keyClicks(nullptr, QStringLiteral("rev"));
    QCOMPARE(second->List1->currentItem()->text(), QStringLiteral("Revelation"));
    QCOMPARE(first->List1->currentItem()->text(), QStringLiteral("John"));
    // Coming back to the first reader puts the focus in its box again.
    area.setActiveSubWindow(area.subWindowList().first());
    QTRY_COMPARE(QApplication::focusWidget(), first->Text1);
}

// Down from Malachi skips the separator to Matthew, and Up skips it back; Matthew has no note, so
// the pane hides there.
void TestBiblia::separatorIsNeverAPage() {
    writeNote(QStringLiteral("MALACHI 4"));
    Biblia b;
    b.show();
    b.List1->setCurrentRow(38);
    b.Combo1->setCurrentIndex(4);
    QVERIFY(b.PicAnota->isVisibleTo(&b));
    QTest::keyClick(b.Text1, Qt::Key_Down);
    QCOMPARE(b.List1->currentRow(), 40);
    QCOMPARE(b.titulo(), QStringLiteral("MATTHEW"));
    QVERIFY(b.PicAnota->isHidden());
    QTest::keyClick(b.Text1, Qt::Key_Up);
    QCOMPARE(b.List1->currentRow(), 38);
    QCOMPARE(b.titulo(), QStringLiteral("MALACHI"));
    // Back on Malachi 4 so the note pane is open again before the separator is clicked.
    b.Combo1->setCurrentIndex(4);

    // A click on the separator keeps the page shown, its note included.
    b.List1->scrollToItem(b.List1->item(PosicaoSeparador));
    // The click goes to the centre of the separator's on-screen rectangle, after scrolling it into
    // view.
    const QRect rule = b.List1->visualItemRect(b.List1->item(PosicaoSeparador));
    QTest::mouseClick(b.List1->viewport(), Qt::LeftButton, {}, rule.center());
    QCOMPARE(b.List1->currentRow(), 38);
    QCOMPARE(b.titulo(), QStringLiteral("MALACHI 4"));
    QVERIFY(b.PicAnota->isVisibleTo(&b));
    QVERIFY(!b.RichTextBox2->Text().isEmpty());
    // Nor does typing reach it.
    QTest::keyClicks(b.Text1, QStringLiteral("_"));
    QCOMPARE(b.List1->currentRow(), 38);
}

// Grabs the list's viewport and measures, row by row, the longest run of pixels whose gray level
// differs by more than 40 from the pixel at the rectangle's top-left plus one, taken as the
// background.
void TestBiblia::separatorDrawnAsARule() {
    Biblia b;
    b.resize(900, 600);
    b.show();
    b.List1->scrollToItem(b.List1->item(PosicaoSeparador));
    const QImage image = b.List1->viewport()->grab().toImage();
    // Clipped to the grabbed image so pixel reads stay inside it when the item is partly off
    // screen.
    const QRect rect =
        b.List1->visualItemRect(b.List1->item(PosicaoSeparador)) & QRect(QPoint(), image.size());
    const QRgb base = image.pixel(rect.left() + 1, rect.top());
    // The longest unbroken stretch of ink on one pixel row of the separator.
    int longest = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        int run = 0;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            const int diff = qAbs(qGray(c) - qGray(base));
            run = diff > 40 ? run + 1 : 0;
            longest = qMax(longest, run);
        }
    }
    // Across the whole row, not a line of underscores cut short by "…".
    QVERIFY2(longest >= rect.width() - 8,
             qPrintable(QStringLiteral("%1 of %2").arg(longest).arg(rect.width())));
}

// Label3 holds the key help line and keeps its full text as a tooltip; textoVisivel is what the
// label actually shows after fitting.
void TestBiblia::keyHelpLineFits() {
    Biblia b;
    const QString whole = b.Label3->text();
    QVERIFY(whole.endsWith(QStringLiteral("Ctrl+N: Annotations")));
    QCOMPARE(b.Label3->toolTip(), whole);
    b.resize(1400, 600);
    b.show();
    QCOMPARE(b.Label3->textoVisivel(), whole);
    // A narrow reader keeps its width; the line gives way with an ellipsis
    // and never runs past the window.
    b.resize(420, 500);
    QCOMPARE(b.width(), 420);
    QVERIFY(b.Label3->geometry().right() < b.width());
    const QString shown = b.Label3->textoVisivel();
    QVERIFY2(shown.endsWith(u'…'), qPrintable(shown));
    QVERIFY(b.Label3->fontMetrics().horizontalAdvance(shown) <= b.Label3->contentsRect().width());
    // Where the gaps alone make room, nothing is cut.
    const int narrow = b.Label3->fontMetrics().horizontalAdvance(
        QString(whole).replace(QStringLiteral("     "), QStringLiteral("   ")));
    b.resize(narrow + 20, 500);
    QVERIFY(!b.Label3->textoVisivel().contains(u'…'));
    QVERIFY(b.Label3->textoVisivel().endsWith(QStringLiteral("Annotations")));
}

// Three forms a note file may take: RTF as this program writes it, RTF with features it cannot
// edit (strike, subscript, highlight, a field), and plain text.
void TestBiblia::viewingNeverRewrites_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("written here") << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard "
                                                "\\b Light\\b0  on the first day\\par}");
    QTest::newRow("word processor features")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard \\strike gone\\strike0  "
                      "H\\sub 2\\nosupersub O {\\highlight3 bright} "
                      "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}\\par}");
    QTest::newRow("plain text") << QByteArray("Plain words\nand a second line\n");
}

// Opening, selecting in and revisiting a note must leave its bytes and modification time as they
// were, raise no box, and add no file, so the notes folder holds exactly one.
void TestBiblia::viewingNeverRewrites() {
    QFETCH(QByteArray, content);
    writeNote(QStringLiteral("GENESIS 5"), content);
    const QString path = ArquivoNota(QStringLiteral("GENESIS 5"));
    const QDateTime written = QFileInfo(path).lastModified();
    {
        Biblia b;
        b.Combo1->setCurrentIndex(5);
        QVERIFY(b.PicAnota->isVisibleTo(&b));
        QVERIFY(!b.Rich3->Text().isEmpty());
        // Selecting and moving around the note is no change either.
        b.Rich3->setSelStart(2);
        b.Rich3->setSelLength(3);
        b.Combo1->setCurrentIndex(6);
        b.Combo1->setCurrentIndex(5);
    }
    QCOMPARE(readNote(QStringLiteral("GENESIS 5")), content);
    QCOMPARE(QFileInfo(path).lastModified(), written);
    QCOMPARE(messages_.size(), 0);
    QVERIFY(QDir(dir_->filePath(QStringLiteral("notas"))).entryList(QDir::Files).size() == 1);
}

// Each row scripts the replies to the failed-save choice box in order, plus the answer to any
// yes/no box, and says whether the reader moved on and whether a copy was written.
void TestBiblia::failedSaveOffersChoices_data() {
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<int>("confirm");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("onDisk"); // note file once the folder is mended
    QTest::addColumn<bool>("copied");
    // 0 Retry, 1 Save a copy as…, 2 Discard changes, -1 Esc.
    QTest::newRow("stay") << QList<int>{-1} << int(RespSim) << false << QString() << false;
    // "retry, then stay": Retry fails again on the same folder, so a second choice box comes and
    // Esc keeps the reader on chapter 1.
    QTest::newRow("retry, then stay")
        << QList<int>{RespEscolha + 0, -1} << int(RespSim) << false << QString() << false;
    QTest::newRow("save a copy as")
        << QList<int>{RespEscolha + 1} << int(RespSim) << true << QString() << true;
    QTest::newRow("discard, confirmed")
        << QList<int>{RespEscolha + 2} << int(RespSim) << true << QString() << false;
    // Discard needs a confirmation; refusing it with RespNao brings the choice box back, and Esc
    // then stays.
    QTest::newRow("discard refused, then stay")
        << QList<int>{RespEscolha + 2, -1} << int(RespNao) << false << QString() << false;
}

// The folder created where the note should go makes the save fail on Right, even for a root user,
// and raises the choice box scripted by the row.
void TestBiblia::failedSaveOffersChoices() {
    QFETCH(QList<int>, choices);
    QFETCH(int, confirm);
    QFETCH(bool, left);
    QFETCH(bool, copied);
    Biblia b;
    b.show();
    b.Combo1->setCurrentIndex(1);
    QTest::keyClick(b.Text1, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClicks(b.Rich3, QStringLiteral("Precious thoughts"));
    // A folder where the note file should be makes the write fail, for root too.
    const QString path = ArquivoNota(QStringLiteral("GENESIS 1"));
    QVERIFY(QDir().mkpath(path));
    // Returned by the file dialog for "Save a copy as…", so the copy can be looked for there.
    savePath_ = dir_->filePath(QStringLiteral("elsewhere/GENESIS_1.rtf"));
    choices_ = choices;
    answer_ = confirm;
    QTest::keyClick(b.Text1, Qt::Key_Right);

    // Snapshot of the boxes raised by the single Right press, before close adds more.
    const QList<Mensagem> boxes = messages_;
    QVERIFY(!boxes.isEmpty());
    QVERIFY(boxes[0].texto.contains(QStringLiteral("GENESIS 1")));
    // The box must name the page, the path in native separators, and the reason the write failed.
    QVERIFY(boxes[0].texto.contains(QDir::toNativeSeparators(path)));
    // And why.
    QVERIFY2(boxes[0].texto.contains(QStringLiteral("directory")), qPrintable(boxes[0].texto));
    QCOMPARE(boxes[0].escolhas,
             (QStringList{QStringLiteral("Retry"), QStringLiteral("Save a copy as…"),
                          QStringLiteral("Discard changes")}));
    if (choices.contains(RespEscolha + 2)) {
        QVERIFY(std::any_of(boxes.begin(), boxes.end(), [](const Mensagem& m) {
            return m.texto == QStringLiteral("Discard the changes to the note of GENESIS 1?");
        }));
    }
    // Leaving means the reader reached GENESIS 2; only then can the copy exist, and it must hold
    // the typed text.
    QCOMPARE(b.titulo(), left ? QStringLiteral("GENESIS 2") : QStringLiteral("GENESIS 1"));
    QCOMPARE(QFile::exists(savePath_), copied);
    if (copied) {
        QFile copy(savePath_);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY(copy.readAll().contains("Precious thoughts"));
    }
    if (left) return;
    // Still there to be saved once the folder is mended; closing saves it.
    QCOMPARE(b.Rich3->Text(), QStringLiteral("Precious thoughts"));
    // A stayed reader keeps the text: with the folder still there, close raises the choice box,
    // Esc refuses the close, and once the folder is removed close saves.
    choices_ = {-1};
    QVERIFY(!b.close());
    QVERIFY(QDir().rmdir(path));
    QVERIFY(b.close());
    QVERIFY(readNote(QStringLiteral("GENESIS 1")).contains("Precious thoughts"));
}

// Replies to the conflict box: keep mine writes mine over theirs and keeps theirs in the copy
// file; take theirs leaves their file and makes no copy; save mine as a copy keeps theirs on disk
// and puts mine in the copy.
void TestBiblia::otherInstanceChangedTheNote_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<QByteArray>("inCopy");
    QTest::newRow("keep mine") << RespEscolha + 0 << QByteArray("mine") << QByteArray("theirs");
    QTest::newRow("take theirs") << RespEscolha + 1 << QByteArray("theirs") << QByteArray();
    QTest::newRow("save mine as a copy")
        << RespEscolha + 2 << QByteArray("theirs") << QByteArray("mine");
}

// Both readers load the same note. The other saves first with no box, since the file still matches
// what it loaded; then this reader's save finds the file changed since it loaded it and asks once.
void TestBiblia::otherInstanceChangedTheNote() {
    QFETCH(int, choice);
    QFETCH(QByteArray, onDisk);
    QFETCH(QByteArray, inCopy);
    writeNote(QStringLiteral("GENESIS 1"), "{\\rtf1 first words\\par}");
    Biblia a;
    Biblia other;
    a.show();
    other.show();
    a.Combo1->setCurrentIndex(1);
    other.Combo1->setCurrentIndex(1);
    QTest::keyClick(other.Rich3, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(other.Rich3, QStringLiteral(" theirs"));
    QTest::keyClick(other.Text1, Qt::Key_Right);
    QVERIFY(readNote(QStringLiteral("GENESIS 1")).contains("theirs"));
    QCOMPARE(messages_.size(), 0);

    QTest::keyClick(a.Rich3, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(a.Rich3, QStringLiteral(" mine"));
    choices_ = {choice};
    QTest::keyClick(a.Text1, Qt::Key_Right);
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].texto.contains(QStringLiteral("changed by another reader")));
    QCOMPARE(a.titulo(), QStringLiteral("GENESIS 2"));
    const QByteArray note = readNote(QStringLiteral("GENESIS 1"));
    QVERIFY2(note.contains(onDisk), note.constData());
    QFile copy(dir_->filePath(QStringLiteral("notas/GENESIS_1.copy.rtf")));
    QCOMPARE(copy.exists(), !inCopy.isEmpty());
    if (!inCopy.isEmpty()) {
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY(copy.readAll().contains(inCopy));
    }
}

// The other reader deletes the note, confirmed by answer_. This reader had loaded it but never
// edited it, so leaving and closing must not write it back.
void TestBiblia::unchangedNoteNeverRevivesADeletedOne() {
    writeNote(QStringLiteral("GENESIS 1"));
    Biblia a;
    Biblia other;
    a.Combo1->setCurrentIndex(1);
    other.Combo1->setCurrentIndex(1);
    other.Icones2[6]->click();
    QVERIFY(!QFile::exists(ArquivoNota(QStringLiteral("GENESIS 1"))));
    a.Combo1->setCurrentIndex(2);
    QVERIFY(a.close());
    QVERIFY(!QFile::exists(ArquivoNota(QStringLiteral("GENESIS 1"))));
    QCOMPARE(messages_.size(), 1); // the delete confirmation alone
}

// A note with strike-through, superscript and a picture. The first key typed raises one warning
// naming what is unsupported and the .orig.rtf copy that will keep the original.
void TestBiblia::unsupportedFeaturesKeptAsOriginal() {
    const QByteArray rich = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard \\strike old\\strike0  "
                            "x{\\super 2} {\\*\\shppict{\\pict\\pngblip 89504e47}}\\par}";
    writeNote(QStringLiteral("GENESIS 1"), rich);
    Biblia b;
    b.show();
    b.Combo1->setCurrentIndex(1);
    QTest::keyClick(b.Rich3, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(b.Rich3, QStringLiteral(" new"));
    QTRY_COMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].texto.contains(QStringLiteral("strike-through")));
    QVERIFY(messages_[0].texto.contains(QStringLiteral("picture")));
    QVERIFY(messages_[0].texto.contains(QStringLiteral("GENESIS_1.orig.rtf")));
    // Said once.
    QTest::keyClicks(b.Rich3, QStringLiteral(" more"));
    // The short wait lets any deferred second warning arrive before the count is checked.
    QTest::qWait(20);
    QCOMPARE(messages_.size(), 1);
    QTest::keyClick(b.Text1, Qt::Key_Right);
    QFile original(dir_->filePath(QStringLiteral("notas/GENESIS_1.orig.rtf")));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), rich);
    QVERIFY(readNote(QStringLiteral("GENESIS 1")).contains("new more"));
    // A second save of the same note keeps the first original.
    QTest::keyClick(b.Text1, Qt::Key_Left);
    QTest::keyClicks(b.Rich3, QStringLiteral("!"));
    QTest::keyClick(b.Text1, Qt::Key_Right);
    QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("notas/GENESIS_1.orig-2.rtf"))));
}

void TestBiblia::missingChapterShowsNoOtherPage() {
    // A text that lacks Genesis 2.
    QTemporaryDir damaged;
    QFile source(programDir() + QStringLiteral("/old.txt"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    const qsizetype from = text.indexOf(">Genesis [2]");
    const qsizetype to = text.indexOf(">Genesis [3]");
    QVERIFY(from > 0 && to > from);
    text.remove(from, to - from);
    QFile out(damaged.filePath(QStringLiteral("old.txt")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.close();
    QVERIFY(QFile::copy(programDir() + QStringLiteral("/New.txt"),
                        damaged.filePath(QStringLiteral("New.txt"))));
    // carrega swaps the text used by every reader created afterwards, hence the scope guard below.
    FrmBib::instance().carrega(damaged.path());
    // The other tests read the whole text, whatever becomes of this one.
    const auto restore = qScopeGuard([] { FrmBib::instance().carrega(programDir()); });
    writeNote(QStringLiteral("GENESIS 1"), "{\\rtf1 the first day\\par}");
    {
        Biblia b;
        b.Combo1->setCurrentIndex(1);
        QVERIFY(b.PicAnota->isVisibleTo(&b));
        // The missing chapter still gets its own title, an empty page and no note pane, so nothing
        // from chapter 1 is shown or saved under its name.
        b.Combo1->setCurrentIndex(2);
        QCOMPARE(b.titulo(), QStringLiteral("GENESIS 2"));
        QCOMPARE(b.windowTitle(), QStringLiteral("GENESIS 2"));
        QVERIFY(b.PicAnota->isHidden());
        QVERIFY(b.RichTextBox2->Text().isEmpty());
        // No note can be opened on it, so none is written under another page's name.
        QTest::keyClick(&b, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(b.PicAnota->isHidden());
        b.Combo1->setCurrentIndex(3);
        QCOMPARE(b.titulo(), QStringLiteral("GENESIS 3"));
    }
    // Chapter 1's note is byte-for-byte unchanged and no file was created for chapter 2.
    QCOMPARE(readNote(QStringLiteral("GENESIS 1")), QByteArray("{\\rtf1 the first day\\par}"));
    QVERIFY(!QFile::exists(ArquivoNota(QStringLiteral("GENESIS 2"))));
}

// Plain-text notes in UTF-8 and in Latin-1 both show the accented letter, and their line ends come
// out as "\r\n".
void TestBiblia::plainTextNoteIsShown() {
    writeNote(QStringLiteral("GENESIS 4"), "Cain and Abel\r\nJos\xc3\xa9 wrote this\n");
    writeNote(QStringLiteral("GENESIS 6"), "Latin-1 Jos\xe9\n");
    Biblia b;
    b.Combo1->setCurrentIndex(4);
    QVERIFY(b.PicAnota->isVisibleTo(&b));
    QCOMPARE(b.Rich3->Text(), QStringLiteral("Cain and Abel\r\nJos\u00e9 wrote this\r\n"));
    b.Combo1->setCurrentIndex(6);
    QCOMPARE(b.Rich3->Text(), QStringLiteral("Latin-1 Jos\u00e9\r\n"));
    // Typing makes it a note of this program, the old text kept in it.
    b.Combo1->setCurrentIndex(4);
    b.show();
    QTest::keyClick(b.Rich3, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(b.Rich3, QStringLiteral("About "));
    b.Combo1->setCurrentIndex(5);
    const QByteArray saved = readNote(QStringLiteral("GENESIS 4"));
    QVERIFY(saved.startsWith("{\\rtf1"));
    QCOMPARE(LeRtf(saved).plainText(),
             QStringLiteral("About Cain and Abel\r\nJos\u00e9 wrote this\r\n"));
}

LUMORA_TEST(TestBiblia);
#include "tst_biblia.moc"
