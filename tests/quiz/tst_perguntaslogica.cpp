/*
 * Tests the quiz's question records and draws: fixed-width records holding a question, four
 * answers and a reference; reading only whole records from the question file; where the right
 * answer lands on screen; the comma-terminated list of recently drawn numbers kept in the quiz
 * settings file; and the counting and marking of a game. Each test gets a new temporary folder as
 * both working folders. Tests that need known draws install a number source with DefineFonteQuiz,
 * often a fixed sequence. In the values traced here, a value u over N questions picks question
 * floor(u·N)+1, and the value after it picks the answer slot floor(u·4)+1. cleanup removes both
 * the source and the folder, so nothing carries over into the next test.
 */
#include "QuizFixture.h"
#include "TestMain.h"

#include "foundation/Config.h"
#include "foundation/Pastas.h"
#include "quiz/PerguntasLogica.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TestPerguntasLogica final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void recordLayout();
    void faultyFields_data();
    void faultyFields();
    void wholeRecordsOnly();
    void placement_data();
    void placement();
    void listRules_data();
    void listRules();
    void drawWritesTheList();
    void longListIsCutBeforeTheTest();
    void noQuestionTwiceInAGame();
    void allRecentEnds_data();
    void allRecentEnds();
    void barredSourceStillEnds();
    void generatorSeededOnce();
    void counting();
    void mark_data();
    void mark();

private:
    // Recreated for every test in init and given to DefinePastas, so the files the tests write go
    // under a folder that is removed in cleanup.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestPerguntasLogica::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // The same temporary path serves as both working folders, so the question file and the quiz
    // settings file share it.
    DefinePastas({dir_->path(), dir_->path()});
}

void TestPerguntasLogica::cleanup() {
    // The injected source is cleared first, so a fixed sequence from one test never drives the
    // draws of another.
    DefineFonteQuiz({});
    dir_.reset();
}

void TestPerguntasLogica::recordLayout() {
    Pergunta p;
    p.pergunta = QStringLiteral("Who was the father of Jabal?");
    // Two bytes for æ: the field is padded by bytes, not characters.
    p.respostas = {QStringLiteral("Lamech"), QStringLiteral("Bartimæus"), QStringLiteral("Enoch"),
                   QStringLiteral("Irad")};
    p.referencia = QStringLiteral("Gn.4:20");
    // Fields are laid out by bytes: the question in 0–99, four answers of 35 bytes at 100, 135,
    // 170 and 205, and the reference of 50 at 240, each padded with spaces; the 28-byte question
    // here leaves 72 spaces.
    const QByteArray r = GravaRegistro(p);
    QCOMPARE(r.size(), TamanhoRegistro);
    QCOMPARE(r.mid(0, 28), QByteArray("Who was the father of Jabal?"));
    QCOMPARE(r.mid(28, 72), QByteArray(72, ' '));
    QCOMPARE(r.mid(100, 35), QByteArray("Lamech").leftJustified(35, ' '));
    // Bartimæus is nine characters but ten UTF-8 bytes, so 25 spaces follow, not 26.
    QCOMPARE(r.mid(135, 35), QByteArray("Bartim\xc3\xa6us").leftJustified(35, ' '));
    QCOMPARE(r.mid(170, 35), QByteArray("Enoch").leftJustified(35, ' '));
    QCOMPARE(r.mid(205, 35), QByteArray("Irad").leftJustified(35, ' '));
    QCOMPARE(r.mid(240, 50), QByteArray("Gn.4:20").leftJustified(50, ' '));

    // Reading drops the trailing padding, so every field comes back equal to what was written.
    const Pergunta lida = LeRegistro(r);
    QCOMPARE(lida.pergunta, p.pergunta);
    QCOMPARE(lida.respostas, p.respostas);
    QCOMPARE(lida.referencia, p.referencia);

    // A field filled to its last byte with two-byte characters.
    Pergunta cheia = p;
    // 17 two-byte characters plus x make exactly 35 bytes, so the field has no padding and its
    // last byte belongs to the text.
    cheia.respostas[0] = QString(17, QChar(0xe6)) + u'x';
    const QByteArray rc = GravaRegistro(cheia);
    QCOMPARE(rc.size(), TamanhoRegistro);
    QCOMPARE(LeRegistro(rc).respostas[0], cheia.respostas[0]);
}

