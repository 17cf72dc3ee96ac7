/*
 * Runs the testament search window, which walks one testament a chapter per button press. Each
 * button hands procura a Testamento record of member pointers that picks its testament's pane in
 * FrmBib, its stored position in this window and its own button. procura passes the typed text,
 * that position and the two check boxes to BuscaTestamento. On a find it shows the marked page,
 * scrolls to the first hit, stores the new position and recaptions the button; at the end of a
 * walk or on no hit it tells the user and resets the position to 0. Editing the box resets both
 * positions. The band's colours follow the pane's skin and are repainted once after each burst of
 * style changes.
 */
#include "Busca.h"

#include "BuscaLogica.h"
#include "foundation/FrmBib.h"
#include "foundation/FrmDica.h"
#include "foundation/Janela.h"
#include "foundation/Mensagem.h"
#include "foundation/PalavrasQuentes.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// What the two testament buttons differ in.
struct Busca::Testamento {
    // Member pointers, so one procura serves both testaments: painel picks the FrmBib pane to
    // search, posicao the field holding where the next search starts, botao the button whose
    // caption changes.
    TextBuffer FrmBib::*painel;
    qsizetype Busca::*posicao;
    QPushButton* Busca::*botao;
    // procurando is the caption while a walk is under way, emRepouso the caption once it ends, and
    // fim the message shown when the testament has been searched to its end.
    const char* procurando;
    const char* emRepouso;
    const char* fim;
};

