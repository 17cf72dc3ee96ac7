// The notes of all pages together: the index and its search, the Notes
// window, the export to one document, the daily backups and the restore, and
// the marks the reader's lists give pages with notes.

#include "AbridorFalso.h"
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/RichText.h"
#include "foundation/RichTextBox.h"
#include "reader/AnotacoesLogica.h"
#include "reader/Biblia.h"
#include "reader/CopiaNotas.h"
#include "reader/FrmAnotacoes.h"
#include "reader/FrmRestaura.h"
#include "reader/Notas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// Encodes plain text with the program's own RTF writer, so notes written with it can be compared
// byte for byte with what is read back.
QByteArray rtfDe(const QString& text) {
    return EscreveRtf(RichDoc::fromPlainText(text));
}

// Timestamps inside one fixed month, at noon unless hour is given; the sorting tests rely only on
// their order, and restore copies take their names from them.
QDateTime dia(int d, int hour = 12) {
    return QDateTime(QDate(2026, 3, d), QTime(hour, 0));
}

// Backup names in the order ListaCopias returns them, which the tests expect to be newest first.
QStringList nomesDasCopias() {
    QStringList names;
    for (const CopiaNotas& c : ListaCopias())
        names << c.nome;
    return names;
}

// Runs acao on the backup list once it is up as the modal window; a list
// the actions leave open is closed, so a failing step cannot hang the test.
void quandoAbrir(QObject* context, std::function<void(FrmRestaura*)> acao) {
    // FrmRestaura::restaura returns only after its modal list closes, so the action cannot run
    // after that call; this timer, parented to context, polls every 10 ms and acts from inside the
    // modal loop.
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, context, [timer, acao] {
        auto* dialog = qobject_cast<FrmRestaura*>(QApplication::activeModalWidget());
        // The list is not up yet, so polling goes on.
        if (!dialog) return;
        // Stopped and deleted on the first hit, so the action runs for this one opening only.
        timer->stop();
        timer->deleteLater();
        if (QTest::qWaitForWindowExposed(dialog)) acao(dialog);
        if (dialog->isVisible()) {
            QTest::qFail("the backup list stayed open", __FILE__, __LINE__);
            // Rejecting ends the modal loop, so restaura returns and the test can finish with the
            // recorded failure.
            dialog->reject();
        }
    });
    timer->start();
}

} // namespace

class TestAnotacoes final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pageOfFileName_data();
    void pageOfFileName();
    void indexReadsEveryNoteAndSearches();
    void indexRereadsOnlyWhatChanged();
    void windowSortsFiltersAndOpens();
    void exportAllNotesInBibleOrder();
    void dailyBackupOnceADayKeepsSeven();
    void restoreKeepsWhatItReplaces();
    void restoreFromTheWindow();
    void readerMarksBooksAndChaptersWithNotes();

private:
    // when sets the file's modification time, which the index sorts by and uses to see changes; an
    // invalid time leaves the time of writing.
    void writeNote(const QString& title, const QByteArray& data,
                   const QDateTime& when = QDateTime());
    QByteArray readNote(const QString& title) const;
    QTemporaryDir* dir_ = nullptr;
    // Every message the program showed, in order, recorded by the interceptor set up in
    // initTestCase.
    QList<Mensagem> messages_;
    // The reply given to every question message; init resets it to Yes before each test.
    int answer_ = RespSim;
    // The path the intercepted save dialog returns; empty until a test sets it.
    QString savePath_;
};

void TestAnotacoes::initTestCase() {
    FrmBib::instance().carrega(programDir());
    // The interceptors stand in for message boxes, file dialogs and opening files on the desktop,
    // so no test waits on a real window; desktop opening always reports success.
    InterceptaMensagens([this](const Mensagem& m) {
        messages_ << m;
        return answer_;
    });
    InterceptaArquivos([this](const QString&, const QString&) { return savePath_; });
    InterceptaDesktop([](const QString&) { return true; });
}

