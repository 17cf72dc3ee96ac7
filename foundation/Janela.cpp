#include "Janela.h"

#include <QMdiSubWindow>

void FechaJanela(QWidget* janela) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
        sub->close();
    else
        janela->close();
}
