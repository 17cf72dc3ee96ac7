#pragma once
// Parables and miracles: five collections of topics in a side list; a topic
// shows its title and every passage that tells it. The header names the
// collection, steps through the five with two arrows and prints the pane.

#include "foundation/Abridor.h"

#include <QColor>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;
class RichTextBox;

class Temas final : public QWidget, public UsaAbridor {
    Q_OBJECT
public:
    // Opens on collection 0..4 (0 = "Parables of Jesus") with its first topic shown.
    explicit Temas(int colecao = 0, QWidget* parent = nullptr);

    // Switches to collection 0..4 and shows its first topic; other values are ignored.
    void abreColecao(int colecao);
    int colecaoAtual() const;
    // Title of the topic shown; empty when none is selected.
    QString temaAtual() const;

    // The pane's plain format, read once at load; every topic's text starts from it.
    double tamanhoSalvo() const { return tamanhoSalvo_; }
    QColor corSalva() const { return corSalva_; }

    QWidget* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;
    std::array<QToolButton*, 2> Image2{}; // 0 previous collection, 1 next
    QLabel* Label2 = nullptr;
    QToolButton* Image3 = nullptr; // print
    QWidget* Picture3 = nullptr;
    QWidget* PicLado = nullptr;
    QWidget* PicList = nullptr;
    QListWidget* List1 = nullptr;
    QWidget* Image1 = nullptr;
    QComboBox* Combo1 = nullptr;
    RichTextBox* Rich1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void criaControles();
    void Form_Load();
    void Form_Resize();
    void Combo1_Click();
    void List1_Click();
    void Image2_Click(int index);
    void Image3_Click();

    double tamanhoSalvo_ = 0;
    QColor corSalva_;
};
