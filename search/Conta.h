#pragma once
// The occurrence counter: how often a word or phrase occurs in the Old
// Testament, in the New and in the whole Bible, the running count rising on
// the black results panel while it counts.

#include <QElapsedTimer>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class Conta final : public QWidget {
    Q_OBJECT
public:
    explicit Conta(QWidget* parent = nullptr);

    // Start: counts the text of Text1 and shows the results.
    void Command1_Click();

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QCheckBox* Check1 = nullptr; // "Word only"
    QCheckBox* Check2 = nullptr; // "Match case"
    QFrame* Picture1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;
    QFrame* Picture2 = nullptr;
    QLabel* Label12 = nullptr;

protected:
    bool event(QEvent* e) override;

private:
    void criaControles();
    void criaLayout();
    // Shows a running count on label, at most once a frame.
    void mostraParcial(QLabel* label, qsizetype contagem);

    QElapsedTimer quadro_;
};
