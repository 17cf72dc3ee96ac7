/*
 * Drives the quiz window through its widgets against a twelve-question fixture. init gives each
 * test a fresh temporary folder holding that fixture, and cleanup clears the random source and
 * deletes the folder. Message boxes are caught in initTestCase, stored in mensagens_ and answered
 * OK. Each test sets its random source with sequencia, and an Atendente notes each modal box and
 * closes it through fechaComoUsuario. The tests cover the window's look, a full ten-question game,
 * the wrong-answer box, resets on closing, the Exit hover, the boxes' keys, an unwritable history
 * and an unreadable question file.
 */
#include "Fixture.h"
#include "QuizFixture.h"
#include "TestMain.h"

#include "foundation/Config.h"
#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/Trecho.h"
#include "quiz/FrmCorreta.h"
#include "quiz/FrmPlacar.h"
#include "quiz/Frmtrecho.h"
#include "quiz/Perguntas.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Closes each box as a user does: OK on the two boxes with a button, Esc on
// the passage box.
void fechaComoUsuario(QWidget* caixa) {
    // FrmCorreta and FrmPlacar close through their Command1 button; any other box, such as the
    // passage box, gets Esc.
    if (auto* c = qobject_cast<FrmCorreta*>(caixa))
        QTest::mouseClick(c->Command1, Qt::LeftButton);
    else if (auto* p = qobject_cast<FrmPlacar*>(caixa))
        QTest::mouseClick(p->Command1, Qt::LeftButton);
    else
        QTest::keyClick(caixa, Qt::Key_Escape);
}

// The row (1..4) whose answer begins with "Right".
int linhaCerta(const Perguntas& quiz) {
    // Rows run 1 to 4 in Label1; 0 means no row shows the right answer.
    for (int i = 1; i <= 4; ++i)
        if (quiz.Label1[size_t(i)]->text().startsWith(QLatin1String("Right"))) return i;
    return 0;
}

QPoint centro(const QRect& r) {
    return r.center();
}

} // namespace

class TestPerguntas final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase() { InterceptaMensagens({}); }
    void cleanup();
    void windowAndFirstQuestion();
    void gameOfTen();
    void wrongAnswerBox();
    void closingResetsCounters();
    void exitTurnsBlueUnderThePointer();
    void boxesAndTheirKeys();
    void unwritableHistoryIsReported();
    void missingQuestions_data();
    void missingQuestions();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QList<Mensagem> mensagens_;
};

void TestPerguntas::initTestCase() {
    FrmBib::instance().carrega(programDir());
    // Every message is recorded and answered with RespOk; cleanupTestCase removes the hook by
    // passing an empty one.
    InterceptaMensagens([this](const Mensagem& m) {
        mensagens_ << m;
        return int(RespOk);
    });
}

void TestPerguntas::init() {
    // A fresh folder per test keeps one test's quiz.dat from reaching the next, and both folders
    // point at it.
    dir_ = std::make_unique<QTemporaryDir>();
    DefinePastas({dir_->path(), dir_->path()});
    mensagens_.clear();
    QVERIFY(escreveFixture(ArquivoPerguntas(), 12));
}

void TestPerguntas::cleanup() {
    // Clearing the source lets tests that set none use the default.
    DefineFonteQuiz({});
    dir_.reset();
}

void TestPerguntas::windowAndFirstQuestion() {
    // As the checks below show, 0.5 with twelve records gives question 7, and 0.3 puts the right
    // answer at p = 2.
    DefineFonteQuiz(sequencia({0.5, 0.3}));
    Perguntas quiz;
    QVERIFY(quiz.carregado());
    QCOMPARE(quiz.windowTitle(), QStringLiteral("Quiz biblical"));
    QCOMPARE(quiz.size(), QSize(555, 320));
    QVERIFY(quiz.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(quiz.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(quiz.Label6->text(), QStringLiteral("Question 7?"));
    QVERIFY(quiz.Label6->font().bold());
    QCOMPARE(quiz.Label6->font().pointSize(), 12);
    // p = 2: A4, A1, A2, A3.
    const QStringList linhas{"Wrong 7 c", "Right 7", "Wrong 7 a", "Wrong 7 b"};
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(quiz.Label1[size_t(i)]->text(), linhas[i - 1]);
        QCOMPARE(quiz.Label1[size_t(i)]->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!quiz.Image[size_t(i)]->pixmap().isNull());
    }
    QCOMPARE(quiz.Label11->text(), QStringLiteral("Correct"));
    QCOMPARE(quiz.Label9->text(), QStringLiteral("0 de 0"));
    QCOMPARE(quiz.Label7->text(), QStringLiteral("Exit"));
    // The history holds each asked question number followed by a comma.
    QCOMPARE(LeConfig(QStringLiteral("QUIZ"), QStringLiteral("JF"), ArquivoQuiz()),
             QStringLiteral("7,"));
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz));
    // Every row is whole inside the window.
    for (int i = 1; i <= 4; ++i)
        QVERIFY(quiz.rect().contains(quiz.Label1[size_t(i)]->geometry()));
}

