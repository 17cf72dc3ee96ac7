#include "FrmPromessas.h"

#include "PromessasLogica.h"
#include "foundation/Mensagem.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>

namespace {

// The box is laid out in twips, as designed; 15 to a pixel.
constexpr int px(int twips) {
    return twips / 15;
}

constexpr int Largura = 7500 / 15;
constexpr int Altura = 2220 / 15;
constexpr int AlturaVerso = 1020 / 15;
constexpr int DuracaoDeslize = 250; // ms
constexpr int MargemDireita = 12;

// The box keeps its own colours whatever the main window's skin.
const char* const Estilo = R"(
QLabel { background: transparent; color: #3b2a12; }
#Label2 { color: #800000; }
#Label6 { color: #5a4630; }
QCheckBox { background: transparent; }
)";

// The one promise box, while it is open.
QPointer<FrmPromessas>& instancia() {
    static QPointer<FrmPromessas> box;
    return box;
}

// A font ("fonte") of the given family, size and style.
QFont fonte(const char* family, double points, bool bold, bool italic) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace

FrmPromessas::FrmPromessas(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FrmPromessas"));
    setModal(true);
    instancia() = this;
    criaControles();
    Form_Load();
}

void FrmPromessas::mostra(QWidget* parent) {
    if (FrmPromessas* box = aberta()) {
        box->raise();
        box->activateWindow();
        return;
    }
    QPointer<FrmPromessas> box = new FrmPromessas(parent);
    box->exec();
    // The parent may have taken the box with it meanwhile.
    delete box;
}

FrmPromessas* FrmPromessas::aberta() {
    FrmPromessas* box = instancia();
    return box && box->isVisible() ? box : nullptr;
}

void FrmPromessas::criaControles() {
    setStyleSheet(QString::fromLatin1(Estilo));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fonte("Times New Roman", 12.75, false, true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(fonte("Times New Roman", 14.25, true, true));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setCursor(Qt::PointingHandCursor);

    Label6 = new QLabel(QStringLiteral("X"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFont(fonte("Arial", 15.75, true, false));
    Label6->setCursor(Qt::PointingHandCursor);
    Label6->adjustSize();
    Label6->move(px(7110), px(135));

    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Label3 = new QLabel(QStringLiteral("Show to start"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->adjustSize();

    // The verse area is as tall as the longest promise needs, so no verse is
    // cut short and the box keeps one size from draw to draw.
    int alturaVerso = AlturaVerso;
    const QFontMetrics metricas(Label1->font());
    const int largura = px(7245);
    for (int n = 1; n <= TotalPromessas; ++n) {
        const QRect r =
            metricas.boundingRect(QRect(0, 0, largura, 10000), Qt::TextWordWrap, TextoPromessa(n));
        alturaVerso = qMax(alturaVerso, r.height() + metricas.descent());
    }
    const int extra = alturaVerso - AlturaVerso;
    Label1->setGeometry(px(195), px(750), largura, alturaVerso);
    Check1->adjustSize();
    Check1->move(px(180), px(1890) + extra + (px(195) - Check1->height()) / 2);
    Label3->move(px(450), px(1875) + extra);
    Label2->move(px(5640), px(1785) + extra);
    setFixedSize(Largura, Altura + extra);

    for (QLabel* l : {Label1, Label2, Label6, Label3})
        l->installEventFilter(this);
}

void FrmPromessas::Form_Load() {
    // The box starts just below the bottom edge and slides up when shown.
    const QRect tela = telaDisponivel();
    move(tela.x() + (tela.width() - width()) / 2, tela.y() + tela.height());
    ExibeVerso();
    Check1->setChecked(PromessasAoIniciar());
}

void FrmPromessas::ExibeVerso() {
    numero_ = SorteiaPromessa();
    Label1->setText(TextoPromessa(numero_));
    Label2->setText(Promessa(numero_));
    posicionaReferencia();
}

void FrmPromessas::posicionaReferencia() {
    // Sized to its text and kept clear of the right edge, so a long book name
    // still fits inside the box.
    Label2->adjustSize();
    Label2->move(width() - MargemDireita - Label2->width(), Label2->y());
}

QRect FrmPromessas::telaDisponivel() const {
    const QScreen* s = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void FrmPromessas::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (deslize_) return;
    const QRect tela = telaDisponivel();
    const QPoint fim(x(), tela.y() + (tela.height() - height()) / 2);
    deslize_ = new QPropertyAnimation(this, "pos", this);
    deslize_->setDuration(DuracaoDeslize);
    deslize_->setStartValue(pos());
    deslize_->setEndValue(fim);
    deslize_->setEasingCurve(QEasingCurve::OutCubic);
    deslize_->start();
}

void FrmPromessas::terminaDeslize() {
    if (deslizando()) deslize_->setCurrentTime(deslize_->duration());
}

bool FrmPromessas::deslizando() const {
    return deslize_ && deslize_->state() == QAbstractAnimation::Running;
}

void FrmPromessas::keyPressEvent(QKeyEvent* event) {
    terminaDeslize();
    QDialog::keyPressEvent(event);
}

void FrmPromessas::mousePressEvent(QMouseEvent* event) {
    terminaDeslize();
    QDialog::mousePressEvent(event);
}

bool FrmPromessas::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        terminaDeslize();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        // A click is a press and a release on the same label.
        if (label && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            if (label == Label2)
                ExibeVerso();
            else if (label == Label1 || label == Label6)
                accept();
            else if (label == Label3)
                Check1->toggle();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmPromessas::done(int result) {
    terminaDeslize();
    if (!gravado_) {
        gravado_ = true;
        if (!GravaPromessas(Check1->isChecked()))
            MsgBox(this, QStringLiteral("The choice \"Show to start\" could not be saved."),
                   Botoes::Ok, Icone::Exclamacao);
    }
    QDialog::done(result);
}

void FrmPromessas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient fundo(0, 0, 0, height());
    fundo.setColorAt(0, QColor(0xfb, 0xf4, 0xdc));
    fundo.setColorAt(1, QColor(0xe8, 0xd4, 0xa0));
    p.fillRect(rect(), fundo);
    // A raised dialog frame: light on the top and left, dark on the right and bottom.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(QColor(0xff, 0xff, 0xff));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
}
