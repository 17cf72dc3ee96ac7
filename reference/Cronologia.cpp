/*
 * Reads numbers spelled out in English from verse text and uses them to date the line from Adam to
 * Shem. NumerosDoVerso splits a verse into lower-case words and punctuation, and folds each run of
 * number words into one value. valorSimples gives the value of each word and multiplicador the
 * hundred and thousand factors. VersoDe pulls one verse out of a testament file's text by its
 * chapter marker and verse number. CalculaCronologia walks Genesis 5 verse by verse, adding up
 * birth years from each father's age at begetting, then adds the Flood years from Genesis 7, 8 and
 * 9 and places Shem from Genesis 11.
 */
#include "Cronologia.h"

#include "foundation/Livros.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Value of one number word, cardinal or ordinal, where 0 means the word is not a number. A
// compound ending in "score" takes the part before it times 20 when that part is worth one to
// nine. So "threescore" is 3 × 20 = 60, while "twentyscore" stays 0.
int valorSimples(const QString& w) {
    static const QHash<QString, int> valores = {
        {"one", 1},         {"two", 2},         {"three", 3},      {"four", 4},
        {"five", 5},        {"six", 6},         {"seven", 7},      {"eight", 8},
        {"nine", 9},        {"ten", 10},        {"eleven", 11},    {"twelve", 12},
        {"thirteen", 13},   {"fourteen", 14},   {"fifteen", 15},   {"sixteen", 16},
        {"seventeen", 17},  {"eighteen", 18},   {"nineteen", 19},  {"twenty", 20},
        {"thirty", 30},     {"forty", 40},      {"fifty", 50},     {"sixty", 60},
        {"seventy", 70},    {"eighty", 80},     {"ninety", 90},    {"first", 1},
        {"second", 2},      {"third", 3},       {"fourth", 4},     {"fifth", 5},
        {"sixth", 6},       {"seventh", 7},     {"eighth", 8},     {"ninth", 9},
        {"tenth", 10},      {"eleventh", 11},   {"twelfth", 12},   {"thirteenth", 13},
        {"fourteenth", 14}, {"fifteenth", 15},  {"sixteenth", 16}, {"seventeenth", 17},
        {"eighteenth", 18}, {"nineteenth", 19}, {"twentieth", 20}, {"thirtieth", 30},
        {"fortieth", 40},   {"fiftieth", 50},   {"sixtieth", 60},  {"seventieth", 70},
        {"eightieth", 80},  {"ninetieth", 90},  {"score", 20},
    };
    if (const auto it = valores.constFind(w); it != valores.constEnd()) return it.value();
    // "threescore", "fourscore"
    if (w.endsWith(QLatin1String("score")) && w.size() > 5) {
        const int antes = valorSimples(w.left(w.size() - 5));
        if (antes > 0 && antes < 10) return antes * 20;
    }
    return 0;
}

// True for "hundred", "thousand" and their ordinals, writing the factor to fator; otherwise fator
// is left untouched.
bool multiplicador(const QString& w, int* fator) {
    if (w == QLatin1String("hundred") || w == QLatin1String("hundredth")) {
        *fator = 100;
        return true;
    }
    if (w == QLatin1String("thousand") || w == QLatin1String("thousandth")) {
        *fator = 1000;
        return true;
    }
    return false;
}

// Whether a word can start or continue a number: any word with a value or a factor.
bool ehNumero(const QString& w) {
    int f = 0;
    return valorSimples(w) > 0 || multiplicador(w, &f);
}

} // namespace

