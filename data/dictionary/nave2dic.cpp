// Builds bib.dic and dic.inx from Nave's Topical Bible as Debian's
// sword-dict-naves installs it, merged with our own entries.
//
// bib.dic: UTF-8, CR LF, one ">HEAD-WORD" line per entry in ascending order
// ignoring case, then the entry as readable lines (list items indented, no
// markup). Every cited verse, range or chapter is written as a complete
// reference of the program's short form ("Gn.11:26", "Ex.6:16-20", "Dn.1"),
// so that each one can be pointed at on its own; citations of books outside
// the KJV or of verses it does not have are left out and counted.
//
// dic.inx: section "palav", one key per word a reader can point at: each
// one-word head-word and the first word of the others, never a function word.
//
// The output is checked before it is written: enough head-words, in order,
// and every reference written gives a passage through ExtraiTrecho.

#include "foundation/FrmBib.h"
#include "foundation/Livros.h"
#include "foundation/PalavraNoPonto.h"
#include "foundation/Trecho.h"

#include <swmgr.h>
#include <swmodule.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

// A merged dictionary with fewer head-words than this fails the build.
constexpr int MinimoDeVerbetes = 5300;

// Prints the message with the tool's prefix on stderr and returns 1, so that main can end with
// return fail(...) as its exit status.
int fail(const QString& message) {
    std::fprintf(stderr, "nave2dic: %s\n", qPrintable(message));
    return 1;
}

// One head-word without its leading '>', and its text lines in the order they are written.
struct Verbete {
    QString palavra;
    QStringList linhas;
};

// OSIS book names in the order of the book table.
int livroOsis(QStringView nome) {
    // Built once, on the first call. Books are numbered 1..TotalLivros in table order, so a name
    // not in the list (for example "Tob") gives QHash's default of 0, which the caller treats as
    // outside the canon.
    static const QHash<QString, int> tabela = [] {
        static const char* const nomes[TotalLivros] = {
            "Gen",  "Exod",   "Lev",    "Num",   "Deut", "Josh",  "Judg", "Ruth", "1Sam", "2Sam",
            "1Kgs", "2Kgs",   "1Chr",   "2Chr",  "Ezra", "Neh",   "Esth", "Job",  "Ps",   "Prov",
            "Eccl", "Song",   "Isa",    "Jer",   "Lam",  "Ezek",  "Dan",  "Hos",  "Joel", "Amos",
            "Obad", "Jonah",  "Mic",    "Nah",   "Hab",  "Zeph",  "Hag",  "Zech", "Mal",  "Matt",
            "Mark", "Luke",   "John",   "Acts",  "Rom",  "1Cor",  "2Cor", "Gal",  "Eph",  "Phil",
            "Col",  "1Thess", "2Thess", "1Tim",  "2Tim", "Titus", "Phlm", "Heb",  "Jas",  "1Pet",
            "2Pet", "1John",  "2John",  "3John", "Jude", "Rev"};
        QHash<QString, int> t;
        for (int n = 1; n <= TotalLivros; ++n)
            t.insert(QString::fromLatin1(nomes[n - 1]), n);
        return t;
    }();
    return tabela.value(nome.toString());
}

// Words that are never hot, whatever the dictionary holds.
const QSet<QString>& palavrasFuncionais() {
    // Built once. The words are lower case, so a caller must case-fold a word before looking it
    // up, as the index loop does.
    static const QSet<QString> s = [] {
        QSet<QString> r;
        for (const char* w :
             {"a",       "about", "after",   "again",   "against", "all",   "also",  "am",
              "among",   "an",    "and",     "any",     "are",     "as",    "at",    "be",
              "because", "been",  "before",  "being",   "both",    "but",   "by",    "can",
              "did",     "do",    "even",    "every",   "for",     "from",  "had",   "hath",
              "have",    "he",    "her",     "him",     "his",     "how",   "i",     "if",
              "in",      "into",  "is",      "it",      "its",     "let",   "lo",    "may",   "me",
              "more",    "my",    "neither", "no",      "nor",     "not",   "o",     "of",
              "oh",      "on",    "one",     "or",      "our",     "out",   "over",  "own",
              "said",    "shall", "she",     "so",      "some",    "such",  "than",  "that",
              "the",     "thee",  "their",   "them",    "then",    "there", "these", "they",
              "this",    "those", "thou",    "through", "thy",     "to",    "under", "unto",
              "up",      "upon",  "us",      "was",     "we",      "were",  "what",  "when",
              "where",   "which", "who",     "whom",    "why",     "will",  "with",  "would",
              "ye",      "yea",   "you",     "your"})
            r.insert(QString::fromLatin1(w));
        return r;
    }();
    return s;
}

