#pragma once
// What the reader needs to move about: the pages it showed, for Back and
// Forward, and where the verses of a reference stand in the page shown.

#include "foundation/Referencia.h"

#include <QList>
#include <QPair>
#include <QStringView>

#include <optional>

// Back and Forward as a browser has them: a new page after Back drops the
// pages ahead; a step through the history adds nothing to it.
class Historico {
public:
    struct Lugar {
        int posicao = 0;  // row of List1
        int capitulo = 0; // 0 = introduction
        bool operator==(const Lugar&) const = default;
    };
    static constexpr qsizetype Maximo = 200;

    // A page shown. The same page twice in a row counts once; substitui
    // puts it in place of the current page instead (type-ahead passing
    // through books on the way to the one meant).
    void visita(Lugar lugar, bool substitui = false);
    bool podeVoltar() const { return atual_ > 0; }
    bool podeAvancar() const { return atual_ + 1 < lugares_.size(); }
    // Moves the current page by passo (-1 Back, +1 Forward) and returns it;
    // nothing when there is no page that way.
    std::optional<Lugar> passo(int passo);
    const QList<Lugar>& lugares() const { return lugares_; }
    qsizetype atual() const { return atual_; }

private:
    QList<Lugar> lugares_;
    qsizetype atual_ = -1;
};

// Where the verses of r stand in text, the page text of its chapter with a
// verse at the start of each line: the first verse's line start and the end
// of the last verse's line; a pair gives both lines. Empty when the first
// verse is not in the page. A range past the chapter's end stops at its
// last verse.
QList<QPair<qsizetype, qsizetype>> VersosNaPagina(QStringView text, const Referencia& r);

// The number of the last verse of the page text; 0 when it has none.
int UltimoVerso(QStringView text);
