/*
 * Builds the end-of-game score box from three counts the caller hands in: the mark, the questions
 * answered and the wrong answers. Each is a bold value beside a plain caption in a three-row grid,
 * with OK beneath. Perguntas::EXIBEPERGUNTA runs it modally when a game ends, and zeroes the game
 * only after it closes.
 */
#include "FrmPlacar.h"

#include "Perguntas.h"
#include "PerguntasLogica.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Every caption and value shares the 12-point font; only the values are bold.
QLabel* rotulo(const QString& texto, const char* nome, bool negrito, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    QFont f = l->font();
    f.setPointSize(12);
    f.setBold(negrito);
    l->setFont(f);
    return l;
}

} // namespace

FrmPlacar::FrmPlacar(int certas, int respondidas, int erradas, QWidget* parent)
    : QDialog(parent, CaixaDoQuiz | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FrmPlacar"));
    setModal(true);

    Label1 = rotulo(QStringLiteral("Sua Pontuação:"), "Label1", false, this);
    // TextoNota turns the counts into a mark out of 10: 7 right of 10 shows 7, and 2 of 3 shows
    // 6.6.
    Label2 = rotulo(TextoNota(certas, respondidas), "Label2", true, this);
    Label3 = rotulo(QStringLiteral("Nº de perguntas:"), "Label3", false, this);
    Label4 = rotulo(QString::number(respondidas), "Label4", true, this);
    Label5 = rotulo(QStringLiteral("Erros:"), "Label5", false, this);
    Label6 = rotulo(QString::number(erradas), "Label6", true, this);
    QFont grande = Label2->font();
    grande.setPointSize(20);
    Label2->setFont(grande);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(28, 20, 28, 16);
    grade->setHorizontalSpacing(16);
    grade->setVerticalSpacing(10);
    grade->addWidget(Label1, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grade->addWidget(Label2, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grade->addWidget(Label3, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    grade->addWidget(Label4, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grade->addWidget(Label5, 2, 0, Qt::AlignRight | Qt::AlignVCenter);
    grade->addWidget(Label6, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    // OK spans both columns of the last row, centred under the pairs.
    grade->addWidget(Command1, 3, 0, 1, 2, Qt::AlignCenter);
    grade->setRowMinimumHeight(3, 44);
    setFixedSize(sizeHint().expandedTo(QSize(280, 0)));
}

void FrmPlacar::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentraNaTela(this);
}
