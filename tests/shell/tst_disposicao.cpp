/*
 * Drives the main window Principal through show, primeiraAtivacao and menu clicks to check that
 * the open MDI windows are saved when it closes and rebuilt when it next starts. LeJanela and
 * EscreveJanela turn one JanelaSalva into bar-separated text and back, and GravaDisposicao and
 * LeDisposicao keep a whole DisposicaoJanelas in the settings store. Each test function works in a
 * fresh temporary folder holding copies of three data files, so a layout saved in one test never
 * reaches another. Message boxes are recorded and answered with OK, and desktop requests are
 * intercepted and report success. The tests cover restoring, the option that turns restoring off,
 * fitting to a smaller screen, and the bookmarks menu.
 */
#include "Fixture.h"
#include "Menus.h"
#include "TestMain.h"

#include "collections/Temas.h"
#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "reader/Biblia.h"
#include "reader/FrmMarcadores.h"
#include "reader/Marcadores.h"
#include "reference/Form2.h"
#include "reference/FrmDic.h"
#include "search/Busca.h"
#include "search/FrmSelecionar.h"
#include "shell/Disposicao.h"
#include "shell/Principal.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Names a subwindow by its content widget's class, the same text JanelaSalva::tipo holds, such as
// Biblia.
QString tipo(QMdiSubWindow* w) {
    return QString::fromLatin1(w->widget()->metaObject()->className());
}

} // namespace

class TestDisposicao final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void windowValues_data();
    void windowValues();
    void layoutRoundTrip();
    void viewerKeepsItsPicture();
    void optionOffGivesTheStartupSet();
    void smallerScreenFitsTheWindows();
    void bookmarksMenu();

private:
    // Held by pointer so that init and cleanup can make and delete a new folder for each test
    // function.
    QTemporaryDir* dir_ = nullptr;
    // Every message box raised during a test; tests that expect none check that this is empty.
    QList<Mensagem> messages_;
};

void TestDisposicao::initTestCase() {
    // The book data is loaded once from the program folder before any test runs.
    FrmBib::instance().carrega(programDir());
    // Each message is kept and answered as if OK were pressed, so no dialog waits for a user.
    InterceptaMensagens([this](const Mensagem& m) {
        messages_ << m;
        return int(RespOk);
    });
    InterceptaDesktop([](const QString&) { return true; });
}

void TestDisposicao::init() {
    dir_ = new QTemporaryDir;
    // Only these three files are copied; DefinePastas then points both folder entries at the
    // temporary folder, so the saved layout starts out empty in every test.
    for (const char* arquivo : {"Books.dat", "bib.dic", "dic.inx"})
        QFile::copy(programDir() + u'/' + QLatin1String(arquivo),
                    dir_->filePath(QLatin1String(arquivo)));
    DefinePastas({dir_->path(), dir_->path()});
    CriaPastasTrabalho();
    messages_.clear();
}

void TestDisposicao::cleanup() {
    // Deleting the QTemporaryDir removes the folder with everything the test wrote into it.
    delete dir_;
    dir_ = nullptr;
}

void TestDisposicao::windowValues_data() {
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("ok");
    // A value is kind, rectangle as x,y,w,h and state, separated by bars; bars after the second
    // belong to the state, a negative x is accepted, and a width of 0, a missing kind, a
    // three-number or non-numeric rectangle or a missing state part is refused.
    QTest::newRow("reader") << "Biblia|10,20,300,400|43:3" << true;
    QTest::newRow("query with bars") << "Busca|0,0,500,300|a|b c%" << true;
    QTest::newRow("no state") << "Profecias|-5,7,640,480|" << true;
    QTest::newRow("empty size") << "Busca|0,0,0,300|x" << false;
    QTest::newRow("no kind") << "|0,0,10,10|" << false;
    QTest::newRow("short rect") << "Busca|0,0,10|" << false;
    QTest::newRow("letters") << "Busca|a,0,10,10|" << false;
    QTest::newRow("no state part") << "Busca|0,0,10,10" << false;
}