void TestPerguntasLogica::faultyFields_data() {
    // campo selects the field: 0 is the question, 1 to 4 are the answers in order, and 5 is the
    // reference; erro is the exact text GravaRegistro must report.
    QTest::addColumn<int>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("erro");
    // A field of blanks only counts as empty.
    QTest::newRow("empty question") << 0 << "   "
                                    << "the question is empty";
    // Field 3 is respostas[2]; the message numbers answers from 1.
    QTest::newRow("empty wrong answer") << 3 << ""
                                        << "the answer 3 is empty";
    // One byte over the question's 100.
    QTest::newRow("question of 101 bytes")
        << 0 << QString(101, u'q') << "the question takes 101 bytes, more than its 100";
    // 34 bytes and a two-byte character: cutting at 35 would split it.
    QTest::newRow("answer split inside a character")
        << 1 << QString(34, u'a') + QChar(0xe6) << "the answer 1 takes 36 bytes, more than its 35";
    // One byte over the reference's 50.
    QTest::newRow("reference of 51 bytes")
        << 5 << QString(51, u'r') << "the reference takes 51 bytes, more than its 50";
}

void TestPerguntasLogica::faultyFields() {
    QFETCH(int, campo);
    QFETCH(QString, texto);
    QFETCH(QString, erro);
    Pergunta p = perguntaFixture(1);
    if (campo == 0)
        p.pergunta = texto;
    else if (campo == 5)
        p.referencia = texto;
    else
        p.respostas[size_t(campo - 1)] = texto;
    QString falha;
    // A rejected record comes back as an empty byte array, not a cut one, and the reason goes to
    // the out parameter.
    QCOMPARE(GravaRegistro(p, &falha), QByteArray());
    QCOMPARE(falha, erro);
}

void TestPerguntasLogica::wholeRecordsOnly() {
    const QString arquivo = dir_->filePath(QStringLiteral("bible.tes"));
    // Three whole records and then TamanhoRegistro - 1 more bytes: the short tail must be dropped,
    // not read as a fourth question.
    QVERIFY(escreveFixture(arquivo, 3, TamanhoRegistro - 1));
    const QList<Pergunta> lidas = LePerguntas(arquivo);
    QCOMPARE(lidas.size(), 3);
    // The fixture gives question n the first answer "Right n", so this confirms the third record
    // was read whole.
    QCOMPARE(lidas[2].respostas[0], QStringLiteral("Right 3"));
    QCOMPARE(lidas[1].referencia, QStringLiteral("Jn.11:35"));

    // Shorter than one record, empty, missing: no question.
    QVERIFY(escreveFixture(arquivo, 0, TamanhoRegistro - 1));
    QVERIFY(LePerguntas(arquivo).isEmpty());
    QVERIFY(escreveFixture(arquivo, 0));
    QVERIFY(LePerguntas(arquivo).isEmpty());
    QVERIFY(LePerguntas(dir_->filePath(QStringLiteral("none.tes"))).isEmpty());
    // With no questions, carrega fails and sorteia returns 0; the numbers of real questions start
    // at 1.
    Jogo jogo;
    QVERIFY(!jogo.carrega(arquivo));
    QCOMPARE(jogo.sorteia(), 0);
}

void TestPerguntasLogica::placement_data() {
    // Each row lists the answers shown top to bottom for right-answer slot p. A1 is respostas[0],
    // the right answer, and it sits at row p in every row.
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("linhas");
    QTest::newRow("p = 1") << 1 << QStringList{"A1", "A2", "A3", "A4"};
    QTest::newRow("p = 2") << 2 << QStringList{"A4", "A1", "A2", "A3"};
    QTest::newRow("p = 3") << 3 << QStringList{"A3", "A2", "A1", "A4"};
    QTest::newRow("p = 4") << 4 << QStringList{"A3", "A4", "A2", "A1"};
}

