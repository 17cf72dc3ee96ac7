/*
 * Tests the special-days reading window FrmComemorativos and the table behind it. The text store
 * is loaded once. The tests check the window's opening state and the text for each of the eight
 * days, chosen from the keyboard as a user would. They also check that every stored reference
 * resolves, that readings missing from the store keep their blank lines, and that printing gives a
 * PDF with the day's reading. Some tests swap in a tiny store or a PDF printer and put the real
 * ones back before they end.
 */
#include "Fixture.h"
#include "Referencias.h"
#include "TestMain.h"

#include "collections/ComemorativosLogica.h"
#include "collections/FrmComemorativos.h"
#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The store's line break; expected texts are joined with it.
const QString crlf = QStringLiteral("\r\n");

// ExtraiTrecho may rewrite its argument, so it works on a copy; the result is the passage with its
// heading.
QString trecho(const QString& ref) {
    QString r = ref;
    return ExtraiTrecho(r);
}

} // namespace

class TestComemorativos final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void opensOnNewYear();
    void dayText_data();
    void dayText();
    void everyReferenceResolves();
    void missingReadingKeepsItsPlace();
    void prints();
};

// The real text store from the program folder, shared by every test.
void TestComemorativos::initTestCase() {
    FrmBib::instance().carrega(programDir());
}

void TestComemorativos::cleanup() {
    InterceptaMensagens({});
    RestauraImpressora();
}

void TestComemorativos::opensOnNewYear() {
    FrmComemorativos w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Bible reading for special days"));
    QCOMPARE(w.Label1->text(), QStringLiteral("Bible reading for special days"));
    QCOMPARE(w.Command1->text(), QStringLiteral("&Print"));
    QStringList entries;
    for (int i = 0; i < w.Combo1->count(); ++i)
        entries << w.Combo1->itemText(i);
    QCOMPARE(entries,
             QStringList({"New Year's Day", "Independence Day", "Election Day", "Day of children",
                          "Easter", "Mother's Day", "Father's Day", "Christmas"}));
    QCOMPARE(w.Combo1->currentIndex(), 0);
    // The text opens with an empty line, then "Bible Reading for:" with two spaces before the day,
    // an empty line, and the passage.
    QCOMPARE(w.Rich1->Text(), crlf + QStringLiteral("Bible Reading for:  New Year's Day") + crlf +
                                  crlf + trecho(QStringLiteral("Col.3:5-17")));
    QVERIFY(w.Rich1->Text().contains(QStringLiteral("\r\nColossians 3:5-17\r\n\r\n5 Mortify")));
    QVERIFY(w.Rich1->Locked());
    // Every paragraph is indented by 100 on both sides.
    for (const RichParagraph& para : w.Rich1->toRichDoc().paragraphs) {
        QCOMPARE(para.leftIndent, 100);
        QCOMPARE(para.rightIndent, 100);
    }
}

void TestComemorativos::dayText_data() {
    // Each row gives the day's index in the combo box, its heading line, and the headings of its
    // passages in order.
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("cabecalho");
    QTest::addColumn<QStringList>("titulos");
    QTest::newRow("New Year's Day")
        << 0 << "Bible Reading for:  New Year's Day" << QStringList{"Colossians 3:5-17"};
    QTest::newRow("Independence Day")
        << 1 << "Bible Reading for:  Independence Day" << QStringList{"Psalms 33"};
    QTest::newRow("Election Day") << 2 << "Bible Reading for:  Election Day"
                                  << QStringList{"I Peter 2:3-17"};
    QTest::newRow("Day of children")
        << 3 << "Bible Reading for:  Day of children" << QStringList{"Luke 18:15-17"};
    QTest::newRow("Easter") << 4 << "Bible Reading for:  Easter"
                            << QStringList{"Exodus 12", "Matthew 28", "Luke 24", "John 20",
                                           "The Acts of the Apostles 10:34-43"};
    QTest::newRow("Mother's Day") << 5 << "Bible Reading for:  Mother's Day"
                                  << QStringList{"I Samuel 1:1-28", "Proverbs 23:22-25",
                                                 "Proverbs 31:10-31", "Luke 1:26-56"};
    QTest::newRow("Father's Day") << 6 << "Bible Reading for:  Father's Day"
                                  << QStringList{"Proverbs 4", "Proverbs 20:7"};
    QTest::newRow("Christmas") << 7 << "Bible Reading for:  Christmas"
                               << QStringList{"Matthew 1:18-25", "Luke 2:1-20", "John 1:1-18",
                                              "Titus 3:4-7"};
}

