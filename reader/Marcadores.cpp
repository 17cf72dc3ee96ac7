/*
 * Converts bookmarks to and from the lines of marcadores.txt, and keeps the Marcadores store that
 * holds the list in memory, writes it back after each change and emits mudou. LeMarcadores parses
 * a whole file line by line with LeMarcador; EscreveMarcadores produces the same format under a
 * "#" header; GravaMarcadores writes it through QSaveFile. carrega chooses between the empty,
 * read, set-aside and unreadable states, and bloqueado_ then keeps grava from writing.
 * MarcadoresDoUsuario hands out one shared store, reopening it when the user folder path changes.
 */
#include "Marcadores.h"

#include "foundation/Livros.h"
#include "foundation/Pastas.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <memory>

// Book 43, chapter 3, verse 16 gives Abreviaturas(43) + ".3:16"; verse 0 leaves the ":16" part
// off.
QString Marcador::referencia() const {
    QString r = Abreviaturas(livro) + u'.' + QString::number(capitulo);
    if (verso > 0) r += u':' + QString::number(verso);
    return r;
}

QString Marcador::lugar() const {
    const QString nome = NomeLivro(livro).trimmed();
    // An introduction ignores verso.
    if (capitulo == 0) return nome + QStringLiteral(" (introduction)");
    QString l = nome + u' ' + QString::number(capitulo);
    if (verso > 0) l += u':' + QString::number(verso);
    return l;
}

QString Marcador::texto() const {
    return rotulo.isEmpty() ? lugar() : rotulo + QStringLiteral(" \u2014 ") + lugar();
}

namespace {

// Digits only, at least one; -1 otherwise.
int numero(QStringView s) {
    // At most four digits, so toInt cannot overflow: "16" gives 16, "007" gives 7, and "", "12a"
    // or "12345" give -1.
    if (s.isEmpty() || s.size() > 4) return -1;
    for (const QChar c : s)
        if (c < u'0' || c > u'9') return -1;
    return s.toInt();
}

// Tabs and line breaks become spaces, so a label can never split its line or add a second tab.
QString semQuebras(QString texto) {
    for (QChar& c : texto)
        if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
    return texto.trimmed();
}

} // namespace

// ok stays false on every early return, and m may then be partly filled. For "Jn.3:16\tFor God"
// the reference is "Jn.3:16": the last dot is at 2, resto is "3:16", giving chapter 3 and verse
// 16, and the label is "For God".
Marcador LeMarcador(QStringView linha, bool* ok) {
    *ok = false;
    Marcador m;
    const qsizetype tab = linha.indexOf(u'\t');
    const QStringView ref = (tab < 0 ? linha : linha.left(tab)).trimmed();
    const qsizetype ponto = ref.lastIndexOf(u'.');
    // A dot at 0 or none at all means no abbreviation.
    if (ponto <= 0) return m;
    m.livro = NumeroLivro(ref.left(ponto));
    if (m.livro < 1 || m.livro > TotalLivros) return m;
    const QStringView resto = ref.mid(ponto + 1);
    const qsizetype dois = resto.indexOf(u':');
    m.capitulo = numero(dois < 0 ? resto : resto.left(dois));
    // Chapter 0, the introduction, passes as long as the book is known.
    if (m.capitulo < 0 || m.capitulo > Capitulos(m.livro)) return m;
    if (dois >= 0) {
        m.verso = numero(resto.mid(dois + 1));
        // A verse belongs to a chapter, never to an introduction.
        if (m.verso < 1 || m.capitulo == 0) return m;
    }
    // Without a tab the label stays empty.
    if (tab >= 0) m.rotulo = semQuebras(linha.mid(tab + 1).toString());
    *ok = true;
    return m;
}