// Two passes undo one level of double escaping. For example, "&amp;gt;" becomes "&gt;" on the
// first pass and ">" on the second; a third level of escaping would stay as "&gt;".
QString decodificaEntidades(QString s) {
    // Nave's escapes a few characters twice ("&amp;gt;").
    static const QRegularExpression entidade(QStringLiteral("&(#x?[0-9A-Fa-f]+|[a-z]+);"));
    for (int volta = 0; volta < 2; ++volta) {
        QString r;
        qsizetype ultimo = 0;
        auto it = entidade.globalMatch(s);
        while (it.hasNext()) {
            const auto m = it.next();
            // Copies the plain text between the previous entity and this one.
            r += QStringView(s).sliced(ultimo, m.capturedStart() - ultimo);
            const QString nome = m.captured(1);
            QString troca;
            if (nome.startsWith(u'#')) {
                bool ok = false;
                const uint c = nome.startsWith(QLatin1String("#x")) ? nome.mid(2).toUInt(&ok, 16)
                                                                    : nome.mid(1).toUInt(&ok);
                if (ok && c > 0)
                    troca = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
            } else if (nome == u"amp") {
                troca = QStringLiteral("&");
            } else if (nome == u"quot") {
                troca = QStringLiteral("\"");
            } else if (nome == u"apos") {
                troca = QStringLiteral("'");
            } else if (nome == u"lt" || nome == u"gt") {
                troca = nome == u"lt" ? QStringLiteral("<") : QStringLiteral(">");
            } else {
                // An unknown named entity is kept exactly as written.
                troca = m.captured(0);
            }
            r += troca;
            ultimo = m.capturedEnd();
        }
        // The text after the last entity.
        r += QStringView(s).sliced(ultimo);
        s = r;
    }
    return s;
}

// Every osisRef is counted, including those that are later dropped; the two drop counts are
// printed in the final summary.
struct Contagem {
    int referencias = 0;
    int foraDoCanone = 0;
    int semVerso = 0;
};

// One converter serves all entries. converte resets the per-entry state, but escritas_ collects
// the references of every entry so that main can test each one once all entries are converted.
class Conversor {
public:
    explicit Conversor(Contagem& contagem) : contagem_(contagem) {}

    // The entry's readable lines from its TEI markup.
    QStringList converte(const QString& bruto) {
        // ultima_ and escritas_ are not reset here; a merge still cannot cross entries, because
        // juntavel_ starts false.
        texto_.clear();
        profundidade_ = 0;
        depoisDeReferencia_ = false;
        juntavel_ = false;
        // Groups: 1 is the slash of a closing tag, 2 the tag name, 3 its attributes, 4 the slash
        // of a self-closing tag.
        static const QRegularExpression marca(QStringLiteral("<(/?)([A-Za-z]+)([^>]*?)(/?)>"));
        static const QRegularExpression atributoOsis(QStringLiteral("osisRef=\"([^\"]*)\""));
        qsizetype pos = 0;
        bool dentroDeRef = false;
        bool refBiblica = false;
        auto it = marca.globalMatch(bruto);
        while (it.hasNext()) {
            const auto m = it.next();
            // The text since the previous tag; pos then moves past this tag.
            const QString entre = bruto.mid(pos, m.capturedStart() - pos);
            pos = m.capturedEnd();
            // The text of a Bible reference is replaced by the reference itself.
            if (!(dentroDeRef && refBiblica)) texto(entre);
            const bool fecha = !m.captured(1).isEmpty();
            const QString nome = m.captured(2);
            if (nome == u"lb") {
                quebra();
            } else if (nome == u"list") {
                // Clamped at 0, so a stray </list> cannot leave a negative depth.
                profundidade_ += fecha ? -1 : 1;
                profundidade_ = std::max(0, profundidade_);
                quebra();
            } else if (nome == u"item") {
                quebra();
                // An opening item indents 4 spaces per list level, with at least 4 outside any
                // list; at depth 2 that is 8 spaces. linhas later caps the indent at 16.
                if (!fecha) texto_ += QString(4 * std::max(1, profundidade_), u' ');
            } else if (nome == u"ref") {
                if (fecha) {
                    dentroDeRef = false;
                } else {
                    dentroDeRef = true;
                    const auto a = atributoOsis.match(m.captured(3));
                    // A ref without osisRef keeps its own text, because refBiblica stays false.
                    refBiblica = a.hasMatch();
                    if (refBiblica) referencias(a.captured(1));
                }
            }
        }
        // The text after the last tag.
        texto(bruto.mid(pos));
        return linhas();
    }