namespace {

const QString Instrucao = QStringLiteral("Type the Word or text that wants and click in buttom "
                                         "'Search - New Testament' or 'Search Old Testament'");

// A flat icon button with a theme icon and a standard-style fallback; NoFocus keeps a click from
// taking the keyboard focus.
QToolButton* botaoImagem(QWidget* parent, const char* name, const char* themeIcon,
                         QStyle::StandardPixmap fallback, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(IconeTema(themeIcon, fallback, parent));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The page shown before any search: the instruction in one paragraph, indented to match the result
// pages.
RichDoc paginaInicial() {
    RichParagraph p;
    p.leftIndent = RecuoBusca;
    // Two thirds of the left indent, as the pane had it from the start.
    p.rightIndent = 67;
    RichCharFormat f;
    f.fontName = QStringLiteral("MS Sans Serif");
    f.pointSize = 10;
    p.runs.append({Instrucao, f});
    return RichDoc{{p}};
}

} // namespace

// Form_Load comes last because it fills and configures the widgets that criaControles makes and
// criaLayout places.
Busca::Busca(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Busca"));
    setAttribute(Qt::WA_DeleteOnClose);
    criaControles();
    criaLayout();
    Form_Load();
}

void Busca::criaControles() {
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));

    Label1 = new QLabel(QStringLiteral("Find What:"), Picture2);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont rotulo = Label1->font();
    rotulo.setPointSizeF(9.75);
    rotulo.setBold(true);
    Label1->setFont(rotulo);

    Text1 = new QLineEdit(Picture2);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont caixa = Text1->font();
    caixa.setPointSizeF(9.75);
    Text1->setFont(caixa);
    Label1->setBuddy(Text1);
    // textChanged also fires on setText, so defineTermo resets the positions and buttons just as
    // typing does.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });

    Command1 = new QPushButton(QStringLiteral("Search - New Testament"), Picture2);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Command2 = new QPushButton(QStringLiteral("Search - Old Testament"), Picture2);
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // Wide enough for every caption the buttons take, so they never jump.
    const QFontMetrics fm(Command1->font());
    const int largura = fm.horizontalAdvance(QStringLiteral("Busca - Velho Testamento")) + 32;
    Command1->setMinimumWidth(largura);
    Command2->setMinimumWidth(largura);

    Check1 = new QCheckBox(QStringLiteral("Word Only"), Picture2);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2 = new QCheckBox(QStringLiteral("Match Case"), Picture2);
    Check2->setObjectName(QStringLiteral("Check2"));

    Icones = botaoImagem(Picture2, "Icones", "help-hint", QStyle::SP_MessageBoxQuestion,
                         QStringLiteral("Clue"));
    connect(Icones, &QToolButton::clicked, this, [this] { Icones_Click(); });
    Image2 = botaoImagem(Picture2, "Image2", "document-print", QStyle::SP_ComputerIcon,
                         QStringLiteral("Print"));
    connect(Image2, &QToolButton::clicked, this, [this] { Image2_Click(); });
    Image1 = botaoImagem(Picture2, "Image1", "edit-copy", QStyle::SP_FileDialogContentsView,
                         QStringLiteral("Copy to memory"));
    connect(Image1, &QToolButton::clicked, this, [this] { Image1_Click(); });

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAttribute(Qt::WA_StyledBackground);
    Label2 = new QLabel(Picture1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    QFont titulo = Label2->font();
    titulo.setPointSize(12);
    titulo.setBold(true);
    Label2->setFont(titulo);

    RichTextBox1 = new RichTextBox(this);
    LigaPalavrasQuentes(RichTextBox1, this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    // Must follow the pane's creation, since the band's colours are read from the pane; Picture1
    // and Label2 already exist here.
    pintaFaixa();

    // Key releases in the pane reach eventFilter, which hands them to RichTextBox1_KeyUp.
    RichTextBox1->installEventFilter(this);
    FechaComEsc(this);
}

void Busca::criaLayout() {
    auto* botoes = new QVBoxLayout;
    botoes->setSpacing(2);
    botoes->addWidget(Command1);
    botoes->addWidget(Command2);

    auto* opcoes = new QHBoxLayout;
    opcoes->setSpacing(12);
    opcoes->addWidget(Check1);
    opcoes->addWidget(Check2);
    opcoes->addStretch(1);

    auto* imagens = new QHBoxLayout;
    imagens->setSpacing(0);
    imagens->addWidget(Icones);
    imagens->addWidget(Image2);
    imagens->addWidget(Image1);

    auto* grade = new QGridLayout(Picture2);
    grade->setContentsMargins(6, 3, 6, 3);
    grade->setHorizontalSpacing(10);
    grade->setVerticalSpacing(2);
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(Text1, 1, 0);
    grade->addLayout(opcoes, 2, 0);
    // Both search buttons and the icon row span the three rows of the left column and stay
    // vertically centred beside them.
    grade->addLayout(botoes, 0, 1, 3, 1, Qt::AlignVCenter);
    grade->addLayout(imagens, 0, 2, 3, 1, Qt::AlignVCenter);
    grade->setColumnStretch(0, 1);
    // A fixed height for the top strip, so any extra height of the window goes to the pane, which
    // has stretch 1 in the main layout.
    Picture2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* faixa = new QHBoxLayout(Picture1);
    faixa->setContentsMargins(4, 0, 4, 0);
    faixa->addWidget(Label2);
    // The band is at least 24 pixels high, or the title's height plus 4 when that is larger.
    Picture1->setFixedHeight(qMax(24, Label2->sizeHint().height() + 4));

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(Picture2);
    main->addWidget(Picture1);
    main->addWidget(RichTextBox1, 1);
}

void Busca::Form_Load() {
    setWindowTitle(QStringLiteral("Busca"));
    RichTextBox1->setRichDoc(paginaInicial());
    RichTextBox1->setLocked(true);
    Label2->setText(QStringLiteral("Book"));
    Text1->clear();
    // The box starts empty, and an empty box leaves both buttons disabled.
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    setFocusProxy(Text1);
    resize(669, 298);
    // Typing goes to the box whenever the window comes forward.
    AoAtivar(this, [this] { Text1->setFocus(); });
}

void Busca::defineTermo(const QString& termo) {
    Text1->setText(termo);
}

void Busca::Command1_Click() {
    // Built once on the first press; the caption and message strings are Latin-1 literals.
    static const Testamento novo{
        .painel = &FrmBib::RichNovo,
        .posicao = &Busca::PosNovo,
        .botao = &Busca::Command1,
        .procurando = "Find Next (New)",
        .emRepouso = "Search - New Testament",
        .fim = "New Testament has been searched",
    };
    procura(novo);
}

void Busca::Command2_Click() {
    static const Testamento velho{
        .painel = &FrmBib::RichVelho,
        .posicao = &Busca::PosVelho,
        .botao = &Busca::Command2,
        .procurando = "Find next (Old)",
        .emRepouso = "Search - Old Testament",
        .fim = "Old Testament has been searched",
    };
    procura(velho);
}

void Busca::procura(const Testamento& t) {
    // A reference through the member pointer, so assigning posicao below writes PosNovo or
    // PosVelho directly.
    qsizetype& posicao = this->*t.posicao;
    QPushButton* botao = this->*t.botao;
    const PassoBusca passo = BuscaTestamento(FrmBib::instance().*t.painel, Text1->text(), posicao,
                                             OpcoesBusca(Check1->isChecked(), Check2->isChecked()));
    switch (passo.resultado) {
    // An empty or all-space term: nothing is shown, and neither the position nor the caption
    // changes.
    case PassoBusca::Nada:
        return;
    case PassoBusca::UmCaractere:
        // A one-character term leaves the position and the caption as they were.
        MsgBox(this, QStringLiteral("inform a word with at least letters"));
        return;
    case PassoBusca::Achado: {
        RichTextBox1->setFontSize(TamanhoBusca);
        RichTextBox1->setRichDoc(passo.pagina);
        RichTextBox1->setLocked(true);
        // From the title down, as far as needed to show the first hit marked:
        // the user is taken to the hit, and sees the title when it fits too.
        const QList<qsizetype>& marcas = passo.capitulo.marcas;
        // Scrolling to the top first makes ensureCursorVisible move only as far as the first hit
        // needs; if the bar is still at 0 afterwards, the title and the hit fit on the first
        // screen together.
        RichTextBox1->verticalScrollBar()->setValue(0);
        RichTextBox1->setSelStart(marcas.isEmpty() ? 0 : int(marcas.first()));
        RichTextBox1->ensureCursorVisible();
        // A hit below the first screen comes up to a third of the height,
        // with the verses before it in view.
        QScrollBar* barra = RichTextBox1->verticalScrollBar();
        // Example: the bar lands at 400 with the cursor 300 pixels down a 600-pixel viewport; 400
        // + 300 − 200 = 500 moves the text up 100 pixels, putting the hit at 200, a third of the
        // way down.
        if (barra->value() > 0)
            barra->setValue(barra->value() + RichTextBox1->cursorRect().top() -
                            RichTextBox1->viewport()->height() / 3);
        // Stored only after the page is shown; the next press of this button resumes from the next
        // chapter's marker.
        posicao = passo.posicao;
        botao->setText(QString::fromLatin1(t.procurando));
        Label2->setText(passo.capitulo.titulo);
        return;
    }
    case PassoBusca::Fim:
    case PassoBusca::NaoEncontrado:
        // Fim and NaoEncontrado differ only in the message; both restore the resting caption and
        // reset the position, so the next press starts again from the top of the testament.
        MsgBox(this, passo.resultado == PassoBusca::Fim ? QString::fromLatin1(t.fim)
                                                        : QStringLiteral("Not Found."));
        botao->setText(QString::fromLatin1(t.emRepouso));
        posicao = 0;
        return;
    }
}

// Any edit restarts both walks from the beginning; the captions change only for a non-empty box,
// and an empty box disables both buttons.
void Busca::Text1_Change() {
    PosNovo = 0;
    PosVelho = 0;
    const QString texto = Text1->text();
    if (!texto.isEmpty()) {
        Command1->setText(QStringLiteral("Busca - Novo Testamento"));
        Command2->setText(QStringLiteral("Busca - Velho Testamento"));
    }
    Command1->setEnabled(!texto.isEmpty());
    Command2->setEnabled(!texto.isEmpty());
    setWindowTitle(texto.isEmpty() ? QStringLiteral("Busca") : QStringLiteral("Busca - ") + texto);
}

void Busca::Image1_Click() {
    CopiaPainel(RichTextBox1);
}

void Busca::Image2_Click() {
    ImprimeJanela(this, RichTextBox1);
}

void Busca::Icones_Click() {
    FrmDica::mostraCentrado(this);
}

void Busca::RichTextBox1_KeyUp(const QKeyEvent* key) {
    // Only Ctrl alone counts, with or without the keypad flag; Ctrl+Shift or Ctrl+Alt does
    // nothing.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return;
    if (key->key() == Qt::Key_S) {
        // Ctrl+S uses the sentence marks as delimiters, Ctrl+W the word separators.
        RichTextBox1->Span(QStringLiteral(".?!:"));
        // The closing mark belongs to the sentence.
        RichTextBox1->setSelLength(RichTextBox1->SelLength() + 1);
    } else if (key->key() == Qt::Key_W) {
        RichTextBox1->Span(QStringLiteral(" ,;:.?!"));
    }
}

bool Busca::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && watched == RichTextBox1)
        RichTextBox1_KeyUp(static_cast<QKeyEvent*>(event));
    // The event is always passed on, so the pane still handles every key itself.
    return QWidget::eventFilter(watched, event);
}

