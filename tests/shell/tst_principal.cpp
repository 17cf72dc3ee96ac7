/*
 * Tests the main frame Principal. It covers the config written at first start, toolbar and menu
 * captions and keys, and the child windows each command opens. It also covers the start-up set
 * from primeiraAtivacao, tiling and cascade, how windows are kept inside a shrinking frame, help
 * and support targets, exit with an unsaved note, and the About box with its upgrade path.
 * initTestCase loads the data once and routes message boxes and desktop opens to lambdas, the
 * latter recording targets in opened_. init gives each test a fresh temporary folder holding
 * copies of three data files, so config and notes written by one test never reach the next. A test
 * that must react to a modal box schedules a timer before the call that opens it, because that
 * call only returns once the box has closed.
 */
#include "Fixture.h"
#include "ServidorLocal.h"
#include "TestMain.h"

#include "collections/FrmPromessas.h"
#include "collections/PromessasLogica.h"
#include "collections/Temas.h"
#include "foundation/Config.h"
#include "foundation/FrmBib.h"
#include "foundation/Inicio.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "reader/Biblia.h"
#include "reader/Notas.h"
#include "reference/FrmDic.h"
#include "search/FrmSelecionar.h"
#include "shell/Principal.h"
#include "update/FrmSobre.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Every child window lies wholly inside the frame's area (or starts at its
// edge with scroll bars when even its minimum is larger) and is at least its
// usable minimum.
void confereDentro(Principal& p, const char* quando) {
    // Runs pending events so geometry changes queued by a resize or an arrangement are applied
    // before anything is measured.
    QCoreApplication::processEvents();
    // Bounds come from the MDI viewport, not the frame, because the menu bar and toolbar take part
    // of the frame.
    const QRect area = p.mdiArea()->viewport()->rect();
    for (QMdiSubWindow* w : p.mdiArea()->subWindowList()) {
        // Names the window's class, its position and size, the area size and the stage; printed
        // with any failing check.
        const QString onde = QStringLiteral("%1 %2 in %3x%4 %5")
                                 .arg(QLatin1String(w->widget()->metaObject()->className()))
                                 .arg(QStringLiteral("%1,%2 %3x%4")
                                          .arg(w->x())
                                          .arg(w->y())
                                          .arg(w->width())
                                          .arg(w->height()))
                                 .arg(area.width())
                                 .arg(area.height())
                                 .arg(QLatin1String(quando));
        // Principal::tamanhoMinimo gives the floor each window must keep. The floor itself must be
        // at least 300x200, and the window's width must also cover its widget's minimumSizeHint.
        const QSize minimo = Principal::tamanhoMinimo(w);
        QVERIFY2(minimo.width() >= 300 && minimo.height() >= 200, qPrintable(onde));
        QVERIFY2(w->width() >= minimo.width() && w->height() >= minimo.height(), qPrintable(onde));
        QVERIFY2(w->width() >= w->widget()->minimumSizeHint().width(), qPrintable(onde));
        QVERIFY2(w->x() >= 0 && w->y() >= 0, qPrintable(onde));
        // Edges are only checked against the area when the minimum fits. A window whose minimum is
        // wider or taller may extend past that side, as long as it starts at or after the area's
        // origin.
        if (minimo.width() <= area.width())
            QVERIFY2(w->geometry().right() <= area.right(), qPrintable(onde));
        if (minimo.height() <= area.height())
            QVERIFY2(w->geometry().bottom() <= area.bottom(), qPrintable(onde));
    }
}

// The windows a user opens one after another from the toolbar.
void abreVarias(Principal& p) {
    // Nine triggers, with button 1 twice, so two readers are among the nine windows the frame-size
    // tests count.
    for (const int botao : {1, 3, 12, 2, 7, 8, 9, 11, 1})
        p.Img[size_t(botao)]->trigger();
}

} // namespace

class TestPrincipal final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Deletes the folder made by the last init; QTemporaryDir removes its folder and contents when
    // destroyed.
    void cleanupTestCase() { delete dir_; }
    void init();
    void firstStartWritesConfig();
    void savedSkinKept();
    void toolbarTooltips();
    void menuCaptionsAndKeys_data();
    void menuCaptionsAndKeys();
    void eachClickANewReader();
    void toolbarFitsTheFrame();
    void toolbarAndMenuOpenTheirWindows_data();
    void toolbarAndMenuOpenTheirWindows();
    void themesMenuPicksTheCollection();
    void promiseBoxFromButtonMenuAndReader();
    void startupSetOnce();
    void startupWidensOnlyItsOwnReader();
    void narrowScreenOpensNothing();
    void promiseBoxAtStartWhenAsked();
    void arrangements();
    void windowsOpenInsideTheFrame_data();
    void windowsOpenInsideTheFrame();
    void shrinkingTheFrameBringsWindowsBack();
    void cascadeLeavesEveryWindowUsable();
    void scrollBarsReachAWindowTooBigForTheFrame();
    void helpAndSupport();
    void helpAndSupportFailuresAreReported();
    void exitClosesEverything();
    void exitWaitsForAReaderWithAnUnsavedNote();
    void readerOpenedOnAChapter();
    void aboutFromTheHelpMenu();
    void upgradeEndsTheProgramLikeExit();

