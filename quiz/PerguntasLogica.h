#pragma once
// The Bible quiz without its windows: the question file bible.tes, the draw
// of a question against the recently-asked list of quiz.dat, where the right
// answer stands on screen, the counters of a game and its mark.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <functional>

// bible.tes holds fixed records of 290 bytes, numbered from 1, no header:
// question, four answers (the first the right one) and the passage reference,
// each UTF-8 padded on the right with spaces.
constexpr int TamanhoRegistro = 290;
constexpr int TamanhoPergunta = 100;
constexpr int TamanhoResposta = 35;
constexpr int TamanhoReferencia = 50;

constexpr int PerguntasPorJogo = 10;
// quiz.dat keeps at most this many characters of the recently-asked list.
constexpr int TamanhoLista = 150;

struct Pergunta {
    QString pergunta;
    std::array<QString, 4> respostas; // respostas[0] is the right one
    QString referencia;
};

// The fields of one record, trimmed of spaces; a short record reads as far as it goes.
Pergunta LeRegistro(QByteArrayView registro);

// The record for p, each field padded to its byte length. Empty, with erro
// saying which field and why, when a field is empty or does not fit (a field
// is never cut, so no character is split).
QByteArray GravaRegistro(const Pergunta& p, QString* erro = nullptr);

// bible.tes in the program folder; quiz.dat in the user folder.
QString ArquivoPerguntas();
QString ArquivoQuiz();

// Every whole record of the file; empty when the file is missing, unreadable
// or shorter than one record.
QList<Pergunta> LePerguntas(const QString& arquivo);

// Which answer (0..3, 0 the right one) stands on rows 1..4 when the right one
// belongs at position p (1..4).
std::array<int, 4> Disposicao(int p);

// The list's last 150 characters.
QString CortaLista(const QString& lista);
// True when n stands in the list as a whole entry: ",n," with the list's
// first entry counted as well.
bool NaLista(const QString& lista, int n);

// "N de M": right answers and questions answered, run together.
QString TextoStatus(int certas, int respondidas);
// The mark out of 10: the whole percentage of right answers, divided by 10,
// as a decimal number ("7", "6.6"); "0" before any answer.
QString TextoNota(int certas, int respondidas);

// The quiz's random source: a number in [0, 1), from one generator seeded
// once. Tests give their own source; an empty function restores the generator.
double SorteioQuiz();
void DefineFonteQuiz(std::function<double()> fonte);

// One quiz: the questions, the list, the question shown and the counters.
class Jogo {
public:
    // Reads the questions and the recently-asked list. False when the file
    // holds no question, and the quiz cannot be played.
    bool carrega(const QString& arquivo = ArquivoPerguntas());

    int total() const { return int(perguntas_.size()); }
    // Record n (1..total()).
    const Pergunta& pergunta(int n) const { return perguntas_[n - 1]; }

    // Draws the next question, writes the list to quiz.dat and places the
    // right answer. Returns the record number. A question is never asked
    // twice in one game, nor again while it stands in the list, unless the
    // file has too few questions for that.
    int sorteia();

    // The answer texts, row 1..4 at index 0..3, for the question shown.
    std::array<QString, 4> respostasNaTela() const;

    // Answers with row i (1..4); true when right. Counts the answer.
    bool responde(int i);

    bool fimDeJogo() const { return respondidas_ >= PerguntasPorJogo; }
    // Back to zero answers: a new game.
    void zera();

    int numero() const { return numero_; }
    int posicao() const { return posicao_; }
    const Pergunta& atual() const { return pergunta(numero_); }
    int respondidas() const { return respondidas_; }
    int certas() const { return certas_; }
    int erradas() const { return erradas_; }
    const QString& lista() const { return lista_; }
    // False once quiz.dat could not be written.
    bool listaGravada() const { return listaGravada_; }

private:
    bool livre(int n) const;

    QList<Pergunta> perguntas_;
    QString lista_;
    QSet<int> feitas_; // asked in this game
    int numero_ = 0;
    int posicao_ = 1;
    int respondidas_ = 0;
    int certas_ = 0;
    int erradas_ = 0;
    bool listaGravada_ = true;
};
