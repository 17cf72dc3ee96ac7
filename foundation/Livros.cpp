/*
 * Holds the 66 books in canonical order, each with name, abbreviation and chapter count, in one
 * table built on first use. Every accessor maps its 1-based number to row n - 1 and returns a
 * shared empty string or 0 when out of range, so callers cannot read past the table. LivrosNovo
 * offsets by LivrosNoVelho, so New Testament book i is row 39 + i - 1. NumeroLivro searches
 * abbreviations in table order, and MarcadorCapitulo builds a chapter marker from a book's name.
 */
#include "Livros.h"

#include <array>

namespace {

// One table row. nome is what the marker functions print, abbreviatura is what NumeroLivro
// matches, and capitulos is what Capitulos returns.
struct Livro {
    QString nome;
    QString abreviatura;
    int capitulos;
};

// The size is fixed by TotalLivros: a longer brace list fails to compile, while a shorter one
// would leave trailing rows with empty strings and 0 chapters. Row order is the canonical
// numbering, so moving a row renumbers every later book.
const std::array<Livro, TotalLivros>& tabela() {
    static const std::array<Livro, TotalLivros> t{{
        {QStringLiteral("Genesis"), QStringLiteral("Gn"), 50},
        {QStringLiteral("Exodus"), QStringLiteral("Ex"), 40},
        {QStringLiteral("Leviticus"), QStringLiteral("Lv"), 27},
        {QStringLiteral("Numbers"), QStringLiteral("Nu"), 36},
        {QStringLiteral("Deuteronomy"), QStringLiteral("Dt"), 34},
        {QStringLiteral("Joshua"), QStringLiteral("Jos"), 24},
        {QStringLiteral("Judges"), QStringLiteral("Jdg"), 21},
        {QStringLiteral("Ruth"), QStringLiteral("Ru"), 4},
        {QStringLiteral("I Samuel"), QStringLiteral("1Sa"), 31},
        {QStringLiteral("II Samuel"), QStringLiteral("2Sa"), 24},
        {QStringLiteral("I Kings"), QStringLiteral("1Ki"), 22},
        {QStringLiteral("II Kings"), QStringLiteral("2Ki"), 25},
        {QStringLiteral("I Chronicles"), QStringLiteral("1Ch"), 29},
        {QStringLiteral("II Chronicles"), QStringLiteral("2Ch"), 36},
        {QStringLiteral("Ezra"), QStringLiteral("Ezr"), 10},
        {QStringLiteral("Nehemiah"), QStringLiteral("Ne"), 13},
        {QStringLiteral("Esther"), QStringLiteral("Est"), 10},
        {QStringLiteral("Job"), QStringLiteral("Job"), 42},
        {QStringLiteral("Psalms"), QStringLiteral("Ps"), 150},
        {QStringLiteral("Proverbs"), QStringLiteral("Pr"), 31},
        {QStringLiteral("Ecclesiastes"), QStringLiteral("Eccl"), 12},
        {QStringLiteral("Song of Solomon"), QStringLiteral("Ss"), 8},
        {QStringLiteral("Isaiah"), QStringLiteral("Isa"), 66},
        {QStringLiteral("Jeremiah"), QStringLiteral("Jer"), 52},
        {QStringLiteral("Lamentations of Jeremiah"), QStringLiteral("Lam"), 5},
        {QStringLiteral("Ezekiel"), QStringLiteral("Eze"), 48},
        {QStringLiteral("Daniel"), QStringLiteral("Dn"), 12},
        {QStringLiteral("Hosea"), QStringLiteral("Hos"), 14},
        {QStringLiteral("Joel"), QStringLiteral("Joel"), 3},
        {QStringLiteral("Amos"), QStringLiteral("Am"), 9},
        {QStringLiteral("Obadiah"), QStringLiteral("Ob"), 1},
        {QStringLiteral("Jonah"), QStringLiteral("Jnh"), 4},
        {QStringLiteral("Micah"), QStringLiteral("Mic"), 7},
        {QStringLiteral("Nahum"), QStringLiteral("Na"), 3},
        {QStringLiteral("Habakkuk"), QStringLiteral("Hab"), 3},
        {QStringLiteral("Zephaniah"), QStringLiteral("Zep"), 3},
        {QStringLiteral("Haggai"), QStringLiteral("Hag"), 2},
        {QStringLiteral("Zechariah"), QStringLiteral("Zec"), 14},
        {QStringLiteral("Malachi"), QStringLiteral("Mal"), 4},
        {QStringLiteral("Matthew"), QStringLiteral("Mt"), 28},
        {QStringLiteral("Mark"), QStringLiteral("Mk"), 16},
        {QStringLiteral("Luke"), QStringLiteral("Lk"), 24},
        {QStringLiteral("John"), QStringLiteral("Jn"), 21},
        {QStringLiteral("The Acts of the Apostles"), QStringLiteral("Ac"), 28},
        {QStringLiteral("Romans"), QStringLiteral("Rom"), 16},
        {QStringLiteral("I Corinthians"), QStringLiteral("1Co"), 16},
        {QStringLiteral("II Corinthians"), QStringLiteral("2Co"), 13},
        {QStringLiteral("Galatians"), QStringLiteral("Gal"), 6},
        {QStringLiteral("Ephesians"), QStringLiteral("Eph"), 6},
        {QStringLiteral("Philippians"), QStringLiteral("Php"), 4},
        {QStringLiteral("Colossians"), QStringLiteral("Col"), 4},
        {QStringLiteral("I Thessalonians"), QStringLiteral("1Th"), 5},
        {QStringLiteral("II Thessalonians"), QStringLiteral("2Th"), 3},
        {QStringLiteral("I Timothy"), QStringLiteral("1Ti"), 6},
        {QStringLiteral("II Timothy"), QStringLiteral("2Ti"), 4},
        {QStringLiteral("Titus"), QStringLiteral("Tit"), 3},
        {QStringLiteral("Philemon"), QStringLiteral("Phm"), 1},
        {QStringLiteral("Hebrews"), QStringLiteral("Heb"), 13},
        {QStringLiteral("James"), QStringLiteral("Jas"), 5},
        {QStringLiteral("I Peter"), QStringLiteral("1Pe"), 5},
        {QStringLiteral("II Peter"), QStringLiteral("2Pe"), 3},
        {QStringLiteral("I John"), QStringLiteral("1Jn"), 5},
        {QStringLiteral("II John"), QStringLiteral("2Jn"), 1},
        {QStringLiteral("III John"), QStringLiteral("3Jn"), 1},
        {QStringLiteral("Jude"), QStringLiteral("Jude"), 1},
        {QStringLiteral("Revelation"), QStringLiteral("Rev"), 22},
    }};
    // The static lives for the rest of the program, so the references the accessors return stay
    // valid.
    return t;
}

// The empty name ("vazio") returned outside the table.
const QString& vazio() {
    // A static is needed because the accessors return references; returning an empty temporary
    // would dangle.
    static const QString v;
    return v;
}

} // namespace

