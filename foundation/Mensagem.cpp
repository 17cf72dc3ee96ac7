#include "Mensagem.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace {

std::function<int(const Mensagem&)>& mensagens() {
    static std::function<int(const Mensagem&)> f;
    return f;
}

std::function<bool(const QString&)>& desktop() {
    static std::function<bool(const QString&)> f;
    return f;
}

} // namespace

int MsgBox(QWidget* parent, const QString& texto, Botoes botoes, Icone icone,
           const QString& titulo) {
    const Mensagem m{texto, titulo.isEmpty() ? QStringLiteral("Lumora") : titulo, botoes, icone};
    if (mensagens()) return mensagens()(m);

    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setWindowTitle(m.titulo);
    box.setText(m.texto);
    switch (icone) {
    case Icone::Nenhum:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icone::Informacao:
        box.setIcon(QMessageBox::Information);
        break;
    case Icone::Pergunta:
        box.setIcon(QMessageBox::Question);
        break;
    case Icone::Exclamacao:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icone::Critico:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    switch (botoes) {
    case Botoes::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Botoes::SimNao:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Botoes::OkCancelar:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return RespSim;
    case QMessageBox::No:
        return RespNao;
    case QMessageBox::Cancel:
        return RespCancelar;
    default:
        return botoes == Botoes::OkCancelar && !box.clickedButton() ? RespCancelar : RespOk;
    }
}

bool AbreNoDesktop(const QString& fileOrUrl) {
    if (desktop()) return desktop()(fileOrUrl);
    const QUrl url = QFileInfo::exists(fileOrUrl) ? QUrl::fromLocalFile(fileOrUrl)
                                                  : QUrl(fileOrUrl, QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

void InterceptaMensagens(std::function<int(const Mensagem&)> interceptor) {
    mensagens() = std::move(interceptor);
}

void InterceptaDesktop(std::function<bool(const QString&)> interceptor) {
    desktop() = std::move(interceptor);
}
