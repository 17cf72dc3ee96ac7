/*
 * Exercises the bookmark store and the windows that use it: reading single lines and whole files,
 * finding the verse under a text position, saving and reloading, setting aside damaged or
 * unreadable files, adding bookmarks with Ctrl+D in the reader, and opening, renaming, deleting,
 * reordering, exporting and importing them in the bookmarks window. initTestCase loads the book
 * data once and installs interceptors, so messages, file dialogs and desktop requests never block.
 * init and cleanup give each test its own temporary folder as both working folders. naCaixa lets a
 * test drive the modal new-bookmark box while the shortcut that opened it is still running.
 */
#include "AbridorFalso.h"
#include "Fixture.h"
#include "PontoNoPainel.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "reader/Biblia.h"
#include "reader/FrmMarcadores.h"
#include "reader/Marcadores.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// equal to empty content.
QByteArray conteudo(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY on failure only returns from this helper, so the calling test goes on and fails at its
// own later checks.
void escreve(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The label defaults to empty, so rows without a label compare as whole Marcador values against
// what the store holds.
Marcador marcador(int livro, int capitulo, int verso, const QString& rotulo = {}) {
    return Marcador{livro, capitulo, verso, rotulo};
}

} // namespace

// Fields are per test: init makes dir_ and clears messages_ and path_, and cleanup deletes dir_,
// so no file or message carries over from one test to the next.
class TestMarcadores final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void linesReadAndRefused_data();
    void linesReadAndRefused();
    void verseUnderTheSelection();
    void fileRoundTrip();
    void corruptFileIsSetAside();
    void unreadableFileIsNeverOverwritten();
    void ctrlDBookmarksPageOrVerse();
    void windowOpenRenameDelete();
    void windowReorders();
    void exportAndImport();

private:
    // Runs acao on the new-bookmark box once it is up, while disparo opens it.
    void naCaixa(const std::function<void()>& disparo,
                 const std::function<void(FrmNovoMarcador*)>& acao);
    // Clicks the centre of the row's visual rectangle, so the selection changes through the list's
    // own mouse handling rather than being set directly; returns the item for later clicks.
    QListWidgetItem* clicaItem(FrmMarcadores& w, int row);

    // Owned here. It is created in init and deleted in cleanup, which also removes the folder and
    // everything written into it.
    QTemporaryDir* dir_ = nullptr;
    // Every intercepted message in the order shown; tests count these and search their text to
    // check what the user was told.
    QList<Mensagem> messages_;
    // The answer every file dialog gets; an empty path is how the tests act out a dialog left with
    // Cancel.
    QString path_;
};

void TestMarcadores::initTestCase() {
    FrmBib::instance().carrega(programDir());
    // Each message is recorded and answered as if OK were pressed, so no test waits on a real
    // dialog.
    InterceptaMensagens([this](const Mensagem& m) {
        messages_ << m;
        return int(RespOk);
    });
    // Both dialog arguments are ignored; whatever path_ holds at the moment of the call is
    // returned.
    InterceptaArquivos([this](const QString&, const QString&) { return path_; });
    // Any desktop request is reported as done, and nothing outside the test is opened.
    InterceptaDesktop([](const QString&) { return true; });
}

void TestMarcadores::init() {
    dir_ = new QTemporaryDir;
    // The new folder gets its own copy of Books.dat before it becomes both working folders.
    QFile::copy(programDir() + QStringLiteral("/Books.dat"),
                dir_->filePath(QStringLiteral("Books.dat")));
    // Both folders point at the same temporary path, so ArquivoMarcadores() and any file set aside
    // beside it land inside dir_.
    DefinePastas({dir_->path(), dir_->path()});
    CriaPastasTrabalho();
    messages_.clear();
    path_.clear();
}

void TestMarcadores::cleanup() {
    delete dir_;
    dir_ = nullptr;
}

