#pragma once
// The viewer's right-click menu: auto-size, print, close. One menu serves
// every viewer; its commands act on the viewer that popped it up.

#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;
class Form2;

class FrmMenu final : public QWidget {
    Q_OBJECT
public:
    static FrmMenu& instancia();

    QMenu* MnArquiv1 = nullptr;
    QAction* MnAuto = nullptr;
    QAction* MnImprimir = nullptr;
    QAction* MnFechar = nullptr;

    void mostra(Form2* janela, const QPoint& global);

private:
    FrmMenu();
    void MnAuto_Click();
    void MnImprimir_Click();
    void MnFechar_Click();

    QPointer<Form2> ativa_;
};