    const QStringList& escritas() const { return escritas_; }

private:
    // A line break ends both the spacing after a reference and any chance of joining the next one
    // to it.
    void quebra() {
        texto_ += u'\n';
        depoisDeReferencia_ = false;
        juntavel_ = false;
    }

    void texto(const QString& bruto) {
        QString t = decodificaEntidades(bruto);
        // Angle brackets left in the text could start a head-word line.
        t.remove(u'<');
        t.remove(u'>');
        // Newlines in the source become spaces, so only lb, list and item tags break lines.
        t.replace(u'\n', u' ');
        t.replace(u'\r', u' ');
        if (t.isEmpty()) return;
        // "Ge 11:26,27": the next verse after a comma joins the reference before it.
        juntavel_ = depoisDeReferencia_ && t.trimmed() == u",";
        if (depoisDeReferencia_) {
            // A reference stands apart from what follows it, so a pointer
            // takes it whole.
            if ((t[0] == u',' || t[0] == u';') && t.size() > 1 && !t[1].isSpace())
                t.insert(1, u' ');
            else if (t.size() == 1 && (t[0] == u',' || t[0] == u';'))
                t += u' ';
            else if (CaractereDeReferencia(t[0]))
                t.prepend(u' ');
        }
        depoisDeReferencia_ = false;
        texto_ += t;
    }

    void referencias(const QString& osis) {
        // "Gen.12.1-Gen.12.3", "Gen.13", "Gen.11.26"; ranges never cross chapters.
        ++contagem_.referencias;
        // "Gen.12.1-Gen.12.3" splits into the start "Gen.12.1" and the end "Gen.12.3".
        const QStringList partes = osis.split(u'-');
        const QStringList a = partes[0].split(u'.');
        const QStringList b = partes.size() > 1 ? partes[1].split(u'.') : QStringList();
        const int n = livroOsis(a.value(0));
        if (n == 0) {
            ++contagem_.foraDoCanone;
            return;
        }
        // A missing part gives 0 through toInt on an empty string, so "Gen.13" yields v1 = 0,
        // which stands for the whole chapter.
        const int k = a.value(1).toInt();
        const int v1 = a.value(2).toInt();
        // The end verse is used only when it names the same book and chapter with three parts. In
        // all other cases the reference is a single verse. For example, "Gen.12.1-Gen.12.3" gives
        // v1 = 1 and v2 = 3.
        int v2 = b.size() == 3 && livroOsis(b[0]) == n && b[1].toInt() == k ? b[2].toInt() : v1;
        // versoExiste accepts verse 0 whenever the chapter exists, so whole-chapter references
        // pass this test.
        if (k < 1 || k > Capitulos(n) || !versoExiste(n, k, v1) || !versoExiste(n, k, v2) ||
            v2 < v1) {
            ++contagem_.semVerso;
            return;
        }
        int primeiro = v1;
        // Trace for "Ge 11:26,27". 11:26 is written, and ultima_ records its start. The text ","
        // sets juntavel_. Then 27 equals 26 + 1, so texto_ is cut back to that start, which also
        // drops ", ". primeiro becomes 26 and the range 11:26-27 is written. Whole-chapter
        // references, where primeiro is 0, are never merged.
        if (juntavel_ && ultima_.livro == n && ultima_.capitulo == k && ultima_.primeiro > 0 &&
            v1 == ultima_.ultimo + 1) {
            // Written again as one range in place of the last one.
            texto_.truncate(ultima_.posicao);
            escritas_.removeLast();
            primeiro = ultima_.primeiro;
        }
        QString ref = Abreviaturas(n) + u'.' + QString::number(k);
        // A whole chapter is written with no colon, and a single verse with no dash.
        if (primeiro > 0) ref += u':' + QString::number(primeiro);
        if (v2 > primeiro) ref += u'-' + QString::number(v2);
        // Keeps the new reference from running into a preceding character that could belong to a
        // reference.
        if (!texto_.isEmpty() && CaractereDeReferencia(texto_.back())) texto_ += u' ';
        // The position is taken before the reference is appended, so a later merge can truncate
        // back to exactly this point.
        ultima_ = {n, k, primeiro, v2, texto_.size()};
        texto_ += ref;
        escritas_.append(ref);
        depoisDeReferencia_ = true;
        juntavel_ = false;
    }

