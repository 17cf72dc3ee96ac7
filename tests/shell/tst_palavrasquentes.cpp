/*
 * Checks that words the dictionary index knows act as links in the program's text panes: hovering
 * one gives the pane a custom pointer shown as a pointing hand, and clicking it opens or reuses a
 * dictionary child window in the main frame. cadaPainel runs once per kind of pane. It opens the
 * window through Principal, uses palavras to pick one known and one unknown word, and compares the
 * pointer and the dictionary count around clicks at pontoDaPalavra. primeiroDicionarioAberto
 * checks which of two open dictionaries receives the word, and barraDoDicionario checks the
 * dictionary's first two buttons. initTestCase runs first: it loads the data from the program
 * folder, points both folders there, and answers every message with OK so no box waits for a user.
 */
#include "Fixture.h"
#include "PontoNoPainel.h"
#include "TestMain.h"

#include "collections/FrmAutoAjuda.h"
#include "collections/FrmComemorativos.h"
#include "collections/Profecias.h"
#include "collections/Temas.h"
#include "foundation/FrmBib.h"
#include "foundation/IndicePalavras.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "reader/Biblia.h"
#include "reference/FrmDic.h"
#include "search/Busca.h"
#include "search/FrmSelecionar.h"
#include "shell/Principal.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// The dictionary's hot words in every text pane that takes part, moved over
// and clicked inside the main window, and the dictionary that answers.
class TestPalavrasQuentes final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cadaPainel_data();
    void cadaPainel();
    void primeiroDicionarioAberto();
    void barraDoDicionario();
};

namespace {

// Returns every FrmDic in the main window's MDI area in creation order, so index 0 is the oldest
// dictionary. Subwindows holding any other widget are skipped, and the list is empty when none is
// open.
QList<FrmDic*> dicionarios(const Principal& p) {
    QList<FrmDic*> out;
    for (QMdiSubWindow* s : p.mdiArea()->subWindowList(QMdiArea::CreationOrder))
        if (auto* d = qobject_cast<FrmDic*>(s->widget())) out << d;
    return out;
}

// The first word of the pane the index knows, and the first it does not.
std::pair<QString, QString> palavras(RichTextBox* pane) {
    // Built once and shared across calls. It matches whole runs of four or more ASCII letters, so
    // "Abraham" is a candidate while "God", digits and words with accented letters never are.
    static const QRegularExpression palavra(QStringLiteral("\\b[A-Za-z]{4,}\\b"));
    QString quente;
    QString fria;
    // Matches are visited in text order, so each result is the earliest qualifying word. Later
    // matches are still scanned but change nothing once both are set, and either result stays
    // empty when the pane has no such word; the caller checks both.
    for (auto it = palavra.globalMatch(pane->Text()); it.hasNext();) {
        const QString w = it.next().captured(0);
        // Headings of capitals are links of their own in the verse finder.
        if (w.toUpper() == w) continue;
        // The word is passed to the index exactly as it appears in the pane, with its case
        // unchanged.
        if (IndicePalavras::doPrograma().contem(w)) {
            if (quente.isEmpty()) quente = w;
        } else if (fria.isEmpty()) {
            fria = w;
        }
    }
    return {quente, fria};
}

} // namespace

// Runs once before every test of the class. Both folders become programDir, and each message is
// answered with RespOk so no modal box blocks the run.
void TestPalavrasQuentes::initTestCase() {
    FrmBib::instance().carrega(programDir());
    DefinePastas({programDir(), programDir()});
    InterceptaMensagens([](const Mensagem&) { return int(RespOk); });
}

// Each row is an index that the switch in cadaPainel maps to a window and a pane. Rows 4 and 5
// share one Profecias window but test different panes, and any value above 6 falls to the default
// case, the special days window.
void TestPalavrasQuentes::cadaPainel_data() {
    QTest::addColumn<int>("janela");
    QTest::newRow("reader") << 0;
    QTest::newRow("testament search") << 1;
    QTest::newRow("verse finder") << 2;
    QTest::newRow("themes") << 3;
    QTest::newRow("prophecies, prophecy") << 4;
    QTest::newRow("prophecies, fulfilment") << 5;
    QTest::newRow("where to look") << 6;
    QTest::newRow("special days") << 7;
}

