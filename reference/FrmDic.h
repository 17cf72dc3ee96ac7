#pragma once
// The Bible dictionary: a head-word list with type-ahead, the definition in a
// pane with the head-word and language tags highlighted, a picture under some
// headings, and hot words and passage references inside the definition.

#include "foundation/Abridor.h"

#include <QWidget>

#include <array>
#include <memory>

class Dicionario;
class PalavrasQuentes;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class RichTextBox;

class FrmDic final : public QWidget, public UsaAbridor {
    Q_OBJECT
public:
    explicit FrmDic(QWidget* parent = nullptr);
    ~FrmDic() override;

    // Puts palavra into the search box, which looks it up.
    void procura(const QString& palavra);
    // The head-word shown; empty before the first.
    QString palavraAtual() const;

    // The authoring buttons "Decompilar" and "Compilar" show in windows
    // opened after this is set (the program's --authoring option).
    static void defineAutoria(bool ligada);
    static bool autoria();

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QListWidget* List1 = nullptr;
    RichTextBox* RichTextBox1 = nullptr;
    QWidget* ToolBar = nullptr;
    // 0 verse finder, 1 testament search, 2 export, 3 print, 4 copy
    std::array<QToolButton*, 5> Image1{};
    QPushButton* Command1 = nullptr; // "Decompilar"
    QPushButton* Command2 = nullptr; // "Compilar"
    PalavrasQuentes* quentes = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criaControles();
    void criaLayout();
    void Form_Load();
    void Form_Activate();
    void Text1_Change();
    void List1_Click(int index);
    void Image1_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void CarregaImagem(const QString& arquivo);

    std::shared_ptr<const Dicionario> dicionario_;
    bool copia_ = true;    // choosing a head-word copies it into the search box
    bool busca_ = true;    // typing searches
    bool ocupado_ = false; // the window itself is changing the search box
};
