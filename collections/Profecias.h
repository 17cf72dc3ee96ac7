#pragma once
// Prophecies that are fulfilled: a sorted list of Old Testament prophecies;
// the chosen one shows in the upper pane and its fulfilment in the lower one,
// and both together can be printed, copied or opened in the word processor.

#include "foundation/Abridor.h"

#include <QWidget>

#include <array>

class QLabel;
class QListWidget;
class QToolButton;
class RichTextBox;

class Profecias final : public QWidget, public UsaAbridor {
    Q_OBJECT
public:
    explicit Profecias(QWidget* parent = nullptr);

    // Shows the prophecy whose title is selecionado; a title that is no row
    // empties both panes and the fulfilment caption.
    void Rexibe(const QString& selecionado);

    // Image1[1] print, Image1[2] copy, Image1[3] open in the word processor.
    void Image1_Click(int index);

    QWidget* Picture1 = nullptr;
    QWidget* Picture5 = nullptr;
    std::array<QToolButton*, 4> Image1{};
    QWidget* Picture4 = nullptr;
    QListWidget* List1 = nullptr;
    QWidget* Picture2 = nullptr;
    QLabel* Label1 = nullptr;
    RichTextBox* Rich1 = nullptr;
    QWidget* Picture3 = nullptr;
    QLabel* Label2 = nullptr;
    RichTextBox* Rich2 = nullptr;
    // Never shown: composes what the three buttons output.
    RichTextBox* RichTextBox1 = nullptr;

private:
    void criaControles();
    void criaLayout();
    void List1_Click();
};
