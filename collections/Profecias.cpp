/*
 * Builds the prophecies window: a sorted list on the left and two captioned, read-only panes on
 * the right, the upper for the prophecy and the lower for its fulfilment. Choosing a row sends its
 * title to Rexibe, which takes both captions and both texts from ComporProfecia. The three buttons
 * join the captions and panes with TextoProfecia into a hidden pane, which is then printed or
 * exported, or copy the joined text directly.
 */
#include "Profecias.h"

#include "ProfeciasLogica.h"
#include "foundation/Janela.h"
#include "foundation/PalavrasQuentes.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A caption bar: a band tinted with the text colour, so it stands out on
// light and dark skins alike.
class BarraLegenda final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The tint starts as the skin's text colour and only its alpha changes below: 18 at the
        // top, 48 at the bottom and 90 for the bottom line.
        QColor tinta = palette().color(QPalette::WindowText);
        QLinearGradient fundo(0, 0, 0, height());
        tinta.setAlpha(18);
        fundo.setColorAt(0, tinta);
        tinta.setAlpha(48);
        fundo.setColorAt(1, tinta);
        p.fillRect(rect(), fundo);
        tinta.setAlpha(90);
        p.setPen(tinta);
        // Drawn at height() - 1, so the line stays inside the bar.
        p.drawLine(0, height() - 1, width(), height() - 1);
    }
};

// A caption ("legenda") centred on the bar above a pane.
QLabel* legenda(QWidget* barra, const char* name) {
    auto* label = new QLabel(barra);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    // A long caption wraps in a narrow window instead of widening it.
    label->setWordWrap(true);
    // An ignored width keeps the caption's text length from setting the bar's width;
    // height-for-width lets the bar grow taller when the caption wraps.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    QFont f = label->font();
    f.setPointSize(12);
    f.setBold(true);
    label->setFont(f);
    // The layout goes on the bar itself, so each bar holds exactly one caption.
    auto* layout = new QHBoxLayout(barra);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->addWidget(label);
    return label;
}

} // namespace

Profecias::Profecias(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Profecias"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Prophecies that are fulfilled"));
    criaControles();
    criaLayout();
    resize(700, 450);

    // Added one by one, each in its sorted place.
    QStringList entradas;
    // entradas mirrors List1 row for row, so the position found in it is the row to insert at;
    // equal titles keep their table order.
    for (const Profecia& p : TabelaProfecias()) {
        const int pos = PosicaoOrdenada(entradas, p.titulo);
        entradas.insert(pos, p.titulo);
        List1->insertItem(pos, p.titulo);
    }
    // The opening prophecy is shown by its title while no row of List1 is selected.
    Rexibe(QStringLiteral("Daniel 9:24 e 25"));
}

void Profecias::criaControles() {
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture5 = new QWidget(Picture1);
    Picture5->setObjectName(QStringLiteral("Picture5"));

    struct Botao {
        const char* icon;
        QStyle::StandardPixmap fallback;
        const char* tip;
    };
    // Entry 0 is left empty so that each button's index matches its place in Image1 and the index
    // Image1_Click receives; Image1[0] stays null.
    const Botao botoes[4] = {
        {},
        {"document-print", QStyle::SP_ComputerIcon, "Print"},
        {"edit-copy", QStyle::SP_FileDialogContentsView, "Copy"},
        {"document-export", QStyle::SP_DialogSaveButton, "Open in Word"},
    };
    for (int i = 1; i <= 3; ++i) {
        auto* b = new QToolButton(Picture5);
        b->setObjectName(QStringLiteral("Image1_%1").arg(i));
        b->setIcon(IconeTema(botoes[i].icon, botoes[i].fallback, this));
        b->setIconSize(QSize(22, 22));
        b->setAutoRaise(true);
        b->setToolTip(QString::fromLatin1(botoes[i].tip));
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, i] { Image1_Click(i); });
        Image1[size_t(i)] = b;
    }

    Picture4 = new QWidget(Picture1);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    List1 = new QListWidget(Picture4);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Selection changes rather than current-row changes, so clearing the selection also redraws
    // the panes, then empty.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });

    Picture2 = new BarraLegenda(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Label1 = legenda(Picture2, "Label1");
    Rich1 = new RichTextBox(this);
    LigaPalavrasQuentes(Rich1, this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->setLocked(true);
    Picture3 = new BarraLegenda(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Label2 = legenda(Picture3, "Label2");
    Rich2 = new RichTextBox(this);
    LigaPalavrasQuentes(Rich2, this);
    Rich2->setObjectName(QStringLiteral("Rich2"));
    Rich2->setLocked(true);

    // Not linked to the hot words and never locked; only Image1_Click writes to it.
    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->hide();

    FechaComEsc(this);
}

void Profecias::criaLayout() {
    auto* strip = new QHBoxLayout(Picture5);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(2);
    for (int i = 1; i <= 3; ++i)
        strip->addWidget(Image1[size_t(i)]);
    strip->addStretch(1);

    auto* lista = new QVBoxLayout(Picture4);
    lista->setContentsMargins(0, 0, 0, 0);
    lista->addWidget(List1);

    auto* left = new QVBoxLayout(Picture1);
    left->setContentsMargins(6, 4, 2, 4);
    left->setSpacing(4);
    left->addWidget(Picture5);
    left->addWidget(Picture4, 1);
    // The left column keeps 165 pixels; the right side takes all the rest.
    Picture1->setFixedWidth(165);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(Picture2);
    right->addWidget(Rich1, 1);
    right->addWidget(Picture3);
    // Both panes have stretch 1, so they split evenly the height left after the two caption bars.
    right->addWidget(Rich2, 1);

    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(4);
    main->addWidget(Picture1);
    main->addLayout(right, 1);
}

void Profecias::Rexibe(const QString& selecionado) {
    const ExibicaoProfecia e = ComporProfecia(selecionado);
    Label1->setText(e.legenda1);
    Label2->setText(e.legenda2);
    MostraRecuado(Rich1, e.texto1);
    MostraRecuado(Rich2, e.texto2);
}

void Profecias::List1_Click() {
    QString selecionado;
    // Takes the first selected row; with none selected, the empty title makes Rexibe blank both
    // panes and leave the captions with only their fixed words.
    for (int i = 0; i < List1->count(); ++i) {
        if (List1->item(i)->isSelected()) {
            selecionado = List1->item(i)->text();
            break;
        }
    }
    Rexibe(selecionado);
}

void Profecias::Image1_Click(int index) {
    // Built from what is on screen, the two captions and both panes' text, so the output matches
    // what the user sees.
    const QString texto =
        TextoProfecia(Label1->text(), Rich1->Text(), Label2->text(), Rich2->Text());
    // Print and export read from this hidden pane; copy takes the string itself.
    RichTextBox1->setText(texto);
    switch (index) {
    case 1:
        ImprimeJanela(this, RichTextBox1);
        break;
    case 2:
        // The pane was just filled, so nothing in it is selected: all of it goes.
        CopiaTexto(texto);
        break;
    case 3:
        ExportaEditor(RichTextBox1);
        break;
    default:
        break;
    }
}
