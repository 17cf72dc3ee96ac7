/*
 * Tests the "Where to look when..." window FrmAutoAjuda and the topic table behind it. The text
 * store is loaded once for the whole run. Before each test, init points the program's folders at a
 * fresh temporary folder and records every message box, answering Ok. The tests check the table's
 * counts and lookups, the window's opening state, how the group box and both lists drive the
 * passage shown, the icon labels, the copy icon's press-and-drag behaviour, and copying, printing,
 * exporting and closing. cleanup removes the interceptors and the printer override, so no test
 * inherits another's setup.
 */
#include "Fixture.h"
#include "Referencias.h"
#include "TestMain.h"

#include "collections/AutoAjudaLogica.h"
#include "collections/FrmAutoAjuda.h"
#include "foundation/Config.h"
#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The store's line break; every expected text is built with it.
const QString crlf = QStringLiteral("\r\n");

// ExtraiTrecho takes a string it may rewrite, so it gets a copy and the caller's reference is left
// as given. The result is the passage, starting with its heading line.
QString trecho(const QString& ref) {
    QString r = ref;
    return ExtraiTrecho(r);
}

// The text the window shows for a choice: group line, empty line, topic line, empty line, then the
// passage. For example, "WHERE TO LOOK WHEN...", "Desiring inward peace" and "jn.14" give text
// that goes on with "John 14" and verse 1.
QString textoEsperado(const QString& grupo, const QString& topico, const QString& ref) {
    return grupo + crlf + crlf + topico + crlf + crlf + trecho(ref);
}

// Selects the entry in code, with no pointer. Exactly one exact match is required; otherwise the
// test is marked failed and this helper returns at once.
void escolhe(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    list->setCurrentItem(found.first());
}

// Sends a mouse event to w at pos with the left button held or not.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, bool held) {
    // A move reports no changing button, while a press or release reports the left one. held sets
    // the buttons reported as down, as a drag with the button held needs.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    // Delivered at once and straight to w, so the button sees the event without a real pointer.
    QApplication::sendEvent(w, &e);
}

// A real click on the entry's rectangle in the list's viewport.
void clica(QListWidget* list, const QString& text) {
    // The item is scrolled into view first, so its rectangle lies inside the viewport and the
    // click lands on it.
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

} // namespace

// Qt Test runs the private slots in the order they are declared; initTestCase runs once, and init
// and cleanup wrap each test.
class TestAutoAjuda final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void tableShape();
    void opensOnFirstPassage();
    void choices();
    void clicksAndKeysShowTheMarkedEntries();
    void everyReferenceResolves();
    void iconDescriptions();
    void pressMovedOffCancels();
    void copies();
    void prints();
    void exports();
    void closesOnlyItself();

private:
    // The folder the program writes into during one test; a new one is made for each test.
    QTemporaryDir* dir_ = nullptr;
    // Every message box raised during the current test, in order.
    QList<Mensagem> messages_;
};

void TestAutoAjuda::initTestCase() {
    FrmBib::instance().carrega(programDir());
}

void TestAutoAjuda::init() {
    dir_ = new QTemporaryDir;
    // Both folders the program uses point at the temporary folder, so files a test writes stay
    // there; exports relies on this when it looks for temp/temp.
    DefinePastas({dir_->path(), dir_->path()});
    messages_.clear();
    // Answering Ok in place of the user keeps any message box from blocking the test.
    InterceptaMensagens([this](const Mensagem& m) {
        messages_ << m;
        return int(RespOk);
    });
}

void TestAutoAjuda::cleanup() {
    InterceptaMensagens({});
    InterceptaDesktop({});
    RestauraImpressora();
    // Deleting the QTemporaryDir removes the folder and everything the test wrote in it.
    delete dir_;
    dir_ = nullptr;
}

