#include "ReferenciaLivre.h"

#include "Livros.h"

#include <QHash>
#include <QRegularExpression>

#include <array>
#include <utility>

namespace {

// Abbreviations in common English use that are neither the book table's nor
// the start of a single book's name.
constexpr std::pair<const char*, int> comuns[] = {
    {"jhn", 43},         {"mrk", 41},       {"mr", 41},   {"pss", 19},         {"sos", 22},
    {"ezk", 26},         {"jl", 29},        {"jg", 7},    {"1kgs", 11},        {"2kgs", 12},
    {"1pt", 60},         {"2pt", 61},       {"1jhn", 62}, {"2jhn", 63},        {"3jhn", 64},
    {"jm", 59},          {"phil", 50},      {"rv", 66},   {"acts", 44},        {"act", 44},
    {"revelations", 66}, {"canticles", 22}, {"qoh", 21},  {"songofsongs", 22}, {"1s", 9},
    {"2s", 10},          {"jd", 65},        {"ml", 39},
};

// "I", "II", "III", "first", "second", "third" before a book's name, as digits.
QString ordinalComoNumero(QString s) {
    static const QRegularExpression ordinal(
        QStringLiteral("^(iii|ii|i|first|second|third|1st|2nd|3rd)[\\s.]+(?=[a-z])"));
    const QRegularExpressionMatch m = ordinal.match(s);
    if (!m.hasMatch()) return s;
    const QString o = m.captured(1);
    const QChar digito = o == u"i" || o == u"first" || o == u"1st"     ? u'1'
                         : o == u"ii" || o == u"second" || o == u"2nd" ? u'2'
                                                                       : u'3';
    return digito + s.mid(m.capturedLength());
}

// The key a name is compared by: lower case, ordinal as a digit, no spaces or points.
QString chave(QStringView nome) {
    QString s = ordinalComoNumero(nome.toString().toLower().trimmed());
    s.remove(u' ');
    s.remove(u'.');
    return s;
}

struct Chaves {
    std::array<QString, TotalLivros + 1> nome;       // full name
    std::array<QString, TotalLivros + 1> semOrdinal; // full name without its "I", "II", "III"
    QHash<QString, int> exata;                       // names, table and common abbreviations
    QHash<int, QStringList> comunsDoLivro;
};

const Chaves& chaves() {
    static const Chaves c = [] {
        Chaves k;
        for (int n = 1; n <= TotalLivros; ++n) {
            k.nome[size_t(n)] = chave(NomeLivro(n));
            QString sem = k.nome[size_t(n)];
            if (!sem.isEmpty() && sem[0].isDigit()) sem.remove(0, 1);
            k.semOrdinal[size_t(n)] = sem;
            k.exata.insert(k.nome[size_t(n)], n);
            k.exata.insert(chave(Abreviaturas(n)), n);
        }
        for (const auto& [abreviatura, n] : comuns) {
            k.exata.insert(QString::fromLatin1(abreviatura), n);
            k.comunsDoLivro[n] << QString::fromLatin1(abreviatura);
        }
        return k;
    }();
    return c;
}

// Where the numbers after the book begin: the first digit past the book's
// own leading number ("1 cor 13" -> 6); -1 when there is none.
qsizetype inicioDosNumeros(QStringView s) {
    qsizetype i = 0;
    while (i < s.size() && s[i].isDigit())
        ++i;
    bool letra = false;
    for (; i < s.size(); ++i) {
        if (s[i].isLetter()) letra = true;
        if (s[i].isDigit() && letra) return i;
    }
    return -1;
}

} // namespace

int LivroDoNome(QStringView nome) {
    const QString k = chave(nome);
    if (k.isEmpty()) return 0;
    const Chaves& c = chaves();
    if (const auto it = c.exata.constFind(k); it != c.exata.cend()) return it.value();
    // The start of one book's name, "gen", "psalm", "1 cor", "song"; two
    // characters at least so a stray letter names nothing.
    if (k.size() < 2) return 0;
    int achado = 0;
    for (int n = 1; n <= TotalLivros; ++n) {
        if (!c.nome[size_t(n)].startsWith(k)) continue;
        if (achado != 0) return 0;
        achado = n;
    }
    return achado;
}

Referencia LeReferenciaLivre(const QString& texto) {
    const Referencia curta = Referencia::le(texto);
    if (curta.valida()) return curta;

    Referencia invalida;
    invalida.texto = texto.trimmed();
    const QString s = invalida.texto;
    const qsizetype i = inicioDosNumeros(s);
    const int livro = LivroDoNome(QStringView(s).first(i < 0 ? s.size() : i));
    if (livro == 0) return invalida;

    int capitulo = 1;
    int primeiro = 0;
    int ultimo = 0;
    QChar separador;
    if (i >= 0) {
        static const QRegularExpression numeros(
            QStringLiteral("^(\\d{1,3})(?:\\s*[:.]\\s*(\\d{1,3})(?:\\s*([-\\x{2013}/"
                           ",])\\s*(\\d{1,3}))?)?\\s*\\.?$"));
        const QRegularExpressionMatch m = numeros.match(QStringView(s).mid(i));
        if (!m.hasMatch()) return invalida;
        capitulo = m.captured(1).toInt();
        primeiro = m.captured(2).toInt();
        ultimo = m.hasCaptured(4) ? m.captured(4).toInt() : primeiro;
        if (m.hasCaptured(3)) separador = m.captured(3)[0];
        // "Jude 3" is the third verse of the only chapter.
        if (!m.hasCaptured(2) && Capitulos(livro) == 1 && capitulo > 1) {
            primeiro = ultimo = capitulo;
            capitulo = 1;
        }
        if (capitulo < 1 || (m.hasCaptured(2) && primeiro < 1)) return invalida;
        if (separador != u'/' && separador != u',' && ultimo < primeiro) return invalida;
    }

    QString forma = Abreviaturas(livro) + u'.' + QString::number(capitulo);
    if (primeiro > 0) {
        forma += u':' + QString::number(primeiro);
        if (ultimo != primeiro || separador == u'/' || separador == u',')
            forma +=
                (separador == u'/' || separador == u',' ? u'/' : u'-') + QString::number(ultimo);
    }
    return Referencia::le(forma);
}

QStringList LivrosQueComecam(QStringView typed) {
    if (inicioDosNumeros(typed) >= 0) return {};
    const QString k = chave(typed);
    if (k.isEmpty()) return {};
    const Chaves& c = chaves();
    QStringList livros;
    for (int n = 1; n <= TotalLivros; ++n) {
        bool cabe = c.nome[size_t(n)].startsWith(k) || c.semOrdinal[size_t(n)].startsWith(k) ||
                    chave(Abreviaturas(n)).startsWith(k);
        for (const QString& a : c.comunsDoLivro.value(n))
            cabe = cabe || a.startsWith(k);
        if (cabe) livros << NomeLivro(n);
    }
    return livros;
}
