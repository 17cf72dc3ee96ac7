#include "Temas.h"

#include "TemasLogica.h"
#include "foundation/Janela.h"
#include "foundation/PalavrasQuentes.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {

// The window is laid out in twips, as designed; the panes count 15 to a pixel.
constexpr int px(int twips) {
    return twips / 15;
}

constexpr int AlturaCabecalho = 705;
constexpr int LarguraLado = 3360;
constexpr int LarguraLista = 3120;
constexpr int LarguraFaixa = 180;

// The header and the side panel are pictures in their own colours whatever
// the skin, so their texts carry their own colours too.
const char* const EstiloCabecalho = R"(
#Picture1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #c9c0c0, stop:0.5 #b3a8a8, stop:1 #9c9090); }
#Picture2 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #f4f1f1, stop:1 #d9d2d2); border: 1px solid #8a7e7e; border-radius: 4px; }
#Label2 { color: #000000; background: transparent; }
#Picture3 { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #8a7e7e, stop:1 #6c6262); }
#Image2_0, #Image2_1, #Image3 { border: 1px solid transparent; border-radius: 3px;
    background: transparent; padding: 0; }
#Image2_0:hover, #Image2_1:hover, #Image3:hover { border-color: #8a7e7e;
    background: rgba(255, 255, 255, 70); }
#Image2_0:pressed, #Image2_1:pressed, #Image3:pressed { background: rgba(0, 0, 0, 30); }
)";

// The side panel shows the window's own background, so it follows the skin;
// its strip only shades whatever lies under it.
const char* const EstiloLado = R"(
#Image1 { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
    stop:0 rgba(0, 0, 0, 0), stop:1 rgba(0, 0, 0, 56)); }
)";

// The header's pictures are drawn here in dark ink, so they stay visible on
// its light strip whichever icon set a skin chooses.
const QColor Tinta(0x3a, 0x32, 0x32);

QIcon seta(bool proxima) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Tinta);
    const QPolygonF triangulo = proxima ? QPolygonF({{11, 6}, {25, 16}, {11, 26}})
                                        : QPolygonF({{21, 6}, {7, 16}, {21, 26}});
    p.drawPolygon(triangulo);
    return QIcon(pm);
}

QIcon impressora() {
    QPixmap pm(56, 56);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Tinta, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(16, 5, 24, 18)); // the sheet going in
    QPainterPath corpo;
    corpo.addRoundedRect(QRectF(5, 20, 46, 20), 4, 4);
    p.setBrush(QColor(0x8c, 0x84, 0x84));
    p.drawPath(corpo);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(14, 33, 28, 17)); // the printed sheet
    p.drawLine(QPointF(19, 40), QPointF(37, 40));
    p.drawLine(QPointF(19, 45), QPointF(33, 45));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7c, 0xd0, 0x5c));
    p.drawEllipse(QPointF(44, 27), 2.2, 2.2);
    return QIcon(pm);
}

} // namespace

Temas::Temas(int colecao, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Temas"));
    setAttribute(Qt::WA_DeleteOnClose);
    criaControles();
    Form_Load();
    abreColecao(colecao);
}

void Temas::criaControles() {
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, QColor(0xe0, 0xe0, 0xe0));
    setPalette(fundo);
    setAutoFillBackground(true);
    resize(px(11040), px(6075));

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setStyleSheet(QString::fromLatin1(EstiloCabecalho));
    Picture2 = new QWidget(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(px(135), px(135), px(5625), px(390));
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(Picture2);
        b->setObjectName(QStringLiteral("Image2_%1").arg(i));
        b->setIcon(seta(i == 1));
        b->setIconSize(QSize(px(375) - 4, px(375) - 4));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(i == 0 ? 0 : px(5250), 0, px(375), px(375));
        // The second press of a double click is one more click, so it steps twice.
        connect(b, &QToolButton::clicked, this, [this, i] { Image2_Click(i); });
        Image2[size_t(i)] = b;
    }
    Label2 = new QLabel(QStringLiteral("Temas"), Picture2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(px(405), px(60), px(4815), px(270));
    QFont titulo(QStringLiteral("Arial"));
    titulo.setPointSizeF(11.25);
    titulo.setBold(true);
    Label2->setFont(titulo);

    Image3 = new QToolButton(Picture1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setIcon(impressora());
    Image3->setIconSize(QSize(px(510) - 4, px(510) - 4));
    Image3->setAutoRaise(true);
    Image3->setFocusPolicy(Qt::NoFocus);
    Image3->setGeometry(px(5865), px(90), px(945), px(510));
    connect(Image3, &QToolButton::clicked, this, [this] { Image3_Click(); });

    Picture3 = new QWidget(Picture1);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->resize(px(90), px(720));

    PicLado = new QWidget(this);
    PicLado->setObjectName(QStringLiteral("PicLado"));
    PicLado->setStyleSheet(QString::fromLatin1(EstiloLado));
    PicList = new QWidget(PicLado);
    PicList->setObjectName(QStringLiteral("PicList"));
    List1 = new QListWidget(PicList);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setTextElideMode(Qt::ElideRight);
    // The designed colours, for the plain look; a skin's own list colours win.
    QPalette cores = List1->palette();
    cores.setColor(QPalette::Base, QColor(0xdd, 0xdf, 0xe3));
    cores.setColor(QPalette::Text, Qt::black);
    List1->setPalette(cores);
    List1->resize(px(LarguraLista), List1->height());
    QFont lista = List1->font();
    lista.setPointSizeF(8.25);
    List1->setFont(lista);
    // A click makes an entry current before it selects it; the topic shown
    // follows the selection, so it is always the one the list marks (none
    // after Ctrl+click takes the mark away).
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    Image1 = new QWidget(PicLado);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->resize(px(LarguraFaixa), Image1->height());

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->hide();
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) Combo1_Click();
    });

    Rich1 = new RichTextBox(this);
    LigaPalavrasQuentes(Rich1, this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->move(px(LarguraLado), px(AlturaCabecalho));

    FechaComEsc(this);
}