// The groups hold 21 + 11 + 11 + 6 = 49 topics. Group 4 does not exist and gives an empty list.
// Each topic has from 1 to 7 references.
void TestAutoAjuda::tableShape() {
    QCOMPARE(GruposAjuda().size(), 4);
    const int tamanhos[4] = {21, 11, 11, 6};
    for (int g = 0; g < 4; ++g)
        QCOMPARE(TopicosDoGrupo(g).size(), tamanhos[g]);
    QCOMPARE(TopicosAjuda().size(), 49);
    QVERIFY(TopicosDoGrupo(4).isEmpty());
    for (const TopicoAjuda& t : TopicosAjuda()) {
        QVERIFY2(!t.referencias.isEmpty() && t.referencias.size() <= 7, qPrintable(t.titulo));
        QCOMPARE(ReferenciasDoTopico(t.titulo), t.referencias);
    }
    // Titles are looked up exactly as written.
    QCOMPARE(TopicosDoGrupo(1).at(1), QStringLiteral("Are facing a cricis"));
    QVERIFY(ReferenciasDoTopico(QStringLiteral("desiring inward peace")).isEmpty());
    QCOMPARE(ReferenciasDoTopico(QStringLiteral("Are concerned with God in national life")).size(),
             7);
    // The one verse-level reference of the topic speaks of the fear of death.
    const QStringList morte = ReferenciasDoTopico(QStringLiteral("Fear death"));
    // This topic has six references. The fifth, at index 4, names verses rather than a whole
    // chapter.
    QCOMPARE(morte.size(), 6);
    QCOMPARE(morte.at(4), QStringLiteral("Heb.2:14-15"));
    QVERIFY(trecho(morte.at(4)).contains(QStringLiteral("through fear of death")));
}

void TestAutoAjuda::opensOnFirstPassage() {
    FrmAutoAjuda w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Where to look when..."));
    // The icon label stays empty until the pointer first enters an icon.
    QCOMPARE(w.Label4->text(), QString());
    QVERIFY(w.Rich1->Locked());
    QCOMPARE(w.Combo1->count(), 4);
    QCOMPARE(w.Combo1->currentText(), QStringLiteral("WHERE TO LOOK WHEN..."));
    QCOMPARE(w.List2->count(), 21);
    QCOMPARE(w.List2->currentItem()->text(), QStringLiteral("Desiring inward peace"));
    // The first topic of the first group has two references; the first is selected and its passage
    // is shown.
    QCOMPARE(w.List1->count(), 2);
    QCOMPARE(w.List1->currentRow(), 0);
    QCOMPARE(w.List1->item(0)->text(), QStringLiteral("jn.14"));

    const QString text = w.Rich1->Text();
    QVERIFY(text.startsWith(QStringLiteral(
        "WHERE TO LOOK WHEN...\r\n\r\nDesiring inward peace\r\n\r\nJohn 14\r\n\r\n1 Let not your "
        "heart be troubled")));
    QCOMPARE(text, textoEsperado(QStringLiteral("WHERE TO LOOK WHEN..."),
                                 QStringLiteral("Desiring inward peace"), QStringLiteral("jn.14")));
    QVERIFY(!w.Rich1->SelBold());
    QCOMPARE(w.Rich1->SelIndent(), 100);
}

void TestAutoAjuda::choices() {
    FrmAutoAjuda w;
    escolhe(w.List2, QStringLiteral("Seeking the best investment"));
    QCOMPARE(w.List1->count(), 1);
    QCOMPARE(w.List1->currentItem()->text(), QStringLiteral("Mt.7"));
    QCOMPARE(w.Rich1->Text(),
             textoEsperado(QStringLiteral("WHERE TO LOOK WHEN..."),
                           QStringLiteral("Seeking the best investment"), QStringLiteral("Mt.7")));

    // Another reference replaces the passage under the same two header lines.
    w.Combo1->setCurrentIndex(2);
    // Changing the group refills the topic list and selects row 0, so the passage follows at once.
    QCOMPARE(w.List2->count(), 11);
    QCOMPARE(w.List2->currentRow(), 0);
    escolhe(w.List2, QStringLiteral("Want a worshipful mood"));
    QCOMPARE(w.List1->count(), 5);
    // Row 2 of this topic's five references is ps.116. Only the passage changes; the two header
    // lines stay.
    w.List1->setCurrentRow(2);
    QCOMPARE(w.Rich1->Text(),
             textoEsperado(QStringLiteral("WHERE TO LOOK WHEN YOU..."),
                           QStringLiteral("Want a worshipful mood"), QStringLiteral("ps.116")));
    QVERIFY(w.Rich1->Text().contains(QStringLiteral("\r\n\r\nPsalms 116\r\n")));

    w.Combo1->setCurrentIndex(3);
    // Group 3 opens on its first topic, whose one reference is a single verse. The whole text
    // therefore ends after verse 7 and its line break.
    QCOMPARE(w.List2->currentItem()->text(), QStringLiteral("Peace and strength"));
    QCOMPARE(w.Rich1->Text(),
             QStringLiteral("WHERE YOU MAY RECEIVE FROM GOD...\r\n\r\nPeace and strength\r\n\r\n"
                            "I Peter 5:7\r\n\r\n7 Casting all your care upon him; for he careth "
                            "for you.\r\n"));
}

