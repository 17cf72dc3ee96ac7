/*
 * Runs the quiz window and turns its clicks into game steps, leaving the rules to the Jogo it
 * owns. mostra keeps one window at a time, tracked through a static guarded pointer. The
 * constructor builds the controls and loads the questions, and EXIBEPERGUNTA draws each question
 * and fills the four rows. Clicks reach eventFilter, which sends a row to Responde or closes on
 * Exit. Responde shows FrmCorreta or Frmtrecho, scores the answer and moves on, and every way out
 * passes through done, which zeroes the game.
 */
#include "Perguntas.h"

#include "FrmCorreta.h"
#include "FrmPlacar.h"
#include "Frmtrecho.h"
#include "foundation/Mensagem.h"

#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// 8325 x 4800 twips, 15 to a pixel.
constexpr int Largura = 8325 / 15;
constexpr int Altura = 4800 / 15;
constexpr int LadoSelo = 30;

// A QPointer nulls itself when its window is destroyed, so aberta never hands back a deleted quiz;
// the constructor stores each new window here.
QPointer<Perguntas>& instancia() {
    static QPointer<Perguntas> quiz;
    return quiz;
}

// The digit badge of an answer row ("selo"): a dark blue disc with the
// row's number.
QPixmap selo(int digito, qreal escala) {
    // Drawn in the 30-pixel logical square while the pixel map holds escala times as many pixels:
    // at a ratio of 2 it is 60 by 60, shown at 30 by 30.
    QPixmap pixmap(QSize(LadoSelo, LadoSelo) * escala);
    pixmap.setDevicePixelRatio(escala);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient fundo(QPointF(LadoSelo * 0.35, LadoSelo * 0.3), LadoSelo * 0.8);
    fundo.setColorAt(0, QColor(0x3a, 0x5f, 0xc8));
    fundo.setColorAt(1, QColor(0, 0, 128));
    p.setBrush(fundo);
    p.setPen(QPen(QColor(0xd8, 0xd8, 0xdb), 1.5));
    p.drawEllipse(QRectF(1, 1, LadoSelo - 2, LadoSelo - 2));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, LadoSelo, LadoSelo), Qt::AlignCenter, QString::number(digito));
    return pixmap;
}

QFont negrito12(QFont f) {
    f.setPointSize(12);
    f.setBold(true);
    return f;
}

} // namespace

void CentraNaTela(QWidget* janela) {
    // Falls back to the primary screen when the window reports none, and leaves the window where
    // it is when there is no screen at all.
    const QScreen* s = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect tela = s->availableGeometry();
    const QRect moldura = janela->frameGeometry();
    // Example: an available area 1920 wide starting at 0 and a frame 555 wide give x = (1920 -
    // 555) / 2 = 682.
    janela->move(tela.x() + (tela.width() - moldura.width()) / 2,
                 tela.y() + (tela.height() - moldura.height()) / 2);
}

Perguntas::Perguntas(QWidget* parent)
    : QDialog(parent, CaixaDoQuiz | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Perguntas"));
    setWindowTitle(QStringLiteral("Quiz biblical"));
    setModal(true);
    instancia() = this;
    criaControles();
    Form_Load();
}

void Perguntas::mostra(QWidget* parent) {
    if (Perguntas* quiz = aberta()) {
        quiz->raise();
        quiz->activateWindow();
        return;
    }
    // The guarded pointer turns null if the window is destroyed while exec runs, and deleting null
    // does nothing.
    QPointer<Perguntas> quiz = new Perguntas(parent);
    // A file with no readable question gives a window with nothing to ask; it is deleted unshown
    // and the user is told which path was tried.
    if (!quiz->carregado()) {
        delete quiz;
        MsgBox(parent,
               QStringLiteral("The quiz questions could not be read.\nThey were looked for in:\n%1")
                   .arg(QDir::toNativeSeparators(ArquivoPerguntas())),
               Botoes::Ok, Icone::Exclamacao);
        return;
    }
    quiz->exec();
    delete quiz;
}