// Each row holds one bookmark line and whether LeMarcador accepts it, with the expected book,
// chapter, verse and label. Chapter 0 stands for a book's introduction, and verse 0 marks the
// chapter as a whole page.
void TestMarcadores::linesReadAndRefused_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("livro");
    QTest::addColumn<int>("capitulo");
    QTest::addColumn<int>("verso");
    QTest::addColumn<QString>("rotulo");
    QTest::newRow("verse and label")
        << "Jn.3:16\tFor God so loved" << true << 43 << 3 << 16 << "For God so loved";
    // A trailing tab with nothing after it gives an empty label, and verse 0.
    QTest::newRow("page, no label") << "Ps.23\t" << true << 19 << 23 << 0 << "";
    QTest::newRow("no tab at all") << "1Co.13" << true << 46 << 13 << 0 << "";
    // Gn.0 is accepted as Genesis' introduction, while Gn.0:3 is refused further down, since an
    // introduction has no verses.
    QTest::newRow("introduction") << "Gn.0\tIntro" << true << 1 << 0 << 0 << "Intro";
    // Blanks around the reference and around the label are trimmed.
    QTest::newRow("blanks around") << "  Rev.22:21 \t  Amen  " << true << 66 << 22 << 21 << "Amen";
    QTest::newRow("unknown book") << "Xx.1\tx" << false << 0 << 0 << 0 << "";
    // Genesis has 50 chapters, so chapter 51 is refused.
    QTest::newRow("chapter past the book") << "Gn.51" << false << 0 << 0 << 0 << "";
    QTest::newRow("verse of an introduction") << "Gn.0:3" << false << 0 << 0 << 0 << "";
    QTest::newRow("verse 0") << "Gn.1:0" << false << 0 << 0 << 0 << "";
    QTest::newRow("no chapter") << "Gn" << false << 0 << 0 << 0 << "";
    // Trailing letters after the verse number make the whole line unreadable; there is no partial
    // parse.
    QTest::newRow("letters in the verse") << "Jn.3:16a" << false << 0 << 0 << 0 << "";
    QTest::newRow("negative") << "Jn.-3" << false << 0 << 0 << 0 << "";
}

void TestMarcadores::linesReadAndRefused() {
    QFETCH(QString, linha);
    QFETCH(bool, ok);
    QFETCH(int, livro);
    QFETCH(int, capitulo);
    QFETCH(int, verso);
    QFETCH(QString, rotulo);
    bool lido = false;
    const Marcador m = LeMarcador(linha, &lido);
    QCOMPARE(lido, ok);
    if (ok) QCOMPARE(m, marcador(livro, capitulo, verso, rotulo));
    // A file holding the line with good ones around it reads whole, or not at all.
    const QByteArray arquivo = "# mine\n\nGn.1:1\tstart\r\n" + linha.toUtf8() + "\nMal.4\n";
    const LeituraMarcadores lidos = LeMarcadores(arquivo);
    QCOMPARE(lidos.ok(), ok);
    QCOMPARE(lidos.linhaRuim, ok ? 0 : 4);
    QCOMPARE(lidos.marcadores.size(), ok ? 3 : 0);
}

void TestMarcadores::verseUnderTheSelection() {
    // The page is built like a composed chapter: a title line, then lines that open with their
    // verse number, joined by CR LF, with one empty line and a three-digit verse at the end.
    const QString page = QStringLiteral("JOHN 3\r\n1 There was a man\r\n16 For God so loved\r\n"
                                        "\r\n176 last");
    // Offset 2 falls in the title, which belongs to no verse.
    QCOMPARE(VersoNaPosicao(page, 2), 0);                    // the title
    QCOMPARE(VersoNaPosicao(page, page.indexOf(u"man")), 1); // inside verse 1
    QCOMPARE(VersoNaPosicao(page, page.indexOf(u"16")), 16); // on its number
    QCOMPARE(VersoNaPosicao(page, page.indexOf(u"loved") + 5), 16);
    // One character before "176" is the newline that ends the empty line, which belongs to no
    // verse.
    QCOMPARE(VersoNaPosicao(page, page.indexOf(u"176") - 1), 0); // the blank line
    // The position just past the last character still counts as the last line's verse.
    QCOMPARE(VersoNaPosicao(page, page.size()), 176);
}

