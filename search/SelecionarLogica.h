#pragma once
// The verse finder's search: every verse of a scope that holds one text, any
// of several texts or all of them, collected under the heading of its chapter.
// The window, lumora-cli and the benchmarks share it; nothing here needs a
// widget.

#include "foundation/RichText.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class FrmBib;

// The search box split at every "/", each text trimmed; a "/" at the end or two
// in a row give an empty text. A box without "/" gives one text.
QStringList apuravarias(const QString& palavras);
// True when no text of the box is shorter than two characters.
bool validavarias(const QString& palavras);

// The message for a box of several texts that validavarias rejects.
QString mensagemVariasInvalidas();

// Most texts one search takes: each costs a pass over the testaments, and
// a box of thousands would keep the window busy for seconds.
constexpr int MaximoTextos = 50;
// The message for a box of more than MaximoTextos texts.
QString mensagemMuitosTextos(qsizetype textos);

// "·GENESIS  (cap. 1)·" for the marker line ">Genesis [1]"; empty when the
// line holds no "[".
QString Entitula(QStringView titulo);

// True when some occurrence of termo in linha stands as a whole word (the
// rule of the panes' whole-word Find; the line's ends count as boundaries).
bool testapalavra(QStringView linha, QStringView termo);

// The two testament texts, as the files hold them, with their folded copies.
// Copies share their data, so a worker thread can keep its own.
struct Testamentos {
    QString velho;
    QString velhoDobrado;
    QString novo;
    QString novoDobrado;

    static Testamentos de(const FrmBib& bib);
    static Testamentos de(const QString& velho, const QString& novo);
};

// Presence tests: 1 when the testament holds palavra with the pane options
// (2 whole word, 4 match case), -1 when it does not or palavra is empty.
int testavelho(const Testamentos& t, QStringView palavra, int opcoes);
int testanovo(const Testamentos& t, QStringView palavra, int opcoes);

// The texts of the box that occur in the scope ("BI", "VT", "NT"), in their
// order, joined by "/"; empty when none does.
QString filtravarias(const QString& wwpalavra, const QString& area, int opcoes,
                     const Testamentos& t);

enum class TipoBusca { Unico, Qualquer, Todos };

struct PedidoSelecao {
    QString texto;                       // the search box as typed
    QString area = QStringLiteral("BI"); // "BI", "VT" or "NT"
    bool matchCase = false;
    bool wholeWord = true;
    bool todos = false; // several texts: all of them, instead of any one
    int opcoes() const { return (wholeWord ? 2 : 0) + (matchCase ? 4 : 0); }
};

// What the window shows after each progress step.
struct PassoSelecao {
    TipoBusca tipo = TipoBusca::Unico;
    int passo = 0;
    int versos = 0;
    QString titulo; // heading of the chapter being read
    QString tempo;  // elapsed time as the status bar shows it
};

enum class Exibicao { Formatada, Pergunta, Simples };

struct ResultadoSelecao {
    enum Estado {
        Vazio,     // nothing but spaces in the box: nothing is searched
        Invalido,  // several texts, one of them too short
        NaoAchado, // mensagem holds the not-found message
        Ilegivel,  // a testament text could not be read; mensagem says which
        Achado
    };
    Estado estado = Vazio;
    TipoBusca tipo = TipoBusca::Unico;
    QString mensagem;
    // The not-found came from the presence tests: the counters show 0 and the
    // whole seconds.
    bool zeraContadores = false;
    QString termo; // the box's text without outer spaces
    QString area;  // the scope searched
    QString nota;
    int versos = 0;
    int passos = 0;
    int segundos = 0; // whole seconds shown by the last progress step
    QString tempo;    // the elapsed time as the search left it in the status bar
    QString cabecalho;
    // An empty line, then each verse as its heading line and its line, with an
    // empty line between two verses.
    QString entradas;
    bool matchCase = false;
    bool wholeWord = true;

    QString texto() const { return cabecalho + entradas; }
    QString nomeArea() const;
    QString criterios() const;
    QString selecionados() const;
    Exibicao exibicao() const;
    QString pergunta() const;
};

using ProgressoSelecao = std::function<void(const PassoSelecao&)>;

// Runs the search of the box as the window's Start does. progresso, when
// given, is called after every step of the scan, from the calling thread.
// A set cancela ends the scan at the next step with an empty result.
ResultadoSelecao Seleciona(const PedidoSelecao& pedido, const Testamentos& t,
                           const ProgressoSelecao& progresso = {},
                           const std::atomic_bool* cancela = nullptr);

// The result text formatted for the result pane: the header's labels and the
// chapter headings bold dark blue, each occurrence of caixa (the box's text as
// typed, with the options 2 whole word, 4 match case) bold dark red. Every
// paragraph gets the pane's indents.
RichDoc formatar(const QString& texto, const QString& caixa, int opcoes);
// The same text without formats, for results too large to format.
RichDoc semFormato(const QString& texto);

// Book and chapter named by a heading without its dots ("GENESIS  (cap. 1)");
// livro 0 when no book matches or the chapter is not above 0.
struct CapituloTitulo {
    int livro = 0;
    int capitulo = 0;
};
CapituloTitulo capituloDoTitulo(QStringView texto);

// The heading under position pos of a result text, between its two dots and
// without them, when pos lies inside a word of capitals of a heading line;
// empty otherwise.
QString tituloNoPonto(QStringView texto, qsizetype pos);

// The heading a result line holds, between its two dots and without them,
// when the whole line is a heading; empty otherwise. The whole heading is one
// link, wherever the pointer rests on it.
QString tituloDaLinha(QStringView linha);
