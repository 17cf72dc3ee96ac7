#pragma once
// The dictionary bib.dic held in memory: head-word lines ">WORD", each
// followed by its definition up to the next line that begins with ">". Read
// once per run and shared by every dictionary window; read again when the
// file on disk changes.

#include "foundation/RichText.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Dicionario final {
public:
    // The dictionary of the program folder's bib.dic, current with the file.
    static std::shared_ptr<const Dicionario> doPrograma();

    // A missing, unreadable or oversized file gives an empty dictionary.
    static std::shared_ptr<const Dicionario> le(const QString& arquivo);
    // UTF-8 text; a line that is not UTF-8 is read as Latin-1.
    static std::shared_ptr<const Dicionario> deBytes(const QByteArray& bytes);

    // The head-words in file order: every line that, trimmed, begins with ">".
    const QStringList& palavras() const { return palavras_; }
    // The lines after the line ">" + palavra (compared ignoring case, untrimmed)
    // up to the next line beginning with ">", each ended by CR LF; nothing
    // when the file has no such line.
    std::optional<QString> definicao(const QString& palavra) const;

    // bib.dic is about 4 MB; anything far larger is not a dictionary.
    static constexpr qint64 TamanhoMaximo = 64 * 1024 * 1024;

private:
    QByteArray bytes_;
    QStringList palavras_;
    // Case-folded ">word" line -> where the line after it starts.
    QHash<QString, qsizetype> cabecalhos_;
};

// The list entry a search box's text leads to, starting at the selected
// entry (the first when selecionado < 0) and relying on the list's order;
// -1 when none begins with texto. An empty text or list leaves index as it was.
void SearchListBox(const QString& texto, const QStringList& lista, int selecionado, int& index);

// First entry whose first texto.size() characters equal texto ignoring case
// (an empty text matches the first entry); -1 when none does.
int PrimeiroComPrefixo(const QStringList& lista, const QString& texto);

// A stretch of the shown entry to highlight: the head-word and the first of
// each language tag.
struct Destaque {
    qsizetype inicio;
    qsizetype tamanho;
    bool etiqueta; // a language tag (dark cyan), else the head-word (dark blue)
};
// Where the head-word first occurs in texto (ignoring case), then the first
// "lat.", "heb.", "aram." and "gr." in that order, in small letters as tags are
// written (a reference to Hebrews, "Heb.11:8", is no tag); what is missing is
// left out.
QList<Destaque> DestaquesDoVerbete(const QString& texto, const QString& palavra);

// The entry as the pane shows it: texto (lines ended by CR LF) in plain
// 11-point practically-black text, its paragraphs indented by recuo twips on
// both sides, with the highlights of DestaquesDoVerbete in bold dark blue
// (the head-word) and bold dark cyan (the tags).
RichDoc VerbeteFormatado(const QString& texto, const QString& palavra, int recuo);

// Base name of the picture of a head-word ("n10"), "" when it has none: the
// head-word, or its first word, in capitals is one the table names.
QString ImagemDoVerbete(const QString& palavra);

// The authoring scramble of a line of bib.dic and its inverse, on the line's
// bytes. A byte whose shifted code would be a line break, and a NUL byte,
// are written as two-byte escapes, so the scrambled file keeps one line per
// line and every line comes back.
QByteArray EmbaralhaLinha(QByteArrayView linha);
QByteArray DesembaralhaLinha(QByteArrayView linha);
// The whole of one file converted line by line into the other, lines ended by
// CR LF. False when either file fails; the target is then left as it was.
bool Decompilar(const QString& dic, const QString& txt);
bool Compilar(const QString& txt, const QString& dic);