void TestMarcadores::fileRoundTrip() {
    const QString arquivo = dir_->filePath(QStringLiteral("m.txt"));
    Marcadores um(arquivo);
    // A missing file loads as Ausente, not as an error.
    QCOMPARE(um.carrega(), Marcadores::Carga::Ausente);
    const QList<Marcador> lista{marcador(43, 3, 16, QStringLiteral("For God so loved")),
                                marcador(19, 23, 0),
                                marcador(1, 0, 0, QStringLiteral("Começo — “in the beginning”")),
                                marcador(66, 22, 21, QStringLiteral("tab\there, line\nbreak"))};
    for (const Marcador& m : lista)
        QVERIFY(um.adiciona(m));
    // Renames and moves are written to disk at once; the bytes below are read with no explicit
    // save. After move(3, 0) the order is Rev, Jn, Ps, Gn.
    QVERIFY(um.renomeia(1, QStringLiteral("The shepherd")));
    QVERIFY(um.move(3, 0));
    const QByteArray bytes = conteudo(arquivo);
    // The store writes a leading "# " comment line that the reader skips.
    QVERIFY(bytes.startsWith("# "));
    // The introduction is written as Gn.0, and Ps.23 with no verse part.
    QVERIFY(bytes.contains("\nRev.22:21\ttab here, line break\nJn.3:16\tFor God so loved\n"
                           "Ps.23\tThe shepherd\nGn.0\t"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir_->path()).entryList({QStringLiteral("m.txt*")}, QDir::Files).size(), 1);

    Marcadores dois(arquivo);
    // A second store over the same file reads back what the first one wrote.
    QCOMPARE(dois.carrega(), Marcadores::Carga::Lida);
    QCOMPARE(dois.lista().size(), 4);
    QCOMPARE(dois.lista()[0], marcador(66, 22, 21, QStringLiteral("tab here, line break")));
    QCOMPARE(dois.lista()[2], marcador(19, 23, 0, QStringLiteral("The shepherd")));
    QCOMPARE(dois.lista()[3].rotulo, QStringLiteral("Começo — “in the beginning”"));
    // For chapter 0, lugar() names the book's introduction instead of a chapter.
    QCOMPARE(dois.lista()[3].lugar(), QStringLiteral("Genesis (introduction)"));
    // remove saves too: a third store loads the shortened list that dois holds.
    QVERIFY(dois.remove(0));
    QCOMPARE(Marcadores(arquivo).carrega(), Marcadores::Carga::Lida);
    Marcadores tres(arquivo);
    tres.carrega();
    QCOMPARE(tres.lista(), dois.lista());
}