const QString& LivrosVelho(int i) {
    // LivrosVelho(1) is row 0, Genesis. LivrosVelho(39) is row 38, Malachi. LivrosVelho(40) is out
    // of range and gives the empty name.
    return i >= 1 && i <= LivrosNoVelho ? tabela()[i - 1].nome : vazio();
}

const QString& LivrosNovo(int i) {
    // LivrosNovo(1) reads row 39, Matthew, and LivrosNovo(27) reads row 65, Revelation.
    // LivrosNovo(0) or (28) gives the empty name.
    return i >= 1 && i <= LivrosNoNovo ? tabela()[LivrosNoVelho + i - 1].nome : vazio();
}

const QString& Abreviaturas(int n) {
    // Unlike LivrosNovo, this takes the canonical number: Abreviaturas(40) is Matthew's "Mt".
    return n >= 1 && n <= TotalLivros ? tabela()[n - 1].abreviatura : vazio();
}

const QString& NomeLivro(int n) {
    return n >= 1 && n <= TotalLivros ? tabela()[n - 1].nome : vazio();
}

int Capitulos(int n) {
    // Capitulos(19) gives 150 for Psalms. 0 signals an out-of-range number, since every real book
    // has at least one chapter.
    return n >= 1 && n <= TotalLivros ? tabela()[n - 1].capitulos : 0;
}

int NumeroLivro(QStringView abbr) {
    for (int n = 1; n <= TotalLivros; ++n)
        if (abbr.compare(tabela()[n - 1].abreviatura, Qt::CaseInsensitive) == 0) return n;
    return 0;
}

QString MarcadorCapitulo(int n, int k) {
    // MarcadorCapitulo(19, 23) gives ">Psalms [23]". An out-of-range n gives "> [23]", because
    // NomeLivro returns an empty name. k is not checked against Capitulos.
    return u'>' + NomeLivro(n) + QStringLiteral(" [") + QString::number(k) + u']';
}
