#include "Mensagem.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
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

std::function<QString(const QString&, const QString&)>& arquivos() {
    static std::function<QString(const QString&, const QString&)> f;
    return f;
}

QMessageBox::Icon iconeDe(Icone icone) {
    switch (icone) {
    case Icone::Informacao:
        return QMessageBox::Information;
    case Icone::Pergunta:
        return QMessageBox::Question;
    case Icone::Exclamacao:
        return QMessageBox::Warning;
    case Icone::Critico:
        return QMessageBox::Critical;
    case Icone::Nenhum:
        break;
    }
    return QMessageBox::NoIcon;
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
    box.setIcon(iconeDe(icone));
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

int Escolhe(QWidget* parent, const QString& texto, const QStringList& escolhas, Icone icone,
            const QString& titulo) {
    Mensagem m{texto, titulo.isEmpty() ? QStringLiteral("Lumora") : titulo, Botoes::Ok, icone,
               escolhas};
    if (mensagens()) {
        const int answer = mensagens()(m) - RespEscolha;
        return answer >= 0 && answer < escolhas.size() ? answer : -1;
    }
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setWindowTitle(m.titulo);
    box.setText(m.texto);
    box.setIcon(iconeDe(icone));
    QList<QPushButton*> buttons;
    for (const QString& text : escolhas)
        buttons << box.addButton(text, QMessageBox::AcceptRole);
    // Esc closes the box without choosing.
    QPushButton* none = box.addButton(QMessageBox::Cancel);
    box.setEscapeButton(none);
    if (!buttons.isEmpty()) box.setDefaultButton(buttons.first());
    box.exec();
    return int(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

QString PedeArquivoSalvar(QWidget* parent, const QString& titulo, const QString& sugestao,
                          const QString& filtro) {
    if (arquivos()) return arquivos()(titulo, sugestao);
    // Tests that capture messages must never meet a real dialog.
    if (mensagens()) return {};
    return QFileDialog::getSaveFileName(parent, titulo, sugestao, filtro);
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

void InterceptaArquivos(std::function<QString(const QString&, const QString&)> interceptor) {
    arquivos() = std::move(interceptor);
}
