#pragma once
// The quiz window: ten questions drawn from bible.tes, each with four answers
// on numbered rows; a click on a row's badge or its answer answers it.

#include "PerguntasLogica.h"

#include <QDialog>

#include <array>

class QFrame;
class QLabel;

// The four quiz windows stay above the rest while they are open.
constexpr Qt::WindowFlags CaixaDoQuiz = Qt::Dialog | Qt::WindowStaysOnTopHint;
// Puts a shown window in the middle of its screen.
void CentraNaTela(QWidget* janela);

class Perguntas final : public QDialog {
    Q_OBJECT
public:
    explicit Perguntas(QWidget* parent = nullptr);

    // Opens the quiz modally over parent and returns when it closes. When no
    // question can be read the user is told where they were looked for and
    // nothing opens.
    static void mostra(QWidget* parent);
    // The quiz on the screen, or null.
    static Perguntas* aberta();

    // False when bible.tes held no question.
    bool carregado() const { return carregado_; }
    const Jogo& jogo() const { return jogo_; }

    // The next question, or the score box and the end of the game.
    void EXIBEPERGUNTA();
    // "right de answered" in Label9.
    void ExibeStatus();

    QLabel* Label6 = nullptr;         // the question
    std::array<QLabel*, 5> Image{};   // 1..4: the digit badges
    std::array<QLabel*, 5> Label1{};  // 1..4: the answers
    QLabel* Label11 = nullptr;        // "Correct"
    QLabel* Label9 = nullptr;         // the status
    QLabel* Label7 = nullptr;         // "Exit"
    std::array<QFrame*, 2> Image10{}; // 0: status background, 1: behind "Exit"

public Q_SLOTS:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void criaControles();
    void Form_Load();
    void Responde(int i);

    Jogo jogo_;
    bool carregado_ = false;
    bool avisouLista_ = false;
    bool respondendo_ = false;
};