LeituraMarcadores LeMarcadores(const QByteArray& bytes) {
    LeituraMarcadores r;
    QString texto = QString::fromUtf8(bytes);
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    // Text that is not UTF-8 is no file of ours.
    if (texto.contains(QChar::ReplacementCharacter)) {
        // The faulty line is one more than the count of LFs before the first replacement
        // character: one on the third line has two LFs before it and gives 3.
        r.linhaRuim = 1 + int(texto.left(texto.indexOf(QChar::ReplacementCharacter)).count(u'\n'));
        return r;
    }
    int n = 0;
    for (QStringView linha : QStringView(texto).split(u'\n')) {
        ++n;
        if (linha.endsWith(u'\r')) linha.chop(1);
        // A comment needs "#" in the first column; " #x" is parsed as a bookmark and fails.
        if (linha.trimmed().isEmpty() || linha.startsWith(u'#')) continue;
        bool ok = false;
        const Marcador m = LeMarcador(linha, &ok);
        // All or nothing: one bad line drops every bookmark read so far.
        if (!ok) {
            r.linhaRuim = n;
            r.marcadores.clear();
            return r;
        }
        r.marcadores.append(m);
    }
    return r;
}

QByteArray EscreveMarcadores(const QList<Marcador>& marcadores) {
    // The header starts with "#", so LeMarcadores skips it when the file is read back.
    QString texto = QStringLiteral("# Lumora bookmarks: reference<TAB>label, one a line\n");
    for (const Marcador& m : marcadores)
        texto += m.referencia() + u'\t' + semQuebras(m.rotulo) + u'\n';
    return texto.toUtf8();
}

// Walks back from pos to the start of its line (LF, CR or U+2029), reads up to three leading
// digits and needs a space or the end of text after them. "16 For God" gives 16 anywhere on that
// line; a title such as "JOHN 3" gives 0 because it starts with a letter.
int VersoNaPosicao(QStringView texto, qsizetype pos) {
    pos = qBound(qsizetype(0), pos, texto.size());
    qsizetype inicio = pos;
    while (inicio > 0) {
        const QChar c = texto[inicio - 1];
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator) break;
        --inicio;
    }
    qsizetype fim = inicio;
    while (fim < texto.size() && texto[fim].isDigit())
        ++fim;
    if (fim == inicio || fim - inicio > 3) return 0;
    // A verse line is its number, a space and the text.
    if (fim < texto.size() && texto[fim] != u' ') return 0;
    return texto.mid(inicio, fim - inicio).toInt();
}

