#pragma once
// The testament search without a window: from a position in a testament pane,
// the next chapter whose verses hold a term, cut out at its markers, with the
// hits the page marks and the page as the search window shows it.

#include "foundation/FindText.h"
#include "foundation/RichText.h"

#include <QList>
#include <QString>
#include <QStringView>

class TextBuffer;

// Colours of the page, as RGB values, and its paragraph indents in twips.
constexpr qint64 CorTextoBusca = 0x010000; // colour 1: practically black
constexpr qint64 CorTituloBusca = 0x800000;
constexpr qint64 CorMarcaBusca = 0x000080;
constexpr double TamanhoBusca = 11;
constexpr int RecuoBusca = 100;

// Find options from the window's two check boxes.
constexpr int OpcoesBusca(bool soPalavra, bool maiusculas) {
    return (soPalavra ? FindWholeWord : 0) | (maiusculas ? FindMatchCase : 0);
}

// The leading part of texto up to and including its first "]"; empty when
// texto holds none.
QString Capitulo(QStringView texto);

struct CapituloAchado {
    // Pane position of the chapter text, just after its '>'; -1 when no
    // chapter was found.
    qsizetype inicio = -1;
    // Where the testament's next search starts: the chapter's end (the next
    // '>' or the end of the pane) after a find, else past the last hit that
    // was skipped in a marker line, else the position the search began at.
    qsizetype posicao = 0;
    // The marker without its '>', its line end and every verse line.
    QString texto;
    // The band's title, "Matthew [5]".
    QString titulo;
    // Positions in texto of the hits the page marks, in order.
    QList<qsizetype> marcas;

    bool valido() const { return inicio >= 0; }
};

// The next chapter at or after pos whose verse lines hold termo; hits inside
// marker lines are passed over. termo must not be empty.
CapituloAchado ProximoCapitulo(const TextBuffer& pane, QStringView termo, qsizetype pos,
                               int opcoes);

// Positions of the hits the page marks: each search resumes right after the
// previous hit, and the first starts at the term's length, so a hit at the
// very start of the title line stays unmarked.
QList<qsizetype> MarcaPalavras(QStringView texto, QStringView termo, int opcoes);

// The page: one paragraph per line, the title line bold dark red, the marked
// hits bold dark blue, everything else in colour 1 at 11 points.
RichDoc PaginaBusca(const CapituloAchado& capitulo, qsizetype tamanhoTermo);

// What one press of a testament button comes to.
struct PassoBusca {
    enum Resultado {
        Nada,         // empty or all-space term: no reaction
        UmCaractere,  // a term of one character: the window asks for more
        Achado,       // a chapter to show
        Fim,          // the end of a walk begun (a hit shown or one skipped in a marker)
        NaoEncontrado // no verse holds the term
    };
    Resultado resultado = Nada;
    // The testament's position after the press: the next chapter's marker
    // after a find, 0 when the walk ended, unchanged otherwise.
    qsizetype posicao = 0;
    CapituloAchado capitulo;
    RichDoc pagina;
};

// One press: texto is the search box as typed, pos the testament's position.
PassoBusca BuscaTestamento(const TextBuffer& pane, const QString& texto, qsizetype pos, int opcoes);
