#pragma once
// The tip that explains the dictionary hot-spots: a word under the mouse
// pointer that turns the pointer into a hand opens the dictionary when clicked.

#include <QDialog>

class QLabel;
class QPushButton;

class FrmDica final : public QDialog {
    Q_OBJECT

public:
    explicit FrmDica(QWidget* parent = nullptr);

    // Opens the tip modally, centred over the window (or pane) over.
    static void mostraCentrado(QWidget* over);
    // Centres the tip over over, or over the screen when over is null.
    void centraSobre(const QWidget* over);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;   // "Exemplo:"
    QLabel* Picture1 = nullptr; // the example word with the hand over it
    QLabel* Label3 = nullptr;
    QPushButton* Command1 = nullptr;
};
