/*
 * A window that finds verses holding one or several texts and shows them in a rich text pane. The
 * left side swaps between a search panel (Picture3) and a summary panel (Picture4), with a toolbar
 * over the result pane and a status row at the bottom. Image4_Click packs the widgets' state into
 * a request and runs Seleciona on a QThread; each progress step and the final result are queued
 * back to the GUI thread, to mostraPasso and then termina. pesquisando_ blocks a second start
 * while one runs, and cancela_ with the destructor's wait keep the worker from outliving the
 * window. Clicking a heading in the results opens its chapter through abridor and marks the
 * searched texts there.
 */
#include "FrmSelecionar.h"

#include "foundation/FrmBib.h"
#include "foundation/Janela.h"
#include "foundation/Mensagem.h"
#include "foundation/PalavrasQuentes.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"
#include "search/BuscaLogica.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSoundEffect>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QThread>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Written with CRLF line breaks; Form_Load removes the CRs before showing it.
const char* const Instrucoes = "Type the word or text that wants and click in buttom 'Start'\r\n"
                               "\r\n"
                               "You can inform several texts (separate with '/')\r\n"
                               "Sample: 'Jesus Christ/Emmanuel/Jesus'\r\n"
                               "\r\n"
                               "When finishing the search, all the found verses will be here. "
                               "Click in the title of the verses to show the chapter full.";

// A named label ("rotulo"), bold when asked.
QLabel* rotulo(const QString& text, const QString& name, QWidget* parent, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

} // namespace

// The order matters: criaLayout reads the progress bar's widths and installs the event filter on
// the children that exist then, so every widget has to be built before it, and Form_Load needs the
// finished layout.
FrmSelecionar::FrmSelecionar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmSelecionar"));
    // Closing deletes the window, which runs the destructor and its wait for a running search.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Find and select verses."));
    criaPainelBusca();
    criaPainelResumo();
    criaBarras();
    criaLayout();
    Form_Load();
    resize(780, 540);
    // Every activation resets the options.
    AoAtivar(this, [this] { Form_Activate(); });
}

FrmSelecionar::~FrmSelecionar() {
    // The worker posts to this window; it must be done before the window goes.
    if (trabalho_) {
        // Seleciona was given the address of cancela_; wait then blocks until the thread's
        // function returns, and calls queued to this window after it is gone are dropped by Qt
        // along with their context object.
        cancela_ = true;
        trabalho_->wait();
    }
}