Perguntas* Perguntas::aberta() {
    Perguntas* quiz = instancia();
    return quiz && quiz->isVisible() ? quiz : nullptr;
}

void Perguntas::criaControles() {
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFont(negrito12(Label6->font()));
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label6->setMinimumHeight(QFontMetrics(Label6->font()).lineSpacing() * 3);

    auto* respostas = new QGridLayout;
    respostas->setHorizontalSpacing(12);
    respostas->setVerticalSpacing(8);
    respostas->setColumnStretch(1, 1);
    // Slot 0 of Image and Label1 stays null; rows run 1..4, so a row's index is the number
    // Responde compares with the right position.
    for (int i = 1; i <= 4; ++i) {
        QLabel* badge = new QLabel(this);
        badge->setObjectName(QStringLiteral("Image%1").arg(i));
        badge->setPixmap(selo(i, devicePixelRatioF()));
        badge->setFixedSize(LadoSelo, LadoSelo);
        badge->setCursor(Qt::PointingHandCursor);
        QLabel* resposta = new QLabel(this);
        resposta->setObjectName(QStringLiteral("Label1_%1").arg(i));
        resposta->setFont(negrito12(resposta->font()));
        resposta->setCursor(Qt::PointingHandCursor);
        resposta->setMinimumHeight(LadoSelo);
        respostas->addWidget(badge, i - 1, 0);
        respostas->addWidget(resposta, i - 1, 1);
        Image[size_t(i)] = badge;
        Label1[size_t(i)] = resposta;
    }

    // The status strip: "Correct" and the count on the left, "Exit" on the right.
    Image10[0] = new QFrame(this);
    Image10[0]->setObjectName(QStringLiteral("Image10_0"));
    Image10[0]->setFrameShape(QFrame::StyledPanel);
    Image10[0]->setFrameShadow(QFrame::Sunken);
    Label11 = new QLabel(QStringLiteral("Correct"), Image10[0]);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label9 = new QLabel(Image10[0]);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setFont(negrito12(Label9->font()));
    auto* status = new QHBoxLayout(Image10[0]);
    status->setContentsMargins(10, 4, 10, 4);
    status->addWidget(Label11);
    status->addWidget(Label9);
    status->addStretch();

    Image10[1] = new QFrame(this);
    Image10[1]->setObjectName(QStringLiteral("Image10_1"));
    Image10[1]->setFrameShape(QFrame::StyledPanel);
    Image10[1]->setFrameShadow(QFrame::Raised);
    Image10[1]->setCursor(Qt::PointingHandCursor);
    Label7 = new QLabel(QStringLiteral("Exit"), Image10[1]);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFont(negrito12(Label7->font()));
    Label7->setCursor(Qt::PointingHandCursor);
    auto* saida = new QHBoxLayout(Image10[1]);
    saida->setContentsMargins(18, 4, 18, 4);
    saida->addWidget(Label7);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(Image10[0], 1);
    rodape->addWidget(Image10[1]);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 10);
    layout->setSpacing(10);
    layout->addWidget(Label6);
    layout->addLayout(respostas);
    layout->addStretch();
    layout->addLayout(rodape);
    setFixedSize(Largura, Altura);

    // Clicks and hovers on these controls reach eventFilter, which answers a row or closes the
    // quiz.
    for (QWidget* l : std::initializer_list<QWidget*>{Image[1], Image[2], Image[3], Image[4],
                                                      Label1[1], Label1[2], Label1[3], Label1[4],
                                                      Label7, Image10[0], Image10[1]})
        l->installEventFilter(this);
    // The pointer moving over "Exit" and the strips around it recolours "Exit".
    for (QWidget* w : std::initializer_list<QWidget*>{Label7, Image10[0], Image10[1]})
        w->setMouseTracking(true);
}

void Perguntas::Form_Load() {
    // If nothing was read the window stays without a question, and mostra discards it before it is
    // ever shown.
    carregado_ = jogo_.carrega();
    if (!carregado_) return;
    EXIBEPERGUNTA();
    ExibeStatus();
}

