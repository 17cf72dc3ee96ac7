/*
 * The main frame: a window area that holds every tool window, a toolbar and Home menu built from
 * one command table, the go-to box, and the layout kept between runs. Every window enters through
 * abreJanela, which skins it, hands it the frame as its opener and fits it to the area; encaixa
 * fits each window again whenever the area is resized. The first activation either restores the
 * saved layout or opens the start-up set side by side and then widens or narrows some of its
 * windows. closeEvent has every reader save its note, takes the layout, closes every window and
 * writes the layout.
 */
#include "Principal.h"

#include "Disposicao.h"
#include "Skins.h"
#include "collections/FrmAutoAjuda.h"
#include "collections/FrmComemorativos.h"
#include "collections/FrmPromessas.h"
#include "collections/Profecias.h"
#include "collections/PromessasLogica.h"
#include "collections/Temas.h"
#include "foundation/Config.h"
#include "foundation/Inicio.h"
#include "foundation/Livros.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/Trecho.h"
#include "quiz/Perguntas.h"
#include "reader/Biblia.h"
#include "reader/CaixaReferencia.h"
#include "reader/FrmAnotacoes.h"
#include "reader/FrmMarcadores.h"
#include "reader/FrmRestaura.h"
#include "reference/Form2.h"
#include "reference/Form2Logica.h"
#include "reference/FrmDic.h"
#include "reference/FrmExibe.h"
#include "reference/FrmMedidas.h"
#include "search/Busca.h"
#include "search/Conta.h"
#include "search/FrmSelecionar.h"
#include "settings/clsRegistryAccess.h"
#include "update/FrmSobre.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

// Lets pending events run ("deixa eventos correrem"), so windows repaint mid-loop.
void deixaEventosCorrerem() {
    QApplication::processEvents();
}

// The frame's backdrop. A skin may give it a gradient that spans the area;
// the stock area fills each exposed patch with the whole gradient, which
// leaves stripes where windows closed, so the whole area is filled instead
// (the painter keeps it to the exposed part).
class AreaJanelas final : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        // background() is the brush set with setBackground, by the constructor or by a skin.
        painter.fillRect(viewport()->rect(), background());
    }
};

} // namespace

Principal::~Principal() = default;

Biblia* Principal::abreLeitor(int n, int k) {
    auto* reader = new Biblia;
    // The reader goes into the frame first, so the chapter is shown in a window that is already
    // skinned and sized.
    abreJanela(reader);
    reader->mostraCapitulo(n, k);
    return reader;
}

RichTextBox* Principal::abreCapitulo(int livro, int capitulo) {
    // The reader's text pane, for callers that work on the chapter's text.
    return abreLeitor(livro, capitulo)->RichTextBox2;
}

void Principal::abreNota(int livro, int capitulo) {
    Biblia* reader = abreLeitor(livro, capitulo);
    reader->AbreNotas(false);
}

QMdiSubWindow* Principal::abreAnotacoes() {
    return abreJanela(new FrmAnotacoes);
}

void Principal::restauraNotas() {
    // The readers are listed anew on each call, so each callback sees the windows open at the time
    // it runs.
    const auto readers = [this] {
        QList<Biblia*> list;
        for (QMdiSubWindow* sub : mdiArea_->subWindowList())
            if (auto* reader = qobject_cast<Biblia*>(sub->widget())) list << reader;
        return list;
    };
    // The first callback stops at the first reader whose note cannot be saved and returns false;
    // the second reloads the notes in every reader and every notes list.
    FrmRestaura::restaura(
        this,
        [&readers] {
            // What the readers hold goes into the copy of what is replaced.
            for (Biblia* reader : readers())
                if (!reader->SalvarNota()) return false;
            return true;
        },
        [this, &readers] {
            for (Biblia* reader : readers())
                reader->recarregaNota();
            for (QMdiSubWindow* sub : mdiArea_->subWindowList())
                if (auto* list = qobject_cast<FrmAnotacoes*>(sub->widget())) list->recarrega();
        });
}

void Principal::abrePromessas() {
    FrmPromessas::mostra(this);
}

void Principal::abreTrecho(const QString& referencia) {
    QString ref = referencia;
    // ExtraiTrecho takes the reference by non-const reference, so ref may change before it is
    // shown; an empty text leaves nothing to show.
    const QString texto = ExtraiTrecho(ref);
    if (texto.isEmpty()) return;
    // The pop-up stands over the window that asked, the dictionary, or over
    // the first dictionary window when the pop-up itself is in front.
    QMdiSubWindow* sobre = mdiArea_->activeSubWindow();
    if (!sobre || sobre == exibe_) {
        sobre = nullptr;
        for (QMdiSubWindow* w : mdiArea_->subWindowList())
            if (w != exibe_ && w->windowTitle().startsWith(QLatin1String("Dic - "))) {
                sobre = w;
                break;
            }
    }
    // A pop-up that already exists is reused with the new text; only the first call makes one.
    auto* exibe = exibe_ ? qobject_cast<FrmExibe*>(exibe_->widget()) : nullptr;
    if (!exibe) {
        exibe = new FrmExibe;
        exibe_ = abreJanela(exibe);
        // A small tool window: no minimise or maximise, no resizing.
        exibe_->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint);
        // The size abreJanela gave it is fixed from now on.
        exibe_->setFixedSize(exibe_->size());
    }
    exibe->mostra(ref, texto);
    const QRect area = mdiArea_->viewport()->rect();
    const QRect alvo = sobre ? sobre->geometry() : area;
    QRect lugar(QPoint(0, 0), exibe_->size());
    // Centred over the target, then clamped so the top-left corner stays inside the area. With an
    // area 800 wide, a pop-up 300 wide and a target centred at x 750, lugar.x is 600 and is
    // clamped to 500; qMax(0, ...) pins a pop-up wider than the area at 0.
    lugar.moveCenter(alvo.center());
    exibe_->move(qBound(0, lugar.x(), qMax(0, area.width() - lugar.width())),
                 qBound(0, lugar.y(), qMax(0, area.height() - lugar.height())));
    exibe_->show();
    exibe_->raise();
    mdiArea_->setActiveSubWindow(exibe_);
}

