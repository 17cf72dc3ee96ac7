#pragma once
// The one way windows talk to the user in boxes with fixed texts, and the one
// way they hand a file or address to the desktop. Tests install an
// interceptor instead of letting a modal box block or a program start.

#include <QString>
#include <QStringList>

#include <functional>

class QUrl;
class QWidget;

enum class Botoes { Ok, SimNao, OkCancelar };
enum class Icone { Nenhum, Informacao, Pergunta, Exclamacao, Critico };
// Answers keep the classic values so callers can compare them as numbers.
enum Resposta : int {
    RespOk = 1,
    RespCancelar = 2,
    RespSim = 6,
    RespNao = 7,
    RespAlternativa = 100
};

struct Mensagem {
    QString texto;
    QString titulo; // "Lumora" when the caller gives none
    Botoes botoes = Botoes::Ok;
    Icone icone = Icone::Nenhum;
    QString alternativa;  // text of the extra button of a MsgBox, if any
    QStringList escolhas; // the buttons of an Escolhe box, in order
};

// An interceptor answers an Escolhe box with RespEscolha + the index of a
// button; any other answer counts as closing the box (Esc).
constexpr int RespEscolha = 100;

// Shows text in a modal box and returns the button pressed. A non-empty
// alternativa adds a button with that text, answered by RespAlternativa.
int MsgBox(QWidget* parent, const QString& texto, Botoes botoes = Botoes::Ok,
           Icone icone = Icone::Nenhum, const QString& titulo = QString(),
           const QString& alternativa = QString());

// A box whose buttons carry the caller's texts; returns the index of the
// button pressed, or -1 when the box is closed with Esc or its close button.
int Escolhe(QWidget* parent, const QString& texto, const QStringList& escolhas,
            Icone icone = Icone::Exclamacao, const QString& titulo = QString());

// The file dialog for saving; empty when cancelled. While messages are
// intercepted it answers through InterceptaArquivos, or as cancelled.
QString PedeArquivoSalvar(QWidget* parent, const QString& titulo, const QString& sugestao,
                          const QString& filtro);

// The file dialog for opening an existing file; empty when cancelled.
// Intercepted like PedeArquivoSalvar.
QString PedeArquivoAbrir(QWidget* parent, const QString& titulo, const QString& pasta,
                         const QString& filtro);

// Opens a local file with the desktop's handler for its type. When that
// fails the user is told, with the file's path so it can be opened by hand.
bool AbreNoDesktop(const QString& file, QWidget* parent = nullptr);

// Opens an address (mailto:, https:) with the desktop's handler; it is never
// taken for a file path. When that fails the user is told the address.
bool AbreEnderecoNoDesktop(const QUrl& url, QWidget* parent = nullptr);

// While set, MsgBox returns the interceptor's answer, AbreNoDesktop and
// AbreEnderecoNoDesktop report the target (a path, or the address as text)
// and take its answer instead of opening anything.
void InterceptaMensagens(std::function<int(const Mensagem&)> interceptor);
void InterceptaDesktop(std::function<bool(const QString&)> interceptor);
// Receives the dialog's title and suggested path, returns the chosen path.
void InterceptaArquivos(std::function<QString(const QString&, const QString&)> interceptor);

// Settings files that exist but cannot be read are reported through MsgBox,
// once each.
void AvisaConfigIlegivel();
