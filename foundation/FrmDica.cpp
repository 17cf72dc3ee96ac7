#include "FrmDica.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The pointing hand of the hot-spots, drawn in a 19 x 23 box with the tip of
// the index finger at (6, 0).
QPainterPath contornoMao() {
    QPainterPath mao;
    const auto dedo = [&mao](double x, double y, double w, double h) {
        QPainterPath p;
        p.addRoundedRect(QRectF(x, y, w, h), w / 2, w / 2);
        mao = mao.united(p);
    };
    dedo(4, 0, 4, 14);       // index
    dedo(8, 6, 3.5, 9);      // middle
    dedo(11.5, 7, 3.5, 8.5); // ring
    dedo(15, 8.5, 3.5, 7);   // little
    QPainterPath palma;
    palma.addRoundedRect(QRectF(4, 10.5, 14.5, 10), 3, 3);
    mao = mao.united(palma);
    QPainterPath polegar;
    polegar.addRoundedRect(QRectF(-1.75, -4.5, 3.5, 9), 1.75, 1.75);
    mao = mao.united(QTransform().translate(3.2, 15.5).rotate(-38).map(polegar));
    QPainterPath punho;
    punho.addRect(QRectF(6, 20, 10, 3));
    return mao.united(punho);
}

void desenhaMao(QPainter& painter, QPointF ponta, double escala) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(ponta);
    painter.scale(escala, escala);
    painter.translate(-6, 0);
    QPen traco(Qt::black, 1.1);
    traco.setCosmetic(true);
    traco.setJoinStyle(Qt::RoundJoin);
    painter.setPen(traco);
    painter.setBrush(Qt::white);
    painter.drawPath(contornoMao().simplified());
    // Where the fingers part.
    painter.drawLine(QPointF(8, 7), QPointF(8, 11.5));
    painter.drawLine(QPointF(11.5, 8), QPointF(11.5, 12));
    painter.drawLine(QPointF(15, 9.5), QPointF(15, 12.5));
    painter.restore();
}

// The white box of the example: the word as a pane shows it, with the hand
// resting on it.
class ExemploDica final : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override { return QLabel::sizeHint() + espacoDaMao(); }
    QSize minimumSizeHint() const override { return QLabel::minimumSizeHint() + espacoDaMao(); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        const QFontMetrics fm(font());
        const QRect area = contentsRect();
        const QPointF ponta(area.left() + fm.horizontalAdvance(QStringLiteral("guerras de Can")),
                            area.top() + fm.ascent() * 0.7);
        desenhaMao(painter, ponta, fm.height() / 15.0);
    }

private:
    // Room below and beside the word for the hand, which is drawn 1.5 lines high.
    QSize espacoDaMao() const {
        const int linha = fontMetrics().height();
        return {linha / 2, linha * 5 / 4};
    }
};

} // namespace

FrmDica::FrmDica(QWidget* parent)
    // A dialog owned by its window stays out of the task bar.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("FrmDica"));
    setWindowTitle(QStringLiteral("Dica"));

    Label1 = new QLabel(QStringLiteral("Nas telas do programa, Ao passar o cursor do mouse sobre o "
                                       "texto, caso o cursor fique em forma de mão;"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));

    Label2 = new QLabel(QStringLiteral("Exemplo:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Own style sheets: a skin's rules for labels must not restyle the example.
    Label2->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));

    Picture1 = new ExemploDica(QStringLiteral("guerras de Canaã;"), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setStyleSheet(QStringLiteral(
        "background: white; color: black; border: 1px solid #7a7a7a; padding: 3px 6px;"));

    Label3 =
        new QLabel(QStringLiteral("Significa que a palavra consta no dicionário;   então clique "
                                  "para abrir o dicionário com a definição da palavra. "),
                   this);
    Label3->setObjectName(QStringLiteral("Label3"));
    for (QLabel* label : {Label1, Label3})
        label->setWordWrap(true);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Default and cancel at once: Enter presses it, Escape closes the dialog.
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto* exemplo = new QHBoxLayout;
    exemplo->addWidget(Label2);
    exemplo->addWidget(Picture1);
    exemplo->addStretch(1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    layout->addWidget(Label1);
    layout->addLayout(exemplo);
    layout->addWidget(Label3);
    layout->addStretch(1);
    layout->addLayout(botoes);

    // 5250 x 1680 twips, grown where the fonts need more room.
    const int largura = qMax(350, minimumSizeHint().width());
    setFixedSize(largura, qMax(112, heightForWidth(largura)));
}

void FrmDica::centraSobre(const QWidget* over) {
    QRect area;
    if (over)
        area = QRect(over->mapToGlobal(QPoint(0, 0)), over->size());
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Places the client area, as mapToGlobal measures it; move() would place
    // the frame.
    setGeometry(area.left() + area.width() / 2 - width() / 2,
                area.top() + area.height() / 2 - height() / 2, width(), height());
}

void FrmDica::mostraCentrado(QWidget* over) {
    FrmDica dica(over);
    dica.centraSobre(over);
    dica.exec();
}
