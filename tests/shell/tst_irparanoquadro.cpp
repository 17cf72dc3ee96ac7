#include "Fixture.h"
#include "Menus.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "reader/Biblia.h"
#include "reader/CaixaReferencia.h"
#include "shell/Principal.h"
#include "shell/Skins.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

QList<Biblia*> leitores(const Principal& p) {
    QList<Biblia*> out;
    for (QMdiSubWindow* s : p.mdiArea()->subWindowList())
        if (auto* b = qobject_cast<Biblia*>(s->widget())) out << b;
    return out;
}

// Ctrl+L, the reference, Enter: as a user reaches the toolbar's box.
void vai(Principal& p, const QString& text) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                : static_cast<QWidget*>(&p),
                    Qt::Key_L, Qt::ControlModifier);
    QTest::keyClicks(p.IrPara, text);
    QTest::keyClick(p.IrPara, Qt::Key_Return);
}

QString primeiraMarca(const Biblia& b) {
    const QList<QTextEdit::ExtraSelection> s = b.RichTextBox2->extraSelections();
    return s.isEmpty() ? QString() : s.first().cursor.selectedText();
}

} // namespace

// The toolbar's go-to box: Ctrl+L reaches it, Enter takes the reader in
// front there or opens one, and the box never pushes a button off the bar.
class TestIrParaNoQuadro final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void ctrlLAndEnter();
    void boxFitsBesideTheButtons();

private:
    QTemporaryDir* dir_ = nullptr;
};

void TestIrParaNoQuadro::initTestCase() {
    FrmBib::instance().carrega(programDir());
    InterceptaMensagens([](const Mensagem&) { return int(RespOk); });
}

void TestIrParaNoQuadro::init() {
    dir_ = new QTemporaryDir;
    DefinePastas({programDir(), dir_->path()});
    CriaPastasTrabalho();
}

void TestIrParaNoQuadro::cleanup() {
    delete dir_;
    dir_ = nullptr;
}

void TestIrParaNoQuadro::ctrlLAndEnter() {
    Principal p;
    // No start-up set: only the windows this test opens.
    p.primeiraAtivacao(0);
    p.resize(1280, 800);
    p.show();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    QCOMPARE(p.findChild<QAction*>(QStringLiteral("FocoIrPara"))->shortcut().toString(),
             QStringLiteral("Ctrl+L"));

    // No reader yet: one opens at the verse.
    vai(p, QStringLiteral("john 3:16"));
    QList<Biblia*> readers = leitores(p);
    QCOMPARE(readers.size(), 1);
    Biblia* first = readers.first();
    QCOMPARE(first->titulo(), QStringLiteral("JOHN 3"));
    QVERIFY(primeiraMarca(*first).startsWith(QStringLiteral("16 For God so loved")));
    QTRY_VERIFY(first->isAncestorOf(QApplication::focusWidget()));

    // The reader in front goes, no new one opens; Ctrl+L from inside it.
    QVERIFY(first->isAncestorOf(QApplication::focusWidget()));
    vai(p, QStringLiteral("1 cor 13:4-7"));
    QCOMPARE(leitores(p).size(), 1);
    QCOMPARE(first->titulo(), QStringLiteral("I CORINTHIANS 13"));
    QVERIFY(primeiraMarca(*first).startsWith(QStringLiteral("4 Charity")));
    // Its history has both pages.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(first->titulo(), QStringLiteral("JOHN 3"));

    // Past the end: the reader says so in its status line.
    vai(p, QStringLiteral("Jn 3:99"));
    QCOMPARE(first->titulo(), QStringLiteral("JOHN 3"));
    QCOMPARE(first->Label3->text(),
             QStringLiteral("John 3 ends at verse 36; verse 99 is past its end."));

    // With another kind of window in front a new reader opens.
    QTest::mouseClick(p.ToolBar->widgetForAction(p.Img[13]), Qt::LeftButton);
    QVERIFY(qobject_cast<Biblia*>(p.mdiArea()->currentSubWindow()->widget()) == nullptr);
    vai(p, QStringLiteral("Ps 23"));
    readers = leitores(p);
    QCOMPARE(readers.size(), 2);
    QCOMPARE(readers.last()->titulo(), QStringLiteral("PSALMS 23"));
    QCOMPARE(p.mdiArea()->currentSubWindow()->widget(), static_cast<QWidget*>(readers.last()));
    QCOMPARE(first->titulo(), QStringLiteral("JOHN 3"));

    // Text that names nothing stays in the box; nothing opens.
    vai(p, QStringLiteral("Hezekiah 3"));
    QVERIFY(p.IrPara->invalida());
    QCOMPARE(QApplication::focusWidget(), p.IrPara);
    QCOMPARE(leitores(p).size(), 2);
}

void TestIrParaNoQuadro::boxFitsBesideTheButtons() {
    for (int skin : {0, 2}) {
        Principal p;
        p.primeiraAtivacao(0);
        p.show();
        clicaMenu(p, "Skins", qPrintable(QStringLiteral("skn%1").arg(skin)));
        for (const int width : {1920, 1024, 800}) {
            p.resize(width, 600);
            QCoreApplication::processEvents();
            const QString where = QStringLiteral("skin %1, width %2").arg(skin).arg(width);
            QWidget* last = p.ToolBar->widgetForAction(p.Img[14]);
            QVERIFY2(last->isVisible(), qPrintable(where));
            QVERIFY2(p.IrPara->isVisible(), qPrintable(where));
            // Right of the last command from 1024 pixels on, in a row of its
            // own below the commands on a narrower frame; wholly inside it.
            const QRect box(p.IrPara->mapTo(&p, QPoint(0, 0)), p.IrPara->size());
            const QRect command(last->mapTo(&p, QPoint(0, 0)), last->size());
            const bool beside = box.left() > command.right();
            const bool below = box.top() > command.bottom();
            QVERIFY2(width >= 1024 ? beside : beside || below, qPrintable(where));
            QVERIFY2(box.right() < p.width(), qPrintable(where));
            QVERIFY2(p.IrPara->width() >= 120, qPrintable(where));
        }
    }
}

LUMORA_TEST(TestIrParaNoQuadro);
#include "tst_irparanoquadro.moc"
