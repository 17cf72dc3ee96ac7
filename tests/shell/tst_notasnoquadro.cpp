// The notes list and the restore, reached from the main window's Home menu.

#include "Menus.h"
#include "TestMain.h"

#include "Fixture.h"
#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/RichText.h"
#include "foundation/RichTextBox.h"
#include "reader/Biblia.h"
#include "reader/CopiaNotas.h"
#include "reader/FrmAnotacoes.h"
#include "reader/FrmRestaura.h"
#include "reader/Notas.h"
#include "shell/Principal.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// Overwrites the file ArquivoNota gives for the title with the text as RTF; a failed open ends
// only this helper, since QVERIFY returns from the function it is in.
void escreveNota(const QString& title, const QString& text) {
    QFile f(ArquivoNota(title));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(EscreveRtf(RichDoc::fromPlainText(text)));
}

// qobject_cast matches T and its subclasses; the list keeps subWindowList order.
template <typename T> QList<T*> janelas(const Principal& p) {
    QList<T*> r;
    for (QMdiSubWindow* w : p.mdiArea()->subWindowList())
        if (auto* t = qobject_cast<T*>(w->widget())) r << t;
    return r;
}

// Runs acao on the backup list once it is up as the modal window; a list
// the actions leave open is closed, so a failing step cannot hang the test.
void quandoAbrir(QObject* context, std::function<void(FrmRestaura*)> acao) {
    // The timer belongs to context, so it is deleted with the test object even if the backup list
    // never opens.
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    // Polls every 10 ms for the modal list; the timer still fires while the modal window's own
    // event loop runs.
    QObject::connect(timer, &QTimer::timeout, context, [timer, acao] {
        auto* dialog = qobject_cast<FrmRestaura*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // Stopping at once means acao runs a single time even if the dialog stays up.
        timer->stop();
        timer->deleteLater();
        if (QTest::qWaitForWindowExposed(dialog)) acao(dialog);
        // qFail records the failure; reject then closes the list so its modal loop ends and the
        // test can go on.
        if (dialog->isVisible()) {
            QTest::qFail("the backup list stayed open", __FILE__, __LINE__);
            dialog->reject();
        }
    });
    timer->start();
}

} // namespace

class TestNotasNoQuadro final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void notesListOpensTheReaderWithItsNote();
    void restoreFromTheMenuReloadsOpenReaders();

private:
    QTemporaryDir* dir_ = nullptr;
    // Every message shown during a test, in order, for checks on their text.
    QList<Mensagem> messages_;
};

void TestNotasNoQuadro::initTestCase() {
    FrmBib::instance().carrega(programDir());
}

void TestNotasNoQuadro::init() {
    dir_ = new QTemporaryDir;
    QFile::copy(programDir() + QStringLiteral("/Books.dat"),
                dir_->filePath(QStringLiteral("Books.dat")));
    DefinePastas({dir_->path(), dir_->path()});
    CriaPastasTrabalho();
    messages_.clear();
    // Each yes or no question takes the yes path, and each message is kept for later checks.
    InterceptaMensagens([this](const Mensagem& m) {
        messages_ << m;
        return int(RespSim);
    });
}

void TestNotasNoQuadro::cleanup() {
    // The handler captures this and messages_, so it is removed before the temporary folder goes.
    InterceptaMensagens({});
    delete dir_;
    dir_ = nullptr;
}