void TestAnotacoes::init() {
    dir_ = new QTemporaryDir;
    // The folders are pointed at the temporary one next, so Books.dat is copied there for the
    // reader to find.
    QFile::copy(programDir() + QStringLiteral("/Books.dat"),
                dir_->filePath(QStringLiteral("Books.dat")));
    DefinePastas({dir_->path(), dir_->path()});
    // Creates the working folders; restoreKeepsWhatItReplaces expects exactly notas, notas-backup
    // and temp afterwards.
    CriaPastasTrabalho();
    messages_.clear();
    answer_ = RespSim;
    savePath_.clear();
}

void TestAnotacoes::cleanup() {
    // Deleting the QTemporaryDir removes the folder with every note and backup in it.
    delete dir_;
    dir_ = nullptr;
}

void TestAnotacoes::writeNote(const QString& title, const QByteArray& data, const QDateTime& when) {
    QFile f(ArquivoNota(title));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
    // Written out first, or closing it would set the time again.
    QVERIFY(f.flush());
    if (when.isValid()) QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

QByteArray TestAnotacoes::readNote(const QString& title) const {
    QFile f(ArquivoNota(title));
    // A missing note reads as empty bytes, so the tests can compare without checking that the file
    // exists.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestAnotacoes::pageOfFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("book"); // 0: not a note of a page
    QTest::addColumn<int>("chapter");
    // Books are numbered 1 to 66 in Bible order. A name is the upper-case book name with
    // underscores for spaces, then optionally a chapter in plain digits from 1 to the book's last;
    // a name without a chapter is the introduction, chapter 0. Any other name is not a page.
    QTest::newRow("introduction") << "GENESIS" << 1 << 0;
    QTest::newRow("chapter") << "GENESIS_1" << 1 << 1;
    QTest::newRow("last chapter") << "REVELATION_22" << 66 << 22;
    QTest::newRow("name of three words") << "SONG_OF_SOLOMON_2" << 22 << 2;
    QTest::newRow("numbered book") << "II_SAMUEL_3" << 10 << 3;
    QTest::newRow("numbered book intro") << "I_JOHN" << 62 << 0;
    QTest::newRow("past the last chapter") << "GENESIS_51" << 0 << 0;
    QTest::newRow("chapter zero") << "MATTHEW_0" << 0 << 0;
    QTest::newRow("leading zero") << "GENESIS_01" << 0 << 0;
    QTest::newRow("original kept beside") << "GENESIS_1.orig" << 0 << 0;
    QTest::newRow("other case") << "genesis_1" << 0 << 0;
    QTest::newRow("unknown book") << "ENOCH_1" << 0 << 0;
    QTest::newRow("sign") << "GENESIS_+1" << 0 << 0;
}

void TestAnotacoes::pageOfFileName() {
    QFETCH(QString, name);
    QFETCH(int, book);
    QFETCH(int, chapter);
    const auto page = PaginaDoArquivo(name);
    if (book == 0) {
        QVERIFY(!page);
    } else {
        QVERIFY(page);
        QCOMPARE(page->livro, book);
        QCOMPARE(page->capitulo, chapter);
        // The reader's own title for that page names the same file.
        QString title = TituloDaPagina(book <= LivrosNoVelho ? book - 1 : book, chapter);
        // The file named from the reader's title, without its extension, must equal the parsed
        // name, so parsing and naming agree in both directions.
        QCOMPARE(QFileInfo(ArquivoNota(title)).completeBaseName(), name);
    }
}

void TestAnotacoes::indexReadsEveryNoteAndSearches() {
    writeNote(QStringLiteral("JOHN 3"), rtfDe(QStringLiteral("\n  For God so LOVED\nthe world")),
              dia(2));
    writeNote(QStringLiteral("GENESIS 1"), rtfDe(QStringLiteral("In the beginning: Faith")),
              dia(5));
    // A note that is plain text rather than RTF is still indexed and searchable.
    writeNote(QStringLiteral("GENESIS"), "plain text note about faith and love", dia(1));
    // Three bytes that are neither RTF nor text: the index keeps this note, marked unreadable,
    // instead of dropping it.
    writeNote(QStringLiteral("EXODUS 2"), QByteArray("\x01\x02\x03", 3), dia(3));
    // Neither a copy kept beside a note nor another file is a note.
    QFile::copy(ArquivoNota(QStringLiteral("GENESIS 1")),
                ArquivoAoLado(ArquivoNota(QStringLiteral("GENESIS 1")), QStringLiteral("orig")));
    QFile other(QDir(PastaUsuario()).filePath(QStringLiteral("notas/readme.txt")));
    // Opening for writing creates the empty file.
    QVERIFY(other.open(QIODevice::WriteOnly));

    IndiceNotas index;
    index.carrega();
    // The .orig copy and readme.txt are skipped, which leaves the four page notes.
    QCOMPARE(index.notas().size(), 4);
    const auto pages = [&index](const QList<int>& order) {
        QStringList out;
        for (const int i : order)
            out << TituloLegivel(index.notas()[i].livro, index.notas()[i].capitulo);
        return out.join(u'|');
    };
    // Bible order puts a book's introduction before its chapter 1; date order puts the newest
    // first, by the times set above.
    QCOMPARE(pages(index.ordem(OrdemNotas::Biblia)),
             QStringLiteral("Genesis - introduction|Genesis 1|Exodus 2|John 3"));
    QCOMPARE(pages(index.ordem(OrdemNotas::Data)),
             QStringLiteral("Genesis 1|Exodus 2|John 3|Genesis - introduction"));

    for (const NotaIndexada& n : index.notas()) {
        // The first line skips the leading blank line and trims the spaces.
        if (n.livro == 43) QCOMPARE(n.primeiraLinha, QStringLiteral("For God so LOVED"));
        if (n.livro == 2) QVERIFY(n.ilegivel);
    }

    struct Caso {
        const char* termo;
        const char* esperado;
    };
    // Search ignores case and extra spaces. Every word must occur somewhere in the note, so
    // "beginning: f" matches Genesis 1 through "beginning:" and the F of Faith; an empty term
    // returns every note.
    const Caso casos[] = {
        {"", "Genesis - introduction|Genesis 1|Exodus 2|John 3"},
        {"faith", "Genesis - introduction|Genesis 1"},
        {"FAITH", "Genesis - introduction|Genesis 1"},
        {"loved", "John 3"},
        {"  love   world ", "John 3"},
        {"faith love", "Genesis - introduction"},
        {"beginning: f", "Genesis 1"},
        {"nowhere", ""},
    };
    for (const Caso& c : casos)
        QCOMPARE(pages(index.busca(QString::fromUtf8(c.termo), OrdemNotas::Biblia)),
                 QString::fromUtf8(c.esperado));
    // busca returns note indexes in the order it is asked for.
    QCOMPARE(pages(index.busca(QStringLiteral("Faith"), OrdemNotas::Data)),
             QStringLiteral("Genesis 1|Genesis - introduction"));
}

void TestAnotacoes::indexRereadsOnlyWhatChanged() {
    writeNote(QStringLiteral("RUTH 1"), rtfDe(QStringLiteral("whither thou goest")), dia(1));
    writeNote(QStringLiteral("RUTH 2"), rtfDe(QStringLiteral("gleaning")), dia(1));
    IndiceNotas index;
    index.carrega();
    QCOMPARE(index.busca(QStringLiteral("boaz"), OrdemNotas::Biblia).size(), 0);

    // RUTH 2 gets new text and a later time, RUTH 1 is removed and RUTH 3 is added; loading the
    // same index again must see all three changes.
    writeNote(QStringLiteral("RUTH 2"), rtfDe(QStringLiteral("Boaz in the field")), dia(4));
    QFile::remove(ArquivoNota(QStringLiteral("RUTH 1")));
    writeNote(QStringLiteral("RUTH 3"), rtfDe(QStringLiteral("the threshing floor")), dia(4));
    index.carrega();
    QCOMPARE(index.notas().size(), 2);
    const QList<int> found = index.busca(QStringLiteral("boaz"), OrdemNotas::Biblia);
    QCOMPARE(found.size(), 1);
    QCOMPARE(index.notas()[found[0]].capitulo, 2);
    // The removed note's words are no longer found.
    QCOMPARE(index.busca(QStringLiteral("whither"), OrdemNotas::Biblia).size(), 0);
    QCOMPARE(index.busca(QStringLiteral("threshing"), OrdemNotas::Biblia).size(), 1);
}

void TestAnotacoes::windowSortsFiltersAndOpens() {
    writeNote(QStringLiteral("JOHN 3"), rtfDe(QStringLiteral("For God so loved")), dia(9));
    writeNote(QStringLiteral("GENESIS 1"), rtfDe(QStringLiteral("Creation and light")), dia(2));
    writeNote(QStringLiteral("PSALMS 23"), rtfDe(QStringLiteral("The shepherd and the LIGHT")),
              dia(5));

    // AbridorFalso records the pages the window asks to open and the restore requests, instead of
    // opening readers.
    AbridorFalso abridor;
    FrmAnotacoes w;
    w.defineAbridor(&abridor);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTreeWidget* list = w.lstNotas;
    const auto rows = [list] {
        QStringList out;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            if (!list->topLevelItem(r)->isHidden())
                out << list->topLevelItem(r)->text(0) + u' ' + list->topLevelItem(r)->text(1);
        return out.join(u'|');
    };
    // Column 0 holds the book and column 1 the chapter; the window starts in Bible order.
    QCOMPARE(rows(), QStringLiteral("Genesis 1|Psalms 23|John 3"));
    QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("Creation and light"));
    // Column 2 shows the modification time to the minute, and column 3 the first line.
    QCOMPARE(list->topLevelItem(0)->text(2), dia(2).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    QCOMPARE(w.lblTotal->text(), QStringLiteral("3 notes"));

    // Newest first, chosen with the keyboard.
    w.cboOrdem->setFocus();
    // Down on the focused combo picks its second entry, newest first, and the list is sorted again
    // at once.
    QTest::keyClick(w.cboOrdem, Qt::Key_Down);
    QCOMPARE(w.cboOrdem->currentIndex(), 1);
    QCOMPARE(rows(), QStringLiteral("John 3|Psalms 23|Genesis 1"));

    QTest::keyClicks(w.txtProcura, QStringLiteral("light"));
    // Each typed key filters the list; rows that do not match are hidden, not removed, and the
    // label counts both the shown and the total rows.
    QCOMPARE(rows(), QStringLiteral("Psalms 23|Genesis 1"));
    QCOMPARE(w.linhasVisiveis(), 2);
    QCOMPARE(w.lblTotal->text(), QStringLiteral("2 of 3 notes hold \"light\""));
    // The box now holds "light shepherd", and both words must match.
    QTest::keyClicks(w.txtProcura, QStringLiteral(" shepherd"));
    QCOMPARE(rows(), QStringLiteral("Psalms 23"));

    // A click on the row asks for a reader at that page, with its note.
    QTreeWidgetItem* psalm = nullptr;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        if (!list->topLevelItem(r)->isHidden()) psalm = list->topLevelItem(r);
    QVERIFY(psalm);
    const QRect rect = list->visualItemRect(psalm);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    // Psalms is book 19; a single click is enough to request it.
    QCOMPARE(abridor.notas, (QList<QPair<int, int>>{{19, 23}}));
    // A double click opens one reader, not two.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    // Besides the single click's request, the double click may add at most one more.
    QVERIFY(abridor.notas.size() <= 2);

    // Emptying the box shows all again; a note written meanwhile shows when
    // the list is read again.
    w.txtProcura->selectAll();
    QTest::keyClick(w.txtProcura, Qt::Key_Backspace);
    QCOMPARE(w.linhasVisiveis(), 3);
    writeNote(QStringLiteral("MATTHEW"), rtfDe(QStringLiteral("Intro")), dia(20));
    // recarrega reads the folder again; Matthew's introduction shows "Introduction" in the chapter
    // column and, as the newest note, leads the list.
    w.recarrega();
    QCOMPARE(rows(), QStringLiteral("Matthew Introduction|John 3|Psalms 23|Genesis 1"));

    QTest::mouseClick(w.cmdRestaurar, Qt::LeftButton);
    QCOMPARE(abridor.restauracoes, 1);
}

void TestAnotacoes::exportAllNotesInBibleOrder() {
    writeNote(QStringLiteral("JOHN 3"), rtfDe(QStringLiteral("For God so loved the world")));
    RichDoc bold;
    RichCharFormat b;
    b.bold = true;
    bold.paragraphs << RichParagraph{{RichRun{QStringLiteral("Let there be light"), b}}}
                    << RichParagraph{{RichRun{QStringLiteral("second line"), {}}}};
    writeNote(QStringLiteral("GENESIS 1"), EscreveRtf(bold));
    writeNote(QStringLiteral("GENESIS"), "Plain words");
    writeNote(QStringLiteral("EXODUS 2"), QByteArray("\x01\x02", 2));

    FrmAnotacoes w;
    w.show();
    // The intercepted save dialog returns this path.
    savePath_ = QDir(dir_->path()).filePath(QStringLiteral("all notes.rtf"));
    QTest::mouseClick(w.cmdExportar, Qt::LeftButton);
    QFile file(savePath_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    QVERIFY(rtf.startsWith("{\\rtf1"));
    // A single message reports how many notes were exported and where.
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].texto.startsWith(QStringLiteral("4 notes exported to")));

    const RichDoc doc = LeRtf(rtf);
    QStringList text;
    for (const RichParagraph& p : doc.paragraphs)
        if (!p.text().isEmpty()) text << p.text();
    // Empty paragraphs are left out. Each note follows a heading with its page, and an unreadable
    // note gets one line naming its file.
    QCOMPARE(text,
             (QStringList{QStringLiteral("Genesis - introduction"), QStringLiteral("Plain words"),
                          QStringLiteral("Genesis 1"), QStringLiteral("Let there be light"),
                          QStringLiteral("second line"), QStringLiteral("Exodus 2"),
                          QStringLiteral("(the note file EXODUS_2.rtf could not be read)"),
                          QStringLiteral("John 3"), QStringLiteral("For God so loved the world")}));
    // Headings bold and larger; the note keeps its own formatting.
    for (const RichParagraph& p : doc.paragraphs) {
        if (p.text() == QStringLiteral("Genesis 1")) {
            QVERIFY(p.runs[0].format.bold);
            QCOMPARE(p.runs[0].format.pointSize, 14.0);
        }
        if (p.text() == QStringLiteral("Let there be light")) QVERIFY(p.runs[0].format.bold);
        if (p.text() == QStringLiteral("second line")) QVERIFY(!p.runs[0].format.bold);
    }

    // A reader other than ours sees the same text in the same order.
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    // Skipped when the tool is absent, so the result does not depend on the machine.
    if (unrtf.isEmpty()) QSKIP("unrtf is not installed");
    QProcess process;
    process.start(unrtf, {QStringLiteral("--text"), savePath_});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QString out = QString::fromLatin1(process.readAllStandardOutput());
    qsizetype at = 0;
    // Searching from the previous match's position checks that each part comes after the one
    // before it.
    for (const char* part : {"Genesis - introduction", "Plain words", "Genesis 1",
                             "Let there be light", "Exodus 2", "John 3", "For God so loved"}) {
        const qsizetype next = out.indexOf(QString::fromLatin1(part), at);
        QVERIFY2(next >= 0, part);
        at = next;
    }
}

