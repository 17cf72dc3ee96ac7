#pragma once
// Where each page's note lives, and the walk to the previous or next page
// that has one.

#include <QString>

#include <functional>
#include <optional>

// The book list of the reader: positions 0..38 are the Old Testament books,
// 39 a separator line, 40..66 the New Testament books.
constexpr int PosicaoSeparador = 39;
constexpr int UltimaPosicao = 66;
// Book number of a list position (the separator counts as Malachi, as its
// chapter list does).
int LivroDaPosicao(int position);
// Chapter count of the book at a list position.
int CapitulosDaPosicao(int position);
// Title of a page: upper-case book name, and " " + chapter unless it is the
// introduction (chapter 0).
QString TituloDaPagina(int position, int chapter);

// notas/<title with "_" for spaces>.rtf in the user folder.
QString ArquivoNota(const QString& title);

// The placeholder a fresh note shows; never stored.
QString TextoPadraoNota();

struct Pagina;
struct PaginaComNota {
    int posicao;
    int capitulo;
    bool operator==(const PaginaComNota&) const = default;
};

// Pages are tested with temNota(title). nullopt: "No more chapters commented".
std::optional<PaginaComNota> NotaAnterior(int position, int chapter,
                                          const std::function<bool(const QString&)>& temNota);
std::optional<PaginaComNota> ProximaNota(int position, int chapter,
                                         const std::function<bool(const QString&)>& temNota);

// The usual test: the note file exists.
bool NotaExiste(const QString& title);
