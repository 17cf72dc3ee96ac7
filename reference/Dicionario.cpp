/*
 * Loads the dictionary file into memory and indexes its head-words, the lines that start with '>',
 * so an entry is decoded only when asked for. deBytes scans the raw bytes once, and definicao
 * slices out one entry's body and rebuilds its line breaks as CR LF. doPrograma keeps one loaded
 * copy of the program's bib.dic and reloads it when the file changes. The rest search the sorted
 * head-word list, build an entry's formatted page with its highlights, pick an entry's picture,
 * and convert the dictionary between its stored bytes and plain text line by line.
 */
#include "Dicionario.h"

#include "foundation/Pastas.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

namespace {

// Bytes that are not valid UTF-8 are read as Latin-1 instead, so every byte still maps to a
// character.
QString decodifica(QByteArrayView bytes) {
    QString text = QString::fromUtf8(bytes);
    // A replacement character the bytes do not hold means they are not UTF-8.
    if (text.contains(QChar::ReplacementCharacter) && !bytes.contains("\xEF\xBF\xBD"))
        return QString::fromLatin1(bytes);
    return text;
}

// For a string with no character at or above 0x80 the result is plain lowering of A to Z. The
// first such character hands the whole string to Qt's full case folding.
QString dobra(const QString& s) {
    // Head-words are mostly ASCII, where folding is lowering; Qt's full folding
    // is many times slower and the file holds thousands of them.
    QString r(s.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(r.data());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x80) return s.toCaseFolded();
        out[i] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    }
    return r;
}

} // namespace

// Lines end at LF, with a trailing CR dropped. The index maps the folded head line, '>' included
// and trailing blanks kept, to the offset of the next line, where the body starts. Head-words
// indented by blanks go into palavras_ but not into the index, so definicao cannot find them.
std::shared_ptr<const Dicionario> Dicionario::deBytes(const QByteArray& bytes) {
    auto d = std::make_shared<Dicionario>();
    d->bytes_ = bytes;
    d->cabecalhos_.reserve(8192);
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype inicio = 0;
    while (inicio < n) {
        const void* nl = std::memchr(p + inicio, '\n', size_t(n - inicio));
        qsizetype fim = nl ? static_cast<const char*>(nl) - p : n;
        const qsizetype proxima = nl ? fim + 1 : n;
        // Dropping the CR keeps it out of the key, so CR LF and LF-only files index alike.
        if (fim > inicio && p[fim - 1] == '\r') --fim;
        // Only lines that could be a head-word are decoded.
        qsizetype a = inicio;
        while (a < fim && (p[a] == ' ' || p[a] == '\t' || p[a] == '\v' || p[a] == '\f'))
            ++a;
        if (a < fim && p[a] == '>') {
            const QString texto = decodifica(QByteArrayView(p + inicio, fim - inicio));
            const QString aparado = texto.trimmed();
            if (aparado.startsWith(u'>')) d->palavras_.append(aparado.mid(1));
            // A reading from the start stops at the first of equal head-words.
            if (a == inicio) {
                const QString chave = dobra(texto);
                if (!d->cabecalhos_.contains(chave)) d->cabecalhos_.insert(chave, proxima);
            }
        }
        inicio = proxima;
    }
    return d;
}

// The word is folded the way the keys were, so lookup ignores case. The body runs from the stored
// start to just after the LF before the next line beginning with '>', or to the file's end. An
// entry directly followed by another head-word yields an empty string, not nullopt.
std::optional<QString> Dicionario::definicao(const QString& palavra) const {
    const auto it = cabecalhos_.constFind(dobra(QStringLiteral(">") + palavra));
    if (it == cabecalhos_.constEnd()) return std::nullopt;
    const qsizetype inicio = it.value();
    // Up to the next line whose first character is ">".
    qsizetype fim = bytes_.size();
    if (inicio < bytes_.size() && bytes_[inicio] == '>') {
        fim = inicio;
    } else if (inicio > 0) {
        const qsizetype proximo = bytes_.indexOf("\n>", inicio - 1);
        if (proximo >= 0) fim = proximo + 1;
    }
    // Every body line, the last included, ends with CR LF: "A city.\nIn Judah.\n" becomes "A
    // city.\r\nIn Judah.\r\n".
    const QString bloco = decodifica(QByteArrayView(bytes_).sliced(inicio, fim - inicio));
    QString texto;
    texto.reserve(bloco.size() + 64);
    qsizetype a = 0;
    while (a < bloco.size()) {
        qsizetype nl = bloco.indexOf(u'\n', a);
        const qsizetype proxima = nl < 0 ? bloco.size() : nl + 1;
        if (nl < 0) nl = bloco.size();
        const qsizetype fimLinha = nl > a && bloco[nl - 1] == u'\r' ? nl - 1 : nl;
        texto += QStringView(bloco).sliced(a, fimLinha - a);
        texto += QStringLiteral("\r\n");
        a = proxima;
    }
    return texto;
}