void TestAnotacoes::dailyBackupOnceADayKeepsSeven() {
    // Nothing to keep yet.
    QCOMPARE(CopiaDoDia(QDate(2026, 3, 1)), ResultadoCopia::SemNotas);
    QVERIFY(ListaCopias().isEmpty());

    writeNote(QStringLiteral("GENESIS 1"), rtfDe(QStringLiteral("day one")));
    // The first backup of a day with notes is made.
    QCOMPARE(CopiaDoDia(QDate(2026, 3, 1)), ResultadoCopia::Feita);
    writeNote(QStringLiteral("GENESIS 1"), rtfDe(QStringLiteral("later that day")));
    // A second backup on the same day is refused, and the day's copy keeps the notes as they were
    // at its first backup.
    QCOMPARE(CopiaDoDia(QDate(2026, 3, 1)), ResultadoCopia::JaFeitaHoje);
    const QString copied = QDir(PastaCopias()).filePath(QStringLiteral("2026-03-01/GENESIS_1.rtf"));
    QFile first(copied);
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), rtfDe(QStringLiteral("day one")));

    // A day with the same notes as the newest copy adds none.
    QCOMPARE(CopiaDoDia(QDate(2026, 3, 2)), ResultadoCopia::Feita);
    // The third day's notes equal the second day's copy, so no copy is made.
    QCOMPARE(CopiaDoDia(QDate(2026, 3, 3)), ResultadoCopia::NadaMudou);

    // A copy made before a restore is not a daily one and is kept apart.
    QVERIFY(QDir().mkpath(QDir(PastaCopias()).filePath(QStringLiteral("2026-03-02-093000"))));
    // Neither is another folder, nor a partial copy.
    QVERIFY(QDir().mkpath(QDir(PastaCopias()).filePath(QStringLiteral("mine"))));
    QVERIFY(QDir().mkpath(QDir(PastaCopias()).filePath(QStringLiteral(".parcial-2026-03-03"))));

    // Nine more days, each with a changed note, make nine daily copies. Only the seven newest
    // daily copies stay; the pre-restore copy is listed after them, and neither the other folder
    // nor the partial one is listed.
    for (int d = 4; d <= 12; ++d) {
        writeNote(QStringLiteral("GENESIS 1"), rtfDe(QStringLiteral("day %1").arg(d)));
        QCOMPARE(CopiaDoDia(QDate(2026, 3, d)), ResultadoCopia::Feita);
    }
    QCOMPARE(nomesDasCopias(),
             (QStringList{"2026-03-12", "2026-03-11", "2026-03-10", "2026-03-09", "2026-03-08",
                          "2026-03-07", "2026-03-06", "2026-03-02-093000"}));
    QVERIFY(QFileInfo::exists(QDir(PastaCopias()).filePath(QStringLiteral("mine"))));
    // The newest copy holds the single note.
    QCOMPARE(ListaCopias().constFirst().notas, 1);
}