void Principal::abreDicionario(const QString& palavra) {
    // The first dictionary in the frame's own order takes the word.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        auto* dic = qobject_cast<FrmDic*>(sub->widget());
        // Only windows titled "Dic - ..." count, so a dictionary opened with the title "Mini
        // dictionary biblical" is passed over.
        if (!dic || !dic->windowTitle().startsWith(QLatin1String("Dic - "))) continue;
        dic->procura(palavra);
        mdiArea_->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    auto* dic = new FrmDic;
    dic->procura(palavra);
    abreJanela(dic);
}

void Principal::abreSelecionar(const QString& termo) {
    auto* w = new FrmSelecionar;
    abreJanela(w);
    // The box is filled once the window is in the frame.
    w->Text1->setText(termo);
}

void Principal::abreBusca(const QString& termo) {
    auto* w = new Busca;
    abreJanela(w);
    // The term is handed over after the window is in the frame.
    w->defineTermo(termo);
}

// One row per toolbar command: its button, its Home menu item, and what it
// opens. A command whose window is still to come opens nothing, which leaves
// its button and menu item disabled.
struct Principal::LinhaComando {
    Comando comando;
    const char* icon;
    // The style's icon, used when the icon theme has no icon of that name.
    QStyle::StandardPixmap fallback;
    const char* label; // under the icon
    const char* tip;
    const char* menuName; // the Home menu item; null for the commands with menus of their own
    const char* menuText;
    // 0 gives the menu item no shortcut.
    int key;
    // The window it put in the frame (null for the promise box, which is not one).
    QMdiSubWindow* (*abre)(Principal&);
    // What it opens in the start-up set, when that differs.
    QMdiSubWindow* (*abreNoInicio)(Principal&);
};

const Principal::LinhaComando& Principal::linha(Comando comando) {
    using P = Principal;
    // Indexed by comando - 1, so the rows sit in the order of Comando's values, which start at 1
    // and end at NumeroComandos.
    static const LinhaComando tabela[NumeroComandos] = {
        {Comando::Biblia, "documentation", QStyle::SP_FileDialogContentsView, "Bible", "Holy Bible",
         "Menu1", "&Bible", Qt::Key_F5, [](P& p) { return p.abreJanela(new Biblia); }, nullptr},
        {Comando::Busca, "edit-find", QStyle::SP_FileDialogDetailedView, "Find", "Find Text",
         "MnPesquisar", "&Search for", Qt::Key_F6, [](P& p) { return p.abreJanela(new Busca); },
         nullptr},
        {Comando::Selecionar, "edit-select-text", QStyle::SP_FileDialogListView, "Select",
         "Locate and select text", "mnSelecionar", "&Select texts", Qt::Key_F7,
         [](P& p) { return p.abreJanela(new FrmSelecionar); }, nullptr},
        {Comando::Dicionario, "dialog-messages", QStyle::SP_DialogHelpButton, "Dictionary",
         "Bible Dictionary", "MnDic", "Mini dictionary biblical", 0,
         [](P& p) {
             auto* dic = new FrmDic;
             dic->setWindowTitle(QStringLiteral("Mini dictionary biblical"));
             return p.abreJanela(dic);
         },
         nullptr},
        {Comando::Mapas, "map-flat", QStyle::SP_DriveNetIcon, "Maps", "Maps", nullptr, nullptr, 0,
         [](P& p) { return p.abreVisor(false, 1); }, nullptr},
        {Comando::Fotos, "photo", QStyle::SP_DesktopIcon, "Photos", "Photos", nullptr, nullptr, 0,
         [](P& p) { return p.abreVisor(true, 1); }, nullptr},
        {Comando::AutoAjuda, "compass", QStyle::SP_MessageBoxQuestion, "Where to look",
         "Where to Look when...", "MnAutoAjuda", "&Where to Look", 0,
         [](P& p) { return p.abreJanela(new FrmAutoAjuda); }, nullptr},
        {Comando::Profecias, "view-calendar-timeline", QStyle::SP_ArrowForward, "Prophecies",
         "Prophecies in Old Testament Fulfilled in New Testament", "MnProfecias", "&Prophecies",
         Qt::Key_F8, [](P& p) { return p.abreJanela(new Profecias); }, nullptr},
        {Comando::Conta, "format-list-ordered", QStyle::SP_FileDialogInfoView, "Count",
         "Count occurrences of texts or words", "MnConta", "&Coubt occurences", Qt::Key_F11,
         [](P& p) { return p.abreJanela(new Conta); }, nullptr},
        {Comando::Quiz, "question", QStyle::SP_MessageBoxInformation, "Quiz", "Quiz biblical",
         "MnTeste", "Quiz Biblical", 0,
         [](P& p) -> QMdiSubWindow* {
             // The quiz is not a window of the frame: nothing is returned, so the start-up set and
             // the layout never hold it.
             Perguntas::mostra(&p);
             return nullptr;
         },
         nullptr},
        {Comando::Comemorativos, "view-calendar-special-occasion", QStyle::SP_DirHomeIcon,
         "Special days", "Leitura bíblica para dias comemorativos", "MnComemorativos",
         "Commemorative &days", 0, [](P& p) { return p.abreJanela(new FrmComemorativos); },
         nullptr},
        // The Themes menu picks the collection; the button and the start-up set do not.
        {Comando::Temas, "view-list-tree", QStyle::SP_DirIcon, "Themes", "Miracles, parables ...",
         nullptr, nullptr, 0, [](P& p) { return p.abreJanela(new Temas(0)); },
         [](P& p) {
             // Never the fifth collection.
             QRandomGenerator rng(QRandomGenerator::global()->generate());
             // generateDouble is below 1, so the factor of 4 gives 0 to 3 once truncated: 0.99 * 4
             // = 3.96 gives 3.
             return p.abreJanela(new Temas(int(rng.generateDouble() * 4)));
         }},
        // Also in the Home menu, as "Weights and measures".
        {Comando::Pesos, "measure", QStyle::SP_ToolBarHorizontalExtensionButton, "Measures",
         "Biblical Weights and Measures", "MnPesos", "Weights and &measures", 0,
         [](P& p) { return p.abreJanela(new FrmMedidas); }, nullptr},
        {Comando::Promessas, "favorite", QStyle::SP_DialogYesButton, "Promises", "Promises",
         "MnPromessas", "Promises", Qt::Key_F9,
         [](P& p) -> QMdiSubWindow* {
             p.abrePromessas();
             return nullptr;
         },
         nullptr},
    };
    // Catches a row out of its place, which would make the toolbar and menus run the wrong
    // command.
    Q_ASSERT(tabela[int(comando) - 1].comando == comando);
    return tabela[int(comando) - 1];
}

