#include "AbridorFalso.h"
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "search/FrmSelecionar.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

namespace {

QString le(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void carregaFixture() {
    FrmBib::instance().defineTextos(le(fixturePath(QStringLiteral("selecionar/old.txt"))),
                                    le(fixturePath(QStringLiteral("selecionar/New.txt"))));
}

// Old Testament verses that all hold "zeta omega"; the New Testament holds neither.
void carregaVersos(int n) {
    QString velho;
    for (int i = 0; i < n; ++i) {
        if (i % 50 == 0) velho += QStringLiteral(">Genesis [%1]\r\n").arg(i / 50 + 1);
        velho += QStringLiteral("%1 zeta omega\r\n").arg(i % 50 + 1);
    }
    FrmBib::instance().defineTextos(velho + QStringLiteral(">\r\n"),
                                    QStringLiteral(">Matthew [1]\r\n1 alpha\r\n>\r\n"));
}

// Starts the search of the box and waits for it to end; false when it hangs.
bool pesquisa(FrmSelecionar& w, const QString& texto) {
    w.Text1->setText(texto);
    QSignalSpy fim(&w, &FrmSelecionar::pesquisaTerminada);
    w.Image4_Click();
    return !w.pesquisando() || fim.wait(20000);
}

bool negrito(const RichTextBox* pane, int paragraph) {
    const QTextBlock b = pane->document()->findBlockByNumber(paragraph);
    return b.isValid() && b.begin().fragment().charFormat().fontWeight() >= QFont::Bold;
}

} // namespace

class TestFrmSelecionar final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startsWithInstructions();
    void scopeCycle();
    void resultAndSummary();
    void noteOfOneTestament();
    void notFound();
    void escBlockedWhileProgressShows();
    void displayThresholds_data();
    void displayThresholds();
    void severalTextsPanel();
    void copyMessages();
    void headingAsksForItsChapter();
    void unreadableTestament();
    void badInput();

private:
    QTemporaryDir* dir_ = nullptr;
    QList<Mensagem> messages_;
    int answer_ = RespOk;
};

void TestFrmSelecionar::initTestCase() {
    InterceptaMensagens([this](const Mensagem& m) {
        messages_ << m;
        return answer_;
    });
    InterceptaDesktop([](const QString&) { return true; });
}

void TestFrmSelecionar::init() {
    dir_ = new QTemporaryDir;
    // The program folder of the build holds Click.wav and Books.dat.
    DefinePastas({programDir(), dir_->path()});
    CriaPastasTrabalho();
    carregaFixture();
    messages_.clear();
    answer_ = RespOk;
}

void TestFrmSelecionar::cleanup() {
    delete dir_;
    dir_ = nullptr;
}

void TestFrmSelecionar::startsWithInstructions() {
    FrmSelecionar w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Find and select verses."));
    QVERIFY(w.RichTextBox1->Text().startsWith(
        QStringLiteral("Type the word or text that wants and click in buttom 'Start'\r\n\r\n")));
    QVERIFY(w.RichTextBox1->Locked());
    QCOMPARE(w.Label7->text(), QStringLiteral("HOLY BIBLE"));
    QVERIFY(!w.Chk3->isChecked());
    QVERIFY(w.Chk4->isChecked());
    QCOMPARE(w.OpcoesBusca, 2);
    QVERIFY(!w.Image4->isEnabled());
    QVERIFY(w.XPprogress1->isHidden());
    QVERIFY(w.Picture4->isHidden());
    QVERIFY(w.Command2->isHidden());
    w.Chk3->setChecked(true);
    QCOMPARE(w.OpcoesBusca, 6);
    w.Chk4->setChecked(false);
    QCOMPARE(w.OpcoesBusca, 4);
}

