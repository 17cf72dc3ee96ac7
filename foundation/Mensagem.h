#pragma once
// The one way windows talk to the user in boxes with fixed texts, and the one
// way they hand a file or address to the desktop. Tests install an
// interceptor instead of letting a modal box block or a program start.

#include <QString>

#include <functional>

class QWidget;

enum class Botoes { Ok, SimNao, OkCancelar };
enum class Icone { Nenhum, Informacao, Pergunta, Exclamacao, Critico };
// Answers keep the classic values so callers can compare them as numbers.
enum Resposta : int { RespOk = 1, RespCancelar = 2, RespSim = 6, RespNao = 7 };

struct Mensagem {
    QString texto;
    QString titulo; // "Lumora" when the caller gives none
    Botoes botoes = Botoes::Ok;
    Icone icone = Icone::Nenhum;
};

// Shows text in a modal box and returns the button pressed.
int MsgBox(QWidget* parent, const QString& texto, Botoes botoes = Botoes::Ok,
           Icone icone = Icone::Nenhum, const QString& titulo = QString());

// Opens a file or address with the desktop's handler; false when that fails.
bool AbreNoDesktop(const QString& fileOrUrl);

// While set, MsgBox returns the interceptor's answer and AbreNoDesktop reports
// the target to it instead of opening anything.
void InterceptaMensagens(std::function<int(const Mensagem&)> interceptor);
void InterceptaDesktop(std::function<bool(const QString&)> interceptor);
