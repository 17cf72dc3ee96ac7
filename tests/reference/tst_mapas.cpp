/*
 * Tests the map and photograph viewer Form2 and the functions behind it. These parse the selector
 * text, lay out and fit the picture, and find picture files. The tests also cover printing,
 * numbers written in words, and the Genesis chronology read from the Bible text. Viewers are
 * opened through abreVisor, which puts the selector in Label1, shows the window and waits until it
 * is active. All viewers share one state reached through Visor() and one pop-up menu in the
 * FrmMenu singleton, so init and cleanup reset that state. cleanup also restores the printer and
 * message hook and hides the menu. Pictures in the per-test user folder take precedence over those
 * in programDir().
 */
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/Saida.h"
#include "reference/Cronologia.h"
#include "reference/Form2.h"
#include "reference/Form2Logica.h"
#include "reference/FrmMenu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

// A missing or unreadable file gives an empty string, which callers check.
QString leArquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A viewer standing alone, shown and activated, so its first activation has run.
std::unique_ptr<Form2> abreVisor(const QString& seletor, QSize tamanho = QSize(628, 418)) {
    auto visor = std::make_unique<Form2>();
    // Closing must not delete the window, because the returned unique_ptr owns it.
    visor->setAttribute(Qt::WA_DeleteOnClose, false);
    // Label1 carries the selector the viewer reads, such as "maps:2".
    visor->Label1->setText(seletor);
    visor->resize(tamanho);
    visor->show();
    QApplication::setActiveWindow(visor.get());
    // A null result lets the caller fail with QVERIFY instead of using a window that never became
    // active.
    if (!QTest::qWaitForWindowActive(visor.get())) return nullptr;
    return visor;
}

// Drags the picture with the left button from a point of the picture area by
// a distance, in steps as a hand moves; the picture moves under the pointer.
void arrasta(Form2& visor, QPoint de, QPoint distancia) {
    // Points are given in the picture area (Picture1); subtracting Image1's position turns them
    // into Image1 coordinates, since Image1 receives the events.
    const auto naImagem = [&](QPoint p) { return p - visor.Image1->pos(); };
    QTest::mousePress(visor.Image1, Qt::LeftButton, {}, naImagem(de));
    const int passos = 10;
    for (int i = 1; i <= passos; ++i)
        QTest::mouseMove(visor.Image1, naImagem(de + distancia * i / passos));
    QTest::mouseRelease(visor.Image1, Qt::LeftButton, {}, naImagem(de + distancia));
}

// Pops the picture's menu up with a right click and clicks one of its items.
void clicaMenu(Form2& visor, QAction* item) {
    // The menu belongs to the FrmMenu singleton and is shared by every viewer.
    QMenu* menu = FrmMenu::instancia().MnArquiv1;
    QTest::mouseClick(visor.Image1, Qt::RightButton, {}, visor.Image1->rect().center());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // Waits for the menu to close so the chosen action has run before the caller checks.
    QTRY_VERIFY(!menu->isVisible());
}

// A picture worth showing has more than a handful of colours and real contrast.
bool temConteudo(const QImage& imagem) {
    // Reduced to 200×200 grey so the cost does not depend on the picture size.
    const QImage pequena = imagem.scaled(200, 200, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                               .convertToFormat(QImage::Format_Grayscale8);
    int minimo = 255, maximo = 0;
    QSet<int> tons;
    for (int y = 0; y < pequena.height(); ++y)
        for (int x = 0; x < pequena.width(); ++x) {
            const int v = pequena.constScanLine(y)[x];
            minimo = qMin(minimo, v);
            maximo = qMax(maximo, v);
            // v/8 groups grey levels into 32 bands; a picture needs more than 8 bands and a spread
            // over 120 levels, so a plain fill fails.
            tons.insert(v / 8);
        }
    return maximo - minimo > 120 && tons.size() > 8;
}

} // namespace