void TestFrmSelecionar::scopeCycle() {
    FrmSelecionar w;
    const QStringList left = {"NEW TESTAMENT", "OLD TESTAMENT", "HOLY BIBLE"};
    const QStringList codes = {"NT", "VT", "BI"};
    for (int i = 0; i < 3; ++i) {
        w.Image6[0]->click(); // plays Click.wav; without a sound device, silently nothing
        QCOMPARE(w.Label7->text(), left[i]);
        QCOMPARE(w.AreaBusca, codes[i]);
    }
    w.Image6[1]->click();
    QCOMPARE(w.Label7->text(), QStringLiteral("OLD TESTAMENT"));
    QCOMPARE(w.AreaBusca, QStringLiteral("VT"));
    QTest::mouseClick(w.Label7, Qt::LeftButton);
    QCOMPARE(w.Label7->text(), QStringLiteral("NEW TESTAMENT"));
    QTest::mouseClick(w.Label7, Qt::LeftButton);
    QCOMPARE(w.Label7->text(), QStringLiteral("HOLY BIBLE"));
    QCOMPARE(w.AreaBusca, QStringLiteral("BI"));
}

void TestFrmSelecionar::resultAndSummary() {
    FrmSelecionar w;
    w.show();
    QVERIFY(pesquisa(w, QStringLiteral("love")));
    QVERIFY(messages_.isEmpty());
    const QString text = w.RichTextBox1->Text();
    QVERIFY(
        text.startsWith(QStringLiteral("Searched text: love\r\n\r\nCritério: Match case: Not.")));
    QVERIFY(text.contains(
        QStringLiteral("\r\n\r\n\u00B7GENESIS  (cap. 1)\u00B7\r\n2 The lovely rose")));
    QVERIFY(!text.contains(QStringLiteral("1 In the beginning")));
    QCOMPARE(w.Cabecalho.count(u'\n'), 5);
    // Formatted: the heading bold, as the header's "Critério".
    QVERIFY(negrito(w.RichTextBox1, 6));
    QVERIFY(negrito(w.RichTextBox1, 2));
    QVERIFY(!negrito(w.RichTextBox1, 7));
    QCOMPARE(w.Label4->text(), QStringLiteral("5"));
    QCOMPARE(w.Label10->text(), QStringLiteral("love"));
    QCOMPARE(w.Label14->text(), QStringLiteral("Holy Bible"));
    QCOMPARE(w.Label12->text(), QStringLiteral("Match case: Not\nwhole Word only: Yes"));
    QCOMPARE(w.Label15->text(), QStringLiteral("5  Selected verses."));
    QCOMPARE(w.Label3->text(), QString());
    QVERIFY(w.Picture3->isHidden());
    QVERIFY(!w.Picture4->isHidden());
    QVERIFY(w.Image4->isEnabled());
    // The single-text search leaves its progress shown.
    QVERIFY(!w.XPprogress1->isHidden());

    w.Command4->click();
    QVERIFY(w.Picture4->isHidden());
    QVERIFY(!w.Picture3->isHidden());
    QVERIFY(w.XPprogress1->isHidden());
    QVERIFY(!w.Command2->isHidden());
    QVERIFY(w.RichTextBox1->Text().startsWith(QStringLiteral("Searched text: love")));
    w.Command2->click();
    QVERIFY(!w.Picture4->isHidden());
    w.Image1[1]->click();
    QVERIFY(!w.Picture3->isHidden());
}

void TestFrmSelecionar::noteOfOneTestament() {
    FrmSelecionar w;
    QVERIFY(pesquisa(w, QStringLiteral("Jesus Christ")));
    QCOMPARE(w.Label3->text(), QStringLiteral("(Not found in Old Testament)"));
    QVERIFY(
        w.Cabecalho.endsWith(QStringLiteral("2  Selected verses. (Not found in Old Testament)\n")));
    QVERIFY(!w.RichTextBox1->Text().contains(QStringLiteral("GENESIS")));
}

void TestFrmSelecionar::notFound() {
    FrmSelecionar w;
    w.Label6->setText(QStringLiteral("7 sec."));
    QVERIFY(pesquisa(w, QStringLiteral("zzzz")));
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_[0].texto, QStringLiteral("Not found in: Old Holy Bible"));
    QCOMPARE(w.Label4->text(), QStringLiteral("0"));
    QCOMPARE(w.Label6->text(), QStringLiteral("0"));
    QVERIFY(w.XPprogress1->isHidden());
    QCOMPARE(w.XPprogress1->value(), 100);
    QVERIFY(w.Image4->isEnabled());
    QCOMPARE(w.RichTextBox1->Text(), QString());
    QVERIFY(w.Picture4->isHidden());
}