namespace {

// The start-up set, in the order it opens, and the factor each window's
// width takes once the set stands side by side: the reader grows to the
// left, the dictionary narrows to 0.8 with its right edge kept.
const struct {
    Comando comando;
    double largura;
} ConjuntoInicial[] = {
    {Comando::Selecionar, 1.0},
    {Comando::Dicionario, 0.8},
    {Comando::Temas, 1.0},
    {Comando::Biblia, 1.2},
};

} // namespace

// The area, the toolbar and the menus are made before Form_Load, which uses Skins and MnRestaurar
// built by criaMenus.
Principal::Principal(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Principal"));
    // Desktops without a platform theme (and the test platform) get the
    // freedesktop icons the program is drawn with.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("breeze"));
    QIcon::setFallbackThemeName(QStringLiteral("breeze"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("documentation")));
    setWindowTitle(QStringLiteral("Kestrin - Lumora"));
    mdiArea_ = new AreaJanelas(this);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    // The stock backdrop colour; a skin may replace it.
    mdiArea_->setBackground(QColor(0x00, 0x4E, 0x98));
    // A window that cannot shrink to the frame can still be reached in full.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // eventFilter watches the viewport's resizes, so every window is fitted to a smaller frame.
    mdiArea_->viewport()->installEventFilter(this);
    setCentralWidget(mdiArea_);
    criaBarra();
    criaMenus();
    // The frame's size until mostra applies the saved geometry or fills the screen.
    resize(1024, 700);
    Form_Load();
}

QAction* Principal::acao(const QString& name, const QString& text, const QKeySequence& key) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    // An empty key sequence leaves the action without a shortcut.
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
}

