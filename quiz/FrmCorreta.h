#pragma once
// The box that acknowledges a right answer.

#include <QDialog>

class QLabel;
class QPushButton;

class FrmCorreta final : public QDialog {
    Q_OBJECT
public:
    explicit FrmCorreta(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
