#pragma once
// "Restore from backup…": the backups of the notes, newest first; the one
// chosen replaces the notas folder after the user agrees.

#include "CopiaNotas.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;

class FrmRestaura final : public QDialog {
    Q_OBJECT
public:
    explicit FrmRestaura(QWidget* parent = nullptr);

    // The whole command: choose, confirm, restore, report. salvaAbertas saves
    // the notes open in readers first (false: a reader kept its note, and
    // nothing is restored); recarrega shows the restored notes in them.
    static bool restaura(QWidget* parent, const std::function<bool()>& salvaAbertas,
                         const std::function<void()>& recarrega);

    // The copy chosen, once the dialog was accepted.
    const CopiaNotas* escolhida() const;

    QListWidget* lstCopias = nullptr;
    QPushButton* cmdRestaurar = nullptr;
    QPushButton* cmdCancelar = nullptr;

private:
    QList<CopiaNotas> copias_;
};
