#pragma once
// Menus as a user works them: a click on the menu bar, then on the item.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Opens the menu named menu from the menu bar and clicks its item named item
// (looked up in the menu, then anywhere in the window).
inline void clicaMenu(QMainWindow& janela, const char* menu, const char* item) {
    QMenuBar* barra = janela.menuBar();
    auto* m = janela.findChild<QMenu*>(QLatin1String(menu));
    QVERIFY2(m, menu);
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(m->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(m));
    QAction* action = m->findChild<QAction*>(QLatin1String(item));
    if (!action) action = janela.findChild<QAction*>(QLatin1String(item));
    QVERIFY2(action, item);
    QVERIFY(m->actions().contains(action));
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(action).center());
    QTRY_VERIFY(!m->isVisible());
}
