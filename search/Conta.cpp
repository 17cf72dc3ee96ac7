/*
 * Runs the occurrence-count window: a term, Word only and Match case options, and a black panel of
 * results for each testament and the whole Bible. Start or Return in the box runs contapalavras
 * over FrmBib, whose callbacks update the running Old and New Testament counts at most once per
 * screen frame. When it returns, TextosResultado formats the final counts into the labels, and a
 * term that is too short draws a warning. The window has a fixed size, and inside an MDI
 * sub-window its frame offers no minimise or maximise.
 */
#include "Conta.h"

#include "ContaLogica.h"
#include "foundation/FindText.h"
#include "foundation/FrmBib.h"
#include "foundation/Janela.h"
#include "foundation/Mensagem.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A repaint per counted occurrence would cost more than the count itself; one
// per screen frame shows the same rising number.
constexpr qint64 IntervaloQuadro = 16;

// A named label ("rotulo").
QLabel* rotulo(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

Conta::Conta(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Conta"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" Count Occurrences"));
    // A grey window background, painted by the widget itself because autofill is on.
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(fundo);
    setAutoFillBackground(true);
    criaControles();
    criaLayout();
    // Typing goes to the box whenever the window comes forward.
    setFocusProxy(Text1);
    AoAtivar(this, [this] { Text1->setFocus(); });
}

void Conta::criaControles() {
    Label1 = rotulo(this, "Label1", QStringLiteral("Find what:"));
    QFont grande = Label1->font();
    grande.setPointSizeF(9.75);
    Label1->setFont(grande);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMinimumWidth(253);
    // Return in the box runs the same count as the Start button.
    connect(Text1, &QLineEdit::returnPressed, this, &Conta::Command1_Click);

    Command1 = new QPushButton(QStringLiteral("&Start"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &Conta::Command1_Click);

    Check1 = new QCheckBox(QStringLiteral("Word only"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    // Word only starts checked; Match case starts clear.
    Check1->setChecked(true);
    Check2 = new QCheckBox(QStringLiteral("Match case"), this);
    Check2->setObjectName(QStringLiteral("Check2"));

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Its own sheet wins over any skin: the panel stays black with white text.
    Picture1->setStyleSheet(QStringLiteral("#Picture1 { background: black; border: none; }"
                                           "#Picture1 QLabel { color: white; background: "
                                           "transparent; }"));
    Label2 = rotulo(Picture1, "Label2", QStringLiteral("Text:"));
    Label3 = rotulo(Picture1, "Label3");
    QFont negrito = Label3->font();
    negrito.setPointSizeF(8.25);
    negrito.setBold(true);
    Label3->setFont(negrito);
    // Plain text, so the typed term is shown exactly as typed, never read as markup.
    Label3->setTextFormat(Qt::PlainText);
    Label10 = rotulo(Picture1, "Label10", QStringLiteral("Criterion:"));
    Label11 = rotulo(Picture1, "Label11");
    Label4 = rotulo(Picture1, "Label4", QStringLiteral("Old Testament:"));
    Label5 = rotulo(Picture1, "Label5");
    Label6 = rotulo(Picture1, "Label6", QStringLiteral("New Testament:"));
    Label8 = rotulo(Picture1, "Label8");
    Label7 = rotulo(Picture1, "Label7", QStringLiteral("Entire Bible:"));
    Label9 = rotulo(Picture1, "Label9");

    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::StyledPanel);
    Picture2->setFrameShadow(QFrame::Sunken);
    Picture2->setFixedHeight(17);
    Label12 = rotulo(Picture2, "Label12", QStringLiteral("King James Version"));

    FechaComEsc(this);
}

void Conta::criaLayout() {
    auto* busca = new QGridLayout;
    busca->setContentsMargins(6, 7, 6, 4);
    busca->setHorizontalSpacing(6);
    busca->setVerticalSpacing(4);
    busca->addWidget(Label1, 0, 0);
    busca->addWidget(Text1, 0, 1);
    busca->addWidget(Command1, 0, 2);
    auto* opcoes = new QHBoxLayout;
    opcoes->setSpacing(16);
    opcoes->addWidget(Check1);
    opcoes->addWidget(Check2);
    opcoes->addStretch();
    busca->addLayout(opcoes, 1, 1, 1, 2);
    busca->setColumnStretch(1, 1);

    auto* resultados = new QGridLayout(Picture1);
    resultados->setContentsMargins(10, 6, 10, 6);
    resultados->setHorizontalSpacing(12);
    resultados->setVerticalSpacing(3);
    const std::pair<QLabel*, QLabel*> linhas[] = {
        {Label2, Label3}, {Label10, Label11}, {Label4, Label5}, {Label6, Label8}, {Label7, Label9}};
    int linha = 0;
    for (const auto& [nome, valor] : linhas) {
        nome->setAlignment(Qt::AlignRight | Qt::AlignTop);
        valor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        resultados->addWidget(nome, linha, 0);
        resultados->addWidget(valor, linha, 1);
        ++linha;
    }
    resultados->setColumnStretch(1, 1);
    // Stretching the row after the last pair keeps all five rows at the top of the panel.
    resultados->setRowStretch(linha, 1);
    Picture1->setMinimumHeight(129);

    auto* faixa = new QHBoxLayout(Picture2);
    faixa->setContentsMargins(6, 0, 6, 0);
    faixa->addWidget(Label12);
    faixa->addStretch();

    auto* janela = new QVBoxLayout(this);
    janela->setContentsMargins(0, 0, 0, 0);
    janela->setSpacing(0);
    janela->addLayout(busca);
    janela->addSpacing(4);
    janela->addWidget(Picture1, 1);
    janela->addWidget(Picture2);
    // A fixed window, as wide as its search row needs.
    janela->setSizeConstraint(QLayout::SetFixedSize);
    // Applies the fixed size at once, before the window is first shown.
    janela->activate();
}

void Conta::Command1_Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool wordOnly = Check1->isChecked();
    const bool matchCase = Check2->isChecked();
    Label3->setText(TextoContado(Text1->text()));
    Label11->setText(TextoCriterio(matchCase, wordOnly));
    Label5->clear();
    Label8->clear();
    Label9->clear();
    // The count runs without returning to the event loop, so the cleared labels are painted now or
    // they would not show until it ends.
    Picture1->repaint();

    const int opcoes = (wordOnly ? FindWholeWord : 0) | (matchCase ? FindMatchCase : 0);
    // Filled by contapalavras and then passed to TextosResultado, Old Testament count first.
    qsizetype contan = -1;
    qsizetype contav = -1;
    // Starting the clock here means the first partial count waits a full frame interval.
    quadro_.start();
    const PedidoContagem pedido = contapalavras(
        FrmBib::instance(), Text1->text(), opcoes, contan, contav,
        [this](qsizetype n) { mostraParcial(Label5, n); },
        [this](qsizetype n) { mostraParcial(Label8, n); });
    QApplication::restoreOverrideCursor();
    // The wait cursor is restored before the message box so the box is not shown under it.
    if (pedido == PedidoContagem::Curto) MsgBox(this, AvisoPalavraCurta);

    const ResultadoContagem r = TextosResultado(contav, contan);
    Label5->setText(r.velho);
    Label8->setText(r.novo);
    Label7->setText(r.rotuloTotal);
    Label9->setText(r.total);
}

void Conta::mostraParcial(QLabel* label, qsizetype contagem) {
    // Example: updates 5 ms and 12 ms after the last repaint are dropped, the one at 17 ms is
    // shown; a dropped last value does no harm, since the final counts are set once the count
    // returns.
    if (quadro_.elapsed() < IntervaloQuadro) return;
    label->setText(QString::number(contagem));
    label->repaint();
    quadro_.start();
}

bool Conta::event(QEvent* e) {
    // A fixed tool window: no minimise or maximise in its frame.
    if (e->type() == QEvent::ParentChange) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
            // The frame follows the window's fixed size, so tiling cannot
            // stretch or clip it.
            if (QLayout* quadro = sub->layout()) quadro->setSizeConstraint(QLayout::SetFixedSize);
        }
    }
    return QWidget::event(e);
}