void TestPalavrasQuentes::cadaPainel() {
    QFETCH(int, janela);
    Principal p;
    p.resize(1024, 600);
    // The frame is shown and exposed before anything opens, so the panes have real on-screen
    // geometry for pontoDaPalavra and for the mouse events.
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    RichTextBox* pane = nullptr;
    switch (janela) {
    case 0: {
        // Opens a reader on book 1, chapter 22. The pane under test is RichTextBox2.
        Biblia* b = p.abreLeitor(1, 22);
        pane = b->RichTextBox2;
        break;
    }
    case 1: {
        auto* b = new Busca;
        p.abreJanela(b);
        // The search pane only has text after a search, so a word is typed and Command1 clicked
        // before the pane is taken.
        QTest::keyClicks(b->Text1, QStringLiteral("Abraham"));
        QTest::mouseClick(b->Command1, Qt::LeftButton);
        pane = b->RichTextBox1;
        break;
    }
    case 2: {
        auto* s = new FrmSelecionar;
        p.abreJanela(s);
        QTest::keyClicks(s->Text1, QStringLiteral("Gethsemane"));
        // The spy is made before the click so a signal emitted during the click is not lost. If
        // pesquisando() is already false no wait is needed; otherwise the search gets up to 20
        // seconds to finish.
        QSignalSpy fim(s, &FrmSelecionar::pesquisaTerminada);
        QTest::mouseClick(s->Image4, Qt::LeftButton);
        QVERIFY(!s->pesquisando() || fim.wait(20000));
        pane = s->RichTextBox1;
        break;
    }
    case 3:
        pane = p.abreTemas(0)->Rich1;
        break;
    case 4:
    case 5: {
        auto* w = new Profecias;
        p.abreJanela(w);
        pane = janela == 4 ? w->Rich1 : w->Rich2;
        break;
    }
    case 6: {
        auto* w = new FrmAutoAjuda;
        p.abreJanela(w);
        pane = w->Rich1;
        break;
    }
    default: {
        auto* w = new FrmComemorativos;
        p.abreJanela(w);
        pane = w->Rich1;
        break;
    }
    }
    QVERIFY(pane);
    // Lets queued events run so the pane's text and layout are in place before words are read and
    // located.
    QApplication::processEvents();
    const auto [quente, fria] = palavras(pane);
    // On failure the first 200 characters of the pane are printed, showing what was searched.
    QVERIFY2(!quente.isEmpty(), qPrintable(pane->Text().left(200)));
    QVERIFY(!fria.isEmpty());
    QWidget* viewport = pane->viewport();

    // The unknown word comes first: the pointer stays default and a click opens no dictionary. Any
    // dictionary found later must therefore come from the known word.
    const QPoint naFria = pontoDaPalavra(pane, fria);
    QTest::mouseMove(viewport, naFria);
    QCOMPARE(pane->MousePointer(), int(RichTextBox::DefaultPointer));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, naFria);
    QVERIFY(dicionarios(p).isEmpty());

    const QPoint naQuente = pontoDaPalavra(pane, quente);
    // The point must lie in the visible viewport, or the move and the click would miss the pane.
    QVERIFY(viewport->rect().contains(naQuente));
    QTest::mouseMove(viewport, naQuente);
    QCOMPARE(pane->MousePointer(), int(RichTextBox::CustomPointer));
    QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, naQuente);
    // No dictionary was open: a new one shows the word's entry.
    const QList<FrmDic*> abertos = dicionarios(p);
    QCOMPARE(abertos.size(), 1);
    // Compared as a case-insensitive prefix, because the dictionary holds its head-word in its own
    // case (upper case elsewhere in this file) and may show a longer entry that begins with the
    // word.
    QVERIFY2(abertos[0]->palavraAtual().startsWith(quente, Qt::CaseInsensitive),
             qPrintable(quente + u' ' + abertos[0]->palavraAtual()));
    QVERIFY(abertos[0]->windowTitle().startsWith(QLatin1String("Dic - ")));
    // The new dictionary also becomes the active subwindow.
    QCOMPARE(p.mdiArea()->activeSubWindow()->widget(), abertos[0]);
}

