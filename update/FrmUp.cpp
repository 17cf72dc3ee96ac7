/*
 * Downloads the installer once the window first shows, with the progress bar following each
 * percent DL reports. A finished file is checked against the offered SHA-256. A match is opened
 * with the desktop and sets encerrar(); anything else deletes the file and opens the download
 * page. A failed or cancelled transfer gets a short message. Esc during the download cancels it
 * through the shared identifier instead of closing the window.
 */
#include "FrmUp.h"

#include "DL.h"
#include "UpLogica.h"
#include "foundation/Mensagem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The one identifier this window gives both Download and CancelDownload, so Esc reaches the
// transfer that is running.
const QString Identificador = QStringLiteral("Id");

} // namespace

FrmUp::FrmUp(const ResultadoUpdate& oferta, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), oferta_(oferta),
      dl_(new DL(this)) {
    setObjectName(QStringLiteral("FrmUp"));
    setModal(true);
    setWindowTitle(QStringLiteral(" Kestrin Update"));

    Label1 = new QLabel(QStringLiteral("Kestrin - Update do ") + TituloPrograma(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont titulo = Label1->font();
    titulo.setBold(true);
    Label1->setFont(titulo);
    Label2 = new QLabel(QStringLiteral("Downloading the latest version ..."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    XP_ProgressBar1 = new QProgressBar(this);
    XP_ProgressBar1->setObjectName(QStringLiteral("XP_ProgressBar1"));
    XP_ProgressBar1->setRange(0, 100);
    XP_ProgressBar1->setValue(0);
    XP_ProgressBar1->setTextVisible(true);
    XP_ProgressBar1->setMinimumWidth(320);
    XP_ProgressBar1->setStyleSheet(
        QStringLiteral("QProgressBar { border: 1px solid #808080; text-align: center; }"
                       "QProgressBar::chunk { background-color: rgb(0, 192, 0); }"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(XP_ProgressBar1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

FrmUp::~FrmUp() = default;

void FrmUp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // ativado_ keeps a second show from starting another download; the zero-delay timer lets the
    // window appear before Form_Activate blocks.
    if (ativado_) return;
    ativado_ = true;
    QTimer::singleShot(0, this, &FrmUp::Form_Activate);
}

void FrmUp::reject() {
    if (baixando_)
        dl_->CancelDownload(Identificador);
    else
        QDialog::reject();
}

void FrmUp::Form_Activate() {
    // Paints the freshly shown window before the long download call.
    QCoreApplication::processEvents();
    const QString arquivo = ArquivoInstalador(oferta_.endereco);
    // The documents folder may not exist yet; mkpath creates it, and does nothing when it is
    // already there.
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    baixando_ = true;
    const int resultado = dl_->Download(
        oferta_.endereco.toString(QUrl::FullyEncoded), arquivo,
        [this](int percent) { XP_ProgressBar1->setValue(percent); }, Identificador, tempoLimite);
    baixando_ = false;

    const QString pagina = PaginaDownload();
    // A Completo result with no file on disk goes to the second branch, which sends the user to
    // the download page instead.
    if (resultado == DL::Completo && QFileInfo::exists(arquivo)) {
        const Conferencia c = ConfereSha256(arquivo, oferta_.sha256);
        if (c == Conferencia::Confere) {
            // The desktop's package installer takes it from here and asks
            // the user to confirm; nothing downloaded is run by us.
            if (AbreNoDesktop(arquivo, this)) {
                MsgBox(this, MsgFechaParaAtualizar());
                encerrar_ = true;
            }
        } else {
            // SemSoma lands here too, so a file that could not be checked is deleted just like one
            // that does not match.
            QFile::remove(arquivo);
            MsgBox(this, MsgNaoConferido(c, pagina), Botoes::Ok, Icone::Exclamacao);
            AbreEnderecoNoDesktop(QUrl(pagina), this);
        }
    } else if (resultado == DL::Completo) {
        MsgBox(this, MsgArquivoNaoEncontrado(pagina));
        AbreEnderecoNoDesktop(QUrl(pagina), this);
    } else {
        // Cancelado and Incompleto both end here with the same message.
        MsgBox(this, MsgFalhaDownload);
    }
    // The window closes in every case, and FrmSobre then reads encerrar().
    accept();
}