void TestPerguntas::gameOfTen() {
    // The eleven values wrap around, so later draws reuse them in new combinations.
    DefineFonteQuiz(sequencia({0.05, 0.3, 0.55, 0.8, 0.2, 0.45, 0.7, 0.95, 0.1, 0.6, 0.35}));
    Perguntas quiz;
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz));
    Atendente atendente(fechaComoUsuario);
    QSet<QString> feitas;
    QStringList lista;
    for (int rodada = 0; rodada < PerguntasPorJogo; ++rodada) {
        const QString pergunta = quiz.Label6->text();
        QVERIFY2(!feitas.contains(pergunta), qPrintable(pergunta));
        feitas.insert(pergunta);
        // mid(9) drops "Question " and chopped(1) drops "?", so "Question 7?" becomes "7".
        lista << pergunta.mid(9).chopped(1);
        const int certa = linhaCerta(quiz);
        QVERIFY(certa > 0);
        // Wrong on every third question; the badge and the answer alike answer.
        const bool acerta = rodada % 3 != 2;
        // The third, sixth and ninth answers are wrong, giving 7 right of 10. certa % 4 + 1 is the
        // next row, wrapping 4 to 1, so it is never the right one.
        const int linha = acerta ? certa : certa % 4 + 1;
        // Odd rounds click the badge and even rounds the answer text, so both act as answers.
        QLabel* alvo = rodada % 2 ? quiz.Image[size_t(linha)] : quiz.Label1[size_t(linha)];
        const qsizetype antes = atendente.vistas.size();
        QTest::mouseClick(alvo, Qt::LeftButton);
        // The last answer brings two boxes, the answer box and then the score box.
        QCOMPARE(atendente.vistas.size(), antes + (rodada == PerguntasPorJogo - 1 ? 2 : 1));
        const CaixaVista& caixa = atendente.vistas[antes];
        QCOMPARE(caixa.classe, QLatin1String(acerta ? "FrmCorreta" : "Frmtrecho"));
        if (acerta) {
            QCOMPARE(caixa.titulo, QStringLiteral(" Congratulations"));
            QCOMPARE(caixa.rotulos, QStringList{QStringLiteral("Your answer is correct")});
        } else {
            QCOMPARE(caixa.rotulos,
                     QStringList{QStringLiteral("Incorrect: The correct answer is:%1").arg(certa)});
        }
        if (rodada < PerguntasPorJogo - 1) {
            const int respondidas = rodada + 1;
            // After n answers with every third one wrong, n − n/3 are right; after 5 answers, 5 −
            // 1 = 4.
            const int certas = respondidas - (respondidas / 3);
            QCOMPARE(quiz.Label9->text(), QStringLiteral("%1 de %2").arg(certas).arg(respondidas));
            QVERIFY(quiz.isVisible());
        }
    }
    // The tenth answer brings the score box, then the quiz closes.
    const CaixaVista& placar = atendente.vistas.last();
    QCOMPARE(placar.classe, QStringLiteral("FrmPlacar"));
    QCOMPARE(placar.rotulos,
             (QStringList{"Sua Pontuação:", "7", "Nº de perguntas:", "10", "Erros:", "3"}));
    QVERIFY(!quiz.isVisible());
    // After the score box, all three counters are back to zero.
    QCOMPARE(quiz.jogo().respondidas(), 0);
    QCOMPARE(quiz.jogo().certas(), 0);
    QCOMPARE(quiz.jogo().erradas(), 0);
    QCOMPARE(quiz.Label9->text(), QStringLiteral("0 de 0"));
    QCOMPARE(feitas.size(), PerguntasPorJogo);
    // Every question of the game stands in quiz.dat, in the order asked.
    QCOMPARE(LeConfig(QStringLiteral("QUIZ"), QStringLiteral("JF"), ArquivoQuiz()),
             lista.join(u',') + u',');
    // A full game raises no message box.
    QVERIFY(mensagens_.isEmpty());
}

