/*
 * Checks that Esc closes a feature window from any of its controls, either standing alone or as a
 * sub-window in a QMdiArea beside a second window of the same kind. novaJanela builds a window by
 * name, escCloses_data lists window and control pairs with a flag for the frame case, and
 * escCloses runs once per row. Before each row init makes a fresh temporary folder holding a copy
 * of Books.dat and sets it as both folders; cleanup deletes it. Every message shown during the run
 * is answered Ok.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "collections/FrmAutoAjuda.h"
#include "collections/FrmComemorativos.h"
#include "collections/Profecias.h"
#include "collections/Temas.h"
#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "reader/Biblia.h"
#include "reference/FrmDic.h"
#include "search/Busca.h"
#include "search/Conta.h"
#include "search/FrmSelecionar.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns nullptr for a name it does not know, which the QVERIFY(w) in escCloses turns into a
// failure.
QWidget* novaJanela(const QString& nome) {
    if (nome == QLatin1String("Biblia")) return new Biblia;
    if (nome == QLatin1String("Busca")) return new Busca;
    if (nome == QLatin1String("FrmSelecionar")) return new FrmSelecionar;
    if (nome == QLatin1String("Conta")) return new Conta;
    if (nome == QLatin1String("Temas")) return new Temas(1);
    if (nome == QLatin1String("Profecias")) return new Profecias;
    if (nome == QLatin1String("FrmComemorativos")) return new FrmComemorativos;
    if (nome == QLatin1String("FrmAutoAjuda")) return new FrmAutoAjuda;
    if (nome == QLatin1String("FrmDic")) return new FrmDic;
    return nullptr;
}

} // namespace

// What every feature window does alike, through the window kit.
class TestJanelas final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void escCloses_data();
    void escCloses();

private:
    QTemporaryDir* dir_ = nullptr;
};

void TestJanelas::initTestCase() {
    FrmBib::instance().carrega(programDir());
    // Answering every message with RespOk keeps any message box from blocking a test.
    InterceptaMensagens([](const Mensagem&) { return int(RespOk); });
}

void TestJanelas::init() {
    // A new folder for each data row, so files written by one row never reach the next.
    dir_ = new QTemporaryDir;
    QFile::copy(programDir() + QStringLiteral("/Books.dat"),
                dir_->filePath(QStringLiteral("Books.dat")));
    DefinePastas({dir_->path(), dir_->path()});
    CriaPastasTrabalho();
}

void TestJanelas::cleanup() {
    delete dir_;
    dir_ = nullptr;
}

void TestJanelas::escCloses_data() {
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<bool>("noQuadro");
    // Every window kind appears at least once in each mode; the row name reads, for example,
    // "Biblia, Text1, in the frame".
    const struct {
        const char* janela;
        const char* controle;
        bool noQuadro;
    } casos[] = {
        {"Biblia", "Text1", true},
        {"Biblia", "RichTextBox2", false},
        {"Busca", "RichTextBox1", true},
        {"Busca", "Text1", false},
        {"FrmSelecionar", "Text1", true},
        {"FrmSelecionar", "RichTextBox1", false},
        {"Conta", "Check2", false},
        {"Conta", "Text1", true},
        {"Temas", "List1", true},
        {"Temas", "Rich1", false},
        {"Profecias", "List1", false},
        {"Profecias", "Rich2", true},
        {"FrmComemorativos", "Rich1", false},
        {"FrmComemorativos", "Combo1", true},
        {"FrmAutoAjuda", "List1", true},
        {"FrmAutoAjuda", "Rich1", false},
        {"FrmDic", "Text1", true},
        {"FrmDic", "RichTextBox1", false},
        {"FrmDic", "List1", false},
    };
    for (const auto& c : casos)
        QTest::addRow("%s, %s, %s", c.janela, c.controle, c.noQuadro ? "in the frame" : "alone")
            << QString::fromLatin1(c.janela) << QString::fromLatin1(c.controle) << c.noQuadro;
}

// Esc closes the window it was pressed in, from any of its controls, and
// only that window; in the frame no empty frame is left behind.
void TestJanelas::escCloses() {
    QFETCH(QString, janela);
    QFETCH(QString, controle);
    QFETCH(bool, noQuadro);

    QMdiArea area;
    area.resize(1000, 700);
    QPointer<QWidget> w = novaJanela(janela);
    QVERIFY(w);
    // The window must delete itself on close, or the QPointer would never turn null and the wait
    // below would time out.
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    QPointer<QWidget> outra;
    QPointer<QMdiSubWindow> sub;
    if (noQuadro) {
        // A second window of the same kind is added first, so an Esc that closed the wrong window
        // or every window would fail the checks at the end.
        outra = novaJanela(janela);
        area.addSubWindow(outra)->setAttribute(Qt::WA_DeleteOnClose);
        sub = area.addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        area.show();
        // Each sub-window is shown so that the chosen control inside it is visible and can take
        // focus.
        for (QMdiSubWindow* s : area.subWindowList())
            s->show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // The window under test is made active so the focus set below lands in it rather than in
        // the other sub-window.
        area.setActiveSubWindow(sub);
    } else {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    auto* alvo = w->findChild<QWidget*>(controle);
    QVERIFY2(alvo, qPrintable(controle));
    QVERIFY(alvo->isVisible());
    alvo->setFocus();
    QTest::keyClick(alvo, Qt::Key_Escape);
    // Waits because deletion on close happens once the event loop runs.
    QTRY_VERIFY(w.isNull());
    if (noQuadro) {
        QTRY_VERIFY(sub.isNull());
        QVERIFY(outra);
        // Exactly one sub-window remains and it holds outra: the target's frame went with it and
        // the other window was untouched.
        QCOMPARE(area.subWindowList().size(), 1);
        QCOMPARE(area.subWindowList().first()->widget(), outra.data());
    }
}

LUMORA_TEST(TestJanelas);
#include "tst_janelas.moc"
