/*
 * Drives FrmSelecionar inside a Principal window against fixture Old and New Testament texts. A
 * search fills RichTextBox1 with headings and verse lines, and a click on a heading must open a
 * Biblia reader in the MDI area at that chapter and verse. Other tests check two things:
 * activating a finder window resets its search options but keeps its progress bar value, and the
 * status row's bar and labels stay in order inside the window at several widths. Helpers start a
 * search and wait for it, and list the open readers in creation order.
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
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

namespace {

QString le(const QString& path) {
    QFile f(path);
    // Returns an empty string when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool pesquisa(FrmSelecionar& w, const QString& texto) {
    w.Text1->setText(texto);
    // The spy exists before the click, so a pesquisaTerminada emitted during the click is not
    // lost. If the search is already over, the result is true at once; otherwise it waits up to 20
    // s for the signal.
    QSignalSpy fim(&w, &FrmSelecionar::pesquisaTerminada);
    QTest::mouseClick(w.Image4, Qt::LeftButton);
    return !w.pesquisando() || fim.wait(20000);
}

QList<Biblia*> leitores(const Principal& p) {
    QList<Biblia*> out;
    // subWindowList() defaults to creation order, so the last Biblia in the list is the reader
    // opened most recently.
    for (QMdiSubWindow* s : p.mdiArea()->subWindowList())
        if (auto* b = qobject_cast<Biblia*>(s->widget())) out << b;
    return out;
}

} // namespace

// The verse finder in the main window: a heading opens a reader there on
// its verse, each activation resets the options, the status row fits.
class TestSelecionarNoQuadro final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void headingOpensChapter();
    void activationResetsOptions();
    void statusRow();
    void wholeHeadingIsALink();
    void readerShowsTheVerse();

private:
    QTemporaryDir* dir_ = nullptr;
};

void TestSelecionarNoQuadro::initTestCase() {
    InterceptaMensagens([](const Mensagem&) { return int(RespOk); });
    InterceptaDesktop([](const QString&) { return true; });
}

void TestSelecionarNoQuadro::init() {
    dir_ = new QTemporaryDir;
    // The program folder of the build holds Click.wav and Books.dat.
    DefinePastas({programDir(), dir_->path()});
    CriaPastasTrabalho();
    // Every test in this class searches these fixture texts.
    FrmBib::instance().defineTextos(le(fixturePath(QStringLiteral("selecionar/old.txt"))),
                                    le(fixturePath(QStringLiteral("selecionar/New.txt"))));
}

void TestSelecionarNoQuadro::cleanup() {
    delete dir_;
    dir_ = nullptr;
}

void TestSelecionarNoQuadro::headingOpensChapter() {
    Principal p;
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    auto* w = new FrmSelecionar;
    p.abreJanela(w)->resize(760, 520);
    QVERIFY(pesquisa(*w, QStringLiteral("LORD")));
    // Counted before the click, so the test can prove that exactly one reader is added.
    const int before = int(leitores(p).size());

    // The pointer on the book name of the first heading, ·GENESIS  (cap. 1)·.
    QTextCursor c(w->RichTextBox1->document()->findBlockByNumber(6));
    QCOMPARE(c.block().text(), QStringLiteral("\u00B7GENESIS  (cap. 1)\u00B7"));
    // Three characters into the block puts the cursor between the E and the N of the book name, on
    // the heading itself.
    c.setPosition(c.position() + 3);
    const QPoint at = w->RichTextBox1->cursorRect(c).center();
    QWidget* viewport = w->RichTextBox1->viewport();
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // The move event goes straight to the viewport, so the pointer value updates without a real
    // mouse. The test expects 99 over a heading and 0 over a verse line.
    QApplication::sendEvent(viewport, &move);
    QCOMPARE(w->RichTextBox1->MousePointer(), 99);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);

    const QList<Biblia*> after = leitores(p);
    QCOMPARE(after.size(), before + 1);
    Biblia* reader = after.last();
    QCOMPARE(reader->titulo(), QStringLiteral("GENESIS 1"));
    QCOMPARE(reader->Combo1->currentIndex(), 1);

    // A verse line is no heading.
    c = QTextCursor(w->RichTextBox1->document()->findBlockByNumber(7));
    c.setPosition(c.position() + 8);
    const QPoint verse = w->RichTextBox1->cursorRect(c).center();
    QMouseEvent move2(QEvent::MouseMove, verse, viewport->mapToGlobal(verse), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move2);
    QCOMPARE(w->RichTextBox1->MousePointer(), 0);
    // A misspelt book name makes capitulo2 return false, and the reader count stays as it was.
    QVERIFY(!w->capitulo2(QStringLiteral("GENESYS  (cap. 1)")));
    QCOMPARE(leitores(p).size(), before + 1);
}

void TestSelecionarNoQuadro::activationResetsOptions() {
    Principal p;
    p.show();
    auto* a = new FrmSelecionar;
    auto* b = new FrmSelecionar;
    QMdiSubWindow* sa = p.abreJanela(a);
    QMdiSubWindow* sb = p.abreJanela(b);
    p.mdiArea()->setActiveSubWindow(sa);
    // With Chk3 on and Chk4 off, OpcoesBusca reads 4. Leaving the window keeps that state; coming
    // back must reset the boxes and make it read 2.
    a->Chk3->setChecked(true);
    a->Chk4->setChecked(false);
    QCOMPARE(a->OpcoesBusca, 4);
    p.mdiArea()->setActiveSubWindow(sb);
    QVERIFY(a->Chk3->isChecked());
    p.mdiArea()->setActiveSubWindow(sa);
    QVERIFY(!a->Chk3->isChecked());
    QVERIFY(a->Chk4->isChecked());
    QCOMPARE(a->OpcoesBusca, 2);
}

void TestSelecionarNoQuadro::statusRow() {
    Principal p;
    p.resize(1920, 1080);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    auto* w = new FrmSelecionar;
    QMdiSubWindow* sub = p.abreJanela(w);
    auto* other = new FrmSelecionar;
    // A second finder gives the MDI area another window to activate, so reactivating the first can
    // be tested.
    QMdiSubWindow* otherSub = p.abreJanela(other);
    p.mdiArea()->setActiveSubWindow(sub);

    // A real search: typed, started with the mouse.
    QTest::mouseClick(w->Text1, Qt::LeftButton);
    QTest::keyClicks(w->Text1, QStringLiteral("love"));
    QSignalSpy fim(w, &FrmSelecionar::pesquisaTerminada);
    QTest::mouseClick(w->Image4, Qt::LeftButton);
    QVERIFY(fim.wait(20000));
    QVERIFY(w->XPprogress1->isVisible());
    QCOMPARE(w->XPprogress1->value(), 100);
    // Coming back to the window does not empty a bar that still shows.
    p.mdiArea()->setActiveSubWindow(otherSub);
    p.mdiArea()->setActiveSubWindow(sub);
    QCOMPARE(w->XPprogress1->value(), 100);

    const auto rect = [w](const QWidget* child) {
        return QRect(child->mapTo(w, QPoint(0, 0)), child->size());
    };
    const QStringList labels{"Label5", "Label6", "Label1", "Label4"};
    // The narrowest the window goes, side by side at 1024 px, and wide.
    for (const int width : {1, 512, 1900}) {
        sub->resize(width, 480);
        QApplication::processEvents();
        QVERIFY(w->width() >= w->minimumWidth());
        const QRect bar = rect(w->XPprogress1);
        QVERIFY2(bar.width() >= 60, qPrintable(QString::number(w->width())));
        // Each label must start at or right of the previous rectangle's right edge, beginning with
        // the bar. The order across the row is therefore bar, Label5, Label6, Label1, Label4.
        // QRect::right is the last pixel column, so rectangles sharing one column still pass.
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

void TestSelecionarNoQuadro::wholeHeadingIsALink() {
    Principal p;
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    auto* w = new FrmSelecionar;
    p.abreJanela(w)->resize(760, 520);
    QVERIFY(pesquisa(*w, QStringLiteral("LORD")));
    QWidget* viewport = w->RichTextBox1->viewport();
    const QTextBlock heading = w->RichTextBox1->document()->findBlockByNumber(6);
    QCOMPARE(heading.text(), QStringLiteral("\u00B7GENESIS  (cap. 1)\u00B7"));
    // Returns the centre of character i, halfway between the cursor rectangles at positions i and
    // i+1; for i = 3 that is the middle of the N in GENESIS.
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
    for (const int i : {0, 3, 8, 9, 10, 12, 15, 17, 18, 19}) {
        const QPoint point = at(i);
        QTest::mouseMove(viewport, point);
        QCOMPARE(w->RichTextBox1->MousePointer(), 99);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
        QVERIFY2(leitores(p).size() == ++expected, qPrintable(QString::number(i)));
        QCOMPARE(leitores(p).last()->titulo(), QStringLiteral("GENESIS 1"));
        // The finder, first in creation order, is made active again before the next point is
        // tried.
        p.mdiArea()->setActiveSubWindow(p.mdiArea()->subWindowList().first());
    }
    // Past the heading's end the line is no link.
    const QPoint beyond(viewport->width() - 5, at(3).y());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, beyond);
    QCOMPARE(leitores(p).size(), expected);
}

void TestSelecionarNoQuadro::readerShowsTheVerse() {
    // Loads FrmBib from the program folder, on top of the fixture texts set in init.
    FrmBib::instance().carrega(programDir());
    Principal p;
    p.resize(1024, 600);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    auto* w = new FrmSelecionar;
    p.abreJanela(w)->resize(600, 500);
    QVERIFY(pesquisa(*w, QStringLiteral("grass of the field")));
    QTextBlock heading = w->RichTextBox1->document()->begin();
    while (heading.isValid() && heading.text() != QStringLiteral("\u00B7MATTHEW  (cap. 6)\u00B7"))
        heading = heading.next();
    QVERIFY(heading.isValid());
    // The line after the heading starts with verse 30, the verse the reader must scroll to.
    QVERIFY(heading.next().text().startsWith(QStringLiteral("30 ")));
    QTextCursor c(heading);
    c.setPosition(heading.position() + 4);
    w->RichTextBox1->setTextCursor(c);
    // Scrolls the heading into view, so its cursor rectangle and the click fall inside the
    // viewport.
    w->RichTextBox1->ensureCursorVisible();
    const QPoint at = w->RichTextBox1->cursorRect(c).center();
    QTest::mouseMove(w->RichTextBox1->viewport(), at);
    QTest::mouseClick(w->RichTextBox1->viewport(), Qt::LeftButton, {}, at);

    Biblia* reader = leitores(p).last();
    QCOMPARE(reader->titulo(), QStringLiteral("MATTHEW 6"));
    // Lets the reader finish layout and scrolling before positions are read.
    QApplication::processEvents();
    RichTextBox* page = reader->RichTextBox2;
    const qsizetype verse = page->Text().indexOf(QStringLiteral("\n30 "));
    QVERIFY(verse > 0);
    QTextCursor v(page->document());
    // One past the newline is the start of "30 "; documentPosition turns that Text() offset into a
    // document position.
    v.setPosition(page->documentPosition(int(verse + 1)));
    QVERIFY(page->verticalScrollBar()->value() > 0);
    // A non-zero scroll value shows the reader moved down, and the verse's cursor rectangle must
    // lie inside the visible viewport.
    QVERIFY2(page->viewport()->rect().contains(page->cursorRect(v)),
             qPrintable(QString::number(page->cursorRect(v).top())));
    // The searched text is marked in the verse, as the testament search marks it.
    const qsizetype hit = page->Text().indexOf(QStringLiteral("grass of the field"), verse);
    page->setSelStart(int(hit));
    // 18 is the length of "grass of the field": 5 + 1 + 2 + 1 + 3 + 1 + 5.
    page->setSelLength(18);
    QVERIFY(page->SelBold());
    QCOMPARE(page->SelColor(), QColor(0, 0, 128));
}

LUMORA_TEST(TestSelecionarNoQuadro);
#include "tst_selecionarnoquadro.moc"