void TestPerguntas::wrongAnswerBox() {
    // Question 2 (Jn.11:35), right answer at p = 4; the user clicks row 2.
    DefineFonteQuiz(sequencia({1.5 / 12, 0.9}));
    Perguntas quiz;
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz));
    QCOMPARE(quiz.Label1[4]->text(), QStringLiteral("Right 2"));
    Atendente atendente(fechaComoUsuario);
    QTest::mouseClick(quiz.Label1[2], Qt::LeftButton);
    QCOMPARE(atendente.vistas.size(), 1);
    const CaixaVista& caixa = atendente.vistas[0];
    QCOMPARE(caixa.classe, QStringLiteral("Frmtrecho"));
    QCOMPARE(caixa.titulo, QStringLiteral("Incorrect   (Esc to close)"));
    QCOMPARE(caixa.rotulos, QStringList{QStringLiteral("Incorrect: The correct answer is:4")});
    QString ref = QStringLiteral("Jn.11:35");
    const QString trecho = ExtraiTrecho(ref);
    QVERIFY(trecho.contains(QStringLiteral("Jesus wept.")));
    QCOMPARE(caixa.painel.simplified(), trecho.simplified());
    // Over the middle of the quiz.
    const QPoint meio = centro(quiz.frameGeometry()) - centro(caixa.moldura);
    QVERIFY2(qAbs(meio.x()) <= 1 && qAbs(meio.y()) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(meio.x()).arg(meio.y())));
    // A wrong answer still counts as answered: 0 right of 1.
    QCOMPARE(quiz.Label9->text(), QStringLiteral("0 de 1"));

    // The box itself, dark red and bold.
    Frmtrecho box(3, QStringLiteral("Ps.23:1"), &quiz);
    QCOMPARE(box.Label1->text(), QStringLiteral("Incorrect: The correct answer is:3"));
    QVERIFY(box.Label1->font().bold());
    box.show();
    QCOMPARE(box.Label1->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QVERIFY(box.Rich1->Text().contains(QStringLiteral("The LORD is my shepherd")));
    QVERIFY(box.Rich1->Locked());

    // A dark skin's own dark red, so the line stays readable on its ground.
    QWidget escuro;
    // The stylesheet on the parent sets the pane's dark-red property, and the box's line must take
    // that colour.
    escuro.setStyleSheet(QStringLiteral("RichTextBox { qproperty-corVermelhoEscuro: #f28b82; }"));
    Frmtrecho noEscuro(1, QStringLiteral("Ps.23:1"), &escuro);
    noEscuro.show();
    QCOMPARE(noEscuro.Label1->palette().color(QPalette::WindowText), QColor(0xf2, 0x8b, 0x82));
}

void TestPerguntas::closingResetsCounters() {
    // Question draws alternate with 0.0, which puts every right answer on row 1, so three clicks
    // on row 1 are all right.
    DefineFonteQuiz(sequencia({0.1, 0.0, 0.3, 0.0, 0.5, 0.0, 0.7, 0.0}));
    {
        Perguntas quiz;
        quiz.show();
        QVERIFY(QTest::qWaitForWindowExposed(&quiz));
        Atendente atendente(fechaComoUsuario);
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(quiz.Label1[1], Qt::LeftButton);
        QCOMPARE(quiz.Label9->text(), QStringLiteral("3 de 3"));
        QCOMPARE(atendente.vistas.size(), 3);
        // Exit hides the window and zeroes the game.
        QTest::mouseClick(quiz.Label7, Qt::LeftButton);
        QVERIFY(!quiz.isVisible());
        QCOMPARE(quiz.jogo().respondidas(), 0);
        QCOMPARE(quiz.Label9->text(), QStringLiteral("0 de 0"));
    }
    // Reopened: a new game from zero, and the strip beside "Exit" closes it too.
    Perguntas quiz;
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz));
    QCOMPARE(quiz.Label9->text(), QStringLiteral("0 de 0"));
    // The history spans games: the first window drew four questions (one at start, one after each
    // answer) and this one draws a fifth, hence five commas.
    QCOMPARE(LeConfig(QStringLiteral("QUIZ"), QStringLiteral("JF"), ArquivoQuiz()).count(u','), 5);
    // A click at (3, 3) lands inside the strip beside Exit.
    QTest::mouseClick(quiz.Image10[0], Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(!quiz.isVisible());
}

void TestPerguntas::exitTurnsBlueUnderThePointer() {
    Perguntas quiz;
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz));
    // The colour before hovering, so leaving can be checked to restore it.
    const QColor antes = quiz.Label7->palette().color(QPalette::WindowText);
    QTest::mouseMove(quiz.Label7);
    // QTRY waits, since the hover change arrives through queued events.
    QTRY_COMPARE(quiz.Label7->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // Moving onto the strip takes the pointer off Exit.
    QTest::mouseMove(quiz.Image10[1], QPoint(2, 2));
    QTRY_COMPARE(quiz.Label7->palette().color(QPalette::WindowText), antes);
}

