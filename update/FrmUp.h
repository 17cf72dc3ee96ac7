#pragma once
// The update window: downloads the new version's installer with a progress
// bar, checks it against the announced checksum and hands it to the desktop.

#include "SobreLogica.h"

#include <QDialog>

class DL;
class QLabel;
class QProgressBar;

class FrmUp final : public QDialog {
    Q_OBJECT
public:
    explicit FrmUp(const ResultadoUpdate& oferta, QWidget* parent = nullptr);
    ~FrmUp() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* XP_ProgressBar1 = nullptr;

    // Seconds the download waits without progress.
    double tempoLimite = 30;
    // True once the installer went to the desktop: the program is to end.
    bool encerrar() const { return encerrar_; }

public Q_SLOTS:
    // Esc cancels the download; the window closes when it has ended.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Activate();

    ResultadoUpdate oferta_;
    DL* dl_ = nullptr;
    bool ativado_ = false;
    bool baixando_ = false;
    bool encerrar_ = false;
};
