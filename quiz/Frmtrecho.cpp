/*
 * Builds the box shown after a wrong answer. A red heading names the row that held the right
 * answer. Below it a locked rich-text pane holds the question's passage, which ExtraiTrecho looks
 * up from the reference. The box opens centred over the quiz window rather than the screen.
 */
#include "Frmtrecho.h"

#include "Perguntas.h"
#include "foundation/Janela.h"
#include "foundation/RichTextBox.h"
#include "foundation/Trecho.h"

#include <QLabel>
#include <QVBoxLayout>

Frmtrecho::Frmtrecho(int posicao, const QString& referencia, QWidget* parent)
    : QDialog(parent, CaixaDoQuiz) {
    setObjectName(QStringLiteral("Frmtrecho"));
    setWindowTitle(QStringLiteral("Incorrect   (Esc to close)"));
    setModal(true);

    Label1 = new QLabel(
        QStringLiteral("Incorrect: The correct answer is:") + QString::number(posicao), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setPointSize(12);
    f.setBold(true);
    Label1->setFont(f);

    Rich1 = new RichTextBox(this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    // ExtraiTrecho normalises its argument in place, so it works on a copy and the caller's string
    // stays untouched.
    QString ref = referencia;
    MostraRecuado(Rich1, ExtraiTrecho(ref));
    Rich1->setLocked(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(Label1);
    layout->addWidget(Rich1, 1);
    resize(480, 300);
}

void Frmtrecho::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Over the middle of the quiz, so the eye need not travel.
    if (const QWidget* quiz = parentWidget()) {
        const QRect q = quiz->frameGeometry();
        // Centres on the quiz's frame: a quiz at x 100 that is 555 wide, with a box whose frame is
        // 480 wide, gives x = 100 + 277 - 240 = 137.
        move(q.left() + q.width() / 2 - frameGeometry().width() / 2,
             q.top() + q.height() / 2 - frameGeometry().height() / 2);
    }
    // Dark red, or the colour a dark skin gives dark red in its panes.
    Rich1->ensurePolished();
    // Read after polishing so the pane's style has set its colours; an invalid colour falls back
    // to plain dark red.
    const QColor vermelho =
        Rich1->corVermelhoEscuro().isValid() ? Rich1->corVermelhoEscuro() : QColor(128, 0, 0);
    Label1->setStyleSheet(QStringLiteral("color: %1;").arg(vermelho.name()));
    Rich1->setFocus();
}