void Perguntas::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentraNaTela(this);
}

void Perguntas::ExibeStatus() {
    Label9->setText(TextoStatus(jogo_.certas(), jogo_.respondidas()));
}

void Perguntas::EXIBEPERGUNTA() {
    // When fimDeJogo holds, the score box comes first. Then the counts are zeroed so the status
    // reads 0 de 0, and the window closes as Accepted.
    if (jogo_.fimDeJogo()) {
        FrmPlacar placar(jogo_.certas(), jogo_.respondidas(), jogo_.erradas(), this);
        placar.exec();
        jogo_.zera();
        ExibeStatus();
        done(QDialog::Accepted);
        return;
    }
    ExibeStatus();
    jogo_.sorteia();
    // A failed save of the recent-questions list is reported only once for each window, however
    // many later draws fail too.
    if (!jogo_.listaGravada() && !avisouLista_) {
        avisouLista_ = true;
        MsgBox(this,
               QStringLiteral("The list of questions asked lately could not be saved in:\n%1")
                   .arg(QDir::toNativeSeparators(ArquivoQuiz())),
               Botoes::Ok, Icone::Exclamacao);
    }
    Label6->setText(jogo_.atual().pergunta);
    // Row r shows the answer Disposicao places there, so the right answer stands on row
    // jogo_.posicao().
    const std::array<QString, 4> linhas = jogo_.respostasNaTela();
    for (size_t i = 0; i < 4; ++i)
        Label1[i + 1]->setText(linhas[i]);
}

void Perguntas::Responde(int i) {
    // One answer at a time, even if a click arrives while a box is closing.
    if (respondendo_ || jogo_.numero() == 0) return;
    // The flag turns away clicks that arrive while a result box runs its own event loop, so one
    // question is never scored twice.
    respondendo_ = true;
    const int p = jogo_.posicao();
    if (i == p) {
        FrmCorreta correta(this);
        correta.exec();
    } else {
        Frmtrecho trecho(p, jogo_.atual().referencia, this);
        trecho.exec();
    }
    // Scored only after the box closes; the status then shows the new count before EXIBEPERGUNTA
    // draws the next question or ends the game.
    jogo_.responde(i);
    ExibeStatus();
    respondendo_ = false;
    EXIBEPERGUNTA();
}

bool Perguntas::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        // "Exit" turns blue under the pointer and back on the strip around it.
        // A move that "Exit" leaves unhandled reaches the strip under it too.
        const bool sobreExit =
            watched == Label7 ||
            (watched == Image10[1] && event->type() == QEvent::MouseMove &&
             Label7->geometry().contains(static_cast<QMouseEvent*>(event)->position().toPoint()));
        // Over Exit the text turns blue; on either strip away from Exit it goes plain again; on a
        // badge or answer it is left as it is.
        const QString cor = sobreExit ? QStringLiteral("color: blue;")
                            : watched == Image10[0] || watched == Image10[1] ? QString()
                                                                             : Label7->styleSheet();
        // Set only on a change, since every mouse move over the tracked strips comes through here.
        if (cor != Label7->styleSheet()) Label7->setStyleSheet(cor);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QWidget*>(watched);
        // A click is a press and a release on the same control.
        if (label && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            // Exit and both strips close the quiz as Rejected, which also zeroes the game through
            // done.
            if (label == Label7 || label == Image10[0] || label == Image10[1]) {
                done(QDialog::Rejected);
                return true;
            }
            // A badge and its answer label answer the same row.
            for (int i = 1; i <= 4; ++i)
                if (label == Image[size_t(i)] || label == Label1[size_t(i)]) {
                    Responde(i);
                    return true;
                }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Perguntas::done(int result) {
    // Every close comes here, whether by Exit, the close button, Esc or the end of a game, so the
    // next opening starts from zero.
    jogo_.zera();
    ExibeStatus();
    QDialog::done(result);
}