void TestComemorativos::dayText() {
    QFETCH(int, indice);
    QFETCH(QString, cabecalho);
    QFETCH(QStringList, titulos);
    FrmComemorativos w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Chosen as a user would, from another day.
    w.Combo1->setFocus();
    // End goes to the last day, then Up steps back one day at a time. With 8 days and indice 4,
    // the three Up presses go 7, 6, 5, 4.
    QTest::keyClick(w.Combo1, Qt::Key_End);
    for (int i = w.Combo1->count() - 1; i > indice; --i)
        QTest::keyClick(w.Combo1, Qt::Key_Up);
    QCOMPARE(w.Combo1->currentIndex(), indice);
    const QString text = w.Rich1->Text();
    QCOMPARE(text, TextoComemorativo(indice));

    // An empty line, the heading, an empty line, then the passages, every two
    // of them two empty lines apart.
    const QString start = crlf + cabecalho + crlf + crlf;
    QVERIFY2(text.startsWith(start), qPrintable(text.left(80)));
    // Passages are separated by three line breaks, two empty lines between any two.
    const QStringList passages = text.mid(start.size()).split(crlf + crlf + crlf);
    QCOMPARE(passages.size(), titulos.size());
    const QStringList refs = TabelaComemorativos()[size_t(indice)].leituras;
    for (qsizetype i = 0; i < passages.size(); ++i) {
        QVERIFY2(passages[i].startsWith(titulos[i] + crlf + crlf),
                 qPrintable(passages[i].left(60)));
        // Each passage in the window is trimmed, so none ends with a line break.
        QVERIFY2(!passages[i].endsWith(u'\n') && !passages[i].endsWith(u'\r'),
                 qPrintable(titulos[i]));
        QCOMPARE(passages[i], trecho(refs[i]).trimmed());
    }

    // The same day again gives the same text, not a doubled one.
    w.Combo1->setCurrentIndex((indice + 1) % w.Combo1->count());
    w.Combo1->setCurrentIndex(indice);
    QCOMPARE(w.Rich1->Text(), text);
}

void TestComemorativos::everyReferenceResolves() {
    QStringList faults;
    for (const DiaComemorativo& dia : TabelaComemorativos())
        for (const QString& ref : dia.leituras)
            if (const QString fault = verificaReferencia(ref); !fault.isEmpty()) faults << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestComemorativos::missingReadingKeepsItsPlace() {
    // A store with Proverbs 4 and without Proverbs 20.
    FrmBib::instance().defineTextos(
        QStringLiteral(">Proverbs [1]\r\n1 The proverbs.\r\n>Proverbs [4]\r\n1 Hear, ye "
                       "children.\r\n2 For I give you good "
                       "doctrine.\r\n>Proverbs [21]\r\n1 The king's heart.\r\n>\r\n"),
        QStringLiteral(">Matthew [1]\r\n1 The book.\r\n>\r\n"));
    const QString fathers = TextoComemorativo(6);
    const QString christmas = TextoComemorativo(7);
    // The real store is loaded again before any comparison. A failing QCOMPARE returns at once,
    // and would otherwise leave the small store for the later tests.
    FrmBib::instance().carrega(programDir());

    // The missing reading leaves its separating line breaks in place, so the text ends in empty
    // lines and not in a shorter run.
    QCOMPARE(fathers, QStringLiteral("\r\nBible Reading for:  Father's Day\r\n\r\nProverbs "
                                     "4\r\n\r\n1 Hear, ye children.\r\n2 For I give you good "
                                     "doctrine.\r\n\r\n\r\n"));
    // With no reading found, the heading is followed only by line breaks.
    QCOMPARE(christmas, QStringLiteral("\r\nBible Reading for:  Christmas\r\n\r\n\r\n\r\n\r\n\r\n"
                                       "\r\n\r\n\r\n\r\n\r\n"));
    // An index past the last day gives an empty text.
    QCOMPARE(TextoComemorativo(8), QString());
}

void TestComemorativos::prints() {
    // The printed PDF is checked by reading its text with pdftotext; without that tool the test is
    // skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    QList<Mensagem> mensagens;
    InterceptaMensagens([&mensagens](const Mensagem& m) {
        mensagens << m;
        return int(RespOk);
    });
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    DefineImpressoraPdf(pdf);
    FrmComemorativos w;
    w.Combo1->setCurrentIndex(3);
    // Day 3 is chosen in code before printing; no message may appear.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY(mensagens.isEmpty());
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    // Compatibility form, so the printer's ligatures read as plain letters.
    const QString text = QString::fromUtf8(p.readAllStandardOutput())
                             .normalized(QString::NormalizationForm_KC)
                             .simplified();
    for (const char* part :
         {"Bible Reading for: Day of children", "Luke 18:15-17", "17 Verily I say unto you"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(text.left(200)));
}

// The moc output for the test class declared in this file is included at the end.
LUMORA_TEST(TestComemorativos);

#include "tst_comemorativos.moc"