void TestDisposicao::windowValues() {
    QFETCH(QString, valor);
    QFETCH(bool, ok);
    const auto janela = LeJanela(valor);
    QCOMPARE(janela.has_value(), ok);
    // A value that is accepted must come back byte for byte from EscreveJanela.
    if (ok) QCOMPARE(EscreveJanela(*janela), valor);
    // This state has bars, a percent sign, quotes, outer blanks and a line break, which a plainly
    // joined line could not carry back unchanged.
    const JanelaSalva busca{QStringLiteral("Busca"), QRect(1, 2, 3, 4),
                            QStringLiteral(" love | 100% \"sure\"\n")};
    QCOMPARE(LeJanela(EscreveJanela(busca)), busca);
    // Through the settings store too, outer blanks and line break included.
    DisposicaoJanelas d;
    d.quadro = QRect(0, 0, 800, 600);
    d.janelas = {busca};
    QVERIFY(GravaDisposicao(d));
    QCOMPARE(LeDisposicao(), d);
}

void TestDisposicao::layoutRoundTrip() {
    // The fresh folder holds no saved layout yet.
    QVERIFY(!LeDisposicao());
    QList<JanelaSalva> deixadas;
    {
        // Made on the heap with WA_DeleteOnClose so that quitting through the menu both closes and
        // deletes it, and the layout read afterwards is the one saved on that close.
        auto* p = new Principal;
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->resize(1280, 800);
        p->show();
        p->primeiraAtivacao(1280);
        QCOMPARE(p->mdiArea()->subWindowList().size(), 4); // the first run's start-up set
        auto* reader = qobject_cast<Biblia*>(p->mdiArea()->activeSubWindow()->widget());
        QVERIFY(reader);
        reader->mostraCapitulo(43, 3);
        // Img[2] opens a Busca window that becomes active, making five windows with the four from
        // start-up.
        p->Img[2]->trigger();
        auto* busca = qobject_cast<Busca*>(p->mdiArea()->activeSubWindow()->widget());
        QVERIFY(busca);
        QTest::keyClicks(busca->Text1, QStringLiteral("living water"));
        p->mdiArea()->activeSubWindow()->setGeometry(40, 30, 520, 330);
        // Taken just before quitting, so it is exactly what the saved layout must equal.
        deixadas = p->disposicaoAtual().janelas;
        QCOMPARE(deixadas.size(), 5);
        clicaMenu(*p, "MnPrincipal", "MnSair");
    }
    const auto salva = LeDisposicao();
    QVERIFY(salva);
    QCOMPARE(salva->janelas, deixadas);
    QCOMPARE(salva->janelas.last(), (JanelaSalva{QStringLiteral("Busca"), QRect(40, 30, 520, 330),
                                                 QStringLiteral("living water")}));

    // A second window on the same folder must rebuild all five windows in the same stacking order
    // and geometry, with the last one active and still holding its search text.
    Principal q;
    q.resize(1280, 800);
    q.show();
    q.primeiraAtivacao(1280);
    const auto list = q.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(list.size(), 5);
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(tipo(list[i]), deixadas[i].tipo);
        QCOMPARE(list[i]->geometry(), deixadas[i].geometria);
    }
    QCOMPARE(q.mdiArea()->activeSubWindow(), list.last());
    QCOMPARE(qobject_cast<Busca*>(list.last()->widget())->Text1->text(),
             QStringLiteral("living water"));
    QCOMPARE(q.disposicaoAtual(), *salva);
    // The reader returns on the chapter it showed, book 43 chapter 3, titled JOHN 3.
    for (QMdiSubWindow* w : list)
        if (auto* r = qobject_cast<Biblia*>(w->widget()))
            QCOMPARE(r->titulo(), QStringLiteral("JOHN 3"));
}