void TestMarcadores::corruptFileIsSetAside() {
    const QString arquivo = ArquivoMarcadores();
    // The first line is good, but the second is not a bookmark, so the whole file is refused.
    const QByteArray ruim = "Jn.3:16\tgood\nthis is no bookmark\n";
    escreve(arquivo, ruim);
    // Loading through MarcadoresAvisados reports the damage as a message and leaves an empty list
    // in use.
    Marcadores& m = MarcadoresAvisados(nullptr);
    QVERIFY(m.lista().isEmpty());
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].texto.contains(QStringLiteral("damaged")));
    // The damaged file is renamed to marcadores.txt.bad-* beside it; the message names that file
    // and its bytes stay as written.
    QVERIFY(!QFile::exists(arquivo));
    const QStringList aside =
        QDir(dir_->path()).entryList({QStringLiteral("marcadores.txt.bad-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QVERIFY(messages_[0].texto.contains(aside[0]));
    QCOMPARE(conteudo(dir_->filePath(aside[0])), ruim);
    // Told once; the next bookmark starts a good file and leaves the bad one alone.
    MarcadoresAvisados(nullptr);
    // A second call gives no second warning.
    QCOMPARE(messages_.size(), 1);
    // The next addition writes a fresh file holding only that bookmark, and the set-aside file
    // keeps its bytes.
    QVERIFY(m.adiciona(marcador(1, 1, 1)));
    QCOMPARE(LeMarcadores(conteudo(arquivo)).marcadores, QList<Marcador>{marcador(1, 1, 1)});
    QCOMPARE(conteudo(dir_->filePath(aside[0])), ruim);

    // A file that is not text at all goes the same way.
    QTemporaryDir outra;
    // A second temporary folder gives a new bookmark path, and that file is loaded on the next
    // call with the same set-aside outcome.
    DefinePastas({outra.path(), outra.path()});
    // The length is passed explicitly, so the embedded zero byte and everything after it are
    // written.
    escreve(ArquivoMarcadores(), QByteArray("\xff\xfe\x00\x01garbage", 11));
    QVERIFY(MarcadoresAvisados(nullptr).lista().isEmpty());
    QCOMPARE(messages_.size(), 2);
    QCOMPARE(QDir(outra.path()).entryList({QStringLiteral("marcadores.txt.bad-*")}).size(), 1);
}

void TestMarcadores::unreadableFileIsNeverOverwritten() {
    // A folder where the file should be: it cannot be read, nor replaced.
    QVERIFY(QDir().mkpath(ArquivoMarcadores()));
    // A folder at the file's path makes loading fail with "cannot be read", and nothing is moved
    // aside.
    Marcadores& m = MarcadoresAvisados(nullptr);
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].texto.contains(QStringLiteral("cannot be read")));
    // The bookmark stays for this run, and the user hears it was not saved.
    AdicionaMarcador(nullptr, marcador(43, 3, 16));
    // AdicionaMarcador keeps the bookmark in memory even though saving fails, and adds a second
    // message saying so.
    QCOMPARE(m.lista(), QList<Marcador>{marcador(43, 3, 16)});
    QCOMPARE(messages_.size(), 2);
    QVERIFY(messages_[1].texto.contains(QStringLiteral("could not be saved")));
    // The folder is still there, so the failed save replaced nothing.
    QVERIFY(QFileInfo(ArquivoMarcadores()).isDir());

    // A write that fails is reported by the store, whatever the reason.
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("blocked"))));
    // A store whose file path is a folder: adiciona returns false but still holds the bookmark,
    // and exporting onto the folder also fails.
    Marcadores bloqueado(dir_->filePath(QStringLiteral("blocked")));
    QVERIFY(!bloqueado.adiciona(marcador(1, 1, 0)));
    QCOMPARE(bloqueado.lista().size(), 1);
    QVERIFY(!bloqueado.exporta(dir_->filePath(QStringLiteral("blocked"))));
}

