/*
 * Tests the verse-selection search end to end, from splitting the search box and building chapter
 * headings through the full Seleciona scan, its result states, header text, display thresholds and
 * rich-text formatting. Testaments come from small fixture files, from chapters built by gera, or
 * from the program's own testament files under programDir(). pedido builds requests, and
 * referencia computes the expected entries independently, line by line with regular expressions.
 * The large comparisons on the program's files need those files to be present, and
 * presenceAsThePanesFind loads them into the shared FrmBib instance. Each *_data slot feeds rows
 * through QFETCH to the slot of the same name.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FindText.h"
#include "foundation/FrmBib.h"
#include "search/BuscaLogica.h"
#include "search/ContaLogica.h"
#include "search/SelecionarLogica.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// Reads the whole file as UTF-8; a file that fails to open gives an empty string, the same value
// unreadableTestament passes for a testament that could not be read.
QString le(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The old-testament file goes first and the new one second, the argument order Testamentos::de
// takes everywhere here.
Testamentos fixture() {
    return Testamentos::de(le(fixturePath(QStringLiteral("selecionar/old.txt"))),
                           le(fixturePath(QStringLiteral("selecionar/New.txt"))));
}

// A testament of chapters of one book, every verse made by verso(n) with n
// counting the verses from 0; CR LF line ends and the end marker, as the
// program's files have them.
QString gera(const QString& livro, int capitulos, int versos,
             const std::function<QString(int)>& verso) {
    QString out;
    // n runs across chapters and is never reset, so a callback such as n % 2 keeps alternating
    // over chapter boundaries. For example, gera("Genesis", 2, 2, f) yields chapter 1 with f(0),
    // f(1) and chapter 2 with f(2), f(3).
    int n = 0;
    for (int c = 1; c <= capitulos; ++c) {
        out += QStringLiteral(">%1 [%2]\r\n").arg(livro).arg(c);
        for (int v = 1; v <= versos; ++v)
            out += QStringLiteral("%1 %2\r\n").arg(v).arg(verso(n++));
    }
    // The bare ">" line ends the testament; Entitula turns it into an empty heading, as
    // entitula_data checks.
    return out + QStringLiteral(">\r\n");
}

// Defaults search the whole Bible ("BI") for any of the texts, whole word on and case ignored;
// callers pass the flags positionally in this order.
PedidoSelecao pedido(const QString& texto, const QString& area = QStringLiteral("BI"),
                     bool todos = false, bool wholeWord = true, bool matchCase = false) {
    PedidoSelecao p;
    p.texto = texto;
    p.area = area;
    p.todos = todos;
    p.wholeWord = wholeWord;
    p.matchCase = matchCase;
    return p;
}

// Every verse line of the scope that passes the line test, found line by
// line with a regular expression: what the scan must come to.
QString referencia(const Testamentos& t, const PedidoSelecao& p) {
    // Uses the same apuravarias split as the scan, so both work from identical terms, including
    // empty ones.
    const QStringList termos = apuravarias(p.texto);
    QList<QRegularExpression> res;
    for (const QString& termo : termos) {
        // Escaping keeps boxes such as "a.*b" or "[" literal, as the scan treats them.
        QString padrao = QRegularExpression::escape(termo);
        // A letter, digit or underscore on either side rejects a hit, matching wholeWord_data:
        // "love_x" and "loveé" fail, while "love's" and "(love)" pass.
        if (p.wholeWord)
            padrao = QStringLiteral("(?<![\\p{L}\\p{N}_])") + padrao +
                     QStringLiteral("(?![\\p{L}\\p{N}_])");
        res << QRegularExpression(padrao, p.matchCase ? QRegularExpression::NoPatternOption
                                                      : QRegularExpression::CaseInsensitiveOption);
    }
    // "NT" skips the Old Testament and "VT" skips the New; any other area, such as "BI", reads
    // both, Old first, so entries come out in file order.
    QStringList textos;
    if (p.area != u"NT") textos << t.velho;
    if (p.area != u"VT") textos << t.novo;
    QString out;
    for (const QString& texto : textos) {
        QString titulo;
        for (QString linha : texto.split(u'\n')) {
            // Stripping the CR makes CR LF files, as gera writes them, compare as bare lines.
            if (linha.endsWith(u'\r')) linha.chop(1);
            // Marker lines only set the current heading and are never tested, so a term that
            // appears only in markers such as "Genesis" never yields an entry.
            if (linha.startsWith(u'>')) {
                titulo = Entitula(linha.trimmed());
                continue;
            }
            const auto passa = [&](const QRegularExpression& re) {
                return re.match(linha).hasMatch();
            };
            const bool aceita = p.todos ? std::all_of(res.begin(), res.end(), passa)
                                        : std::any_of(res.begin(), res.end(), passa);
            // Each entry is "\n" + heading + "\n" + verse + "\n", the shape the scan's entries
            // must have; the empty check keeps the piece after the final newline out.
            if (aceita && !linha.isEmpty()) out += u'\n' + titulo + u'\n' + linha + u'\n';
        }
    }
    return out;
}

} // namespace

// QtTest runs the private slots as test functions, and each *_data slot supplies the rows for the
// slot sharing its name.
class TestSelecionar final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void split_data();
    void split();
    void entitula_data();
    void entitula();
    void foldedCopies();
    void wholeWord_data();
    void wholeWord();
    void wholeWordVerses();
    void caseFolding();
    void scopeAndSteps_data();
    void scopeAndSteps();
    void notFound_data();
    void notFound();
    void severalTexts();
    void blocksGrow();
    void unreadableTestament();
    void thresholds_data();
    void thresholds();
    void formatting();
    void headings_data();
    void headings();
    void headingUnderPointer_data();
    void headingUnderPointer();
    void badInput();
    void presenceAsThePanesFind();
    void kjvAgreesWithLineByLine_data();
    void kjvAgreesWithLineByLine();
    void apostrophes();
    void tooManyTexts();
};

// Pieces are split on "/" and trimmed one by one, and empty pieces are kept; a one-letter or empty
// piece makes the box invalid, while "Moses/Elijah/Jesus Christ" gives three valid texts.
void TestSelecionar::split_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("valid");
    QTest::newRow("one") << "  Jesus Christ " << QStringList{"Jesus Christ"} << true;
    QTest::newRow("three") << "Moses/Elijah/Jesus Christ"
                           << QStringList{"Moses", "Elijah", "Jesus Christ"} << true;
    QTest::newRow("spaces around") << " Moses / Elijah " << QStringList{"Moses", "Elijah"} << true;
    QTest::newRow("one letter") << "a/bc" << QStringList{"a", "bc"} << false;
    QTest::newRow("slash at end") << "Moses/" << QStringList{"Moses", ""} << false;
    QTest::newRow("two slashes") << "Moses//Elijah" << QStringList{"Moses", "", "Elijah"} << false;
    QTest::newRow("slash only") << "/" << QStringList{"", ""} << false;
    QTest::newRow("empty") << "" << QStringList{""} << false;
}

void TestSelecionar::split() {
    QFETCH(QString, box);
    QFETCH(QStringList, texts);
    QFETCH(bool, valid);
    QCOMPARE(apuravarias(box), texts);
    QCOMPARE(validavarias(box), valid);
}

// The book name is uppercased and the bracketed number read with surrounding spaces ignored; empty
// brackets give chapter 0. Two spaces separate name and "(cap. n)", and middle dots wrap the whole
// heading.
void TestSelecionar::entitula_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Genesis 1") << ">Genesis [1]" << QStringLiteral("·GENESIS  (cap. 1)·");
    QTest::newRow("two words") << ">I Samuel [12]" << QStringLiteral("·I SAMUEL  (cap. 12)·");
    QTest::newRow("space in brackets") << ">Jude [ 7]" << QStringLiteral("·JUDE  (cap. 7)·");
    QTest::newRow("no number") << ">Jude []" << QStringLiteral("·JUDE  (cap. 0)·");
    QTest::newRow("end marker") << ">" << QString();
    QTest::newRow("empty") << "" << QString();
}

void TestSelecionar::entitula() {
    QFETCH(QString, marker);
    QFETCH(QString, heading);
    QCOMPARE(Entitula(marker), heading);
}

// The new testament gets the first n characters, so its length also runs from 0 upward, empty text
// included.
void TestSelecionar::foldedCopies() {
    // Every length around the eight-character runs, ASCII and not.
    for (const QString& base : {QStringLiteral("In the Beginning GOD [AZ@_`{] "),
                                QStringLiteral("ÁGUA Coração ÇÃO ΣΟΦΙΑ \U0001F600 İstanbul ß")}) {
        for (int n = 0; n <= base.size(); ++n) {
            // Pads the base with its own prefix on both sides: for n = 3 the text is 3 + size + 3
            // characters long, shifting where the runs fall.
            const QString texto = base.left(n) + base + base.left(n);
            const Testamentos t = Testamentos::de(texto, texto.left(n));
            QCOMPARE(t.velhoDobrado, foldCase(texto));
            QCOMPARE(t.novoDobrado, foldCase(texto.left(n)));
        }
    }
}

// A line passes when any occurrence is whole. "lovely first, love later" shows the test must look
// past a rejected hit, and "at the start" shows that the line start counts as a boundary.
void TestSelecionar::wholeWord_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("passes");
    QTest::newRow("comma") << "5 love, joy" << true;
    QTest::newRow("lovely first, love later") << "5 so lovely ... my love." << true;
    QTest::newRow("lovely only") << "5 so lovely" << false;
    QTest::newRow("at the end") << "5 my love" << true;
    QTest::newRow("before a bracket") << "5 (love)" << true;
    QTest::newRow("before an apostrophe") << "5 love's" << true;
    QTest::newRow("inside a word") << "5 beloved" << false;
    QTest::newRow("underscore") << "5 love_x" << false;
    QTest::newRow("accented letter after") << "5 loveé" << false;
    QTest::newRow("at the start") << "love is" << true;
}

void TestSelecionar::wholeWord() {
    QFETCH(QString, line);
    QFETCH(bool, passes);
    QCOMPARE(testapalavra(line, u"love"), passes);
}

// Verse 2 of Genesis 1 passes for its later "love", not for "lovely". The Matthew verse passes
// through case folding, and the header ends with the count and empty parentheses because no
// testament lacks the text.
void TestSelecionar::wholeWordVerses() {
    const Testamentos t = fixture();
    const ResultadoSelecao r = Seleciona(pedido(QStringLiteral("love")), t);
    QCOMPARE(r.estado, ResultadoSelecao::Achado);
    QCOMPARE(r.entradas, QStringLiteral("\n·GENESIS  (cap. 1)·\n"
                                        "2 The lovely rose and the love of the lord endure.\n"
                                        "\n·GENESIS  (cap. 1)·\n"
                                        "3 Say now that thou art my love\n"
                                        "\n·GENESIS  (cap. 1)·\n"
                                        "4 Great is thy love; and thy kindness.\n"
                                        "\n·GENESIS  (cap. 2)·\n"
                                        "1 And Moses spake unto the people: My love's song "
                                        "(love) is here.\n"
                                        "\n·MATTHEW  (cap. 5)·\n"
                                        "1 Love your enemies, bless them that curse you.\n"));
    QCOMPARE(r.cabecalho, QStringLiteral("Searched text: love\n\n"
                                         "Critério: Match case: Not.    Whole word only: Yes.\n"
                                         "Searched in: Holy Bible King James version\n"
                                         "5  Selected verses. ()\n"));
    // Without the whole-word option every containing line counts.
    const ResultadoSelecao any = Seleciona(pedido(QStringLiteral("love"), "BI", false, false), t);
    // Eight verses rather than five: the three extra lines contain "love" only inside longer
    // words, such as "beloved".
    QCOMPARE(any.versos, 8);
    QVERIFY(any.entradas.contains(QStringLiteral("2 The beloved went up")));
    QVERIFY(any.cabecalho.contains(QStringLiteral("Whole word only: Not.")));
}

// Matching folds case, but entries copy the verse as written, so both spellings give identical
// entries.
void TestSelecionar::caseFolding() {
    const Testamentos t = fixture();
    const ResultadoSelecao upper = Seleciona(pedido(QStringLiteral("LORD")), t);
    const ResultadoSelecao lower = Seleciona(pedido(QStringLiteral("lord")), t);
    QCOMPARE(upper.versos, 3);
    QCOMPARE(upper.entradas, lower.entradas);
    // The entry is the verse as the file writes it.
    QVERIFY(lower.entradas.contains(QStringLiteral("1 The LORD is my shepherd;")));
    const ResultadoSelecao exact =
        Seleciona(pedido(QStringLiteral("LORD"), "BI", false, true, true), t);
    // Under match case only the two lines that spell LORD in capitals remain; the line with "the
    // lord endure" drops out.
    QCOMPARE(exact.versos, 2);
    QVERIFY(!exact.entradas.contains(QStringLiteral("the lord endure")));
    QVERIFY(exact.cabecalho.contains(QStringLiteral("Match case: Yes.")));
}

// The Old Testament has 20 chapters of 49 verses (980), and odd n adds "beta", so 490 of them hold
// it. The New Testament has 10 × 49 = 490 verses, each holding "alpha delta". The expected verse
// counts follow from this: alpha gives 980 + 490 = 1470, and beta/delta gives 490 + 490 = 980.
void TestSelecionar::scopeAndSteps_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("area");
    QTest::addColumn<bool>("todos");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("nota");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("verses");
    // 1,001 Old Testament lines (980 verses) and 501 New Testament lines (490
    // verses): the number of steps tells which files were read and with how
    // many lines per step.
    const int unico = int(TipoBusca::Unico);
    QTest::newRow("both testaments") << "alpha"
                                     << "BI" << false << unico << "" << 4 << 1470;
    QTest::newRow("Old only") << "beta"
                              << "BI" << false << unico << "Not found in New" << 4 << 490;
    QTest::newRow("New only") << "delta"
                              << "BI" << false << unico << "Not found in Old Testament" << 6 << 490;
    QTest::newRow("scope NT") << "alpha"
                              << "NT" << false << unico << "" << 6 << 490;
    QTest::newRow("scope VT") << "alpha"
                              << "VT" << false << unico << "" << 4 << 980;
    QTest::newRow("all, one text New only")
        << "alpha/delta"
        << "BI" << true << int(TipoBusca::Todos) << "" << 6 << 490;
    QTest::newRow("all, one text not in New")
        << "alpha/beta"
        << "BI" << true << int(TipoBusca::Todos) << "" << 6 << 490;
    QTest::newRow("any, both testaments")
        << "beta/delta"
        << "BI" << false << int(TipoBusca::Qualquer) << "" << 4 << 980;
    // When one text of the box occurs nowhere, the row expects the search reported as a
    // single-text one (Unico), with the note for the testament that lacks the other.
    QTest::newRow("any, one text absent")
        << "beta/zzzz"
        << "BI" << false << unico << "Not found in New" << 4 << 490;
}

void TestSelecionar::scopeAndSteps() {
    QFETCH(QString, box);
    QFETCH(QString, area);
    QFETCH(bool, todos);
    QFETCH(int, tipo);
    QFETCH(QString, nota);
    QFETCH(int, steps);
    QFETCH(int, verses);
    const Testamentos t = Testamentos::de(
        gera(QStringLiteral("Genesis"), 20, 49,
             [](int n) { return n % 2 ? QStringLiteral("alpha beta") : QStringLiteral("alpha"); }),
        gera(QStringLiteral("Matthew"), 10, 49, [](int) { return QStringLiteral("alpha delta"); }));
    QList<PassoSelecao> passos;
    const ResultadoSelecao r =
        Seleciona(pedido(box, area, todos), t, [&](const PassoSelecao& p) { passos << p; });
    QCOMPARE(r.estado, ResultadoSelecao::Achado);
    QCOMPARE(int(r.tipo), tipo);
    QCOMPARE(r.nota, nota);
    QCOMPARE(r.passos, steps);
    QCOMPARE(r.versos, verses);
    QCOMPARE(passos.size(), steps);
    QCOMPARE(passos.last().passo, steps);
    // A step reports the count reached so far, so the last one may still be below the final total.
    QVERIFY(passos.last().versos <= verses);
    QVERIFY(passos.last().titulo.startsWith(u'·'));
    // All-of searches and the others use different units, and the expected time is "0", so the
    // generated testaments must scan within the first second.
    QCOMPARE(passos.last().tempo,
             QStringLiteral("0") + (r.tipo == TipoBusca::Todos ? " segs." : " sec."));
    // The result starts with an empty line and every entry is its heading,
    // its verse and an empty line, wherever the steps fell.
    const QStringList lines = r.entradas.split(u'\n');
    // With two entries the text "\nH\nV\n\nH\nV\n" splits into 7 pieces, that is 3 × 2 + 1. Piece
    // 3i is empty, 3i+1 is a heading and 3i+2 is a verse.
    QCOMPARE(lines.size(), 3 * verses + 1);
    for (int i = 0; i < verses; ++i) {
        QVERIFY(lines[3 * i].isEmpty());
        QVERIFY(lines[3 * i + 1].startsWith(u'·'));
        QVERIFY(!lines[3 * i + 2].startsWith(u'·'));
    }
}

// zeroed is expected true where the presence check fails, meaning no testament in scope holds the
// terms as the mode requires. It is expected false where the terms are present but no verse line
// qualifies (only in markers, or never on one line) and where the box is rejected.
void TestSelecionar::notFound_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("area");
    QTest::addColumn<bool>("todos");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("zeroed");
    const int nao = ResultadoSelecao::NaoAchado;
    QTest::newRow("BI") << "zzzz"
                        << "BI" << false << nao << "Not found in: Old Holy Bible" << true;
    QTest::newRow("NT") << "zzzz"
                        << "NT" << false << nao << "Not found in: Now Testament" << true;
    QTest::newRow("VT") << "zzzz"
                        << "VT" << false << nao << "Not found in: Old Testament" << true;
    QTest::newRow("only in markers")
        << "Genesis"
        << "BI" << false << nao << "Not found in: Old Holy Bible" << false;
    QTest::newRow("any, none present")
        << "zzzz/yyyy"
        << "BI" << false << nao << "Not found in: Old Holy Bible" << true;
    QTest::newRow("any, only in markers")
        << "Genesis/Matthew"
        << "BI" << false << nao << "Not Found in: Holy Bible" << false;
    QTest::newRow("any NT, only in markers")
        << "Matthew/John"
        << "NT" << false << nao << "Not found in: New Testament" << false;
    QTest::newRow("all, one absent")
        << "Moses/zzzz"
        << "BI" << true << nao << "Not found in Old Holy Bible" << true;
    QTest::newRow("all NT, one absent")
        << "Moses/Elijah"
        << "NT" << true << nao << "Not found in Now Testament" << true;
    QTest::newRow("all, never together")
        << "Jesus/Elijah"
        << "BI" << true << nao << "Not found in Old Holy Bible" << true;
    QTest::newRow("all, apart in one testament")
        << "shepherd/beginning"
        << "BI" << true << nao << "Not found in Old Holy Bible" << false;
    // A box with a one-letter piece is refused with the shared invalid-texts message; a box of
    // spaces gives Vazio and no message.
    QTest::newRow("one letter") << "a/bc"
                                << "BI" << false << int(ResultadoSelecao::Invalido)
                                << mensagemVariasInvalidas() << false;
    QTest::newRow("spaces") << "   "
                            << "BI" << false << int(ResultadoSelecao::Vazio) << "" << false;
}

// Every row expects an empty entries string, whatever the state or message.
void TestSelecionar::notFound() {
    QFETCH(QString, box);
    QFETCH(QString, area);
    QFETCH(bool, todos);
    QFETCH(int, estado);
    QFETCH(QString, message);
    QFETCH(bool, zeroed);
    const ResultadoSelecao r = Seleciona(pedido(box, area, todos), fixture());
    QCOMPARE(int(r.estado), estado);
    QCOMPARE(r.mensagem, message);
    QCOMPARE(r.zeraContadores, zeroed);
    if (zeroed) QCOMPARE(r.tempo, QStringLiteral("0"));
    QVERIFY(r.entradas.isEmpty());
}

void TestSelecionar::severalTexts() {
    const Testamentos t = fixture();
    // Any of them: each verse once, in file order, even with both names.
    const ResultadoSelecao any = Seleciona(pedido(QStringLiteral("Moses/Elijah")), t);
    QCOMPARE(any.tipo, TipoBusca::Qualquer);
    QCOMPARE(any.versos, 4);
    QCOMPARE(any.entradas.count(QStringLiteral("Moses and Elijah")), 1);
    // Entries follow file order rather than the order of the terms in the box; the Elias line
    // comes in through its Moses.
    QVERIFY(any.entradas.indexOf(QStringLiteral("3 Elijah the prophet")) <
            any.entradas.indexOf(QStringLiteral("2 Elias and Moses")));
    QCOMPARE(any.cabecalho, QStringLiteral("Searched text: Moses/Elijah\n\n"
                                           "Criteria: Math case: Not.    Whole word only: Yes.\n"
                                           "Search done in: Holy Bible King James version\n"
                                           "4  Selected verses. ()\n"));
    // criterios() and selecionados() return the criteria and the count lines on their own, apart
    // from the full header.
    QCOMPARE(any.criterios(), QStringLiteral("Match Case: Not\nWhole word only: Yes."));
    QCOMPARE(any.selecionados(), QStringLiteral("4  Selected verses."));

    // All of them: only the verse that holds both.
    const ResultadoSelecao all = Seleciona(pedido(QStringLiteral("Moses/Elijah"), "BI", true), t);
    QCOMPARE(all.tipo, TipoBusca::Todos);
    QCOMPARE(all.entradas, QStringLiteral("\n·GENESIS  (cap. 2)·\n"
                                          "2 The beloved went up with Moses and Elijah.\n"));
    QCOMPARE(all.cabecalho,
             QStringLiteral("Texto pesquisado: Moses/Elijah\n\n"
                            "Critério: Coincidir Maiúsc/Minusc: Not.    Palavra inteira: Yes.\n"
                            "Pesquisa feita em: Holy bible Versão revisada da tradução de "
                            "Corvadel\n"
                            "1  versículos selecionados. ()\n"));

    // The single text: its own criteria lines; the note when one testament lacks it.
    const ResultadoSelecao one = Seleciona(pedido(QStringLiteral("Elijah"), "BI"), t);
    QCOMPARE(one.criterios(), QStringLiteral("Match case: Not\nwhole Word only: Yes"));
    QCOMPARE(one.nota, QStringLiteral("Not found in New"));
    QVERIFY(one.cabecalho.endsWith(QStringLiteral("2  Selected verses. (Not found in New)\n")));
    QCOMPARE(one.pergunta(),
             QStringLiteral("Were found 2 verses with the text: Elijah\nNot found in New\n\n"
                            "To format the text take minutes, does want to format even so? "));
}

// The Old Testament is one verse of "omega", which matches nothing. The New Testament has 1060
// chapters, each one marker line plus 81 verses, so 85,860 verses are found in 1060 steps.
void TestSelecionar::blocksGrow() {
    // 1,060 steps of 82 lines: more than the 1,001 and 201 blocks a scan was
    // once limited to.
    const Testamentos t = Testamentos::de(
        gera(QStringLiteral("Genesis"), 1, 1, [](int) { return QStringLiteral("omega"); }),
        gera(QStringLiteral("Matthew"), 1060, 81,
             [](int) { return QStringLiteral("alpha beta"); }));
    const ResultadoSelecao one = Seleciona(pedido(QStringLiteral("alpha")), t);
    QCOMPARE(one.passos, 1060);
    QCOMPARE(one.versos, 1060 * 81);
    // Every New Testament verse holds both words, so the all-of search over NT must give exactly
    // the single-text entries.
    const ResultadoSelecao all = Seleciona(pedido(QStringLiteral("alpha/beta"), "NT", true), t);
    QCOMPARE(all.passos, 1060);
    QCOMPARE(all.versos, 1060 * 81);
    QCOMPARE(all.entradas, one.entradas);
}

void TestSelecionar::unreadableTestament() {
    // An empty pane stands for a testament file that could not be read.
    const Testamentos t =
        Testamentos::de(le(fixturePath(QStringLiteral("selecionar/old.txt"))), QString());
    // An all-of or any-of box needs both testaments, so the empty New Testament makes the search
    // fail as unreadable, with a message naming the missing file.
    const ResultadoSelecao r = Seleciona(pedido(QStringLiteral("Moses/Elijah")), t);
    QCOMPARE(r.estado, ResultadoSelecao::Ilegivel);
    QVERIFY(r.mensagem.contains(QStringLiteral("New.txt")));
    QVERIFY(r.entradas.isEmpty());
    // A single text that the Old Testament holds does not need New.txt.
    QCOMPARE(Seleciona(pedido(QStringLiteral("Moses")), t).versos, 2);
}

// Single text: below 2000 verses the result is always formatted, even at 9 seconds. From 2000 to
// 2499 it is formatted only when the scan took at most 2 seconds, and from 2500 the user is asked.
// Any-of and all-of: up to 400 formatted, 401 to 800 asked, above 800 plain.
void TestSelecionar::thresholds_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("verses");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("display");
    const int f = int(Exibicao::Formatada);
    const int q = int(Exibicao::Pergunta);
    const int s = int(Exibicao::Simples);
    const int one = int(TipoBusca::Unico);
    QTest::newRow("1999") << one << 1999 << 9 << f;
    QTest::newRow("2000 quick") << one << 2000 << 2 << f;
    QTest::newRow("2000 slow") << one << 2000 << 3 << q;
    QTest::newRow("2499 quick") << one << 2499 << 0 << f;
    QTest::newRow("2500") << one << 2500 << 0 << q;
    QTest::newRow("30000") << one << 30000 << 0 << q;
    for (int tipo : {int(TipoBusca::Qualquer), int(TipoBusca::Todos)}) {
        const char* k = tipo == int(TipoBusca::Qualquer) ? "any" : "all";
        QTest::addRow("%s 400", k) << tipo << 400 << 0 << f;
        QTest::addRow("%s 401", k) << tipo << 401 << 0 << q;
        QTest::addRow("%s 800", k) << tipo << 800 << 0 << q;
        QTest::addRow("%s 801", k) << tipo << 801 << 0 << s;
    }
}

void TestSelecionar::thresholds() {
    QFETCH(int, tipo);
    QFETCH(int, verses);
    QFETCH(int, seconds);
    QFETCH(int, display);
    // Only tipo, versos and segundos are set, and exibicao() is expected to decide from these
    // three alone.
    ResultadoSelecao r;
    r.tipo = TipoBusca(tipo);
    r.versos = verses;
    r.segundos = seconds;
    QCOMPARE(int(r.exibicao()), display);
}

void TestSelecionar::formatting() {
    const Testamentos t = fixture();
    const ResultadoSelecao r = Seleciona(pedido(QStringLiteral("love")), t);
    // formatar gives one paragraph per line, joined back with CR LF, each indented 200 on both
    // sides.
    RichDoc doc = formatar(r.texto(), QStringLiteral("love"), FindWholeWord);
    QCOMPARE(doc.plainText(), r.texto().replace(u'\n', QStringLiteral("\r\n")));
    for (const RichParagraph& p : doc.paragraphs) {
        QCOMPARE(p.leftIndent, 200);
        QCOMPARE(p.rightIndent, 200);
    }
    // Runs that are not bold map to -2, so only the colour of bold runs takes part in the
    // comparison.
    auto runs = [&](int paragraph) {
        QList<QPair<QString, qint64>> out;
        for (const RichRun& run : doc.paragraphs[paragraph].runs)
            out << qMakePair(run.text, run.format.bold ? run.format.color : qint64(-2));
        return out;
    };
    using Runs = QList<QPair<QString, qint64>>;
    const qint64 azul = 0x000080;
    const qint64 vermelho = 0x800000;
    // Paragraphs 0 to 4 are the header lines (one of them blank), 5 is the blank line that opens
    // the entries, 6 is the first heading and 7 the first verse.
    QCOMPARE(runs(0), (Runs{{"Searched text: ", -2}, {"love", vermelho}}));
    QCOMPARE(runs(2).first(), qMakePair(QStringLiteral("Critério"), azul));
    QCOMPARE(runs(6), (Runs{{QStringLiteral("·GENESIS  (cap. 1)·"), azul}}));
    // "lovely" is no whole word love; the love after it is.
    QCOMPARE(runs(7), (Runs{{"2 The lovely rose and the ", -2},
                            {"love", vermelho},
                            {" of the lord endure.", -2}}));

    // The all-of header's three labels; the box with its "/" marks only itself.
    const ResultadoSelecao all = Seleciona(pedido(QStringLiteral("Moses/Elijah"), "BI", true), t);
    doc = formatar(all.texto(), QStringLiteral("Moses/Elijah"), FindWholeWord);
    // Here the label is a separate bold blue run, and the box is marked in red as a single run
    // including its "/".
    QCOMPARE(runs(0), (Runs{{"Texto pesquisado:", azul}, {" ", -2}, {"Moses/Elijah", vermelho}}));
    QCOMPARE(runs(2).first(), qMakePair(QStringLiteral("Critério"), azul));
    QCOMPARE(runs(3).first(), qMakePair(QStringLiteral("Pesquisa feita em:"), azul));
    // The verse holds Moses and Elijah, but the whole box is searched as one string with its "/",
    // so nothing in the verse is marked.
    QCOMPARE(runs(7).size(), 1);
    QCOMPARE(runs(7).first().second, qint64(-2));

    // The unformatted document keeps the same text, with every run in the default character
    // format.
    const RichDoc plain = semFormato(all.texto());
    QCOMPARE(plain.plainText(), doc.plainText());
    for (const RichParagraph& p : plain.paragraphs)
        for (const RichRun& run : p.runs)
            QCOMPARE(run.format, RichCharFormat{});
}

// Book numbers as the rows give them: Genesis 1, I Samuel 9, Matthew 40, Revelation 66. An unknown
// name, chapter 0, no name or no "(cap." all give 0 for both.
void TestSelecionar::headings_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::newRow("Genesis 1") << "GENESIS  (cap. 1)" << 1 << 1;
    QTest::newRow("Matthew 5") << "MATTHEW  (cap. 5)" << 40 << 5;
    QTest::newRow("I Samuel 3") << "I SAMUEL  (cap. 3)" << 9 << 3;
    QTest::newRow("Revelation 22") << "REVELATION  (cap. 22)" << 66 << 22;
    QTest::newRow("chapter 0") << "GENESIS  (cap. 0)" << 0 << 0;
    QTest::newRow("unknown book") << "GENESYS  (cap. 1)" << 0 << 0;
    QTest::newRow("no name") << "(cap. 1)" << 0 << 0;
    QTest::newRow("no cap") << "GENESIS 1" << 0 << 0;
}

void TestSelecionar::headings() {
    QFETCH(QString, heading);
    QFETCH(int, book);
    QFETCH(int, chapter);
    const CapituloTitulo c = capituloDoTitulo(heading);
    QCOMPARE(c.livro, book);
    QCOMPARE(c.capitulo, chapter);
}

void TestSelecionar::headingUnderPointer_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("heading");
    // Indices in h: 0 is the dot, 1 is "I", 3 to 8 are "SAMUEL", 12 to 14 are "cap" and 17 is "3".
    // In the Psalms heading, 16 is the "3" of "23".
    const QString h = QStringLiteral("·I SAMUEL  (cap. 3)·");
    QTest::newRow("on the name") << h << 4 << "I SAMUEL  (cap. 3)";
    QTest::newRow("on a two-digit number") << "·PSALMS  (cap. 23)·" << 16 << "PSALMS  (cap. 23)";
    QTest::newRow("on a one-digit number") << h << 17 << "";
    QTest::newRow("on one capital letter") << h << 1 << "";
    QTest::newRow("on cap") << h << 13 << "";
    QTest::newRow("on a dot") << h << 0 << "";
    // A verse line in capitals has no heading shape, so a pointer on it gives no heading.
    QTest::newRow("verse in capitals") << "3 THE LORD" << 4 << "";
    QTest::newRow("past the end") << h << 40 << "";
}

void TestSelecionar::headingUnderPointer() {
    QFETCH(QString, line);
    QFETCH(int, pos);
    QFETCH(QString, heading);
    QCOMPARE(tituloNoPonto(line, pos), heading);
}

void TestSelecionar::badInput() {
    const Testamentos t = fixture();
    // Builds 200 two-letter texts joined by "/": "ab" then 199 more "/ab".
    QString twoHundred = QStringLiteral("ab");
    for (int i = 1; i < 200; ++i)
        twoHundred += QStringLiteral("/ab");
    const QStringList boxes = {QString(),
                               QStringLiteral("a"),
                               QStringLiteral("  "),
                               QStringLiteral("/"),
                               QStringLiteral("//"),
                               QStringLiteral("a/"),
                               QString(10000, u'x'),
                               QStringLiteral("a.*b"),
                               QStringLiteral("["),
                               QStringLiteral("\\"),
                               QStringLiteral("coração"),
                               QStringLiteral("\u00B7"),
                               QStringLiteral("\U0001F600"),
                               QStringLiteral("line\nbreak"),
                               twoHundred};
    for (const QString& box : boxes) {
        for (const bool todos : {false, true}) {
            for (const bool ww : {false, true}) {
                const ResultadoSelecao r = Seleciona(pedido(box, "BI", todos, ww), t);
                QVERIFY2(r.estado != ResultadoSelecao::Achado || r.versos > 0, qPrintable(box));
                QCOMPARE(r.entradas.count(u'\n'), 3 * r.versos);
            }
        }
    }
}

void TestSelecionar::presenceAsThePanesFind() {
    // Uses the shared FrmBib instance loaded from the program directory, so the panes hold the
    // program's own testament files.
    FrmBib& bib = FrmBib::instance();
    bib.carrega(programDir());
    const Testamentos t = Testamentos::de(bib);
    for (const QString w : {"love", "LORD", "lovingkindness", "Elias", "zzzz", "Genesis", "the",
                            ">Genesis [1]", "ção", "a", ""}) {
        // The option values cover the combinations used elsewhere in this file, where 2 goes with
        // whole word and 6 with whole word plus match case.
        for (int opcoes : {0, 2, 4, 6}) {
            const auto painel = [&](const TextBuffer& b) {
                // The pane's verdict is reduced to 1 for a found position and -1 otherwise, the
                // form testavelho and testanovo return.
                return b.find(w, 0, -1, opcoes) >= 0 ? 1 : -1;
            };
            QCOMPARE(testavelho(t, w, opcoes), painel(bib.RichVelho));
            QCOMPARE(testanovo(t, w, opcoes), painel(bib.RichNovo));
        }
    }
}

void TestSelecionar::kjvAgreesWithLineByLine_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("area");
    QTest::addColumn<bool>("todos");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("matchCase");
    // Each row must find more than one verse on the program's files, so an empty agreement cannot
    // pass.
    QTest::newRow("love") << "love"
                          << "BI" << false << true << false;
    QTest::newRow("LORD, match case") << "LORD"
                                      << "VT" << false << true << true;
    QTest::newRow("the, any part of a word") << "the"
                                             << "NT" << false << false << false;
    QTest::newRow("lovingkindness") << "lovingkindness"
                                    << "BI" << false << true << false;
    QTest::newRow("any of three") << "Moses/Elias/Jesus Christ"
                                  << "BI" << false << true << false;
    QTest::newRow("all of two") << "faith/hope"
                                << "BI" << true << true << false;
}

void TestSelecionar::kjvAgreesWithLineByLine() {
    QFETCH(QString, box);
    QFETCH(QString, area);
    QFETCH(bool, todos);
    QFETCH(bool, wholeWord);
    QFETCH(bool, matchCase);
    // Static, so the two files are read once and shared by all rows.
    static const Testamentos kjv = Testamentos::de(le(programDir() + QStringLiteral("/old.txt")),
                                                   le(programDir() + QStringLiteral("/New.txt")));
    const PedidoSelecao p = pedido(box, area, todos, wholeWord, matchCase);
    const ResultadoSelecao r = Seleciona(p, kjv);
    QCOMPARE(r.estado, ResultadoSelecao::Achado);
    QVERIFY(r.versos > 1);
    // Exact equality checks order, headings and verse text together against the line-by-line
    // reference.
    QCOMPARE(r.entradas, referencia(kjv, p));
}

void TestSelecionar::apostrophes() {
    // The King James text writes the apostrophe as U+2019; the user types '.
    FrmBib bib;
    bib.carrega(programDir());
    const Testamentos t = Testamentos::de(bib);
    const QString typed = QStringLiteral("righteousness' sake");
    const QString curly = QStringLiteral("righteousness\u2019 sake");
    for (const QString& term : {typed, curly}) {
        for (const bool matchCase : {false, true}) {
            const QString row = term + (matchCase ? QStringLiteral(", match case") : QString());
            const ResultadoSelecao r =
                Seleciona(pedido(term, QStringLiteral("BI"), false, true, matchCase), t);
            QVERIFY2(r.estado == ResultadoSelecao::Achado, qPrintable(row));
            // Two psalms, Matthew 5:10 and 1 Peter 3:14, shown as the text has them.
            QVERIFY2(r.versos == 4, qPrintable(row));
            QVERIFY(r.entradas.contains(QStringLiteral(
                "10 Blessed are they which are persecuted for righteousness\u2019 sake")));
            // Entries copy the verse as the file has it, so the typed straight-apostrophe form
            // never appears in them.
            QVERIFY(!r.entradas.contains(typed));
            // The result pane marks the hits in the verses, not only in the header.
            const RichDoc doc = formatar(r.texto(), term, r.matchCase ? 6 : 2);
            int marked = 0;
            for (const RichParagraph& p : doc.paragraphs)
                for (const RichRun& run : p.runs)
                    marked += run.format.color == 0x800000 && run.text.size() == typed.size();
            // One mark per verse plus one for the searched text echoed in the header line.
            QCOMPARE(marked, r.versos + 1);

            // The occurrence counter and the testament search agree.
            qsizetype contan = -1;
            qsizetype contav = -1;
            contapalavras(bib, term, matchCase ? 6 : 2, contan, contav);
            QCOMPARE(contan + contav, qsizetype(r.versos));
            // Searching the New pane from position 0, the first chapter with a hit is Matthew 5,
            // holding one mark. The text at that mark is the curly form even when the straight one
            // was typed.
            const CapituloAchado mt = ProximoCapitulo(bib.RichNovo, term, 0, matchCase ? 6 : 2);
            QCOMPARE(mt.titulo, QStringLiteral("Matthew [5]"));
            QCOMPARE(mt.marcas.size(), 1);
            QCOMPARE(mt.texto.mid(mt.marcas[0], typed.size()), curly);
        }
    }
    // Case still counts under "Match case".
    QCOMPARE(Seleciona(pedido(QStringLiteral("Righteousness' sake"), QStringLiteral("BI"), false,
                              true, true),
                       t)
                 .estado,
             ResultadoSelecao::NaoAchado);
}

// 3001 texts exceed the limit, and the box is refused as invalid before any scan.
void TestSelecionar::tooManyTexts() {
    const Testamentos t = fixture();
    QStringList texts;
    for (int i = 0; i < 3000; ++i)
        texts << QStringLiteral("w%1").arg(i);
    texts << QStringLiteral("Moses");
    const ResultadoSelecao refused = Seleciona(pedido(texts.join(u'/')), t);
    QCOMPARE(refused.estado, ResultadoSelecao::Invalido);
    QCOMPARE(refused.mensagem, mensagemMuitosTextos(3001));
    QVERIFY(refused.mensagem.contains(QStringLiteral("at most 50 texts")));
    // Up to the limit the texts are searched as before.
    const ResultadoSelecao answered = Seleciona(
        pedido((texts.mid(0, MaximoTextos - 1) << QStringLiteral("Moses")).join(u'/')), t);
    // MaximoTextos - 1 terms of the form w<number> plus Moses make exactly the limit. None of
    // those terms matches a fixture verse, so the count must equal that of the Moses-only search.
    QCOMPARE(answered.estado, ResultadoSelecao::Achado);
    QCOMPARE(answered.versos, Seleciona(pedido(QStringLiteral("Moses")), t).versos);
}

LUMORA_TEST(TestSelecionar);
#include "tst_selecionar.moc"