void TestPerguntas::boxesAndTheirKeys() {
    Perguntas quiz;
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz));

    // "OK&" answers Enter and Esc alike.
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
        FrmCorreta correta(&quiz);
        QCOMPARE(correta.Command1->text(), QStringLiteral("OK&"));
        QVERIFY(correta.Command1->isDefault());
        correta.show();
        QVERIFY(QTest::qWaitForWindowExposed(&correta));
        QTest::keyClick(&correta, tecla);
        QVERIFY(!correta.isVisible());
    }

    FrmPlacar placar(7, 10, 3, &quiz);
    QCOMPARE(placar.Command1->text(), QStringLiteral("&OK"));
    QVERIFY(placar.Command1->isDefault());
    // With no close or min/max buttons, OK or Enter is the only way out of the score box.
    QVERIFY(!(placar.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    placar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&placar));
    QTest::keyClick(&placar, Qt::Key_Return);
    QVERIFY(!placar.isVisible());

    // Esc closes the quiz itself, and a new game starts from zero.
    DefineFonteQuiz(sequencia({0.0, 0.0}));
    Perguntas outro;
    outro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&outro));
    {
        Atendente atendente(fechaComoUsuario);
        QTest::mouseClick(outro.Image[1], Qt::LeftButton);
        QCOMPARE(atendente.vistas.size(), 1);
        QCOMPARE(atendente.vistas[0].classe, QStringLiteral("FrmCorreta"));
    }
    QCOMPARE(outro.Label9->text(), QStringLiteral("1 de 1"));
    QTest::keyClick(&outro, Qt::Key_Escape);
    QVERIFY(!outro.isVisible());
    QCOMPARE(outro.Label9->text(), QStringLiteral("0 de 0"));
}

void TestPerguntas::unwritableHistoryIsReported() {
    // quiz.dat stands where a folder is: the game goes on, and the user hears
    // of it once.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("quiz.dat")));
    DefineFonteQuiz(sequencia({0.0, 0.0, 0.5, 0.0}));
    Perguntas quiz;
    QVERIFY(quiz.carregado());
    // Loading reports the problem once, naming the history's path in native form.
    QCOMPARE(mensagens_.size(), 1);
    QVERIFY2(mensagens_[0].texto.contains(QDir::toNativeSeparators(ArquivoQuiz())),
             qPrintable(mensagens_[0].texto));
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz));
    Atendente atendente(fechaComoUsuario);
    QTest::mouseClick(quiz.Label1[1], Qt::LeftButton);
    QCOMPARE(quiz.Label9->text(), QStringLiteral("1 de 1"));
    // The second draw, 0.5, gives question 7, so the game goes on despite the failed write.
    QCOMPARE(quiz.Label6->text(), QStringLiteral("Question 7?"));
    // Later failed writes raise no further message.
    QCOMPARE(mensagens_.size(), 1);
}

void TestPerguntas::missingQuestions_data() {
    // Each case leaves no record to read: no file, an empty one, or one byte short of a record.
    QTest::addColumn<int>("bytes"); // -1: no file
    QTest::newRow("missing") << -1;
    QTest::newRow("empty") << 0;
    QTest::newRow("less than a record") << TamanhoRegistro - 1;
}

void TestPerguntas::missingQuestions() {
    QFETCH(int, bytes);
    QFile::remove(ArquivoPerguntas());
    // With no records, bytes spaces make up the whole file.
    if (bytes >= 0) QVERIFY(escreveFixture(ArquivoPerguntas(), 0, bytes));
    QWidget dono;
    dono.show();
    // An unreadable question file gives a single message, opens no quiz, leaves the owner shown
    // and writes no quiz.dat.
    Perguntas::mostra(&dono);
    QCOMPARE(mensagens_.size(), 1);
    QVERIFY2(mensagens_[0].texto.contains(QStringLiteral("could not be read")),
             qPrintable(mensagens_[0].texto));
    QVERIFY2(mensagens_[0].texto.contains(QDir::toNativeSeparators(ArquivoPerguntas())),
             qPrintable(mensagens_[0].texto));
    QCOMPARE(Perguntas::aberta(), nullptr);
    QVERIFY(dono.isVisible());
    QVERIFY(!QFile::exists(ArquivoQuiz()));
}

LUMORA_TEST(TestPerguntas);
#include "tst_perguntas.moc"
