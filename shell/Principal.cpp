#include "Principal.h"

#include "foundation/Inicio.h"

#include <QMdiArea>
#include <QRandomGenerator>

Principal::Principal(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(QStringLiteral("Kestrin - Lumora"));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdiArea_);
    resize(1024, 700);
    Form_Load();
}

void Principal::Form_Load() {
    QRandomGenerator rng(QRandomGenerator::global()->generate());
    skin_ = SkinInicial(rng);
    GravaSkin(skin_);
    MarcaRegistro();
}