// A picture viewer comes back on the picture chosen in its list, not on the
// one its command opened.
void TestDisposicao::viewerKeepsItsPicture() {
    {
        auto* p = new Principal;
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->resize(1280, 800);
        p->show();
        p->primeiraAtivacao(1280);
        // Img[6] opens a Form2 viewer; row 4 is then clicked with the mouse so the current row
        // changes as a user would change it.
        p->Img[6]->trigger();
        auto* visor = qobject_cast<Form2*>(p->mdiArea()->activeSubWindow()->widget());
        QVERIFY(visor);
        QListWidgetItem* nilo = visor->List1->item(4);
        QTest::mouseClick(visor->List1->viewport(), Qt::LeftButton, {},
                          visor->List1->visualItemRect(nilo).center());
        QCOMPARE(visor->List1->currentRow(), 4);
        clicaMenu(*p, "MnPrincipal", "MnSair");
    }
    Principal q;
    q.resize(1280, 800);
    q.show();
    q.primeiraAtivacao(1280);
    auto* visor = qobject_cast<Form2*>(q.mdiArea()->activeSubWindow()->widget());
    QVERIFY(visor);
    // The restored viewer must show row 4 and carry that picture's title.
    QCOMPARE(visor->List1->currentRow(), 4);
    QCOMPARE(visor->windowTitle(), QStringLiteral("Nile River"));
}

void TestDisposicao::optionOffGivesTheStartupSet() {
    {
        Principal p;
        p.resize(1280, 800);
        p.show();
        // The restore option starts ticked.
        QVERIFY(p.MnRestaurar->isChecked());
        p.primeiraAtivacao(1280);
        // Two more windows make six, so the saved set can be told apart from the four-window
        // start-up set.
        p.Img[1]->trigger();
        p.Img[1]->trigger();
        clicaMenu(p, "mnjanela", "MnRestaurar");
        QVERIFY(!p.MnRestaurar->isChecked());
        QVERIFY(p.close());
    }
    // Unticking is stored at once in RestaurarJanelas, and the layout of six is still saved on
    // close.
    QVERIFY(!RestaurarJanelas());
    QCOMPARE(LeDisposicao()->janelas.size(), 6);
    {
        Principal p;
        p.resize(1280, 800);
        p.show();
        QVERIFY(!p.MnRestaurar->isChecked());
        p.primeiraAtivacao(1280);
        // With the option off the start-up set opens instead, checked here in creation order.
        const auto list = p.mdiArea()->subWindowList();
        QCOMPARE(list.size(), 4);
        QVERIFY(qobject_cast<FrmSelecionar*>(list[0]->widget()));
        QVERIFY(qobject_cast<FrmDic*>(list[1]->widget()));
        QVERIFY(qobject_cast<Temas*>(list[2]->widget()));
        QVERIFY(qobject_cast<Biblia*>(list[3]->widget()));
        // Ticked again: the layout left now comes back next time.
        clicaMenu(p, "mnjanela", "MnRestaurar");
        QVERIFY(p.MnRestaurar->isChecked());
        QVERIFY(p.close());
    }
    // Ticked again, the four windows left at the second close are what the third window restores.
    QVERIFY(RestaurarJanelas());
    Principal p;
    p.resize(1280, 800);
    p.show();
    p.primeiraAtivacao(1280);
    QCOMPARE(p.mdiArea()->subWindowList().size(), 4);
    QVERIFY(messages_.isEmpty());
}

void TestDisposicao::smallerScreenFitsTheWindows() {
    // Left on a large screen: a frame larger than this one, windows far right and low.
    DisposicaoJanelas grande;
    // The saved frame and window positions lie far outside an ordinary screen.
    grande.quadro = QRect(100, 50, 4000, 3000);
    grande.janelas = {
        {QStringLiteral("Biblia"), QRect(1400, 700, 500, 350), QStringLiteral("19:23")},
        {QStringLiteral("FrmSelecionar"), QRect(0, 0, 1900, 1000), QString()},
        {QStringLiteral("Unknown"), QRect(0, 0, 400, 300), QString()}};
    QVERIFY(GravaDisposicao(grande));

    Principal p;
    p.mostra();
    const QRect tela = p.screen()->availableGeometry();
    // QTRY_VERIFY keeps checking for a while, because the frame's final position can arrive from
    // the window system after mostra returns.
    QTRY_VERIFY(tela.contains(p.frameGeometry()));
    QVERIFY(!p.isMaximized());
    p.resize(800, 560);
    p.primeiraAtivacao(800); // a narrow screen still gets its windows back
    const QRect area = p.mdiArea()->viewport()->rect();
    const auto list = p.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(list.size(), 2); // a kind this program does not know is left out
    QCOMPARE(tipo(list[0]), QStringLiteral("Biblia"));
    QCOMPARE(qobject_cast<Biblia*>(list[0]->widget())->titulo(), QStringLiteral("PSALMS 23"));
    // Every restored window must fit inside the MDI viewport and keep at least the width from
    // Principal::tamanhoMinimo.
    for (QMdiSubWindow* w : list) {
        QVERIFY2(area.contains(w->geometry()), qPrintable(tipo(w)));
        QVERIFY(w->width() >= Principal::tamanhoMinimo(w).width());
    }
    // The reader kept its size, moved in; the finder shrank to the frame.
    QCOMPARE(list[0]->size(), QSize(500, 350));
    // The finder was saved at 1900 by 1000, larger than the area of an 800 by 560 window, so it
    // takes the viewport size exactly.
    QCOMPARE(list[1]->size(), area.size());

    // A frame left maximised opens maximised.
    grande.maximizado = true;
    // Only maximizado changes; the same oversized frame then opens maximised rather than fitted.
    QVERIFY(GravaDisposicao(grande));
    Principal q;
    q.mostra();
    QVERIFY(q.isMaximized());
}

