/*
 * Builds the "Where to look when..." window and drives its three-level choice: the group combo
 * fills the topic list, the topic fills the reference list, and the reference fills the read-only
 * pane. Each handler refills the next control with that control's signals blocked, selects its
 * first row and then calls the next handler itself, so one change runs down the chain once. The
 * toolbar icons put their description in Label4 through the event filter and pass the pane to
 * ImprimeJanela, CopiaPainel or ExportaEditor, or call FechaJanela.
 */
#include "FrmAutoAjuda.h"

#include "AutoAjudaLogica.h"
#include "foundation/Janela.h"
#include "foundation/PalavrasQuentes.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The window is laid out in twips, as designed; the panes count 15 to a pixel.
constexpr int px(int twips) {
    // Integer division truncates: px(9960) is 664 and px(375) is 25, so a sum of converted twips
    // can differ by a pixel from the converted sum.
    return twips / 15;
}

// The two lists' own colours, for the plain look; a skin's list colours win
// over them, so the lists match the rest of a dark or high-contrast skin.
void cores(QWidget* lista, const QColor& fundo) {
    QPalette p = lista->palette();
    p.setColor(QPalette::Base, fundo);
    p.setColor(QPalette::Text, Qt::black);
    lista->setPalette(p);
}

} // namespace

// The controls must exist before Form_Load fills them; WA_DeleteOnClose makes the window free
// itself when it is closed.
FrmAutoAjuda::FrmAutoAjuda(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmAutoAjuda"));
    setAttribute(Qt::WA_DeleteOnClose);
    criaControles();
    Form_Load();
}

// The index follows Icones; anything outside 0..3 gives an empty string, which leaves Label4
// blank.
QString FrmAutoAjuda::descricaoIcone(int index) {
    switch (index) {
    case 0:
        return QStringLiteral("Imprimir texto atual");
    case 1:
        return QStringLiteral("Copiar");
    case 2:
        return QStringLiteral("Abrir no seu Editor de Textos");
    case 3:
        return QStringLiteral("Fechar esta janela");
    default:
        return {};
    }
}

void FrmAutoAjuda::criaControles() {
    setWindowTitle(QStringLiteral("Where to look when..."));
    // 9960 by 7245 twips comes to 664 by 483 pixels.
    resize(px(9960), px(7245));

    ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setFixedHeight(px(390));

    struct Botao {
        const char* icon;
        QStyle::StandardPixmap fallback;
    };
    // The order here fixes the index each button passes to Icones_Click and to descricaoIcone.
    const Botao botoes[4] = {
        {"document-print", QStyle::SP_ComputerIcon},
        {"edit-copy", QStyle::SP_FileDialogContentsView},
        {"document-export", QStyle::SP_DialogSaveButton},
        {"window-close", QStyle::SP_DialogCloseButton},
    };
    auto* barra = new QHBoxLayout(ToolBar);
    barra->setContentsMargins(0, 0, 0, 0);
    barra->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        // A standard button already pops up on hover, sinks while pressed,
        // and acts only when pressed and released on itself.
        auto* b = new QToolButton(ToolBar);
        b->setObjectName(QStringLiteral("Icones%1").arg(i));
        b->setIcon(IconeTema(botoes[i].icon, botoes[i].fallback, this));
        b->setIconSize(QSize(16, 16));
        b->setFixedSize(px(375), px(330));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        // The window watches each button for the pointer entering it; see eventFilter.
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, i] { Icones_Click(i); });
        barra->addWidget(b);
        Icones[size_t(i)] = b;
    }
    // 1680 twips is 112 pixels and the four buttons take 100, so Label4 starts 12 pixels after the
    // last button, where 1680 twips falls.
    barra->addSpacing(px(1680) - 4 * px(375));
    Label4 = new QLabel(ToolBar);
    Label4->setObjectName(QStringLiteral("Label4"));
    QFont fonte = Label4->font();
    fonte.setPointSizeF(9.75);
    Label4->setFont(fonte);
    // Stretch 1 gives the description all the rest of the bar.
    barra->addWidget(Label4, 1);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(fonte);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });

    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    cores(List2, QColor(0xE0, 0xE0, 0xE0));
    List2->setFixedHeight(px(1425));
    connect(List2, &QListWidget::currentRowChanged, this, [this] { List2_Click(); });

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    cores(List1, Qt::white);
    List1->setFixedWidth(px(1560));
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });

    Rich1 = new RichTextBox(this);
    LigaPalavrasQuentes(Rich1, this);
    Rich1->setObjectName(QStringLiteral("Rich1"));

    // The lists span the window; the pane takes all the room right of the
    // reference list and below the topics.
    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(px(75));
    corpo->addWidget(List1);
    corpo->addWidget(Rich1, 1);
    auto* janela = new QVBoxLayout(this);
    janela->setContentsMargins(0, 0, 0, 0);
    janela->setSpacing(px(60));
    janela->addWidget(ToolBar);
    janela->addWidget(Combo1);
    janela->addWidget(List2);
    janela->addLayout(corpo, 1);

    FechaComEsc(this);
}

