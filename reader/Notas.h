#pragma once
// Where each page's note lives, and the walk to the previous or next page
// that has one.

#include <QByteArray>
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

// What a note file held when it was read or written, to tell whether another
// reader or program has changed it since.
struct MarcaNota {
    bool existe = false;
    qint64 tamanho = 0;
    QByteArray resumo; // SHA-1 of the content

    bool operator==(const MarcaNota&) const = default;
};
MarcaNota MarcaDosBytes(const QByteArray& data);
// The file as it is now; a file that exists but cannot be read counts as
// changed, with an empty summary.
MarcaNota MarcaDoArquivo(const QString& path);

// Writes data whole or not at all; on failure erro says why.
bool GravaArquivo(const QString& path, const QByteArray& data, QString* erro);

// A name beside path that is not taken: notas/GENESIS_1.rtf with "orig" gives
// notas/GENESIS_1.orig.rtf, else GENESIS_1.orig-2.rtf, and so on.
QString ArquivoAoLado(const QString& path, const QString& marca);

// How the bytes of a note file are read: as RTF, as plain text (UTF-8, else
// Latin-1), or not at all when they hold control bytes that no text has.
enum class TipoNota { Rtf, Texto, Ilegivel };
TipoNota TipoDoConteudo(const QByteArray& data);
QString TextoDoConteudo(const QByteArray& data);