// Each run of number words becomes one value: plain words add into parte, "hundred" multiplies
// parte (or 1 when it is still 0), and "thousand" moves parte into total times 1000. E.g. "nine
// hundred sixty and nine" goes 9, 900, 960, then "and" before "nine" is skipped, giving 969. "two
// thousand three hundred" gives total 2000 plus parte 300, which is 2300.
QList<double> NumerosDoVerso(const QString& verso, const QString& unidade) {
    QString texto = verso.toLower();
    // Rewritten so the half follows its count and the unit comes after the whole number, where the
    // test at the end of the loop looks for it.
    texto.replace(QStringLiteral("a cubit and a half"), QStringLiteral("one and a half cubits"));
    QStringList palavras;
    // Punctuation is kept as a word of its own: it ends a number.
    static const QRegularExpression palavra(QStringLiteral("[a-z]+|[;:,.?!]"));
    for (auto it = palavra.globalMatch(texto); it.hasNext();)
        palavras << it.next().captured();
    QList<double> numeros;
    for (qsizetype i = 0; i < palavras.size();) {
        const QString& w = palavras[i];
        int f = 0;
        // "a" or "an" opens a number only before hundred or thousand, so "an hundred" starts one
        // and "a man" does not.
        const bool artigo = (w == QLatin1String("a") || w == QLatin1String("an")) &&
                            i + 1 < palavras.size() && multiplicador(palavras[i + 1], &f);
        // "the one ... the other" counts nothing.
        if (w == QLatin1String("one") && i > 0 && palavras[i - 1] == QLatin1String("the")) {
            ++i;
            continue;
        }
        if (!ehNumero(w) && !artigo) {
            ++i;
            continue;
        }
        double total = 0;
        double parte = 0;
        // Stops at the first word that cannot continue the number and leaves i on the word after
        // it, so the unit test below can look at that word. The outer loop then skips it as a
        // non-number.
        while (i < palavras.size()) {
            const QString& p = palavras[i];
            int fator = 0;
            if (p == QLatin1String("a") || p == QLatin1String("an")) {
                if (i + 1 < palavras.size() && multiplicador(palavras[i + 1], &fator)) {
                    parte += 1;
                    ++i;
                    continue;
                }
                break;
            }
            // "and" joins two number words ("sixty and nine") or adds a trailing half: "one and a
            // half" gives 1.5 with i moved past "half". Any other "and" ends the number.
            if (p == QLatin1String("and")) {
                if (i + 1 < palavras.size() && ehNumero(palavras[i + 1])) {
                    ++i;
                    continue;
                }
                if (i + 2 < palavras.size() && palavras[i + 1] == QLatin1String("a") &&
                    palavras[i + 2] == QLatin1String("half")) {
                    parte += 0.5;
                    i += 3;
                }
                break;
            }
            if (multiplicador(p, &fator)) {
                if (fator == 1000) {
                    // Example "a thousand": the article already put 1 in parte, so total = (0 + 1)
                    // × 1000 = 1000. A bare "thousand" also counts as one thousand.
                    total = (total + (parte ? parte : 1)) * 1000;
                    parte = 0;
                } else {
                    parte = (parte ? parte : 1) * fator;
                }
                ++i;
                continue;
            }
            const int v = valorSimples(p);
            // Punctuation tokens and other words are worth 0, so a comma splits "nine hundred, and
            // thirty" into 900 and 30.
            if (!v) break;
            parte += v;
            ++i;
        }
        // With a unit, the number counts only when the very next word begins with it, so "cubit"
        // accepts "cubits". With no unit, every number counts.
        if (unidade.isEmpty() || (i < palavras.size() && palavras[i].startsWith(unidade)))
            numeros << total + parte;
    }
    return numeros;
}

// Looks only between the chapter marker, which must be followed by CR LF, and the next '>' in the
// file, or the file's end when there is none. A line matches when, trimmed, it starts with the
// verse number and a space. So verse 5 finds "5 And ..." but not "15 ..." or "51 ...".
QString VersoDe(const QString& testamento, int livro, int capitulo, int verso) {
    const QString marcador = MarcadorCapitulo(livro, capitulo) + QStringLiteral("\r\n");
    qsizetype inicio = testamento.indexOf(marcador);
    if (inicio < 0) return QString();
    inicio += marcador.size();
    const qsizetype fim = testamento.indexOf(QLatin1Char('>'), inicio);
    const QString prefixo = QString::number(verso) + QLatin1Char(' ');
    for (qsizetype pos = inicio; pos >= 0 && (fim < 0 || pos < fim);) {
        const qsizetype eol = testamento.indexOf(QLatin1Char('\n'), pos);
        const QStringView linha =
            QStringView(testamento).mid(pos, eol < 0 ? -1 : eol - pos).trimmed();
        if (linha.startsWith(prefixo)) return linha.mid(prefixo.size()).toString();
        if (eol < 0) break;
        pos = eol + 1;
    }
    return QString();
}

