/*
 * Routes every message box, file dialog and desktop hand-off through three replaceable hooks held
 * in function-local statics; when a hook is set, the real dialog or desktop call is skipped and
 * the hook's answer is used. MsgBox and Escolhe first build a Mensagem, so a hook sees the same
 * text, title and buttons a real box would show. Real boxes map QMessageBox results onto Resposta
 * values or button indices. The Intercepta functions set or clear the hooks, and
 * AvisaConfigIlegivel registers a reporter with the settings code.
 */
#include "Mensagem.h"

#include "Config.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

// An empty std::function means not intercepted. Each hook lives in a function static, so it exists
// before first use whatever the initialisation order.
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

// Nenhum, and any value outside the listed cases, gives a box with no icon.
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

int MsgBox(QWidget* parent, const QString& texto, Botoes botoes, Icone icone, const QString& titulo,
           const QString& alternativa) {
    // An empty title is replaced by the program's name, both for the real box and for what an
    // interceptor sees.
    const Mensagem m{texto,       titulo.isEmpty() ? QStringLiteral("Lumora") : titulo,
                     botoes,      icone,
                     alternativa, {}};
    if (mensagens()) return mensagens()(m);

    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setWindowTitle(m.titulo);
    box.setText(m.texto);
    // Paths and addresses in a message can be copied from it.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setIcon(iconeDe(icone));
    switch (botoes) {
    case Botoes::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Botoes::SimNao:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Yes is the default, so Enter answers yes.
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Botoes::OkCancelar:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    }
    QPushButton* extra = nullptr;
    if (!alternativa.isEmpty()) {
        extra = box.addButton(alternativa, QMessageBox::ActionRole);
        extra->setObjectName(QStringLiteral("MsgBoxAlternativa"));
    }
    const int pressed = box.exec();
    // Checked before the exec result, because a custom button does not return a standard button
    // value from exec; clickedButton identifies it.
    if (extra && box.clickedButton() == extra) return RespAlternativa;
    switch (pressed) {
    case QMessageBox::Yes:
        return RespSim;
    case QMessageBox::No:
        return RespNao;
    case QMessageBox::Cancel:
        return RespCancelar;
    default:
        // Reached by Ok and by a box closed without a standard answer. In an Ok-Cancel box with no
        // button clicked, that counts as cancel; otherwise it counts as Ok.
        return botoes == Botoes::OkCancelar && !box.clickedButton() ? RespCancelar : RespOk;
    }
}

int Escolhe(QWidget* parent, const QString& texto, const QStringList& escolhas, Icone icone,
            const QString& titulo) {
    Mensagem m{texto,      titulo.isEmpty() ? QStringLiteral("Lumora") : titulo,
               Botoes::Ok, icone,
               QString(),  escolhas};
    if (mensagens()) {
        // For example, a hook answer of 102 gives index 2, valid with three choices. RespOk (1)
        // gives -99, which becomes -1, the same as Esc.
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
    // The file hook takes precedence over the message hook. It receives only the title and the
    // suggestion, not the filter.
    if (arquivos()) return arquivos()(titulo, sugestao);
    // Tests that capture messages must never meet a real dialog.
    if (mensagens()) return {};
    return QFileDialog::getSaveFileName(parent, titulo, sugestao, filtro);
}

QString PedeArquivoAbrir(QWidget* parent, const QString& titulo, const QString& pasta,
                         const QString& filtro) {
    if (arquivos()) return arquivos()(titulo, pasta);
    if (mensagens()) return {};
    return QFileDialog::getOpenFileName(parent, titulo, pasta, filtro);
}

bool AbreNoDesktop(const QString& file, QWidget* parent) {
    // The absolute path is used for the existence check and the messages. A desktop hook receives
    // file exactly as given.
    const QString caminho = QFileInfo(file).absoluteFilePath();
    const bool aberto = desktop() ? desktop()(file)
                                  : QFileInfo::exists(caminho) &&
                                        QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
    if (aberto) return true;
    // Separates a missing file from one the desktop had no handler for, so the user is told which
    // case happened.
    if (QFileInfo::exists(caminho))
        MsgBox(parent,
               QStringLiteral("No program on this desktop could open the file\n\n%1\n\n"
                              "It is kept there, so you can open it yourself.")
                   .arg(QDir::toNativeSeparators(caminho)),
               Botoes::Ok, Icone::Exclamacao);
    else
        MsgBox(parent,
               QStringLiteral("The file\n\n%1\n\nwas not found, so it could not be opened.")
                   .arg(QDir::toNativeSeparators(caminho)),
               Botoes::Ok, Icone::Exclamacao);
    return false;
}

bool AbreEnderecoNoDesktop(const QUrl& url, QWidget* parent) {
    const bool aberto = desktop()
                            ? desktop()(url.toString())
                            : url.isValid() && !url.isLocalFile() && QDesktopServices::openUrl(url);
    if (!aberto) {
        const QString endereco =
            url.scheme() == QLatin1String("mailto") ? url.path() : url.toString();
        MsgBox(parent,
               QStringLiteral("No program on this desktop could open the address\n\n%1\n\n"
                              "You can copy it into the program you use for it.")
                   .arg(endereco),
               Botoes::Ok, Icone::Exclamacao);
    }
    return aberto;
}

void InterceptaMensagens(std::function<int(const Mensagem&)> interceptor) {
    // Passing an empty function restores the real boxes. The same applies to the other two hooks.
    mensagens() = std::move(interceptor);
}

void InterceptaDesktop(std::function<bool(const QString&)> interceptor) {
    desktop() = std::move(interceptor);
}

void InterceptaArquivos(std::function<QString(const QString&, const QString&)> interceptor) {
    arquivos() = std::move(interceptor);
}

void AvisaConfigIlegivel() {
    // The reporter passed to the settings code shows its box with no parent window, naming the
    // unreadable file in native path form.
    AoNaoLerConfig([](const QString& file) {
        MsgBox(nullptr,
               QStringLiteral("The settings file %1 exists but could not be read. Lumora leaves "
                              "it as it is and keeps its settings for this session only; check "
                              "that the file can be read.")
                   .arg(QDir::toNativeSeparators(file)),
               Botoes::Ok, Icone::Exclamacao);
    });
}
