/*
 * Drives the reader window Biblia through simulated mouse and keys and checks what it shows: the
 * page title, the status text in Label3, the marked spans in RichTextBox2 and the reader's
 * Historico. initTestCase loads the program data once and answers every intercepted message with
 * RespOk. init gives each test a temporary folder holding a copy of Books.dat, and cleanup deletes
 * it. Each window test builds its own Biblia, so no history or marks carry over between tests.
 * historyRecordsAndSteps checks Historico alone, with no window.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "reader/Biblia.h"
#include "reader/CaixaReferencia.h"
#include "reader/Navegacao.h"
#include "reader/Notas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Status text that Label3 holds after an accepted go-to; pastTheEndSaysSo expects it back once the
// next page replaces a past-the-end message.
const QString keyHelp =
    QStringLiteral("Key Up and Down: Book     Key Left and Right: Chapter     Ctrl+N: Annotations");

// Types text into the reader's go-to box as a user does: a click, the keys, Enter.
void vai(Biblia& b, const QString& text) {
    QTest::mouseClick(b.IrPara, Qt::LeftButton);
    // Empties whatever the box held, such as the selected text left by a rejected entry, so the
    // typed text replaces it instead of being added to it.
    b.IrPara->selectAll();
    QTest::keyClick(b.IrPara, Qt::Key_Delete);
    QTest::keyClicks(b.IrPara, text);
    QTest::keyClick(b.IrPara, Qt::Key_Return);
}

// The text of every marked span of the page, in order.
QStringList marcas(const Biblia& b) {
    QStringList out;
    // Paragraph breaks become '\n' so callers can take a span's last line with section(u'\n', -1).
    for (const QTextEdit::ExtraSelection& s : b.RichTextBox2->extraSelections())
        out << s.cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    return out;
}

// The first marked span stands inside the visible part of the pane.
bool marcaVisivel(const Biblia& b) {
    const QList<QTextEdit::ExtraSelection> s = b.RichTextBox2->extraSelections();
    if (s.isEmpty()) return false;
    QTextCursor c = s.first().cursor;
    // Collapses the selection to its start, so the test asks whether the first marked line is on
    // screen, not the whole span.
    c.setPosition(c.selectionStart());
    // cursorRect is in viewport coordinates, so it is tested against the viewport's own rect.
    return b.RichTextBox2->viewport()->rect().contains(b.RichTextBox2->cursorRect(c).center());
}

} // namespace

// Going to a reference from the reader's own box, and the reader's Back and
// Forward through the pages it showed.
class TestIrPara final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void historyRecordsAndSteps();
    void enterShowsTheVerseMarked_data();
    void enterShowsTheVerseMarked();
    void pastTheEndSaysSo_data();
    void pastTheEndSaysSo();
    void unreadableTextStaysInTheBox();
    void completionOffersBooks();
    void backAndForwardByKeysAndButtons();
    void typeAheadIsOnePage();
    void keysInTheBoxEditItsText();
    void boxStepsAsideInANarrowReader();
    void unsavedNoteHoldsTheHistory();

private:
    // Owned here; init creates it and cleanup deletes it, so it is null between tests.
    QTemporaryDir* dir_ = nullptr;
};

void TestIrPara::initTestCase() {
    // Loaded once for all tests, from the program folder and not the per-test temporary one.
    FrmBib::instance().carrega(programDir());
    // Returning RespOk for every message keeps a message from stopping a test to wait for a user.
    InterceptaMensagens([](const Mensagem&) { return int(RespOk); });
}

void TestIrPara::init() {
    dir_ = new QTemporaryDir;
    // Both paths given to DefinePastas are the temporary folder, and the reader finds its
    // Books.dat copy there.
    QFile::copy(programDir() + QStringLiteral("/Books.dat"),
                dir_->filePath(QStringLiteral("Books.dat")));
    DefinePastas({dir_->path(), dir_->path()});
    CriaPastasTrabalho();
}

void TestIrPara::cleanup() {
    // QTemporaryDir removes its folder and contents when deleted.
    delete dir_;
    dir_ = nullptr;
}

void TestIrPara::historyRecordsAndSteps() {
    using L = Historico::Lugar;
    Historico h;
    // An empty history cannot go back, and passo returns an empty result rather than a place.
    QVERIFY(!h.podeVoltar());
    QVERIFY(!h.passo(-1));
    h.visita({0, 0});
    h.visita({0, 0});
    // The second visit to {0, 0} is the page already current, so one entry remains.
    QCOMPARE(h.lugares().size(), 1);
    h.visita({0, 1});
    h.visita({43, 3});
    // History {0,0},{0,1},{43,3} with current index 2: two steps back give index 1, then 0.
    QCOMPARE(*h.passo(-1), (L{0, 1}));
    QCOMPARE(*h.passo(-1), (L{0, 0}));
    QVERIFY(!h.passo(-1));
    // A failed step leaves the current index where it was.
    QCOMPARE(h.atual(), 0);
    QCOMPARE(*h.passo(1), (L{0, 1}));
    QVERIFY(h.podeAvancar());
    // Coming back to the page already current adds nothing and keeps what is ahead.
    h.visita({0, 1});
    QVERIFY(h.podeAvancar());
    // A new page after Back drops the pages ahead.
    h.visita({19, 23});
    QVERIFY(!h.podeAvancar());
    // {43, 3} lay ahead of index 1 and is gone.
    QCOMPARE(h.lugares(), (QList<L>{{0, 0}, {0, 1}, {19, 23}}));
    // In place of the current page.
    h.visita({5, 0}, true);
    QCOMPARE(h.lugares(), (QList<L>{{0, 0}, {0, 1}, {5, 0}}));
    // Only the latest pages are kept.
    for (int i = 0; i < 2 * Historico::Maximo; ++i)
        h.visita({1, i % 50});
    QCOMPARE(h.lugares().size(), Historico::Maximo);
    QCOMPARE(h.atual(), Historico::Maximo - 1);
}

void TestIrPara::enterShowsTheVerseMarked_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    // Each entry is a prefix of one span, so a span may run on past it.
    QTest::addColumn<QStringList>("marked"); // start of each marked span
    QTest::addColumn<QString>("lastLine");   // start of the last line of the first span
    QTest::newRow("verse") << "john 3:16"
                           << "JOHN 3" << QStringList{"16 For God so loved"}
                           << "16 For God so loved";
    // One span covers verses 4 to 7, so its last line starts with verse 7.
    QTest::newRow("range") << "1 cor 13:4-7"
                           << "I CORINTHIANS 13" << QStringList{"4 Charity suffereth long"}
                           << "7 Beareth all things";
    QTest::newRow("short form") << "1Co.13:4"
                                << "I CORINTHIANS 13" << QStringList{"4 Charity suffereth long"}
                                << "4 Charity suffereth long";
    // Two verses apart give two spans, and the first holds verse 1 alone.
    QTest::newRow("pair") << "Ps 23:1,4"
                          << "PSALMS 23"
                          << QStringList{"1 The LORD is my shepherd", "4 Yea, though I walk"}
                          << "1 The LORD is my shepherd";
    QTest::newRow("late verse") << "Psalm 119:176"
                                << "PSALMS 119" << QStringList{"176 I have gone astray"}
                                << "176 I have gone astray";
    // A chapter or a book alone marks nothing; a book alone opens its chapter 1.
    QTest::newRow("chapter") << "Song of Solomon 2"
                             << "SONG OF SOLOMON 2" << QStringList{} << "";
    QTest::newRow("book alone") << "Rev"
                                << "REVELATION 1" << QStringList{} << "";
}

void TestIrPara::enterShowsTheVerseMarked() {
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QStringList, marked);
    QFETCH(QString, lastLine);
    Biblia b;
    // A small fixed pane puts Psalm 119:176 far below the first screen, so marcaVisivel passes
    // only if the reader scrolled to it.
    b.resize(760, 400);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    vai(b, typed);
    QCOMPARE(b.titulo(), title);
    QCOMPARE(b.Label3->text(), keyHelp);
    // invalida is false once the text was accepted.
    QVERIFY(!b.IrPara->invalida());
    const QStringList spans = marcas(b);
    // Counts are compared first, so marked[i] below is always in range.
    QCOMPARE(spans.size(), marked.size());
    for (qsizetype i = 0; i < spans.size(); ++i)
        QVERIFY2(spans[i].startsWith(marked[i]), qPrintable(spans[i]));
    // Rows with no marks end here, and their empty lastLine is never used.
    if (marked.isEmpty()) return;
    // Whole lines, up to the last verse asked for and no further.
    QVERIFY2(spans[0].section(u'\n', -1).startsWith(lastLine), qPrintable(spans[0]));
    QVERIFY(marcaVisivel(b));
    // Another page takes the marks away.
    QTest::keyClick(b.RichTextBox2, Qt::Key_Right);
    QVERIFY(b.RichTextBox2->extraSelections().isEmpty());
}

void TestIrPara::pastTheEndSaysSo_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("marks");
    QTest::newRow("verse") << "Jn 3:40"
                           << "JOHN 3"
                           << "John 3 ends at verse 36; verse 40 is past its end." << 0;
    QTest::newRow("range's end") << "Jn 3:35-40"
                                 << "JOHN 3"
                                 << "John 3 ends at verse 36; verse 40 is past its end." << 1;
    QTest::newRow("chapter") << "John 30"
                             << "JOHN 21"
                             << "John has 21 chapters; chapter 30 is past its end." << 0;
}

void TestIrPara::pastTheEndSaysSo() {
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, status);
    QFETCH(int, marks);
    Biblia b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    vai(b, typed);
    QCOMPARE(b.titulo(), title);
    QCOMPARE(b.Label3->text(), status);
    QCOMPARE(marcas(b).size(), marks);
    // Until the next page.
    QTest::keyClick(b.RichTextBox2, Qt::Key_Left);
    QCOMPARE(b.Label3->text(), keyHelp);
}

void TestIrPara::unreadableTextStaysInTheBox() {
    Biblia b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    // Rejected: the page stays GENESIS, and the box keeps the text, all of it selected, with
    // invalida set.
    vai(b, QStringLiteral("jo 3:16"));
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS"));
    QVERIFY(b.IrPara->invalida());
    QCOMPARE(b.IrPara->text(), QStringLiteral("jo 3:16"));
    QCOMPARE(b.IrPara->selectedText(), QStringLiteral("jo 3:16"));
    // A rejected entry adds nothing to the history.
    QCOMPARE(b.historico().lugares().size(), 1);
    // Mended, it goes.
    QTest::keyClicks(b.IrPara, QStringLiteral("jn 3:16"));
    QVERIFY(!b.IrPara->invalida());
    QTest::keyClick(b.IrPara, Qt::Key_Return);
    QCOMPARE(b.titulo(), QStringLiteral("JOHN 3"));
}

void TestIrPara::completionOffersBooks() {
    Biblia b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QTest::mouseClick(b.IrPara, Qt::LeftButton);
    QTest::keyClicks(b.IrPara, QStringLiteral("jo"));
    QAbstractItemView* list = b.IrPara->completador()->popup();
    // QTRY_VERIFY waits, since the popup may be shown after the keys are handled.
    QTRY_VERIFY(list->isVisible());
    QStringList offered;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        offered << list->model()->index(i, 0).data().toString();
    // I John and its neighbours match though they do not start with "jo", and the list runs in the
    // Bible's order of books.
    QCOMPARE(offered, (QStringList{"Joshua", "Job", "Joel", "Jonah", "John", "I John", "II John",
                                   "III John"}));
    // The list follows the typing: "joh" leaves John and the letters of John.
    QTest::keyClick(b.IrPara, Qt::Key_H);
    // After "joh": John, I John, II John and III John.
    QTRY_COMPARE(list->model()->rowCount(), 4);

    // A click on a book writes its name; the chapter follows.
    const QModelIndex john = list->model()->index(0, 0);
    QCOMPARE(john.data().toString(), QStringLiteral("John"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(john).center());
    // Picking a book writes its name with a trailing space, ready for the chapter.
    QTRY_COMPARE(b.IrPara->text(), QStringLiteral("John "));
    QVERIFY(!list->isVisible());
    QTest::keyClicks(b.IrPara, QStringLiteral("1:14"));
    // Typing the chapter and verse after the name leaves the popup closed.
    QVERIFY(!list->isVisible());
    QTest::keyClick(b.IrPara, Qt::Key_Return);
    QCOMPARE(b.titulo(), QStringLiteral("JOHN 1"));
    QVERIFY(marcas(b).value(0).startsWith(QStringLiteral("14 And the Word was made flesh")));
}

void TestIrPara::backAndForwardByKeysAndButtons() {
    Biblia b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    // A fresh reader has one page, so both buttons start disabled.
    QVERIFY(!b.Voltar->isEnabled());
    QVERIFY(!b.Avancar->isEnabled());
    QVERIFY(!b.Voltar->toolTip().isEmpty() && !b.Avancar->toolTip().isEmpty());
    QVERIFY(!b.Voltar->icon().isNull() && !b.Avancar->icon().isNull());
    vai(b, QStringLiteral("Jn 3:16"));
    vai(b, QStringLiteral("Ps 23"));
    QTest::keyClick(b.RichTextBox2, Qt::Key_Right);
    QCOMPARE(b.titulo(), QStringLiteral("PSALMS 24"));
    // GENESIS, JOHN 3, PSALMS 23 and PSALMS 24: turning the page with Right records a visit too.
    QCOMPARE(b.historico().lugares().size(), 4);
    QVERIFY(b.Voltar->isEnabled());

    // Back works from the pane, the button and Text1 alike.
    QTest::keyClick(b.RichTextBox2, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(b.titulo(), QStringLiteral("PSALMS 23"));
    QTest::mouseClick(b.Voltar, Qt::LeftButton);
    QCOMPARE(b.titulo(), QStringLiteral("JOHN 3"));
    QTest::keyClick(b.Text1, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS"));
    QVERIFY(!b.Voltar->isEnabled());
    // At the first page there is nothing further back.
    QTest::keyClick(b.RichTextBox2, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS"));
    // Forward by the button and by the key, even from the go-to box.
    QVERIFY(b.Avancar->isEnabled());
    QTest::mouseClick(b.Avancar, Qt::LeftButton);
    QCOMPARE(b.titulo(), QStringLiteral("JOHN 3"));
    // Alt+Right goes forward even from the box, where plain Left and Right only move its caret.
    QTest::keyClick(b.IrPara, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(b.titulo(), QStringLiteral("PSALMS 23"));
    // Stepping through the history added nothing to it.
    QCOMPARE(b.historico().lugares().size(), 4);
    QVERIFY(b.Avancar->isEnabled());

    // A new page now drops PSALMS 24, which lay ahead.
    vai(b, QStringLiteral("Rev 22"));
    QVERIFY(!b.Avancar->isEnabled());
    // Forward with nothing ahead leaves the page as it was.
    QTest::keyClick(b.RichTextBox2, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(b.titulo(), QStringLiteral("REVELATION 22"));
    QCOMPARE(b.historico().lugares().size(), 4);
    QTest::mouseClick(b.Voltar, Qt::LeftButton);
    QCOMPARE(b.titulo(), QStringLiteral("PSALMS 23"));
    QTest::mouseClick(b.Voltar, Qt::LeftButton);
    QCOMPARE(b.titulo(), QStringLiteral("JOHN 3"));
}

void TestIrPara::typeAheadIsOnePage() {
    Biblia b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QTest::keyClick(b.RichTextBox2, Qt::Key_Right);
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS 1"));
    // "j" shows Joshua on the way to John: one page in the history.
    QTest::keyClicks(b.Text1, QStringLiteral("joh"));
    QCOMPARE(b.titulo(), QStringLiteral("JOHN"));
    // GENESIS, GENESIS 1 and JOHN.
    QCOMPARE(b.historico().lugares().size(), 3);
    QTest::keyClick(b.Text1, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS 1"));
}

void TestIrPara::keysInTheBoxEditItsText() {
    Biblia b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QTest::mouseClick(b.IrPara, Qt::LeftButton);
    QTest::keyClicks(b.IrPara, QStringLiteral("Jn 3:61"));
    // Left, Backspace and Up are the box's, not the reader's.
    QTest::keyClick(b.IrPara, Qt::Key_Left);
    QTest::keyClick(b.IrPara, Qt::Key_Backspace);
    QTest::keyClick(b.IrPara, Qt::Key_Up);
    // No key so far turned the page; only Enter goes.
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS"));
    QCOMPARE(b.IrPara->text(), QStringLiteral("Jn 3:1"));
    QTest::keyClick(b.IrPara, Qt::Key_Return);
    QCOMPARE(b.titulo(), QStringLiteral("JOHN 3"));
}

void TestIrPara::boxStepsAsideInANarrowReader() {
    Biblia b;
    // At 760 wide the box and the Back button are shown.
    b.resize(760, 500);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QVERIFY(b.IrPara->isVisible());
    QVERIFY(b.Voltar->isVisible());
    vai(b, QStringLiteral("Lam 3"));
    QCOMPARE(b.titulo(), QStringLiteral("LAMENTATIONS OF JEREMIAH 3"));
    QVERIFY(b.IrPara->isVisible());
    // Too narrow for the box beside the long title: the title stays whole.
    b.resize(420, 500);
    QCOMPARE(b.width(), 420);
    QTRY_VERIFY(!b.IrPara->isVisible());
    QTRY_VERIFY(b.Label2->width() >= b.Label2->sizeHint().width());
    // The keys still step back.
    QVERIFY(!b.Voltar->isVisible());
    QTest::keyClick(b.RichTextBox2, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS"));
    QTest::keyClick(b.RichTextBox2, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(b.titulo(), QStringLiteral("LAMENTATIONS OF JEREMIAH 3"));
    b.resize(760, 500);
    QTRY_VERIFY(b.IrPara->isVisible());
    QVERIFY(b.Voltar->isVisible() && b.Avancar->isVisible());
    QVERIFY(b.Label2->width() >= b.Label2->sizeHint().width());
    // Back at 760, the box sits inside the window and right of the title, not over it.
    const QRect box(b.IrPara->mapTo(&b, QPoint(0, 0)), b.IrPara->size());
    QVERIFY(box.right() < b.width());
    QVERIFY(box.left() > b.Label2->mapTo(&b, QPoint(b.Label2->width(), 0)).x());
}

void TestIrPara::unsavedNoteHoldsTheHistory() {
    Biblia b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    vai(b, QStringLiteral("Jn 3"));
    // Ctrl+N opens the annotations, and the typed text goes into Rich3 unsaved.
    QTest::keyClick(b.RichTextBox2, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClicks(b.Rich3, QStringLiteral("Born again"));
    // A folder where the note file should be makes the write fail: the
    // reader stays, and so does its place in the history.
    QVERIFY(QDir().mkpath(ArquivoNota(QStringLiteral("JOHN 3"))));
    QTest::keyClick(b.RichTextBox2, Qt::Key_Left, Qt::AltModifier);
    // Back is refused: the page and the current index 1 of GENESIS, JOHN 3 stay, Back stays
    // enabled and nothing lies ahead.
    QCOMPARE(b.titulo(), QStringLiteral("JOHN 3"));
    QCOMPARE(b.historico().atual(), 1);
    QVERIFY(b.Voltar->isEnabled());
    QVERIFY(!b.Avancar->isEnabled());
    // With the folder gone, the next Back saves the note and leaves.
    QVERIFY(QDir().rmdir(ArquivoNota(QStringLiteral("JOHN 3"))));
    QTest::mouseClick(b.Voltar, Qt::LeftButton);
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS"));
    QVERIFY(QFile::exists(ArquivoNota(QStringLiteral("JOHN 3"))));
    // Forward to JOHN 3 shows the saved note again.
    QTest::mouseClick(b.Avancar, Qt::LeftButton);
    QCOMPARE(b.titulo(), QStringLiteral("JOHN 3"));
    QCOMPARE(b.Rich3->Text(), QStringLiteral("Born again"));
}

LUMORA_TEST(TestIrPara);
#include "tst_irpara.moc"