void Busca::pintaFaixa() {
    // White with blue letters, like the page below it; a dark skin darkens
    // the page and lightens its blue, and the band follows.
    const QColor azul = RichTextBox1->corAzulEscuro();
    // An invalid colour from the pane stands for a light skin, which gets the fixed white band
    // with blue text.
    const bool escuro = azul.isValid();
    const QString folha = QStringLiteral("#Picture1 { background: %1; } #Label2 { color: %2; }")
                              .arg(escuro ? RichTextBox1->palette().color(QPalette::Base).name()
                                          : QStringLiteral("#ffffff"),
                                   escuro ? azul.name() : QColor(0, 0, 192).name());
    // Compared first so an unchanged sheet is not set again and does not restyle the band.
    if (Picture1->styleSheet() != folha) Picture1->setStyleSheet(folha);
}

void Busca::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The pane takes a skin's colours while the skin reaches every widget,
    // so the band reads them once that is over.
    if (event->type() == QEvent::StyleChange && !faixaPendente_) {
        // The flag folds a burst of StyleChange events into one deferred repaint; the timer fires
        // after the current events are handled, and with this as context it is dropped if the
        // window is gone.
        faixaPendente_ = true;
        QTimer::singleShot(0, this, [this] {
            faixaPendente_ = false;
            pintaFaixa();
        });
    }
}
