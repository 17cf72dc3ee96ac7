#pragma once
// The reader: one chapter (or a book's introduction) at a time, with the book
// list, the chapter list, the title arrows, a toolbar, the page's note and
// the key-help line. Every reader is independent of the others.

#include "Navegacao.h"
#include "Notas.h"
#include "foundation/Abridor.h"
#include "foundation/RichText.h"

#include <QLabel>
#include <QWidget>

#include <array>

class CaixaReferencia;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class RichTextBox;
struct Pagina;

// A one-line label that, when its text does not fit, first narrows the gaps
// between its parts and then ends in "…"; the whole text stays its tooltip.
class LinhaElidida final : public QLabel {
    Q_OBJECT
public:
    explicit LinhaElidida(const QString& text, QWidget* parent = nullptr);
    // What is drawn at the current width.
    QString textoVisivel() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Biblia final : public QWidget, public UsaAbridor {
    Q_OBJECT
public:
    explicit Biblia(QWidget* parent = nullptr);

    // Shows chapter k of the book selected in List1; 0 is its introduction,
    // or chapter 1 when it has none. False when the note of the page being
    // left could not be saved: the reader then stays where it was.
    bool MudaCapitulo(int chapter);

    // Stores the note of the page shown when it changed since it was read or
    // last written. When that fails, or another reader or program changed the
    // file meanwhile, the user chooses what happens; false means the user
    // chose to stay, with the note still in the panel.
    bool SalvarNota();
    void ExibeNota(const QString& path);
    void AbreNotas(bool fromToolbar);
    // Shows the page's note again as its file now holds it.
    void recarregaNota();
    // Marks the books in List1 and the chapters in Combo1 whose pages have a
    // note (the texts of the entries stay as they are).
    void marcaNotas();
    // Selects list position and chapter as a user would.
    void vaiPara(int position, int chapter);
    // Shows chapter k (0 = introduction) of book n (1..66).
    void mostraCapitulo(int n, int k);
    // Brings the reader to r's chapter with its verses marked and in view. A
    // chapter or verse past the end shows the last one there is and says so
    // in the status line. False when the reader had to stay where it was.
    bool irPara(const Referencia& r);
    // Back (-1) or Forward (+1) through the pages this reader showed.
    void passoHistorico(int passo);
    const Historico& historico() const { return historico_; }

    // Ctrl+D: bookmarks the selected verse, or the page when none is selected.
    void marcaPagina();
    // Book (1..66) of the page shown; 0 on the rule between the testaments.
    int livroAtual() const;

    int CapituloAtual = 0;
    int MaxCapitulos = 0;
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
    LinhaElidida* Label3 = nullptr;
    QWidget* PicAnota = nullptr;
    RichTextBox* Rich3 = nullptr;
    std::array<QToolButton*, 9> Icones2{};
    QPushButton* Command1 = nullptr;
    CaixaReferencia* IrPara = nullptr;
    QToolButton* Voltar = nullptr;
    QToolButton* Avancar = nullptr;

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
    void notaEditada();
    void semPagina(const QString& title);
    enum class Desfecho { Gravado, Descartado, Cancelado };
    Desfecho gravaNota(const QString& path, const QByteArray& data, bool apagar);
    Desfecho conflito(const QString& path, const MarcaNota& disco, const RichDoc& atual,
                      bool apagar);
    bool guardaOriginal(const QString& path);
    void marcaGravada(const QString& path);
    void registraPagina();
    void ajustaTitulo();
    void atualizaHistorico();
    // Says something in the status line until the next page.
    void avisa(const QString& text);
    void marcaVersos(const QList<QPair<qsizetype, qsizetype>>& spans);

    // Position in List1 of the page shown.
    int posicaoAtual_ = 0;
    bool autoCompleta_ = true;
    // Type-ahead keeps the focus in the box while it selects books.
    bool digitando_ = false;

    // The note in the panel: the file of the page shown (empty when no page
    // is shown), what the file held and what the panel showed when it was
    // read or last written.
    struct NotaAberta {
        QString caminho;
        MarcaNota marca;
        RichDoc base;
        // The file could not be read; it is kept unless the user writes a
        // new note over it.
        bool ilegivel = false;
        // What the file holds that the panel cannot show, and whether the
        // user has been told and the original kept.
        QStringList perdidos;
        bool avisado = false;
        bool originalGuardado = false;
        bool apagar = false;
    };
    NotaAberta nota_;
    bool carregandoNota_ = false;

    Historico historico_;
    // Pages passed on the way somewhere (a book's introduction before the
    // chapter asked for) are not history.
    bool semHistorico_ = false;
    bool ultimaDigitada_ = false;
};