private:
    // Clicks an item of the Help menu with the mouse; acao runs on the modal
    // window it opens, once that is up.
    void clicaAjuda(Principal& p, const char* item, const std::function<void(FrmSobre*)>& acao);

    // Owned by the test object: replaced in every init and deleted in cleanupTestCase.
    QTemporaryDir* dir_ = nullptr;
    // Targets passed to the desktop hook, in call order; cleared by each init.
    QStringList opened_;
};

void TestPrincipal::initTestCase() {
    FrmBib::instance().carrega(programDir());
    InterceptaMensagens([](const Mensagem&) { return int(RespOk); });
    // Desktop opens are recorded instead of launched and reported as successful.
    // helpAndSupportFailuresAreReported swaps in a failing hook for a while and then puts this
    // behaviour back.
    InterceptaDesktop([this](const QString& target) {
        opened_ << target;
        return true;
    });
}

void TestPrincipal::init() {
    // Deleting the previous folder removes whatever the last test wrote before a new empty one is
    // made.
    delete dir_;
    dir_ = new QTemporaryDir;
    for (const char* arquivo : {"Books.dat", "bib.dic", "dic.inx"})
        QFile::copy(programDir() + u'/' + QLatin1String(arquivo),
                    dir_->filePath(QLatin1String(arquivo)));
    // Both folders point to the new temporary folder, and CriaPastasTrabalho then creates the
    // working folders inside it.
    DefinePastas({dir_->path(), dir_->path()});
    CriaPastasTrabalho();
    opened_.clear();
}

void TestPrincipal::firstStartWritesConfig() {
    // Uses its own empty folder instead of the one from init, so no config exists and the frame
    // writes one as on a first start.
    QTemporaryDir dir;
    DefinePastas({dir.path(), dir.path()});
    CriaPastasTrabalho();
    Principal principal;
    QCOMPARE(principal.windowTitle(), QStringLiteral("Kestrin - Lumora"));
    QVERIFY(principal.mdiArea() != nullptr);
    // Either skin 1 or skin 5 is accepted as the first-start default, and whichever was chosen
    // must be the one written to the config.
    QVERIFY(principal.skinAtual() == 1 || principal.skinAtual() == 5);
    QCOMPARE(LeConfig(QStringLiteral("skin"), QStringLiteral("TipoNew"), ArquivoConfig()),
             QString::number(principal.skinAtual()));
    QCOMPARE(LeConfig(QStringLiteral("Self"), QStringLiteral("Register"), ArquivoConfig()),
             QStringLiteral("S"));
}

void TestPrincipal::savedSkinKept() {
    QTemporaryDir dir;
    DefinePastas({dir.path(), dir.path()});
    // A skin saved before the frame is built is read back unchanged instead of being replaced by a
    // default.
    QVERIFY(GravaSkin(9));
    Principal principal;
    QCOMPARE(principal.skinAtual(), 9);
}

void TestPrincipal::toolbarTooltips() {
    Principal p;
    const QStringList tips = {"Holy Bible",
                              "Find Text",
                              "Locate and select text",
                              "Bible Dictionary",
                              "Maps",
                              "Photos",
                              "Where to Look when...",
                              "Prophecies in Old Testament Fulfilled in New Testament",
                              "Count occurrences of texts or words",
                              "Quiz biblical",
                              "Leitura bíblica para dias comemorativos",
                              "Miracles, parables ...",
                              "Biblical Weights and Measures",
                              "Promises"};
    // Img is indexed from 1, so tip i-1 and toolbar action i-1 both belong to Img[i]. Exactly 14
    // actions sit on the toolbar, in that order.
    QCOMPARE(p.ToolBar->actions().size(), 14);
    for (int i = 1; i <= 14; ++i) {
        QCOMPARE(p.Img[size_t(i)]->toolTip(), tips[i - 1]);
        QCOMPARE(p.ToolBar->actions()[i - 1], p.Img[size_t(i)]);
    }
    QVERIFY(p.Img[1]->isEnabled());
}

