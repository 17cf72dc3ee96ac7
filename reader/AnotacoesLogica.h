#pragma once
// Every note of the notas folder at once: which page each belongs to, its
// text for the search, and all of them in one RTF document.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The page a note file belongs to, from its name without ".rtf"
// ("SONG_OF_SOLOMON_2", "GENESIS"); nullopt for any other file in the folder
// (copies kept beside a note, files of other programs).
struct PaginaDaNota {
    int livro;    // 1..66
    int capitulo; // 0 = the book's introduction
    bool operator==(const PaginaDaNota&) const = default;
};
std::optional<PaginaDaNota> PaginaDoArquivo(const QString& baseName);

// The names (without ".rtf") of the note files in the notas folder.
QSet<QString> ArquivosComNota();

struct NotaIndexada {
    int livro = 0;
    int capitulo = 0;
    QString caminho;
    QDateTime alterada;
    qint64 tamanho = 0;
    QString texto;         // plain text, paragraphs joined with "\n"
    QString primeiraLinha; // the first line that holds more than spaces
    QString dobrado;       // texto case-folded, for the search
    bool ilegivel = false;
};

enum class OrdemNotas { Biblia, Data };

// The notes in memory. carrega reads only the files that changed since the
// last time, so it can run each time the list comes forward.
class IndiceNotas {
public:
    // True when a note was added, changed or removed since the last time.
    bool carrega(const QString& folder);
    bool carrega(); // the notas folder of the user folder
    const QList<NotaIndexada>& notas() const { return notas_; }
    // Positions in notas(): Bible order (book, then chapter, the introduction
    // first) or the newest change first.
    QList<int> ordem(OrdemNotas ordem) const;
    // Positions in notas() of the notes that hold every word of termo, in any
    // case, in that order; an empty termo matches every note.
    QList<int> busca(const QString& termo, OrdemNotas ordem) const;

private:
    QList<NotaIndexada> notas_;
    QHash<QString, int> porCaminho_;
};

// "Genesis 1", or "Genesis - introduction" for chapter 0.
QString TituloLegivel(int livro, int capitulo);

// All notes in Bible order, each under its page's heading, as one RTF
// document. A note that cannot be read is named with a line that says so.
QByteArray NotasEmRtf(const IndiceNotas& indice);
