/*
 * Builds the fixed-size notice dialog shown before an export and saves the user's wish to hide it.
 * The constructor creates two wrapped labels, the check box and a default OK button, then fixes
 * the size from the layout. OK runs confirma, which writes aviso=1 under [system] in the file
 * given to the constructor. It reports a failed write in a message box and closes the dialog as
 * accepted either way.
 */
#include "FrmAviso.h"

#include "Config.h"
#include "Mensagem.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmAviso::FrmAviso(const QString& arquivoAviso, QWidget* parent)
    // A dialog owned by its window stays out of the task bar.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      arquivoAviso_(arquivoAviso) {
    setObjectName(QStringLiteral("FrmAviso"));
    setWindowTitle(QStringLiteral("Aviso"));

    Label1 =
        new QLabel(QStringLiteral("O seu editor de textos será aberto com documento temporário "
                                  "contendo o conteúdo da janela atual."),
                   this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 =
        new QLabel(QStringLiteral("Se desejar manter o arquivo que será aberto, bastará salva-lo "
                                  "em seu editor de textos, com outro nome, na pasta \"Meus "
                                  "documentos\" por exemplo."),
                   this);
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* label : {Label1, Label2})
        label->setWordWrap(true);

    Check1 = new QCheckBox(QStringLiteral("Não exibir mais este aviso"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // As the default button, OK is pressed by Enter.
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &FrmAviso::confirma);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(Check1);
    botoes->addStretch(1);
    botoes->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addStretch(1);
    layout->addLayout(botoes);

    // 6615 x 2175 twips, grown where the fonts need more room.
    const int largura = qMax(441, minimumSizeHint().width());
    // The height comes from the layout at that width so the wrapped labels fit; a result of -1 (no
    // height-for-width) falls back to 145.
    setFixedSize(largura, qMax(145, heightForWidth(largura)));
}

void FrmAviso::confirma() {
    // Nothing is written unless the box is ticked, and a failed write is only reported.
    if (Check1->isChecked() && !EscreveConfig(QStringLiteral("system"), QStringLiteral("aviso"),
                                              QStringLiteral("1"), arquivoAviso_)) {
        MsgBox(this,
               QStringLiteral("Your choice not to show this notice again could not be saved in "
                              "%1. The notice will appear again at the next export.")
                   .arg(QDir::toNativeSeparators(arquivoAviso_)),
               Botoes::Ok, Icone::Exclamacao, QStringLiteral("Aviso"));
    }
    // The dialog is accepted even when the save failed.
    accept();
}
