/*
 * Drives the passage pop-up FrmExibe through real Qt events and checks four things: what it shows,
 * which chapter it asks to open, what it copies and how it closes. Each test builds a PopUp, which
 * gives a fresh FrmExibe a recording AbridorFalso. It then fills the window through mostra with a
 * reference and its extracted passage, and shows and activates it. Chapter requests are read back
 * from the recorder's capitulos list, and copies from the system clipboard. initTestCase loads
 * FrmBib from programDir() once, before every test.
 */
#include "AbridorFalso.h"
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/RichTextBox.h"
#include "foundation/Trecho.h"
#include "reference/FrmExibe.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Works on a copy, so ref itself is never handed to ExtraiTrecho; the result is the passage text
// for the reference.
QString trecho(const QString& ref) {
    QString r = ref;
    return ExtraiTrecho(r);
}

// Sends a mouse event to w at pos with the left button held or not.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, bool held) {
    // For a move the changed button must be NoButton, and the held state travels only in the
    // buttons mask; press and release name the left button.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A pop-up showing ref as the dictionary would open it, with a recording Abridor.
struct PopUp {
    // The window is created on the heap and tracked by a QPointer, so when closing deletes it w
    // becomes null and the destructor's delete does nothing.
    explicit PopUp(const QString& ref) : w(new FrmExibe) {
        // The recorder is attached before mostra, so every request the window makes lands in
        // abridor.
        w->defineAbridor(&abridor);
        w->mostra(ref, trecho(ref));
        // Away from the pointer, which would otherwise rest on a button.
        w->move(400, 300);
        w->show();
        w->activateWindow();
    }
    // The destructor body runs before the members are destroyed, so the window goes while abridor,
    // which it points to, still exists.
    ~PopUp() { delete w; }
    AbridorFalso abridor;
    QPointer<FrmExibe> w;
};

} // namespace

class TestExibe final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void showsThePassage();
    void opensTheChapter_data();
    void opensTheChapter();
    void buttonNames();
    void pressDraggedOffDoesNothing();
    void copies();
    void closes_data();
    void closes();
};

void TestExibe::initTestCase() {
    FrmBib::instance().carrega(programDir());
}

void TestExibe::showsThePassage() {
    PopUp p(QStringLiteral("Mt.5:14-16"));
    QVERIFY(QTest::qWaitForWindowActive(p.w));
    QCOMPARE(p.w->windowTitle(), QStringLiteral("Mt.5:14-16"));
    QVERIFY(p.w->RichTextBox1->Text().startsWith(QStringLiteral("Matthew 5:14-16")));
    QVERIFY(p.w->RichTextBox1->Text().contains(QStringLiteral("Ye are the light of the world")));
    QVERIFY(p.w->RichTextBox1->Locked());
    // Activation leaves the focus on "&OK" and the status label empty.
    QCOMPARE(QApplication::focusWidget(), p.w->Command1);
    QVERIFY(p.w->Label4->text().isEmpty());
    QCOMPARE(p.w->Command1->text(), QStringLiteral("&OK"));
    QCOMPARE(p.w->Label1->text(), QStringLiteral("Open Chapter"));
    QVERIFY(p.w->Label1->font().underline());

    // The same window takes the next reference.
    p.w->mostra(QStringLiteral("Isa.53:5"), trecho(QStringLiteral("Isa.53:5")));
    // Reusing p.w checks that mostra replaces the caption and the whole text instead of adding to
    // them.
    QCOMPARE(p.w->windowTitle(), QStringLiteral("Isa.53:5"));
    QVERIFY(p.w->RichTextBox1->Text().startsWith(QStringLiteral("Isaiah 53:5")));
    QVERIFY(!p.w->RichTextBox1->Text().contains(QStringLiteral("light of the world")));
}

void TestExibe::opensTheChapter_data() {
    QTest::addColumn<QString>("ref");
    QTest::addColumn<int>("livro");
    QTest::addColumn<int>("capitulo");
    // livro is the book's position counting Genesis as 1, and capitulo the chapter; a 0 book means
    // no request is expected.
    QTest::newRow("two letters") << "Mt.5:14-16" << 40 << 5;
    QTest::newRow("number first") << "1Sa.6:19" << 9 << 6;
    QTest::newRow("three letters") << "Isa.53:9" << 23 << 53;
    QTest::newRow("four letters") << "Eccl.3:1" << 21 << 3;
    QTest::newRow("Romans") << "Rom.8:28" << 45 << 8;
    QTest::newRow("whole chapter") << "Ps.139" << 19 << 139;
    // Malachi has four chapters, so chapter 5 must open nothing.
    QTest::newRow("past the last chapter") << "Mal.5:1" << 0 << 0;
}