void TestAnotacoes::restoreKeepsWhatItReplaces() {
    writeNote(QStringLiteral("GENESIS 1"), rtfDe(QStringLiteral("old genesis")));
    QCOMPARE(CopiaDoDia(QDate(2026, 3, 1)), ResultadoCopia::Feita);
    writeNote(QStringLiteral("GENESIS 1"), rtfDe(QStringLiteral("new genesis")));
    writeNote(QStringLiteral("JOHN 1"), rtfDe(QStringLiteral("new john")));

    const CopiaNotas daily = ListaCopias().constFirst();
    QString erro;
    // The time passed to RestauraCopia names the copy of what the restore replaces.
    QVERIFY2(RestauraCopia(daily, dia(4, 10), &erro), qPrintable(erro));
    QCOMPARE(readNote(QStringLiteral("GENESIS 1")), rtfDe(QStringLiteral("old genesis")));
    // The notes folder becomes the copy exactly: a note that is not in the copy is removed, not
    // kept.
    QVERIFY(!QFile::exists(ArquivoNota(QStringLiteral("JOHN 1"))));

    // What was replaced is a copy of its own, and restoring it brings it back.
    const QList<CopiaNotas> copies = ListaCopias();
    // The replaced notes are kept as a copy named by the date and the hhmmss time that was passed,
    // and it is listed first.
    QCOMPARE(nomesDasCopias(), (QStringList{"2026-03-04-100000", "2026-03-01"}));
    QVERIFY(copies[0].antesDeRestaurar);
    QCOMPARE(copies[0].notas, 2);
    QVERIFY(RestauraCopia(copies[0], dia(4, 11), &erro));
    QCOMPARE(readNote(QStringLiteral("JOHN 1")), rtfDe(QStringLiteral("new john")));
    QCOMPARE(readNote(QStringLiteral("GENESIS 1")), rtfDe(QStringLiteral("new genesis")));
    // No staging folder is left behind.
    QCOMPARE(QDir(PastaUsuario()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"notas", "notas-backup", "temp"}));

    // A copy that went away fails and leaves the notes alone.
    CopiaNotas gone = daily;
    // The suffix points at a folder that does not exist.
    gone.caminho += QStringLiteral("-missing");
    // The restore fails with a reason before touching the notes.
    QVERIFY(!RestauraCopia(gone, dia(4, 12), &erro));
    QVERIFY(!erro.isEmpty());
    QCOMPARE(readNote(QStringLiteral("JOHN 1")), rtfDe(QStringLiteral("new john")));
}

