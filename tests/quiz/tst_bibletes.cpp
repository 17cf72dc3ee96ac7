/*
 * Checks the shipped bible.tes and the program that compiles question files into it. initTestCase
 * fills perguntas_ from the program folder, and the first two checks walk that list: whole
 * records, enough unique questions, four distinct answers, valid references spread over both
 * testaments, and right answers whose words stand in their passage. compila writes a source into a
 * throwaway folder, runs the compiler on it and returns its exit code and output. The last tests
 * use compila to check the records it writes and the message it gives for each fault it refuses.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Livros.h"
#include "foundation/Referencia.h"
#include "foundation/Trecho.h"
#include "quiz/PerguntasLogica.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Questions whose answer is worked out from the passage rather than read in
// it, and why.
const QHash<QString, QString>& excecoes() {
    // Keys must match the question text character for character, since answersStandInTheirPassages
    // looks them up exactly and also requires every entry to be met once.
    static const QHash<QString, QString> e{
        {QStringLiteral("How many souls went into the ark, counting each one named?"),
         QStringLiteral("the verse names Noah, his wife, his three sons and their three wives")},
        {QStringLiteral("How many loaves and fishes in all did the lad have?"),
         QStringLiteral("five barley loaves and two small fishes make seven")},
    };
    return e;
}

// Words of a text for comparing: letters and digits, case folded, without
// the small words an answer may add ("the", "of").
QStringList palavras(const QString& texto) {
    // These are compared after case folding, so every entry must be lower case to ever match.
    static const QSet<QString> pequenas{"the", "of", "a",   "an",   "and", "to",  "in",
                                        "on",  "at", "by",  "for",  "his", "her", "their",
                                        "its", "is", "was", "with", "from"};
    QStringList lista;
    QString atual;
    // The appended space flushes the last word; "The sycomore tree" yields "sycomore" and "tree".
    for (const QChar c : texto.toCaseFolded() + u' ') {
        if (c.isLetterOrNumber()) {
            atual += c;
            continue;
        }
        // Words of one character are dropped along with the small words, so "A" never has to
        // appear in the passage.
        if (atual.size() > 1 && !pequenas.contains(atual)) lista << atual;
        atual.clear();
    }
    return lista;
}

// The passage without its heading.
QString corpo(const QString& referencia) {
    QString ref = referencia;
    // Section 1 with no end gives everything after the first CRLF, so a passage without one yields
    // an empty body and fails the emptiness check.
    return ExtraiTrecho(ref).section(QStringLiteral("\r\n"), 1);
}

// Runs the compiler on a source holding linhas; returns its exit code and what it said.
int compila(const QString& linhas, QString* saida, QByteArray* arquivo = nullptr) {
    // The folder and the written bible.tes go away when this returns, so the output is read before
    // that.
    QTemporaryDir dir;
    const QString fonte = dir.filePath(QStringLiteral("q.txt"));
    QFile f(fonte);
    if (!f.open(QIODevice::WriteOnly)) return -1;
    f.write(linhas.toUtf8());
    f.close();
    const QString destino = dir.filePath(QStringLiteral("bible.tes"));
    QProcess p;
    // The compiler takes the program folder, the destination and the source, in that order.
    p.start(QStringLiteral(LUMORA_COMPILAQUIZ), {programDir(), destino, fonte});
    p.waitForFinished(30000);
    *saida = QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput());
    // With arquivo the written file is handed back, empty if none exists; without it, a marker
    // notes a leftover file so compilerRefusesFaults can require that none was written.
    if (arquivo) {
        QFile t(destino);
        *arquivo = t.open(QIODevice::ReadOnly) ? t.readAll() : QByteArray();
    } else if (QFileInfo::exists(destino)) {
        *saida += QStringLiteral("\n(bible.tes written)");
    }
    return p.exitCode();
}

} // namespace

class TestBibleTes final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fileIsWholeAndSpread();
    void answersStandInTheirPassages();
    void compilerWritesRecords();
    void compilerRefusesFaults_data();
    void compilerRefusesFaults();

private:
    QList<Pergunta> perguntas_;
};

void TestBibleTes::initTestCase() {
    FrmBib::instance().carrega(programDir());
    perguntas_ = LePerguntas(programDir() + QStringLiteral("/bible.tes"));
}

void TestBibleTes::fileIsWholeAndSpread() {
    // A length that is not a multiple of the record size would mean a partial record at the end.
    QCOMPARE(QFileInfo(programDir() + QStringLiteral("/bible.tes")).size() % TamanhoRegistro, 0);
    QVERIFY2(perguntas_.size() >= 300, qPrintable(QString::number(perguntas_.size())));
    QSet<int> livros;
    QSet<QString> textos;
    for (const Pergunta& p : std::as_const(perguntas_)) {
        const QString onde = p.pergunta;
        // Duplicates are caught regardless of case, by comparing case-folded texts.
        QVERIFY2(!textos.contains(p.pergunta.toCaseFolded()), qPrintable(onde));
        textos.insert(p.pergunta.toCaseFolded());
        QVERIFY2(!p.pergunta.isEmpty() && !p.referencia.isEmpty(), qPrintable(onde));
        QSet<QString> respostas;
        for (const QString& r : p.respostas)
            respostas.insert(r.toCaseFolded());
        // A set of four means the four answers differ even after case folding.
        QVERIFY2(respostas.size() == 4 && !respostas.contains(QString()), qPrintable(onde));
        const Referencia ref = Referencia::le(p.referencia);
        QVERIFY2(ref.valida(), qPrintable(onde));
        livros.insert(ref.livro);
    }
    int velho = 0;
    for (const int n : std::as_const(livros))
        velho += n <= LivrosNoVelho;
    QVERIFY2(livros.size() >= 40, qPrintable(QString::number(livros.size())));
    // At least twenty books from each testament.
    QVERIFY(velho >= 20 && livros.size() - velho >= 20);
}

void TestBibleTes::answersStandInTheirPassages() {
    QStringList faltam;
    int excecoesVistas = 0;
    for (const Pergunta& p : std::as_const(perguntas_)) {
        const QString texto = corpo(p.referencia);
        QVERIFY2(!texto.trimmed().isEmpty(), qPrintable(p.referencia));
        // The passage's words as a set, for membership tests.
        const QSet<QString> doTrecho = [&] {
            const QStringList l = palavras(texto);
            return QSet<QString>(l.cbegin(), l.cend());
        }();
        const QStringList daResposta = palavras(p.respostas[0]);
        // An answer with no comparable words counts as not found; otherwise every one of its words
        // must be in the passage.
        bool achou = !daResposta.isEmpty();
        for (const QString& w : daResposta)
            achou = achou && doTrecho.contains(w);
        if (excecoes().contains(p.pergunta)) {
            ++excecoesVistas;
            // An exception that has become readable no longer needs its place.
            QVERIFY2(!achou, qPrintable(p.pergunta));
        } else if (!achou) {
            // Misses are gathered so that a single failure lists all of them at once.
            faltam << QStringLiteral("%1 -> %2 [%3]").arg(p.pergunta, p.respostas[0], p.referencia);
        }
    }
    QVERIFY2(faltam.isEmpty(), qPrintable(faltam.join(u'\n')));
    // An exception whose question has left the file also fails here.
    QCOMPARE(excecoesVistas, excecoes().size());
}

void TestBibleTes::compilerWritesRecords() {
    QString saida;
    QByteArray arquivo;
    // The comment and blank lines yield no records; the second question carries a non-ASCII letter
    // through the UTF-8 source.
    const int codigo =
        compila(QStringLiteral("# a comment\n\n"
                               "Who wept? | Jesus | Peter | Martha | Mary | Jn.11:35\n"
                               "Which tree did Zacchæus climb? | A sycomore tree | A fig tree | "
                               "An oak | A palm | Lk.19:4\n"),
                &saida, &arquivo);
    QVERIFY2(codigo == 0, qPrintable(saida));
    QCOMPARE(arquivo.size(), 2 * TamanhoRegistro);
    // The second record starts exactly one record length in.
    const Pergunta segunda = LeRegistro(arquivo.mid(TamanhoRegistro));
    QCOMPARE(segunda.pergunta, QStringLiteral("Which tree did Zacchæus climb?"));
    QCOMPARE(segunda.respostas[3], QStringLiteral("A palm"));
    QCOMPARE(segunda.referencia, QStringLiteral("Lk.19:4"));
}

void TestBibleTes::compilerRefusesFaults_data() {
    QTest::addColumn<QString>("linhas");
    QTest::addColumn<QString>("erro");
    const QString boa = QStringLiteral("Who wept? | Jesus | Peter | Martha | Mary | Jn.11:35\n");
    QTest::newRow("field too long") << boa + QStringLiteral("Q? | ") + QString(36, u'x') +
                                           QStringLiteral(" | b | c | d | Gn.1:1\n")
                                    << "q.txt:2: the answer 1 takes 36 bytes, more than its 35";
    // 34 letters plus æ, which takes two bytes in UTF-8, make 36, so a character straddling the
    // limit is refused.
    QTest::newRow("split character") << QStringLiteral("Q? | ") + QString(34, u'x') + QChar(0xe6) +
                                            QStringLiteral(" | b | c | d | Gn.1:1\n")
                                     << "q.txt:1: the answer 1 takes 36 bytes, more than its 35";
    QTest::newRow("empty field") << QStringLiteral("Q? | a |  | c | d | Gn.1:1\n")
                                 << "q.txt:1: the answer 2 is empty";
    // "Peter" and "peter  " count as the same once case and trailing spaces are ignored.
    QTest::newRow("equal answers") << QStringLiteral("Q? | Peter | b | peter  | d | Gn.1:1\n")
                                   << "q.txt:1: two answers are the same";
    // Case and doubled spaces are ignored when spotting a repeated question; only the start of the
    // message is matched, since the earlier place follows it.
    QTest::newRow("question twice") << boa + QStringLiteral("who  WEPT? | a | b | c | d | Gn.1:1\n")
                                    << "q.txt:2: the question is already at ";
    QTest::newRow("unknown book") << QStringLiteral("Q? | a | b | c | d | Xy.1:1\n")
                                  << "q.txt:1: the reference \"Xy.1:1\" gives no passage";
    QTest::newRow("verse past the chapter")
        << QStringLiteral("Q? | a | b | c | d | Jn.11:99\n")
        << "q.txt:1: the reference \"Jn.11:99\" gives no passage";
    QTest::newRow("five fields") << QStringLiteral("Q? | a | b | c | Gn.1:1\n")
                                 << "q.txt:1: 5 fields instead of 6";
    QTest::newRow("nothing") << QStringLiteral("# only a comment\n") << "no questions";
}

void TestBibleTes::compilerRefusesFaults() {
    QFETCH(QString, linhas);
    QFETCH(QString, erro);
    QString saida;
    // A refused file must give exit code 1 exactly, not merely a nonzero one.
    QCOMPARE(compila(linhas, &saida), 1);
    QVERIFY2(saida.contains(erro), qPrintable(saida));
    // No bible.tes may be left behind after a refusal.
    QVERIFY2(!saida.contains(QStringLiteral("(bible.tes written)")), qPrintable(saida));
}

LUMORA_TEST(TestBibleTes);
#include "tst_bibletes.moc"
