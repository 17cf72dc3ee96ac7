#pragma once
// Bible reading for special days: the user picks a day and the pane shows
// its heading and readings, ready to print.

#include "foundation/Abridor.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class RichTextBox;

class FrmComemorativos final : public QWidget, public UsaAbridor {
    Q_OBJECT
public:
    explicit FrmComemorativos(QWidget* parent = nullptr);

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;
    RichTextBox* Rich1 = nullptr;

private:
    void criaControles();
    void criaLayout();
    void Combo1_Click();
    void Command1_Click();
};
