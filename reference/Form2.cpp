/*
 * The maps and photos viewer: a list of picture titles beside a black area in which an Imagem
 * label draws the chosen picture stretched to the label's geometry. The selector text in Label1 is
 * read once, at the first activation, to choose the table and the row. A selection change loads
 * the file, gives the label the picture's own size and lets Resize place it by the viewer state
 * shared in Visor(). An event filter on the area and on the label turns presses, moves, releases,
 * double clicks and Ctrl+wheel into dragging, fitting and zooming through the geometry helpers,
 * with modo_ and ancora_ carrying a drag from one event to the next.
 */
#include "Form2.h"

#include "Form2Logica.h"
#include "FrmMenu.h"
#include "foundation/Janela.h"
#include "foundation/Mensagem.h"
#include "foundation/Saida.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// The pointer over a picture that can be dragged: a cross of four arrows.
QCursor ponteiroArrasto() {
    // Built on the first call and then returned to every viewer; the hotspot is the centre of the
    // 32x32 pixmap.
    static const QCursor cursor = [] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath seta;
        // One arrow pointing up from the centre; the others are the same turned.
        seta.moveTo(16, 2);
        seta.lineTo(22, 9);
        seta.lineTo(18, 9);
        seta.lineTo(18, 16);
        seta.lineTo(14, 16);
        seta.lineTo(14, 9);
        seta.lineTo(10, 9);
        seta.closeSubpath();
        QPainterPath cruz;
        // Turned by 0, 90, 180 and 270 degrees about (16,16). The union makes the four shafts
        // meeting at the centre one outline rather than overlapping strokes.
        for (int k = 0; k < 4; ++k) {
            QTransform t;
            t.translate(16, 16);
            t.rotate(90 * k);
            t.translate(-16, -16);
            cruz = cruz.united(t.map(seta));
        }
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawPath(cruz);
        p.end();
        return QCursor(pixmap, 16, 16);
    }();
    return cursor;
}

// Each Ctrl+wheel step multiplies or divides the scale by 1.25. The scale, measured against the
// picture's own size, is held between 5% and 400%.
constexpr double PassoZoom = 1.25;
constexpr double ZoomMinimo = 0.05;
constexpr double ZoomMaximo = 4.0;

} // namespace

// The picture drawn straight into the part of the area that is exposed, at
// whatever size it has: a zoomed map never exists as one huge bitmap.
class Imagem final : public QLabel {
public:
    using QLabel::QLabel;
    // A null image makes the label paint as a plain QLabel, which is how the "picture not found"
    // text shows.
    QImage figura;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (figura.isNull()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter p(this);
        // Smoothing only when the label's size differs from the image's; at its own size the
        // pixels are drawn as they are.
        p.setRenderHint(QPainter::SmoothPixmapTransform, size() != figura.size());
        // The whole image is stretched to the label's rectangle, and the painter draws only within
        // the exposed region.
        p.drawImage(rect(), figura);
    }
};

Form2::Form2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Maps and photos"));
    criaControles();
    resize(628, 418);
    // A new viewer waits for the first resize before it fits its picture.
    Visor().ajusteArmado = false;
    // Label1 must hold the selector by the time the window is first activated; later activations
    // are ignored through ativado_.
    AoAtivar(this, [this] { primeiraAtivacao(); });
}

void Form2::criaControles() {
    QPalette preto = palette();
    preto.setColor(QPalette::Window, Qt::black);
    setPalette(preto);
    setAutoFillBackground(true);

    // Never shown: it only carries the selector text.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();

    PicLado = new QWidget(this);
    PicLado->setObjectName(QStringLiteral("PicLado"));
    PicLado->setFixedWidth(237);
    PicList = new QWidget(PicLado);
    PicList->setObjectName(QStringLiteral("PicList"));
    QPalette branco = PicList->palette();
    branco.setColor(QPalette::Window, Qt::white);
    PicList->setPalette(branco);
    PicList->setAutoFillBackground(true);
    List1 = new QListWidget(PicList);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFrameShape(QFrame::NoFrame);
    // The selection, not the current row: a list taking the focus makes its
    // first row current without choosing it.
    connect(List1, &QListWidget::itemSelectionChanged, this, &Form2::List1_Click);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPalette(preto);
    Picture1->setAutoFillBackground(true);
    // The area is watched for resizes and right clicks; the label is watched for all mouse input.
    Picture1->installEventFilter(this);
    imagem_ = new Imagem(Picture1);
    Image1 = imagem_;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    // Tracking delivers moves with no button held, so the pointer shape is updated while hovering.
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);

    auto* lista = new QVBoxLayout(PicList);
    lista->setContentsMargins(0, 0, 0, 0);
    lista->addWidget(List1);
    auto* lado = new QVBoxLayout(PicLado);
    lado->setContentsMargins(0, 0, 0, 2);
    lado->addWidget(PicList);
    auto* janela = new QHBoxLayout(this);
    janela->setContentsMargins(0, 0, 0, 0);
    janela->setSpacing(0);
    janela->addWidget(PicLado);
    // The stretch factor gives the picture area all the width left beyond the 237-pixel side
    // panel.
    janela->addWidget(Picture1, 1);

    // Both Return and the keypad's Enter close the viewer from whichever child has the focus.
    for (const QKeySequence& tecla : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* atalho = new QShortcut(tecla, this);
        atalho->setContext(Qt::WidgetWithChildrenShortcut);
        connect(atalho, &QShortcut::activated, this, [this] { FechaJanela(this); });
    }
    FechaComEsc(this);
}