void Principal::criaBarra() {
    ToolBar = addToolBar(QStringLiteral("ToolBar"));
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->setIconSize(QSize(32, 32));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The buttons are numbered from 1 like the commands, and Img is indexed by that number, so its
    // slot 0 is never filled.
    for (int i = 1; i <= NumeroComandos; ++i) {
        const LinhaComando& b = linha(Comando(i));
        QAction* a = acao(QStringLiteral("Img%1").arg(i), QString::fromUtf8(b.label));
        a->setIcon(
            QIcon::fromTheme(QString::fromLatin1(b.icon), style()->standardIcon(b.fallback)));
        a->setToolTip(QString::fromUtf8(b.tip));
        // A command whose row has no abre stays disabled.
        a->setEnabled(b.abre != nullptr);
        // The button passes its number, and Img_Click turns it back into a command.
        connect(a, &QAction::triggered, this, [this, i] { Img_Click(i); });
        ToolBar->addAction(a);
        Img[size_t(i)] = a;
    }
    // A toolbar of its own beside the commands, so the box never takes a
    // command's place.
    BarraIrPara = addToolBar(QStringLiteral("BarraIrPara"));
    BarraIrPara->setObjectName(QStringLiteral("BarraIrPara"));
    BarraIrPara->setMovable(false);
    IrPara = new CaixaReferencia(BarraIrPara);
    IrPara->setMinimumWidth(130);
    IrPara->setMaximumWidth(200);
    BarraIrPara->addWidget(IrPara);
    connect(IrPara, &CaixaReferencia::referenciaPedida, this, &Principal::irPara);
    // Added to the frame, so Ctrl+L reaches the go-to box whichever window has focus.
    QAction* foco = acao(QStringLiteral("FocoIrPara"), QStringLiteral("Go to reference"),
                         QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(foco, &QAction::triggered, this, [this] {
        IrPara->setFocus(Qt::ShortcutFocusReason);
        IrPara->selectAll();
    });
    addAction(foco);
}

void Principal::irPara(const Referencia& r) {
    QMdiSubWindow* sub = mdiArea_->currentSubWindow();
    // The current window is reused only when it is a reader; otherwise a new reader is opened for
    // the reference.
    auto* reader = sub ? qobject_cast<Biblia*>(sub->widget()) : nullptr;
    if (!reader) {
        reader = new Biblia;
        sub = abreJanela(reader);
    }
    reader->irPara(r);
    mdiArea_->setActiveSubWindow(sub);
    sub->raise();
    reader->setFocus();
}

void Principal::criaMenus() {
    QMenu* home = menuBar()->addMenu(QStringLiteral("&Home"));
    home->setObjectName(QStringLiteral("MnPrincipal"));

    home->addAction(itemDeMenu(Comando::Biblia));
    home->addAction(itemDeMenu(Comando::Busca));
    home->addAction(itemDeMenu(Comando::Selecionar));
    home->addSeparator();
    QMenu* themes = home->addMenu(QStringLiteral("&Themes"));
    themes->setObjectName(QStringLiteral("MnTemas"));
    const char* temas[5][2] = {{"mnParab1", "Parables of Jesus Christ"},
                               {"mnParab2", "Parables of the Old Testament"},
                               {"mnMilagres", "Miracles of Jesus Christ"},
                               {"mnMilagres2", "Miracles of the Old Testament"},
                               {"mnMilagres3", "Miraclesin the book of Acts"}};
    // Each item opens Temas with its own index, 0 to 4, in the order listed.
    for (int k = 0; k < 5; ++k) {
        QAction* a = acao(QString::fromLatin1(temas[k][0]), QString::fromLatin1(temas[k][1]));
        connect(a, &QAction::triggered, this, [this, k] { abreTemas(k); });
        themes->addAction(a);
    }
    home->addAction(itemDeMenu(Comando::Profecias));
    home->addAction(itemDeMenu(Comando::Comemorativos));
    home->addSeparator();
    home->addAction(itemDeMenu(Comando::Promessas));
    home->addAction(itemDeMenu(Comando::AutoAjuda));
    home->addSeparator();
    home->addAction(itemDeMenu(Comando::Conta));
    home->addAction(itemDeMenu(Comando::Quiz));
    home->addAction(itemDeMenu(Comando::Dicionario));
    home->addAction(itemDeMenu(Comando::Pesos));
    home->addSeparator();
    QAction* notes = acao(QStringLiteral("MnNotas"), QStringLiteral("&Notes"));
    connect(notes, &QAction::triggered, this, &Principal::abreAnotacoes);
    home->addAction(notes);
    QAction* restore =
        acao(QStringLiteral("MnRestauraNotas"), QStringLiteral("Restore from backup…"));
    connect(restore, &QAction::triggered, this, &Principal::restauraNotas);
    home->addAction(restore);
    home->addSeparator();
    QAction* exit = acao(QStringLiteral("MnSair"), QStringLiteral("&Exit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    home->addAction(exit);

    QMenu* maps = menuBar()->addMenu(QStringLiteral("&Maps"));
    maps->setObjectName(QStringLiteral("MnMapas"));
    // The items are numbered from 1; item n shows entry n - 1 of TabelaMapas and opens the viewer
    // at map n.
    for (int n = 1; n <= int(TabelaMapas().size()); ++n) {
        QAction* a = acao(QStringLiteral("Mn1_%1").arg(n),
                          QString::fromUtf8(TabelaMapas()[size_t(n - 1)].titulo));
        connect(a, &QAction::triggered, this, [this, n] { abreVisor(false, n); });
        maps->addAction(a);
    }
    QMenu* photos = menuBar()->addMenu(QStringLiteral("&Photos"));
    photos->setObjectName(QStringLiteral("MnFotos"));
    // The photo items are numbered from 1 in the same way.
    for (int n = 1; n <= int(TitulosMenuFotos().size()); ++n) {
        QAction* a = acao(QStringLiteral("Mnf_%1").arg(n),
                          QString::fromUtf8(TitulosMenuFotos()[size_t(n - 1)]));
        connect(a, &QAction::triggered, this, [this, n] { abreVisor(true, n); });
        photos->addAction(a);
    }

    QMenu* skins = menuBar()->addMenu(QStringLiteral("Skins"));
    skins->setObjectName(QStringLiteral("Skins"));
    Skins = new MenuSkins(skins, this);

    QMenu* window = menuBar()->addMenu(QStringLiteral("&Window"));
    window->setObjectName(QStringLiteral("mnjanela"));
    const struct {
        const char* name;
        const char* text;
        Qt::Key key;
        int kind;
    } arranjos[] = {{"MnArranje1", "In cascade", Qt::Key_F2, 0},
                    {"MnArranje2", "Syde by side", Qt::Key_F3, 2},
                    {"MnArranje", "Horizontal", Qt::Key_F4, 1},
                    {"MnArrranje3", "Organize icons", Qt::Key_unknown, 3}};
    for (const auto& a : arranjos) {
        QAction* action = acao(QString::fromLatin1(a.name), QString::fromLatin1(a.text),
                               a.key == Qt::Key_unknown ? QKeySequence() : QKeySequence(a.key));
        const int kind = a.kind;
        connect(action, &QAction::triggered, this, [this, kind] { Arrange(kind); });
        window->addAction(action);
    }

    window->addSeparator();
    MnRestaurar = acao(QStringLiteral("MnRestaurar"), QStringLiteral("Restore windows at start"));
    MnRestaurar->setCheckable(true);
    // Every toggle is written at once; a failed write only warns, and the check mark keeps the new
    // state.
    connect(MnRestaurar, &QAction::toggled, this, [this](bool on) {
        if (!GravaRestaurarJanelas(on))
            MsgBox(this,
                   QStringLiteral("The choice could not be saved to\n\n%1")
                       .arg(QDir::toNativeSeparators(ArquivoDisposicao())),
                   Botoes::Ok, Icone::Exclamacao);
    });
    window->addAction(MnRestaurar);

    MnMarcadores = menuBar()->addMenu(QStringLiteral("&Bookmarks"));
    MnMarcadores->setObjectName(QStringLiteral("MnMarcadores"));
    // Filled as it opens, so it always lists the bookmarks as they stand.
    connect(MnMarcadores, &QMenu::aboutToShow, this, &Principal::preencheMenuMarcadores);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MnAjuda"));
    QAction* contents = acao(QStringLiteral("MnConteudo"), QStringLiteral("&Help"), Qt::Key_F1);
    connect(contents, &QAction::triggered, this, [this] {
        AbreNoDesktop(QDir(PastaPrograma()).filePath(QStringLiteral("bible.html")), this);
    });
    help->addAction(contents);
    QAction* site = acao(QStringLiteral("Mnsite"), QStringLiteral("Verify Updates"));
    connect(site, &QAction::triggered, this, &Principal::abreSobre);
    help->addAction(site);
    QAction* support = acao(QStringLiteral("MnEmaio"), QStringLiteral("&Suport"));
    connect(support, &QAction::triggered, this, [this] {
        AbreEnderecoNoDesktop(QUrl(QStringLiteral("mailto:") + enderecoSuporte()), this);
    });
    help->addAction(support);
    QAction* sobre = acao(QStringLiteral("MnSobre"), QStringLiteral("&About"));
    connect(sobre, &QAction::triggered, this, &Principal::abreSobre);
    help->addAction(sobre);
}

QAction* Principal::itemDeMenu(Comando comando) {
    const LinhaComando& l = linha(comando);
    QAction* a = acao(QString::fromLatin1(l.menuName), QString::fromUtf8(l.menuText),
                      l.key ? QKeySequence(l.key) : QKeySequence());
    connect(a, &QAction::triggered, this, [this, comando] { executa(comando); });
    a->setEnabled(l.abre != nullptr);
    return a;
}

void Principal::abreSobre() {
    FrmSobre sobre(this);
    // The dialog is modal; the skin is applied before it runs.
    AplicaSkin(&sobre);
    // The upgrade ends the program the way Exit does, so a reader whose note
    // must stay open keeps the program running.
    if (sobre.exec() == FrmSobre::Encerrar) close();
}

QString Principal::enderecoSuporte() {
    return EnderecoSuporte();
}

void Principal::Form_Load() {
    QRandomGenerator rng(QRandomGenerator::global()->generate());
    // The skin for this run is picked at random by SkinInicial and applied through the Skins menu.
    skin_ = SkinInicial(rng);
    Skins->skn_Click(skin_);
    MarcaRegistro();
    Visor().autoDimensiona = false;
    // Without the blocker, setting the check mark would fire the toggled handler and write the
    // choice straight back at every start.
    const QSignalBlocker quieto(MnRestaurar);
    MnRestaurar->setChecked(RestaurarJanelas());
}

void Principal::preencheMenuMarcadores() {
    // Items owned by the menu go with clear().
    MnMarcadores->clear();
    const auto item = [this](const QString& name, const QString& text) {
        auto* a = new QAction(text, MnMarcadores);
        a->setObjectName(name);
        MnMarcadores->addAction(a);
        return a;
    };
    connect(item(QStringLiteral("MnListaMarcadores"), QStringLiteral("Bookmarks...")),
            &QAction::triggered, this, &Principal::abreMarcadores);
    const QList<Marcador> marcadores = MarcadoresAvisados(this).lista();
    if (!marcadores.isEmpty()) MnMarcadores->addSeparator();
    for (int i = 0; i < marcadores.size(); ++i) {
        // A copy, so each item's handler keeps its own bookmark.
        const Marcador m = marcadores[i];
        QString texto = m.texto();
        // A single "&" would mark a mnemonic in the menu; doubling it shows it as written.
        texto.replace(u'&', QStringLiteral("&&"));
        QAction* a = item(QStringLiteral("MnMarcador%1").arg(i + 1), texto);
        a->setToolTip(m.referencia());
        connect(a, &QAction::triggered, this, [this, m] { AbreMarcador(this, m); });
    }
}

QMdiSubWindow* Principal::abreMarcadores() {
    // One Bookmarks window is enough: it comes forward when already open.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (qobject_cast<FrmMarcadores*>(sub->widget())) {
            sub->showNormal();
            mdiArea_->setActiveSubWindow(sub);
            sub->raise();
            return sub;
        }
    return abreJanela(new FrmMarcadores);
}

void Principal::mostra() {
    const QScreen* tela = screen();
    const QRect disponivel = tela ? tela->availableGeometry() : QRect();
    // A saved layout is read only when restoring is on.
    const std::optional<DisposicaoJanelas> salva =
        RestaurarJanelas() ? LeDisposicao() : std::optional<DisposicaoJanelas>();
    // A maximised layout, a frame that is not valid, or no layout at all falls through to the
    // full-screen start below.
    if (salva && !salva->maximizado && salva->quadro.isValid()) {
        setGeometry(salva->quadro);
        showNormal();
        if (!disponivel.isValid()) return;
        // Left on a larger screen: kept whole on this one, its borders included.
        const QRect borda = frameGeometry();
        // The margins are the widths of the window's borders on each side, so dentro is the room
        // left for the client area.
        const QRect dentro = disponivel.marginsRemoved(
            QMargins(geometry().left() - borda.left(), geometry().top() - borda.top(),
                     borda.right() - geometry().right(), borda.bottom() - geometry().bottom()));
        QRect quadro = geometry();
        quadro.setSize(quadro.size().boundedTo(dentro.size()));
        quadro.moveLeft(qBound(dentro.left(), quadro.left(), dentro.right() - quadro.width() + 1));
        // With an available width of 1920 at x 0, no borders and a frame 1000 wide left at x 1500,
        // the upper bound is 1919 - 1000 + 1 = 920, so the frame moves to x 920.
        quadro.moveTop(qBound(dentro.top(), quadro.top(), dentro.bottom() - quadro.height() + 1));
        if (quadro != geometry()) setGeometry(quadro);
        return;
    }
    // Without a window manager to maximise it, fill the screen anyway.
    if (disponivel.isValid()) setGeometry(disponivel);
    showMaximized();
}

namespace {

// The text a search window was asked for, kept with its layout.
QString textoDaBusca(QWidget* janela) {
    // Busca, FrmSelecionar, Conta and FrmDic all hold the box as a child named "Text1"; without
    // one the state is empty.
    const auto* caixa = janela->findChild<QLineEdit*>(QStringLiteral("Text1"));
    return caixa ? caixa->text() : QString();
}

} // namespace

DisposicaoJanelas Principal::disposicaoAtual() const {
    DisposicaoJanelas d;
    // Taken while maximised, normalGeometry is the size the frame returns to; when it is not
    // valid, the current geometry is used instead.
    d.quadro = normalGeometry().isValid() ? normalGeometry() : geometry();
    d.maximizado = isMaximized();
    // StackingOrder runs from back to front, so the front window is saved last and restaura brings
    // it up last.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::StackingOrder)) {
        QWidget* w = sub->widget();
        // The reference pop-up is never saved.
        if (!w || sub == exibe_) continue;
        JanelaSalva j;
        // The class name is the kind; restauraJanela matches these names one by one.
        j.tipo = QString::fromLatin1(w->metaObject()->className());
        j.geometria = sub->geometry();
        if (const auto* reader = qobject_cast<Biblia*>(w))
            j.estado = QStringLiteral("%1:%2").arg(reader->livroAtual()).arg(reader->CapituloAtual);
        else if (const auto* temas = qobject_cast<Temas*>(w))
            j.estado = QString::number(temas->colecaoAtual());
        else if (qobject_cast<Busca*>(w) || qobject_cast<FrmSelecionar*>(w) ||
                 qobject_cast<Conta*>(w) || qobject_cast<FrmDic*>(w))
            j.estado = textoDaBusca(w);
        else if (const auto* visor = qobject_cast<Form2*>(w))
            // The picture shown, as the selector that opens it.
            j.estado = TextoSeletor(LeSeletor(visor->Label1->text()).fotos,
                                    visor->List1->currentRow() + 1);
        else if (!qobject_cast<Profecias*>(w) && !qobject_cast<FrmAutoAjuda*>(w) &&
                 !qobject_cast<FrmComemorativos*>(w) && !qobject_cast<FrmMedidas*>(w) &&
                 !qobject_cast<FrmMarcadores*>(w))
            continue; // a window that cannot be opened again by itself
        d.janelas.append(j);
    }
    return d;
}

// Opens one saved window from its kind and state; an unknown kind gives nullptr and restaura skips
// it.
QMdiSubWindow* Principal::restauraJanela(const JanelaSalva& j) {
    const QString& t = j.tipo;
    if (t == u"Biblia") {
        const int n = j.estado.section(u':', 0, 0).toInt();
        const int k = j.estado.section(u':', 1, 1).toInt();
        // A book outside 1 to TotalLivros gives a reader showing nothing chosen.
        if (n < 1 || n > TotalLivros) return abreJanela(new Biblia);
        // The chapter is kept within 0 to the book's count: "1:99" in a book of 50 chapters opens
        // chapter 50.
        Biblia* reader = abreLeitor(n, qBound(0, k, Capitulos(n)));
        // addSubWindow made the sub-window the reader's parent, so the window is found through it.
        return qobject_cast<QMdiSubWindow*>(reader->parentWidget());
    }
    // The collection is kept within 0 to 4, the five items of the Themes menu.
    if (t == u"Temas") return abreJanela(new Temas(qBound(0, j.estado.toInt(), 4)));
    if (t == u"Busca") {
        auto* w = new Busca;
        QMdiSubWindow* sub = abreJanela(w);
        w->defineTermo(j.estado);
        return sub;
    }
    if (t == u"FrmSelecionar" || t == u"Conta") {
        QWidget* w = t == u"Conta" ? static_cast<QWidget*>(new Conta) : new FrmSelecionar;
        QMdiSubWindow* sub = abreJanela(w);
        if (auto* caixa = w->findChild<QLineEdit*>(QStringLiteral("Text1")))
            caixa->setText(j.estado);
        return sub;
    }
    if (t == u"FrmDic") {
        auto* dic = new FrmDic;
        // A blank state gives the stock title, as the Dictionary command does.
        if (!j.estado.trimmed().isEmpty())
            dic->procura(j.estado);
        else
            dic->setWindowTitle(QStringLiteral("Mini dictionary biblical"));
        return abreJanela(dic);
    }
    if (t == u"Profecias") return abreJanela(new Profecias);
    if (t == u"FrmAutoAjuda") return abreJanela(new FrmAutoAjuda);
    if (t == u"FrmComemorativos") return abreJanela(new FrmComemorativos);
    if (t == u"FrmMedidas") return abreJanela(new FrmMedidas);
    // Reuses a Bookmarks window already open rather than opening a second one.
    if (t == u"FrmMarcadores") return abreMarcadores();
    if (t == u"Form2") {
        const Seletor seletor = LeSeletor(j.estado);
        // The selector's index counts from 0 and the viewer's number from 1; the number is never
        // below 1.
        return abreVisor(seletor.fotos, qMax(1, seletor.indice + 1));
    }
    return nullptr;
}

void Principal::restaura(const DisposicaoJanelas& disposicao) {
    QMdiSubWindow* ultima = nullptr;
    for (const JanelaSalva& j : disposicao.janelas) {
        QMdiSubWindow* sub = restauraJanela(j);
        if (!sub) continue;
        // The saved geometry replaces the size abreJanela chose.
        sub->setGeometry(j.geometria);
        // Left on a larger screen or frame: brought inside this one.
        encaixa(sub);
        sub->raise();
        ultima = sub;
        // Lets each window paint before the next one opens.
        deixaEventosCorrerem();
    }
    if (ultima) mdiArea_->setActiveSubWindow(ultima);
}

void Principal::Img_Click(int index) {
    // Numbers outside 1 to NumeroComandos are ignored.
    if (index >= 1 && index <= NumeroComandos) executa(Comando(index));
}

void Principal::executa(Comando comando) {
    // A row without abre does nothing.
    if (const auto abre = linha(comando).abre) abre(*this);
}

Temas* Principal::abreTemas(int colecao) {
    auto* temas = new Temas(colecao);
    abreJanela(temas);
    return temas;
}

QMdiSubWindow* Principal::abreVisor(bool fotos, int numero) {
    auto* visor = new Form2;
    visor->Label1->setText(TextoSeletor(fotos, numero));
    return abreJanela(visor);
}

QMdiSubWindow* Principal::abreJanela(QWidget* window) {
    AplicaSkin(window);
    // Windows that open others get the frame as their opener before they enter it.
    if (auto* pede = dynamic_cast<UsaAbridor*>(window)) pede->defineAbridor(this);
    QMdiSubWindow* sub = mdiArea_->addSubWindow(window);
    // Closing a window deletes it together with its widget.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(windowIcon());
    // Windows that chose no size of their own open at the size their layout asks for.
    const QSize size = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    // 16 by 40 is added for the sub-window's frame and title bar; WA_Resized tells whether the
    // widget chose a size of its own.
    sub->resize(size + QSize(16, 40));
    window->show();
    sub->show();
    // Fitted last, once its size is final.
    encaixa(sub);
    return sub;
}

QSize Principal::tamanhoMinimo(const QMdiSubWindow* window) {
    // Windows laid out by hand report no minimum of their own.
    return window->minimumSizeHint().expandedTo(QSize(300, 200));
}

void Principal::encaixa(QMdiSubWindow* window) {
    // Before the frame is shown its area has no size yet; it is fitted then.
    if (!window || !mdiArea_->isVisible() || window->isMinimized() || window->isMaximized()) return;
    const QRect area = mdiArea_->viewport()->rect();
    // Shrunk to the frame, never below its minimum; never made larger, so tiles keep their shares.
    const QSize tamanho = window->size().boundedTo(
        area.size().expandedTo(tamanhoMinimo(window).boundedTo(window->size())));
    QPoint pos = window->pos();
    pos.setX(qMax(0, qMin(pos.x(), area.width() - tamanho.width())));
    // qMin keeps the far edge inside and qMax then pins at 0 a window larger than the area.
    pos.setY(qMax(0, qMin(pos.y(), area.height() - tamanho.height())));
    if (QRect(pos, tamanho) != window->geometry()) window->setGeometry(QRect(pos, tamanho));
}

bool Principal::eventFilter(QObject* watched, QEvent* event) {
    // Every window is fitted again when the area is resized; the event still goes on to the base
    // class.
    if (watched == mdiArea_->viewport() && event->type() == QEvent::Resize)
        for (QMdiSubWindow* w : mdiArea_->subWindowList())
            encaixa(w);
    return QMainWindow::eventFilter(watched, event);
}

// Each window keeps its size, one title bar lower and further right than the
// one before; a window that would leave the frame starts a new run at the
// top-left corner, and one still too big for its place is narrowed to fit.
void Principal::cascata(const QList<QMdiSubWindow*>& windows) {
    const QRect area = mdiArea_->viewport()->rect();
    int passo = 0;
    int k = 0;
    for (QMdiSubWindow* w : windows) {
        w->showNormal();
        if (passo == 0) {
            QStyleOptionTitleBar barra;
            barra.initFrom(w);
            // The step is measured once, from the first window: its title bar's height plus 4.
            passo = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, &barra, w) + 4;
        }
        const QSize minimo = tamanhoMinimo(w);
        // The run starts again at the corner when the next offset would push even the window's
        // minimum size out of the area.
        if (k * passo + minimo.width() > area.width() ||
            k * passo + minimo.height() > area.height())
            k = 0;
        const QPoint pos(k * passo, k * passo);
        const QSize tamanho = w->size()
                                  .boundedTo(QSize(area.width() - pos.x(), area.height() - pos.y()))
                                  .expandedTo(minimo);
        w->setGeometry(QRect(pos, tamanho));
        w->raise();
        ++k;
    }
    if (!windows.isEmpty()) mdiArea_->setActiveSubWindow(windows.last());
}

