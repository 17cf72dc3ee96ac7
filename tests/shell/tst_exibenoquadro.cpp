/*
 * Tests how references open in the shared pop-up frame window and how the weights-and-measures
 * window opens and is drawn. Each test builds its own Principal, drives it through abreTrecho,
 * mouse clicks and toolbar or menu actions, then counts sub-windows by class name with janelasDe.
 * FrmBib is loaded once from the program folder before any test runs. The skin test draws
 * DesenhoMedidas straight into an image and compares it with what FrmMedidas shows under each
 * skin.
 */
#include "TestMain.h"

#include "Fixture.h"
#include "foundation/FrmBib.h"
#include "foundation/RichTextBox.h"
#include "reader/Biblia.h"
#include "reference/DesenhoMedidas.h"
#include "reference/FrmExibe.h"
#include "reference/FrmMedidas.h"
#include "shell/Principal.h"
#include "shell/Skins.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Matches the exact runtime class name from the meta-object, so a widget whose own Q_OBJECT class
// is a subclass of classe is not counted; the result keeps subWindowList order.
QList<QMdiSubWindow*> janelasDe(const Principal& p, const char* classe) {
    QList<QMdiSubWindow*> r;
    for (QMdiSubWindow* w : p.mdiArea()->subWindowList())
        if (qstrcmp(w->widget()->metaObject()->className(), classe) == 0) r << w;
    return r;
}

} // namespace

class TestExibeNoQuadro final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { FrmBib::instance().carrega(programDir()); }
    void onePopUpForEveryReference();
    void openChapterOpensAReader();
    void measuresFromTheToolbarAndTheMenu();
    void measuresTableLooksTheSameInEverySkin();
};