class TestMapas final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void selector_data();
    void selector();
    void selectorInTheWindow_data();
    void selectorInTheWindow();
    void largePictureDragsToItsLimits();
    void smallPictureStaysAndKeepsThePointer();
    void fittingWaitsForTheFirstResize();
    void autoSizeFromTheMenu();
    void zoomAndDoubleClick();
    void userPhotographTakesPrecedence();
    void missingPictureSaysSo();
    void printsOrReportsTheFailure();
    void enterAndEscClose();
    void numbersWrittenInWords_data();
    void numbersWrittenInWords();
    void timelineFromTheText();
    void everyPictureExistsAndShowsSomething();

private:
    // A fresh user folder per test, so a picture one test saves never reaches another.
    std::unique_ptr<QTemporaryDir> usuario_;
};

void TestMapas::init() {
    usuario_ = std::make_unique<QTemporaryDir>();
    DefinePastas({programDir(), usuario_->path()});
    // Visor() is viewer state that outlives windows; resetting it starts auto-size and arming off.
    Visor() = EstadoVisor();
}

void TestMapas::cleanup() {
    // Removes the message hook, restores a printer a test may have replaced, and hides the shared
    // menu in case a test stopped while it was open.
    InterceptaMensagens({});
    RestauraImpressora();
    FrmMenu::instancia().MnArquiv1->hide();
    Visor() = EstadoVisor();
}

void TestMapas::selector_data() {
    QTest::addColumn<QString>("seletor");
    QTest::addColumn<bool>("fotos");
    QTest::addColumn<int>("indice");
    // The selector's number is 1-based and indice 0-based, so photos:5 is index 4.
    QTest::newRow("photos:5") << "photos:5" << true << 4;
    QTest::newRow("maps:1") << "maps:1" << false << 0;
    QTest::newRow("maps:11") << "maps:11" << false << 10;
    // Only the exact word photos selects photographs; anything else, Photos included, means maps.
    QTest::newRow("any other first field is maps") << "pictures:3" << false << 2;
    QTest::newRow("case counts") << "Photos:2" << false << 1;
    // Without a number the index is -1.
    QTest::newRow("no number") << "photos:" << true << -1;
    QTest::newRow("no field at all") << "" << false << -1;
    // Leading digits are read and the rest ignored: 17x gives 17, index 16.
    QTest::newRow("leading digits") << "photos:17x" << true << 16;
}

void TestMapas::selector() {
    QFETCH(QString, seletor);
    QFETCH(bool, fotos);
    QFETCH(int, indice);
    const Seletor s = LeSeletor(seletor);
    QCOMPARE(s.fotos, fotos);
    QCOMPARE(s.indice, indice);
    // TextoSeletor builds text that LeSeletor reads back: photos 5 returns index 4.
    QCOMPARE(LeSeletor(TextoSeletor(true, 5)).indice, 4);
}

void TestMapas::selectorInTheWindow_data() {
    QTest::addColumn<QString>("seletor");
    QTest::addColumn<int>("itens");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("arquivo");
    // itens is the length of the list the kind fills: 17 photographs or 11 maps.
    QTest::newRow("photos:5") << "photos:5" << 17 << "Nile River"
                              << "nile.jpg";
    QTest::newRow("maps:1") << "maps:1" << 11 << "Timeline From Creation of Adam to end of Flood"
                            << "map1.jpg";
    QTest::newRow("photos:17") << "photos:17" << 17 << "Island of Patmos"
                               << "patmos.jpg";
    QTest::newRow("other kind") << "tours:9" << 11 << "Paul's First Mossionary Journey"
                                << "map9.jpg";
    // One past the last photograph selects nothing and loads no picture.
    QTest::newRow("beyond the list") << "photos:18" << 17 << ""
                                     << "";
}