void TestAnotacoes::restoreFromTheWindow() {
    // No backup yet: the user is told so.
    QVERIFY(!FrmRestaura::restaura(nullptr, {}, {}));
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].texto.startsWith(QStringLiteral("There is no backup")));
    messages_.clear();

    writeNote(QStringLiteral("GENESIS 1"), rtfDe(QStringLiteral("from march 1")));
    QCOMPARE(CopiaDoDia(QDate(2026, 3, 1)), ResultadoCopia::Feita);
    writeNote(QStringLiteral("GENESIS 1"), rtfDe(QStringLiteral("from march 2")));
    QCOMPARE(CopiaDoDia(QDate(2026, 3, 2)), ResultadoCopia::Feita);
    writeNote(QStringLiteral("GENESIS 1"), rtfDe(QStringLiteral("today")));

    // Choose the older copy with a click, then Restore; the question is answered
    // by answer_.
    const auto chooseOlder = [](FrmRestaura* dialog) {
        QStringList texts;
        for (int r = 0; r < dialog->lstCopias->count(); ++r)
            texts << dialog->lstCopias->item(r)->text();
        // Newest first; the newest is chosen to start with.
        QVERIFY(texts.indexOf(QStringLiteral("2026-03-02 (1 note)")) <
                texts.indexOf(QStringLiteral("2026-03-01 (1 note)")));
        // The first row is chosen from the start, so Restore is enabled before any click.
        QCOMPARE(dialog->lstCopias->currentRow(), 0);
        QVERIFY(dialog->cmdRestaurar->isEnabled());
        QListWidgetItem* older =
            dialog->lstCopias->item(int(texts.indexOf(QStringLiteral("2026-03-01 (1 note)"))));
        QTest::mouseClick(dialog->lstCopias->viewport(), Qt::LeftButton, {},
                          dialog->lstCopias->visualItemRect(older).center());
        QTest::mouseClick(dialog->cmdRestaurar, Qt::LeftButton);
    };

    // Saying No changes nothing.
    answer_ = RespNao;
    int saved = 0;
    int reloaded = 0;
    quandoAbrir(this, chooseOlder);
    QVERIFY(!FrmRestaura::restaura(
        nullptr, [&saved] { return ++saved, true; }, [&reloaded] { ++reloaded; }));
    QCOMPARE(messages_.size(), 1);
    // The confirmation is a Yes/No question naming the chosen copy.
    QCOMPARE(messages_[0].botoes, Botoes::SimNao);
    QVERIFY(messages_[0].texto.contains(QStringLiteral("2026-03-01 (1 note)")));
    QCOMPARE(readNote(QStringLiteral("GENESIS 1")), rtfDe(QStringLiteral("today")));
    // Neither callback runs when the answer is No.
    QCOMPARE(saved + reloaded, 0);

    // Yes: readers save first, the notes are replaced, readers show them.
    answer_ = RespSim;
    messages_.clear();
    quandoAbrir(this, chooseOlder);
    QVERIFY(FrmRestaura::restaura(
        nullptr, [&saved] { return ++saved, true; }, [&reloaded] { ++reloaded; }));
    // Readers save before the notes are replaced and reload after.
    QCOMPARE(saved, 1);
    QCOMPARE(reloaded, 1);
    QCOMPARE(readNote(QStringLiteral("GENESIS 1")), rtfDe(QStringLiteral("from march 1")));
    // The restore saved the replaced notes as the newest copy.
    QCOMPARE(ListaCopias().constFirst().antesDeRestaurar, true);

    // A reader that keeps its note stops the restore.
    quandoAbrir(this, chooseOlder);
    // A save callback that returns false stops the restore before anything is replaced.
    QVERIFY(!FrmRestaura::restaura(nullptr, [] { return false; }, {}));

    // Cancel closes the list and does nothing.
    quandoAbrir(
        this, [](FrmRestaura* dialog) { QTest::mouseClick(dialog->cmdCancelar, Qt::LeftButton); });
    messages_.clear();
    // Cancel shows no message and returns false.
    QVERIFY(!FrmRestaura::restaura(nullptr, {}, {}));
    QVERIFY(messages_.isEmpty());
}