void TestMarcadores::naCaixa(const std::function<void()>& disparo,
                             const std::function<void(FrmNovoMarcador*)>& acao) {
    // Set once acao has run, so the timer cannot act twice on the same box.
    bool feito = false;
    // Lives on the stack, so it stops and is destroyed when naCaixa returns, before the references
    // it captured go out of scope.
    QTimer olho;
    connect(&olho, &QTimer::timeout, this, [&] {
        auto* caixa = qobject_cast<FrmNovoMarcador*>(QApplication::activeModalWidget());
        // Waits until the active modal widget is a visible new-bookmark box; other modal widgets
        // and ticks before the box shows are ignored.
        if (feito || !caixa || !caixa->isVisible()) return;
        feito = true;
        acao(caixa);
    });
    // Every 10 ms. Its ticks are delivered by the box's own modal loop, which runs inside disparo.
    olho.start(10);
    disparo();
    // Checks that acao ran and that the box closed, leaving no modal widget behind.
    QVERIFY(feito);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMarcadores::ctrlDBookmarksPageOrVerse() {
    Biblia reader;
    reader.resize(900, 600);
    reader.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reader));
    // Book 43, chapter 3 is John 3, whose title "JOHN 3" is checked next.
    reader.mostraCapitulo(43, 3);
    QCOMPARE(reader.titulo(), QStringLiteral("JOHN 3"));
    // The same store the reader adds to, so its list shows each bookmark as soon as the box is
    // accepted.
    const Marcadores& m = MarcadoresDoUsuario();
    QVERIFY(m.lista().isEmpty());

    // Nothing selected: the page, with the label typed.
    QString lugar;
    // With no text selected, Ctrl+D on the chapter list offers the whole chapter; Return in the
    // label field accepts the typed label.
    naCaixa([&] { QTest::keyClick(reader.List1, Qt::Key_D, Qt::ControlModifier); },
            [&](FrmNovoMarcador* caixa) {
                lugar = caixa->Label1->text();
                QTest::keyClicks(caixa->TextRotulo, QStringLiteral("Nicodemus"));
                QTest::keyClick(caixa->TextRotulo, Qt::Key_Return);
            });
    QCOMPARE(lugar, QStringLiteral("John 3"));
    QCOMPARE(m.lista(), QList<Marcador>{marcador(43, 3, 0, QStringLiteral("Nicodemus"))});
    // The new bookmark is already on disk, in the same order as in memory.
    QCOMPARE(LeMarcadores(conteudo(ArquivoMarcadores())).marcadores, m.lista());

    // A word of verse 16 double-clicked: that verse, without a label.
    RichTextBox* pane = reader.RichTextBox2;
    // pontoDaPalavra gives a negative x when the word is not on screen; the double-click then
    // selects the word.
    const QPoint ponto = pontoDaPalavra(pane, QStringLiteral("begotten"));
    QVERIFY(ponto.x() >= 0);
    QTest::mouseDClick(pane->viewport(), Qt::LeftButton, {}, ponto);
    QCOMPARE(pane->SelText(), QStringLiteral("begotten"));
    // With a selection in the text pane, Ctrl+D offers the verse under it; OK with an empty field
    // saves no label.
    naCaixa([&] { QTest::keyClick(pane->viewport(), Qt::Key_D, Qt::ControlModifier); },
            [&](FrmNovoMarcador* caixa) {
                lugar = caixa->Label1->text();
                QTest::mouseClick(caixa->CmdOk, Qt::LeftButton);
            });
    QCOMPARE(lugar, QStringLiteral("John 3:16"));
    QCOMPARE(m.lista().size(), 2);
    QCOMPARE(m.lista()[1], marcador(43, 3, 16));

    // Cancel adds nothing.
    naCaixa([&] { QTest::keyClick(reader.List1, Qt::Key_D, Qt::ControlModifier); },
            [&](FrmNovoMarcador* caixa) {
                // Escape closes the box without adding, and the reader window stays open.
                QTest::keyClicks(caixa->TextRotulo, QStringLiteral("not kept"));
                QTest::keyClick(caixa->TextRotulo, Qt::Key_Escape);
            });
    QCOMPARE(m.lista().size(), 2);
    QVERIFY(reader.isVisible());

    // An introduction is its chapter 0, never a verse.
    reader.mostraCapitulo(1, 0);
    // On an introduction, Ctrl+D stores chapter 0 and verse 0.
    naCaixa([&] { QTest::keyClick(reader.List1, Qt::Key_D, Qt::ControlModifier); },
            [&](FrmNovoMarcador* caixa) { QTest::mouseClick(caixa->CmdOk, Qt::LeftButton); });
    QCOMPARE(m.lista().size(), 3);
    QCOMPARE(m.lista()[2], marcador(1, 0, 0));
    // The whole flow shows no message.
    QVERIFY(messages_.isEmpty());
}

QListWidgetItem* TestMarcadores::clicaItem(FrmMarcadores& w, int row) {
    QListWidgetItem* item = w.List1->item(row);
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {},
                      w.List1->visualItemRect(item).center());
    return item;
}