void Form2::primeiraAtivacao() {
    if (ativado_) return;
    ativado_ = true;
    const Seletor s = LeSeletor(Label1->text());
    CarregaLista(s.fotos);
    // An index out of range selects nothing and leaves the area empty. "maps:0" reads as -1, and
    // "maps:20" reads as 19, beyond the 11 maps.
    if (s.indice >= 0 && s.indice < List1->count()) List1->setCurrentRow(s.indice);
}

void Form2::CarregaLista(bool fotos) {
    fotos_ = fotos;
    // The blocker keeps clearing and refilling from reaching List1_Click. With row -1, no picture
    // is loaded until a row is chosen.
    const QSignalBlocker bloqueio(List1);
    List1->clear();
    for (const Figura& f : fotos ? TabelaFotos() : TabelaMapas())
        List1->addItem(QString::fromUtf8(f.titulo));
    List1->setCurrentRow(-1);
}

void Form2::List1_Click() {
    const QList<QListWidgetItem*> escolhidos = List1->selectedItems();
    if (escolhidos.isEmpty()) return;
    const int i = List1->row(escolhidos.first());
    const auto tabela = fotos_ ? TabelaFotos() : TabelaMapas();
    // The row is checked against the table of fotos_, the same table CarregaLista filled the list
    // from.
    if (i < 0 || i >= int(tabela.size())) return;
    const QString titulo = QString::fromUtf8(tabela[size_t(i)].titulo);
    setWindowTitle(titulo);
    QImageReader leitor(CaminhoFigura(QString::fromLatin1(tabela[size_t(i)].arquivo)));
    // A file that is missing or unreadable gives a null image, which goes to mostraFalta.
    figura_ = leitor.read();
    // Ends any drag that was in progress over the previous picture.
    modo_ = 0;
    if (figura_.isNull()) {
        mostraFalta(titulo);
        return;
    }
    Image1->setText(QString());
    imagem_->figura = figura_;
    Image1->update();
    Image1->setStyleSheet(QString());
    // The picture's own size, in the screen's pixels.
    const QSize proprio = figura_.size() / figura_.devicePixelRatio();
    Image1->setGeometry(QRect(Image1->pos(), proprio));
    // Dispoe compares the label's size with this size to decide when to arm the fitting.
    Visor().tamanhoCarregado = proprio;
    Resize();
    atualizaPonteiro();
}

// An unreadable picture would leave the area black and silent.
void Form2::mostraFalta(const QString& titulo) {
    imagem_->figura = QImage();
    Image1->setStyleSheet(QStringLiteral("color: white; background: black;"));
    Image1->setText(titulo + QStringLiteral("\n\npicture not found"));
    // The label covers the whole area, so its centred text sits in the middle of the area.
    Image1->setGeometry(Picture1->rect());
    Image1->unsetCursor();
}

void Form2::Resize() {
    // A minimised window's area size means nothing. With no picture, only the failure text is kept
    // spread over the area.
    if (isMinimized() || figura_.isNull()) {
        if (figura_.isNull() && !Image1->text().isEmpty()) Image1->setGeometry(Picture1->rect());
        return;
    }
    const QSize natural = figura_.size() / figura_.devicePixelRatio();
    Image1->setGeometry(Dispoe(Image1->geometry(), natural, Picture1->size(), Visor()));
    atualizaPonteiro();
}