void TestPrincipal::menuCaptionsAndKeys_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    // Captions are compared exactly, with the spelling shown and the & accelerator markers. An
    // empty key means no shortcut, since an empty QKeySequence converts to an empty string.
    const char* rows[][3] = {{"Menu1", "&Bible", "F5"},
                             {"MnPesquisar", "&Search for", "F6"},
                             {"mnSelecionar", "&Select texts", "F7"},
                             {"mnParab1", "Parables of Jesus Christ", ""},
                             {"mnMilagres3", "Miraclesin the book of Acts", ""},
                             {"MnProfecias", "&Prophecies", "F8"},
                             {"MnComemorativos", "Commemorative &days", ""},
                             {"MnPromessas", "Promises", "F9"},
                             {"MnAutoAjuda", "&Where to Look", ""},
                             {"MnConta", "&Coubt occurences", "F11"},
                             {"MnTeste", "Quiz Biblical", ""},
                             {"MnDic", "Mini dictionary biblical", ""},
                             {"MnPesos", "Weights and &measures", ""},
                             {"MnSair", "&Exit", ""},
                             {"Mn1_9", "Paul's First Mossionary Journey", ""},
                             {"Mnf_10", "The Pool of Siloe", ""},
                             {"MnArranje1", "In cascade", "F2"},
                             {"MnArranje2", "Syde by side", "F3"},
                             {"MnArranje", "Horizontal", "F4"},
                             {"MnArrranje3", "Organize icons", ""},
                             {"MnConteudo", "&Help", "F1"},
                             {"Mnsite", "Verify Updates", ""},
                             {"MnEmaio", "&Suport", ""},
                             {"MnSobre", "&About", ""}};
    for (const auto& r : rows)
        QTest::newRow(r[0]) << r[0] << QString::fromUtf8(r[1]) << r[2];
}

void TestPrincipal::menuCaptionsAndKeys() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, key);
    Principal p;
    // Found by object name among all the frame's descendants; each row's name is also its test row
    // name.
    auto* action = p.findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut().toString(), key);
}

