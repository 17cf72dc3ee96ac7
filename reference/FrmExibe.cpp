/*
 * Builds and runs the passage pop-up: a toolbar of three buttons, a label that names the button
 * under the pointer, a locked text pane, an underlined "Open Chapter" label and an OK button.
 * mostra puts the reference into the window title. Both the first button and the label read the
 * reference back from that title to open its chapter, so the caption has to stay the plain
 * reference. Each activation moves focus to OK and clears the button name.
 */
#include "FrmExibe.h"

#include "foundation/Janela.h"
#include "foundation/RichTextBox.h"
#include "foundation/Trecho.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Laid out in twips, as designed; 15 to a pixel.
constexpr int px(int twips) {
    // Integer division truncates: 5235 twips give 349 pixels and 2085 give 139.
    return twips / 15;
}

constexpr int NumeroBotoes = 3;

} // namespace

FrmExibe::FrmExibe(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmExibe"));
    // The window is freed when it closes, so nothing should hold on to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    criaControles();
    RichTextBox1->setLocked(true);
    // Form_Activate runs on every activation of the window, not only the first.
    AoAtivar(this, [this] { Form_Activate(); });
}

QString FrmExibe::nomeBotao(int index) {
    switch (index) {
    case 0:
        return QStringLiteral("Open Chapter");
    case 1:
        return QStringLiteral("Copy");
    case 2:
        return QStringLiteral("Close Window");
    default:
        return {};
    }
}

void FrmExibe::criaControles() {
    resize(px(5235), px(2085));

    ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    // 360 twips make 24 pixels; the extra 2 leave room around the 22-pixel-high buttons.
    ToolBar->setFixedHeight(px(360) + 2);

    struct Botao {
        const char* icon;
        QStyle::StandardPixmap fallback;
    };
    const Botao botoes[NumeroBotoes] = {
        {"document-open", QStyle::SP_DialogOpenButton},
        {"edit-copy", QStyle::SP_FileDialogContentsView},
        {"window-close", QStyle::SP_DialogCloseButton},
    };
    auto* barra = new QHBoxLayout(ToolBar);
    barra->setContentsMargins(0, 0, px(60), 0);
    barra->setSpacing(0);
    for (int i = 0; i < NumeroBotoes; ++i) {
        // A standard button acts only when pressed and released on itself,
        // so a press dragged off and released elsewhere does nothing.
        auto* b = new QToolButton(ToolBar);
        b->setObjectName(QStringLiteral("Icones%1").arg(i));
        b->setIcon(IconeTema(botoes[i].icon, botoes[i].fallback, this));
        b->setIconSize(QSize(16, 16));
        // 375 by 330 twips come to 25 by 22 pixels.
        b->setFixedSize(px(375), px(330));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        // The tooltip gives the same text that Label4 shows on hover.
        b->setToolTip(nomeBotao(i));
        // Filtered so that eventFilter sees the pointer entering the button.
        b->installEventFilter(this);
        // i is captured by value, so each button reports its own index.
        connect(b, &QToolButton::clicked, this, [this, i] { Icones_Click(i); });
        barra->addWidget(b);
        Icones[size_t(i)] = b;
    }
    barra->addSpacing(px(120));
    Label4 = new QLabel(ToolBar);
    Label4->setObjectName(QStringLiteral("Label4"));
    QFont fonte = Label4->font();
    fonte.setPointSizeF(9.75);
    Label4->setFont(fonte);
    // Stretch 1 lets the label take the rest of the toolbar's width.
    barra->addWidget(Label4, 1);

    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));

    Label1 = new QLabel(QStringLiteral("Open Chapter"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont link = fonte;
    link.setUnderline(true);
    Label1->setFont(link);
    Label1->setCursor(Qt::PointingHandCursor);
    // A label has no click signal; eventFilter turns its left-button release into one.
    Label1->installEventFilter(this);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    // OK only closes the window; as the default button it also answers Enter.
    connect(Command1, &QPushButton::clicked, this, [this] { FechaJanela(this); });

    auto* base = new QHBoxLayout;
    base->setContentsMargins(px(100), 0, px(100), px(60));
    base->addWidget(Label1);
    base->addStretch(1);
    base->addWidget(Command1);
    auto* janela = new QVBoxLayout(this);
    janela->setContentsMargins(0, 0, 0, 0);
    janela->setSpacing(px(60));
    janela->addWidget(ToolBar);
    janela->addWidget(RichTextBox1, 1);
    janela->addLayout(base);

    // Esc is the cancel button: it closes the window.
    FechaComEsc(this);
}

void FrmExibe::mostra(const QString& referencia, const QString& texto) {
    setWindowTitle(referencia);
    MostraRecuado(RichTextBox1, texto);
    // The cursor goes to the start so the pane opens at the top of the passage.
    RichTextBox1->setSelStart(0);
}

void FrmExibe::Form_Activate() {
    Command1->setFocus();
    Label4->clear();
}

void FrmExibe::Abrecapitulo2(const QString& referencia) {
    const auto [livro, capitulo] = CapituloDoTrecho(referencia);
    // A book number of 0 means the reference named no book; without a window-opening service
    // nothing happens either.
    if (livro == 0 || !abridor()) return;
    abridor()->abreCapitulo(livro, capitulo);
}

void FrmExibe::Icones_Click(int index) {
    switch (index) {
    case 0:
        // The title holds the reference that mostra set.
        Abrecapitulo2(windowTitle());
        break;
    case 1:
        CopiaPainel(RichTextBox1);
        break;
    case 2:
        FechaJanela(this);
        break;
    default:
        break;
    }
}

bool FrmExibe::eventFilter(QObject* watched, QEvent* event) {
    // Entering a button writes its name; nothing clears it on leave, only Form_Activate does.
    if (event->type() == QEvent::Enter) {
        // The name stays after the pointer leaves, until the next activation.
        for (int i = 0; i < NumeroBotoes; ++i)
            if (watched == Icones[size_t(i)]) Label4->setText(nomeBotao(i));
    } else if (watched == Label1 && event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
               Label1->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        // Only a left release inside the label's rect counts, so a press dragged off the label
        // opens nothing; the event is consumed here.
        Abrecapitulo2(windowTitle());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