void FrmAutoAjuda::Form_Load() {
    // No description shows until the pointer first enters an icon.
    Label4->clear();
    Rich1->setLocked(true);
    {
        // Blocked so that adding the groups and choosing the first one does not start the chain
        // early; it runs once, by the call below.
        const QSignalBlocker bloqueio(Combo1);
        Combo1->addItems(GruposAjuda());
        Combo1->setCurrentIndex(0);
    }
    Combo1_Click();
}

void FrmAutoAjuda::Combo1_Click() {
    {
        const QSignalBlocker bloqueio(List2);
        List2->clear();
        // If the group has no topics, setCurrentRow(0) leaves no current item, and List2_Click
        // then works with an empty topic.
        List2->addItems(TopicosDoGrupo(Combo1->currentIndex()));
        List2->setCurrentRow(0);
    }
    List2_Click();
}

void FrmAutoAjuda::List2_Click() {
    // Null when List2 is empty; an empty string is passed on instead.
    const QListWidgetItem* topico = List2->currentItem();
    {
        const QSignalBlocker bloqueio(List1);
        List1->clear();
        // Refilled under a blocker for the same reason as List2, so List1_Click runs only once, by
        // the call below.
        List1->addItems(ReferenciasDoTopico(topico ? topico->text() : QString()));
        List1->setCurrentRow(0);
    }
    List1_Click();
}

void FrmAutoAjuda::List1_Click() {
    const QListWidgetItem* topico = List2->currentItem();
    const QListWidgetItem* referencia = List1->currentItem();
    // All three current texts go to TextoAutoAjuda; a missing row gives an empty string for its
    // part.
    Rich1->setText(TextoAutoAjuda(Combo1->currentText(), topico ? topico->text() : QString(),
                                  referencia ? referencia->text() : QString()));
    // Plain text takes the pane's paragraph format away, so the margins go
    // back on after every passage.
    Rich1->setSelStart(0);
    Rich1->setSelLength(int(Rich1->Text().size()));
    RecuaSelecao(Rich1);
    // Back to position 0 once the whole text has been indented.
    Rich1->setSelStart(0);
}

void FrmAutoAjuda::Icones_Click(int index) {
    // The indices match the order in which criaControles created the buttons.
    switch (index) {
    case 0:
        ImprimeJanela(this, Rich1);
        break;
    case 1:
        CopiaPainel(Rich1);
        break;
    case 2:
        ExportaEditor(Rich1);
        break;
    case 3:
        FechaJanela(this);
        break;
    default:
        break;
    }
}

bool FrmAutoAjuda::eventFilter(QObject* watched, QEvent* event) {
    // Only Enter is acted on; every event still goes on to the base filter, so the buttons behave
    // as usual.
    if (event->type() == QEvent::Enter) {
        // The description stays after the pointer leaves the icon.
        for (int i = 0; i < 4; ++i)
            if (watched == Icones[size_t(i)]) Label4->setText(descricaoIcone(i));
    }
    return QWidget::eventFilter(watched, event);
}