// An unreadable or oversized file gives an empty dictionary, not a null pointer. At most
// TamanhoMaximo bytes are read even if the file grew after its size was checked.
std::shared_ptr<const Dicionario> Dicionario::le(const QString& arquivo) {
    QFile f(arquivo);
    if (f.size() > TamanhoMaximo || !f.open(QIODevice::ReadOnly)) return deBytes({});
    return deBytes(f.read(TamanhoMaximo));
}

// The cached copy is replaced when the path, modification time or size differs from the last read.
// A missing file reads as an empty dictionary and is checked again on the next call. Callers still
// holding the old pointer keep that copy alive.
std::shared_ptr<const Dicionario> Dicionario::doPrograma() {
    static std::shared_ptr<const Dicionario> dicionario;
    static QString lido;
    static QDateTime quando;
    static qint64 tamanho = -1;
    const QString arquivo = PastaPrograma() + QStringLiteral("/bib.dic");
    const QFileInfo info(arquivo);
    const QDateTime agora = info.exists() ? info.lastModified() : QDateTime();
    const qint64 tam = info.exists() ? info.size() : -1;
    if (!dicionario || arquivo != lido || agora != quando || tam != tamanho) {
        dicionario = le(arquivo);
        lido = arquivo;
        quando = agora;
        tamanho = tam;
    }
    return dicionario;
}

// Searches a sorted list from the selection, comparing each entry's first texto.size() characters
// without regard to case. E.g. with ABEL, ADAM, BETHEL, BETHEL selected and text "ad": "BE" sorts
// after "ad", so the search restarts at 0, passes "AB" and stops at ADAM, index 1. It gives -1 at
// the first entry sorting after the text. With an empty list or text, index is left unchanged.
void SearchListBox(const QString& texto, const QStringList& lista, int selecionado, int& index) {
    if (lista.isEmpty() || texto.isEmpty()) return;
    const auto compara = [&](int i) {
        return QStringView(lista[i]).left(texto.size()).compare(texto, Qt::CaseInsensitive);
    };
    int i = selecionado >= 0 && selecionado < lista.size() ? selecionado : 0;
    const int c = compara(i);
    if (c == 0) {
        index = i;
        return;
    }
    // The list is in order: a text below the selected entry starts over.
    i = c > 0 ? 0 : i + 1;
    for (; i < lista.size(); ++i) {
        const int r = compara(i);
        if (r == 0) {
            index = i;
            return;
        }
        if (r > 0) break;
    }
    index = -1;
}