void TestFrmSelecionar::escBlockedWhileProgressShows() {
    QPointer<FrmSelecionar> w = new FrmSelecionar;
    w->show();
    w->Text1->setText(QStringLiteral("Moses/Elijah"));
    QSignalSpy fim(w.data(), &FrmSelecionar::pesquisaTerminada);
    w->Image4_Click();
    QVERIFY(w->pesquisando());
    QVERIFY(!w->Image4->isEnabled());
    QTest::keyClick(w->Text1, Qt::Key_Escape);
    QVERIFY(fim.wait(20000));
    QVERIFY(w);
    // The several-text search hides its progress at the end: Esc closes.
    QVERIFY(w->XPprogress1->isHidden());
    QTest::keyClick(w->RichTextBox1, Qt::Key_Escape);
    QTRY_VERIFY(!w);
}

void TestFrmSelecionar::displayThresholds_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("verses");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("formatted");
    QTest::newRow("one text, 1999") << "zeta" << 1999 << int(RespNao) << false << true;
    QTest::newRow("one text, 2000 quickly") << "zeta" << 2000 << int(RespNao) << false << true;
    QTest::newRow("one text, 2500, no") << "zeta" << 2500 << int(RespNao) << true << false;
    QTest::newRow("one text, 2500, yes") << "zeta" << 2500 << int(RespSim) << true << true;
    QTest::newRow("two texts, 400") << "zeta/omega" << 400 << int(RespNao) << false << true;
    QTest::newRow("two texts, 401, yes") << "zeta/omega" << 401 << int(RespSim) << true << true;
    QTest::newRow("two texts, 801") << "zeta/omega" << 801 << int(RespSim) << false << false;
}

void TestFrmSelecionar::displayThresholds() {
    QFETCH(QString, box);
    QFETCH(int, verses);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, formatted);
    carregaVersos(verses);
    answer_ = answer;
    FrmSelecionar w;
    QVERIFY(pesquisa(w, box));
    QCOMPARE(w.Label4->text(), QString::number(verses));
    QCOMPARE(messages_.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(messages_[0].titulo, QStringLiteral("Finished"));
        QCOMPARE(messages_[0].botoes, Botoes::SimNao);
        QVERIFY(messages_[0].texto.startsWith(
            QStringLiteral("Were found %1 verses with the text: %2\n").arg(verses).arg(box)));
    }
    QCOMPARE(negrito(w.RichTextBox1, 6), formatted);
    // A long result's end follows while the window is idle.
    QTRY_VERIFY(!w.RichTextBox1->carregando());
    QCOMPARE(w.RichTextBox1->document()->blockCount(), 6 + 3 * verses);
}

void TestFrmSelecionar::severalTextsPanel() {
    FrmSelecionar w;
    QTest::keyClicks(w.Text1, QStringLiteral("M"));
    QVERIFY(!w.Image4->isEnabled());
    QTest::keyClicks(w.Text1, QStringLiteral("oses/"));
    QVERIFY(w.Image4->isEnabled());
    QVERIFY(!w.PicVarios->isHidden());
    QVERIFY(w.Chk1->isChecked());
    QVERIFY(!w.Chk2->isChecked());
    w.Chk1->click();
    QVERIFY(!w.Chk1->isChecked());
    QVERIFY(w.Chk2->isChecked());
    w.Chk2->click();
    QVERIFY(w.Chk1->isChecked());
    QVERIFY(!w.Chk2->isChecked());
    w.Chk2->click();
    QVERIFY(w.Chk2->isChecked());

    // A "/" at the end: the three-line message, nothing searched.
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_[0].texto, QStringLiteral("Multiple texts to research information "
                                                "incorrectly.\nPlease text at least two "
                                                "letters, separated by '/'\nEx:  "
                                                "'Moses/Elijah/Jesus Christ'"));
    QVERIFY(!w.XPprogress1->isHidden());
    QCOMPARE(w.RichTextBox1->Text(), QString());

    // All of them, with the mode kept while the panel was away.
    w.Text1->setText(QStringLiteral("Moses"));
    QVERIFY(w.PicVarios->isHidden());
    QVERIFY(pesquisa(w, QStringLiteral("Moses/Elijah")));
    QCOMPARE(w.Label4->text(), QStringLiteral("1"));
    QCOMPARE(w.Label12->text(), QStringLiteral("Match Case: Not\nWhole word only: Yes."));
    QCOMPARE(w.Label14->text(), QStringLiteral("Holy bible"));
    QVERIFY(w.RichTextBox1->Text().startsWith(QStringLiteral("Texto pesquisado: Moses/Elijah")));
    QVERIFY(w.XPprogress1->isHidden());
}

