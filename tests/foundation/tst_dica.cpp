/*
 * Checks the tip dialog FrmDica: its fixed texts and window flags, that it fits its text under a
 * parent's style sheet, that OK, Enter and Escape close it, and that mostraCentrado centres it
 * over a window or over a pane inside one. The tests that look at geometry or pixels show the
 * dialog and wait until it is exposed, because its size and painting are final only then.
 */
#include "TestMain.h"

#include "foundation/FrmDica.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestDica final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void texts();
    void fitsAndShowsTheHand_data();
    void fitsAndShowsTheHand();
    void okAndEscapeClose_data();
    void okAndEscapeClose();
    void mostraCentrado_data();
    void mostraCentrado();
};

void TestDica::texts() {
    FrmDica dica;
    QCOMPARE(dica.windowTitle(), QStringLiteral("Dica"));
    QCOMPARE(dica.Label1->text(),
             QStringLiteral("Nas telas do programa, Ao passar o cursor do mouse "
                            "sobre o texto, caso o cursor fique em forma de "
                            "mão;"));
    QCOMPARE(dica.Label2->text(), QStringLiteral("Exemplo:"));
    QCOMPARE(dica.Picture1->text(), QStringLiteral("guerras de Canaã;"));
    QCOMPARE(dica.Label3->text(), QStringLiteral("Significa que a palavra consta no dicionário;   "
                                                 "então clique para abrir o dicionário com a "
                                                 "definição da palavra. "));
    QCOMPARE(dica.Command1->text(), QStringLiteral("&OK"));
    QVERIFY(dica.Command1->isDefault());

    const Qt::WindowFlags flags = dica.windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void TestDica::fitsAndShowsTheHand_data() {
    QTest::addColumn<QString>("skin");
    QTest::newRow("no skin") << QString();
    // The skin sets a large font and dark label colours on the parent, which the tip inherits; the
    // tip must still fit and keep its own colours.
    QTest::newRow("skin with large fonts and dark labels")
        << "QWidget { font-size: 17pt; } QLabel { background: #202040; color: #f0f0f0; }";
}

void TestDica::fitsAndShowsTheHand() {
    QFETCH(QString, skin);
    QWidget janela;
    janela.setStyleSheet(skin);
    FrmDica dica(&janela);
    dica.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dica));

    // An equal minimum and maximum size means the size is fixed, and it must be at least 350 by
    // 112 pixels.
    QCOMPARE(dica.minimumSize(), dica.maximumSize());
    QVERIFY(dica.width() >= 350 && dica.height() >= 112);
    // A label is clipped when the height it needs at its width is more than the height it has.
    for (QLabel* label : {dica.Label1, dica.Label3})
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(label->objectName() + " is clipped"));
    QVERIFY(dica.Label2->font().bold());
    QCOMPARE(dica.Label2->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));

    // The example word must fit on one line inside Picture1's contents.
    const QRect area = dica.Picture1->contentsRect();
    const QFontMetrics fm(dica.Picture1->font());
    QVERIFY(area.width() >= fm.horizontalAdvance(dica.Picture1->text()));
    // Below the word only the hand is drawn: a black outline on the white box.
    const QImage image = dica.Picture1->grab().toImage();
    int escuros = 0;
    int claros = 0;
    // Scanning starts one pixel below the text row, so only the area where the hand is drawn is
    // counted; a gray value below 80 counts as dark.
    for (int y = area.top() + fm.height() + 1; y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            (qGray(image.pixel(x, y)) < 80 ? escuros : claros) += 1;
    // More than ten dark pixels shows that something is drawn. Over four light pixels per dark one
    // shows an outline on a light ground, not a filled or dark box.
    QVERIFY2(escuros > 10 && claros > 4 * escuros,
             qPrintable(QStringLiteral("%1 dark, %2 light").arg(escuros).arg(claros)));
}

void TestDica::okAndEscapeClose_data() {
    QTest::addColumn<int>("tecla");
    // 0 means clicking OK with the mouse; any other value is sent to the dialog as a key press.
    QTest::newRow("OK clicked") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestDica::okAndEscapeClose() {
    QFETCH(int, tecla);
    FrmDica dica;
    dica.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dica));
    if (tecla == 0)
        QTest::mouseClick(dica.Command1, Qt::LeftButton);
    else
        QTest::keyClick(&dica, Qt::Key(tecla));
    // Each of the three ways must leave the dialog hidden.
    QVERIFY(!dica.isVisible());
}

void TestDica::mostraCentrado_data() {
    QTest::addColumn<bool>("painel");
    QTest::newRow("over a window") << false;
    QTest::newRow("over a pane inside a window") << true;
}

void TestDica::mostraCentrado() {
    QFETCH(bool, painel);
    QWidget janela;
    // The pane sits in the lower right of the window, so the two targets have clearly different
    // centres. The window's centre is 350,250 from its top left; the pane's is 140,110 from its
    // own, which is 540,360 from the window's.
    janela.setGeometry(120, 90, 700, 500);
    QWidget pane(&janela);
    pane.setGeometry(400, 250, 280, 220);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QWidget* over = painel ? &pane : &janela;
    const auto centroDe = [](const QWidget* w) {
        return QPointF(w->mapToGlobal(QPoint(0, 0))) + QPointF(w->width(), w->height()) / 2;
    };
    const QPointF centro = centroDe(over);

    QPointF centroDica;
    // mostraCentrado shows the tip modally and returns only once it closes. A 5 ms timer therefore
    // finds the tip as the active modal widget, records its centre and clicks OK.
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] {
        auto* dica = qobject_cast<FrmDica*>(QApplication::activeModalWidget());
        // Ticks that come before the tip is up do nothing.
        if (!dica || !dica->isVisible()) return;
        centroDica = centroDe(dica);
        QTest::mouseClick(dica->Command1, Qt::LeftButton);
    });
    timer.start(5);
    FrmDica::mostraCentrado(over);
    // Half pixels are rounded down on each side.
    const QPointF desvio = centroDica - centro;
    QVERIFY2(qAbs(desvio.x()) <= 1 && qAbs(desvio.y()) <= 1,
             qPrintable(QStringLiteral("tip centred at %1,%2, window at %3,%4")
                            .arg(centroDica.x())
                            .arg(centroDica.y())
                            .arg(centro.x())
                            .arg(centro.y())));
}

LUMORA_TEST(TestDica);

#include "tst_dica.moc"