// Button 0 and the link both open the chapter of the caption.
void TestExibe::opensTheChapter() {
    QFETCH(QString, ref);
    QFETCH(int, livro);
    QFETCH(int, capitulo);
    PopUp p(ref);
    QVERIFY(QTest::qWaitForWindowExposed(p.w));
    QList<QPair<int, int>> esperado;
    // An empty esperado is the expectation for the row with no valid chapter.
    if (livro) esperado << qMakePair(livro, capitulo);

    QTest::mouseClick(p.w->Icones[0], Qt::LeftButton);
    QCOMPARE(p.abridor.capitulos, esperado);
    // Cleared between the two clicks so the second comparison sees only the link's request.
    p.abridor.capitulos.clear();
    QTest::mouseClick(p.w->Label1, Qt::LeftButton, {}, p.w->Label1->rect().center());
    QCOMPARE(p.abridor.capitulos, esperado);
    // The window must still exist: opening a chapter does not close the pop-up.
    QVERIFY(p.w);
}

void TestExibe::buttonNames() {
    PopUp p(QStringLiteral("Mt.5:14"));
    const char* nomes[3] = {"Open Chapter", "Copy", "Close Window"};
    for (int i = 0; i < 3; ++i) {
        QEvent enter(QEvent::Enter);
        // An Enter event is sent straight to each button instead of moving the real pointer, so
        // the hover name in Label4 does not depend on where the pointer is.
        QApplication::sendEvent(p.w->Icones[size_t(i)], &enter);
        QCOMPARE(p.w->Label4->text(), QString::fromLatin1(nomes[i]));
    }
}

void TestExibe::pressDraggedOffDoesNothing() {
    PopUp p(QStringLiteral("Jn.3:16"));
    QVERIFY(QTest::qWaitForWindowExposed(p.w));
    for (int i = 0; i < 3; ++i) {
        QToolButton* b = p.w->Icones[size_t(i)];
        p.abridor.capitulos.clear();
        // Seeded so an unwanted copy would show up as changed clipboard text.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        const QPoint dentro = b->rect().center();
        // Three button heights below the centre is outside the button whatever its size.
        const QPoint fora = dentro + QPoint(0, b->height() * 3);

        // Pressed, dragged off with the button held, released outside: nothing.
        mouse(b, QEvent::MouseButtonPress, dentro, true);
        QVERIFY(b->isDown());
        mouse(b, QEvent::MouseMove, fora, true);
        QVERIFY(!b->isDown());
        mouse(b, QEvent::MouseButtonRelease, fora, false);
        QVERIFY(p.abridor.capitulos.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(p.w && p.w->isVisible());

        // Dragged back on before the release: the button acts.
        mouse(b, QEvent::MouseButtonPress, dentro, true);
        mouse(b, QEvent::MouseMove, fora, true);
        mouse(b, QEvent::MouseMove, dentro, true);
        QVERIFY(b->isDown());
        mouse(b, QEvent::MouseButtonRelease, dentro, false);
        // The close button comes last in the loop, because once it acts p.w is null and no later
        // iteration could use the window.
        switch (i) {
        case 0:
            // Jn.3:16 maps to book 43, chapter 3.
            QCOMPARE(p.abridor.capitulos, (QList<QPair<int, int>>{{43, 3}}));
            break;
        case 1:
            QCOMPARE(QGuiApplication::clipboard()->text(), p.w->RichTextBox1->Text());
            break;
        case 2:
            // Deletion may happen after the release returns, so QTRY_VERIFY keeps the event loop
            // running until the QPointer clears.
            QTRY_VERIFY(!p.w);
            break;
        }
    }
}

void TestExibe::copies() {
    PopUp p(QStringLiteral("Mt.5:14-16"));
    QVERIFY(QTest::qWaitForWindowActive(p.w));
    QTest::mouseClick(p.w->Icones[1], Qt::LeftButton);
    // With nothing selected the whole pane text is copied, and focus moves to the pane.
    QCOMPARE(QGuiApplication::clipboard()->text(), p.w->RichTextBox1->Text());
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("16 Let your light")));
    QCOMPARE(QApplication::focusWidget(), p.w->RichTextBox1);

    const int inicio = int(p.w->RichTextBox1->Text().indexOf(QStringLiteral("light of the world")));
    p.w->RichTextBox1->setSelStart(inicio);
    // 18 is the length of "light of the world" (5+1+2+1+3+1+5), so only the selection is copied.
    p.w->RichTextBox1->setSelLength(18);
    QTest::mouseClick(p.w->Icones[1], Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("light of the world"));
}

void TestExibe::closes_data() {
    QTest::addColumn<int>("how");
    // how picks the way of closing in the switch below.
    QTest::newRow("OK") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("Close Window") << 2;
    QTest::newRow("Enter on OK") << 3;
}

void TestExibe::closes() {
    QFETCH(int, how);
    PopUp p(QStringLiteral("Mt.5:14"));
    QVERIFY(QTest::qWaitForWindowActive(p.w));
    switch (how) {
    case 0:
        QTest::mouseClick(p.w->Command1, Qt::LeftButton);
        break;
    case 1:
        // Esc goes to the pane rather than to a button, so the key closes the window from a widget
        // other than OK.
        QTest::keyClick(p.w->RichTextBox1, Qt::Key_Escape);
        break;
    case 2:
        QTest::mouseClick(p.w->Icones[2], Qt::LeftButton);
        break;
    case 3:
        // Return on the focused OK button presses it.
        QTest::keyClick(p.w->Command1, Qt::Key_Return);
        break;
    }
    QTRY_VERIFY(!p.w);
}

LUMORA_TEST(TestExibe);
#include "tst_exibe.moc"