// Topic and passage always follow what both lists mark, by click and by key.
void TestAutoAjuda::clicksAndKeysShowTheMarkedEntries() {
    FrmAutoAjuda w;
    w.resize(900, 600);
    w.show();
    // Clicks need the window on screen, so that visualItemRect matches where the items are drawn.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString grupo = QStringLiteral("WHERE TO LOOK WHEN...");
    const auto confere = [&](const QString& topico, const QString& ref) {
        // Exactly one entry must be marked in each list, and the text must match those two
        // entries.
        QCOMPARE(w.List2->selectedItems().size(), 1);
        QCOMPARE(w.List2->selectedItems().first()->text(), topico);
        QCOMPARE(w.List1->selectedItems().size(), 1);
        QCOMPARE(w.List1->selectedItems().first()->text(), ref);
        QCOMPARE(w.Rich1->Text(), textoEsperado(grupo, topico, ref));
    };
    confere(QStringLiteral("Desiring inward peace"), QStringLiteral("jn.14"));
    clica(w.List2, QStringLiteral("Tempted to do wrong"));
    confere(QStringLiteral("Tempted to do wrong"), QStringLiteral("Ps.5"));
    clica(w.List1, QStringLiteral("Mt.4"));
    confere(QStringLiteral("Tempted to do wrong"), QStringLiteral("Mt.4"));
    clica(w.List1, QStringLiteral("Ps.19"));
    confere(QStringLiteral("Tempted to do wrong"), QStringLiteral("Ps.19"));
    QTest::keyClick(w.List1, Qt::Key_Down);
    confere(QStringLiteral("Tempted to do wrong"), QStringLiteral("Ps.139"));
    QTest::keyClick(w.List1, Qt::Key_Up);
    confere(QStringLiteral("Tempted to do wrong"), QStringLiteral("Ps.19"));
    clica(w.List2, QStringLiteral("Discouraged"));
    confere(QStringLiteral("Discouraged"), QStringLiteral("Ps.23"));
    QTest::keyClick(w.List2, Qt::Key_Up);
    // Moving up a topic selects that topic's first reference, Ps.37, not the reference row that
    // was marked before.
    confere(QStringLiteral("Busines is poor"), QStringLiteral("Ps.37"));
    QTest::keyClick(w.List2, Qt::Key_Down);
    confere(QStringLiteral("Discouraged"), QStringLiteral("Ps.23"));
}

void TestAutoAjuda::everyReferenceResolves() {
    // All failures are gathered first, so one run lists every reference that does not resolve, not
    // just the first.
    QStringList falhas;
    for (const TopicoAjuda& t : TopicosAjuda())
        for (const QString& ref : t.referencias)
            if (const QString erro = verificaReferencia(ref); !erro.isEmpty())
                falhas << t.titulo + QStringLiteral(": ") + erro;
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
}

void TestAutoAjuda::iconDescriptions() {
    FrmAutoAjuda w;
    w.show();
    const char* esperadas[4] = {"Imprimir texto atual", "Copiar", "Abrir no seu Editor de Textos",
                                "Fechar esta janela"};
    // From one icon straight onto the next: the label follows, and stays
    // after the pointer leaves.
    for (int i = 0; i < 4; ++i) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w.Icones[size_t(i)], &enter);
        QCOMPARE(w.Label4->text(), QString::fromLatin1(esperadas[i]));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w.Icones[size_t(i)], &leave);
        QCOMPARE(w.Label4->text(), QString::fromLatin1(esperadas[i]));
    }
}

