/*
 * Builds the About dialog: an icon, the title and version line, two link labels and an OK button,
 * laid out at a fixed size. Each time the dialog is shown, the links pick their colour from the
 * skin, judged by the title line's text colour. The update link runs the check inside this call
 * while events keep running. It then either shows the service's message, or asks whether to
 * upgrade and opens FrmUp. When FrmUp handed the installer to the desktop, the dialog ends with
 * Encerrar so the caller can quit.
 */
#include "FrmSobre.h"

#include "FrmUp.h"
#include "GetUpdate.h"
#include "SobreLogica.h"
#include "foundation/Mensagem.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Dark blue of the standard palette, and the blue the dark skins show it as.
const QColor AzulEscuro(0, 0, 128);
const QColor AzulNoEscuro(0x8a, 0xb4, 0xf8);

} // namespace

// Starts in the colour for a light skin; the owning dialog's showEvent switches it once the skin
// is known.
Vinculo::Vinculo(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    defineFundoEscuro(false);
    setCursor(Qt::PointingHandCursor);
}

void Vinculo::defineFundoEscuro(bool escuro) {
    const QColor cor = escuro ? AzulNoEscuro : AzulEscuro;
    // A skin's rule for labels must not win over the link's colour.
    setStyleSheet(QStringLiteral("color: %1;").arg(cor.name()));
    // The palette gets the same colour as the style sheet, so both agree.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, cor);
    setPalette(p);
}

// The click fires only for a left-button release that is still inside the label, so pressing and
// then dragging off the link does nothing.
void Vinculo::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

FrmSobre::FrmSobre(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmSobre"));
    setModal(true);
    setWindowTitle(QStringLiteral(" About the ") + TituloPrograma());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QIcon(QStringLiteral(":/sobre/lumora-128.png")).pixmap(96, 96));
    Image1->setAlignment(Qt::AlignCenter);

    Label1 = new QLabel(LinhaTitulo(VersaoLocal()), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont titulo = Label1->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.3);
    Label1->setFont(titulo);

    Label7 = new Vinculo(QStringLiteral("Contact us"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label10 = new Vinculo(QStringLiteral("Update"), this);
    Label10->setObjectName(QStringLiteral("Label10"));

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);

    auto* vinculos = new QHBoxLayout;
    vinculos->addWidget(Label7);
    vinculos->addSpacing(24);
    vinculos->addWidget(Label10);
    vinculos->addStretch();
    vinculos->addWidget(Command1);

    auto* texto = new QVBoxLayout;
    texto->addStretch();
    texto->addWidget(Label1);
    texto->addStretch();
    texto->addLayout(vinculos);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Image1);
    layout->addSpacing(12);
    layout->addLayout(texto);
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Label7, &Vinculo::clicked, this, &FrmSobre::Label7_Click);
    connect(Label10, &Vinculo::clicked, this, &FrmSobre::Label10_Click);
}

void FrmSobre::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The title line carries the skin's text colour: light text, dark skin.
    const bool escuro = Label1->palette().color(QPalette::WindowText).lightness() > 150;
    Label7->defineFundoEscuro(escuro);
    Label10->defineFundoEscuro(escuro);
}

void FrmSobre::reject() {
    // The check has the window's event loop; it closes once the check ends.
    if (!verificando_) QDialog::reject();
}

void FrmSobre::Label7_Click() {
    AbreEnderecoNoDesktop(QUrl(PaginaContato()), this);
}

// The whole check runs inside this call. GetUpdate waits while events keep running, so
// verificando_ blocks a second click and reject() while it lasts, and OK is disabled so accept
// cannot close the dialog mid-check.
void FrmSobre::Label10_Click() {
    if (verificando_) return;
    verificando_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Command1->setEnabled(false);
    const ResultadoUpdate r = GetUpdate(EnderecoServicoUpdate(), tempoLimite);
    QApplication::restoreOverrideCursor();
    Command1->setEnabled(true);
    verificando_ = false;

    // SemResposta and Atualizado both end here, showing the no-connection or already-latest text
    // the result carries.
    if (r.estado != ResultadoUpdate::Nova) {
        MsgBox(this, r.mensagem);
        return;
    }
    if (MsgBox(this, PerguntaAtualizar(VersaoLocal(), r.versao), Botoes::SimNao, Icone::Pergunta) !=
        RespSim)
        return;
    FrmUp up(r, this);
    up.tempoLimite = tempoLimite;
    up.exec();
    // exec() of this dialog then returns Encerrar (2) instead of Accepted, which tells the caller
    // to end the program.
    if (up.encerrar()) done(Encerrar);
}
