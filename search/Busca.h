#pragma once
// The testament search window: one button per testament, each stepping
// through its own testament one chapter per press, and a pane showing the
// chapter with every hit marked.

#include "foundation/Abridor.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class RichTextBox;
class TextBuffer;

class Busca final : public QWidget, public UsaAbridor {
    Q_OBJECT
public:
    explicit Busca(QWidget* parent = nullptr);

    // Fills the search box as if typed; the dictionary opens the window this way.
    void defineTermo(const QString& termo);

    // Where the next search of each testament starts; 0 = from the beginning.
    qsizetype PosNovo = 0;
    qsizetype PosVelho = 0;

    QWidget* Picture2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr; // New Testament
    QPushButton* Command2 = nullptr; // Old Testament
    QCheckBox* Check1 = nullptr;     // "Word Only"
    QCheckBox* Check2 = nullptr;     // "Match Case"
    QToolButton* Icones = nullptr;   // hot-spot tip
    QToolButton* Image2 = nullptr;   // print
    QToolButton* Image1 = nullptr;   // copy
    QWidget* Picture1 = nullptr;
    QLabel* Label2 = nullptr;
    RichTextBox* RichTextBox1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Testamento;
    void criaControles();
    void criaLayout();
    void Form_Load();
    void procura(const Testamento& t);
    void Command1_Click();
    void Command2_Click();
    void Text1_Change();
    void Image1_Click();
    void Image2_Click();
    void Icones_Click();
    void RichTextBox1_KeyUp(const QKeyEvent* key);
    void pintaFaixa();

    bool faixaPendente_ = false;
};