    // The chapter must exist in the loaded text. A nonzero verse must then be found by
    // LinhaDoVerso within that chapter's bounds, and a result of 0 or more means it was found.
    static bool versoExiste(int n, int k, int v) {
        const FrmBib& bib = FrmBib::instance();
        const FrmBib::Trecho cap = bib.capitulo(n, k);
        if (!cap.valido()) return false;
        return v == 0 || LinhaDoVerso(bib.painel(n).Text(), cap.inicio, cap.fim, v) >= 0;
    }

    // Leading spaces become the indent, capped at 16. Runs of spaces or tabs inside a line
    // collapse to one. Blank lines shrink to a single empty line, never at the start, and trailing
    // blank lines are removed.
    QStringList linhas() const {
        QStringList r;
        static const QRegularExpression espacos(QStringLiteral("[ \\t]{2,}"));
        for (const QString& bruta : texto_.split(u'\n')) {
            qsizetype recuo = 0;
            while (recuo < bruta.size() && bruta[recuo] == u' ')
                ++recuo;
            QString corpo = bruta.mid(recuo).trimmed();
            corpo.replace(espacos, QStringLiteral(" "));
            if (corpo.isEmpty()) {
                if (!r.isEmpty() && !r.back().isEmpty()) r.append(QString());
                continue;
            }
            r.append(QString(std::min<qsizetype>(recuo, 16), u' ') + corpo);
        }
        while (!r.isEmpty() && r.back().isEmpty())
            r.removeLast();
        return r;
    }

    Contagem& contagem_;
    QString texto_;
    int profundidade_ = 0;
    bool depoisDeReferencia_ = false;
    bool juntavel_ = false;
    // The last reference written: its book, chapter, first and last verse, and the offset in
    // texto_ where it begins.
    struct {
        int livro = 0, capitulo = 0, primeiro = 0, ultimo = 0;
        qsizetype posicao = 0;
    } ultima_;
    QStringList escritas_;
};

// Our own entries: ">HEAD-WORD" lines, each followed by its text.
bool leProprios(const QString& arquivo, QList<Verbete>& verbetes) {
    QFile f(arquivo);
    // False only when the file cannot be opened. Lines before the first '>' line belong to no
    // entry and are ignored.
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString texto = QString::fromUtf8(f.readAll());
    for (QString linha : texto.split(u'\n')) {
        if (linha.endsWith(u'\r')) linha.chop(1);
        if (linha.startsWith(u'>')) {
            // The head-word is trimmed and may come out empty; main rejects that case.
            verbetes.append({linha.mid(1).trimmed(), {}});
        } else if (!verbetes.isEmpty()) {
            verbetes.back().linhas.append(linha);
        }
    }
    for (Verbete& v : verbetes)
        while (!v.linhas.isEmpty() && v.linhas.back().trimmed().isEmpty())
            v.linhas.removeLast();
    return true;
}