void Form2::tamanhoProprio() {
    if (figura_.isNull()) return;
    const QSize natural = figura_.size() / figura_.devicePixelRatio();
    const QSize area = Picture1->size();
    // A picture larger than the area gets negative offsets, showing its middle. For example, a
    // picture 1000 wide in an area 400 wide starts at x = -300.
    Image1->setGeometry(
        QRect(QPoint((area.width() - natural.width()) / 2, (area.height() - natural.height()) / 2),
              natural));
    atualizaPonteiro();
}

void Form2::atualizaPonteiro() {
    // The drag cross appears only when the label overflows the area in width or height.
    if (figura_.isNull() || Cabe(Image1->size(), Picture1->size()))
        Image1->unsetCursor();
    else
        Image1->setCursor(ponteiroArrasto());
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picture1) {
        if (event->type() == QEvent::Resize) Resize();
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            menu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        // The area's events are only observed here, never consumed. A right click on the black
        // margin around the picture also opens the menu.
        return QWidget::eventFilter(watched, event);
    }
    if (watched != Image1) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::RightButton)
            menu(e->globalPosition().toPoint());
        else
            Image1_MouseDown(e);
        // Mouse events on the label are consumed so the QLabel does not handle them as well.
        return true;
    }
    case QEvent::MouseMove:
        Image1_MouseMove(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        // A release of any button ends a drag.
        modo_ = 0;
        return true;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) Image1_DblClick();
        return true;
    case QEvent::Wheel:
        if (static_cast<QWheelEvent*>(event)->modifiers() & Qt::ControlModifier) {
            Image1_Wheel(static_cast<QWheelEvent*>(event));
            return true;
        }
        // A wheel turn without Ctrl goes on to the base filter.
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Form2::Image1_MouseDown(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton && event->button() != Qt::MiddleButton) return;
    if (figura_.isNull()) return;
    // Mode 2 records a click on a picture that fits; Image1_MouseMove moves the picture only in
    // mode 1. The anchor is in the label's own coordinates.
    modo_ = Cabe(Image1->size(), Picture1->size()) ? 2 : 1;
    ancora_ = event->position().toPoint();
}

void Form2::Image1_MouseMove(QMouseEvent* event) {
    atualizaPonteiro();
    if (modo_ != 1) return;
    const PassoArrasto passo =
        Arrasta(Image1->geometry(), Picture1->size(), ancora_, event->position().toPoint());
    ancora_ = passo.ancora;
    Image1->move(passo.posicao);
}

void Form2::Image1_DblClick() {
    if (figura_.isNull()) return;
    const QSize natural = figura_.size() / figura_.devicePixelRatio();
    const QRect ajustada = Ajusta(natural, Picture1->size());
    // The geometry must match exactly. A fitted picture goes back to its own size; any other
    // layout, including one fitted before a resize, is fitted anew.
    if (Image1->geometry() == ajustada)
        tamanhoProprio();
    else {
        Image1->setGeometry(ajustada);
        atualizaPonteiro();
    }
    modo_ = 0;
}

void Form2::Image1_Wheel(QWheelEvent* event) {
    if (figura_.isNull() || event->angleDelta().y() == 0) return;
    const QSize natural = figura_.size() / figura_.devicePixelRatio();
    double fator = event->angleDelta().y() > 0 ? PassoZoom : 1 / PassoZoom;
    const double escala = double(Image1->width()) / natural.width();
    // For example, a label 1000 wide for a picture 500 wide has a scale of 2. One step up asks for
    // 2.5 and gets the full 1.25. At a scale of 3.5, the 4.375 asked for is held to 4, so the
    // factor becomes about 1.143.
    fator = qBound(ZoomMinimo, escala * fator, ZoomMaximo) / escala;
    // Amplia works on the label's geometry, which is in the area's coordinates, so the wheel
    // position is mapped there.
    const QPoint centro = Image1->mapTo(Picture1, event->position().toPoint());
    Image1->setGeometry(Amplia(Image1->geometry(), centro, fator));
    atualizaPonteiro();
}

void Form2::menu(const QPoint& global) {
    // Focusing and activating this subwindow first lets the shared menu act on this viewer.
    setFocus();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
    FrmMenu::instancia().mostra(this, global);
}

void Form2::imprime() {
    if (figura_.isNull()) return;
    // The page gets the loaded image at its pixel size, drawn from the origin, not as zoomed on
    // screen.
    ImprimeFigura(this, figura_.size(), [this](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QPoint(0, 0), figura_);
    });
}

void Form2::closeEvent(QCloseEvent* event) {
    // A maximised viewer would hand its state to the next window the frame activates.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (frame->isMaximized()) frame->showNormal();
    QWidget::closeEvent(event);
}