void FrmSelecionar::criaPainelBusca() {
    Picture3 = new QWidget(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));

    Text1 = new QLineEdit(Picture3);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont boxFont = Text1->font();
    boxFont.setPointSizeF(9.75);
    Text1->setFont(boxFont);
    // Each edit re-decides whether Start is enabled and whether the mode boxes show.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });

    Image4 = new QToolButton(Picture3);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setText(QStringLiteral("Start"));
    Image4->setIcon(IconeTema("go-next", QStyle::SP_ArrowForward, this));
    Image4->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Image4->setToolTip(QStringLiteral("Start"));
    // Stays disabled until Text1 holds at least two characters.
    Image4->setEnabled(false);
    connect(Image4, &QToolButton::clicked, this, [this] { Image4_Click(); });

    // Index 0 is the left arrow, which steps the search area back; index 1 steps it forward.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(Picture3);
        b->setObjectName(QStringLiteral("Image6_%1").arg(i));
        b->setArrowType(i == 0 ? Qt::LeftArrow : Qt::RightArrow);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, i] { Image6_Click(i); });
        Image6[size_t(i)] = b;
    }
    Label7 = rotulo(QStringLiteral("HOLY BIBLE"), QStringLiteral("Label7"), Picture3);
    QFont scopeFont(QStringLiteral("Arial"));
    scopeFont.setPointSizeF(8.25);
    scopeFont.setBold(true);
    Label7->setFont(scopeFont);
    Label7->setAlignment(Qt::AlignCenter);
    // A QLabel has no click signal; eventFilter turns a mouse release on it into Label7_Click.
    Label7->setCursor(Qt::PointingHandCursor);

    Chk3 = new QCheckBox(QStringLiteral("Match case"), Picture3);
    Chk3->setObjectName(QStringLiteral("Chk3"));
    Chk4 = new QCheckBox(QStringLiteral("Whole word only"), Picture3);
    Chk4->setObjectName(QStringLiteral("Chk4"));
    Chk4->setChecked(true);
    // Both boxes keep OpcoesBusca in step, which formatar and the chapter marking read.
    connect(Chk3, &QCheckBox::toggled, this, [this] { opcoesMudaram(); });
    connect(Chk4, &QCheckBox::toggled, this, [this] { opcoesMudaram(); });

    // Shown only while Text1 holds more than one text.
    PicVarios = new QWidget(Picture3);
    PicVarios->setObjectName(QStringLiteral("PicVarios"));
    auto* caption =
        rotulo(QStringLiteral("Select verses containing"), QStringLiteral("Label11"), PicVarios);
    Chk1 = new QCheckBox(QStringLiteral("One of the specified texts"), PicVarios);
    Chk1->setObjectName(QStringLiteral("Chk1"));
    Chk1->setChecked(true);
    Chk2 = new QCheckBox(QStringLiteral("All especified texts"), PicVarios);
    Chk2->setObjectName(QStringLiteral("Chk2"));
    // clicked, unlike toggled, fires only on a user click, so the setChecked inside escolheModo
    // does not call back into it.
    connect(Chk1, &QCheckBox::clicked, this, [this] { escolheModo(1); });
    connect(Chk2, &QCheckBox::clicked, this, [this] { escolheModo(2); });
    auto* modes = new QVBoxLayout(PicVarios);
    modes->setContentsMargins(0, 6, 0, 0);
    modes->setSpacing(3);
    modes->addWidget(caption);
    modes->addWidget(Chk1);
    modes->addWidget(Chk2);
    PicVarios->hide();

    Label8 = rotulo(QString(), QStringLiteral("Label8"), Picture3);
    Label8->setWordWrap(true);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Leaves room for the step titles mostraPasso writes during a single-text search.
    Label8->setMinimumHeight(40);

    Command2 = new QPushButton(QStringLiteral("&Back"), Picture3);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Shown by Command4_Click once a result exists, as the way back to its summary.
    Command2->hide();
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    auto* box = new QHBoxLayout;
    box->setSpacing(3);
    box->addWidget(Text1, 1);
    box->addWidget(Image4);
    auto* scope = new QHBoxLayout;
    scope->setSpacing(0);
    scope->addWidget(Image6[0]);
    scope->addWidget(Label7, 1);
    scope->addWidget(Image6[1]);
    auto* back = new QHBoxLayout;
    back->addStretch(1);
    back->addWidget(Command2);

    auto* panel = new QVBoxLayout(Picture3);
    panel->setContentsMargins(8, 10, 8, 8);
    panel->setSpacing(6);
    panel->addWidget(
        rotulo(QStringLiteral("FIND WHAT:"), QStringLiteral("Label16"), Picture3, true));
    panel->addLayout(box);
    panel->addSpacing(8);
    panel->addLayout(scope);
    panel->addSpacing(8);
    panel->addWidget(Chk3);
    panel->addWidget(Chk4);
    panel->addWidget(PicVarios);
    panel->addSpacing(10);
    panel->addWidget(Label8);
    panel->addStretch(1);
    panel->addLayout(back);
}