// The first reference of the short form in texto that gives no passage; ""
// when every one does.
QString referenciaSemPassagem(const QString& texto, const FrmBib& bib) {
    // Built once from the escaped abbreviations. It matches "Bk.N", "Bk.N:V" or "Bk.N:V-W". The
    // lookbehind and lookahead reject a match that is part of a longer word or reference.
    static const QRegularExpression referencia = [] {
        QStringList abreviaturas;
        for (int n = 1; n <= TotalLivros; ++n)
            abreviaturas << QRegularExpression::escape(Abreviaturas(n));
        return QRegularExpression(QStringLiteral("(?<![\\w.:-])(") + abreviaturas.join(u'|') +
                                  QStringLiteral(")\\.\\d+(:\\d+(-\\d+)?)?(?![\\w:-])"));
    }();
    for (auto it = referencia.globalMatch(texto); it.hasNext();) {
        QString ref = it.next().captured(0);
        // ExtraiTrecho receives a copy, and the match as it stands in the text is what gets
        // reported.
        const QString escrita = ref;
        if (ExtraiTrecho(ref, bib).isEmpty()) return escrita;
    }
    return {};
}

// The word a reader's pointer finds at the start of a head-word.
QString primeiraPalavra(const QString& palavra) {
    // The longest prefix of characters that CaractereDePalavra accepts; empty when the first
    // character is not one of them.
    qsizetype fim = 0;
    while (fim < palavra.size() && CaractereDePalavra(palavra[fim]))
        ++fim;
    return palavra.left(fim);
}