void TestMarcadores::windowOpenRenameDelete() {
    Marcadores& m = MarcadoresDoUsuario();
    m.adiciona(marcador(43, 3, 16, QStringLiteral("For God so loved")));
    m.adiciona(marcador(19, 23, 0));
    m.adiciona(marcador(1, 0, 0, QStringLiteral("Intro")));
    AbridorFalso abridor;
    FrmMarcadores w;
    // The fake opener records each (book, chapter) pair it is asked to open, instead of changing
    // any reader.
    w.defineAbridor(&abridor);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Bookmarks"));
    QCOMPARE(w.List1->count(), 3);
    // A row shows "label — place", or just the place when there is no label.
    QCOMPARE(w.List1->item(0)->text(), QStringLiteral("For God so loved — John 3:16"));
    QCOMPARE(w.List1->item(1)->text(), QStringLiteral("Psalms 23"));

    // Open: the button, a double-click, Enter.
    clicaItem(w, 1);
    QTest::mouseClick(w.CmdAbrir, Qt::LeftButton);
    QListWidgetItem* terceiro = clicaItem(w, 2);
    QTest::mouseDClick(w.List1->viewport(), Qt::LeftButton, {},
                       w.List1->visualItemRect(terceiro).center());
    clicaItem(w, 0);
    QTest::keyClick(w.List1, Qt::Key_Return);
    // One pair per way of opening, in order: the button on row 1 (Psalms 23), a double-click on
    // row 2 (Genesis introduction) and Enter on row 0 (John 3). Only book and chapter reach the
    // opener.
    QCOMPARE(abridor.capitulos, (QList<QPair<int, int>>{{19, 23}, {1, 0}, {43, 3}}));

    // Rename: the editor holds the label alone; Enter keeps the new one.
    clicaItem(w, 0);
    // Renaming opens an inline editor that takes focus and holds the label alone, without the
    // place.
    QTest::mouseClick(w.CmdRenomear, Qt::LeftButton);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("For God so loved"));
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Gospel in a verse"));
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY_COMPARE retries until the value shows up or its timeout runs out; the new label reaches
    // both the store and the file.
    QTRY_COMPARE(m.lista()[0].rotulo, QStringLiteral("Gospel in a verse"));
    QTRY_COMPARE(w.List1->item(0)->text(), QStringLiteral("Gospel in a verse — John 3:16"));
    QVERIFY(conteudo(ArquivoMarcadores()).contains("Jn.3:16\tGospel in a verse\n"));
    // Esc while editing leaves the edit and keeps the window and the label.
    clicaItem(w, 0);
    QTest::mouseClick(w.CmdRenomear, Qt::LeftButton);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral(" changed"));
    QTest::keyClick(editor, Qt::Key_Escape);
    // Escape ends only the edit: the window stays, and the old label is kept in the list and in
    // the store.
    QVERIFY(w.isVisible());
    QTRY_COMPARE(w.List1->item(0)->text(), QStringLiteral("Gospel in a verse — John 3:16"));
    QCOMPARE(m.lista()[0].rotulo, QStringLiteral("Gospel in a verse"));

    // Delete: the button, then the Delete key.
    clicaItem(w, 1);
    // Deleting asks no question: the bookmark goes at once, and messages_ stays empty to the end
    // of this test.
    QTest::mouseClick(w.CmdApagar, Qt::LeftButton);
    QCOMPARE(m.lista(), (QList<Marcador>{marcador(43, 3, 16, QStringLiteral("Gospel in a verse")),
                                         marcador(1, 0, 0, QStringLiteral("Intro"))}));
    clicaItem(w, 0);
    QTest::keyClick(w.List1, Qt::Key_Delete);
    // Both the button and the Delete key remove the selected row, and the file follows the store.
    QCOMPARE(m.lista(), QList<Marcador>{marcador(1, 0, 0, QStringLiteral("Intro"))});
    QCOMPARE(LeMarcadores(conteudo(ArquivoMarcadores())).marcadores, m.lista());
    QCOMPARE(w.List1->count(), 1);
    QVERIFY(messages_.isEmpty());
}

