#pragma once
// The one way windows talk to the user in boxes with fixed texts, and the one
// way they hand a file or address to the desktop. Tests install an
// interceptor instead of letting a modal box block or a program start.

#include <QString>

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
    QString alternativa; // text of the extra button, if any
};

// Shows text in a modal box and returns the button pressed. A non-empty
// alternativa adds a button with that text, answered by RespAlternativa.
int MsgBox(QWidget* parent, const QString& texto, Botoes botoes = Botoes::Ok,
           Icone icone = Icone::Nenhum, const QString& titulo = QString(),
           const QString& alternativa = QString());

// Opens a local file with the desktop's handler for its type. When that
// fails the user is told, with the file's path so it can be opened by hand.
bool AbreNoDesktop(const QString& file, QWidget* parent = nullptr);

// Opens an address (mailto:, https:) with the desktop's handler; it is never
// taken for a file path. When that fails the user is told the address.
bool AbreEnderecoNoDesktop(const QUrl& url, QWidget* parent = nullptr);

// A file name to save to, asked in the desktop's save dialog; empty when the
// user cancels.
QString PedeArquivoParaSalvar(QWidget* parent, const QString& titulo, const QString& sugestao,
                              const QString& filtro);

// While set, MsgBox returns the interceptor's answer, AbreNoDesktop and
// AbreEnderecoNoDesktop report the target (a path, or the address as text)
// and take its answer instead of opening anything, and PedeArquivoParaSalvar
// returns its answer (given the title and the suggested name).
void InterceptaMensagens(std::function<int(const Mensagem&)> interceptor);
void InterceptaDesktop(std::function<bool(const QString&)> interceptor);
void InterceptaDialogoArquivo(
    std::function<QString(const QString& titulo, const QString& sugestao)> interceptor);

// Settings files that exist but cannot be read are reported through MsgBox,
// once each.
void AvisaConfigIlegivel();
