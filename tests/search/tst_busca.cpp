/*
 * Drives the Busca search window through its real widgets against a small fixture text that is
 * reloaded before each test. The checks cover captions, the title band Label2, the page pane and
 * the messages each press raises. A hook installed once collects every message into mensagens_, so
 * a test compares message text instead of answering dialogs. pressiona is the single step the
 * walks use: it empties the collected messages, clicks, and reports the last message or else the
 * band's title, together with the button's caption after the click. Each test opens one window
 * into busca_, and cleanup deletes it afterwards.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"
#include "reference/FrmDica.h"
#include "search/Busca.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

namespace {

// The page pane holds this text while no search has shown a chapter; atRest and shortTerms both
// compare against it.
const QString Instrucao = QStringLiteral("Type the Word or text that wants and click in buttom "
                                         "'Search - New Testament' or 'Search Old Testament'");

// One press and what the window shows after it: the band's title (or the
// message the press gave) and the button's caption.
struct Passo {
    QString visto;
    QString legenda;
};

} // namespace

// Each slot opens its own Busca, through abre or inside a parent it builds, and drives it with
// mouse and key events, so the window's own handlers run.
class TestBusca final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void atRest();
    void walk_data();
    void walk();
    void pageAsShown();
    void typingStartsBothTestamentsAgain();
    void shortTerms_data();
    void shortTerms();
    void selectionKeys_data();
    void selectionKeys();
    void copyPrintAndTip();
    void escapeCloses();
    void titleBandFollowsThePane();
    void showsTheFirstHit();

private:
    Busca* abre();
    Passo pressiona(QPushButton* botao);

    // A QPointer turns null when the window is destroyed, so cleanup's delete does nothing after
    // Escape has closed it or a parent widget has deleted it.
    QPointer<Busca> busca_;
    // Filled by the hook set in initTestCase. init and pressiona empty it, so a check sees only
    // the messages of its own step.
    QList<Mensagem> mensagens_;
};

void TestBusca::initTestCase() {
    // Installed once for the whole run: every message is appended and answered with RespOk.
    InterceptaMensagens([this](const Mensagem& m) {
        mensagens_ << m;
        return int(RespOk);
    });
}

void TestBusca::init() {
    // Loads the fixture before every test. This also restores it after showsTheFirstHit has loaded
    // the shipped text from programDir().
    FrmBib::instance().carrega(fixturePath(QStringLiteral("busca")));
    mensagens_.clear();
}

void TestBusca::cleanup() {
    delete busca_;
}

Busca* TestBusca::abre() {
    // Shown at once so that clicks and key events reach visible widgets.
    busca_ = new Busca;
    busca_->show();
    return busca_;
}

Passo TestBusca::pressiona(QPushButton* botao) {
    // Messages left from typing or from an earlier press must not be mistaken for this press's
    // outcome.
    mensagens_.clear();
    QTest::mouseClick(botao, Qt::LeftButton);
    // When the press raised several messages, the last one counts. The caption is read after the
    // click, so it is the caption the press left behind.
    if (!mensagens_.isEmpty()) return {mensagens_.last().texto, botao->text()};
    return {busca_->Label2->text(), botao->text()};
}

void TestBusca::atRest() {
    // Both buttons start disabled because the box is empty. At rest the pane is 10 points with
    // margins 100 and 67; once a chapter is shown it is 11 points with 100 on both sides (see
    // pageAsShown).
    Busca* b = abre();
    QCOMPARE(b->objectName(), QStringLiteral("Busca"));
    QCOMPARE(b->windowTitle(), QStringLiteral("Busca"));
    QCOMPARE(b->Label1->text(), QStringLiteral("Find What:"));
    QCOMPARE(b->Command1->text(), QStringLiteral("Search - New Testament"));
    QCOMPARE(b->Command2->text(), QStringLiteral("Search - Old Testament"));
    QVERIFY(!b->Command1->isEnabled());
    QVERIFY(!b->Command2->isEnabled());
    QCOMPARE(b->Check1->text(), QStringLiteral("Word Only"));
    QCOMPARE(b->Check2->text(), QStringLiteral("Match Case"));
    QCOMPARE(b->Label2->text(), QStringLiteral("Book"));
    QVERIFY(b->Text1->text().isEmpty());
    QCOMPARE(b->RichTextBox1->Text(), Instrucao);
    QVERIFY(b->RichTextBox1->Locked());
    const RichDoc doc = b->RichTextBox1->toRichDoc();
    QCOMPARE(doc.paragraphs.size(), 1);
    QCOMPARE(doc.paragraphs[0].runs[0].format.pointSize, 10.0);
    QCOMPARE(doc.paragraphs[0].leftIndent, 100);
    QCOMPARE(doc.paragraphs[0].rightIndent, 67);
    for (QToolButton* image : {b->Icones, b->Image1, b->Image2})
        QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
}

// Each row gives the button, the term, the Word Only and Match Case states, and then, per press,
// the expected band title or message and the caption. Captions are compared exactly, so 'Find Next
// (New)' and 'Find next (Old)' must keep their different case.
void TestBusca::walk_data() {
    QTest::addColumn<bool>("novo");
    QTest::addColumn<QString>("termo");
    QTest::addColumn<bool>("palavra");
    QTest::addColumn<bool>("maiusculas");
    QTest::addColumn<QList<Passo>>("passos");

    const QString repousoNovo = QStringLiteral("Search - New Testament");
    const QString repousoVelho = QStringLiteral("Search - Old Testament");
    const QString novo = QStringLiteral("Find Next (New)");
    const QString velho = QStringLiteral("Find next (Old)");
    const QString fimNovo = QStringLiteral("New Testament has been searched");
    const QString fimVelho = QStringLiteral("Old Testament has been searched");
    const QString nada = QStringLiteral("Not Found.");

    // After the end message the next press starts again at the first chapter.
    QTest::newRow("New Testament walked round")
        << true << "light" << false << false
        << QList<Passo>{{"Matthew [2]", novo},
                        {"The Acts of the Apostles [28]", novo},
                        {"Revelation [22]", novo},
                        {fimNovo, repousoNovo},
                        {"Matthew [2]", novo}};
    // 'remember' occurs in Lamentations 5 and Malachi 4 only, so the third press ends the walk and
    // the fourth starts it over.
    QTest::newRow("Old Testament walked round")
        << false << "remember" << false << false
        << QList<Passo>{{"Lamentations of Jeremiah [5]", velho},
                        {"Malachi [4]", velho},
                        {fimVelho, repousoVelho},
                        {"Lamentations of Jeremiah [5]", velho}};
    // A term that only appears in chapter markers reports the end rather than 'Not Found.', and
    // every press does so again from the restart.
    QTest::newRow("book name only in markers")
        << false << "Genesis" << false << false
        << QList<Passo>{{fimVelho, repousoVelho}, {fimVelho, repousoVelho}};
    QTest::newRow("nowhere") << true << "zebra" << false << false
                             << QList<Passo>{{nada, repousoNovo}};
    // 'ligh' occurs only inside longer words, so Word Only leaves nothing to find and the caption
    // stays at rest.
    QTest::newRow("Word Only") << true << "ligh" << true << false
                               << QList<Passo>{{nada, repousoNovo}};
    // With Match Case only the capitalised hit in Matthew 2 counts, so the second press already
    // reports the end.
    QTest::newRow("Match Case") << true << "Light" << false << true
                                << QList<Passo>{{"Matthew [2]", novo}, {fimNovo, repousoNovo}};
    QTest::newRow("both options") << true << "amen" << true << true
                                  << QList<Passo>{{nada, repousoNovo}};
}

void TestBusca::walk() {
    QFETCH(bool, novo);
    QFETCH(QString, termo);
    QFETCH(bool, palavra);
    QFETCH(bool, maiusculas);
    QFETCH(QList<Passo>, passos);

    Busca* b = abre();
    // The term is typed key by key so the box's text-change handling runs as it does for a user.
    QTest::keyClicks(b->Text1, termo);
    b->Check1->setChecked(palavra);
    b->Check2->setChecked(maiusculas);
    QPushButton* botao = novo ? b->Command1 : b->Command2;
    for (qsizetype i = 0; i < passos.size(); ++i) {
        const Passo visto = pressiona(botao);
        QCOMPARE(visto.visto, passos[i].visto);
        QCOMPARE(visto.legenda, passos[i].legenda);
        // When no message came, the band title and the first line of the page must agree.
        if (mensagens_.isEmpty()) QVERIFY(b->RichTextBox1->Text().startsWith(visto.visto));
    }
    // The other testament was never touched.
    QCOMPARE(novo ? b->PosVelho : b->PosNovo, 0);
}

void TestBusca::pageAsShown() {
    Busca* b = abre();
    // The term is upper case but Match Case is off. Both 'Light' and 'light' are marked, and each
    // keeps the case it has in the text.
    b->defineTermo(QStringLiteral("LIGHT"));
    QTest::mouseClick(b->Command1, Qt::LeftButton);
    RichTextBox* pane = b->RichTextBox1;
    const QString capitulo = QStringLiteral("Matthew [2]\r\n"
                                            "1 Light came, and the light shone.\r\n"
                                            "2 Nothing more here. Is it so? Yes: it is!\r\n");
    QCOMPARE(pane->Text(), capitulo);
    QVERIFY(pane->Locked());

    // A run flattened to its text, its weight, and its color as the integer stored in the format.
    struct Pedaco {
        QString text;
        bool bold;
        qint64 color;
    };
    QList<Pedaco> vistos;
    const RichDoc doc = pane->toRichDoc();
    for (const RichParagraph& p : doc.paragraphs) {
        QCOMPARE(p.leftIndent, 100);
        QCOMPARE(p.rightIndent, 100);
        for (const RichRun& run : p.runs) {
            QCOMPARE(run.format.pointSize, 11.0);
            vistos.append({run.text, run.format.bold, run.format.color});
        }
    }
    // The title is bold in one color, each hit is bold in another, and plain verse text uses a
    // third. A verse is split into runs only around its hits.
    const QList<Pedaco> esperados = {
        {"Matthew [2]", true, 0x800000},
        {"1 ", false, 0x010000},
        {"Light", true, 0x000080},
        {" came, and the ", false, 0x010000},
        {"light", true, 0x000080},
        {" shone.", false, 0x010000},
        {"2 Nothing more here. Is it so? Yes: it is!", false, 0x010000}};
    QCOMPARE(vistos.size(), esperados.size());
    for (qsizetype i = 0; i < vistos.size(); ++i) {
        QCOMPARE(vistos[i].text, esperados[i].text);
        QCOMPARE(vistos[i].bold, esperados[i].bold);
        QCOMPARE(vistos[i].color, esperados[i].color);
    }
}

void TestBusca::typingStartsBothTestamentsAgain() {
    Busca* b = abre();
    QTest::keyClicks(b->Text1, QStringLiteral("light"));
    // Typing puts the term in the window title and gives both buttons this caption.
    QCOMPARE(b->windowTitle(), QStringLiteral("Busca - light"));
    QCOMPARE(b->Command1->text(), QStringLiteral("Busca - Novo Testamento"));
    QCOMPARE(b->Command2->text(), QStringLiteral("Busca - Velho Testamento"));
    QVERIFY(b->Command1->isEnabled() && b->Command2->isEnabled());

    pressiona(b->Command1);
    QCOMPARE(pressiona(b->Command1).visto, QStringLiteral("The Acts of the Apostles [28]"));
    QVERIFY(b->PosNovo > 0);
    // Typing S and then Backspace leaves the same term, but the edits still restart the New
    // Testament walk: PosNovo goes back to 0 and the caption returns.
    QTest::keyClick(b->Text1, Qt::Key_S);
    QTest::keyClick(b->Text1, Qt::Key_Backspace);
    QCOMPARE(b->PosNovo, 0);
    QCOMPARE(b->Command1->text(), QStringLiteral("Busca - Novo Testamento"));
    QCOMPARE(pressiona(b->Command1).visto, QStringLiteral("Matthew [2]"));

    // An empty box disables both buttons and leaves their captions.
    b->Text1->clear();
    QCOMPARE(b->windowTitle(), QStringLiteral("Busca"));
    QVERIFY(!b->Command1->isEnabled() && !b->Command2->isEnabled());
    // Command1 keeps the caption of its last press, and Command2, never pressed, keeps the typing
    // caption.
    QCOMPARE(b->Command1->text(), QStringLiteral("Find Next (New)"));
    QCOMPARE(b->Command2->text(), QStringLiteral("Busca - Velho Testamento"));
}

void TestBusca::shortTerms_data() {
    QTest::addColumn<QString>("termo");
    QTest::addColumn<QStringList>("mensagens");
    // Terms that trim to a single character raise this one message. A one-character bracket is
    // treated like a letter.
    const QStringList curto{QStringLiteral("inform a word with at least letters")};
    QTest::newRow("one letter") << "a" << curto;
    QTest::newRow("one letter among spaces") << "  a  " << curto;
    QTest::newRow("one bracket") << "[" << curto;
    // A term of spaces only trims to nothing: no message is raised and nothing else changes.
    QTest::newRow("spaces only") << "   " << QStringList{};
}

void TestBusca::shortTerms() {
    QFETCH(QString, termo);
    QFETCH(QStringList, mensagens);
    Busca* b = abre();
    b->defineTermo(termo);
    // The same check runs for both buttons. The caption must not change, because no walk started.
    for (QPushButton* botao : {b->Command1, b->Command2}) {
        mensagens_.clear();
        const QString legenda = botao->text();
        QTest::mouseClick(botao, Qt::LeftButton);
        QStringList textos;
        for (const Mensagem& m : std::as_const(mensagens_))
            textos << m.texto;
        QCOMPARE(textos, mensagens);
        QCOMPARE(botao->text(), legenda);
    }
    QCOMPARE(b->RichTextBox1->Text(), Instrucao);
    QCOMPARE(b->Label2->text(), QStringLiteral("Book"));
}

void TestBusca::selectionKeys_data() {
    QTest::addColumn<QString>("de");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<QString>("selecionado");
    const int ctrl = int(Qt::ControlModifier);
    // Ctrl+S selects from the caret through the next '.', '?' or ':', with the mark included. For
    // example, from 'Is it' it selects 'Is it so?'.
    QTest::newRow("Ctrl+S to a question mark") << "Is it" << int(Qt::Key_S) << ctrl << "Is it so?";
    QTest::newRow("Ctrl+S to a colon") << "Yes" << int(Qt::Key_S) << ctrl << "Yes:";
    QTest::newRow("Ctrl+S to a full stop")
        << "Nothing" << int(Qt::Key_S) << ctrl << "Nothing more here.";
    // Ctrl+W stops before the next space, comma or question mark, with the mark left out. For
    // example, from 'so?' it selects 'so'.
    QTest::newRow("Ctrl+W to a space") << "Nothing" << int(Qt::Key_W) << ctrl << "Nothing";
    QTest::newRow("Ctrl+W to a comma") << "came" << int(Qt::Key_W) << ctrl << "came";
    QTest::newRow("Ctrl+W to a question mark") << "so?" << int(Qt::Key_W) << ctrl << "so";
    // Adding Shift, or pressing S with no modifier, leaves the selection empty.
    QTest::newRow("Ctrl+Shift+S does nothing")
        << "Nothing" << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier) << "";
    QTest::newRow("S alone does nothing") << "Nothing" << int(Qt::Key_S) << 0 << "";
}

void TestBusca::selectionKeys() {
    QFETCH(QString, de);
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QFETCH(QString, selecionado);
    Busca* b = abre();
    b->defineTermo(QStringLiteral("light"));
    QTest::mouseClick(b->Command1, Qt::LeftButton);
    RichTextBox* pane = b->RichTextBox1;
    pane->setSelStart(int(pane->Text().indexOf(de)));
    // Only a key release is sent, so the selection must come from the pane's handling of the
    // release.
    QTest::keyRelease(pane, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
    QCOMPARE(pane->SelText(), selecionado);
}

void TestBusca::copyPrintAndTip() {
    // The PDF goes into a temporary directory, which is removed when the test returns.
    QTemporaryDir dir;
    Busca* b = abre();
    b->defineTermo(QStringLiteral("grace"));
    QTest::mouseClick(b->Command1, Qt::LeftButton);
    RichTextBox* pane = b->RichTextBox1;

    // With no selection, the Image1 button copies the whole page. With a selection, it copies only
    // the selected text.
    QTest::mouseClick(b->Image1, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), pane->Text());
    pane->setSelStart(int(pane->Text().indexOf(u"river")));
    pane->setSelLength(5);
    QTest::mouseClick(b->Image1, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("river"));

    const QString pdf = dir.filePath(QStringLiteral("busca.pdf"));
    // The printer is restored straight after the click, before any check can fail and end the test
    // early.
    DefineImpressoraPdf(pdf);
    QTest::mouseClick(b->Image2, Qt::LeftButton);
    RestauraImpressora();
    QVERIFY(mensagens_.isEmpty());
    QVERIFY(QFileInfo(pdf).size() > 0);

    bool aberta = false;
    // The dialog runs its own event loop, so this zero-delay timer fires while the dialog is up.
    // It records that the dialog opened and accepts it, which lets the click return.
    QTimer::singleShot(0, this, [&aberta] {
        if (auto* dica = qobject_cast<FrmDica*>(QApplication::activeModalWidget())) {
            aberta = true;
            dica->accept();
        }
    });
    QTest::mouseClick(b->Icones, Qt::LeftButton);
    QVERIFY(aberta);
}

void TestBusca::escapeCloses() {
    QMdiArea area;
    area.resize(900, 600);
    busca_ = new Busca;
    // The window goes into an MDI area so the sub-window's title, focus and closing can be
    // checked.
    QPointer<QMdiSubWindow> sub = area.addSubWindow(busca_);
    area.show();
    sub->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QCOMPARE(sub->windowTitle(), QStringLiteral("Busca"));
    // Typing goes to the search box when the window comes forward.
    area.setActiveSubWindow(sub);
    QCOMPARE(sub->focusWidget(), static_cast<QWidget*>(busca_->Text1));
    // Also when it comes back after another window, whatever held the focus before.
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    other->show();
    busca_->RichTextBox1->setFocus();
    // RichTextBox1 holds the focus before the window is left, so the return must move the focus
    // back to the search box.
    area.setActiveSubWindow(other);
    area.setActiveSubWindow(sub);
    QCOMPARE(sub->focusWidget(), static_cast<QWidget*>(busca_->Text1));
    busca_->defineTermo(QStringLiteral("light"));
    // The sub-window title follows the term, as the window title does.
    QCOMPARE(sub->windowTitle(), QStringLiteral("Busca - light"));
    QTest::mouseClick(busca_->Command1, Qt::LeftButton);
    QTest::keyClick(busca_->RichTextBox1, Qt::Key_Escape);
    // Closing after Escape may happen later through the event loop, so the test waits until the
    // Busca is destroyed and its sub-window is gone or hidden.
    QTRY_VERIFY(busca_.isNull());
    QTRY_VERIFY(sub.isNull() || !sub->isVisible());
}

void TestBusca::titleBandFollowsThePane() {
    QWidget janela;
    // Parented to janela, which deletes the Busca when the test returns. busca_ then turns null,
    // so cleanup has nothing to delete.
    busca_ = new Busca(&janela);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const auto corDe = [](const QWidget* w, QPalette::ColorRole papel) {
        return w->palette().color(papel);
    };
    // The defaults are the band's text color and the white background behind it.
    QCOMPARE(corDe(busca_->Label2, QPalette::WindowText), QColor(0, 0, 192));
    QCOMPARE(corDe(busca_->Picture1, QPalette::Window), QColor(Qt::white));

    // A dark skin darkens the page and lightens its blue: the band goes along,
    // and comes back when the skin goes.
    janela.setStyleSheet(QStringLiteral("QTextEdit { background: #202124; color: #dcdfe4; }"
                                        "RichTextBox { qproperty-corAzulEscuro: #8ab4f8; }"));
    // The palette change arrives through events, so the test waits for it.
    QTRY_COMPARE(corDe(busca_->Label2, QPalette::WindowText), QColor(0x8a, 0xb4, 0xf8));
    QCOMPARE(corDe(busca_->Picture1, QPalette::Window), QColor(0x20, 0x21, 0x24));
    janela.setStyleSheet(QString());
    // After the sheet is removed, the pane's colors are cleared, and the band must return to its
    // default blue.
    busca_->RichTextBox1->limpaCores();
    QTRY_COMPARE(corDe(busca_->Label2, QPalette::WindowText), QColor(0, 0, 192));
}

void TestBusca::showsTheFirstHit() {
    // The shipped text is used because the fixture has no chapter long enough to need scrolling.
    // init loads the fixture again for the next test.
    FrmBib::instance().carrega(programDir());
    Busca* b = abre();
    // At 700 by 400 the hit in Matthew 6 lies below the first screen, so the scroll bar must have
    // moved to show it.
    b->resize(700, 400);
    // The box is clicked first so that the typed keys go to it.
    QTest::mouseClick(b->Text1, Qt::LeftButton);
    QTest::keyClicks(b->Text1, QStringLiteral("grass of the field"));
    QTest::mouseClick(b->Command1, Qt::LeftButton);
    QCOMPARE(b->Label2->text(), QStringLiteral("Matthew [6]"));
    RichTextBox* pane = b->RichTextBox1;
    // Matthew 6:30, far below the top of the chapter, is on screen.
    const qsizetype hit = pane->Text().indexOf(QStringLiteral("grass of the field"));
    // Some verse line starting with '30 ' begins before the hit, so the hit lies at verse 30 or
    // later.
    QVERIFY(pane->Text().lastIndexOf(QStringLiteral("\r\n30 "), hit) > 0);
    QTextCursor c(pane->document());
    // The cursor is placed one character inside the hit, whose selection starts at SelStart().
    c.setPosition(pane->SelStart() + 1);
    QCOMPARE(pane->Text().mid(pane->SelStart(), 18), QStringLiteral("grass of the field"));
    QVERIFY(pane->verticalScrollBar()->value() > 0);
    // On failure, the cursor rectangle's top is printed to show how far off screen the hit was.
    QVERIFY2(pane->viewport()->rect().contains(pane->cursorRect(c)),
             qPrintable(QString::number(pane->cursorRect(c).top())));
}

LUMORA_TEST(TestBusca);
#include "tst_busca.moc"