void TestPrincipal::toolbarFitsTheFrame() {
    Principal p;
    p.show();
    // Widths go from wide to narrow. At each width the last button must still be visible inside
    // the toolbar; labels sit under the icons at 1920 and are gone at 800, while 1024 may show
    // either.
    for (const int width : {1920, 1024, 800}) {
        p.resize(width, 700);
        QCoreApplication::processEvents();
        // Every button shows inside the frame; labels go before a button is lost.
        QWidget* last = p.ToolBar->widgetForAction(p.Img[14]);
        QVERIFY2(last->isVisible(), qPrintable(QString::number(width)));
        QVERIFY(last->geometry().right() < p.ToolBar->width());
        if (width == 1920) QCOMPARE(p.ToolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        if (width == 800) QCOMPARE(p.ToolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
    // Wide again, the labels come back.
    p.resize(1920, 700);
    QCoreApplication::processEvents();
    QCOMPARE(p.ToolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

void TestPrincipal::eachClickANewReader() {
    Principal p;
    p.Img[1]->trigger();
    // The toolbar button and Menu1 both open a reader, and the second command opens a new reader
    // instead of raising the first.
    p.findChild<QAction*>(QStringLiteral("Menu1"))->trigger();
    QCOMPARE(p.mdiArea()->subWindowList().size(), 2);
    QVERIFY(p.mdiArea()->subWindowList()[0]->widget() != p.mdiArea()->subWindowList()[1]->widget());
    QCOMPARE(p.mdiArea()->subWindowList()[0]->windowTitle(), QStringLiteral("GENESIS - Coment"));
    // Esc closes the reader it was pressed in, and only that one.
    auto* second = qobject_cast<Biblia*>(p.mdiArea()->subWindowList()[1]->widget());
    QTest::keyClick(second->Text1, Qt::Key_Escape);
    // A closed widget is deleted later; sending the posted DeferredDelete events now removes its
    // subwindow before the count is taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(p.mdiArea()->subWindowList().size(), 1);
}

void TestPrincipal::toolbarAndMenuOpenTheirWindows_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("window");
    QTest::newRow("find") << 2 << "MnPesquisar"
                          << "Busca";
    QTest::newRow("select") << 3 << "mnSelecionar"
                            << "FrmSelecionar";
    QTest::newRow("dictionary") << 4 << "MnDic"
                                << "FrmDic";
    QTest::newRow("where to look") << 7 << "MnAutoAjuda"
                                   << "FrmAutoAjuda";
    QTest::newRow("prophecies") << 8 << "MnProfecias"
                                << "Profecias";
    QTest::newRow("count") << 9 << "MnConta"
                           << "Conta";
    QTest::newRow("special days") << 11 << "MnComemorativos"
                                  << "FrmComemorativos";
    // Themes has no menu item in this table, so its row has an empty name and the button is
    // pressed twice instead. Its menu items are covered by themesMenuPicksTheCollection.
    QTest::newRow("themes") << 12 << ""
                            << "Temas";
}

void TestPrincipal::toolbarAndMenuOpenTheirWindows() {
    QFETCH(int, button);
    QFETCH(QString, menu);
    QFETCH(QString, window);
    Principal p;
    p.resize(1280, 800);
    p.show();
    QVERIFY(p.Img[size_t(button)]->isEnabled());
    p.Img[size_t(button)]->trigger();
    if (!menu.isEmpty()) {
        auto* item = p.findChild<QAction*>(menu);
        QVERIFY(item->isEnabled());
        item->trigger();
    } else {
        p.Img[size_t(button)]->trigger();
    }
    // Two commands, two windows of the class, each fitting its own layout.
    const auto list = p.mdiArea()->subWindowList();
    QCOMPARE(list.size(), 2);
    QVERIFY(list[0]->widget() != list[1]->widget());
    for (QMdiSubWindow* w : list) {
        QCOMPARE(QString::fromLatin1(w->widget()->metaObject()->className()), window);
        QVERIFY(w->isVisible());
        // Each window must be at least its widget's minimumSizeHint in both directions, so no
        // layout is squeezed.
        QVERIFY(w->widget()->width() >= w->widget()->minimumSizeHint().width());
        QVERIFY(w->widget()->height() >= w->widget()->minimumSizeHint().height());
    }
}

void TestPrincipal::themesMenuPicksTheCollection() {
    Principal p;
    // Each of the five items opens a new Temas window whose collection index equals the item's
    // position, 0 to 4; five windows in all.
    const char* items[] = {"mnParab1", "mnParab2", "mnMilagres", "mnMilagres2", "mnMilagres3"};
    for (int k = 0; k < 5; ++k) {
        p.findChild<QAction*>(QString::fromLatin1(items[k]))->trigger();
        auto* temas = qobject_cast<Temas*>(p.mdiArea()->subWindowList().last()->widget());
        QVERIFY(temas);
        QCOMPARE(temas->colecaoAtual(), k);
    }
    QCOMPARE(p.mdiArea()->subWindowList().size(), 5);
}

void TestPrincipal::promiseBoxFromButtonMenuAndReader() {
    Principal p;
    p.show();
    Biblia* reader = p.abreLeitor(1, 1);
    // The reader's Icones[5] is the third way the promise box is opened, after the toolbar and the
    // menu.
    QVERIFY(reader->Icones[5]->isEnabled());
    const std::function<void()> opens[] = {
        [&] { p.Img[14]->trigger(); },
        [&] { p.findChild<QAction*>(QStringLiteral("MnPromessas"))->trigger(); },
        [&] { reader->Icones[5]->click(); },
    };
    for (const auto& open : opens) {
        int seen = 0;
        // The box is modal: look at it and close it from inside its own loop.
        QTimer::singleShot(0, [&] {
            if (FrmPromessas* box = FrmPromessas::aberta()) {
                ++seen;
                QVERIFY(box->numero() >= 1 && box->numero() <= TotalPromessas);
                box->reject();
            }
        });
        open();
        QCOMPARE(seen, 1);
        // Once rejected, the box is no longer reported by aberta().
        QVERIFY(!FrmPromessas::aberta());
    }
    // The box is not a child window of the frame.
    QCOMPARE(p.mdiArea()->subWindowList().size(), 1);
}

void TestPrincipal::startupSetOnce() {
    Principal p;
    p.resize(1280, 800);
    p.show();
    // A width of 1280 opens the start-up set; 800 opens none, as narrowScreenOpensNothing shows.
    p.primeiraAtivacao(1280);
    const auto list = p.mdiArea()->subWindowList();
    QCOMPARE(list.size(), 4);
    QVERIFY(qobject_cast<FrmSelecionar*>(list[0]->widget()));
    auto* dic = qobject_cast<FrmDic*>(list[1]->widget());
    QVERIFY(dic);
    QVERIFY(dic->windowTitle().startsWith(QLatin1String("Dic - ")));
    auto* temas = qobject_cast<Temas*>(list[2]->widget());
    QVERIFY(temas);
    // Never the fifth collection.
    QVERIFY(temas->colecaoAtual() >= 0 && temas->colecaoAtual() <= 3);
    QMdiSubWindow* reader = list[3];
    QVERIFY(qobject_cast<Biblia*>(reader->widget()));
    QCOMPARE(p.mdiArea()->activeSubWindow(), reader);
    // Side by side across the frame; the reader, the rightmost tile, a fifth
    // wider than its share, grown to the left so it stays inside the frame;
    // the dictionary a fifth narrower, its right edge where it was.
    const int areaWidth = p.mdiArea()->viewport()->width();
    // Example: with a viewport 1260 wide, share is 315 and the selector is 315 wide. The
    // dictionary is qRound(315*0.8)=252 and ends at 629. The reader is qRound((1260-945)*1.2)=378
    // wide, ends at 1259 and starts at 882, left of 945.
    const int share = areaWidth / 4;
    QCOMPARE(list[0]->width(), share);
    QCOMPARE(list[1]->width(), qRound(share * 0.8));
    QCOMPARE(list[1]->geometry().right(), 2 * share - 1);
    QCOMPARE(reader->width(), qRound((areaWidth - 3 * share) * 1.2));
    QCOMPARE(reader->geometry().right(), areaWidth - 1);
    QVERIFY(reader->x() < 3 * share);
    // A second activation opens nothing more.
    p.primeiraAtivacao(1280);
    QCOMPARE(p.mdiArea()->subWindowList().size(), 4);
    QVERIFY(p.jaAtivado());
}

// The start-up set widens the reader it opened, not another reader that
// happens to show Genesis too.
void TestPrincipal::startupWidensOnlyItsOwnReader() {
    Principal p;
    p.resize(1280, 800);
    p.show();
    p.Img[1]->trigger();
    p.primeiraAtivacao(1280);
    const auto list = p.mdiArea()->subWindowList();
    // A reader opened before start-up makes five windows, so the tiles are fifths. list[0] and
    // list[4] show the same chapter, but only list[4], the reader the start-up set opened, is
    // widened and made active.
    QCOMPARE(list.size(), 5);
    QCOMPARE(list[0]->windowTitle(), list[4]->windowTitle());
    const int share = p.mdiArea()->viewport()->width() / 5;
    QCOMPARE(list[0]->width(), share);
    QVERIFY(list[4]->width() > share);
    QCOMPARE(p.mdiArea()->activeSubWindow(), list[4]);
}

void TestPrincipal::narrowScreenOpensNothing() {
    Principal p;
    p.primeiraAtivacao(800);
    QVERIFY(p.mdiArea()->subWindowList().isEmpty());
}

void TestPrincipal::promiseBoxAtStartWhenAsked() {
    for (const bool asked : {false, true}) {
        // The saved setting decides whether start-up shows the promise box: true must make the
        // timer see the box once, false not at all.
        QVERIFY(GravaPromessas(asked));
        Principal p;
        int seen = 0;
        QTimer::singleShot(0, [&] {
            if (FrmPromessas* box = FrmPromessas::aberta()) {
                ++seen;
                box->reject();
            }
        });
        // On a narrow screen the box is all that start-up shows.
        p.primeiraAtivacao(800);
        QCOMPARE(seen, asked ? 1 : 0);
        QVERIFY(p.mdiArea()->subWindowList().isEmpty());
        // Runs the zero-delay timer now if no box consumed it, while seen and p still exist;
        // otherwise it could fire after they are destroyed at the end of the iteration.
        QCoreApplication::processEvents();
    }
    // Puts the setting back to false so later tests start without the box.
    QVERIFY(GravaPromessas(false));
}

void TestPrincipal::arrangements() {
    Principal p;
    p.resize(1200, 800);
    p.show();
    for (int i = 0; i < 3; ++i)
        p.Img[1]->trigger();
    const QRect area = p.mdiArea()->viewport()->rect();
    // Arrange(2) tiles side by side: full height, widths summing to the viewport width. Arrange(1)
    // stacks the windows at full width with heights summing to the height, and Arrange(0) cascades
    // them so positions differ.
    p.Arrange(2);
    int widths = 0;
    for (QMdiSubWindow* w : p.mdiArea()->subWindowList()) {
        QCOMPARE(w->height(), area.height());
        widths += w->width();
    }
    QCOMPARE(widths, area.width());
    p.Arrange(1);
    int heights = 0;
    for (QMdiSubWindow* w : p.mdiArea()->subWindowList()) {
        QCOMPARE(w->width(), area.width());
        heights += w->height();
    }
    QCOMPARE(heights, area.height());
    p.Arrange(0);
    const auto list = p.mdiArea()->subWindowList();
    QVERIFY(list[1]->pos() != list[0]->pos());
}

void TestPrincipal::windowsOpenInsideTheFrame_data() {
    QTest::addColumn<QSize>("frame");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1024x600") << QSize(1024, 600);
    QTest::newRow("800x500") << QSize(800, 500);
}

void TestPrincipal::windowsOpenInsideTheFrame() {
    QFETCH(QSize, frame);
    Principal p;
    p.resize(frame);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    abreVarias(p);
    QCOMPARE(p.mdiArea()->subWindowList().size(), 9);
    confereDentro(p, "opened");
}

void TestPrincipal::shrinkingTheFrameBringsWindowsBack() {
    Principal p;
    p.resize(1920, 1080);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    abreVarias(p);
    // Windows left towards the far corner of a large frame.
    int k = 0;
    for (QMdiSubWindow* w : p.mdiArea()->subWindowList()) {
        // Places each window 40 pixels further down and to the right, from 900,300 up to 1220,620
        // for the ninth. Many then lie beyond the smaller frames, which must move them back.
        w->move(900 + 40 * k, 300 + 40 * k);
        ++k;
    }
    for (const QSize frame : {QSize(1366, 768), QSize(1024, 600), QSize(800, 500)}) {
        p.resize(frame);
        // A resize may be applied asynchronously by the window system; QTRY waits until the frame
        // has the requested size.
        QTRY_COMPARE(p.size(), frame);
        confereDentro(p, qPrintable(QStringLiteral("after shrinking to %1").arg(frame.width())));
    }
}

void TestPrincipal::cascadeLeavesEveryWindowUsable() {
    Principal p;
    p.resize(1024, 600);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    abreVarias(p);
    // Narrow tiles first, which the cascade must not keep below a usable size.
    p.Arrange(2);
    p.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    QTest::keyClick(&p, Qt::Key_F2);
    confereDentro(p, "in cascade");
    const auto list = p.mdiArea()->subWindowList();
    QVERIFY(list[1]->pos() != list[0]->pos());
    for (QMdiSubWindow* w : list)
        if (auto* temas = qobject_cast<Temas*>(w->widget())) {
            // The topic list and the passage pane both show, not a stub.
            QVERIFY(temas->Rich1->width() >= 60);
            QVERIFY(temas->Rich1->height() >= 100);
        }
    // After the cascade the last window in the list is the active one.
    QCOMPARE(p.mdiArea()->activeSubWindow(), list.last());
}

void TestPrincipal::scrollBarsReachAWindowTooBigForTheFrame() {
    Principal p;
    p.resize(320, 240);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    // At 320x240 the selector window is wider than the viewport. QTRY is needed because scroll bar
    // visibility changes through queued layout events.
    p.Img[3]->trigger();
    QMdiSubWindow* w = p.mdiArea()->subWindowList().first();
    QVERIFY(w->width() > p.mdiArea()->viewport()->width());
    QTRY_VERIFY(p.mdiArea()->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(p.mdiArea()->verticalScrollBar()->isVisible());
    // A larger frame takes them away again.
    p.resize(1366, 768);
    QTRY_VERIFY(!p.mdiArea()->horizontalScrollBar()->isVisible());
    QVERIFY(!p.mdiArea()->verticalScrollBar()->isVisible());
}

void TestPrincipal::helpAndSupport() {
    Principal p;
    // Help and support go through the desktop hook: help opens bible.html in the program folder
    // and support opens a mailto: target.
    p.findChild<QAction*>(QStringLiteral("MnConteudo"))->trigger();
    p.findChild<QAction*>(QStringLiteral("MnEmaio"))->trigger();
    QCOMPARE(opened_.size(), 2);
    QCOMPARE(opened_[0], QDir(PastaPrograma()).filePath(QStringLiteral("bible.html")));
    QVERIFY(opened_[1].startsWith(QStringLiteral("mailto:")));
}

void TestPrincipal::helpAndSupportFailuresAreReported() {
    // A desktop with no browser and no mail program, and an address in
    // config.da that would have the mail program attach a private key.
    QFile config(ArquivoConfig());
    QVERIFY(config.open(QIODevice::WriteOnly));
    // Writes a Support entry into the config. The target expected later is the fixed support
    // mailto address, not this value.
    config.write("[Self]\r\nRegister=S\r\nSupport=victim@x?attach=/root/.ssh/id_rsa&body=hi\r\n");
    config.close();
    // The help file is copied into the program folder whose path both the help target and the
    // first message must name.
    QVERIFY(QFile::copy(programDir() + QStringLiteral("/bible.html"),
                        QDir(PastaPrograma()).filePath(QStringLiteral("bible.html"))));
    QList<Mensagem> mensagens;
    InterceptaMensagens([&](const Mensagem& m) {
        mensagens << m;
        return int(RespOk);
    });
    // This hook makes every desktop open fail, and each failure must produce exactly one message.
    InterceptaDesktop([this](const QString& target) {
        opened_ << target;
        return false;
    });

    Principal p;
    p.show();
    QApplication::setActiveWindow(&p);
    QVERIFY(QTest::qWaitForWindowActive(&p));
    // Help is reached by its F1 key, and support by mouse through the Help menu.
    QTest::keyClick(&p, Qt::Key_F1);
    QMenuBar* barra = p.menuBar();
    auto* ajuda = p.findChild<QMenu*>(QStringLiteral("MnAjuda"));
    QTest::mouseClick(barra, Qt::LeftButton, {},
                      barra->actionGeometry(ajuda->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(ajuda));
    auto* suporte = p.findChild<QAction*>(QStringLiteral("MnEmaio"));
    QTest::mouseClick(ajuda, Qt::LeftButton, {}, ajuda->actionGeometry(suporte).center());

    // The default hooks are restored before any check, so a failing comparison leaves later tests
    // with OK answers and successful opens.
    InterceptaMensagens([](const Mensagem&) { return int(RespOk); });
    InterceptaDesktop([this](const QString& target) {
        opened_ << target;
        return true;
    });
    const QString ajudaArquivo = QDir(PastaPrograma()).filePath(QStringLiteral("bible.html"));
    QCOMPARE(opened_,
             QStringList({ajudaArquivo, QStringLiteral("mailto:support@kestrin.example")}));
    QCOMPARE(mensagens.size(), 2);
    // The message must show the help path with the platform's native separators.
    QVERIFY2(mensagens[0].texto.contains(QDir::toNativeSeparators(ajudaArquivo)),
             qPrintable(mensagens[0].texto));
    QVERIFY(mensagens[0].texto.startsWith(QStringLiteral("No program on this desktop")));
    QVERIFY2(mensagens[1].texto.contains(QStringLiteral("support@kestrin.example")),
             qPrintable(mensagens[1].texto));
}

void TestPrincipal::exitClosesEverything() {
    Principal p;
    p.show();
    p.Img[1]->trigger();
    p.Img[1]->trigger();
    p.findChild<QAction*>(QStringLiteral("MnSair"))->trigger();
    QVERIFY(p.mdiArea()->subWindowList().isEmpty());
    QVERIFY(!p.isVisible());
}

void TestPrincipal::exitWaitsForAReaderWithAnUnsavedNote() {
    Principal p;
    p.show();
    p.Img[1]->trigger();
    p.Img[1]->trigger();
    auto* reader = qobject_cast<Biblia*>(p.mdiArea()->subWindowList().last()->widget());
    QVERIFY(reader);
    reader->Combo1->setCurrentIndex(1);
    // With Combo1 at index 1, Ctrl+N in Text1 starts a note, and text is then typed into Rich3.
    QTest::keyClick(reader->Text1, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClicks(reader->Rich3, QStringLiteral("Not yet saved"));
    const QString path = ArquivoNota(QStringLiteral("GENESIS 1"));
    // A directory at the note's file path makes the write fail whatever the permissions.
    QVERIFY(QDir().mkpath(path)); // the write fails, for root too
    const int before = int(p.mdiArea()->subWindowList().size());

    // Esc on the failure box: the whole program stays as it was.
    QStringList asked;
    InterceptaMensagens([&](const Mensagem& m) {
        asked << m.texto;
        // A return of -1 is the Esc answer. Exit must then stop, leaving the frame visible, the
        // window count unchanged and the note text intact.
        return -1;
    });
    p.findChild<QAction*>(QStringLiteral("MnSair"))->trigger();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked[0].contains(QStringLiteral("could not be saved")));
    QVERIFY(p.isVisible());
    QCOMPARE(int(p.mdiArea()->subWindowList().size()), before);
    QCOMPARE(reader->Rich3->Text(), QStringLiteral("Not yet saved"));

    // Discarding, confirmed, lets the program end.
    InterceptaMensagens([&](const Mensagem& m) {
        asked << m.texto;
        // Boxes without choices get RespSim, and the choice box gets RespEscolha + 2, the discard
        // option. The program then ends while the note path is still a directory, so nothing was
        // written.
        return m.escolhas.isEmpty() ? int(RespSim) : RespEscolha + 2;
    });
    p.findChild<QAction*>(QStringLiteral("MnSair"))->trigger();
    InterceptaMensagens([](const Mensagem&) { return int(RespOk); });
    QVERIFY(p.mdiArea()->subWindowList().isEmpty());
    QVERIFY(!p.isVisible());
    QVERIFY(QFileInfo(path).isDir());
}

void TestPrincipal::readerOpenedOnAChapter() {
    Principal p;
    Biblia* genesis = p.abreLeitor(1, 1);
    // A window the main window opens asks it for the windows it wants.
    QCOMPARE(genesis->abridor(), static_cast<Abridor*>(&p));
    QCOMPARE(genesis->titulo(), QStringLiteral("GENESIS 1"));
    // Book 43, chapter 3 gives a second reader titled JOHN 3; the first stays open.
    Biblia* john = p.abreLeitor(43, 3);
    QCOMPARE(john->titulo(), QStringLiteral("JOHN 3"));
    QCOMPARE(p.mdiArea()->subWindowList().size(), 2);
}

void TestPrincipal::clicaAjuda(Principal& p, const char* item,
                               const std::function<void(FrmSobre*)>& acao) {
    QMenuBar* barra = p.menuBar();
    auto* ajuda = p.findChild<QMenu*>(QStringLiteral("MnAjuda"));
    QTest::mouseClick(barra, Qt::LeftButton, {},
                      barra->actionGeometry(ajuda->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(ajuda));
    auto* action = p.findChild<QAction*>(QString::fromLatin1(item));
    QVERIFY(action->isEnabled());
    bool feito = false;
    // QTest::mouseClick on the menu item only returns once the modal box closes, so this 10 ms
    // timer runs inside the box's loop. It waits for a visible FrmSobre to be the active modal
    // widget, and feito makes acao run only once; if acao never closes the box, the click never
    // returns.
    QTimer olho;
    connect(&olho, &QTimer::timeout, this, [&] {
        auto* sobre = qobject_cast<FrmSobre*>(QApplication::activeModalWidget());
        if (feito || !sobre || !sobre->isVisible()) return;
        feito = true;
        acao(sobre);
    });
    olho.start(10);
    QTest::mouseClick(ajuda, Qt::LeftButton, {}, ajuda->actionGeometry(action).center());
    // feito is still false when no FrmSobre showed before the click returned.
    QVERIFY(feito);
}

void TestPrincipal::aboutFromTheHelpMenu() {
    Principal p;
    p.show();
    QApplication::setActiveWindow(&p);
    QVERIFY(QTest::qWaitForWindowActive(&p));
    // Both Mnsite and MnSobre open the same modal About box, owned by the frame and with the same
    // title. Command1 closes it and leaves the frame visible.
    for (const char* item : {"Mnsite", "MnSobre"}) {
        QString titulo;
        clicaAjuda(p, item, [&](FrmSobre* sobre) {
            titulo = sobre->windowTitle();
            QVERIFY(sobre->isModal());
            QCOMPARE(sobre->parentWidget(), &p);
            QTest::mouseClick(sobre->Command1, Qt::LeftButton);
        });
        QCOMPARE(titulo, QStringLiteral(" About the Lumora"));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(p.isVisible());
    }
}

void TestPrincipal::upgradeEndsTheProgramLikeExit() {
    ServidorLocal server;
    const QByteArray pacote("a new release");
    const QByteArray soma = QCryptographicHash::hash(pacote, QCryptographicHash::Sha256).toHex();
    // The fake server answers /update.php with fields joined by "!*!": a first field, version
    // 99.0.0, the package's URL and the package's SHA-256 in hex. Any other path returns the
    // package bytes, so the hash matches.
    server.responde = [&](const QByteArray& caminho) {
        if (caminho.startsWith("/update.php"))
            return RespostaHttp{200, "Lumora!*!99.0.0!*!" +
                                         server.endereco(QStringLiteral("l.deb")).toUtf8() + "!*!" +
                                         soma};
        return RespostaHttp{200, pacote};
    };
    // Points the update service in the config at the local server.
    QVERIFY(EscreveConfig(QStringLiteral("Self"), QStringLiteral("UpdateService"),
                          server.endereco(), ArquivoConfig()));

    Principal p;
    p.show();
    QApplication::setActiveWindow(&p);
    QVERIFY(QTest::qWaitForWindowActive(&p));
    p.Img[1]->trigger();
    auto* reader = qobject_cast<Biblia*>(p.mdiArea()->subWindowList().last()->widget());
    QVERIFY(reader);
    reader->Combo1->setCurrentIndex(1);
    QTest::keyClick(reader->Text1, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClicks(reader->Rich3, QStringLiteral("Kept through the upgrade"));
    const QString path = ArquivoNota(QStringLiteral("GENESIS 1"));
    QVERIFY(QDir().mkpath(path)); // the note cannot be written

    // The note's box is closed with Esc: the reader, and the program, stay.
    QStringList asked;
    int resposta = -1;
    // Yes/no questions get RespSim and plain notices get RespOk. The note's choice box gets
    // resposta: first -1 (Esc), then RespEscolha + 2.
    InterceptaMensagens([&](const Mensagem& m) {
        asked << m.texto;
        if (m.botoes == Botoes::SimNao) return int(RespSim);
        return m.escolhas.isEmpty() ? int(RespOk) : resposta;
    });
    const auto atualiza = [&](FrmSobre* sobre) {
        // Clicking Label10 in the About box starts the update check that leads to the three
        // messages below.
        QTest::mouseClick(sobre->Label10, Qt::LeftButton, {}, sobre->Label10->rect().center());
    };
    clicaAjuda(p, "MnSobre", atualiza);
    // Three messages arrive: the version question, the closing notice and the note failure.
    // Because the note box got Esc, the program stays visible with the note kept, although the
    // downloaded package was already opened through the desktop hook.
    QCOMPARE(asked.size(), 3);
    QVERIFY(asked[0].startsWith(QStringLiteral("Are you using the version ")));
    QCOMPARE(asked[1], QStringLiteral("The Lumora will be closed for the upgrade is done"));
    QVERIFY(asked[2].contains(QStringLiteral("could not be saved")));
    QVERIFY(p.isVisible());
    QCOMPARE(reader->Rich3->Text(), QStringLiteral("Kept through the upgrade"));
    QVERIFY(!opened_.isEmpty() && opened_.last().endsWith(QStringLiteral("/Lumora.deb")));
    QVERIFY(!QApplication::activeModalWidget());

    // Discarding the note, confirmed, lets the program end for the upgrade.
    resposta = RespEscolha + 2;
    // The second run, through Mnsite with the discard choice, ends the program the same way exit
    // does.
    clicaAjuda(p, "Mnsite", atualiza);
    InterceptaMensagens([](const Mensagem&) { return int(RespOk); });
    QVERIFY(!p.isVisible());
    QVERIFY(p.mdiArea()->subWindowList().isEmpty());
    // Deletes the downloaded package whose path was the last target recorded.
    QFile::remove(opened_.last());
}

LUMORA_TEST(TestPrincipal);
#include "tst_principal.moc"