// Linear scan from the top with the same prefix comparison; an empty text matches the first entry.
int PrimeiroComPrefixo(const QStringList& lista, const QString& texto) {
    for (int i = 0; i < lista.size(); ++i)
        if (QStringView(lista[i]).left(texto.size()).compare(texto, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// At most one highlight for the word, at its first occurrence in any case, and one for the first
// exact-case occurrence of each language tag. Positions count from the start of the whole text.
QList<Destaque> DestaquesDoVerbete(const QString& texto, const QString& palavra) {
    QList<Destaque> destaques;
    if (!palavra.isEmpty()) {
        const qsizetype p = texto.indexOf(palavra, 0, Qt::CaseInsensitive);
        if (p >= 0) destaques.append({p, palavra.size(), false});
    }
    for (const QString& tag : {QStringLiteral("lat."), QStringLiteral("heb."),
                               QStringLiteral("aram."), QStringLiteral("gr.")}) {
        // As the tags are written: "Heb." is the book of Hebrews, no tag.
        const qsizetype p = texto.indexOf(tag, 0, Qt::CaseSensitive);
        if (p >= 0) destaques.append({p, tag.size(), true});
    }
    return destaques;
}

// The text is split at CR LF into paragraphs indented recuo on both sides, and text ending in CR
// LF gives a final empty paragraph. Each run ends at the nearest end of a highlight covering its
// start or the nearest start of a later one. So "ADAM\r\nThe first man, heb. adam" with word
// "Adam" gives "ADAM" as head-word, "The first man, " plain, "heb." as tag and " adam" plain.
RichDoc VerbeteFormatado(const QString& texto, const QString& palavra, int recuo) {
    RichCharFormat simples;
    simples.pointSize = 11;
    simples.color = 0x000001;
    RichCharFormat cabeca = simples;
    cabeca.bold = true;
    cabeca.color = 0x000080;
    RichCharFormat etiqueta = cabeca;
    etiqueta.color = 0x008080;
    // The format of every character, so highlights may overlap in any order.
    const QList<Destaque> destaques = DestaquesDoVerbete(texto, palavra);
    RichDoc doc;
    qsizetype inicio = 0;
    while (true) {
        qsizetype fim = texto.indexOf(QStringLiteral("\r\n"), inicio);
        const bool ultima = fim < 0;
        if (ultima) fim = texto.size();
        RichParagraph para;
        para.leftIndent = recuo;
        para.rightIndent = recuo;
        qsizetype a = inicio;
        while (a < fim) {
            const RichCharFormat* formato = &simples;
            qsizetype b = fim;
            for (const Destaque& d : destaques) {
                if (a >= d.inicio && a < d.inicio + d.tamanho) {
                    // Where highlights overlap, the later one in the list sets the format.
                    formato = d.etiqueta ? &etiqueta : &cabeca;
                    b = std::min(b, d.inicio + d.tamanho);
                } else if (d.inicio > a) {
                    b = std::min(b, d.inicio);
                }
            }
            para.runs.append({texto.mid(a, b - a), *formato});
            a = b;
        }
        doc.paragraphs.append(para);
        if (ultima) break;
        inicio = fim + 2;
    }
    return doc;
}

// The name is matched trimmed and in capitals. Failing the whole name, its leading run of letters
// and digits is tried, and an empty result means no picture.
QString ImagemDoVerbete(const QString& palavra) {
    static const QHash<QString, QString> tabela{
        {QStringLiteral("JESUS"), QStringLiteral("n10")},
        {QStringLiteral("GETHSEMANE"), QStringLiteral("n7")},
        {QStringLiteral("GOLGOTHA"), QStringLiteral("n1")},
        {QStringLiteral("CROSS"), QStringLiteral("n1")},
        {QStringLiteral("CALVARY"), QStringLiteral("n1")},
        {QStringLiteral("ABRAHAM"), QStringLiteral("n9")},
        {QStringLiteral("ABRAM"), QStringLiteral("n9")},
        {QStringLiteral("ISAAC"), QStringLiteral("n9")},
        {QStringLiteral("NOAH"), QStringLiteral("n8")},
        {QStringLiteral("FLOOD"), QStringLiteral("n16")},
        {QStringLiteral("ARK"), QStringLiteral("n16")},
        {QStringLiteral("LAZARUS"), QStringLiteral("n5")},
        {QStringLiteral("ASCENSION"), QStringLiteral("n2")},
        {QStringLiteral("JOSEPH"), QStringLiteral("n12")},
        {QStringLiteral("DANIEL"), QStringLiteral("n11")},
        {QStringLiteral("NEBUCHADNEZZAR"), QStringLiteral("n11")},
        {QStringLiteral("JUDAS"), QStringLiteral("n21")},
        {QStringLiteral("TABERNACLE"), QStringLiteral("n20")},
        {QStringLiteral("EDEN"), QStringLiteral("n19")},
        {QStringLiteral("EVE"), QStringLiteral("n19")},
    };
    const QString capitais = palavra.trimmed().toUpper();
    if (const auto it = tabela.constFind(capitais); it != tabela.constEnd()) return it.value();
    // "JESUS, THE CHRIST" takes the picture of JESUS.
    qsizetype fim = 0;
    while (fim < capitais.size() && capitais[fim].isLetterOrNumber())
        ++fim;
    return tabela.value(capitais.left(fim));
}

namespace {

// The shift never turns a byte of UTF-8 text into a line break: only 0xF5 and
// 0xF8, which UTF-8 never uses, land on LF and CR.
constexpr int Deslocamento = 235;
// Not produced by the shift itself (its results stop at 254).
constexpr char Escape = char(0xFF);

} // namespace

// Each byte moves down by Deslocamento modulo 255, so 'A' (65) becomes 65 − 235 + 255 = 85. A zero
// byte, and results equal to LF or CR, are written as Escape plus '0', 'n' or 'r', so the output
// holds no line break.
QByteArray EmbaralhaLinha(QByteArrayView linha) {
    QByteArray saida;
    saida.reserve(linha.size());
    for (const char ch : linha) {
        const int c = static_cast<unsigned char>(ch);
        if (c == 0) {
            // Outside the codes the shift is defined on; kept as it is.
            saida += Escape;
            saida += '0';
            continue;
        }
        int d = c - Deslocamento;
        if (d < 0) d += 255;
        if (d == '\n' || d == '\r') {
            saida += Escape;
            saida += d == '\n' ? 'n' : 'r';
        } else {
            saida += char(d);
        }
    }
    return saida;
}

// Undoes the shift: each byte moves up by Deslocamento and wraps past 255, so 85 returns to 65.
// After Escape, '0' gives a zero byte, 'n' the LF code and any other mark the CR code, the last
// two then shifted back. An Escape that is the last byte is shifted like any other byte.
QByteArray DesembaralhaLinha(QByteArrayView linha) {
    QByteArray saida;
    saida.reserve(linha.size());
    for (qsizetype i = 0; i < linha.size(); ++i) {
        int d = static_cast<unsigned char>(linha[i]);
        if (linha[i] == Escape && i + 1 < linha.size()) {
            const char marca = linha[++i];
            if (marca == '0') {
                saida += '\0';
                continue;
            }
            d = marca == 'n' ? '\n' : '\r';
        }
        int c = d + Deslocamento;
        if (c > 255) c -= 255;
        saida += char(c);
    }
    return saida;
}

namespace {

// The input is read whole and split at LF, dropping any CR before it. Each line is converted, and
// every output line, the last included, ends in CR LF. QSaveFile replaces the target only on
// commit, so a short write or failed commit leaves it as it was and returns false.
bool converte(const QString& de, const QString& para, QByteArray (*conversao)(QByteArrayView)) {
    QFile entrada(de);
    if (!entrada.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = entrada.readAll();
    QSaveFile saida(para);
    if (!saida.open(QIODevice::WriteOnly)) return false;
    QByteArray texto;
    texto.reserve(bytes.size() + bytes.size() / 8);
    qsizetype inicio = 0;
    while (inicio < bytes.size()) {
        qsizetype nl = bytes.indexOf('\n', inicio);
        const qsizetype proximo = nl < 0 ? bytes.size() : nl + 1;
        qsizetype fim = nl < 0 ? bytes.size() : nl;
        if (fim > inicio && bytes[fim - 1] == '\r') --fim;
        texto += conversao(QByteArrayView(bytes).sliced(inicio, fim - inicio));
        texto += "\r\n";
        inicio = proximo;
    }
    return saida.write(texto) == texto.size() && saida.commit();
}

} // namespace

// Writes txt from the stored dictionary dic by passing each line through EmbaralhaLinha.
bool Decompilar(const QString& dic, const QString& txt) {
    return converte(dic, txt, EmbaralhaLinha);
}

// Writes the stored dictionary dic from txt by passing each line through DesembaralhaLinha.
bool Compilar(const QString& txt, const QString& dic) {
    return converte(txt, dic, DesembaralhaLinha);
}
