/*
 * Builds the modal box that tells the player an answer was right: a bold centred line over one OK
 * button, kept above other windows by CaixaDoQuiz. Perguntas::Responde runs it with exec and
 * scores the answer only once it closes.
 */
#include "FrmCorreta.h"

#include "Perguntas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmCorreta::FrmCorreta(QWidget* parent) : QDialog(parent, CaixaDoQuiz) {
    setObjectName(QStringLiteral("FrmCorreta"));
    setWindowTitle(QStringLiteral(" Congratulations"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Your answer is correct"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setPointSize(12);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setAlignment(Qt::AlignCenter);

    Command1 = new QPushButton(QStringLiteral("OK&"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    // OK ends exec with Accepted; being the default button, it also answers Enter.
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(Command1);
    botoes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 14);
    layout->setSpacing(14);
    layout->addWidget(Label1);
    layout->addLayout(botoes);
    // Fixed at its natural size, widened to at least 300 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

void FrmCorreta::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentraNaTela(this);
}
