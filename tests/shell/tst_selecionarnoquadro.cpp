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
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

namespace {

QString le(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool pesquisa(FrmSelecionar& w, const QString& texto) {
    w.Text1->setText(texto);
    QSignalSpy fim(&w, &FrmSelecionar::pesquisaTerminada);
    w.Image4_Click();
    return !w.pesquisando() || fim.wait(20000);
}

QList<Biblia*> leitores(const Principal& p) {
    QList<Biblia*> out;
    for (QMdiSubWindow* s : p.mdiArea()->subWindowList())
        if (auto* b = qobject_cast<Biblia*>(s->widget())) out << b;
    return out;
}

} // namespace

// The verse finder in the main window: a heading opens a reader there, and
// each activation resets the options.
class TestSelecionarNoQuadro final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void headingOpensChapter();
    void activationResetsOptions();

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
    const int before = int(leitores(p).size());

    // The pointer on the book name of the first heading, ·GENESIS  (cap. 1)·.
    QTextCursor c(w->RichTextBox1->document()->findBlockByNumber(6));
    QCOMPARE(c.block().text(), QStringLiteral("\u00B7GENESIS  (cap. 1)\u00B7"));
    c.setPosition(c.position() + 3);
    const QPoint at = w->RichTextBox1->cursorRect(c).center();
    QWidget* viewport = w->RichTextBox1->viewport();
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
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

LUMORA_TEST(TestSelecionarNoQuadro);
#include "tst_selecionarnoquadro.moc"