void TestFrmSelecionar::copyMessages() {
    FrmSelecionar w;
    QVERIFY(pesquisa(w, QStringLiteral("Moses")));
    w.Image1[3]->click();
    QCOMPARE(messages_.last().texto, QStringLiteral("Text was copied to memory"));
    QCOMPARE(QGuiApplication::clipboard()->text(), w.RichTextBox1->Text());
    QVERIFY(
        QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Searched text: Moses")));
    w.RichTextBox1->setSelStart(0);
    w.RichTextBox1->setSelLength(8);
    w.Image1[3]->click();
    QCOMPARE(messages_.last().texto, QStringLiteral("Selected text was copied to memory"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Searched"));
}

// A click on a heading asks whoever opened the window for that chapter;
// alone, the window asks no one.
void TestFrmSelecionar::headingAsksForItsChapter() {
    AbridorFalso abridor;
    FrmSelecionar w;
    w.resize(760, 520);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(pesquisa(w, QStringLiteral("LORD")));
    QWidget* viewport = w.RichTextBox1->viewport();
    const auto clicaNoParagrafo = [&](int paragraph) {
        QTextCursor c(w.RichTextBox1->document()->findBlockByNumber(paragraph));
        c.setPosition(c.position() + 3);
        const QPoint at = w.RichTextBox1->cursorRect(c).center();
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    };
    clicaNoParagrafo(6);
    QVERIFY(abridor.capitulos.isEmpty());

    w.defineAbridor(&abridor);
    clicaNoParagrafo(6);
    QCOMPARE(abridor.capitulos, (QList<QPair<int, int>>{{1, 1}}));
    // A verse line asks for nothing.
    clicaNoParagrafo(7);
    QCOMPARE(abridor.capitulos.size(), 1);
    QCOMPARE(abridor.promessas, 0);
}

void TestFrmSelecionar::unreadableTestament() {
    FrmBib::instance().defineTextos(le(fixturePath(QStringLiteral("selecionar/old.txt"))),
                                    QString());
    FrmSelecionar w;
    QVERIFY(pesquisa(w, QStringLiteral("Moses/Elijah")));
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].texto.contains(QStringLiteral("New.txt")));
    QVERIFY(w.XPprogress1->isHidden());
    QVERIFY(w.Image4->isEnabled());
    QCOMPARE(w.RichTextBox1->Text(), QString());
    QVERIFY(w.Picture4->isHidden());
}

void TestFrmSelecionar::badInput() {
    FrmSelecionar w;
    QString twoHundred = QStringLiteral("ab");
    for (int i = 1; i < 200; ++i)
        twoHundred += QStringLiteral("/ab");
    for (const QString& box :
         {QString(), QStringLiteral("a"), QStringLiteral("  "), QStringLiteral("a/b/"),
          QString(5000, u'y'), QStringLiteral("a.*b"), QStringLiteral("["), QStringLiteral("\\"),
          QStringLiteral("ção"), twoHundred}) {
        w.Command4_Click();
        QVERIFY2(pesquisa(w, box), qPrintable(box.left(20)));
        QVERIFY(!w.pesquisando());
    }
    // Nothing but spaces: both panes emptied, the progress left shown.
    w.Command4_Click();
    QVERIFY(pesquisa(w, QStringLiteral("  ")));
    QVERIFY(!w.XPprogress1->isHidden());
    QCOMPARE(w.RichTextBox1->Text(), QString());
}

LUMORA_TEST(TestFrmSelecionar);
#include "tst_frmselecionar.moc"
