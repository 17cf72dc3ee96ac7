/*
 * Shows the weights-and-measures table as a drawing on a white, scrolling picture, with a
 * transparent widget over each unit's name and a print button where the drawing places it. One
 * DesenhoMedidas, owned by the window, supplies the size, the painting, the name areas, their
 * labels and the print spot. The picture paints from it, and printing draws it again onto the
 * printer. eventFilter builds clicks on a name area from a press and a release, then opens the
 * dictionary at that area's label through the window-opening service.
 */
#include "FrmMedidas.h"

#include "DesenhoMedidas.h"
#include "foundation/Janela.h"
#include "foundation/Saida.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class Quadro final : public QWidget {
public:
    // Fixed to the drawing's size, so the scroll area scrolls instead of squeezing the picture.
    Quadro(const DesenhoMedidas& desenho, QWidget* parent) : QWidget(parent), desenho_(desenho) {
        setFixedSize(desenho.tamanho());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        desenho_.desenha(painter);
    }

private:
    // A reference only: the drawing belongs to FrmMedidas and must stay alive while this widget
    // paints.
    const DesenhoMedidas& desenho_;
};

// A printer drawn in the table's dark blue, so it reads on the white picture
// whatever icons the skin chose for dark windows.
QIcon iconeImpressora() {
    QIcon icone;
    // Pixmaps at 32 and 64 pixels let QIcon pick the closer size for the display.
    for (const int lado : {32, 64}) {
        QPixmap pixmap(lado, lado);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The shapes below sit on a 32-unit grid; at 64 pixels the scale is 2, so every shape
        // doubles.
        p.scale(lado / 32.0, lado / 32.0);
        const QColor azul(0x1B, 0x2F, 0x6B);
        p.setPen(QPen(azul, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 9)); // paper going in
        p.setBrush(azul);
        p.drawRoundedRect(QRectF(3, 11, 26, 12), 2.5, 2.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 18, 16, 11)); // the printed page
        p.setPen(QPen(azul, 1.2));
        for (const double y : {21.5, 24.0, 26.5})
            p.drawLine(QLineF(11, y, 21, y));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7F, 0xD1, 0x7F));
        p.drawEllipse(QPointF(25.5, 14.5), 1.3, 1.3);
        // The painter is ended before the pixmap is stored, so the icon gets the finished drawing.
        p.end();
        icone.addPixmap(pixmap);
    }
    return icone;
}

} // namespace

FrmMedidas::FrmMedidas(QWidget* parent)
    : QWidget(parent), desenho_(std::make_unique<DesenhoMedidas>()) {
    setObjectName(QStringLiteral("FrmMedidas"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Weights and Measures"));
    // 12735 and 9675 twips divided by 15 give 849 by 645 pixels.
    resize(12735 / 15, 9675 / 15);

    // The picture stays white whatever the skin: it is a printed table.
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    branco.setColor(QPalette::Base, Qt::white);

    Rolagem = new QScrollArea(this);
    Rolagem->setObjectName(QStringLiteral("Rolagem"));
    Rolagem->setFrameShape(QFrame::NoFrame);
    // Centred while the window is wider than the table, at the left edge
    // otherwise; its top stays put.
    Rolagem->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Not resizable, so the picture keeps its fixed size and scroll bars appear when the window is
    // smaller.
    Rolagem->setWidgetResizable(false);
    Rolagem->viewport()->setAutoFillBackground(true);
    Rolagem->viewport()->setPalette(branco);
    // By name, so the rule stays on the viewport and the names' areas over
    // the picture stay transparent.
    Rolagem->viewport()->setObjectName(QStringLiteral("fundoMedidas"));
    Rolagem->viewport()->setStyleSheet(QStringLiteral("#fundoMedidas { background: white; }"));

    // The reference points into desenho_, which the initializer list built before this body runs.
    Picture1 = new Quadro(*desenho_, Rolagem);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Rolagem->setWidget(Picture1);

    const QList<QRect>& areas = desenho_->areas();
    // The assert fires only in debug builds; the loop's second bound stops a shorter list from
    // being read past its end, which leaves the remaining Image2 entries null.
    Q_ASSERT(areas.size() == NumeroAreas);
    for (int i = 0; i < NumeroAreas && i < areas.size(); ++i) {
        auto* area = new QWidget(Picture1);
        area->setObjectName(QStringLiteral("Image2_%1").arg(i));
        area->setGeometry(areas[i]);
        area->setCursor(Qt::PointingHandCursor);
        // The tooltip is the same label a click opens in the dictionary.
        area->setToolTip(desenho_->etiquetas()[i]);
        // Areas are plain widgets with no click signal; eventFilter supplies one.
        area->installEventFilter(this);
        Image2[size_t(i)] = area;
    }

    Image1 = new QToolButton(Picture1);
    Image1->setObjectName(QStringLiteral("Image1"));
    // A child of the picture, so it scrolls with the table.
    Image1->setGeometry(desenho_->lugarImpressao());
    Image1->setIcon(iconeImpressora());
    Image1->setIconSize(QSize(32, 32));
    // It sits on the white picture in every skin.
    Image1->setStyleSheet(QStringLiteral(
        "QToolButton#Image1 { background: transparent; border: 1px solid transparent; }"
        "QToolButton#Image1:hover { background: #EAF0FA; border: 1px solid #9DB3D8;"
        " border-radius: 4px; }"
        "QToolButton#Image1:pressed { background: #D5E0F3; }"));
    Image1->setAutoRaise(true);
    Image1->setToolTip(QStringLiteral("Print"));
    Image1->setCursor(Qt::PointingHandCursor);
    connect(Image1, &QToolButton::clicked, this, &FrmMedidas::Image1_Click);

    auto* janela = new QVBoxLayout(this);
    janela->setContentsMargins(0, 0, 0, 0);
    janela->addWidget(Rolagem);

    FechaComEsc(this);
}

FrmMedidas::~FrmMedidas() = default;

void FrmMedidas::Image2_Click(int index) {
    // Nothing happens when no window-opening service is set.
    if (abridor()) abridor()->abreDicionario(desenho_->etiquetas()[index]);
}

void FrmMedidas::Image1_Click() {
    // Printing uses the drawing's own size and the same desenha call the picture paints with.
    ImprimeFigura(this, desenho_->tamanho(), [this](QPainter& p) { desenho_->desenha(p); });
}

bool FrmMedidas::eventFilter(QObject* watched, QEvent* event) {
    const auto t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    for (int i = 0; i < NumeroAreas; ++i) {
        // Other mouse buttons on an area, and every event on other watched objects, fall through
        // to the base filter.
        if (watched != Image2[size_t(i)] || mouse->button() != Qt::LeftButton) continue;
        if (t == QEvent::MouseButtonPress) {
            pressionada_ = i;
        } else {
            // A click is a press and a release on the same name.
            const bool clique = pressionada_ == i &&
                                Image2[size_t(i)]->rect().contains(mouse->position().toPoint());
            // Cleared on every left release, so a later release without a new press never clicks.
            // For example, press on area 2 and move off before releasing: the release still
            // reaches area 2, but its rect no longer holds the point, so nothing opens.
            pressionada_ = -1;
            if (clique) Image2_Click(i);
        }
        // Left presses and releases on an area are consumed here.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
