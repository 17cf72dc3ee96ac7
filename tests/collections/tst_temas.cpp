/*
 * Qt Test checks for the topic window Temas and the tables behind it: five collections of parables
 * and miracles, each topic a title with one to three references. Table tests check names, counts,
 * unique titles, and that each reference resolves through ExtraiTrecho to the verses it names.
 * Window tests drive the list, the collection arrows, the print button and the pane's formats.
 * PuxaTrecho joins a topic's passages with the Regua rule, and the pane shows the title, a blank
 * line and that text with CR LF line ends. Messages are captured for the whole run, and printing
 * is redirected to a PDF or to no printer, then restored.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "collections/Temas.h"
#include "collections/TemasLogica.h"
#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"
#include "foundation/Trecho.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The separator PuxaTrecho puts between passages: a blank line, 40 dashes and a line end.
// passagesAndRules counts the dashes to count the rules.
const QString Regua = QStringLiteral("\r\n\r\n----------------------------------------\r\n");

QString passagem(const char* ref) {
    // The references passed here are plain ASCII, so Latin-1 reads them unchanged. ExtraiTrecho
    // gets a mutable copy.
    QString r = QString::fromLatin1(ref);
    return ExtraiTrecho(r);
}

// Every line end as CR LF, as the pane counts them.
QString umaQuebra(QString texto) {
    // CR LF pairs go first, so one pair does not become two line ends; then lone CRs, then every
    // LF back to CR LF. For example, "a\r\nb\rc" becomes "a\r\nb\r\nc".
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return texto.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

// A double click as the system delivers it: press, release, double click, release.
void duploClique(QWidget* w) {
    // The leading click reaches the button as well. arrowsWrapAround expects two steps: a double
    // click on next from 0 ends on 2.
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
}

// Shows the topic with this title, as a click on its list entry does.
void escolhe(Temas& t, const QString& titulo) {
    const QList<QListWidgetItem*> achados = t.List1->findItems(titulo, Qt::MatchExactly);
    QVERIFY2(achados.size() == 1, qPrintable(titulo));
    // setCurrentItem works on a window that is not shown, unlike a click.
    t.List1->setCurrentItem(achados.first());
}

// A real click on the entry's rectangle in the list's viewport.
void clica(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    // Scrolls first so the click lands inside the viewport.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

} // namespace

class TestTemas final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void collectionTables_data();
    void collectionTables();
    void everyReferenceResolves();
    void passagesTellTheirTopic_data();
    void passagesTellTheirTopic();
    void passagesAndRules_data();
    void passagesAndRules();
    void opensOnCollection_data();
    void opensOnCollection();
    void arrowsWrapAround_data();
    void arrowsWrapAround();
    void waterFromTheRock_data();
    void waterFromTheRock();
    void titleFormatAndSavedFormat();
    void printsThePane();
    void downKeyInTheFrame();
    void shownTopicIsTheSelectedOne_data();
    void shownTopicIsTheSelectedOne();
    void longTitlesEndInAnEllipsis();

private:
    // Messages raised in the current test; init clears them.
    QList<Mensagem> mensagens_;
};

void TestTemas::initTestCase() {
    FrmBib::instance().carrega(programDir());
    // A non-empty RichNovo shows that the program data loaded before any window is built.
    QVERIFY(FrmBib::instance().RichNovo.size() > 0);
    InterceptaMensagens([this](const Mensagem& m) {
        mensagens_ << m;
        return int(RespOk);
    });
}

void TestTemas::cleanupTestCase() {
    // Removes the interceptor and restores the printer so neither outlives the run.
    InterceptaMensagens({});
    RestauraImpressora();
}

void TestTemas::init() {
    mensagens_.clear();
}

void TestTemas::collectionTables_data() {
    QTest::addColumn<int>("colecao");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("quantos");
    QTest::addColumn<QString>("primeiro");
    QTest::addColumn<QString>("ultimo");
    QTest::newRow("0") << 0 << "Parables of Jesus" << 40 << "Lamp Under a Basket"
                       << "The Minas (Pounds)";
    QTest::newRow("1") << 1 << "Parables of the old Testamento" << 11
                       << "Of Balaam: Concerning the Moabites and Israelites"
                       << "The great eagles and the wine";
    QTest::newRow("2") << 2 << "Miracles of Jesus Christ" << 35 << "Turning the Water into Wine"
                       << "Second Draught of Fishes";
    QTest::newRow("3") << 3 << "Miracles of the old Testamento" << 57 << "Aaron's rod changed"
                       << "Jonah in the whale's belly";
    QTest::newRow("4") << 4 << "Miracles in the book of Acts" << 18 << "Peter heals a lame man"
                       << "Paul heals the father of Publius and others";
}

void TestTemas::collectionTables() {
    QFETCH(int, colecao);
    QFETCH(QString, nome);
    QFETCH(int, quantos);
    QFETCH(QString, primeiro);
    QFETCH(QString, ultimo);
    QCOMPARE(NomeColecao(colecao), nome);
    const QStringList titulos = TitulosColecao(colecao);
    QCOMPARE(titulos.size(), quantos);
    QCOMPARE(titulos.first(), primeiro);
    QCOMPARE(titulos.last(), ultimo);

    // Titles are found exactly, so they must be unique as they stand.
    QSet<QString> vistos;
    for (const Tema& tema : TabelaTemas()) {
        QVERIFY2(!vistos.contains(tema.titulo), qPrintable(tema.titulo));
        vistos.insert(tema.titulo);
        // Each topic holds one to three references.
        QVERIFY(tema.referencias.size() >= 1 && tema.referencias.size() <= 3);
    }
    // 40 + 11 + 35 + 57 + 18 = 161, so 161 entries in vistos shows every title across the five
    // collections is distinct.
    QCOMPARE(vistos.size(), 161);
}

// Every passage of the tables comes out of the KJV whole: its heading, its
// first and last verse, and no chapter marker inside (a verse past the end
// of its chapter would be found in the next one).
void TestTemas::everyReferenceResolves() {
    // The short form is an optional leading 1–3, letters, a dot and the chapter, then optional
    // :verse and -last. For example, "Mt.13:24-30" gives 13, 24 and 30; a chapter alone leaves
    // both verse groups empty.
    static const QRegularExpression forma(
        QStringLiteral("^[1-3]?[A-Za-z]+\\.(\\d+)(?::(\\d+)(?:-(\\d+))?)?$"));
    int conferidas = 0;
    for (const Tema& tema : TabelaTemas()) {
        for (const QString& ref : tema.referencias) {
            const QString onde = tema.titulo + QStringLiteral(": ") + ref;
            const QRegularExpressionMatch m = forma.match(ref);
            QVERIFY2(m.hasMatch(), qPrintable(onde));
            QString r = ref;
            const QString texto = ExtraiTrecho(r);
            QVERIFY2(!texto.isEmpty(), qPrintable(onde));
            QVERIFY2(texto.startsWith(TituloTrecho(ref) + QStringLiteral("\r\n")),
                     qPrintable(onde));
            QVERIFY2(!texto.contains(u'>'), qPrintable(onde));
            // Blank lines are skipped and the heading removed, leaving one line per verse.
            QStringList linhas = texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            linhas.removeFirst();
            QVERIFY2(!linhas.isEmpty(), qPrintable(onde));
            // A chapter-only reference starts at verse 1.
            const QString primeiro = m.captured(2).isEmpty() ? QStringLiteral("1") : m.captured(2);
            QVERIFY2(linhas.first().startsWith(primeiro + u' '), qPrintable(onde));
            if (!m.captured(3).isEmpty()) {
                QVERIFY2(linhas.last().startsWith(m.captured(3) + u' '), qPrintable(onde));
                // Traced for Mt.13:24-30: the lines run from 24 to 30, and there are 30 − 24 + 1 =
                // 7 of them.
                QCOMPARE(linhas.size(), m.captured(3).toInt() - m.captured(2).toInt() + 1);
            }
            ++conferidas;
        }
    }
    // More than 161, because some topics carry two or three references.
    QVERIFY(conferidas > 161);
}

// A reference can resolve and still tell another story; these pin the
// passages whose chapter or verses are easy to get wrong.
void TestTemas::passagesTellTheirTopic_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("presente");
    QTest::addColumn<QString>("ausente");
    QTest::newRow("murrain") << "Murrain"
                             << "all the cattle of Egypt died"
                             << "locusts";
    QTest::newRow("boils") << "Boils"
                           << "a boil breaking forth"
                           << "locusts";
    QTest::newRow("thunder") << "Thunder, etc."
                             << "thunder and hail"
                             << "darkness";
    QTest::newRow("locusts") << "Locusts"
                             << "took away the locusts"
                             << "firstborn";
    QTest::newRow("darkness") << "Darkness"
                              << "darkness over the land"
                              << "firstborn";
    QTest::newRow("whelps") << "Ezekiel: Lion's whelps"
                            << "nourished her whelps"
                            << "idols";
    QTest::newRow("demoniac") << "Deliverance of the Demoniac"
                              << "unclean spirit"
                              << "Beelzebub";
    QTest::newRow("leper") << "Cleansing the Leper"
                           << "leprosy"
                           << "palsy";
    QTest::newRow("walking") << "Walking on the Water"
                             << "walking upon the sea"
                             << "five loaves";
    QTest::newRow("deaf") << "Healing the deaf and dumb man"
                          << "Ephphatha"
                          << "Matthew";
    QTest::newRow("Bartimaeus") << "Healing of Blind Bartimeaus"
                                << "two blind men"
                                << "fig tree";
    QTest::newRow("Gadara") << "Healing the Demoniac at Gadara"
                            << "there met him two possessed with devils"
                            << "Jairus";
    QTest::newRow("nobleman") << "Healing of the Nobleman's Son"
                              << "a certain nobleman, whose son was sick"
                              << "Samaria";
    QTest::newRow("Jairus") << "The Raising of Jairus' Daughter"
                            << "Jairus"
                            << "Gadarenes";
}

void TestTemas::passagesTellTheirTopic() {
    QFETCH(QString, titulo);
    QFETCH(QString, presente);
    QFETCH(QString, ausente);
    const QString texto = PuxaTrecho(titulo);
    QVERIFY2(texto.contains(presente, Qt::CaseInsensitive), qPrintable(titulo));
    // Both checks ignore case, so a word counts wherever it appears.
    QVERIFY2(!texto.contains(ausente, Qt::CaseInsensitive), qPrintable(titulo));
}

void TestTemas::passagesAndRules_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("one passage, no rule") << "The Tares (Weeds)" << passagem("Mt.13:24-30");
    QTest::newRow("two passages, one rule")
        << "The Leaven" << passagem("Mt.13:33") + Regua + passagem("Lk.13:20-21");
    QTest::newRow("three passages, two rules")
        << "The Sower"
        << passagem("Mt.13:3-23") + Regua + passagem("Mk.4:2-20") + Regua + passagem("Lk.8:4-15");
    // Titles are matched exactly: a case difference or an unknown title gives an empty string.
    QTest::newRow("title compared with its case") << "the leaven" << QString();
    QTest::newRow("title not in the table") << "Temas" << QString();
}

void TestTemas::passagesAndRules() {
    QFETCH(QString, titulo);
    QFETCH(QString, esperado);
    const QString texto = PuxaTrecho(titulo);
    QCOMPARE(texto, esperado);
    // There is one rule fewer than references; qMax keeps the count at 0 for titles with none.
    QCOMPARE(texto.count(QString(40, u'-')), qMax(0, ReferenciasTema(titulo).size() - 1));

    Temas t;
    t.abreColecao(0);
    // Titles without references are not looked up in the window.
    if (ReferenciasTema(titulo).isEmpty()) return;
    escolhe(t, titulo);
    // A one-verse passage keeps the CR of its line; the pane makes it a line end of its own.
    QCOMPARE(t.Rich1->Text(), umaQuebra(titulo + QStringLiteral("\r\n\r\n") + esperado));
}

void TestTemas::opensOnCollection_data() {
    QTest::addColumn<int>("colecao");
    QTest::addColumn<QString>("cabecalho");
    QTest::addColumn<QString>("tema");
    QTest::addColumn<QString>("passagem");
    QTest::newRow("toolbar") << 0 << "Parables of Jesus"
                             << "Lamp Under a Basket"
                             << "Matthew 5:14-16";
    QTest::newRow("1") << 1 << "Parables of the old Testamento"
                       << "Of Balaam: Concerning the Moabites and Israelites"
                       << "Numbers 23:24";
    QTest::newRow("2") << 2 << "Miracles of Jesus Christ"
                       << "Turning the Water into Wine"
                       << "John 2:1-11";
    QTest::newRow("3") << 3 << "Miracles of the old Testamento"
                       << "Aaron's rod changed"
                       << "Exodus 7:10-12";
    QTest::newRow("4") << 4 << "Miracles in the book of Acts"
                       << "Peter heals a lame man"
                       << "The Acts of the Apostles 3:1-11";
}

void TestTemas::opensOnCollection() {
    QFETCH(int, colecao);
    QFETCH(QString, cabecalho);
    QFETCH(QString, tema);
    QFETCH(QString, passagem);
    // The shared check covers the collection, its heading, one row per title, the first row
    // current, and the first topic in the title and pane.
    const auto confere = [&](const Temas& t) {
        QCOMPARE(t.colecaoAtual(), colecao);
        QCOMPARE(t.Label2->text(), cabecalho);
        QCOMPARE(t.List1->count(), TitulosColecao(colecao).size());
        QCOMPARE(t.List1->currentRow(), 0);
        QCOMPARE(t.windowTitle(), tema);
        QVERIFY(t.Rich1->Text().startsWith(tema + QStringLiteral("\r\n\r\n") + passagem +
                                           QStringLiteral("\r\n")));
    };
    const Temas porConstrutor(colecao);
    confere(porConstrutor);
    // Stops after a failure, so the second window's checks are not reported on top of it.
    if (QTest::currentTestFailed()) return;

    // The main window's menus switch a window that is already loaded.
    Temas depois;
    // Another topic is shown first, so abreColecao must go back to the collection's first row.
    escolhe(depois, QStringLiteral("The Talents"));
    depois.abreColecao(colecao);
    confere(depois);
    // One past the end and -1 are out of range, and the window must stay as it was, so the same
    // check passes again.
    depois.abreColecao(NumeroColecoes);
    depois.abreColecao(-1);
    confere(depois);
    QVERIFY(depois.Combo1->isHidden());
}

void TestTemas::arrowsWrapAround_data() {
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("seta");
    QTest::addColumn<bool>("duplo");
    QTest::addColumn<int>("fim");
    // Next from 4 wraps to 0, and previous from 0 wraps to 4.
    QTest::newRow("next from Acts") << 4 << 1 << false << 0;
    QTest::newRow("previous from the parables") << 0 << 0 << false << 4;
    QTest::newRow("next") << 1 << 1 << false << 2;
    QTest::newRow("previous") << 3 << 0 << false << 2;
    QTest::newRow("double click next") << 0 << 1 << true << 2;
    // Two steps each: 4 → 0 → 1 forward, and 1 → 0 → 4 backward.
    QTest::newRow("double click next past the end") << 4 << 1 << true << 1;
    QTest::newRow("double click previous past the start") << 1 << 0 << true << 4;
}

void TestTemas::arrowsWrapAround() {
    QFETCH(int, inicio);
    QFETCH(int, seta);
    QFETCH(bool, duplo);
    QFETCH(int, fim);
    Temas t(inicio);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    // Image2[0] steps back and Image2[1] steps forward, as the rows show.
    QToolButton* botao = t.Image2[size_t(seta)];
    if (duplo)
        duploClique(botao);
    else
        QTest::mouseClick(botao, Qt::LeftButton);
    QCOMPARE(t.colecaoAtual(), fim);
    QCOMPARE(t.Label2->text(), NomeColecao(fim));
    QCOMPARE(t.List1->item(0)->text(), TitulosColecao(fim).first());
    QCOMPARE(t.windowTitle(), TitulosColecao(fim).first());
}

void TestTemas::waterFromTheRock_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("cabeca");
    QTest::addColumn<QString>("outra");
    // The two titles differ only in the case of "rock". The exact lookup must give each its own
    // passage and none of the other's.
    QTest::newRow("Rock") << "Water flowing from the Rock"
                          << "Numbers 20:7-11"
                          << "Judges";
    QTest::newRow("rock") << "Water flowing from the rock"
                          << "Judges 15:19"
                          << "Numbers";
}

void TestTemas::waterFromTheRock() {
    QFETCH(QString, titulo);
    QFETCH(QString, cabeca);
    QFETCH(QString, outra);
    Temas t(3);
    escolhe(t, titulo);
    QCOMPARE(t.windowTitle(), titulo);
    const QString texto = t.Rich1->Text();
    QVERIFY(
        texto.startsWith(titulo + QStringLiteral("\r\n\r\n") + cabeca + QStringLiteral("\r\n")));
    QVERIFY(!texto.contains(outra));
}

// The title line is bold dark blue; everything after it, topic after topic,
// is in the pane's plain format read at load.
void TestTemas::titleFormatAndSavedFormat() {
    Temas t(2);
    // The saved size and colour must match the pane's font size and text colour.
    QVERIFY(t.tamanhoSalvo() > 0);
    QCOMPARE(t.tamanhoSalvo(), t.Rich1->FontSize());
    QCOMPARE(t.corSalva(), t.Rich1->palette().color(QPalette::Text));
    QVERIFY(t.Rich1->Locked());

    // Two topics in turn, so the second display must keep the formats as well.
    for (const char* titulo : {"Healing of Blind Bartimeaus", "Walking on the Water"}) {
        escolhe(t, QString::fromLatin1(titulo));
        QCOMPARE(t.windowTitle(), QString::fromLatin1(titulo));
        // No text is left selected after a topic is shown.
        QCOMPARE(t.Rich1->SelLength(), 0);
        const RichDoc doc = t.Rich1->toRichDoc();
        QVERIFY(doc.paragraphs.size() > 3);
        const RichParagraph& cabeca = doc.paragraphs.first();
        // The heading paragraph is one run holding just the title.
        QCOMPARE(cabeca.runs.size(), 1);
        QCOMPARE(cabeca.runs.first().text, QString::fromLatin1(titulo));
        QVERIFY(cabeca.runs.first().format.bold);
        QCOMPARE(cabeca.runs.first().format.color, qint64(0x000080));
        for (qsizetype i = 1; i < doc.paragraphs.size(); ++i) {
            const RichParagraph& p = doc.paragraphs[i];
            QCOMPARE(p.leftIndent, 100);
            QCOMPARE(p.rightIndent, 100);
            for (const RichRun& run : p.runs) {
                QVERIFY2(!run.format.bold, qPrintable(run.text));
                // QRgb carries alpha in its top byte, and & 0xffffff leaves the 24-bit colour that
                // the run stores.
                QCOMPARE(run.format.color, qint64(t.corSalva().rgb() & 0xffffff));
                QCOMPARE(run.format.pointSize, t.tamanhoSalvo());
            }
        }
    }
}

void TestTemas::printsThePane() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("temas.pdf"));
    // Printing goes to a PDF in the temporary folder.
    DefineImpressoraPdf(pdf);
    Temas t(4);
    escolhe(t, QStringLiteral("Paul shakes off a viper"));
    QTest::mouseClick(t.Image3, Qt::LeftButton);
    // The printer is restored at once, so a later failure does not leave it redirected.
    RestauraImpressora();
    QVERIFY(mensagens_.isEmpty());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must begin with the PDF header "%PDF-".
    QVERIFY(file.read(5) == "%PDF-");

    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // The text is checked only when pdftotext ran and exited with 0; otherwise the header check
    // above stands alone.
    if (texto.waitForFinished(30000) && texto.exitCode() == 0) {
        const QString impresso = QString::fromUtf8(texto.readAllStandardOutput());
        // Checked on words without ligatures, which the PDF keeps as one glyph.
        QVERIFY(impresso.startsWith(QStringLiteral("Paul shakes o")));
        QVERIFY(impresso.contains(QStringLiteral("The Acts of the Apostles 28:3-6")));
        QVERIFY(impresso.contains(QStringLiteral("viper out of the heat")));
    }

    // Without a printer the one printing message is shown and the window stays.
    DefineSemImpressora();
    QTest::mouseClick(t.Image3, Qt::LeftButton);
    RestauraImpressora();
    // There is exactly one message, and the window keeps its topic.
    QCOMPARE(mensagens_.size(), 1);
    QCOMPARE(t.windowTitle(), QStringLiteral("Paul shakes off a viper"));
}

void TestTemas::downKeyInTheFrame() {
    QMdiArea area;
    // QPointer is used because the subwindow is set to delete on close, which takes the Temas with
    // it.
    QPointer<Temas> t = new Temas(1);
    QPointer<QMdiSubWindow> sub = area.addSubWindow(t);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    sub->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // Inside an MDI frame, Down from row 0 must move to the second topic, and the window title
    // follows.
    QTest::keyClick(t->List1, Qt::Key_Down);
    QCOMPARE(t->windowTitle(), TitulosColecao(1).at(1));
}

// Clicks, arrow keys and the first display all show the topic the list
// marks, never the one marked before it.
void TestTemas::shownTopicIsTheSelectedOne_data() {
    QTest::addColumn<int>("colecao");
    for (int c = 0; c < NumeroColecoes; ++c)
        QTest::newRow(qPrintable(NomeColecao(c))) << c;
}

void TestTemas::shownTopicIsTheSelectedOne() {
    QFETCH(int, colecao);
    Temas t(colecao);
    t.resize(1000, 500);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    const QStringList titulos = TitulosColecao(colecao);
    // confere checks the row, its mark, temaAtual, the title and the pane heading. Its QCOMPARE
    // leaves only the lambda on failure, which is why the macro below returns from the test.
    const auto confere = [&](int row, const char* passo) {
        const QString onde = titulos.at(row) + QStringLiteral(" after ") + QLatin1String(passo);
        QCOMPARE(t.List1->currentRow(), row);
        QVERIFY2(t.List1->item(row)->isSelected(), qPrintable(onde));
        QCOMPARE(t.temaAtual(), titulos.at(row));
        QCOMPARE(t.windowTitle(), titulos.at(row));
        const QString cabeca = TituloTrecho(ReferenciasTema(titulos.at(row)).first());
        QVERIFY2(t.Rich1->Text().startsWith(titulos.at(row) + QStringLiteral("\r\n\r\n") + cabeca +
                                            QStringLiteral("\r\n")),
                 qPrintable(onde));
    };
    // The first failure is enough: later steps start from its wrong state.
#define CONFERE(row, passo)                                                                        \
    do {                                                                                           \
        confere(row, passo);                                                                       \
        if (QTest::currentTestFailed()) return;                                                    \
    } while (false)
    CONFERE(0, "opening");
    clica(t.List1, 3);
    CONFERE(3, "click");
    clica(t.List1, 1);
    CONFERE(1, "click");
    // Keys reach the list only when it has focus.
    t.List1->setFocus();
    QTest::keyClick(t.List1, Qt::Key_Down);
    CONFERE(2, "Down");
    QTest::keyClick(t.List1, Qt::Key_Down);
    CONFERE(3, "Down");
    QTest::keyClick(t.List1, Qt::Key_Up);
    CONFERE(2, "Up");
    // The last row may be out of view; clica scrolls to it before clicking.
    const int ultimo = int(titulos.size()) - 1;
    clica(t.List1, ultimo);
    CONFERE(ultimo, "click");
    clica(t.List1, 0);
    CONFERE(0, "click");
    // A click on the entry already shown keeps it.
    clica(t.List1, 0);
    CONFERE(0, "second click");
    // Ctrl+click takes the mark away, and the topic with it.
    QTest::mouseClick(t.List1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      t.List1->visualItemRect(t.List1->item(0)).center());
    // With no mark left, the window shows no topic and no title.
    QVERIFY(t.List1->selectedItems().isEmpty());
    QCOMPARE(t.temaAtual(), QString());
    QCOMPARE(t.windowTitle(), QString());
    QVERIFY(!t.Rich1->Text().contains(titulos.at(0)));
    // In the Acts collection, a click after the clear must show a topic again, with its passage.
    if (colecao == 4) {
        clica(t.List1, int(titulos.indexOf(QStringLiteral("Paul converted"))));
        QVERIFY(t.Rich1->Text().contains(QStringLiteral("Saul, yet breathing out")));
    }
#undef CONFERE
}

// A title wider than the list ends in "…" where the room ends, and its tip
// holds it whole. What the list draws is compared with the title cut to a
// prefix and "…": some prefix must look exactly the same.
void TestTemas::longTitlesEndInAnEllipsis() {
    Temas t;
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    // The list's font metrics decide which titles count as too wide for the viewport.
    const QFontMetrics fm(t.List1->font());
    int longos = 0;
    for (int c = 0; c < NumeroColecoes; ++c) {
        t.abreColecao(c);
        for (int row = 0; row < t.List1->count(); ++row) {
            QListWidgetItem* item = t.List1->item(row);
            const QString titulo = item->text();
            if (fm.horizontalAdvance(titulo) < t.List1->viewport()->width()) continue;
            ++longos;
            // The tooltip carries the whole title.
            QCOMPARE(item->toolTip(), titulo);
            t.List1->scrollToItem(item);
            const QRect r = t.List1->visualItemRect(item);
            // The entry as drawn is captured once, and each candidate text is compared with this
            // image.
            const QImage visto = t.List1->viewport()->grab(r).toImage();
            bool achou = false;
            // Prefixes are tried from the longest down, each cut to k characters plus "…", until
            // one draws the same pixels. A 49-character title tries k = 48 down to 1.
            for (qsizetype k = titulo.size() - 1; k > 0 && !achou; --k) {
                item->setText(titulo.left(k) + QChar(0x2026));
                achou = t.List1->viewport()->grab(r).toImage() == visto;
            }
            // The real text is put back before the next row, whatever the result.
            item->setText(titulo);
            QVERIFY2(achou, qPrintable(titulo));
        }
    }
    // "Of Balaam: Concerning the Moabites and Israelites" at least is wider than the list.
    QVERIFY(longos > 0);
}

LUMORA_TEST(TestTemas);
#include "tst_temas.moc"
