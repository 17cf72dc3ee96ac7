#pragma once
// The score box at the end of a game: the mark out of 10, the questions
// answered and the wrong answers.

#include <QDialog>

class QLabel;
class QPushButton;

class FrmPlacar final : public QDialog {
    Q_OBJECT
public:
    FrmPlacar(int certas, int respondidas, int erradas, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr; // "Sua Pontuação:"
    QLabel* Label2 = nullptr; // the mark
    QLabel* Label3 = nullptr; // "Nº de perguntas:"
    QLabel* Label4 = nullptr; // questions answered
    QLabel* Label5 = nullptr; // "Erros:"
    QLabel* Label6 = nullptr; // wrong answers
    QPushButton* Command1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
