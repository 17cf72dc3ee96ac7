#pragma once
// The main window: the frame every feature window opens in, with the
// toolbar, the menus and the start-up set of windows.

#include "Disposicao.h"
#include "foundation/Abridor.h"

#include <QMainWindow>

#include <QList>
#include <QPair>
#include <QPointer>

#include <array>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class MenuSkins;
class Biblia;
class CaixaReferencia;
struct Referencia;
class RichTextBox;
class Temas;

// The fourteen toolbar commands, numbered as their buttons.
enum class Comando {
    Biblia = 1,
    Busca,
    Selecionar,
    Dicionario,
    Mapas,
    Fotos,
    AutoAjuda,
    Profecias,
    Conta,
    Quiz,
    Comemorativos,
    Temas,
    Pesos,
    Promessas,
};
constexpr int NumeroComandos = 14;

class Principal final : public QMainWindow, public Abridor {
    Q_OBJECT
public:
    explicit Principal(QWidget* parent = nullptr);
    ~Principal() override;

    // A new reader showing chapter k (0 = introduction) of book n.
    Biblia* abreLeitor(int n, int k);

    // What the feature windows ask for.
    RichTextBox* abreCapitulo(int livro, int capitulo) override;
    void abrePromessas() override;
    void abreTrecho(const QString& referencia) override;
    void abreDicionario(const QString& palavra) override;
    void abreSelecionar(const QString& termo) override;
    void abreBusca(const QString& termo) override;
    void abreNota(int livro, int capitulo) override;
    void restauraNotas() override;
    // The list of all notes.
    QMdiSubWindow* abreAnotacoes();

    QMdiArea* mdiArea() const { return mdiArea_; }
    // The skin chosen at load: the saved one, or the one drawn for a first run.
    int skinAtual() const { return skin_; }

    // Toolbar buttons 1..14 (index 0 unused), as their actions.
    std::array<QAction*, 15> Img{};
    QToolBar* ToolBar = nullptr;
    // The go-to box, on its toolbar beside the commands; Ctrl+L puts the focus there.
    QToolBar* BarraIrPara = nullptr;
    CaixaReferencia* IrPara = nullptr;
    // The reader in front goes to r; without one a new reader opens there.
    void irPara(const Referencia& r);
    MenuSkins* Skins = nullptr;

    // Opens a new window of toolbar button i, as the button does.
    void Img_Click(int index);
    void executa(Comando comando);
    // A new themes window on collection 0..4, its first topic selected.
    Temas* abreTemas(int colecao);
    // A new maps (fotos false) or photos viewer opened at item numero (from 1).
    QMdiSubWindow* abreVisor(bool fotos, int numero);
    // Puts a feature window into the frame, skinned, and shows it; a window
    // that asks for others is given this main window to ask.
    QMdiSubWindow* abreJanela(QWidget* window);
    // 0 cascade, 1 one above the other, 2 side by side, 3 minimised icons in a row.
    void Arrange(int kind);
    // The smallest size a child window is given: its own minimum, never less
    // than a size at which its panes can still be read.
    static QSize tamanhoMinimo(const QMdiSubWindow* window);
    // Brings a child window wholly inside the frame, shrinking it when it
    // must, though never below its minimum.
    void encaixa(QMdiSubWindow* window);
    // The first activation's work: the start-up set of windows; also run by
    // tests. Nothing happens after the first time.
    void primeiraAtivacao();
    void primeiraAtivacao(int screenWidth);
    bool jaAtivado() const { return ativado_; }

    // The About window, modal; it may end the program for an upgrade.
    void abreSobre();

    // Shows the frame at start: where it was left when the layout is
    // restored, else maximised over the screen.
    void mostra();
    // The Bookmarks window, and the Bookmarks menu as it stands.
    QMdiSubWindow* abreMarcadores();
    QMenu* MnMarcadores = nullptr;
    // The Window menu's "Restore windows at start".
    QAction* MnRestaurar = nullptr;
    // What the frame would save if it closed now.
    DisposicaoJanelas disposicaoAtual() const;

    // The support address, kept in config.da so it can be changed.
    static QString enderecoSuporte();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void criaBarra();
    void criaMenus();
    QAction* acao(const QString& name, const QString& text, const QKeySequence& key = {});
    // A command's item in the Home menu, as the table names it.
    QAction* itemDeMenu(Comando comando);
    struct LinhaComando;
    static const LinhaComando& linha(Comando comando);
    // Widens or narrows the start-up windows once they stand side by side.
    void ajustaLarguras();
    void cascata(const QList<QMdiSubWindow*>& windows);
    // Labels under the toolbar icons while all fourteen buttons fit, icons alone otherwise.
    void ajustaBarra();
    void preencheMenuMarcadores();
    // Opens the saved windows in place of the start-up set.
    void restaura(const DisposicaoJanelas& disposicao);
    QMdiSubWindow* restauraJanela(const JanelaSalva& janela);

    QMdiArea* mdiArea_ = nullptr;
    int skin_ = 0;
    bool ativado_ = false;
    int larguraComRotulos_ = 0; // the toolbar's width with labels; 0 until measured
    // The start-up windows, held with their width factors.
    QList<QPair<QPointer<QMdiSubWindow>, double>> iniciais_;
    // The passage pop-up, one for every reference while it stays open.
    QPointer<QMdiSubWindow> exibe_;
};