void TestMapas::selectorInTheWindow() {
    QFETCH(QString, seletor);
    QFETCH(int, itens);
    QFETCH(QString, titulo);
    QFETCH(QString, arquivo);
    auto visor = abreVisor(seletor);
    QVERIFY(visor);
    QCOMPARE(visor->List1->count(), itens);
    if (titulo.isEmpty()) {
        QVERIFY(visor->List1->selectedItems().isEmpty());
        QVERIFY(visor->figura().isNull());
        return;
    }
    QCOMPARE(visor->List1->currentItem()->text(), titulo);
    QCOMPARE(visor->windowTitle(), titulo);
    const QImage esperada(QDir(programDir()).filePath(arquivo));
    QVERIFY(!esperada.isNull());
    // The picture is loaded and shown at its own size, compared with the file read directly.
    QCOMPARE(visor->figura().size(), esperada.size());
    QCOMPARE(visor->Image1->size(), esperada.size());
    // Choosing another item with the mouse shows that one.
    QListWidgetItem* outro = visor->List1->item(1);
    QTest::mouseClick(visor->List1->viewport(), Qt::LeftButton, {},
                      visor->List1->visualItemRect(outro).center());
    QCOMPARE(visor->windowTitle(), outro->text());
}

void TestMapas::largePictureDragsToItsLimits() {
    auto visor = abreVisor(QStringLiteral("maps:2"));
    QVERIFY(visor);
    const QSize area = visor->Picture1->size();
    const QSize imagem = visor->Image1->size();
    QVERIFY(imagem.width() > area.width() && imagem.height() > area.height());
    // A picture larger than its area gets a bitmap cursor; pictures that fit get none (see the
    // WA_SetCursor checks elsewhere).
    QCOMPARE(visor->Image1->cursor().shape(), Qt::BitmapCursor);

    // Down and right as far as it goes: the corner stops at the area's corner.
    arrasta(*visor, QPoint(40, 40), QPoint(imagem.width(), imagem.height()));
    // Moving by the whole picture would leave a gap, so the position is clamped at (0,0);
    // modoArrasto returns to 0 after the release.
    QCOMPARE(visor->Image1->pos(), QPoint(0, 0));
    QCOMPARE(visor->modoArrasto(), 0);

    // A short drag moves it by as much as the pointer moved.
    arrasta(*visor, QPoint(300, 200), QPoint(-120, -70));
    QCOMPARE(visor->Image1->pos(), QPoint(-120, -70));

    // Up and left as far as it goes: the far corner stops at the area's far corner.
    arrasta(*visor, QPoint(300, 200), QPoint(-imagem.width(), -imagem.height()));
    // The far limit keeps the picture's far corner on the area's: an area 600 wide and a picture
    // 1000 wide stop at x = -400.
    QCOMPARE(visor->Image1->pos(),
             QPoint(area.width() - imagem.width(), area.height() - imagem.height()));
    QCOMPARE(visor->Image1->size(), imagem);
}

void TestMapas::smallPictureStaysAndKeepsThePointer() {
    // A user picture with the file name of photos:1 replaces it, so a picture smaller than the
    // area can be tested.
    QDir(usuario_->path()).mkpath(QStringLiteral("pictures"));
    QImage pequena(200, 150, QImage::Format_RGB32);
    pequena.fill(Qt::darkGreen);
    QVERIFY(pequena.save(usuario_->filePath(QStringLiteral("pictures/ararat.jpg"))));
    auto visor = abreVisor(QStringLiteral("photos:1"));
    QVERIFY(visor);
    QCOMPARE(visor->Image1->size(), QSize(200, 150));
    const QPoint centrada((visor->Picture1->width() - 200) / 2,
                          (visor->Picture1->height() - 150) / 2);
    QCOMPARE(visor->Image1->pos(), centrada);
    // No cursor is set, since a picture that fits cannot be dragged.
    QVERIFY(!visor->Image1->testAttribute(Qt::WA_SetCursor));
    QTest::mousePress(visor->Image1, Qt::LeftButton, {}, QPoint(50, 50));
    // During the press on a fitting picture, modoArrasto reads 2, yet the drag below leaves it
    // where it is.
    QCOMPARE(visor->modoArrasto(), 2);
    QTest::mouseRelease(visor->Image1, Qt::LeftButton, {}, QPoint(50, 50));
    arrasta(*visor, centrada + QPoint(50, 50), QPoint(150, 100));
    QCOMPARE(visor->Image1->pos(), centrada);
    QVERIFY(!visor->Image1->testAttribute(Qt::WA_SetCursor));
}