void TestExibeNoQuadro::onePopUpForEveryReference() {
    Principal p;
    // No start-up set: only the windows a test opens.
    p.primeiraAtivacao(0);
    p.resize(1280, 800);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    // Over the window that asked for it.
    QMdiSubWindow* leitor = p.abreJanela(new Biblia);
    leitor->setGeometry(40, 30, 600, 500);
    p.mdiArea()->setActiveSubWindow(leitor);

    // The surrounding spaces and trailing full stop are part of the input; the caption check below
    // expects them gone.
    p.abreTrecho(QStringLiteral(" Isa.53:5. "));
    QList<QMdiSubWindow*> exibe = janelasDe(p, "FrmExibe");
    QCOMPARE(exibe.size(), 1);
    // QPointer goes null once the sub-window is deleted, which is how the close further down is
    // detected.
    QPointer<QMdiSubWindow> primeira = exibe.first();
    auto* popup = qobject_cast<FrmExibe*>(primeira->widget());
    // The caption is the reference as read.
    QCOMPARE(primeira->windowTitle(), QStringLiteral("Isa.53:5"));
    QVERIFY(popup->RichTextBox1->Text().contains(QStringLiteral("with his stripes we are healed")));
    QCOMPARE(p.mdiArea()->activeSubWindow(), primeira.data());
    // Centres may differ by one pixel because QRect::center rounds down, e.g. a 600-wide reader at
    // x 40 has centre x 339.
    QVERIFY(qAbs(primeira->geometry().center().x() - leitor->geometry().center().x()) <= 1);
    QVERIFY(qAbs(primeira->geometry().center().y() - leitor->geometry().center().y()) <= 1);
    // A tool window: no minimise or maximise button.
    QVERIFY(!(primeira->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(primeira->windowFlags() & Qt::WindowMaximizeButtonHint));

    // The next reference reuses it; one that gives no text leaves it as it was.
    p.mdiArea()->setActiveSubWindow(leitor);
    // Another window is made active before each reference, so the check shows the existing pop-up
    // is reused and brought back to the front.
    p.abreTrecho(QStringLiteral("Jn.3:16"));
    QCOMPARE(janelasDe(p, "FrmExibe"), QList<QMdiSubWindow*>{primeira.data()});
    QCOMPARE(primeira->windowTitle(), QStringLiteral("Jn.3:16"));
    QCOMPARE(p.mdiArea()->activeSubWindow(), primeira.data());
    // A reference that yields no text must leave the title from Jn.3:16 untouched.
    p.abreTrecho(QStringLiteral("Xy.1:1"));
    QCOMPARE(primeira->windowTitle(), QStringLiteral("Jn.3:16"));

    // Closed, the next reference makes a new one.
    QTest::mouseClick(popup->Command1, Qt::LeftButton);
    // Waits because the sub-window is deleted only after events are processed, not inside the
    // click.
    QTRY_VERIFY(!primeira);
    p.abreTrecho(QStringLiteral("Ps.23:1"));
    exibe = janelasDe(p, "FrmExibe");
    QCOMPARE(exibe.size(), 1);
    QCOMPARE(exibe.first()->windowTitle(), QStringLiteral("Ps.23:1"));
}

void TestExibeNoQuadro::openChapterOpensAReader() {
    Principal p;
    // No start-up set: only the windows a test opens.
    p.primeiraAtivacao(0);
    p.resize(1280, 800);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    p.abreTrecho(QStringLiteral("Eccl.3:1"));
    auto* popup = qobject_cast<FrmExibe*>(janelasDe(p, "FrmExibe").first()->widget());
    // Readers are counted before the click, so any reader already open does not affect the
    // plus-one check.
    const int leitores = int(janelasDe(p, "Biblia").size());
    QTest::mouseClick(popup->Label1, Qt::LeftButton, {}, popup->Label1->rect().center());
    const QList<QMdiSubWindow*> depois = janelasDe(p, "Biblia");
    QCOMPARE(depois.size(), leitores + 1);
    auto* leitor = qobject_cast<Biblia*>(depois.last()->widget());
    QCOMPARE(leitor->List1->currentItem()->text(), QStringLiteral("Ecclesiastes"));
    QCOMPARE(leitor->Combo1->currentIndex(), 3);
}

// Both the toolbar action and the MnPesos menu item open a new FrmMedidas each time; neither
// reuses an open one, so the count rises by two.
void TestExibeNoQuadro::measuresFromTheToolbarAndTheMenu() {
    Principal p;
    // No start-up set: only the windows a test opens.
    p.primeiraAtivacao(0);
    p.resize(1280, 800);
    p.show();
    QVERIFY(p.Img[13]->isEnabled());
    auto* menu = p.findChild<QAction*>(QStringLiteral("MnPesos"));
    QVERIFY(menu->isEnabled());
    const int antes = int(janelasDe(p, "FrmMedidas").size());
    p.Img[13]->trigger();
    menu->trigger();
    const QList<QMdiSubWindow*> medidas = janelasDe(p, "FrmMedidas");
    QCOMPARE(medidas.size(), antes + 2);
    QCOMPARE(medidas.last()->windowTitle(), QStringLiteral("Weights and Measures"));
}

// The table is a printed picture: no skin paints over it or its names.
void TestExibeNoQuadro::measuresTableLooksTheSameInEverySkin() {
    // The expected picture is the drawing painted on white outside any window, so no skin or
    // palette can touch it.
    const DesenhoMedidas desenho;
    QImage esperada(desenho.tamanho(), QImage::Format_ARGB32_Premultiplied);
    esperada.fill(Qt::white);
    {
        QPainter painter(&esperada);
        desenho.desenha(painter);
    }
    // Rows from just below lugarImpressao to the bottom are compared; if lugarImpressao ended at
    // row 39, corpo would start at row 40 and be height minus 40 rows tall.
    const int topo = desenho.lugarImpressao().bottom() + 1;
    const QRect corpo(0, topo, desenho.tamanho().width(), desenho.tamanho().height() - topo);
    // Both sides are converted to RGB32 so QImage equality compares colours in the same format,
    // with no alpha.
    const QImage corpoEsperado = esperada.convertToFormat(QImage::Format_RGB32).copy(corpo);
    // Skins 0 to 10 inclusive, eleven in all; a new Principal per skin means no skin's state
    // carries into the next.
    for (int n = 0; n <= 10; ++n) {
        Principal p;
        p.primeiraAtivacao(0);
        p.Skins->skn(n)->trigger();
        p.resize(1280, 900);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.Img[13]->trigger();
        auto* medidas = qobject_cast<FrmMedidas*>(janelasDe(p, "FrmMedidas").first()->widget());
        const QImage mostrada =
            medidas->Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The failure message is the skin number, so a failing run shows which skin broke the
        // picture.
        QVERIFY2(mostrada.copy(corpo) == corpoEsperado, qPrintable(QString::number(n)));
    }
}

LUMORA_TEST(TestExibeNoQuadro);
#include "tst_exibenoquadro.moc"
