/*
 * Shows the special-days reading window: a combo filled from TabelaComemorativos picks the day,
 * and each change of choice puts that day's text from TextoComemorativo into the locked pane
 * through MostraRecuado. The Print button passes the pane to ImprimeJanela.
 */
#include "FrmComemorativos.h"

#include "ComemorativosLogica.h"
#include "foundation/Janela.h"
#include "foundation/PalavrasQuentes.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmComemorativos::FrmComemorativos(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmComemorativos"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Bible reading for special days"));
    // Controls first, since criaLayout places them; the size is set once the layout exists.
    criaControles();
    criaLayout();
    resize(600, 420);

    {
        // The first entry added would be chosen at once; the day is shown once, below.
        const QSignalBlocker block(Combo1);
        for (const DiaComemorativo& dia : TabelaComemorativos())
            Combo1->addItem(dia.entrada);
        Combo1->setCurrentIndex(0);
    }
    Combo1_Click();
}

void FrmComemorativos::criaControles() {
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Label1 = new QLabel(QStringLiteral("Bible reading for special days"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont titleFont = Label1->font();
    titleFont.setPointSizeF(13.5);
    titleFont.setBold(true);
    Label1->setFont(titleFont);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    QFont comboFont = Combo1->font();
    comboFont.setPointSizeF(9.75);
    Combo1->setFont(comboFont);
    // Eight rows, as many as TotalComemorativos, so every day shows in the open list without
    // scrolling.
    Combo1->setMaxVisibleItems(8);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });

    // The ampersand makes Alt+P the button's shortcut.
    Command1 = new QPushButton(QStringLiteral("&Print"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Rich1 = new RichTextBox(this);
    LigaPalavrasQuentes(Rich1, this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->setLocked(true);

    FechaComEsc(this);
}

void FrmComemorativos::criaLayout() {
    auto* strip = new QHBoxLayout(Picture1);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addWidget(Label1);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(Picture1);
    // The stretch pushes Print to the right edge, away from the title strip.
    top->addStretch(1);
    top->addWidget(Command1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->setSpacing(4);
    main->addLayout(top);
    main->addWidget(Combo1);
    // Stretch 1 gives the pane all the height left under the combo.
    main->addWidget(Rich1, 1);
}

void FrmComemorativos::Combo1_Click() {
    // An empty combo gives index -1, for which TextoComemorativo returns an empty string.
    MostraRecuado(Rich1, TextoComemorativo(Combo1->currentIndex()));
}

void FrmComemorativos::Command1_Click() {
    ImprimeJanela(this, Rich1);
}
