/*
 * Opens the quiz from a live Principal window three ways: toolbar button 10, the Home menu item
 * MnTeste, then button 10 again after the question file is deleted. Messages go to a callback that
 * records them and answers RespOk. An Atendente callback handles each box that appears, so no
 * dialog waits for a user. Every test gets a fresh temporary folder holding a newly written
 * question file, so deleting the file in the last step touches nothing else.
 */
#include "Fixture.h"
#include "TestMain.h"
#include "tests/quiz/QuizFixture.h"

#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "quiz/FrmCorreta.h"
#include "quiz/FrmPlacar.h"
#include "quiz/Perguntas.h"
#include "shell/Principal.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// The quiz as the main window opens it: modal, from toolbar button 10 and the
// Home menu, and a missing question file that leaves the main window running.
class TestQuizNoQuadro final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase() { InterceptaMensagens({}); }
    void cleanup();
    void openedModallyFromTheMainWindow();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QList<Mensagem> mensagens_;
};

void TestQuizNoQuadro::initTestCase() {
    FrmBib::instance().carrega(programDir());
    // Each message is stored and answered RespOk at once, so a message box never blocks the test
    // and its text can be checked later.
    InterceptaMensagens([this](const Mensagem& m) {
        mensagens_ << m;
        return int(RespOk);
    });
}

void TestQuizNoQuadro::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // Both folders point at the same temporary directory, so ArquivoPerguntas() resolves inside it
    // and goes away with it in cleanup.
    DefinePastas({dir_->path(), dir_->path()});
    mensagens_.clear();
    QVERIFY(escreveFixture(ArquivoPerguntas(), 12));
}

void TestQuizNoQuadro::cleanup() {
    dir_.reset();
}

void TestQuizNoQuadro::openedModallyFromTheMainWindow() {
    Principal p;
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QAction* botao = p.Img[10];
    QVERIFY(botao->isEnabled());
    auto* widget = qobject_cast<QToolButton*>(p.ToolBar->widgetForAction(botao));
    QVERIFY(widget);

    bool modal = false;
    QString titulo;
    Atendente atendente([&](QWidget* caixa) {
        auto* quiz = qobject_cast<Perguntas*>(caixa);
        // Any other box is dismissed with Escape so it cannot hold the event loop; only a
        // Perguntas box is inspected.
        if (!quiz) return QTest::keyClick(caixa, Qt::Key_Escape);
        modal = quiz->isModal() && Perguntas::aberta() == quiz;
        titulo = quiz->windowTitle();
        // The click on Label7 has to close the quiz, because the test next waits for aberta() to
        // become null before it uses the menu.
        QTest::mouseClick(quiz->Label7, Qt::LeftButton);
    });
    QTest::mouseClick(widget, Qt::LeftButton);
    QTRY_COMPARE(atendente.vistas.size(), 1);
    QVERIFY(modal);
    QCOMPARE(titulo, QStringLiteral("Quiz biblical"));
    QTRY_COMPARE(Perguntas::aberta(), nullptr);

    // The Home menu's item opens it the same way.
    auto* item = p.findChild<QAction*>(QStringLiteral("MnTeste"));
    QVERIFY(item && item->isEnabled());
    item->trigger();
    QTRY_COMPARE(atendente.vistas.size(), 2);
    QCOMPARE(atendente.vistas[1].classe, QStringLiteral("Perguntas"));

    // Without questions the user is told, and the main window goes on.
    QFile::remove(ArquivoPerguntas());
    QTest::mouseClick(widget, Qt::LeftButton);
    QTRY_COMPARE(mensagens_.size(), 1);
    QVERIFY(mensagens_[0].texto.contains(QDir::toNativeSeparators(ArquivoPerguntas())));
    // Still two: with no question file the quiz box never appears, and the message recorded above
    // is the only response.
    QCOMPARE(atendente.vistas.size(), 2);
    QVERIFY(p.isVisible());
}

LUMORA_TEST(TestQuizNoQuadro);
#include "tst_quiznoquadro.moc"
