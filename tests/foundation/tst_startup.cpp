/*
 * Checks the Apresenta splash window built with no arguments: its version, year and translation
 * labels, its fixed 700 by 240 size, and that it is a frameless splash-screen window.
 */
#include "TestMain.h"

#include "foundation/Apresenta.h"
#include "foundation/Config.h"
#include "foundation/Inicio.h"
#include "foundation/Pastas.h"

#include <QDate>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

class TestStartup final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splashLabels();
};

void TestStartup::splashLabels() {
    Apresenta splash;
    QCOMPARE(splash.Label5->text(), QStringLiteral("Version ") + VersaoPrograma());
    // Exactly two points, as in 1.2.3, so the version has three parts.
    QVERIFY(VersaoPrograma().count(u'.') == 2);
    QVERIFY(splash.Label2->text().contains(QString::number(QDate::currentDate().year())));
    QCOMPARE(splash.Label7->text(), QStringLiteral("King James Version"));
    QCOMPARE(splash.size(), QSize(700, 240));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash.windowType(), Qt::SplashScreen);
}

LUMORA_TEST(TestStartup);
#include "tst_startup.moc"
