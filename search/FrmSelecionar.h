#pragma once
// The verse finder: collects every verse that holds one text, any of several
// texts or all of them, lists them under their chapter headings, and offers
// the list for printing, copying and export. The search itself runs in a
// worker thread (Selecionar.h) while the window shows its progress.

#include "SelecionarLogica.h"
#include "foundation/Abridor.h"
#include "foundation/FindText.h"
#include "foundation/PalavrasQuentes.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <atomic>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSoundEffect;
class QThread;
class QToolButton;
class RichTextBox;

class FrmSelecionar final : public QWidget, public UsaAbridor {
    Q_OBJECT
public:
    explicit FrmSelecionar(QWidget* parent = nullptr);
    ~FrmSelecionar() override;

    // Start: the search of the box with the scope and options shown.
    void Image4_Click();
    // Scope arrows: 0 steps backward, 1 forward.
    void Image6_Click(int index);
    void Label7_Click();
    // Toolbar: 1 new search, 2 print, 3 copy, 4 export.
    void Image1_Click(int index);
    void Command2_Click();
    void Command4_Click();
    // Asks for a reader on the chapter of a heading given without its dots;
    // false when the text names no chapter.
    bool capitulo2(const QString& texto);
    // Shows the last result formatted in the result pane.
    void formatar();
    // Resets the options as every activation of the window does.
    void Form_Activate();

    bool pesquisando() const { return pesquisando_; }

    QString AreaBusca = QStringLiteral("BI");
    int OpcoesBusca = FindWholeWord;
    QString Cabecalho;

    // Search panel.
    QWidget* Picture3 = nullptr;
    QLineEdit* Text1 = nullptr;
    PalavrasQuentes* quentes = nullptr;
    QToolButton* Image4 = nullptr;
    std::array<QToolButton*, 2> Image6{};
    QLabel* Label7 = nullptr;
    QCheckBox* Chk3 = nullptr; // "Match case"
    QCheckBox* Chk4 = nullptr; // "Whole word only"
    QWidget* PicVarios = nullptr;
    QCheckBox* Chk1 = nullptr; // "One of the specified texts"
    QCheckBox* Chk2 = nullptr; // "All especified texts"
    QLabel* Label8 = nullptr;
    QPushButton* Command2 = nullptr;

    // Summary panel.
    QWidget* Picture4 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command4 = nullptr;

    // Toolbar above the result pane, indices 1..4 (0 unused).
    QWidget* Picture1 = nullptr;
    std::array<QToolButton*, 5> Image1{};
    RichTextBox* RichTextBox1 = nullptr;

    // Status bar.
    QProgressBar* XPprogress1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;

Q_SIGNALS:
    // A search has ended, with or without a result.
    void pesquisaTerminada();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criaPainelBusca();
    void criaPainelResumo();
    void criaBarras();
    void criaLayout();
    void Form_Load();
    void Text1_Change();
    void opcoesMudaram();
    void escolheModo(int index);
    void mostraPasso(const PassoSelecao& passo);
    void termina(const ResultadoSelecao& r);
    void mostraResultado(const ResultadoSelecao& r);
    void mostraArea(const QString& rotulo);
    void tocaClique();
    QString cabecalhoNoPonto(const QPoint& pos, int& paragrafo) const;
    void clicaQuente(const PalavrasQuentes::Alvo& alvo);

    bool pesquisando_ = false;
    std::atomic_bool cancela_ = false;
    QPointer<QThread> trabalho_;
    // Header and entries of the result shown.
    QString resultado_;
    // The page of the reader the last heading opened: it shows the heading's
    // verse with the searched text marked.
    QPointer<RichTextBox> pagina_;
    void mostraNoLeitor(RichTextBox* pagina, int verso);
    QSoundEffect* clique_ = nullptr;
};