// Builds the summary panel that replaces the search panel after a found result.
void FrmSelecionar::criaPainelResumo() {
    Picture4 = new QWidget(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    auto* label9 =
        rotulo(QStringLiteral("Searched text:"), QStringLiteral("Label9"), Picture4, true);
    Label10 = rotulo(QString(), QStringLiteral("Label10"), Picture4);
    auto* label13 =
        rotulo(QStringLiteral("Search done in:"), QStringLiteral("Label13"), Picture4, true);
    Label14 = rotulo(QString(), QStringLiteral("Label14"), Picture4);
    auto* label2 = rotulo(QStringLiteral("Criteria:"), QStringLiteral("Label2"), Picture4, true);
    Label12 = rotulo(QString(), QStringLiteral("Label12"), Picture4);
    Label15 = rotulo(QString(), QStringLiteral("Label15"), Picture4, true);
    Label3 = rotulo(QString(), QStringLiteral("Label3"), Picture4);
    // Selectable so the user can copy the searched text, area and criteria.
    for (QLabel* l : {Label10, Label12, Label14, Label15, Label3}) {
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    Command4 = new QPushButton(QStringLiteral("&Back"), Picture4);
    Command4->setObjectName(QStringLiteral("Command4"));
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    auto* back = new QHBoxLayout;
    back->addStretch(1);
    back->addWidget(Command4);
    auto* panel = new QVBoxLayout(Picture4);
    panel->setContentsMargins(8, 10, 8, 8);
    panel->setSpacing(3);
    for (QLabel* title : {label9, label13, label2}) {
        // Pairs each title with its value: Label9 with Label10, Label13 with Label14, Label2 with
        // Label12.
        QWidget* value = title == label9 ? Label10 : title == label13 ? Label14 : Label12;
        panel->addWidget(title);
        panel->addWidget(value);
        panel->addSpacing(8);
    }
    panel->addWidget(Label15);
    panel->addWidget(Label3);
    panel->addStretch(1);
    panel->addLayout(back);
    Picture4->hide();
}

void FrmSelecionar::criaBarras() {
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    struct Botao {
        int index;
        const char* icon;
        QStyle::StandardPixmap fallback;
        const char* tip;
    };
    // Left to right as the toolbar shows them.
    const Botao botoes[4] = {
        {1, "edit-find", QStyle::SP_FileDialogContentsView, "New search"},
        {4, "document-export", QStyle::SP_DialogSaveButton, "Export to Word"},
        {2, "document-print", QStyle::SP_ComputerIcon, "Print"},
        {3, "edit-copy", QStyle::SP_FileDialogDetailedView, "Copy to memory"},
    };
    auto* bar = new QHBoxLayout(Picture1);
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(2);
    // index is the Image1_Click case, not the position: the second button, "Export to Word", has
    // index 4 and runs ExportaEditor.
    for (const Botao& b : botoes) {
        auto* button = new QToolButton(Picture1);
        button->setObjectName(QStringLiteral("Image1_%1").arg(b.index));
        button->setIcon(IconeTema(b.icon, b.fallback, this));
        button->setIconSize(QSize(24, 24));
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(QString::fromLatin1(b.tip));
        const int index = b.index;
        connect(button, &QToolButton::clicked, this, [this, index] { Image1_Click(index); });
        bar->addWidget(button);
        // Slots are filled by index, 1 to 4.
        Image1[size_t(b.index)] = button;
    }
    bar->addStretch(1);

    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    // Word clicks and heading clicks in the result pane both arrive at clicaQuente;
    // cabecalhoNoPonto is how it finds a heading under the pointer.
    quentes = new PalavrasQuentes(RichTextBox1, PalavrasQuentes::Variante::Cabecalhos,
                                  [this](const PalavrasQuentes::Alvo& alvo) { clicaQuente(alvo); });
    quentes->defineCabecalhoExtra(
        [this](const QPoint& pos, int& paragrafo) { return cabecalhoNoPonto(pos, paragrafo); });
    RichTextBox1->setMouseIcon(QCursor(Qt::PointingHandCursor));

    XPprogress1 = new QProgressBar(this);
    XPprogress1->setObjectName(QStringLiteral("XPprogress1"));
    // mostraPasso clamps each step to this range.
    XPprogress1->setRange(0, 100);
    XPprogress1->setTextVisible(true);
    XPprogress1->setAlignment(Qt::AlignCenter);
    // Narrows with the window down to a width that still shows "100%".
    XPprogress1->setMinimumWidth(60);
    XPprogress1->setMaximumWidth(195);
    XPprogress1->setMaximumHeight(16);
    XPprogress1->setStyleSheet(
        QStringLiteral("QProgressBar { border: 1px solid #808080; text-align: center; }"
                       "QProgressBar::chunk { background-color: rgb(0, 192, 0); }"));
    // Shown once a search starts; whether it stays after the end depends on the outcome in
    // termina.
    XPprogress1->hide();
    Label6 = rotulo(QString(), QStringLiteral("Label6"), this);
    Label4 = rotulo(QString(), QStringLiteral("Label4"), this);
    Label6->setMinimumWidth(60);
    Label4->setMinimumWidth(50);
}

void FrmSelecionar::criaLayout() {
    // Both side panels share one fixed width, so swapping them leaves the result pane where it is.
    Picture3->setFixedWidth(210);
    Picture4->setFixedWidth(210);

    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(Picture1);
    right->addWidget(RichTextBox1, 1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(Picture3);
    middle->addWidget(Picture4);
    middle->addLayout(right, 1);

    auto* status = new QWidget(this);
    status->setObjectName(QStringLiteral("PicStatus"));
    status->setFixedHeight(22);
    auto* bar = new QHBoxLayout(status);
    bar->setContentsMargins(2, 1, 2, 1);
    bar->setSpacing(6);
    // The bar's place stays taken while it is hidden, so the labels keep still;
    // it gives up width before any label does.
    auto* lugar = new QWidget(status);
    // lugar takes the bar's width limits and stretch 1, so it is the item that shrinks when the
    // window narrows.
    lugar->setMinimumWidth(XPprogress1->minimumWidth());
    lugar->setMaximumWidth(XPprogress1->maximumWidth());
    lugar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* lugarLayout = new QHBoxLayout(lugar);
    lugarLayout->setContentsMargins(0, 0, 0, 0);
    lugarLayout->addWidget(XPprogress1);
    bar->addWidget(lugar, 1);
    for (QLabel* l :
         {rotulo(QStringLiteral("Elapsed time:"), QStringLiteral("Label5"), status), Label6,
          rotulo(QStringLiteral("Found verses:"), QStringLiteral("Label1"), status), Label4}) {
        // Each label is fixed at its text's width, so its text is never clipped.
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        l->setMinimumWidth(std::max(l->minimumWidth(), l->sizeHint().width()));
        bar->addWidget(l);
    }
    bar->addStretch(0);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addLayout(middle, 1);
    main->addWidget(status);

    // Never narrower than its status row, whose widgets would else overlap.
    setMinimumWidth(std::max(middle->minimumSize().width(), bar->minimumSize().width()));

    // The window sees keys before its controls.
    installEventFilter(this);
    // Besides Label7 and Text1, every event passes through eventFilter untouched; only the result
    // pane's viewport is left out.
    for (QWidget* w : findChildren<QWidget*>())
        if (w != RichTextBox1->viewport()) w->installEventFilter(this);
    // Not while a search runs: the window waits for it.
    FechaComEsc(this, [this] { return XPprogress1->isHidden(); });
}

void FrmSelecionar::Form_Load() {
    RichTextBox1->setFontSize(10);
    // Locked so the user cannot edit the instructions or the results.
    RichTextBox1->setLocked(true);
    RichTextBox1->setRichDoc(semFormato(QString::fromLatin1(Instrucoes).remove(u'\r')));
    Text1->clear();
    for (QLabel* l : {Label10, Label12, Label14, Label15, Label4, Label6})
        l->clear();
    // Sets AreaBusca to "BI" along with the label.
    mostraArea(QStringLiteral("HOLY BIBLE"));
    // Brings OpcoesBusca in line with the boxes as built.
    opcoesMudaram();
}

void FrmSelecionar::Form_Activate() {
    Chk3->setChecked(false);
    Chk4->setChecked(true);
    // Matches the two boxes just set: whole word on, match case off.
    OpcoesBusca = FindWholeWord;
    // Focus goes to Text1 only while the search panel shows.
    if (!Picture3->isHidden()) Text1->setFocus();
    // A finished search's bar stays full while it shows.
    if (XPprogress1->isHidden()) XPprogress1->setValue(0);
}

void FrmSelecionar::opcoesMudaram() {
    // Example: both boxes ticked gives FindWholeWord | FindMatchCase; neither gives FindNone.
    OpcoesBusca = (Chk4->isChecked() ? FindWholeWord : FindNone) |
                  (Chk3->isChecked() ? FindMatchCase : FindNone);
}

// Example: unticking Chk1 ticks Chk2, so after any click exactly one box is ticked.
void FrmSelecionar::escolheModo(int index) {
    // The box ticked decides; the other always shows the opposite.
    if (index == 1)
        Chk2->setChecked(!Chk1->isChecked());
    else
        Chk1->setChecked(!Chk2->isChecked());
}

void FrmSelecionar::Text1_Change() {
    // The length is of the untrimmed text: "a" keeps Start disabled, "ab" enables it.
    Image4->setEnabled(!pesquisando_ && Text1->text().size() > 1);
    if (apuravarias(Text1->text()).size() > 1) {
        PicVarios->show();
        // Makes sure one mode is ticked whenever the boxes appear.
        if (!Chk1->isChecked() && !Chk2->isChecked()) Chk1->setChecked(true);
    } else {
        PicVarios->hide();
    }
}

void FrmSelecionar::tocaClique() {
    // Click.wav must sit in the program folder; without it nothing plays.
    const QString path = QDir(PastaPrograma()).filePath(QStringLiteral("Click.wav"));
    if (!QFile::exists(path)) return;
    // The sound effect is made on the first click and reused after.
    if (!clique_) {
        clique_ = new QSoundEffect(this);
        clique_->setSource(QUrl::fromLocalFile(path));
    }
    // Without a sound device this does nothing, which is all a click needs.
    clique_->play();
}

void FrmSelecionar::mostraArea(const QString& rotulo) {
    Label7->setText(rotulo);
    // Any label other than the two testaments maps to "BI".
    AreaBusca = rotulo == u"OLD TESTAMENT"   ? QStringLiteral("VT")
                : rotulo == u"NEW TESTAMENT" ? QStringLiteral("NT")
                                             : QStringLiteral("BI");
}

void FrmSelecionar::Image6_Click(int index) {
    tocaClique();
    // Adding 2 modulo 3 is one step back: from "HOLY BIBLE" the left arrow gives "NEW TESTAMENT"
    // and the right gives "OLD TESTAMENT". A label outside the cycle is left as is.
    static const QString ciclo[3] = {QStringLiteral("HOLY BIBLE"), QStringLiteral("OLD TESTAMENT"),
                                     QStringLiteral("NEW TESTAMENT")};
    for (int i = 0; i < 3; ++i) {
        if (Label7->text() == ciclo[i]) {
            mostraArea(ciclo[(i + (index == 0 ? 2 : 1)) % 3]);
            return;
        }
    }
}

void FrmSelecionar::Label7_Click() {
    // A click on the label steps forward, as the right arrow does.
    Image6_Click(1);
}

void FrmSelecionar::Image4_Click() {
    // Ignores a second start, for example from Enter, while a search runs.
    if (pesquisando_) return;
    // The previous results and headings are dropped before the text is checked, even when it is
    // then refused.
    RichTextBox1->clear();
    resultado_.clear();
    XPprogress1->show();
    Cabecalho.clear();
    // Only the trimmed text is checked here; the request carries the text as typed.
    const QString termo = Text1->text().trimmed();
    if (termo.isEmpty()) return;
    // Several texts must pass validavarias, otherwise a message shows and no search starts.
    if (apuravarias(termo).size() > 1 && !validavarias(termo)) {
        MsgBox(this, mensagemVariasInvalidas());
        return;
    }

    PedidoSelecao pedido;
    pedido.texto = Text1->text();
    pedido.area = AreaBusca;
    pedido.matchCase = Chk3->isChecked();
    pedido.wholeWord = Chk4->isChecked();
    pedido.todos = !Chk1->isChecked();
    // Taken on the GUI thread and captured by value with pedido, so the worker reads neither
    // widgets nor the window's options.
    const Testamentos textos = Testamentos::de(FrmBib::instance());

    // Set before the thread starts, so Text1_Change and Image4_Click see the search as running.
    pesquisando_ = true;
    cancela_ = false;
    Image4->setEnabled(false);
    // Each step is queued to the GUI thread so widgets are touched only there; termina is queued
    // last from the same thread, so it runs after every step.
    QThread* worker = QThread::create([this, pedido, textos] {
        const ResultadoSelecao r = Seleciona(
            pedido, textos,
            [this](const PassoSelecao& passo) {
                QMetaObject::invokeMethod(
                    this, [this, passo] { mostraPasso(passo); }, Qt::QueuedConnection);
            },
            &cancela_);
        QMetaObject::invokeMethod(
            this, [this, r] { termina(r); }, Qt::QueuedConnection);
    });
    // Parented to the window and deleted once it finishes.
    worker->setParent(this);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // Kept so the destructor can cancel and wait.
    trabalho_ = worker;
    worker->start();
}

void FrmSelecionar::mostraPasso(const PassoSelecao& passo) {
    // Example: a step of 130 shows as 100.
    XPprogress1->setValue(std::min(passo.passo, 100));
    Label4->setText(QString::number(passo.versos));
    Label6->setText(passo.tempo);
    Label8->setText(passo.titulo);
    if (passo.tipo == TipoBusca::Unico) Label8->show();
}

void FrmSelecionar::termina(const ResultadoSelecao& r) {
    // Vazio changes nothing on screen; Ilegivel hides the bar before its warning; NaoAchado fills
    // the bar, shows the message, then hides it.
    switch (r.estado) {
    case ResultadoSelecao::Vazio:
        break;
    case ResultadoSelecao::Invalido:
        MsgBox(this, r.mensagem);
        break;
    case ResultadoSelecao::Ilegivel:
        XPprogress1->hide();
        MsgBox(this, r.mensagem, Botoes::Ok, Icone::Exclamacao);
        break;
    case ResultadoSelecao::NaoAchado:
        XPprogress1->setValue(100);
        // Resets the found count to 0 and shows the time only when the result asks for it.
        if (r.zeraContadores) {
            Label4->setText(QStringLiteral("0"));
            Label6->setText(r.tempo);
        }
        MsgBox(this, r.mensagem);
        XPprogress1->hide();
        break;
    case ResultadoSelecao::Achado:
        Label4->setText(QString::number(r.versos));
        XPprogress1->setValue(100);
        mostraResultado(r);
        // The single-text search leaves its progress on show until "&Back".
        if (r.tipo != TipoBusca::Unico) XPprogress1->hide();
        break;
    }
    // Every outcome ends here, freeing Start and telling listeners the search is over.
    pesquisando_ = false;
    Image4->setEnabled(true);
    Q_EMIT pesquisaTerminada();
}

void FrmSelecionar::mostraResultado(const ResultadoSelecao& r) {
    // Kept for formatar and for the toolbar's print, copy and export.
    Cabecalho = r.cabecalho;
    resultado_ = r.texto();
    bool formata = true;
    // Formatada formats at once, Simples never does, and Pergunta formats only when the user
    // answers Yes.
    switch (r.exibicao()) {
    case Exibicao::Formatada:
        break;
    case Exibicao::Pergunta:
        formata = MsgBox(this, r.pergunta(), Botoes::SimNao, Icone::Pergunta,
                         QStringLiteral("Finished")) == RespSim;
        break;
    case Exibicao::Simples:
        formata = false;
        break;
    }
    if (formata) {
        if (r.tipo == TipoBusca::Unico) {
            Label8->setText(QStringLiteral("Please wait..."));
            Label8->show();
            // Lets the "Please wait..." label paint before formatting holds the GUI thread.
            QApplication::processEvents();
            QApplication::processEvents();
        }
        // formatar marks the text now in Text1 with the current OpcoesBusca, not the request's
        // copies.
        formatar();
    } else {
        RichTextBox1->setRichDoc(semFormato(resultado_));
    }

    Label10->setText(r.termo);
    Label14->setText(r.nomeArea());
    Label12->setText(r.criterios());
    Label15->setText(r.selecionados());
    // The note is shown in parentheses, or nothing when it is empty.
    Label3->setText(r.nota.isEmpty() ? QString() : u'(' + r.nota + u')');
    Picture3->hide();
    Picture4->show();
    if (r.tipo == TipoBusca::Unico) Command4->setFocus();
}

void FrmSelecionar::formatar() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The leading :: calls the free formatar, which this member would otherwise hide.
    RichTextBox1->setRichDoc(::formatar(resultado_, Text1->text(), OpcoesBusca));
    QApplication::restoreOverrideCursor();
}

void FrmSelecionar::Image1_Click(int index) {
    // Case 1 is the toolbar's "New search", the same as Back; cases 2 to 4 print, copy and export;
    // any other index does nothing.
    switch (index) {
    case 1:
        Command4_Click();
        break;
    case 2:
        ImprimeJanela(this, RichTextBox1);
        break;
    case 3:
        // CopiaPainel's answer picks the message: true reports the selection as copied.
        MsgBox(this, CopiaPainel(RichTextBox1)
                         ? QStringLiteral("Selected text was copied to memory")
                         : QStringLiteral("Text was copied to memory"));
        break;
    case 4:
        ExportaEditor(RichTextBox1);
        break;
    default:
        break;
    }
}

// Returns to the search panel; Command2 then offers a way back to the summary just left.
void FrmSelecionar::Command4_Click() {
    Picture4->hide();
    Picture3->show();
    XPprogress1->hide();
    Text1->setFocus();
    Label8->clear();
    Label8->hide();
    Command2->show();
}

void FrmSelecionar::Command2_Click() {
    // Label10 is set only by mostraResultado, so an empty one means no result to go back to and
    // the window closes instead.
    if (Label10->text().isEmpty()) {
        FechaJanela(this);
        return;
    }
    Picture3->hide();
    Picture4->show();
}

// True whenever the title names a book, even when no opener exists; pagina_ is then null and
// callers must check it.
bool FrmSelecionar::capitulo2(const QString& texto) {
    const CapituloTitulo alvo = capituloDoTitulo(texto);
    if (alvo.livro == 0) return false;
    Abridor* a = abridor();
    pagina_ = a ? a->abreCapitulo(alvo.livro, alvo.capitulo) : nullptr;
    return true;
}

void FrmSelecionar::mostraNoLeitor(RichTextBox* pagina, int verso) {
    const QString texto = pagina->Text();
    // The searched texts marked as the testament search marks its hits.
    const QStringList termos = apuravarias(Text1->text());
    for (const QString& termo : termos) {
        // Texts under two characters are not marked.
        if (termo.size() < 2) continue;
        for (const qsizetype p : MarcaPalavras(texto, termo, OpcoesBusca)) {
            pagina->setSelStart(int(p));
            pagina->setSelLength(int(termo.size()));
            pagina->setSelBold(true);
            pagina->setSelColor(QColor::fromRgb(QRgb(CorMarcaBusca)));
        }
    }
    // The verse of the entry at the top of the page.
    const qsizetype linha =
        verso > 0 ? texto.indexOf(QStringLiteral("\n") + QString::number(verso) + u' ') : -1;
    pagina->setSelStart(linha < 0 ? 0 : int(linha + 1));
    pagina->ensureCursorVisible();
    QScrollBar* barra = pagina->verticalScrollBar();
    // Adding the cursor's top moves that verse line to the top of the viewport.
    if (linha >= 0) barra->setValue(barra->value() + pagina->cursorRect().top());
}

QString FrmSelecionar::cabecalhoNoPonto(const QPoint& pos, int& paragrafo) const {
    const QTextCursor cursor = RichTextBox1->cursorForPosition(pos);
    const QTextBlock bloco = cursor.block();
    const QString linha = bloco.text();
    qsizetype p = cursor.positionInBlock();
    // The cursor falls between two characters; the one under the pointer is
    // either of them.
    if (p >= linha.size() || !isWordChar(linha[p])) --p;
    QString titulo = tituloNoPonto(linha, p);
    if (titulo.isEmpty() && bloco.layout() && bloco.layout()->lineCount() > 0) {
        // Anywhere on a heading's own text, not only on its words.
        const QRectF caixa = RichTextBox1->document()->documentLayout()->blockBoundingRect(bloco);
        // The pointer in document coordinates: viewport position plus both scroll offsets,
        // matching line rectangles moved by the block's top left.
        const QPointF noDocumento(pos.x() + RichTextBox1->horizontalScrollBar()->value(),
                                  pos.y() + RichTextBox1->verticalScrollBar()->value());
        for (int i = 0; i < bloco.layout()->lineCount(); ++i) {
            const QRectF texto =
                bloco.layout()->lineAt(i).naturalTextRect().translated(caixa.topLeft());
            // Only a line's natural text rectangle counts, so blank space right of a short heading
            // is not a hit.
            if (texto.contains(noDocumento)) titulo = tituloDaLinha(linha);
        }
    }
    if (titulo.isEmpty()) return {};
    // paragrafo is written only when a heading is found.
    paragrafo = bloco.blockNumber();
    // clicaQuente removes the first and last characters to get the title back.
    return QChar(u'\u00B7') + titulo + QChar(u'\u00B7');
}

void FrmSelecionar::clicaQuente(const PalavrasQuentes::Alvo& alvo) {
    // Any target that is not a heading is looked up in the dictionary.
    if (alvo.tipo != PalavrasQuentes::Alvo::Tipo::Cabecalho) {
        if (abridor()) abridor()->abreDicionario(alvo.texto);
        return;
    }
    // The entry's verse line follows its heading.
    const QString verso = RichTextBox1->document()->findBlockByNumber(alvo.paragrafo).next().text();
    qsizetype digitos = 0;
    // Reads up to four leading digits: "23 And..." gives 23; a line without digits gives 0, which
    // mostraNoLeitor takes as the top of the page.
    while (digitos < verso.size() && digitos < 4 && verso[digitos].isDigit())
        ++digitos;
    const int numero = verso.left(digitos).toInt();
    // The size check leaves room for the two dots that mid strips.
    if (alvo.texto.size() > 1 && capitulo2(alvo.texto.mid(1, alvo.texto.size() - 2)) && pagina_)
        mostraNoLeitor(pagina_, numero);
}

bool FrmSelecionar::eventFilter(QObject* watched, QEvent* event) {
    // The release is consumed after cycling the area.
    if (watched == Label7 && event->type() == QEvent::MouseButtonRelease) {
        Label7_Click();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in Text1 is consumed whether or not Start runs, so it never reaches the line edit.
        if (watched == Text1 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            if (Image4->isEnabled()) Image4_Click();
            return true;
        }
    }
    // All other events go on unchanged.
    return QWidget::eventFilter(watched, event);
}