void TestPerguntasLogica::placement() {
    QFETCH(int, p);
    QFETCH(QStringList, linhas);
    // ordem[i] is the index into respostas of the answer shown in slot i.
    const std::array<int, 4> ordem = Disposicao(p);
    for (size_t i = 0; i < 4; ++i)
        QCOMPARE(QStringLiteral("A%1").arg(ordem[i] + 1), linhas[qsizetype(i)]);
    QCOMPARE(ordem[size_t(p - 1)], 0);

    // The same through a draw: the source's second number places the answer.
    QVERIFY(escreveFixture(ArquivoPerguntas(), 4));
    // 0.0 picks question 1 of 4; (p-1)/4 + 0.01 falls just inside quarter p. For p = 3 it is 0.51,
    // and 0.51·4 = 2.04 gives slot 3; the 0.01 keeps the value off the boundary.
    DefineFonteQuiz(sequencia({0.0, (p - 1) / 4.0 + 0.01}));
    Jogo jogo;
    QVERIFY(jogo.carrega());
    QCOMPARE(jogo.sorteia(), 1);
    QCOMPARE(jogo.posicao(), p);
    // respostasNaTela must follow the same Disposicao order as the direct call above.
    const std::array<QString, 4> tela = jogo.respostasNaTela();
    for (size_t i = 0; i < 4; ++i)
        QCOMPARE(tela[i],
                 perguntaFixture(1).respostas[size_t(linhas[qsizetype(i)].mid(1).toInt() - 1)]);
}

void TestPerguntasLogica::listRules_data() {
    // Entries end in commas, so only a whole entry matches: 13 is not found although "130" begins
    // with it, and 12 is not found in "112,5," although "12," appears inside it.
    QTest::addColumn<QString>("lista");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("esta");
    QTest::newRow("first entry") << "12,7,130," << 12 << true;
    QTest::newRow("middle entry") << "12,7,130," << 7 << true;
    QTest::newRow("last entry") << "12,7,130," << 130 << true;
    QTest::newRow("head of a longer number") << "12,7,130," << 13 << false;
    QTest::newRow("tail of a longer number") << "12,7,130," << 30 << false;
    QTest::newRow("tail of the first number") << "112,5," << 12 << false;
    QTest::newRow("single entry") << "9," << 9 << true;
    QTest::newRow("empty list") << "" << 1 << false;
}

void TestPerguntasLogica::listRules() {
    QFETCH(QString, lista);
    QFETCH(int, n);
    QFETCH(bool, esta);
    QCOMPARE(NaLista(lista, n), esta);
}

void TestPerguntasLogica::drawWritesTheList() {
    QVERIFY(escreveFixture(ArquivoPerguntas(), 200));
    // 0.5·200 = 100 gives question 101, and 0.0 picks its slot; 0.123·200 = 24.6 gives question
    // 25.
    DefineFonteQuiz(sequencia({0.5, 0.0, 0.123, 0.0}));
    Jogo jogo;
    QVERIFY(jogo.carrega());
    // Loading does not create the quiz file; the first draw writes it.
    QVERIFY(!QFile::exists(ArquivoQuiz()));
    QCOMPARE(jogo.sorteia(), 101);
    // Read with a lower-case section and key while the file holds [QUIZ] and JF, so the lookup
    // ignores case.
    QCOMPARE(LeConfig(QStringLiteral("quiz"), QStringLiteral("jf"), ArquivoQuiz()),
             QStringLiteral("101,"));
    QCOMPARE(jogo.sorteia(), 25);
    QCOMPARE(jogo.lista(), QStringLiteral("101,25,"));
    QFile f(ArquivoQuiz());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    // Each draw appends "n," and saves at once, before any answer is given.
    QVERIFY2(texto.contains("[QUIZ]") && texto.contains("JF=101,25,"), texto.constData());

    // The next quiz starts from the stored list.
    Jogo outro;
    QVERIFY(outro.carrega());
    QCOMPARE(outro.lista(), QStringLiteral("101,25,"));
}