void Principal::Arrange(int kind) {
    const QList<QMdiSubWindow*> all = mdiArea_->subWindowList();
    QList<QMdiSubWindow*> open;
    QList<QMdiSubWindow*> icons;
    for (QMdiSubWindow* w : all)
        (w->isMinimized() ? icons : open).append(w);
    switch (kind) {
    case 0:
        cascata(open);
        break;
    case 1:
    case 2: {
        if (open.isEmpty()) break;
        const QRect area = mdiArea_->viewport()->rect();
        const int n = int(open.size());
        for (int i = 0; i < n; ++i) {
            QMdiSubWindow* w = open[i];
            w->showNormal();
            if (kind == 1) {
                const int h = area.height() / n;
                // The last tile takes the rest of the division: with a height of 700 and three
                // windows, the tiles are 233, 233 and 234.
                w->setGeometry(0, i * h, area.width(), i == n - 1 ? area.height() - i * h : h);
            } else {
                const int wd = area.width() / n;
                w->setGeometry(i * wd, 0, i == n - 1 ? area.width() - i * wd : wd, area.height());
            }
        }
        break;
    }
    case 3: {
        const QRect area = mdiArea_->viewport()->rect();
        int x = 0;
        for (QMdiSubWindow* w : icons) {
            const QSize s = w->size();
            // Icons are lined along the bottom edge from left to right, each one after the width
            // of the one before, with no wrapping.
            w->move(x, area.height() - s.height());
            x += s.width();
        }
        break;
    }
    default:
        break;
    }
}

