/*
 * Keeps one right-click menu for all viewers. mostra records the viewer that asked, ticks
 * Autodimensionar from the shared Visor() setting and pops the menu up. Each command then acts on
 * that recorded viewer. The QPointer goes null once that viewer is destroyed, and from then on the
 * commands do nothing.
 */
#include "FrmMenu.h"

#include "Form2.h"
#include "Form2Logica.h"
#include "foundation/Janela.h"

#include <QMenu>

FrmMenu& FrmMenu::instancia() {
    // Lives for the run, like the hidden window it stands for.
    static FrmMenu* menu = new FrmMenu;
    return *menu;
}

FrmMenu::FrmMenu() {
    setObjectName(QStringLiteral("FrmMenu"));
    MnArquiv1 = new QMenu(this);
    MnArquiv1->setObjectName(QStringLiteral("MnArquiv1"));
    MnAuto = MnArquiv1->addAction(QStringLiteral("Autodimensionar"));
    MnAuto->setObjectName(QStringLiteral("MnAuto"));
    MnAuto->setCheckable(true);
    MnArquiv1->addSeparator();
    MnImprimir = MnArquiv1->addAction(QStringLiteral("Imprimir"));
    MnImprimir->setObjectName(QStringLiteral("MnImprimir"));
    MnArquiv1->addSeparator();
    MnFechar = MnArquiv1->addAction(QStringLiteral("Fechar"));
    MnFechar->setObjectName(QStringLiteral("MnFechar"));
    connect(MnAuto, &QAction::triggered, this, &FrmMenu::MnAuto_Click);
    connect(MnImprimir, &QAction::triggered, this, &FrmMenu::MnImprimir_Click);
    connect(MnFechar, &QAction::triggered, this, &FrmMenu::MnFechar_Click);
}

void FrmMenu::mostra(Form2* janela, const QPoint& global) {
    ativa_ = janela;
    MnAuto->setChecked(Visor().autoDimensiona);
    MnArquiv1->popup(global);
}

void FrmMenu::MnAuto_Click() {
    // The setting lives in Visor(), not in the viewer, and the recorded viewer follows the new
    // choice at once.
    Visor().autoDimensiona = MnAuto->isChecked();
    if (!ativa_) return;
    if (Visor().autoDimensiona)
        ativa_->Resize();
    else
        ativa_->tamanhoProprio();
}

void FrmMenu::MnImprimir_Click() {
    if (ativa_) ativa_->imprime();
}

void FrmMenu::MnFechar_Click() {
    if (ativa_) FechaJanela(ativa_);
}