void TestPerguntasLogica::longListIsCutBeforeTheTest() {
    QVERIFY(escreveFixture(ArquivoPerguntas(), 999));
    // 38 entries of "1nn," make 152 characters; the cut leaves "00,101,102,...".
    QString lista;
    for (int n = 100; n < 138; ++n)
        lista += QString::number(n) + u',';
    QCOMPARE(lista.size(), 152);
    QVERIFY(EscreveConfig(QStringLiteral("QUIZ"), QStringLiteral("JF"), lista, ArquivoQuiz()));
    // CortaLista keeps the last 150 characters here (152 − 2), which leaves the fragment "00," at
    // the head; a list that is already short comes back unchanged.
    QCOMPARE(CortaLista(lista), lista.mid(2));
    QCOMPARE(CortaLista(QStringLiteral("1,2,")), QStringLiteral("1,2,"));

    // 100 fell out of the list with the cut, so it may be drawn; 137 may not.
    DefineFonteQuiz(sequencia({136.5 / 999, 99.5 / 999, 0.0}));
    Jogo jogo;
    QVERIFY(jogo.carrega());
    QCOMPARE(jogo.sorteia(), 100);
    // What is saved is the cut list plus the new entry, so the cut happens before the check, not
    // after the append.
    QCOMPARE(jogo.lista(), lista.mid(2) + QStringLiteral("100,"));
    QCOMPARE(LeConfig(QStringLiteral("QUIZ"), QStringLiteral("JF"), ArquivoQuiz()),
             lista.mid(2) + QStringLiteral("100,"));
}

void TestPerguntasLogica::noQuestionTwiceInAGame() {
    QVERIFY(escreveFixture(ArquivoPerguntas(), 20));
    // The source keeps offering question 4 first: after the first game's draw
    // it must never come again, even though it is the list's first entry.
    DefineFonteQuiz(sequencia({0.16, 0.0, 0.16, 0.6, 0.0, 0.16, 0.9, 0.0}));
    Jogo jogo;
    QVERIFY(jogo.carrega());
    QCOMPARE(jogo.sorteia(), 4);
    QCOMPARE(jogo.lista(), QStringLiteral("4,"));
    QCOMPARE(jogo.sorteia(), 13);
    QCOMPARE(jogo.sorteia(), 19);

    // A whole game over a list cut short still asks ten different questions.
    QVERIFY(EscreveConfig(QStringLiteral("QUIZ"), QStringLiteral("JF"), QString(), ArquivoQuiz()));
    DefineFonteQuiz(sequencia({0.0, 0.5, 0.05, 0.5}));
    QVERIFY(jogo.carrega());
    QSet<int> vistas;
    for (int i = 0; i < PerguntasPorJogo; ++i) {
        const int n = jogo.sorteia();
        QVERIFY2(!vistas.contains(n), qPrintable(QString::number(n)));
        vistas.insert(n);
        // Answering keeps the game going, so the loop draws a full game of PerguntasPorJogo
        // questions.
        jogo.responde(1);
    }
    QCOMPARE(vistas.size(), PerguntasPorJogo);
}

void TestPerguntasLogica::allRecentEnds_data() {
    // Every question is on the list, so none is free. permitidas holds every number except the
    // list's last entry, unless only one question exists, in which case it is the only choice.
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QList<int>>("permitidas");
    QTest::newRow("three asked lately") << 3 << "1,2,3," << QList<int>{1, 2};
    QTest::newRow("out of order") << 3 << "3,1,2," << QList<int>{1, 3};
    QTest::newRow("one question") << 1 << "1," << QList<int>{1};
}

void TestPerguntasLogica::allRecentEnds() {
    QFETCH(int, total);
    QFETCH(QString, lista);
    QFETCH(QList<int>, permitidas);
    QVERIFY(escreveFixture(ArquivoPerguntas(), total));
    // Three source values across the range check that the draw ends whatever the source returns.
    for (const double u : {0.0, 0.5, 0.99}) {
        QVERIFY(EscreveConfig(QStringLiteral("QUIZ"), QStringLiteral("JF"), lista, ArquivoQuiz()));
        DefineFonteQuiz([u] { return u; });
        Jogo jogo;
        QVERIFY(jogo.carrega());
        const int n = jogo.sorteia();
        QVERIFY2(permitidas.contains(n), qPrintable(QStringLiteral("%1 with %2").arg(n).arg(u)));
    }
    // Only the last number stays barred, with the new one after it.
    QVERIFY(EscreveConfig(QStringLiteral("QUIZ"), QStringLiteral("JF"), lista, ArquivoQuiz()));
    DefineFonteQuiz([] { return 0.0; });
    Jogo jogo;
    QVERIFY(jogo.carrega());
    const int n = jogo.sorteia();
    // section(u',', -2, -2) takes the last number: "1,2,3," splits into 1, 2, 3 and an empty tail,
    // so -2 is "3".
    const QString ultima = lista.section(u',', -2, -2);
    // The list shrinks to that last number followed by the new draw; with a single question, only
    // "n," remains.
    QCOMPARE(jogo.lista(),
             (total > 1 ? ultima + u',' : QString()) + QString::number(n) + QStringLiteral(","));
}

