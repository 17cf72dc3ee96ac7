#pragma once
// Bookmarks: places in the Bible the user keeps, in the user's own order.
//
// They live in marcadores.txt in the user folder, plain UTF-8 text, one
// bookmark a line:
//
//     <abbreviation>.<chapter>[:<verse>]<TAB><label>
//
// for example "Jn.3:16<TAB>For God so loved" or "Ps.23<TAB>" (no label).
// The abbreviation is the book table's; chapter 0 is the book's introduction;
// without a verse the bookmark is the whole page. Blank lines and lines that
// begin with "#" are skipped. A line that is none of these makes the file
// unreadable as a whole: it is then renamed aside (".bad-" and the time) and
// the list starts empty. The file is written whole, through QSaveFile, so an
// interrupted write leaves the previous file intact. Exported files have the
// same format.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

struct Marcador {
    int livro = 0;    // 1..66
    int capitulo = 0; // 0 = the book's introduction
    int verso = 0;    // 0 = the whole page
    QString rotulo;

    // "Jn.3:16", the form the file keeps.
    QString referencia() const;
    // "John 3:16", "John 3", "John (introduction)".
    QString lugar() const;
    // What lists and menus show: the label and the place, or the place alone.
    QString texto() const;
    bool mesmoLugar(const Marcador& outro) const {
        return livro == outro.livro && capitulo == outro.capitulo && verso == outro.verso;
    }
    bool operator==(const Marcador&) const = default;
};

// One line of the file; false in ok when it is not a bookmark line.
Marcador LeMarcador(QStringView linha, bool* ok);

struct LeituraMarcadores {
    QList<Marcador> marcadores;
    int linhaRuim = 0; // 1-based number of the first faulty line; 0 when all are good
    bool ok() const { return linhaRuim == 0; }
};
LeituraMarcadores LeMarcadores(const QByteArray& bytes);
QByteArray EscreveMarcadores(const QList<Marcador>& marcadores);

// The verse whose line holds position pos of a page's text (its leading
// number); 0 on the title, a blank line or an introduction.
int VersoNaPosicao(QStringView texto, qsizetype pos);

class Marcadores final : public QObject {
    Q_OBJECT
public:
    explicit Marcadores(QString arquivo, QObject* parent = nullptr);

    enum class Carga {
        Ausente, // no file yet: an empty list
        Lida,
        Corrompida, // set aside under guardado(), the list starts empty
        Ilegivel,   // exists but cannot be read: left alone and never overwritten
    };
    // Reads the file, replacing the list.
    Carga carrega();
    // Reads another file from now on.
    Carga abre(const QString& arquivo);
    // Counts the reads, so a fault is told once per read.
    int geracao() const { return geracao_; }
    const QString& arquivo() const { return arquivo_; }
    // Where a faulty file was moved; empty when it could not be moved.
    const QString& guardado() const { return guardado_; }

    const QList<Marcador>& lista() const { return lista_; }

    // Each change is written at once; false when the file could not be
    // written (the change is kept for this run all the same).
    bool adiciona(const Marcador& marcador);
    bool renomeia(int i, const QString& rotulo);
    bool remove(int i);
    bool move(int de, int para);
    // The same bookmarks in another order, as a drag left them.
    bool reordena(const QList<Marcador>& ordem);

    bool exporta(const QString& caminho) const;
    // Adds those of the file whose place is not bookmarked yet; returns how
    // many, or -1 when the file cannot be read or holds a faulty line.
    // gravado is false when the bookmarks could not be written afterwards.
    int importa(const QString& caminho, bool* gravado = nullptr);

Q_SIGNALS:
    void mudou();

private:
    bool grava();
    bool mudouEGrava();

    QString arquivo_;
    QString guardado_;
    QList<Marcador> lista_;
    bool bloqueado_ = false;
    int geracao_ = 0;
};

// Writes marcadores to caminho through QSaveFile.
bool GravaMarcadores(const QList<Marcador>& marcadores, const QString& caminho);

// The bookmarks of this run's user folder, read on first use (and again when
// the user folder changes). carga() tells how the last read went.
Marcadores& MarcadoresDoUsuario(Marcadores::Carga* carga = nullptr);
QString ArquivoMarcadores();