void Principal::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Without a window manager the frame may never be told it is active.
    if (!ativado_) QTimer::singleShot(300, this, qOverload<>(&Principal::primeiraAtivacao));
}

void Principal::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ajustaBarra();
}

void Principal::ajustaBarra() {
    // A width of 0 means the labelled width must be measured again.
    if (larguraComRotulos_ == 0) {
        // Measured once per look: the buttons' widths with their labels.
        ToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const QMargins m = ToolBar->contentsMargins();
        const int spacing = ToolBar->layout()->spacing();
        larguraComRotulos_ = m.left() + m.right() + 2 * ToolBar->layout()->contentsMargins().left();
        for (QAction* a : ToolBar->actions())
            if (QWidget* w = ToolBar->widgetForAction(a))
                larguraComRotulos_ += w->sizeHint().width() + spacing;
    }
    const int caixa = BarraIrPara->sizeHint().width();
    // Labels are dropped only when the labelled buttons and the box together are wider than the
    // frame.
    ToolBar->setToolButtonStyle(larguraComRotulos_ + caixa > width() ? Qt::ToolButtonIconOnly
                                                                     : Qt::ToolButtonTextUnderIcon);
    // Where even the icons leave no room for the go-to box, it takes a row of its own.
    const bool cabe = ToolBar->sizeHint().width() + caixa <= width();
    if (cabe && toolBarBreak(BarraIrPara))
        removeToolBarBreak(BarraIrPara);
    else if (!cabe && !toolBarBreak(BarraIrPara))
        insertToolBarBreak(BarraIrPara);
}