void TestPalavrasQuentes::primeiroDicionarioAberto() {
    Principal p;
    p.resize(1280, 700);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    // Two triggers of Img[4] open two dictionaries. Index 0 is the older one.
    p.Img[4]->trigger();
    p.Img[4]->trigger();
    QList<FrmDic*> abertos = dicionarios(p);
    QCOMPARE(abertos.size(), 2);
    // Typing in the second dictionary titles it "Dic - MOSES", so the two titles differ and the
    // checks can tell which one took the clicked word.
    QTest::keyClicks(abertos[1]->Text1, QStringLiteral("moses"));
    Biblia* leitor = p.abreLeitor(1, 22);
    RichTextBox* pane = leitor->RichTextBox2;
    const QPoint abraao = pontoDaPalavra(pane, QStringLiteral("Abraham"));
    QTest::mouseMove(pane->viewport(), abraao);
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, abraao);
    // The first one takes the word and comes to the front; no third opens.
    abertos = dicionarios(p);
    QCOMPARE(abertos.size(), 2);
    QCOMPARE(abertos[0]->windowTitle(), QStringLiteral("Dic - ABRAHAM"));
    QCOMPARE(abertos[1]->windowTitle(), QStringLiteral("Dic - MOSES"));
    QCOMPARE(p.mdiArea()->activeSubWindow()->widget(), abertos[0]);
    // A window whose caption does not (yet) begin "Dic - " is passed over.
    abertos[0]->setWindowTitle(QStringLiteral("Mini dictionary biblical"));
    QTest::mouseMove(pane->viewport(), abraao);
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, abraao);
    // With the first dictionary's title changed, the click goes to the next dictionary whose title
    // has the prefix, and it replaces its MOSES entry.
    QCOMPARE(dicionarios(p)[1]->windowTitle(), QStringLiteral("Dic - ABRAHAM"));
}

// The dictionary's first two buttons open the searches on the head-word.
void TestPalavrasQuentes::barraDoDicionario() {
    Principal p;
    p.resize(1280, 700);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    p.Img[4]->trigger();
    // value(0) yields nullptr rather than failing when no dictionary opened, so the QVERIFY
    // reports it instead of crashing.
    FrmDic* dic = dicionarios(p).value(0);
    QVERIFY(dic);
    QTest::keyClicks(dic->Text1, QStringLiteral("gethse"));
    // A typed prefix selects the head-word it starts: "gethse" gives GETHSEMANE.
    QCOMPARE(dic->palavraAtual(), QStringLiteral("GETHSEMANE"));
    // Image1[0] opens FrmSelecionar and Image1[1] opens Busca. Each new window becomes active with
    // the head-word already in its Text1.
    QTest::mouseClick(dic->Image1[0], Qt::LeftButton);
    auto* selecionar = qobject_cast<FrmSelecionar*>(p.mdiArea()->activeSubWindow()->widget());
    QVERIFY(selecionar);
    QCOMPARE(selecionar->Text1->text(), QStringLiteral("GETHSEMANE"));
    QTest::mouseClick(dic->Image1[1], Qt::LeftButton);
    auto* busca = qobject_cast<Busca*>(p.mdiArea()->activeSubWindow()->widget());
    QVERIFY(busca);
    QCOMPARE(busca->Text1->text(), QStringLiteral("GETHSEMANE"));
    // Three windows: the dictionary and the two searches. Neither button closes or replaces the
    // dictionary.
    QCOMPARE(p.mdiArea()->subWindowList().size(), 3);
}

LUMORA_TEST(TestPalavrasQuentes);
#include "tst_palavrasquentes.moc"