bool grava(const QString& caminho, const QString& texto) {
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file in
    // place.
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = texto.toUtf8();
    return f.write(bytes) == bytes.size() && f.commit();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return fail(QStringLiteral("usage: nave2dic OUTPUT_DIR [OWN_ENTRIES...]"));
    const QDir out(QString::fromLocal8Bit(argv[1]));

    FrmBib& bib = FrmBib::instance();
    // References are checked against the Bible text loaded from the output directory, so that
    // directory must already hold what FrmBib reads.
    bib.carrega(out.absolutePath());
    if (!bib.problema().isEmpty()) return fail(bib.problema());

    // Our own entries first: a fault in them fails the build at once.
    QList<QList<Verbete>> proprios;
    // Own entries are read and checked before the Nave module is opened.
    for (int a = 2; a < argc; ++a) {
        const QString arquivo = QString::fromLocal8Bit(argv[a]);
        QList<Verbete> lidos;
        if (!leProprios(arquivo, lidos)) return fail(QStringLiteral("cannot read ") + arquivo);
        for (const Verbete& v : lidos) {
            if (v.palavra.isEmpty()) return fail(QStringLiteral("empty head-word in ") + arquivo);
            for (const QString& linha : v.linhas) {
                // Every line of an own entry is scanned for references in the short form.
                const QString ruim = referenciaSemPassagem(linha, bib);
                if (!ruim.isEmpty())
                    return fail(QStringLiteral("reference %1 of %2 in %3 gives no passage")
                                    .arg(ruim, v.palavra, arquivo));
            }
        }
        proprios.append(lidos);
    }

    sword::SWMgr mgr;
    sword::SWModule* nave = mgr.getModule("Nave");
    if (!nave) return fail(QStringLiteral("no Nave module found (install sword-dict-naves)"));

    Contagem contagem;
    Conversor conversor(contagem);
    QList<Verbete> verbetes;
    // Walks the module from its first key until positioning reports an error.
    for (nave->setPosition(sword::TOP); !nave->popError(); (*nave)++) {
        const QString palavra = QString::fromUtf8(nave->getKeyText()).trimmed();
        if (palavra.isEmpty()) continue;
        verbetes.append({palavra, conversor.converte(QString::fromUtf8(nave->getRawEntry()))});
    }

    // Maps each case-folded head-word to its first entry. Later Nave entries with the same word
    // stay in the list but never get a key here.
    QHash<QString, qsizetype> porPalavra;
    for (qsizetype i = 0; i < verbetes.size(); ++i)
        if (!porPalavra.contains(verbetes[i].palavra.toCaseFolded()))
            porPalavra.insert(verbetes[i].palavra.toCaseFolded(), i);
    // An own entry whose head-word is already present appends its lines to that entry. Any other
    // own entry becomes a new one and gets a key, so files later on the command line merge into it
    // as well.
    for (QList<Verbete>& lidos : proprios) {
        for (Verbete& v : lidos) {
            const auto it = porPalavra.constFind(v.palavra.toCaseFolded());
            if (it != porPalavra.constEnd()) {
                verbetes[it.value()].linhas += v.linhas;
            } else {
                porPalavra.insert(v.palavra.toCaseFolded(), verbetes.size());
                verbetes.append(std::move(v));
            }
        }
    }

    const auto ordem = [](const Verbete& a, const Verbete& b) {
        return a.palavra.compare(b.palavra, Qt::CaseInsensitive) < 0;
    };
    // The stable sort keeps entries that are equal apart from case in their earlier order.
    std::stable_sort(verbetes.begin(), verbetes.end(), ordem);

    // Checks.
    if (verbetes.size() < MinimoDeVerbetes)
        return fail(QStringLiteral("only %1 head-words, expected at least %2")
                        .arg(verbetes.size())
                        .arg(MinimoDeVerbetes));
    // Re-checks the result with the same comparison the sort used.
    for (qsizetype i = 1; i < verbetes.size(); ++i)
        if (ordem(verbetes[i], verbetes[i - 1]))
            return fail(QStringLiteral("%1 comes after %2")
                            .arg(verbetes[i].palavra, verbetes[i - 1].palavra));
    // escritas_ holds only the final form of each reference, because a merge removes the shorter
    // form it replaces.
    for (const QString& escrita : conversor.escritas()) {
        QString ref = escrita;
        if (ExtraiTrecho(ref, bib).isEmpty())
            return fail(QStringLiteral("reference %1 gives no passage").arg(escrita));
    }

    QString dic;
    QString inx = QStringLiteral("[palav]\r\n");
    QSet<QString> chaves;
    for (const Verbete& v : verbetes) {
        dic += u'>' + v.palavra + QStringLiteral("\r\n");
        for (const QString& l : v.linhas) {
            // A line starting with '>' would be read as a new head-word.
            if (l.startsWith(u'>'))
                return fail(QStringLiteral("a line of %1 starts with '>'").arg(v.palavra));
            dic += l + QStringLiteral("\r\n");
        }
        const QString chave = primeiraPalavra(v.palavra);
        const QString dobrada = chave.toCaseFolded();
        // A key must have at least two characters, must not be a function word, and must be new
        // ignoring case. The first entry in sorted order decides how the key is spelled, so "Ai"
        // and "AI" give one key.
        if (chave.size() < 2 || palavrasFuncionais().contains(dobrada) || chaves.contains(dobrada))
            continue;
        bool numero = false;
        chave.toInt(&numero);
        // A head-word that starts with a number, such as "144", gives no key.
        if (numero) continue;
        chaves.insert(dobrada);
        inx += chave + QStringLiteral("=S\r\n");
    }

    // bib.dic is written first, so if writing dic.inx fails, bib.dic has already been replaced.
    if (!grava(out.filePath(QStringLiteral("bib.dic")), dic) ||
        !grava(out.filePath(QStringLiteral("dic.inx")), inx))
        return fail(QStringLiteral("cannot write into ") + out.absolutePath());

    // The counts cover the merged list; references are counted in the final, merged form that
    // escritas_ holds.
    std::printf("nave2dic: %lld head-words, %lld hot words, %d references written; "
                "dropped %d outside the KJV books and %d to verses the KJV does not have\n",
                static_cast<long long>(verbetes.size()), static_cast<long long>(chaves.size()),
                int(conversor.escritas().size()), contagem.foraDoCanone, contagem.semVerso);
    return 0;
}