void TestAnotacoes::readerMarksBooksAndChaptersWithNotes() {
    writeNote(QStringLiteral("GENESIS 3"), rtfDe(QStringLiteral("the fall")));
    writeNote(QStringLiteral("JOHN"), rtfDe(QStringLiteral("intro of John")));
    Biblia b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    // Books are marked by a bold item font in List1, and chapters by the FontRole data of Combo1's
    // items, where item k is chapter k and item 0 is the introduction.
    const auto bookBold = [&b](int row) { return b.List1->item(row)->font().bold(); };
    const auto chapterBold = [&b](int k) {
        return b.Combo1->itemData(k, Qt::FontRole).value<QFont>().bold();
    };
    // The texts stay as they were.
    QCOMPARE(b.List1->item(0)->text(), QStringLiteral("Genesis"));
    QVERIFY(bookBold(0));
    QVERIFY(!bookBold(1));
    // Genesis, book 1, is row 0, but John, book 43, is row 43: the same split as the index given
    // to TituloDaPagina in pageOfFileName.
    QVERIFY(bookBold(43)); // John
    QVERIFY(chapterBold(3));
    QVERIFY(!chapterBold(0));
    // Chapter 2 has no note, so only chapter 3 is marked.
    QVERIFY(!chapterBold(2));
    QCOMPARE(b.Combo1->itemText(3), QStringLiteral("3"));

    // A note written on Exodus 1 marks it once the page is left.
    QTest::keyClick(&b, Qt::Key_Down);
    QCOMPARE(b.titulo(), QStringLiteral("EXODUS"));
    QVERIFY(!bookBold(1));
    QTest::keyClick(b.Picture2, Qt::Key_Right);
    QCOMPARE(b.titulo(), QStringLiteral("EXODUS 1"));
    // Ctrl+N starts a note for the page, and the text is typed into Rich3.
    QTest::keyClick(b.Picture2, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClicks(b.Rich3, QStringLiteral("burning bush"));
    // Focus goes back to the page so Right turns it; turning the page saves the note and refreshes
    // the marks.
    b.Picture2->setFocus();
    QTest::keyClick(b.Picture2, Qt::Key_Right);
    QCOMPARE(b.titulo(), QStringLiteral("EXODUS 2"));
    QVERIFY(bookBold(1));
    QVERIFY(chapterBold(1));
    QVERIFY(!chapterBold(2));

    // Deleting the only note of Genesis takes its book's mark away.
    QVERIFY(QFile::remove(ArquivoNota(QStringLiteral("GENESIS 3"))));
    // The marks are read again when the page turns, so the deleted file takes away Genesis's mark
    // while Exodus keeps its own.
    QTest::keyClick(b.Picture2, Qt::Key_Left);
    QCOMPARE(b.titulo(), QStringLiteral("EXODUS 1"));
    QVERIFY(!bookBold(0));
    QVERIFY(bookBold(1));
}

LUMORA_TEST(TestAnotacoes);
#include "tst_anotacoes.moc"
