/*
 * Exercises the Conta count window against the small "mini" fixture, which is loaded once into the
 * shared FrmBib instance. Every message box the window raises is intercepted, answered with RespOk
 * and its text recorded, so a test can check both the labels and the messages that one Start
 * produces. The data-driven counts test sets the two check boxes and the text, clicks Command1 and
 * reads six labels in a fixed order. The other tests cover the opening state, starting a count
 * with Enter, and the frame the window gets inside an MDI area.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "search/Conta.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class TestConta final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void opensEmpty();
    void counts_data();
    void counts();
    void enterStartsAndRefusedTextResets();
    void childWindowFrame();

private:
    QStringList messages_;
};

void TestConta::initTestCase() {
    // Loaded once for the whole run, so every test reads the same fixture through the shared
    // instance.
    FrmBib::instance().carrega(fixturePath(QStringLiteral("mini")));
    // The interceptor stays installed for every test. Returning RespOk stands in for the user's
    // answer, so no dialog blocks the run.
    InterceptaMensagens([this](const Mensagem& m) {
        messages_ << m.texto;
        return int(RespOk);
    });
}

void TestConta::init() {
    // Cleared before each test and each data row, so a message from one row can't leak into the
    // next row's comparison.
    messages_.clear();
}

void TestConta::opensEmpty() {
    Conta w;
    QCOMPARE(w.objectName(), QStringLiteral("Conta"));
    QCOMPARE(w.windowTitle(), QStringLiteral(" Count Occurrences"));
    QCOMPARE(w.Label1->text(), QStringLiteral("Find what:"));
    QCOMPARE(w.Command1->text(), QStringLiteral("&Start"));
    QCOMPARE(w.Check1->text(), QStringLiteral("Word only"));
    QVERIFY(w.Check1->isChecked());
    QCOMPARE(w.Check2->text(), QStringLiteral("Match case"));
    QVERIFY(!w.Check2->isChecked());
    QCOMPARE(w.Label7->text(), QStringLiteral("Entire Bible:"));
    QCOMPARE(w.Label12->text(), QStringLiteral("King James Version"));
    // These result labels start empty, and the object name in the failure text tells which one was
    // not.
    for (const QLabel* l : {w.Label3, w.Label5, w.Label8, w.Label9, w.Label11})
        QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
    QVERIFY(w.Text1->text().isEmpty());
}

void TestConta::counts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wordOnly");
    QTest::addColumn<bool>("matchCase");
    // Label3, Label11, Label5, Label8, Label7, Label9
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("messages");
    // The criteria text for the default boxes; rows that change either box spell out their own
    // text.
    const QString padrao = QStringLiteral("Match case: NOT.\nWord only: YES.");
    // Label9 holds the sum of both testaments, 3 + 9 = 12. Label7 gets its caption only in rows
    // where both testaments have hits. Label3 shows the text without its surrounding spaces.
    QTest::newRow("both testaments")
        << QStringLiteral("  Blessed ") << true << false
        << QStringList{"Blessed", padrao, "3  found", "9  found", "Holy bible:", "12  found"}
        << QStringList{};
    // With hits only in the Old Testament, the New count reads "no." and both total labels stay
    // empty.
    QTest::newRow("old only") << QStringLiteral("shepherd") << true << false
                              << QStringList{"shepherd", padrao, "1  found", "no.", "", ""}
                              << QStringList{};
    // The book name occurs only in chapter markers, and those are not counted.
    QTest::newRow("book name only in markers")
        << QStringLiteral("Genesis") << true << false
        << QStringList{"Genesis", padrao, "no.", "no.", "", ""} << QStringList{};
    QTest::newRow("match case") << QStringLiteral("Revelation") << true << true
                                << QStringList{"Revelation", "Match case: YES.\nWord only: YES.",
                                               "no.",        "no.",
                                               "",           ""}
                                << QStringList{};
    QTest::newRow("ignoring case")
        << QStringLiteral("Revelation") << true << false
        << QStringList{"Revelation", padrao, "no.", "1  found", "", ""} << QStringList{};
    QTest::newRow("inside words") << QStringLiteral("light") << false << false
                                  << QStringList{"light",       "Match case: NOT.\nWord only: NOT.",
                                                 "2  found",    "3  found",
                                                 "Holy bible:", "5  found"}
                                  << QStringList{};
    // Only spaces: Label3 ends up empty and no message is raised, unlike the one-letter row below.
    QTest::newRow("empty") << QStringLiteral("   ") << true << false
                           << QStringList{"", padrao, "no.", "no.", "", ""} << QStringList{};
    QTest::newRow("one letter") << QStringLiteral("a") << true << false
                                << QStringList{"a", padrao, "no.", "no.", "", ""}
                                << QStringList{"Type a word with at least two letters"};
    // The parentheses and the dot are matched as plain characters, so nothing is found.
    QTest::newRow("regex-looking")
        << QStringLiteral("(.*)") << false << false
        << QStringList{"(.*)", "Match case: NOT.\nWord only: NOT.", "no.", "no.", "", ""}
        << QStringList{};
}

void TestConta::counts() {
    QFETCH(QString, text);
    QFETCH(bool, wordOnly);
    QFETCH(bool, matchCase);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, messages);
    Conta w;
    // All three inputs are set before the click, so the click reads them exactly as the row gives
    // them.
    w.Check1->setChecked(wordOnly);
    w.Check2->setChecked(matchCase);
    w.Text1->setText(text);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // The labels are read in the same order as the labels column declared in counts_data.
    QCOMPARE((QStringList{w.Label3->text(), w.Label11->text(), w.Label5->text(), w.Label8->text(),
                          w.Label7->text(), w.Label9->text()}),
             labels);
    QCOMPARE(messages_, messages);
}

void TestConta::enterStartsAndRefusedTextResets() {
    Conta w;
    QTest::keyClicks(w.Text1, QStringLiteral("Blessed"));
    // Return starts a count just as a click on Command1 does; the second half of the test uses the
    // keypad Enter.
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QCOMPARE(w.Label5->text(), QStringLiteral("3  found"));
    QCOMPARE(w.Label9->text(), QStringLiteral("12  found"));
    // Each Start counts afresh: a refused text leaves nothing of the last result.
    w.Text1->clear();
    QTest::keyClicks(w.Text1, QStringLiteral("B"));
    QTest::keyClick(w.Text1, Qt::Key_Enter);
    QCOMPARE(messages_, QStringList{QStringLiteral("Type a word with at least two letters")});
    QCOMPARE(w.Label5->text(), QStringLiteral("no."));
    QCOMPARE(w.Label8->text(), QStringLiteral("no."));
    QVERIFY(w.Label7->text().isEmpty());
    QVERIFY(w.Label9->text().isEmpty());
}

void TestConta::childWindowFrame() {
    QMdiArea area;
    // Allocated on the heap because the MDI area takes ownership of the subwindow that wraps it.
    auto* w = new Conta;
    QMdiSubWindow* sub = area.addSubWindow(w);
    area.show();
    sub->show();
    const Qt::WindowFlags flags = sub->windowFlags();
    // The subwindow keeps only the close button, with no minimize or maximize.
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Typing goes to the box when the window comes forward.
    area.setActiveSubWindow(sub);
    QCOMPARE(sub->focusWidget(), static_cast<QWidget*>(w->Text1));
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    other->show();
    // Focus is moved off the text box on purpose, so the last check proves that reactivation hands
    // focus back to Text1 rather than merely keeping it there.
    w->Check1->setFocus();
    area.setActiveSubWindow(other);
    area.setActiveSubWindow(sub);
    QCOMPARE(sub->focusWidget(), static_cast<QWidget*>(w->Text1));
}

LUMORA_TEST(TestConta);
#include "tst_conta.moc"
