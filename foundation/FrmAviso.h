#pragma once
// The notice shown before an export: the document about to open in the word
// processor is temporary. The user can switch it off for good.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class FrmAviso final : public QDialog {
    Q_OBJECT

public:
    // arquivoAviso: the settings file that keeps the choice to hide the notice.
    explicit FrmAviso(const QString& arquivoAviso, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* Check1 = nullptr; // do not show the notice again
    QPushButton* Command1 = nullptr;

private:
    void confirma();

    QString arquivoAviso_;
};