void Temas::Form_Load() {
    Picture1->setGeometry(0, 0, width(), px(AlturaCabecalho));
    PicLado->setGeometry(0, Picture1->height(), px(LarguraLado), PicLado->height());
    Image1->move(PicLado->width() - Image1->width(), 0);
    PicList->move(px(60), px(120));
    List1->move(-1, -1);
    // The list is a little larger than its container, which hides its border.
    PicList->resize(List1->width() - px(30), PicList->height());

    Rich1->clear();
    RecuaSelecao(Rich1);
    Rich1->setLocked(true);
    // Read before any topic is shown, so the caret never lends them a title's bold blue.
    tamanhoSalvo_ = Rich1->SelFontSize();
    corSalva_ = Rich1->SelColor();

    {
        const QSignalBlocker block(Combo1);
        for (int i = 0; i < NumeroColecoes; ++i)
            Combo1->addItem(NomeColecao(i));
        Combo1->setCurrentIndex(0);
    }
    Combo1_Click();
    Form_Resize();
}

void Temas::abreColecao(int colecao) {
    if (colecao < 0 || colecao >= Combo1->count()) return;
    if (colecao == Combo1->currentIndex())
        Combo1_Click();
    else
        Combo1->setCurrentIndex(colecao);
}

int Temas::colecaoAtual() const {
    return Combo1->currentIndex();
}

QString Temas::temaAtual() const {
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->isSelected()) return List1->item(i)->text();
    return QString();
}

void Temas::Combo1_Click() {
    {
        const QSignalBlocker block(List1);
        List1->clear();
        // Long titles end in an ellipsis in the narrow list; the tip shows them whole.
        for (const QString& titulo : TitulosColecao(Combo1->currentIndex()))
            (new QListWidgetItem(titulo, List1))->setToolTip(titulo);
        List1->setCurrentRow(0);
    }
    List1_Click();
    Label2->setText(Combo1->currentText());
}

void Temas::List1_Click() {
    const QString titulo = temaAtual();
    setWindowTitle(titulo);
    RichCharFormat base;
    base.pointSize = tamanhoSalvo_;
    base.color = corSalva_.rgb() & 0xffffff;
    Rich1->setRichDoc(ComporTema(titulo, PuxaTrecho(titulo), base, Recuo));
    Rich1->setSelStart(0);
    Rich1->setSelLength(0);
}

void Temas::Image2_Click(int index) {
    const int ultimo = Combo1->count() - 1;
    int novo = Combo1->currentIndex() + (index == 1 ? 1 : -1);
    if (novo > ultimo) novo = 0;
    if (novo < 0) novo = ultimo;
    Combo1->setCurrentIndex(novo);
}

void Temas::Image3_Click() {
    ImprimeJanela(this, Rich1);
}

void Temas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

// Each step on its own; a window smaller than its parts gets empty sizes.
void Temas::Form_Resize() {
    const auto positivo = [](int v) { return qMax(0, v); };
    Picture1->resize(width(), Picture1->height());
    Rich1->resize(positivo(width() - Rich1->x()), positivo(height() - Rich1->y()));
    PicLado->resize(PicLado->width(), positivo(height() - PicLado->y()));
    Image1->resize(Image1->width(), PicLado->height());
    Picture3->move(width() - Picture3->width(), 0);
    List1->resize(List1->width(), positivo(PicLado->height() - px(180)));
    PicList->resize(PicList->width(), positivo(List1->height() - px(30)));
}
