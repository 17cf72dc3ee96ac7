#include "TestMain.h"

#include "foundation/Apresenta.h"
#include "foundation/Config.h"
#include "foundation/Inicio.h"
#include "foundation/Pastas.h"
#include "shell/Principal.h"

#include <QDate>
#include <QLabel>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

class TestStartup final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splashLabels();
    void firstStartWritesConfig();
    void savedSkinKept();
};

void TestStartup::splashLabels() {
    Apresenta splash;
    QCOMPARE(splash.Label5->text(), QStringLiteral("Version ") + VersaoPrograma());
    QVERIFY(VersaoPrograma().count(u'.') == 2);
    QVERIFY(splash.Label2->text().contains(QString::number(QDate::currentDate().year())));
    QCOMPARE(splash.Label7->text(), QStringLiteral("King James Version"));
    QCOMPARE(splash.size(), QSize(700, 240));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash.windowType(), Qt::SplashScreen);
}

void TestStartup::firstStartWritesConfig() {
    QTemporaryDir dir;
    DefinePastas({dir.path(), dir.path()});
    CriaPastasTrabalho();
    Principal principal;
    QCOMPARE(principal.windowTitle(), QStringLiteral("Kestrin - Lumora"));
    QVERIFY(principal.mdiArea() != nullptr);
    QVERIFY(principal.skinAtual() == 1 || principal.skinAtual() == 5);
    QCOMPARE(LeConfig(QStringLiteral("skin"), QStringLiteral("TipoNew"), ArquivoConfig()),
             QString::number(principal.skinAtual()));
    QCOMPARE(LeConfig(QStringLiteral("Self"), QStringLiteral("Register"), ArquivoConfig()),
             QStringLiteral("S"));
}

void TestStartup::savedSkinKept() {
    QTemporaryDir dir;
    DefinePastas({dir.path(), dir.path()});
    QVERIFY(GravaSkin(9));
    Principal principal;
    QCOMPARE(principal.skinAtual(), 9);
}

LUMORA_TEST(TestStartup);
#include "tst_startup.moc"
