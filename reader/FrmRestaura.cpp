/*
 * Builds the restore dialog from ListaCopias, one list row per backup, and runs the whole restore
 * command in restaura. restaura first checks that a backup exists, then shows the dialog modally
 * and reads the choice through escolhida. It then asks for confirmation and calls salvaAbertas,
 * RestauraCopia and recarrega in that order, reporting each outcome in a message box. The rows of
 * lstCopias and copias_ share one order, so a row number is an index into copias_.
 */
#include "FrmRestaura.h"

#include "foundation/Mensagem.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Restore from backup");

// "1 note" for a count of one, else "N notes"; only copies marked antesDeRestaurar also show the
// time of day, the rest show the date alone.
QString descreve(const CopiaNotas& c) {
    const QString notes =
        c.notas == 1 ? QStringLiteral("1 note") : QStringLiteral("%1 notes").arg(c.notas);
    if (c.antesDeRestaurar)
        return QStringLiteral("%1, before a restore at %2 (%3)")
            .arg(c.quando.date().toString(Qt::ISODate),
                 c.quando.time().toString(QStringLiteral("HH:mm:ss")), notes);
    return QStringLiteral("%1 (%2)").arg(c.quando.date().toString(Qt::ISODate), notes);
}

} // namespace

FrmRestaura::FrmRestaura(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmRestaura"));
    setWindowTitle(Titulo);
    // Read once here; row i of lstCopias describes copias_[i], which escolhida relies on.
    copias_ = ListaCopias();

    auto* label = new QLabel(QStringLiteral("Backups of the notes, newest first:"), this);
    lstCopias = new QListWidget(this);
    lstCopias->setObjectName(QStringLiteral("lstCopias"));
    for (const CopiaNotas& c : copias_)
        lstCopias->addItem(descreve(c));
    cmdRestaurar = new QPushButton(QStringLiteral("Restore"), this);
    cmdRestaurar->setObjectName(QStringLiteral("cmdRestaurar"));
    cmdRestaurar->setEnabled(!copias_.isEmpty());
    cmdCancelar = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    // Connected before setCurrentRow(0) so the first selection also passes through it; a row of -1
    // (nothing current) disables Restore.
    connect(lstCopias, &QListWidget::currentRowChanged, this,
            [this](int row) { cmdRestaurar->setEnabled(row >= 0); });
    lstCopias->setCurrentRow(0);
    connect(lstCopias, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(cmdRestaurar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdRestaurar);
    buttons->addWidget(cmdCancelar);
    auto* main = new QVBoxLayout(this);
    main->addWidget(label);
    main->addWidget(lstCopias, 1);
    main->addLayout(buttons);
    resize(420, 300);
}

// Null unless the dialog was accepted with a row inside copias_; the pointer points into this
// dialog's copias_.
const CopiaNotas* FrmRestaura::escolhida() const {
    const int row = lstCopias->currentRow();
    return result() == Accepted && row >= 0 && row < copias_.size() ? &copias_[row] : nullptr;
}

bool FrmRestaura::restaura(QWidget* parent, const std::function<bool()>& salvaAbertas,
                           const std::function<void()>& recarrega) {
    // With no backup at all the user is told and no dialog is shown.
    if (ListaCopias().isEmpty()) {
        MsgBox(parent,
               QStringLiteral("There is no backup of the notes yet. One is made each day the "
                              "program starts with notes that changed."),
               Botoes::Ok, Icone::Informacao, Titulo);
        return false;
    }
    FrmRestaura dialog(parent);
    if (dialog.exec() != Accepted || !dialog.escolhida()) return false;
    // Kept by value, so the later steps read no pointer into the dialog.
    const CopiaNotas chosen = *dialog.escolhida();
    if (MsgBox(parent,
               QStringLiteral("Replace all your notes with the backup of %1?\n\nThe notes you "
                              "have now are kept as a backup first.")
                   .arg(descreve(chosen)),
               Botoes::SimNao, Icone::Pergunta, Titulo) != RespSim)
        return false;
    // Runs only after the user agreed and before any file is replaced; a null salvaAbertas skips
    // this step.
    if (salvaAbertas && !salvaAbertas()) return false;
    QString erro;
    // RestauraCopia gets the current time and fills erro on failure, which is shown as is.
    if (!RestauraCopia(chosen, QDateTime::currentDateTime(), &erro)) {
        MsgBox(parent, QStringLiteral("The notes could not be restored:\n%1").arg(erro), Botoes::Ok,
               Icone::Exclamacao, Titulo);
        return false;
    }
    // Readers are reloaded only after a successful restore, before the closing message.
    if (recarrega) recarrega();
    MsgBox(parent,
           QStringLiteral("The notes were restored from the backup of %1.").arg(descreve(chosen)),
           Botoes::Ok, Icone::Informacao, Titulo);
    return true;
}
