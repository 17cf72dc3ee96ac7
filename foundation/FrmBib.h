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
    // recomputes the hints. A file that is missing, not a regular file, larger
    // than TamanhoMaximo, unreadable or not UTF-8 text leaves its pane empty; a
    // text whose chapters are not those of the book table is kept as loaded.
    // Either way problema() says what is wrong and where the file was looked for.
    void carrega(const QString& folder);
    // What the last carrega found wrong with the texts, one line per file;
    // empty when both are whole.
    const QString& problema() const { return problema_; }

    // Largest testament file taken: the whole KJV is under 5 MB.
    static constexpr qint64 TamanhoMaximo = 64 * 1024 * 1024;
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
    QString problema_;
};

// What is wrong with a testament text: empty when its chapter markers are
// those of the book table in order (every chapter of books primeiro..ultimo,
// then the closing ">" line). parcial accepts a text that leaves books or
// chapters out, as long as the ones it holds come in order.
QString VerificaTestamento(const TextBuffer& pane, int primeiro, int ultimo, bool parcial);

// True when LUMORA_PARTIAL_TEXT is set: the program folder holds an excerpt
// (the test fixtures), not the whole text.
bool TextoParcialAceito();

// Hint of book n computed from a pane: 5000 characters before the marker of its
// first chapter (or the marker itself near the start), -1 when it is missing.
qsizetype CalculaInicio(const TextBuffer& pane, int n);

// The init.txt table: "[init]" and one "case n: r = hint'name" line per book,
// CR LF line ends.
QString TabelaInicios(const FrmBib& bib);
// Writes the table to path, replacing the file; false when it cannot be written.
bool GravaTabelaInicios(const FrmBib& bib, const QString& path);