bool GravaMarcadores(const QList<Marcador>& marcadores, const QString& caminho) {
    // A failure here is not checked; it shows up when open fails.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QSaveFile file(caminho);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = EscreveMarcadores(marcadores);
    // A short write is cancelled, so the previous file stays as it was.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

Marcadores::Marcadores(QString arquivo, QObject* parent)
    : QObject(parent), arquivo_(std::move(arquivo)) {}

Marcadores::Carga Marcadores::abre(const QString& arquivo) {
    arquivo_ = arquivo;
    return carrega();
}

Marcadores::Carga Marcadores::carrega() {
    // Counted on every read, whatever its outcome.
    ++geracao_;
    lista_.clear();
    guardado_.clear();
    // Each read starts unblocked; only what this read finds may block writing again.
    bloqueado_ = false;
    Carga carga = Carga::Ausente;
    QFile file(arquivo_);
    if (file.exists()) {
        // A file that exists but cannot be opened leaves the list empty and is never written over.
        if (!file.open(QIODevice::ReadOnly)) {
            bloqueado_ = true;
            carga = Carga::Ilegivel;
        } else {
            const LeituraMarcadores lidos = LeMarcadores(file.readAll());
            file.close();
            if (lidos.ok()) {
                lista_ = lidos.marcadores;
                carga = Carga::Lida;
            } else {
                // The faulty file keeps its name plus ".bad-" and a yyyyMMdd-HHmmss stamp; if the
                // rename fails, guardado_ stays empty.
                const QString aside =
                    arquivo_ + QStringLiteral(".bad-") +
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
                if (QFile::rename(arquivo_, aside))
                    guardado_ = aside;
                else
                    bloqueado_ = true; // never write over what could not be kept
                carga = Carga::Corrompida;
            }
        }
    }
    // Emitted on every read, since the list was cleared even when nothing was read.
    Q_EMIT mudou();
    return carga;
}

bool Marcadores::grava() {
    // False both when writing is blocked and when the write fails; the in-memory list keeps the
    // change either way.
    return !bloqueado_ && GravaMarcadores(lista_, arquivo_);
}

bool Marcadores::mudouEGrava() {
    const bool ok = grava();
    Q_EMIT mudou();
    return ok;
}

bool Marcadores::adiciona(const Marcador& marcador) {
    Marcador m = marcador;
    // The label is cleaned here as in renomeia, so each stored bookmark fits one line.
    m.rotulo = semQuebras(m.rotulo);
    lista_.append(m);
    return mudouEGrava();
}

bool Marcadores::renomeia(int i, const QString& rotulo) {
    if (i < 0 || i >= lista_.size()) return false;
    lista_[i].rotulo = semQuebras(rotulo);
    return mudouEGrava();
}

bool Marcadores::remove(int i) {
    if (i < 0 || i >= lista_.size()) return false;
    lista_.removeAt(i);
    return mudouEGrava();
}

bool Marcadores::move(int de, int para) {
    // Both indices must be in range; equal indices still write the file and emit mudou.
    if (de < 0 || de >= lista_.size() || para < 0 || para >= lista_.size()) return false;
    lista_.move(de, para);
    return mudouEGrava();
}

bool Marcadores::reordena(const QList<Marcador>& ordem) {
    // The list is taken as given, with no check that it holds the same bookmarks.
    lista_ = ordem;
    return mudouEGrava();
}

bool Marcadores::exporta(const QString& caminho) const {
    // Ignores bloqueado_, since it writes to another path.
    return GravaMarcadores(lista_, caminho);
}

int Marcadores::importa(const QString& caminho, bool* gravado) {
    // gravado stays true when nothing is added, as no write happens; on -1 the list is untouched.
    if (gravado) *gravado = true;
    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const LeituraMarcadores lidos = LeMarcadores(file.readAll());
    if (!lidos.ok()) return -1;
    int novos = 0;
    for (const Marcador& m : lidos.marcadores) {
        // Places are compared by book, chapter and verse only, so an imported bookmark at a place
        // already kept is dropped with its label. A repeat inside the imported file matches the
        // copy just appended and is skipped too.
        const bool tem = std::any_of(lista_.cbegin(), lista_.cend(),
                                     [&m](const Marcador& x) { return x.mesmoLugar(m); });
        if (tem) continue;
        lista_.append(m);
        ++novos;
    }
    if (novos > 0) {
        const bool ok = mudouEGrava();
        if (gravado) *gravado = ok;
    }
    return novos;
}

QString ArquivoMarcadores() {
    return QDir(PastaUsuario()).filePath(QStringLiteral("marcadores.txt"));
}

Marcadores& MarcadoresDoUsuario(Marcadores::Carga* carga) {
    // Function-local statics: one store for the whole program.
    static std::unique_ptr<Marcadores> marcadores;
    static Marcadores::Carga ultima = Marcadores::Carga::Ausente;
    const QString arquivo = ArquivoMarcadores();
    if (!marcadores) {
        marcadores = std::make_unique<Marcadores>(arquivo);
        // ultima holds the last read's result and is returned on later calls that read nothing.
        ultima = marcadores->carrega();
    } else if (marcadores->arquivo() != arquivo) {
        // A new user folder (tests, chiefly): the same object, so windows stay connected.
        ultima = marcadores->abre(arquivo);
    }
    if (carga) *carga = ultima;
    return *marcadores;
}
