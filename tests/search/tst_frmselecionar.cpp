/*
 * Drives the FrmSelecionar search window through its widgets and public slots, sometimes alone and
 * sometimes inside a Principal main window. That window's MDI area also receives the Biblia
 * readers opened by a click on a result heading. Each test gets a fresh temporary work folder and
 * the "selecionar" fixture loaded into the shared FrmBib; some tests then replace the texts with
 * generated verses or with the full text from the program folder. Message boxes are intercepted:
 * each is recorded and answered with answer_, so a test can say yes or no to the window's
 * questions. pesquisa starts a search and waits for it to end, while negrito and leitores read the
 * results back from the pane and the MDI area.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "reader/Biblia.h"
#include "search/FrmSelecionar.h"
#include "shell/Principal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

namespace {

// A file that can't be opened yields an empty string rather than an error.
QString le(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void carregaFixture() {
    // Both testaments are reset from the fixture files at the start of every test, undoing any
    // texts a previous test put in place.
    FrmBib::instance().defineTextos(le(fixturePath(QStringLiteral("selecionar/old.txt"))),
                                    le(fixturePath(QStringLiteral("selecionar/New.txt"))));
}

// Old Testament verses that all hold "zeta omega"; the New Testament holds neither.
void carregaVersos(int n) {
    QString velho;
    for (int i = 0; i < n; ++i) {
        // A new chapter marker comes every 50 verses, with verse numbers 1 to 50 inside it. For
        // example, n = 120 gives markers [1], [2] and [3], the last holding 20 verses.
        if (i % 50 == 0) velho += QStringLiteral(">Genesis [%1]\r\n").arg(i / 50 + 1);
        velho += QStringLiteral("%1 zeta omega\r\n").arg(i % 50 + 1);
    }
    // The closing ">" line ends the Old Testament. The New holds only "alpha", so every hit falls
    // in the Old.
    FrmBib::instance().defineTextos(velho + QStringLiteral(">\r\n"),
                                    QStringLiteral(">Matthew [1]\r\n1 alpha\r\n>\r\n"));
}

// Starts the search of the box and waits for it to end; false when it hangs.
bool pesquisa(FrmSelecionar& w, const QString& texto) {
    w.Text1->setText(texto);
    QSignalSpy fim(&w, &FrmSelecionar::pesquisaTerminada);
    w.Image4_Click();
    // If the search has already ended when Image4_Click returns, pesquisando() is false and
    // nothing waits. Otherwise the spy waits up to 20 s for pesquisaTerminada, and false means the
    // search never ended.
    return !w.pesquisando() || fim.wait(20000);
}

bool negrito(const RichTextBox* pane, int paragraph) {
    const QTextBlock b = pane->document()->findBlockByNumber(paragraph);
    // Reads the weight of the paragraph's first fragment only; a paragraph number past the end
    // gives false.
    return b.isValid() && b.begin().fragment().charFormat().fontWeight() >= QFont::Bold;
}

QList<Biblia*> leitores(const Principal& p) {
    QList<Biblia*> out;
    // Only subwindows whose widget is a Biblia are collected, so search windows are left out.
    for (QMdiSubWindow* s : p.mdiArea()->subWindowList())
        if (auto* b = qobject_cast<Biblia*>(s->widget())) out << b;
    return out;
}

} // namespace

class TestFrmSelecionar final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startsWithInstructions();
    void scopeCycle();
    void resultAndSummary();
    void noteOfOneTestament();
    void notFound();
    void escBlockedWhileProgressShows();
    void displayThresholds_data();
    void displayThresholds();
    void severalTextsPanel();
    void copyMessages();
    void headingOpensChapter();
    void activationResetsOptions();
    void unreadableTestament();
    void badInput();
    void statusRow();
    void wholeHeadingIsALink();
    void readerShowsTheVerse();

private:
    QTemporaryDir* dir_ = nullptr;
    // Whole messages are kept so tests can check the title and buttons, not only the text.
    QList<Mensagem> messages_;
    // Returned as the answer to every intercepted message; displayThresholds sets it to answer the
    // window's question.
    int answer_ = RespOk;
};

void TestFrmSelecionar::initTestCase() {
    InterceptaMensagens([this](const Mensagem& m) {
        messages_ << m;
        return answer_;
    });
    // Desktop requests are reported as handled without opening anything.
    InterceptaDesktop([](const QString&) { return true; });
}

void TestFrmSelecionar::init() {
    // A new folder for each test, removed when cleanup deletes it.
    dir_ = new QTemporaryDir;
    // The program folder of the build holds Click.wav and Books.dat.
    DefinePastas({programDir(), dir_->path()});
    CriaPastasTrabalho();
    carregaFixture();
    messages_.clear();
    // Reset so a yes or no chosen by one test can't answer the next test's questions.
    answer_ = RespOk;
}

void TestFrmSelecionar::cleanup() {
    delete dir_;
    dir_ = nullptr;
}

void TestFrmSelecionar::startsWithInstructions() {
    FrmSelecionar w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Find and select verses."));
    QVERIFY(w.RichTextBox1->Text().startsWith(
        QStringLiteral("Type the word or text that wants and click in buttom 'Start'\r\n\r\n")));
    QVERIFY(w.RichTextBox1->Locked());
    QCOMPARE(w.Label7->text(), QStringLiteral("HOLY BIBLE"));
    QVERIFY(!w.Chk3->isChecked());
    QVERIFY(w.Chk4->isChecked());
    // OpcoesBusca follows the two boxes: 2 at the start, 6 after checking Chk3, and 4 after also
    // unchecking Chk4. So Chk3 adds 4 and Chk4 adds 2.
    QCOMPARE(w.OpcoesBusca, 2);
    QVERIFY(!w.Image4->isEnabled());
    QVERIFY(w.XPprogress1->isHidden());
    QVERIFY(w.Picture4->isHidden());
    QVERIFY(w.Command2->isHidden());
    w.Chk3->setChecked(true);
    QCOMPARE(w.OpcoesBusca, 6);
    w.Chk4->setChecked(false);
    QCOMPARE(w.OpcoesBusca, 4);
}

void TestFrmSelecionar::scopeCycle() {
    FrmSelecionar w;
    // Starting from HOLY BIBLE, Image6[0] steps to NT, then VT, then back to BI.
    const QStringList left = {"NEW TESTAMENT", "OLD TESTAMENT", "HOLY BIBLE"};
    const QStringList codes = {"NT", "VT", "BI"};
    for (int i = 0; i < 3; ++i) {
        w.Image6[0]->click(); // plays Click.wav; without a sound device, silently nothing
        QCOMPARE(w.Label7->text(), left[i]);
        QCOMPARE(w.AreaBusca, codes[i]);
    }
    // Image6[1] steps the other way, from BI to VT. Clicks on Label7 continue in that same
    // direction: VT to NT, then NT to BI.
    w.Image6[1]->click();
    QCOMPARE(w.Label7->text(), QStringLiteral("OLD TESTAMENT"));
    QCOMPARE(w.AreaBusca, QStringLiteral("VT"));
    QTest::mouseClick(w.Label7, Qt::LeftButton);
    QCOMPARE(w.Label7->text(), QStringLiteral("NEW TESTAMENT"));
    QTest::mouseClick(w.Label7, Qt::LeftButton);
    QCOMPARE(w.Label7->text(), QStringLiteral("HOLY BIBLE"));
    QCOMPARE(w.AreaBusca, QStringLiteral("BI"));
}

void TestFrmSelecionar::resultAndSummary() {
    FrmSelecionar w;
    w.show();
    QVERIFY(pesquisa(w, QStringLiteral("love")));
    QVERIFY(messages_.isEmpty());
    const QString text = w.RichTextBox1->Text();
    QVERIFY(
        text.startsWith(QStringLiteral("Searched text: love\r\n\r\nCritério: Match case: Not.")));
    QVERIFY(text.contains(
        QStringLiteral("\r\n\r\n\u00B7GENESIS  (cap. 1)\u00B7\r\n2 The lovely rose")));
    QVERIFY(!text.contains(QStringLiteral("1 In the beginning")));
    // The header has five lines: text, blank, criteria, scope and count. Paragraph 5 is the blank
    // line before the first heading at 6, and that heading's verse is at 7.
    QCOMPARE(w.Cabecalho.count(u'\n'), 5);
    // Formatted: the heading bold, as the header's "Critério".
    QVERIFY(negrito(w.RichTextBox1, 6));
    QVERIFY(negrito(w.RichTextBox1, 2));
    QVERIFY(!negrito(w.RichTextBox1, 7));
    // Label4 holds the number of verses found, the same 5 as the count line in Label15.
    QCOMPARE(w.Label4->text(), QStringLiteral("5"));
    QCOMPARE(w.Label10->text(), QStringLiteral("love"));
    QCOMPARE(w.Label14->text(), QStringLiteral("Holy Bible"));
    QCOMPARE(w.Label12->text(), QStringLiteral("Match case: Not\nwhole Word only: Yes"));
    QCOMPARE(w.Label15->text(), QStringLiteral("5  Selected verses."));
    QCOMPARE(w.Label3->text(), QString());
    QVERIFY(w.Picture3->isHidden());
    QVERIFY(!w.Picture4->isHidden());
    QVERIFY(w.Image4->isEnabled());
    // The single-text search leaves its progress shown.
    QVERIFY(!w.XPprogress1->isHidden());

    // Command4 swaps Picture4 for Picture3, hides the progress bar and shows Command2, while the
    // results text stays. Command2 swaps back, and Image1[1] shows Picture3 again.
    w.Command4->click();
    QVERIFY(w.Picture4->isHidden());
    QVERIFY(!w.Picture3->isHidden());
    QVERIFY(w.XPprogress1->isHidden());
    QVERIFY(!w.Command2->isHidden());
    QVERIFY(w.RichTextBox1->Text().startsWith(QStringLiteral("Searched text: love")));
    w.Command2->click();
    QVERIFY(!w.Picture4->isHidden());
    w.Image1[1]->click();
    QVERIFY(!w.Picture3->isHidden());
}

void TestFrmSelecionar::noteOfOneTestament() {
    FrmSelecionar w;
    QVERIFY(pesquisa(w, QStringLiteral("Jesus Christ")));
    // With hits only in the New Testament, the same note goes into Label3 and at the end of the
    // header's count line.
    QCOMPARE(w.Label3->text(), QStringLiteral("(Not found in Old Testament)"));
    QVERIFY(
        w.Cabecalho.endsWith(QStringLiteral("2  Selected verses. (Not found in Old Testament)\n")));
    QVERIFY(!w.RichTextBox1->Text().contains(QStringLiteral("GENESIS")));
}

void TestFrmSelecionar::notFound() {
    FrmSelecionar w;
    // Set beforehand so the reset to "0" can be seen.
    w.Label6->setText(QStringLiteral("7 sec."));
    QVERIFY(pesquisa(w, QStringLiteral("zzzz")));
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_[0].texto, QStringLiteral("Not found in: Old Holy Bible"));
    QCOMPARE(w.Label4->text(), QStringLiteral("0"));
    QCOMPARE(w.Label6->text(), QStringLiteral("0"));
    QVERIFY(w.XPprogress1->isHidden());
    // When nothing is found, the bar ends hidden at 100.
    QCOMPARE(w.XPprogress1->value(), 100);
    QVERIFY(w.Image4->isEnabled());
    QCOMPARE(w.RichTextBox1->Text(), QString());
    QVERIFY(w.Picture4->isHidden());
}

void TestFrmSelecionar::escBlockedWhileProgressShows() {
    // QPointer turns null once the window is destroyed, which is how the close by Esc is detected.
    QPointer<FrmSelecionar> w = new FrmSelecionar;
    w->show();
    w->Text1->setText(QStringLiteral("Moses/Elijah"));
    QSignalSpy fim(w.data(), &FrmSelecionar::pesquisaTerminada);
    w->Image4_Click();
    QVERIFY(w->pesquisando());
    QVERIFY(!w->Image4->isEnabled());
    // This Esc arrives while the search runs; the QVERIFY(w) after the wait checks that the window
    // survived it.
    QTest::keyClick(w->Text1, Qt::Key_Escape);
    QVERIFY(fim.wait(20000));
    QVERIFY(w);
    // The several-text search hides its progress at the end: Esc closes.
    QVERIFY(w->XPprogress1->isHidden());
    QTest::keyClick(w->RichTextBox1, Qt::Key_Escape);
    // QTRY_VERIFY keeps processing events until the window's deletion goes through.
    QTRY_VERIFY(!w);
}

void TestFrmSelecionar::displayThresholds_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("verses");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("formatted");
    // A single text asks nothing up to 2000 verses. At 2500 it asks, and "no" leaves the result
    // unformatted. Two texts ask above 400 verses, and at 801 they show the result without asking
    // and without formatting.
    QTest::newRow("one text, 1999") << "zeta" << 1999 << int(RespNao) << false << true;
    QTest::newRow("one text, 2000 quickly") << "zeta" << 2000 << int(RespNao) << false << true;
    QTest::newRow("one text, 2500, no") << "zeta" << 2500 << int(RespNao) << true << false;
    QTest::newRow("one text, 2500, yes") << "zeta" << 2500 << int(RespSim) << true << true;
    QTest::newRow("two texts, 400") << "zeta/omega" << 400 << int(RespNao) << false << true;
    QTest::newRow("two texts, 401, yes") << "zeta/omega" << 401 << int(RespSim) << true << true;
    QTest::newRow("two texts, 801") << "zeta/omega" << 801 << int(RespSim) << false << false;
}

void TestFrmSelecionar::displayThresholds() {
    QFETCH(QString, box);
    QFETCH(int, verses);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, formatted);
    // The verses are set before the window is built, and answer_ is set before the search asks
    // anything.
    carregaVersos(verses);
    answer_ = answer;
    FrmSelecionar w;
    QVERIFY(pesquisa(w, box));
    QCOMPARE(w.Label4->text(), QString::number(verses));
    QCOMPARE(messages_.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(messages_[0].titulo, QStringLiteral("Finished"));
        QCOMPARE(messages_[0].botoes, Botoes::SimNao);
        QVERIFY(messages_[0].texto.startsWith(
            QStringLiteral("Were found %1 verses with the text: %2\n").arg(verses).arg(box)));
    }
    // Paragraph 6 is the first heading, which is bold only when the result is formatted.
    QCOMPARE(negrito(w.RichTextBox1, 6), formatted);
    // Five header lines, three paragraphs per verse (blank, heading, verse), and the empty
    // paragraph after the final line break. For example, 1999 verses give 6 + 5997 = 6003.
    QCOMPARE(w.RichTextBox1->document()->blockCount(), 6 + 3 * verses);
}

void TestFrmSelecionar::severalTextsPanel() {
    FrmSelecionar w;
    // One letter does not enable Image4, but "Moses/" does, and the "/" also shows the PicVarios
    // panel.
    QTest::keyClicks(w.Text1, QStringLiteral("M"));
    QVERIFY(!w.Image4->isEnabled());
    QTest::keyClicks(w.Text1, QStringLiteral("oses/"));
    QVERIFY(w.Image4->isEnabled());
    QVERIFY(!w.PicVarios->isHidden());
    QVERIFY(w.Chk1->isChecked());
    QVERIFY(!w.Chk2->isChecked());
    // Chk1 and Chk2 act as a pair: a click on the checked one moves the check to the other, so
    // exactly one stays checked.
    w.Chk1->click();
    QVERIFY(!w.Chk1->isChecked());
    QVERIFY(w.Chk2->isChecked());
    w.Chk2->click();
    QVERIFY(w.Chk1->isChecked());
    QVERIFY(!w.Chk2->isChecked());
    w.Chk2->click();
    QVERIFY(w.Chk2->isChecked());

    // A "/" at the end: the three-line message, nothing searched.
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_[0].texto, QStringLiteral("Multiple texts to research information "
                                                "incorrectly.\nPlease text at least two "
                                                "letters, separated by '/'\nEx:  "
                                                "'Moses/Elijah/Jesus Christ'"));
    // This refusal leaves the progress bar shown and the pane empty.
    QVERIFY(!w.XPprogress1->isHidden());
    QCOMPARE(w.RichTextBox1->Text(), QString());

    // All of them, with the mode kept while the panel was away.
    w.Text1->setText(QStringLiteral("Moses"));
    // Without a "/" the panel hides, yet Chk2 stays checked, so the search below selects only
    // verses holding both texts.
    QVERIFY(w.PicVarios->isHidden());
    QVERIFY(pesquisa(w, QStringLiteral("Moses/Elijah")));
    QCOMPARE(w.Label4->text(), QStringLiteral("1"));
    QCOMPARE(w.Label12->text(), QStringLiteral("Match Case: Not\nWhole word only: Yes."));
    QCOMPARE(w.Label14->text(), QStringLiteral("Holy bible"));
    QVERIFY(w.RichTextBox1->Text().startsWith(QStringLiteral("Texto pesquisado: Moses/Elijah")));
    QVERIFY(w.XPprogress1->isHidden());
}

void TestFrmSelecionar::copyMessages() {
    FrmSelecionar w;
    QVERIFY(pesquisa(w, QStringLiteral("Moses")));
    // With no selection, Image1[3] copies the whole pane. With the first 8 characters selected, it
    // copies just "Searched".
    w.Image1[3]->click();
    QCOMPARE(messages_.last().texto, QStringLiteral("Text was copied to memory"));
    QCOMPARE(QGuiApplication::clipboard()->text(), w.RichTextBox1->Text());
    QVERIFY(
        QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Searched text: Moses")));
    w.RichTextBox1->setSelStart(0);
    w.RichTextBox1->setSelLength(8);
    w.Image1[3]->click();
    QCOMPARE(messages_.last().texto, QStringLiteral("Selected text was copied to memory"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Searched"));
}

void TestFrmSelecionar::headingOpensChapter() {
    Principal p;
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    auto* w = new FrmSelecionar;
    p.abreJanela(w)->resize(760, 520);
    QVERIFY(pesquisa(*w, QStringLiteral("LORD")));
    const int before = int(leitores(p).size());

    // The pointer on the book name of the first heading, ·GENESIS  (cap. 1)·.
    QTextCursor c(w->RichTextBox1->document()->findBlockByNumber(6));
    QCOMPARE(c.block().text(), QStringLiteral("\u00B7GENESIS  (cap. 1)\u00B7"));
    // Three characters in, the point lands on the book name, past the leading dot.
    c.setPosition(c.position() + 3);
    const QPoint at = w->RichTextBox1->cursorRect(c).center();
    QWidget* viewport = w->RichTextBox1->viewport();
    // Only a real move event makes the pane update MousePointer, which is expected to be 99 over a
    // heading and 0 over a verse.
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QCOMPARE(w->RichTextBox1->MousePointer(), 99);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);

    const QList<Biblia*> after = leitores(p);
    QCOMPARE(after.size(), before + 1);
    Biblia* reader = after.last();
    QCOMPARE(reader->titulo(), QStringLiteral("GENESIS 1"));
    // The reader opened by the heading click shows GENESIS 1, and its Combo1 is expected at index
    // 1.
    QCOMPARE(reader->Combo1->currentIndex(), 1);

    // A verse line is no heading.
    c = QTextCursor(w->RichTextBox1->document()->findBlockByNumber(7));
    c.setPosition(c.position() + 8);
    const QPoint verse = w->RichTextBox1->cursorRect(c).center();
    QMouseEvent move2(QEvent::MouseMove, verse, viewport->mapToGlobal(verse), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move2);
    QCOMPARE(w->RichTextBox1->MousePointer(), 0);
    // capitulo2 returns false for "GENESYS  (cap. 1)", and the reader count stays unchanged.
    QVERIFY(!w->capitulo2(QStringLiteral("GENESYS  (cap. 1)")));
    QCOMPARE(leitores(p).size(), before + 1);
}

void TestFrmSelecionar::activationResetsOptions() {
    Principal p;
    p.show();
    auto* a = new FrmSelecionar;
    auto* b = new FrmSelecionar;
    QMdiSubWindow* sa = p.abreJanela(a);
    QMdiSubWindow* sb = p.abreJanela(b);
    p.mdiArea()->setActiveSubWindow(sa);
    a->Chk3->setChecked(true);
    a->Chk4->setChecked(false);
    QCOMPARE(a->OpcoesBusca, 4);
    // Switching away leaves the boxes as they were set. Activating the window again restores the
    // defaults: Chk4 checked, Chk3 unchecked and OpcoesBusca 2.
    p.mdiArea()->setActiveSubWindow(sb);
    QVERIFY(a->Chk3->isChecked());
    p.mdiArea()->setActiveSubWindow(sa);
    QVERIFY(!a->Chk3->isChecked());
    QVERIFY(a->Chk4->isChecked());
    QCOMPARE(a->OpcoesBusca, 2);
}

void TestFrmSelecionar::unreadableTestament() {
    // With an empty New Testament text, the search raises one message naming New.txt and shows no
    // result.
    FrmBib::instance().defineTextos(le(fixturePath(QStringLiteral("selecionar/old.txt"))),
                                    QString());
    FrmSelecionar w;
    QVERIFY(pesquisa(w, QStringLiteral("Moses/Elijah")));
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].texto.contains(QStringLiteral("New.txt")));
    QVERIFY(w.XPprogress1->isHidden());
    QVERIFY(w.Image4->isEnabled());
    QCOMPARE(w.RichTextBox1->Text(), QString());
    QVERIFY(w.Picture4->isHidden());
}

void TestFrmSelecionar::badInput() {
    FrmSelecionar w;
    // "ab" followed by 199 more "/ab", 200 parts in all.
    QString twoHundred = QStringLiteral("ab");
    for (int i = 1; i < 200; ++i)
        twoHundred += QStringLiteral("/ab");
    for (const QString& box :
         {QString(), QStringLiteral("a"), QStringLiteral("  "), QStringLiteral("a/b/"),
          QString(5000, u'y'), QStringLiteral("a.*b"), QStringLiteral("["), QStringLiteral("\\"),
          QStringLiteral("ção"), twoHundred}) {
        w.Command4_Click();
        // Each text must either be refused or finish within the wait, and the window must never be
        // left searching.
        QVERIFY2(pesquisa(w, box), qPrintable(box.left(20)));
        QVERIFY(!w.pesquisando());
    }
    // Nothing but spaces: both panes emptied, the progress left shown.
    w.Command4_Click();
    QVERIFY(pesquisa(w, QStringLiteral("  ")));
    QVERIFY(!w.XPprogress1->isHidden());
    QCOMPARE(w.RichTextBox1->Text(), QString());
}

// Checks that a search started with the mouse leaves the bar shown at 100, even across
// reactivation, and that the status labels stay beside the bar at any window width.
void TestFrmSelecionar::statusRow() {
    Principal p;
    p.resize(1920, 1080);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    auto* w = new FrmSelecionar;
    QMdiSubWindow* sub = p.abreJanela(w);
    auto* other = new FrmSelecionar;
    QMdiSubWindow* otherSub = p.abreJanela(other);
    p.mdiArea()->setActiveSubWindow(sub);

    // A real search: typed, started with the mouse.
    QTest::mouseClick(w->Text1, Qt::LeftButton);
    QTest::keyClicks(w->Text1, QStringLiteral("love"));
    // The spy is created before the mouse click because the click itself starts the search.
    QSignalSpy fim(w, &FrmSelecionar::pesquisaTerminada);
    QTest::mouseClick(w->Image4, Qt::LeftButton);
    QVERIFY(fim.wait(20000));
    QVERIFY(w->XPprogress1->isVisible());
    QCOMPARE(w->XPprogress1->value(), 100);
    // Coming back to the window does not empty a bar that still shows.
    p.mdiArea()->setActiveSubWindow(otherSub);
    p.mdiArea()->setActiveSubWindow(sub);
    QCOMPARE(w->XPprogress1->value(), 100);

    // Maps a child into the window's coordinates, so the bar and the labels are compared in one
    // system.
    const auto rect = [w](const QWidget* child) {
        return QRect(child->mapTo(w, QPoint(0, 0)), child->size());
    };
    // The expected left-to-right order of the status labels after the bar.
    const QStringList labels{"Label5", "Label6", "Label1", "Label4"};
    // The narrowest the window goes, side by side at 1024 px, and wide.
    for (const int width : {1, 512, 1900}) {
        // A width of 1 is held at the window's minimum width, which the next check confirms.
        sub->resize(width, 480);
        QApplication::processEvents();
        QVERIFY(w->width() >= w->minimumWidth());
        const QRect bar = rect(w->XPprogress1);
        QVERIFY2(bar.width() >= 60, qPrintable(QString::number(w->width())));
        // Starting from the bar, each label must begin at or past the right edge of the previous
        // one and must end inside the window.
        QRect previous = bar;
        for (const QString& name : labels) {
            const auto* label = w->findChild<QLabel*>(name);
            QVERIFY(label);
            const QRect r = rect(label);
            QVERIFY2(!r.intersects(bar), qPrintable(name + u' ' + QString::number(w->width())));
            QVERIFY2(r.left() >= previous.right(), qPrintable(name));
            QVERIFY2(r.right() < w->width(), qPrintable(name));
            previous = r;
        }
    }
}

void TestFrmSelecionar::wholeHeadingIsALink() {
    Principal p;
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    auto* w = new FrmSelecionar;
    p.abreJanela(w)->resize(760, 520);
    QVERIFY(pesquisa(*w, QStringLiteral("LORD")));
    QWidget* viewport = w->RichTextBox1->viewport();
    const QTextBlock heading = w->RichTextBox1->document()->findBlockByNumber(6);
    QCOMPARE(heading.text(), QStringLiteral("\u00B7GENESIS  (cap. 1)\u00B7"));
    // Builds a point on the heading at offset i, halfway between the cursor rectangles at i and i
    // + 1.
    const auto at = [&](int i) {
        QTextCursor c(heading);
        c.setPosition(heading.position() + i);
        QTextCursor d(heading);
        d.setPosition(heading.position() + i + 1);
        // Between the character's two edges.
        return QPoint((w->RichTextBox1->cursorRect(c).center().x() +
                       w->RichTextBox1->cursorRect(d).center().x()) /
                          2,
                      w->RichTextBox1->cursorRect(c).center().y());
    };
    // The dot, the name, the spaces, the parenthesis, "cap.", the number, the last dot.
    int expected = int(leitores(p).size());
    // Each click must open one more reader on GENESIS 1. The first subwindow is brought forward
    // again before the next click.
    for (const int i : {0, 3, 8, 9, 10, 12, 15, 17, 18, 19}) {
        const QPoint point = at(i);
        QTest::mouseMove(viewport, point);
        QCOMPARE(w->RichTextBox1->MousePointer(), 99);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
        QVERIFY2(leitores(p).size() == ++expected, qPrintable(QString::number(i)));
        QCOMPARE(leitores(p).last()->titulo(), QStringLiteral("GENESIS 1"));
        p.mdiArea()->setActiveSubWindow(p.mdiArea()->subWindowList().first());
    }
    // Past the heading's end the line is no link.
    const QPoint beyond(viewport->width() - 5, at(3).y());
    // The reader count must not change, since this point lies past the heading's end.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, beyond);
    QCOMPARE(leitores(p).size(), expected);
}

void TestFrmSelecionar::readerShowsTheVerse() {
    // The full text from the program folder is needed for "grass of the field" in MATTHEW 6.
    FrmBib::instance().carrega(programDir());
    Principal p;
    p.resize(1024, 600);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    auto* w = new FrmSelecionar;
    p.abreJanela(w)->resize(600, 500);
    QVERIFY(pesquisa(*w, QStringLiteral("grass of the field")));
    QTextBlock heading = w->RichTextBox1->document()->begin();
    // The heading is found by its text, because its paragraph number depends on how many hits come
    // before it.
    while (heading.isValid() && heading.text() != QStringLiteral("\u00B7MATTHEW  (cap. 6)\u00B7"))
        heading = heading.next();
    QVERIFY(heading.isValid());
    QVERIFY(heading.next().text().startsWith(QStringLiteral("30 ")));
    QTextCursor c(heading);
    c.setPosition(heading.position() + 4);
    // The cursor is placed in the heading and scrolled into view, so the click point lies inside
    // the viewport.
    w->RichTextBox1->setTextCursor(c);
    w->RichTextBox1->ensureCursorVisible();
    const QPoint at = w->RichTextBox1->cursorRect(c).center();
    QTest::mouseMove(w->RichTextBox1->viewport(), at);
    QTest::mouseClick(w->RichTextBox1->viewport(), Qt::LeftButton, {}, at);

    Biblia* reader = leitores(p).last();
    QCOMPARE(reader->titulo(), QStringLiteral("MATTHEW 6"));
    QApplication::processEvents();
    RichTextBox* page = reader->RichTextBox2;
    const qsizetype verse = page->Text().indexOf(QStringLiteral("\n30 "));
    QVERIFY(verse > 0);
    QTextCursor v(page->document());
    // Text() offsets are turned into document positions before the cursor is placed at the start
    // of verse 30.
    v.setPosition(page->documentPosition(int(verse + 1)));
    // The reader has scrolled down, and verse 30 lies within its viewport.
    QVERIFY(page->verticalScrollBar()->value() > 0);
    QVERIFY2(page->viewport()->rect().contains(page->cursorRect(v)),
             qPrintable(QString::number(page->cursorRect(v).top())));
    // The searched text is marked in the verse, as the testament search marks it.
    const qsizetype hit = page->Text().indexOf(QStringLiteral("grass of the field"), verse);
    page->setSelStart(int(hit));
    // 18 is the length of "grass of the field".
    page->setSelLength(18);
    QVERIFY(page->SelBold());
    // The hit is marked in bold and in RGB 0, 0, 128.
    QCOMPARE(page->SelColor(), QColor(0, 0, 128));
}

LUMORA_TEST(TestFrmSelecionar);
#include "tst_frmselecionar.moc"