void TestDisposicao::bookmarksMenu() {
    // Bookmarks go into the user's store before the window is built; the fields are book, chapter,
    // verse and text, so 43, 3, 16 is John 3:16.
    Marcadores& m = MarcadoresDoUsuario();
    m.adiciona(Marcador{43, 3, 16, QStringLiteral("For God so loved")});
    m.adiciona(Marcador{19, 23, 0, QStringLiteral("Fish & chips")});
    Principal p;
    p.resize(1280, 800);
    p.show();
    // Opening the menu fills it, and MnMarcador1 opens the first bookmark in a reader.
    clicaMenu(p, "MnMarcadores", "MnMarcador1");
    auto* menu = p.findChild<QMenu*>(QStringLiteral("MnMarcadores"));
    QCOMPARE(menu->actions().size(), 4); // the window, a rule, two bookmarks
    // The & in the text is doubled so Qt shows a literal ampersand instead of marking a shortcut
    // letter; a verse of 0 leaves only book and chapter in the label.
    QCOMPARE(menu->actions()[3]->text(), QStringLiteral("Fish && chips — Psalms 23"));
    auto* reader = qobject_cast<Biblia*>(p.mdiArea()->activeSubWindow()->widget());
    QVERIFY(reader);
    QCOMPARE(reader->titulo(), QStringLiteral("JOHN 3"));
    // A bookmark with a verse selects that verse in the reader, starting with its number.
    QVERIFY(reader->RichTextBox2->SelText().startsWith(QStringLiteral("16 For God so loved")));

    // A bookmark added meanwhile is in the menu the next time it opens.
    m.adiciona(Marcador{1, 1, 0, {}});
    clicaMenu(p, "MnMarcadores", "MnMarcador3");
    reader = qobject_cast<Biblia*>(p.mdiArea()->activeSubWindow()->widget());
    QCOMPARE(reader->titulo(), QStringLiteral("GENESIS 1"));

    // The window, once however often asked for; its Open opens a reader.
    clicaMenu(p, "MnMarcadores", "MnListaMarcadores");
    // Asking for the window twice must still leave exactly one FrmMarcadores.
    clicaMenu(p, "MnMarcadores", "MnListaMarcadores");
    int janelas = 0;
    FrmMarcadores* w = nullptr;
    for (QMdiSubWindow* sub : p.mdiArea()->subWindowList())
        if (auto* x = qobject_cast<FrmMarcadores*>(sub->widget())) {
            ++janelas;
            w = x;
        }
    QCOMPARE(janelas, 1);
    // The list keeps the order the bookmarks were added in, so row 1 of the three is Psalms 23.
    QCOMPARE(w->List1->count(), 3);
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {},
                      w->List1->visualItemRect(w->List1->item(1)).center());
    QTest::mouseClick(w->CmdAbrir, Qt::LeftButton);
    reader = qobject_cast<Biblia*>(p.mdiArea()->activeSubWindow()->widget());
    QVERIFY(reader);
    QCOMPARE(reader->titulo(), QStringLiteral("PSALMS 23"));
    // No step of this test may raise a message box.
    QVERIFY(messages_.isEmpty());
}

LUMORA_TEST(TestDisposicao);
#include "tst_disposicao.moc"