void TestAutoAjuda::pressMovedOffCancels() {
    FrmAutoAjuda w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QToolButton* copia = w.Icones[1];
    // The clipboard is filled with a known value first; if it changes, the icon copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const QPoint dentro = copia->rect().center();
    // Three button heights below the centre lies well outside the button.
    const QPoint fora = dentro + QPoint(0, copia->height() * 3);

    // Pressed, moved off with the button held, released outside: no copy.
    mouse(copia, QEvent::MouseButtonPress, dentro, true);
    QVERIFY(copia->isDown());
    mouse(copia, QEvent::MouseMove, fora, true);
    // Dragging off the button releases its down state, so a release there does not count as a
    // click.
    QVERIFY(!copia->isDown());
    mouse(copia, QEvent::MouseButtonRelease, fora, false);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // Coming back while still holding presses it again, and releasing acts.
    mouse(copia, QEvent::MouseButtonPress, dentro, true);
    mouse(copia, QEvent::MouseMove, fora, true);
    mouse(copia, QEvent::MouseMove, dentro, true);
    QVERIFY(copia->isDown());
    mouse(copia, QEvent::MouseButtonRelease, dentro, false);
    QCOMPARE(QGuiApplication::clipboard()->text(), w.Rich1->Text());
}

void TestAutoAjuda::copies() {
    FrmAutoAjuda w;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Focus starts on the combo box to show that copying moves it to the text pane.
    w.Combo1->setFocus();
    QTest::mouseClick(w.Icones[1], Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.Rich1);
    const QString whole = QGuiApplication::clipboard()->text();
    QVERIFY(whole.startsWith(QStringLiteral("WHERE TO LOOK WHEN...\r\n\r\nDesiring inward peace")));
    // With nothing selected, the copy icon copies the whole text.
    QCOMPARE(whole, w.Rich1->Text());

    // A seven-character selection covering "John 14"; the second click must copy only that.
    w.Rich1->setSelStart(int(w.Rich1->Text().indexOf(QStringLiteral("John 14"))));
    w.Rich1->setSelLength(7);
    QTest::mouseClick(w.Icones[1], Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("John 14"));
}

void TestAutoAjuda::prints() {
    FrmAutoAjuda w;
    w.show();
    const QString pdf = dir_->filePath(QStringLiteral("print.pdf"));
    // Printing goes to this PDF file instead of a printer; a non-empty file shows a page was
    // printed.
    DefineImpressoraPdf(pdf);
    QTest::mouseClick(w.Icones[0], Qt::LeftButton);
    QVERIFY(QFile(pdf).size() > 0);
    QVERIFY(messages_.isEmpty());

    // Without a printer the user is told and the window goes on.
    DefineSemImpressora();
    QTest::mouseClick(w.Icones[0], Qt::LeftButton);
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_.first().texto, QStringLiteral("Could not find a default printer"));
    QVERIFY(w.isVisible());
}

void TestAutoAjuda::exports() {
    // The export notice stays away for this test only.
    QVERIFY(EscreveConfig(QStringLiteral("system"), QStringLiteral("Aviso"), QStringLiteral("1"),
                          ArquivoAviso()));
    QStringList opened;
    // Instead of opening the exported file, its path is recorded here.
    InterceptaDesktop([&opened](const QString& target) {
        opened << target;
        return true;
    });
    FrmAutoAjuda w;
    w.show();
    QTest::mouseClick(w.Icones[2], Qt::LeftButton);
    EscreveConfig(QStringLiteral("system"), QStringLiteral("Aviso"), QString(), ArquivoAviso());

    QCOMPARE(opened.size(), 1);
    // The export is written under temp/temp in the temporary folder and must be RTF holding the
    // current topic and passage.
    QVERIFY(opened.first().startsWith(dir_->filePath(QStringLiteral("temp/temp"))));
    QFile rtf(opened.first());
    QVERIFY(rtf.open(QIODevice::ReadOnly));
    const QByteArray content = rtf.readAll();
    QVERIFY(content.startsWith("{\\rtf1"));
    QVERIFY(content.contains("Desiring inward peace"));
    QVERIFY(content.contains("Let not your heart be troubled"));
}

void TestAutoAjuda::closesOnlyItself() {
    // Two windows share one MDI area; the close icon of the first must remove its own subwindow
    // only.
    QMdiArea area;
    auto* first = new FrmAutoAjuda;
    auto* second = new FrmAutoAjuda;
    area.addSubWindow(first);
    area.addSubWindow(second);
    area.show();
    QCOMPARE(area.subWindowList().size(), 2);
    QTest::mouseClick(first->Icones[3], Qt::LeftButton);
    QCOMPARE(area.subWindowList().size(), 1);
    QCOMPARE(area.subWindowList().first()->widget(), second);
}

// The moc output is included because the Q_OBJECT test class is declared in this .cpp file.
LUMORA_TEST(TestAutoAjuda);
#include "tst_autoajuda.moc"