void TestMapas::fittingWaitsForTheFirstResize() {
    // The rule itself, step by step.
    EstadoVisor estado;
    estado.autoDimensiona = true;
    estado.tamanhoCarregado = QSize(2000, 1000);
    const QSize natural(2000, 1000);
    const QRect proprio(QPoint(-700, -300), natural);
    // With auto-size on and the picture at its loaded size, the first call returns the rectangle
    // unchanged and only arms the fitting.
    QCOMPARE(Dispoe(proprio, natural, QSize(600, 400), estado), proprio);
    // Armed, the next call fits: 2000×1000 into 600×400 scales by 600/2000 to 600×300 at y =
    // (400-300)/2 = 50; 1000×2000 scales by 400/2000 to 200×400 at x = (600-200)/2 = 200.
    QVERIFY(estado.ajusteArmado);
    // Wider than tall: the width fills the area and the height follows, centred.
    QCOMPARE(Dispoe(proprio, natural, QSize(600, 400), estado), QRect(0, 50, 600, 300));
    // Taller area than picture: the height fills it.
    QCOMPARE(Dispoe(QRect(-200, -800, 1000, 2000), QSize(1000, 2000), QSize(600, 400), estado),
             QRect(200, 0, 200, 400));
    // A picture no longer at its loaded size does not arm the fitting.
    EstadoVisor outro;
    outro.autoDimensiona = true;
    outro.tamanhoCarregado = QSize(10, 10);
    // tamanhoCarregado differs from the natural size, so the call changes nothing and leaves the
    // state unarmed.
    QCOMPARE(Dispoe(proprio, natural, QSize(600, 400), outro), proprio);
    QVERIFY(!outro.ajusteArmado);

    // In the window: with auto-size on, a new viewer shows its picture at its
    // own size; the first resize after that fits it.
    Visor().autoDimensiona = true;
    // Both flags are set on the shared state before the viewer exists, so it opens under them.
    Visor().ajusteArmado = true;
    auto visor = abreVisor(QStringLiteral("maps:3"));
    QVERIFY(visor);
    const QSize proprioTamanho = visor->figura().size();
    QCOMPARE(visor->Image1->size(), proprioTamanho);
    visor->resize(700, 500);
    // Layout follows the resize through the event loop, so QTRY waits until the area reaches the
    // new height.
    QTRY_COMPARE(visor->Picture1->size().height(), 500);
    const QSize area = visor->Picture1->size();
    QCOMPARE(visor->Image1->height(), area.height());
    // Fitted by height, the width scales by area height over picture height, with integer
    // division.
    QCOMPARE(visor->Image1->width(),
             proprioTamanho.width() * area.height() / proprioTamanho.height());
    QVERIFY(!visor->Image1->testAttribute(Qt::WA_SetCursor));
}

void TestMapas::autoSizeFromTheMenu() {
    auto visor = abreVisor(QStringLiteral("maps:6"), QSize(700, 500));
    QVERIFY(visor);
    FrmMenu& menu = FrmMenu::instancia();
    QVERIFY(!Visor().autoDimensiona);
    // MnAuto flips the shared autoDimensiona flag and its own check mark.
    clicaMenu(*visor, menu.MnAuto);
    QVERIFY(Visor().autoDimensiona);
    QVERIFY(menu.MnAuto->isChecked());
    // Turned on, the first layout only arms; the next resize fits.
    const QSize natural = visor->figura().size();
    QCOMPARE(visor->Image1->size(), natural);
    visor->resize(760, 520);
    QTRY_COMPARE(visor->Picture1->height(), 520);
    QVERIFY(visor->Image1->width() <= visor->Picture1->width());
    QVERIFY(visor->Image1->height() <= visor->Picture1->height());
    // Fitted inside the area, one side touches the area's edge, whichever side limits.
    QVERIFY(visor->Image1->width() == visor->Picture1->width() ||
            visor->Image1->height() == visor->Picture1->height());

    // Off again: the picture at its own size, centred.
    clicaMenu(*visor, menu.MnAuto);
    QVERIFY(!Visor().autoDimensiona);
    QCOMPARE(visor->Image1->size(), natural);
    QCOMPARE(visor->Image1->pos(), QPoint((visor->Picture1->width() - natural.width()) / 2,
                                          (visor->Picture1->height() - natural.height()) / 2));
}

