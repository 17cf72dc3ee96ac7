#pragma once
// Dictionary hot words on a text pane: while the pointer rests on a word the
// dictionary knows, the pane shows the hand, and a click acts on that word.
// A pane opts in once; the window says what a click does.

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class RichTextBox;
class UsaAbridor;

class PalavrasQuentes final : public QObject {
public:
    enum class Variante {
        Padrao,      // dictionary words
        Referencias, // and passage references, in the dictionary's own pane
        Cabecalhos,  // and headings between middle dots, in the verse finder's results
    };

    // What lies under the pointer, as the last move found it.
    struct Alvo {
        enum class Tipo { Nada, Palavra, Referencia, Cabecalho };
        Tipo tipo = Tipo::Nada;
        QString texto;      // the word, the reference, or "·HEADING·" with its dots
        int paragrafo = -1; // the pane's paragraph it lies in
    };
    using AoClicar = std::function<void(const Alvo&)>;
    // Headings a window finds on its own where the middle-dot scan does not
    // reach (anywhere on a heading's line, say): "·HEADING·" or "".
    using CabecalhoExtra = std::function<QString(const QPoint& naJanela, int& paragrafo)>;

    PalavrasQuentes(RichTextBox* pane, Variante variante, AoClicar aoClicar);

    void defineCabecalhoExtra(CabecalhoExtra extra) { extra_ = std::move(extra); }

    // The hovered word: the last word found under the pointer (the reference,
    // when that is what the hand stands for).
    const QString& palavra() const { return palavra_; }
    // The run of reference characters under the pointer (references variant).
    const QString& referencia() const { return referencia_; }
    const Alvo& alvo() const { return alvo_; }

    // Finds what lies at a point of the pane's viewport and sets the pointer.
    void passaMouse(const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RichTextBox* pane_;
    Variante variante_;
    AoClicar aoClicar_;
    CabecalhoExtra extra_;
    QString palavra_;
    QString referencia_;
    Alvo alvo_;
    QPoint pressionado_;
};

// The standard hot words of a window's pane: a click opens the dictionary at
// the word through the window's Abridor.
PalavrasQuentes* LigaPalavrasQuentes(RichTextBox* pane, const UsaAbridor* janela);