// Genesis 5 is read from verse 1 until a verse comes back empty. Each "lived ... years, and begat"
// verse adds a life born in the running year and advances that year by the age at begetting. With
// Adam begetting at 130, Adam is born in 0 and the next life in 130. "All the days ... were"
// verses give each name's lifespan, and one without "and he died" marks the name as taken. The
// "was ... years old: and" verse adds a life without advancing the year.
Cronologia CalculaCronologia(const QString& velho) {
    Cronologia c;
    static const QRegularExpression viveu(
        QStringLiteral("^And (\\w+) lived ([a-z ]+) years, and (?:he )?begat"));
    static const QRegularExpression dias(
        QStringLiteral("^And all the days (?:of|that) (\\w+)(?: lived)? were ([a-z ]+) years"));
    static const QRegularExpression noe(QStringLiteral("^And (\\w+) was ([a-z ]+) years old: and"));
    QHash<QString, int> duracao;
    QHash<QString, bool> morreu;
    int nascimento = 0;
    for (int v = 1;; ++v) {
        const QString verso = VersoDe(velho, 1, 5, v);
        if (verso.isEmpty()) break;
        if (const auto m = viveu.match(verso); m.hasMatch()) {
            const QList<double> n = NumerosDoVerso(m.captured(2));
            // A verse whose age does not read as exactly one number is skipped: it adds no life
            // and leaves the running year as it is.
            if (n.size() != 1) continue;
            Vida vida;
            vida.nome = m.captured(1);
            vida.nascimento = nascimento;
            vida.gerou = int(n[0]);
            nascimento += vida.gerou;
            c.vidas << vida;
        } else if (const auto d = dias.match(verso); d.hasMatch()) {
            const QList<double> n = NumerosDoVerso(d.captured(2));
            if (n.size() == 1) duracao[d.captured(1)] = int(n[0]);
            morreu[d.captured(1)] = verso.contains(QLatin1String("and he died"));
        } else if (const auto o = noe.match(verso); o.hasMatch()) {
            const QList<double> n = NumerosDoVerso(o.captured(2));
            if (n.size() != 1) continue;
            Vida vida;
            vida.nome = o.captured(1);
            vida.nascimento = nascimento;
            vida.gerou = int(n[0]);
            c.vidas << vida;
        }
    }
    // A default Cronologia has valida() false.
    if (c.vidas.isEmpty()) return {};
    // The last life read from Genesis 5. The reference is used only before Shem is appended to the
    // same list.
    Vida& noah = c.vidas.last();
    // "Noah was six hundred years old when the flood of waters was upon the earth."
    const QList<double> idade = NumerosDoVerso(VersoDe(velho, 1, 7, 6));
    // "in the six hundredth and first year ... the waters were dried up"
    const QList<double> fim = NumerosDoVerso(VersoDe(velho, 1, 8, 13));
    if (idade.isEmpty() || fim.isEmpty()) return {};
    // Noah's ages at the Flood and at the drying of the waters are added to his birth year. Born
    // in year N with age 600, the Flood falls in N + 600, and "six hundredth and first" reads as
    // 601, giving N + 601.
    c.diluvio = noah.nascimento + int(idade[0]);
    c.fimDiluvio = noah.nascimento + int(fim[0]);
    const QString diasNoe = VersoDe(velho, 1, 9, 29);
    if (const auto d = dias.match(diasNoe); d.hasMatch()) {
        const QList<double> n = NumerosDoVerso(d.captured(2));
        if (n.size() == 1) duracao[d.captured(1)] = int(n[0]);
        // The name in Genesis 9:29 is counted as having died whatever that verse says.
        morreu[d.captured(1)] = true;
    }
    for (Vida& vida : c.vidas) {
        // A life with no lifespan read gets morte equal to nascimento and is never marked taken.
        vida.morte = vida.nascimento + duracao.value(vida.nome);
        vida.arrebatado = duracao.contains(vida.nome) && !morreu.value(vida.nome);
    }
    // "Shem was an hundred years old, and begat Arphaxad two years after the flood"
    // and "Shem lived after he begat Arphaxad five hundred years".
    const QList<double> sem = NumerosDoVerso(VersoDe(velho, 1, 11, 10));
    const QList<double> semDepois = NumerosDoVerso(VersoDe(velho, 1, 11, 11));
    // Shem's first number is his age at begetting and the second the years after the Flood. With
    // 100 and 2 he is born in diluvio + 2 − 100 and dies that year plus 100 plus the years he
    // lived afterwards. Without both verses read, he is left out.
    if (sem.size() >= 2 && !semDepois.isEmpty()) {
        Vida shem;
        shem.nome = QStringLiteral("Shem");
        shem.gerou = int(sem[0]);
        shem.nascimento = c.diluvio + int(sem[1]) - shem.gerou;
        shem.morte = shem.nascimento + shem.gerou + int(semDepois[0]);
        c.vidas << shem;
    }
    return c;
}