void TestMapas::zoomAndDoubleClick() {
    auto visor = abreVisor(QStringLiteral("maps:9"));
    QVERIFY(visor);
    const QSize natural = visor->figura().size();
    const QSize area = visor->Picture1->size();
    // A double click fits the whole picture, another brings its own size back.
    QTest::mouseDClick(visor->Image1, Qt::LeftButton, {}, QPoint(100, 100));
    // Ajusta gives the fitted rectangle that the first double click must produce.
    QCOMPARE(visor->Image1->geometry(), Ajusta(natural, area));
    QVERIFY(!visor->Image1->testAttribute(Qt::WA_SetCursor));
    QTest::mouseDClick(visor->Image1, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(visor->Image1->size(), natural);

    // Ctrl+wheel zooms around the pointer: the point under it stays there.
    const QPoint ponteiro(200, 150); // in the picture area
    const QPoint naImagem = visor->Image1->mapFrom(visor->Picture1, ponteiro);
    // The pointer's position as a fraction of the picture, used to find the same picture point
    // after zooming.
    const QPointF relativo(double(naImagem.x()) / visor->Image1->width(),
                           double(naImagem.y()) / visor->Image1->height());
    // An angle delta of -120 is one wheel notch towards the user; with Ctrl it zooms out, so the
    // picture ends smaller than its own size.
    QWheelEvent roda(QPointF(naImagem), visor->Image1->mapToGlobal(QPointF(naImagem)), QPoint(),
                     QPoint(0, -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(visor->Image1, &roda);
    QVERIFY(visor->Image1->width() < natural.width());
    const QPointF depois(visor->Image1->x() + relativo.x() * visor->Image1->width(),
                         visor->Image1->y() + relativo.y() * visor->Image1->height());
    // Rounding in the new geometry allows up to 2 pixels of drift.
    QVERIFY2(qAbs(depois.x() - ponteiro.x()) <= 2 && qAbs(depois.y() - ponteiro.y()) <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(depois.x()).arg(depois.y())));
    // Without Ctrl the wheel does not zoom.
    const QSize antes = visor->Image1->size();
    QWheelEvent semCtrl(QPointF(naImagem), visor->Image1->mapToGlobal(QPointF(naImagem)), QPoint(),
                        QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(visor->Image1, &semCtrl);
    QCOMPARE(visor->Image1->size(), antes);
}

void TestMapas::userPhotographTakesPrecedence() {
    QDir(usuario_->path()).mkpath(QStringLiteral("pictures"));
    QImage foto(3000, 2000, QImage::Format_RGB32);
    foto.fill(QColor(10, 120, 200));
    QVERIFY(foto.save(usuario_->filePath(QStringLiteral("pictures/nile.jpg"))));
    // CaminhoFigura looks in the user's pictures folder first; Jordan.jpg is not there, so it
    // comes from programDir().
    QCOMPARE(CaminhoFigura(QStringLiteral("nile.jpg")),
             usuario_->filePath(QStringLiteral("pictures/nile.jpg")));
    QCOMPARE(CaminhoFigura(QStringLiteral("Jordan.jpg")),
             QDir(programDir()).filePath(QStringLiteral("Jordan.jpg")));
    auto visor = abreVisor(QStringLiteral("photos:5"));
    QVERIFY(visor);
    // The viewer loads the user's 3000×2000 photograph, not the shipped one.
    QCOMPARE(visor->figura().size(), QSize(3000, 2000));
}

void TestMapas::missingPictureSaysSo() {
    QTemporaryDir vazio;
    // Both folders point at an empty folder, so no picture can be found.
    DefinePastas({vazio.path(), vazio.path()});
    auto visor = abreVisor(QStringLiteral("photos:6"));
    QVERIFY(visor);
    QVERIFY(visor->figura().isNull());
    QVERIFY(visor->Image1->isVisible());
    // The label gives the entry's name, a blank line, then the notice, and covers the whole area.
    QCOMPARE(visor->Image1->text(), QStringLiteral("Jordan River\n\npicture not found"));
    QCOMPARE(visor->Image1->geometry(), visor->Picture1->rect());
    // Nothing to drag, and the menu's commands do not fail on it.
    arrasta(*visor, QPoint(50, 50), QPoint(100, 100));
    QCOMPARE(visor->Image1->geometry(), visor->Picture1->rect());
    QCOMPARE(visor->modoArrasto(), 0);
}

void TestMapas::printsOrReportsTheFailure() {
    QTemporaryDir saida;
    const QString pdf = saida.filePath(QStringLiteral("mapa.pdf"));
    DefineImpressoraPdf(pdf);
    QList<Mensagem> mensagens;
    // Messages are captured and answered with RespOk, so no dialog waits for a user.
    InterceptaMensagens([&](const Mensagem& m) {
        mensagens << m;
        return int(RespOk);
    });
    auto visor = abreVisor(QStringLiteral("maps:5"));
    QVERIFY(visor);
    clicaMenu(*visor, FrmMenu::instancia().MnImprimir);
    QVERIFY(mensagens.isEmpty());
    QVERIFY(QFileInfo(pdf).size() > 10000);

    // With no printer, the same command reports one message whose text starts with the error line
    // and a blank line.
    DefineSemImpressora();
    clicaMenu(*visor, FrmMenu::instancia().MnImprimir);
    QCOMPARE(mensagens.size(), 1);
    QVERIFY(mensagens[0].texto.startsWith(QStringLiteral("Error 484\n\n")));
}

void TestMapas::enterAndEscClose() {
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // Allocated with new and watched by a QPointer: Return, keypad Enter and Esc must each
        // close and delete it.
        auto* visor = new Form2;
        QPointer<Form2> vivo(visor);
        visor->Label1->setText(QStringLiteral("maps:4"));
        visor->show();
        QApplication::setActiveWindow(visor);
        QVERIFY(QTest::qWaitForWindowActive(visor));
        QTest::keyClick(visor->List1, tecla);
        QTRY_VERIFY(!vivo);
    }
    // Fechar in the menu closes the viewer that popped it up.
    auto* visor = new Form2;
    QPointer<Form2> vivo(visor);
    visor->Label1->setText(QStringLiteral("maps:4"));
    visor->show();
    QApplication::setActiveWindow(visor);
    QVERIFY(QTest::qWaitForWindowActive(visor));
    // The menu pops up over this viewer, and Fechar closes that viewer.
    clicaMenu(*visor, FrmMenu::instancia().MnFechar);
    QTRY_VERIFY(!vivo);
}

void TestMapas::numbersWrittenInWords_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QList<double>>("numeros");
    // Number words joined by "and" add up: nine hundred sixty and nine is 900+60+9 = 969.
    QTest::newRow("compound") << "were nine hundred sixty and nine years" << QList<double>{969};
    QTest::newRow("article") << "lived an hundred eighty and two years" << QList<double>{182};
    // A score is 20: threescore and ten is 3×20+10 = 70, and fourscore is 80.
    QTest::newRow("score") << "threescore and ten; fourscore" << QList<double>{70, 80};
    // Ordinals count too: six hundredth and first is 601, and first is 1.
    QTest::newRow("ordinal") << "in the six hundredth and first year, in the first month"
                             << QList<double>{601, 1};
    QTest::newRow("half") << "a cubit and a half shall be the breadth" << QList<double>{1.5};
    // "the one" is not read as a count, so only five comes back.
    QTest::newRow("the one") << "the height of the one chapiter was five cubits"
                             << QList<double>{5};
    // thousand multiplies the words before it: 2×1000 + 300 = 2300.
    QTest::newRow("thousand") << "two thousand and three hundred days" << QList<double>{2300};
    QTest::newRow("none") << "And God said, Let there be light" << QList<double>{};
}

void TestMapas::numbersWrittenInWords() {
    QFETCH(QString, texto);
    QFETCH(QList<double>, numeros);
    QCOMPARE(NumerosDoVerso(texto), numeros);
    // With a unit given, only the number tied to it is returned: seven for cubits, not the ordinal
    // third.
    QCOMPARE(
        NumerosDoVerso(QStringLiteral("the third was seven cubits broad"), QStringLiteral("cubit")),
        QList<double>{7});
}

void TestMapas::timelineFromTheText() {
    const QString velho = leArquivo(QDir(programDir()).filePath(QStringLiteral("old.txt")));
    QVERIFY(!velho.isEmpty());
    // VersoDe takes book, chapter and verse, here Genesis 7:6.
    QCOMPARE(VersoDe(velho, 1, 7, 6),
             QStringLiteral("And Noah was six hundred years old when the flood of waters was "
                            "upon the earth."));
    const Cronologia c = CalculaCronologia(velho);
    QVERIFY(c.valida());
    // Years count from Adam's creation as 0: Noah, born in 1056, is six hundred at the Flood, so
    // 1056+600 = 1656; fimDiluvio is the year after.
    QCOMPARE(c.diluvio, 1656);
    QCOMPARE(c.fimDiluvio, 1657);
    struct Esperado {
        const char* nome;
        int nascimento, morte;
        bool arrebatado;
    };
    // Each death is birth plus lifespan: Seth 130+912 = 1042; Enoch is marked arrebatado and ends
    // at 622+365 = 987.
    const Esperado esperados[] = {
        {"Adam", 0, 930, false},          {"Seth", 130, 1042, false},
        {"Enos", 235, 1140, false},       {"Cainan", 325, 1235, false},
        {"Mahalaleel", 395, 1290, false}, {"Jared", 460, 1422, false},
        {"Enoch", 622, 987, true},        {"Methuselah", 687, 1656, false},
        {"Lamech", 874, 1651, false},     {"Noah", 1056, 2006, false},
        {"Shem", 1558, 2158, false},
    };
    QCOMPARE(c.vidas.size(), qsizetype(std::size(esperados)));
    for (qsizetype i = 0; i < c.vidas.size(); ++i) {
        const Vida& v = c.vidas[i];
        QCOMPARE(v.nome, QString::fromLatin1(esperados[i].nome));
        QCOMPARE(v.nascimento, esperados[i].nascimento);
        QCOMPARE(v.morte, esperados[i].morte);
        QCOMPARE(v.arrebatado, esperados[i].arrebatado);
    }
    // Methuselah dies in the year of the Flood.
    QCOMPARE(c.vidas[7].morte, c.diluvio);
    // A text without Genesis 5 gives no chronology rather than wrong years.
    QVERIFY(!CalculaCronologia(QStringLiteral(">Genesis [1]\r\n1 In the beginning\r\n>")).valida());
}

void TestMapas::everyPictureExistsAndShowsSomething() {
    QStringList arquivos;
    for (const Figura& f : TabelaMapas())
        arquivos << QString::fromLatin1(f.arquivo);
    for (const Figura& f : TabelaFotos())
        arquivos << QString::fromLatin1(f.arquivo);
    // The two tables hold 28 entries between them; the 13 dictionary pictures n*.png are added
    // after the count.
    QCOMPARE(arquivos.size(), 28);
    for (int n : {1, 2, 5, 7, 8, 9, 10, 11, 12, 16, 19, 20, 21})
        arquivos << QStringLiteral("n%1.png").arg(n);
    for (const QString& arquivo : arquivos) {
        // QImageReader reports in errorString why a file could not be read.
        QImageReader leitor(QDir(programDir()).filePath(arquivo));
        const QImage imagem = leitor.read();
        QVERIFY2(!imagem.isNull(),
                 qPrintable(arquivo + QStringLiteral(": ") + leitor.errorString()));
        // Maps and plates are worth dragging; the dictionary's fit its pane.
        if (arquivo.endsWith(QLatin1String(".jpg")))
            QVERIFY2(qMax(imagem.width(), imagem.height()) >= 2000, qPrintable(arquivo));
        else
            QVERIFY2(imagem.width() >= 400 && imagem.width() <= 800, qPrintable(arquivo));
        // temConteudo rejects blank or near-uniform pictures.
        QVERIFY2(temConteudo(imagem), qPrintable(arquivo));
    }
}

LUMORA_TEST(TestMapas);
#include "tst_mapas.moc"