void TestNotasNoQuadro::notesListOpensTheReaderWithItsNote() {
    escreveNota(QStringLiteral("ROMANS 8"), QStringLiteral("No condemnation"));
    escreveNota(QStringLiteral("RUTH"), QStringLiteral("A book of loyalty"));
    Principal p;
    p.primeiraAtivacao(0);
    p.resize(1280, 800);
    p.show();
    QApplication::setActiveWindow(&p);
    QVERIFY(QTest::qWaitForWindowActive(&p));

    clicaMenu(p, "MnPrincipal", "MnNotas");
    QTRY_COMPARE(janelas<FrmAnotacoes>(p).size(), 1);
    FrmAnotacoes* list = janelas<FrmAnotacoes>(p).first();
    // Ruth comes before Romans in the list, so the order is not alphabetical, where "Romans" would
    // come first.
    QCOMPARE(list->lstNotas->topLevelItemCount(), 2);
    QTreeWidgetItem* romans = list->lstNotas->topLevelItem(1);
    QCOMPARE(romans->text(0), QStringLiteral("Romans"));

    // A single click on the item's centre, through the viewport, opens the reader.
    QTest::mouseClick(list->lstNotas->viewport(), Qt::LeftButton, {},
                      list->lstNotas->visualItemRect(romans).center());
    const QList<Biblia*> readers = janelas<Biblia>(p);
    QCOMPARE(readers.size(), 1);
    Biblia* reader = readers.first();
    QCOMPARE(reader->titulo(), QStringLiteral("ROMANS 8"));
    // The note area must be shown when the chapter has a note.
    QVERIFY(!reader->PicAnota->isHidden());
    QCOMPARE(reader->Rich3->Text(), QStringLiteral("No condemnation"));
    QCOMPARE(p.mdiArea()->activeSubWindow()->widget(), reader);

    // The introduction of Ruth opens as its page, not as chapter 1.
    QTest::mouseClick(list->lstNotas->viewport(), Qt::LeftButton, {},
                      list->lstNotas->visualItemRect(list->lstNotas->topLevelItem(0)).center());
    // The second click opens a second reader rather than reusing the first.
    QCOMPARE(janelas<Biblia>(p).size(), 2);
    QCOMPARE(janelas<Biblia>(p).last()->titulo(), QStringLiteral("RUTH"));
    QCOMPARE(janelas<Biblia>(p).last()->Rich3->Text(), QStringLiteral("A book of loyalty"));
}

void TestNotasNoQuadro::restoreFromTheMenuReloadsOpenReaders() {
    escreveNota(QStringLiteral("ROMANS 8"), QStringLiteral("as it was"));
    // The daily copy keeps "as it was"; the note is then rewritten so the restore has something to
    // undo.
    QCOMPARE(CopiaDoDia(QDate(2026, 3, 1)), ResultadoCopia::Feita);
    escreveNota(QStringLiteral("ROMANS 8"), QStringLiteral("as it is"));

    Principal p;
    p.primeiraAtivacao(0);
    p.resize(1280, 800);
    p.show();
    QApplication::setActiveWindow(&p);
    QVERIFY(QTest::qWaitForWindowActive(&p));
    Biblia* reader = p.abreLeitor(45, 8);
    QCOMPARE(reader->Rich3->Text(), QStringLiteral("as it is"));
    // An edit not yet saved goes into the copy of what the restore replaces.
    reader->Rich3->setFocus();
    QTest::keyClick(reader->Rich3, Qt::Key_End, Qt::ControlModifier);
    // These keystrokes are not saved before the restore begins.
    QTest::keyClicks(reader->Rich3, QStringLiteral(", edited"));

    // Set up before the menu click, since the list comes up as a modal window and only the timer
    // acts on it.
    quandoAbrir(this, [](FrmRestaura* dialog) {
        // Item 0 is expected to be the copy made by CopiaDoDia above.
        QTest::mouseClick(dialog->lstCopias->viewport(), Qt::LeftButton, {},
                          dialog->lstCopias->visualItemRect(dialog->lstCopias->item(0)).center());
        QTest::mouseClick(dialog->cmdRestaurar, Qt::LeftButton);
    });
    clicaMenu(p, "MnPrincipal", "MnRestauraNotas");
    // Waits for the closing message, checking first that any message arrived so last() is never
    // called on an empty list.
    QTRY_VERIFY(!messages_.isEmpty() &&
                messages_.last().texto.startsWith(QStringLiteral("The notes were restored")));
    // The open reader now shows the restored note without being reopened.
    QCOMPARE(reader->Rich3->Text(), QStringLiteral("as it was"));

    const QList<CopiaNotas> copies = ListaCopias();
    // Two copies: the daily one and the one taken before restoring, which is listed first and
    // flagged antesDeRestaurar.
    QCOMPARE(copies.size(), 2);
    QVERIFY(copies[0].antesDeRestaurar);
    QFile kept(QDir(copies[0].caminho).filePath(QStringLiteral("ROMANS_8.rtf")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The kept copy holds the unsaved edit, so the reader's pending text went into that copy
    // before the restore replaced the note.
    QCOMPARE(LeRtf(kept.readAll()).plainText(), QStringLiteral("as it is, edited"));
}

LUMORA_TEST(TestNotasNoQuadro);
#include "tst_notasnoquadro.moc"
