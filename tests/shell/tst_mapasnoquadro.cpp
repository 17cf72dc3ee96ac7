/*
 * Drives the map and photo viewers (Form2) inside Principal with real mouse clicks on toolbar
 * buttons and menu items, and checks what each viewer shows. Before each test init points the
 * folders at the program folder and a temporary user folder and creates the working folders. Each
 * test builds its own Principal, waits for it to be active and closes every viewer before the next
 * case, so sub-window counts start from zero. clicaItem opens a menu from the menu bar and clicks
 * one of its items, returning the viewer that click opened.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/Pastas.h"
#include "reference/Form2.h"
#include "reference/Form2Logica.h"
#include "shell/Principal.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

// The maps and photos viewers inside the main window, opened with the mouse.
class TestMapasNoQuadro final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void toolbarButtonsOpenTheFirstPicture();
    void everyMenuItemOpensItsPicture();
    void closingAMaximisedViewerLeavesTheNextNormal();

private:
    // Clicks the menu bar's menu, then its item; returns the viewer it opened.
    Form2* clicaItem(Principal& p, const char* menu, QAction* item);
    // A single folder for the life of the test object, so every test in the run shares it.
    QTemporaryDir usuario_;
};

void TestMapasNoQuadro::init() {
    DefinePastas({programDir(), usuario_.path()});
    CriaPastasTrabalho();
}

// Counts sub-windows, clicks the menu's title at the centre of its place on the bar, waits for the
// menu to show, then clicks the item at the centre of its rectangle.
Form2* TestMapasNoQuadro::clicaItem(Principal& p, const char* menu, QAction* item) {
    QMenuBar* barra = p.menuBar();
    auto* m = p.findChild<QMenu*>(QString::fromLatin1(menu));
    const int antes = int(p.mdiArea()->subWindowList().size());
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(m->menuAction()).center());
    // Returns nullptr when the menu never shows, and again when the click did not add exactly one
    // sub-window; callers check the result with QVERIFY2.
    if (!QTest::qWaitForWindowExposed(m)) return nullptr;
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(item).center());
    const auto janelas = p.mdiArea()->subWindowList();
    if (janelas.size() != antes + 1) return nullptr;
    // The new viewer is taken as the last sub-window in creation order.
    return qobject_cast<Form2*>(janelas.last()->widget());
}

void TestMapasNoQuadro::toolbarButtonsOpenTheFirstPicture() {
    // The main window starts every run with auto-size off.
    Visor().autoDimensiona = true;
    Principal p;
    QVERIFY(!Visor().autoDimensiona);
    p.resize(1280, 800);
    p.show();
    QApplication::setActiveWindow(&p);
    QVERIFY(QTest::qWaitForWindowActive(&p));
    // botao indexes Img, seletor is the text Label1 must show, titulo the title of the picture
    // opened, itens the entries List1 must reach.
    const struct {
        int botao;
        const char* seletor;
        const char* titulo;
        int itens;
    } casos[] = {{5, "maps:1", "Timeline From Creation of Adam to end of Flood", 11},
                 {6, "photos:1", "Mount Ararat", 17}};
    for (const auto& c : casos) {
        QVERIFY(p.Img[size_t(c.botao)]->isEnabled());
        QWidget* botao = p.ToolBar->widgetForAction(p.Img[size_t(c.botao)]);
        QTest::mouseClick(botao, Qt::LeftButton);
        // Each click, a new viewer.
        QTest::mouseClick(botao, Qt::LeftButton);
        const auto janelas = p.mdiArea()->subWindowList();
        // Two clicks, two viewers: the toolbar never reuses an open viewer.
        QCOMPARE(janelas.size(), 2);
        for (QMdiSubWindow* j : janelas) {
            auto* visor = qobject_cast<Form2*>(j->widget());
            QVERIFY(visor);
            QCOMPARE(visor->Label1->text(), QString::fromLatin1(c.seletor));
            // Waits, as the list may fill after the click returns.
            QTRY_COMPARE(visor->List1->count(), c.itens);
        }
        auto* ativo = qobject_cast<Form2*>(p.mdiArea()->activeSubWindow()->widget());
        QTRY_COMPARE(ativo->windowTitle(), QString::fromUtf8(c.titulo));
        QVERIFY(!ativo->figura().isNull());
        // Every viewer is closed so the next case starts from an empty area and its count of two
        // holds.
        p.mdiArea()->closeAllSubWindows();
        QTRY_VERIFY(p.mdiArea()->subWindowList().isEmpty());
    }
}

void TestMapasNoQuadro::everyMenuItemOpensItsPicture() {
    Principal p;
    p.resize(1280, 800);
    p.show();
    QApplication::setActiveWindow(&p);
    QVERIFY(QTest::qWaitForWindowActive(&p));
    const struct {
        const char* menu;
        const char* prefixo;
        bool fotos;
        int itens;
    } menus[] = {{"MnMapas", "Mn1_", false, 11}, {"MnFotos", "Mnf_", true, 17}};
    for (const auto& m : menus) {
        // Menu item n, counted from 1, goes with table entry n - 1; for example Mnf_3 goes with
        // TabelaFotos()[2].
        const auto tabela = m.fotos ? TabelaFotos() : TabelaMapas();
        QCOMPARE(int(tabela.size()), m.itens);
        for (int n = 1; n <= m.itens; ++n) {
            auto* item = p.findChild<QAction*>(QString::fromLatin1(m.prefixo) + QString::number(n));
            QVERIFY(item);
            QVERIFY(item->isEnabled());
            // Photo menu captions come from TitulosMenuFotos, while the window title still comes
            // from the table, so the two lists can differ.
            if (m.fotos)
                QCOMPARE(item->text(), QString::fromUtf8(TitulosMenuFotos()[size_t(n - 1)]));
            else
                QCOMPARE(item->text(), QString::fromUtf8(tabela[size_t(n - 1)].titulo));
            Form2* visor = clicaItem(p, m.menu, item);
            QVERIFY2(visor, qPrintable(item->text()));
            QCOMPARE(visor->Label1->text(), TextoSeletor(m.fotos, n));
            QTRY_COMPARE(visor->windowTitle(), QString::fromUtf8(tabela[size_t(n - 1)].titulo));
            QCOMPARE(visor->List1->selectedItems().size(), 1);
            // The picture's row is selected in the list, one row only, at n - 1.
            QCOMPARE(visor->List1->row(visor->List1->selectedItems().first()), n - 1);
            QVERIFY2(!visor->figura().isNull(), qPrintable(item->text()));
            p.mdiArea()->closeAllSubWindows();
            QTRY_VERIFY(p.mdiArea()->subWindowList().isEmpty());
        }
    }
}

void TestMapasNoQuadro::closingAMaximisedViewerLeavesTheNextNormal() {
    Principal p;
    p.resize(1280, 800);
    p.show();
    QApplication::setActiveWindow(&p);
    QVERIFY(QTest::qWaitForWindowActive(&p));
    QMdiSubWindow* primeiro = p.abreVisor(false, 2);
    QMdiSubWindow* segundo = p.abreVisor(true, 3);
    segundo->showMaximized();
    QVERIFY(segundo->isMaximized());
    // Esc on the maximised viewer closes it; the first viewer, now the only one, must not inherit
    // the maximised state.
    QTest::keyClick(segundo->widget(), Qt::Key_Escape);
    QTRY_COMPARE(p.mdiArea()->subWindowList().size(), 1);
    QVERIFY(!primeiro->isMaximized());
}

LUMORA_TEST(TestMapasNoQuadro);
#include "tst_mapasnoquadro.moc"
