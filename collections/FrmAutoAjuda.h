#pragma once
// "Where to look when...": from a life situation to the chapters that speak
// to it. A group, then one of its topics, then one of the topic's passages;
// a small toolbar prints, copies or exports the pane, or closes the window.

#include "foundation/Abridor.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;
class RichTextBox;

class FrmAutoAjuda final : public QWidget, public UsaAbridor {
    Q_OBJECT
public:
    // Opens on the first passage of the first topic of the first group.
    explicit FrmAutoAjuda(QWidget* parent = nullptr);

    // What each toolbar icon says in Label4 when the pointer enters it.
    static QString descricaoIcone(int index);

    QWidget* ToolBar = nullptr;
    std::array<QToolButton*, 4> Icones{}; // print, copy, export, close
    QLabel* Label4 = nullptr;
    QComboBox* Combo1 = nullptr;
    QListWidget* List2 = nullptr; // topics
    QListWidget* List1 = nullptr; // references
    RichTextBox* Rich1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criaControles();
    void Form_Load();
    void Combo1_Click();
    void List2_Click();
    void List1_Click();
    void Icones_Click(int index);
};
