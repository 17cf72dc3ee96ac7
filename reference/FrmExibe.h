#pragma once
// The passage pop-up: the text of one reference that a dictionary entry
// cites, with its chapter a click away. One window serves every reference.

#include "foundation/Abridor.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QToolButton;
class RichTextBox;

class FrmExibe final : public QWidget, public UsaAbridor {
    Q_OBJECT
public:
    explicit FrmExibe(QWidget* parent = nullptr);

    // Shows texto under the caption referencia.
    void mostra(const QString& referencia, const QString& texto);
    // A new reader at the book and chapter of referencia; nothing for a
    // reference that names no book or a chapter its book lacks.
    void Abrecapitulo2(const QString& referencia);

    // What each toolbar button says in Label4 while the pointer is on it.
    static QString nomeBotao(int index);

    QWidget* ToolBar = nullptr;
    std::array<QToolButton*, 3> Icones{}; // open the chapter, copy, close
    QLabel* Label4 = nullptr;
    RichTextBox* RichTextBox1 = nullptr;
    QLabel* Label1 = nullptr; // "Open Chapter"
    QPushButton* Command1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criaControles();
    void Form_Activate();
    void Icones_Click(int index);
};