void TestMarcadores::windowReorders() {
    Marcadores& m = MarcadoresDoUsuario();
    const Marcador a = marcador(1, 1, 1, QStringLiteral("a"));
    const Marcador b = marcador(2, 2, 0, QStringLiteral("b"));
    const Marcador c = marcador(3, 3, 3, QStringLiteral("c"));
    for (const Marcador& x : {a, b, c})
        m.adiciona(x);
    FrmMarcadores w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // c is selected at row 2; Up makes a, c, b and the selection follows c to row 1.
    clicaItem(w, 2);
    QTest::mouseClick(w.CmdSubir, Qt::LeftButton);
    QCOMPARE(m.lista(), (QList<Marcador>{a, c, b}));
    QCOMPARE(w.List1->currentRow(), 1);
    // Alt+Up moves the selected bookmark like the Up button, giving c, a, b.
    QTest::keyClick(w.List1, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(m.lista(), (QList<Marcador>{c, a, b}));
    QTest::mouseClick(w.CmdDescer, Qt::LeftButton);
    QCOMPARE(m.lista(), (QList<Marcador>{a, c, b}));
    // At the ends nothing moves.
    clicaItem(w, 0);
    // The top row cannot go up, and nothing changes.
    QTest::mouseClick(w.CmdSubir, Qt::LeftButton);
    QCOMPARE(m.lista(), (QList<Marcador>{a, c, b}));
}

void TestMarcadores::exportAndImport() {
    Marcadores& m = MarcadoresDoUsuario();
    m.adiciona(marcador(43, 3, 16, QStringLiteral("For God so loved")));
    m.adiciona(marcador(19, 23, 0));
    FrmMarcadores w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // path_ answers the save dialog; the exported file is byte for byte the store's own file.
    path_ = dir_->filePath(QStringLiteral("exported.txt"));
    QTest::mouseClick(w.CmdExportar, Qt::LeftButton);
    QCOMPARE(conteudo(path_), conteudo(ArquivoMarcadores()));
    QCOMPARE(LeMarcadores(conteudo(path_)).marcadores, m.lista());

    // Importing adds the places not bookmarked yet, in the file's order.
    path_ = dir_->filePath(QStringLiteral("from-elsewhere.txt"));
    // Four lines: a comment, Psalms 23 again with another label, Romans 8:28 (book 45) and Genesis
    // 1 with no tab. Places are compared without labels, so Psalms 23 keeps its old, empty label
    // and only the last two are appended, in file order.
    escreve(path_, "# another machine\nPs.23\tsame place, other label\nRom.8:28\tAll things\n"
                   "Gn.1\n");
    QTest::mouseClick(w.CmdImportar, Qt::LeftButton);
    QCOMPARE(m.lista(), (QList<Marcador>{marcador(43, 3, 16, QStringLiteral("For God so loved")),
                                         marcador(19, 23, 0),
                                         marcador(45, 8, 28, QStringLiteral("All things")),
                                         marcador(1, 1, 0)}));
    QCOMPARE(w.List1->count(), 4);
    QCOMPARE(LeMarcadores(conteudo(ArquivoMarcadores())).marcadores, m.lista());
    // One message reports the count of bookmarks added, here 2.
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_[0].texto, QStringLiteral("2 bookmarks were imported."));

    // A file that is not a bookmarks file changes nothing and says so.
    escreve(path_, "Rom.8:28\nnot a bookmark\n");
    // One bad line refuses the whole file: nothing is added, and the user is told.
    QTest::mouseClick(w.CmdImportar, Qt::LeftButton);
    QCOMPARE(m.lista().size(), 4);
    QCOMPARE(messages_.size(), 2);
    QVERIFY(messages_[1].texto.contains(QStringLiteral("nothing was imported")));
    // Nor does a dialog left with Cancel.
    path_.clear();
    // An empty path_ acts as Cancel for both dialogs, and neither shows a message.
    QTest::mouseClick(w.CmdImportar, Qt::LeftButton);
    QTest::mouseClick(w.CmdExportar, Qt::LeftButton);
    QCOMPARE(messages_.size(), 2);
}

LUMORA_TEST(TestMarcadores);
#include "tst_marcadores.moc"