void Principal::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A new skin changes the buttons' padding.
    if (event->type() == QEvent::StyleChange) QTimer::singleShot(0, this, &Principal::ajustaBarra);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !ativado_)
        QTimer::singleShot(100, this, qOverload<>(&Principal::primeiraAtivacao));
}

void Principal::primeiraAtivacao() {
    const QScreen* s = screen();
    // Without a screen the width is 0, which counts as narrow.
    primeiraAtivacao(s ? s->geometry().width() : 0);
}

void Principal::primeiraAtivacao(int screenWidth) {
    if (ativado_) return;
    ativado_ = true;
    // A damaged bookmarks file is told once the frame is up.
    MarcadoresAvisados(this);
    // A saved layout replaces the start-up set; the promise box still opens when it is set to.
    if (RestaurarJanelas())
        if (const std::optional<DisposicaoJanelas> salva = LeDisposicao()) {
            restaura(*salva);
            if (PromessasAoIniciar()) abrePromessas();
            return;
        }
    // On screens narrower than 1024 no start-up set opens, only the promise box if set.
    const bool wide = screenWidth >= 1024;
    if (wide) {
        const auto depois = [] {
            deixaEventosCorrerem();
            deixaEventosCorrerem();
        };
        for (const auto& inicial : ConjuntoInicial) {
            const LinhaComando& l = linha(inicial.comando);
            // abreNoInicio, when the row has one, is used in place of abre; for Temas it picks a
            // collection at random.
            QMdiSubWindow* sub = (l.abreNoInicio ? l.abreNoInicio : l.abre)(*this);
            // Each window is kept with its width factor for ajustaLarguras.
            iniciais_.append({sub, inicial.largura});
            depois();
        }
    }
    if (PromessasAoIniciar()) abrePromessas();
    if (!wide) return;
    for (int i = 0; i < 4; ++i)
        deixaEventosCorrerem();
    // The windows are given time to settle, then tiled side by side, then their widths are
    // changed.
    Arrange(2);
    deixaEventosCorrerem();
    deixaEventosCorrerem();
    ajustaLarguras();
}