void TestPerguntasLogica::barredSourceStillEnds() {
    QVERIFY(escreveFixture(ArquivoPerguntas(), 5));
    QVERIFY(EscreveConfig(QStringLiteral("QUIZ"), QStringLiteral("JF"), QStringLiteral("1,2,"),
                          ArquivoQuiz()));
    // A source stuck on a barred number: the draw still ends, on a free one.
    DefineFonteQuiz([] { return 0.0; });
    Jogo jogo;
    QVERIFY(jogo.carrega());
    // 1 and 2 are barred and the source keeps giving 1, so asking the source again would repeat
    // forever; the draw ends on 3, the first number not on the list.
    QCOMPARE(jogo.sorteia(), 3);
}

void TestPerguntasLogica::generatorSeededOnce() {
    // Draws made in the same instant still differ.
    QSet<double> valores;
    for (int i = 0; i < 50; ++i) {
        const double u = SorteioQuiz();
        QVERIFY(u >= 0.0 && u < 1.0);
        valores.insert(u);
    }
    // More than 45 distinct values out of 50 allows a few chance repeats, but fails if many calls
    // return the same value.
    QVERIFY(valores.size() > 45);
}

void TestPerguntasLogica::counting() {
    QVERIFY(escreveFixture(ArquivoPerguntas(), 30));
    // 0.1·30 = 3 gives question 4, and 0.8·4 = 3.2 gives slot 4, so answering 2 is wrong; 0.4
    // gives question 13, and 0.2·4 = 0.8 gives slot 1, so answering 1 is right.
    DefineFonteQuiz(sequencia({0.1, 0.8, 0.4, 0.2}));
    Jogo jogo;
    QVERIFY(jogo.carrega());
    jogo.sorteia();
    QCOMPARE(jogo.posicao(), 4);
    QVERIFY(!jogo.responde(2));
    jogo.sorteia();
    QCOMPARE(jogo.posicao(), 1);
    QVERIFY(jogo.responde(1));
    QCOMPARE(jogo.respondidas(), 2);
    QCOMPARE(jogo.certas(), 1);
    QCOMPARE(jogo.erradas(), 1);
    QVERIFY(!jogo.fimDeJogo());
    // Eight more right answers make ten in all: nine right, one wrong, and the game ends after the
    // tenth.
    for (int i = 0; i < 8; ++i) {
        jogo.sorteia();
        jogo.responde(jogo.posicao());
    }
    QVERIFY(jogo.fimDeJogo());
    QCOMPARE(jogo.certas(), 9);
    // zera clears all three counters and opens a new game.
    jogo.zera();
    QCOMPARE(jogo.respondidas() + jogo.certas() + jogo.erradas(), 0);
    QVERIFY(!jogo.fimDeJogo());
}

void TestPerguntasLogica::mark_data() {
    QTest::addColumn<int>("certas");
    QTest::addColumn<int>("respondidas");
    QTest::addColumn<QString>("nota");
    QTest::addColumn<QString>("status");
    QTest::newRow("seven of ten") << 7 << 10 << "7"
                                  << "7 de 10";
    QTest::newRow("all ten") << 10 << 10 << "10"
                             << "10 de 10";
    QTest::newRow("none") << 0 << 10 << "0"
                          << "0 de 10";
    QTest::newRow("three of ten") << 3 << 10 << "3"
                                  << "3 de 10";
    // 2/3 of 10 is 6.67, shown as 6.6: the mark is cut to one decimal, not rounded, and whole
    // marks show no decimal.
    QTest::newRow("two of three") << 2 << 3 << "6.6"
                                  << "2 de 3";
    // No answers gives a mark of 0 instead of dividing by zero.
    QTest::newRow("nothing answered") << 0 << 0 << "0"
                                      << "0 de 0";
}

void TestPerguntasLogica::mark() {
    QFETCH(int, certas);
    QFETCH(int, respondidas);
    QFETCH(QString, nota);
    QFETCH(QString, status);
    QCOMPARE(TextoNota(certas, respondidas), nota);
    QCOMPARE(TextoStatus(certas, respondidas), status);
}

LUMORA_TEST(TestPerguntasLogica);
#include "tst_perguntaslogica.moc"
