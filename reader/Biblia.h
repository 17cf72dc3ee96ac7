#pragma once
// The reader: one chapter (or a book's introduction) at a time, with the book
// list, the chapter list, the title arrows, a toolbar, the page's note and
// the key-help line. Every reader is independent of the others.

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class RichTextBox;
struct Pagina;

class Biblia final : public QWidget {
    Q_OBJECT
public:
    explicit Biblia(QWidget* parent = nullptr);

    // Shows chapter k of the book selected in List1; 0 is its introduction,
    // or chapter 1 when it has none. False when the note of the page being
    // left could not be saved: the reader then stays where it was.
    bool MudaCapitulo(int chapter);

    // Stores the note of the page shown; false (after telling the user) when
    // it cannot be written, in which case it stays in the panel.
    bool SalvarNota();
    void ExibeNota(const QString& path);
    void AbreNotas(bool fromToolbar);
    // Selects list position and chapter as a user would.
    void vaiPara(int position, int chapter);
    // Shows chapter k (0 = introduction) of book n (1..66).
    void mostraCapitulo(int n, int k);

    int CapituloAtual = 0;
    int MaxCapitulos = 0;
    // Position in List1 of the page shown.
    int posicaoAtual() const { return posicaoAtual_; }
    QString titulo() const;

    QComboBox* Combo1 = nullptr;
    std::array<QToolButton*, 9> Icones{};
    std::array<QToolButton*, 2> ImgCap{};
    QWidget* Picture2 = nullptr;
    QLabel* Label2 = nullptr;
    RichTextBox* RichTextBox1 = nullptr;
    RichTextBox* RichTextBox2 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label3 = nullptr;
    QWidget* PicAnota = nullptr;
    RichTextBox* Rich3 = nullptr;
    std::array<QToolButton*, 9> Icones2{};
    QPushButton* Command1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void criaControles();
    void criaLayout();
    void preencheLista();
    void List1_Click();
    void Combo1_Click();
    void Text1_Change();
    void Icones_Click(int index);
    void Icones2_Click(int index);
    void ImgCap_Click(int index);
    void Command1_Click();
    bool teclaDaJanela(QKeyEvent* key, QObject* watched);
    void mostraPagina(const Pagina& page);
    void defineTitulo(const QString& title, int pointSize);
    void passoCombo(int step);
    void apagaNota();

    int posicaoAtual_ = 0;
    bool autoCompleta_ = true;
    // The note file of the page shown could not be read; it is kept unless
    // the user writes a new note over it.
    bool notaIlegivel_ = false;
};
