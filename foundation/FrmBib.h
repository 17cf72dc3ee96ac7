#pragma once
// The text store: both testaments in memory for the whole run, with the
// search-start hint of every book computed from the loaded text.

#include "Livros.h"
#include "TextBuffer.h"

#include <array>

class FrmBib final {
public:
    // The store every window reads from.
    static FrmBib& instance();

    // Loads old.txt into RichVelho and New.txt into RichNovo from folder and
    // recomputes the hints. A file that cannot be read leaves its pane empty.
    void carrega(const QString& folder);
    // Replaces the text of both panes (fixtures, tools) and recomputes the hints.
    void defineTextos(const QString& velho, const QString& novo);

    // Pane of book n: RichVelho for 1..39, RichNovo for 40..66.
    const TextBuffer& painel(int n) const { return n <= LivrosNoVelho ? RichVelho : RichNovo; }
    // Search-start hint of book n; -1 when the book's first chapter is not in
    // its pane, 0 outside 1..66.
    qsizetype inicio(int n) const { return n >= 1 && n <= TotalLivros ? inicio_[n] : 0; }

    // Where chapter k of book n lies: from the end of its marker up to the
    // next '>' (or the end of the pane). Both -1 when the marker is missing.
    struct Trecho {
        qsizetype inicio = -1;
        qsizetype fim = -1;
        bool valido() const { return inicio >= 0; }
    };
    Trecho capitulo(int n, int k) const;

    TextBuffer RichVelho;
    TextBuffer RichNovo;

private:
    void calculaInicios();
    std::array<qsizetype, TotalLivros + 1> inicio_{};
};

// Hint of book n computed from a pane: 5000 characters before the marker of its
// first chapter (or the marker itself near the start), -1 when it is missing.
qsizetype CalculaInicio(const TextBuffer& pane, int n);

// The init.txt table: "[init]" and one "case n: r = hint'name" line per book,
// CR LF line ends.
QString TabelaInicios(const FrmBib& bib);
// Writes the table to path, replacing the file; false when it cannot be written.
bool GravaTabelaInicios(const FrmBib& bib, const QString& path);