void Principal::ajustaLarguras() {
    const int areaWidth = mdiArea_->viewport()->width();
    for (const auto& [w, fator] : std::as_const(iniciais_)) {
        // Entries that hold no window are skipped.
        if (!w) continue;
        if (fator > 1) {
            // Wider, though never past the frame: the rightmost tile grows to the left.
            const int largura = qMin(qRound(w->width() * fator), areaWidth);
            // With an area 1200 wide and the reader tiled 300 wide at x 900, a factor of 1.2 gives
            // 360, and x becomes min(900, 840) = 840.
            w->setGeometry(qMin(w->x(), areaWidth - largura), w->y(), largura, w->height());
            w->raise();
            mdiArea_->setActiveSubWindow(w);
        } else if (fator < 1) {
            // Narrower, its right edge kept.
            const int old = w->width();
            // A dictionary 300 wide at x 300 with a factor of 0.8 moves to x 360 and narrows to
            // 240, so its right edge stays at 600.
            w->setGeometry(w->x() + qRound(old * (1 - fator)), w->y(), qRound(old * fator),
                           w->height());
        }
    }
}

void Principal::closeEvent(QCloseEvent* event) {
    // Every reader settles its note first, so one that must stay open keeps
    // the whole program as it was rather than half closed.
    for (QMdiSubWindow* w : mdiArea_->subWindowList()) {
        if (auto* reader = qobject_cast<Biblia*>(w->widget()); reader && !reader->SalvarNota()) {
            event->ignore();
            return;
        }
    }
    // Taken before closing, as closing deletes the windows.
    const DisposicaoJanelas disposicao = disposicaoAtual();
    mdiArea_->closeAllSubWindows();
    // A window that refused to close keeps the frame open, and the layout is not written.
    if (!mdiArea_->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    // A failed write only warns; the frame still closes.
    if (!GravaDisposicao(disposicao))
        MsgBox(this,
               QStringLiteral("The open windows could not be saved to\n\n%1\n\n"
                              "The next start opens the usual windows.")
                   .arg(QDir::toNativeSeparators(ArquivoDisposicao())),
               Botoes::Ok, Icone::Exclamacao);
    event->accept();
}
