/*
 * Qt Test checks for the promise box FrmPromessas and its table functions: the numbered promise
 * table, how a uniform number in [0,1) picks a promise, redrawing on a click of the reference,
 * storing the start-up choice when the box closes, the slide-in and the modal entry point. Random
 * numbers are injected through DefineFontePromessas, so each draw is predictable. The stored
 * choice is read back through clsRegistryAccess. Every test starts with the settings file removed,
 * and messages are captured and answered with RespOk, so no dialog waits for a user.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "collections/FrmPromessas.h"
#include "collections/PromessasLogica.h"
#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Trecho.h"
#include "settings/clsRegistryAccess.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

const QString nomeValor = QStringLiteral("Promessas");

// "<missing>" comes back when no value exists, which tells an absent value from an empty one.
QString valorGravado() {
    return clsRegistryAccess().ReadString(QStringLiteral("HKLM\\Software\\Kestrin\\Lumora"),
                                          nomeValor, QStringLiteral("<missing>"));
}

// A random source that hands out the given numbers in turn.
std::function<double()> sequencia(QList<double> valores) {
    // The counter is shared, so every copy of the returned function advances the same position.
    // The modulo wraps: {0.0, 0.5} gives 0.0, 0.5, 0.0, and so on.
    auto i = std::make_shared<qsizetype>(0);
    return [valores, i] { return valores[(*i)++ % valores.size()]; };
}

// The largest double below 1.0, the top end of a uniform draw in [0,1).
const double quaseUm = std::nextafter(1.0, 0.0);

} // namespace

class TestPromessas final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void table();
    void draw_data();
    void draw();
    void everyPromiseResolves();
    void referenceDrawsAgain();
    void choiceStoredOnClose_data();
    void choiceStoredOnClose();
    void slidesUpToTheMiddle();
    void mostraIsModalAndSingle();

private:
    // Messages passed to the interceptor during the current test; init empties it.
    QList<Mensagem> messages_;
};

void TestPromessas::initTestCase() {
    FrmBib::instance().carrega(programDir());
    // Each message is recorded and answered at once with RespOk, so no dialog blocks the run.
    InterceptaMensagens([this](const Mensagem& m) {
        messages_ << m;
        return int(RespOk);
    });
}

void TestPromessas::init() {
    // Removing the settings file means each test begins with no stored choice.
    QFile::remove(clsRegistryAccess().arquivo());
    messages_.clear();
}

void TestPromessas::cleanup() {
    // Drops the injected random source so it does not carry into the next test.
    DefineFontePromessas({});
    QFile::remove(clsRegistryAccess().arquivo());
}

void TestPromessas::table() {
    QCOMPARE(Promessa(1), QStringLiteral("Psalms 1:1"));
    QCOMPARE(Promessa(56), QStringLiteral("I Corinthians 16:13"));
    QCOMPARE(Promessa(131), QStringLiteral("Ephesians 2:8"));
    // Numbers outside 1 to 131 give an empty string.
    QCOMPARE(Promessa(0), QString());
    QCOMPARE(Promessa(132), QString());
    // Fourteen promises stand twice.
    QHash<QString, int> vezes;
    for (int n = 1; n <= TotalPromessas; ++n)
        ++vezes[Promessa(n)];
    // 131 entries with 117 distinct texts: 14 texts appear twice and 103 once, since 103 + 2 × 14
    // = 131.
    QCOMPARE(vezes.size(), 117);
    QCOMPARE(std::count(vezes.cbegin(), vezes.cend(), 2), 14);
    QCOMPARE(vezes.value(QStringLiteral("Matthew 5:3")), 2);
    QCOMPARE(ChavePromessas(), QStringLiteral("HKLM\\Software\\Kestrin\\Lumora"));
}

void TestPromessas::draw_data() {
    QTest::addColumn<double>("uniforme");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("verso");
    // The rows fit number = floor(u × 131) + 1. For example, 0.0 gives 1, quaseUm × 131 stays
    // below 131 and gives 131, and 55.5/131 gives 55.5, so 56.
    QTest::newRow("lowest") << 0.0 << 1 << "Psalms 1:1"
                            << "Blessed is the man that walketh not in the counsel of the "
                               "ungodly, nor standeth in the way of sinners, nor sitteth in the "
                               "seat of the scornful.";
    QTest::newRow("highest") << quaseUm << 131 << "Ephesians 2:8"
                             << "For by grace are ye saved through faith; and that not of "
                                "yourselves: it is the gift of God:";
    // 55.5/131 lies mid-interval, away from the edges where rounding of u × 131 could tip the
    // result.
    QTest::newRow("two-word book") << 55.5 / 131 << 56 << "I Corinthians 16:13"
                                   << "Watch ye, stand fast in the faith, quit you like men, be "
                                      "strong.";
}

void TestPromessas::draw() {
    QFETCH(double, uniforme);
    QFETCH(int, numero);
    QFETCH(QString, referencia);
    QFETCH(QString, verso);
    QCOMPARE(SorteiaPromessa(uniforme), numero);
    // The box draws with the same constant value, so its number must equal what SorteiaPromessa
    // returned.
    DefineFontePromessas([uniforme] { return uniforme; });
    FrmPromessas box;
    QCOMPARE(box.numero(), numero);
    QCOMPARE(box.Label2->text(), referencia);
    QCOMPARE(box.Label1->text(), verso);
    // The reference stays whole inside the box.
    QVERIFY(box.rect().contains(box.Label2->geometry()));
}

void TestPromessas::everyPromiseResolves() {
    QStringList falhas;
    for (int n = 1; n <= TotalPromessas; ++n) {
        QString ref = Promessa(n);
        // SeparaReferencia is handed ref, so the fault message rebuilds the text from Promessa(n).
        // An empty record or an empty verse counts as a fault, and all faults are listed together.
        const QString record = SeparaReferencia(ref);
        if (record.isEmpty() || PegaVerso(record).isEmpty())
            falhas << QStringLiteral("%1 \"%2\"").arg(n).arg(Promessa(n));
    }
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
}

void TestPromessas::referenceDrawsAgain() {
    // Traced: the box opens on 0.0 → 1. Clicks then draw 0.5 → 66, quaseUm → 131 and 85/131 → 86,
    // and the wrapped 0.0 → 1 again.
    DefineFontePromessas(sequencia({0.0, 0.5, quaseUm, 85.0 / 131}));
    FrmPromessas box;
    box.show();
    QCOMPARE(box.numero(), 1);
    const int esperados[] = {66, 131, 86, 1};
    for (int n : esperados) {
        QTest::mouseClick(box.Label2, Qt::LeftButton);
        QCOMPARE(box.numero(), n);
        QCOMPARE(box.Label2->text(), Promessa(n));
        QCOMPARE(box.Label1->text(), TextoPromessa(n));
        // The box stays open after each redraw.
        QVERIFY(box.isVisible());
    }
    QCOMPARE(box.Label2->text(), QStringLiteral("Psalms 1:1"));
    // Only closing writes the choice.
    QCOMPARE(valorGravado(), QStringLiteral("<missing>"));
}

void TestPromessas::choiceStoredOnClose_data() {
    QTest::addColumn<QString>("antes");
    QTest::addColumn<bool>("marcadaAoAbrir");
    QTest::addColumn<QString>("marca"); // what the user clicks to toggle the box, if anything
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<QString>("depois");
    // Columns: the value stored before ("" writes nothing), whether Check1 opens ticked, the
    // widget clicked to toggle it, the label clicked to close, and the value stored after.
    QTest::newRow("never stored, left, X") << "" << false << ""
                                           << "Label6"
                                           << "no";
    QTest::newRow("never stored, ticked, verse") << "" << false << "Check1"
                                                 << "Label1"
                                                 << "yes";
    QTest::newRow("yes, left, X") << "yes" << true << ""
                                  << "Label6"
                                  << "yes";
    QTest::newRow("yes, unticked, verse") << "yes" << true << "Check1"
                                          << "Label1"
                                          << "no";
    // Clicking Label3 must toggle Check1 just as clicking the box does.
    QTest::newRow("no, ticked by its label") << "no" << false << "Label3"
                                             << "Label6"
                                             << "yes";
    // "Yes" with a capital does not tick the box, and closing unticked stores "no".
    QTest::newRow("other text is not ticked") << "Yes" << false << ""
                                              << "Label6"
                                              << "no";
}

void TestPromessas::choiceStoredOnClose() {
    QFETCH(QString, antes);
    QFETCH(bool, marcadaAoAbrir);
    QFETCH(QString, marca);
    QFETCH(QString, fecha);
    QFETCH(QString, depois);
    if (!antes.isEmpty())
        QVERIFY(clsRegistryAccess().WriteString(ChavePromessas(), nomeValor, antes) != 0);
    FrmPromessas box;
    box.show();
    QCOMPARE(box.Check1->isChecked(), marcadaAoAbrir);
    if (!marca.isEmpty()) QTest::mouseClick(box.findChild<QWidget*>(marca), Qt::LeftButton);
    // The box flips exactly when something was clicked. Opening unticked and clicked gives false
    // != true, ticked; opening ticked and clicked gives true != true, unticked.
    QCOMPARE(box.Check1->isChecked(), marcadaAoAbrir != !marca.isEmpty());
    QTest::mouseClick(box.findChild<QLabel*>(fecha), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(valorGravado(), depois);
    // PromessasAoIniciar is true only for a stored "yes".
    QCOMPARE(PromessasAoIniciar(), depois == u"yes");
    QVERIFY(messages_.isEmpty());
}

void TestPromessas::slidesUpToTheMiddle() {
    FrmPromessas box;
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    // Before showing, the box sits on the first row below the available area (QRect::bottom() is
    // top + height − 1), centred across its width.
    QCOMPARE(box.y(), tela.bottom() + 1);
    QCOMPARE(box.x(), tela.x() + (tela.width() - box.width()) / 2);
    box.show();
    QVERIFY(box.deslizando());
    // Any key ends the slide at once.
    QTest::keyClick(&box, Qt::Key_Shift);
    QVERIFY(!box.deslizando());
    // Once stopped, the box is centred vertically: with an area at 0 of height 1040 and a box 300
    // high, y is 370.
    QCOMPARE(box.y(), tela.y() + (tela.height() - box.height()) / 2);
}

void TestPromessas::mostraIsModalAndSingle() {
    DefineFontePromessas([] { return 0.0; });
    QPointer<FrmPromessas> vista;
    bool modal = false;
    int abertas = 0;
    // mostra runs the box modally and returns only after it closes. These checks therefore run
    // from a zero-delay timer that fires inside its event loop, and the timer closes the box by
    // clicking Label6.
    QTimer::singleShot(0, this, [&] {
        vista = FrmPromessas::aberta();
        if (!vista) return;
        modal = vista->isVisible() && QApplication::activeModalWidget() == vista;
        // A second request while it is open only brings it forward.
        FrmPromessas::mostra(nullptr);
        // Counting visible boxes among the top-level widgets shows whether the second call opened
        // another box.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmPromessas*>(w) && w->isVisible()) ++abertas;
        QTest::mouseClick(vista->Label6, Qt::LeftButton);
    });
    FrmPromessas::mostra(nullptr);
    QVERIFY(modal);
    QCOMPARE(abertas, 1);
    // Closed and gone, its choice written.
    QVERIFY(vista.isNull());
    QCOMPARE(FrmPromessas::aberta(), nullptr);
    // Nothing was ticked and init removed the settings file, so closing stores "no".
    QCOMPARE(valorGravado(), QStringLiteral("no"));
}

LUMORA_TEST(TestPromessas);
#include "tst_promessas.moc"
