#pragma once
// The box for a wrong answer: where the right answer stood, and the passage
// behind the question.

#include <QDialog>

class QLabel;
class RichTextBox;

class Frmtrecho final : public QDialog {
    Q_OBJECT
public:
    // posicao: the row of the right answer; referencia: the question's passage.
    Frmtrecho(int posicao, const QString& referencia, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    RichTextBox* Rich1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
