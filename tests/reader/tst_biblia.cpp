#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "reader/Biblia.h"
#include "reader/Notas.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

class TestBiblia final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void opensOnGenesisIntroduction();
    void typeAhead();
    void keysAtTheEnds();
    void chapterPageAndTitle();
    void missingBooksDat();
    void placeholderNeverStored();
    void noteSavedShownAndDeleted();
    void spacesOnlyNoteDeletesFile();
    void deleteWithConfirmation();
    void nextNoteFromMalachi();
    void unwritableNoteIsKept();
    void corruptNoteFile();
    void copyAndRandomPage();
    void readersAreIndependent();

private:
    void writeNote(const QString& title, const QByteArray& rtf = "{\\rtf1 a note\\par}");
    QTemporaryDir* dir_ = nullptr;
    QList<Mensagem> messages_;
    int answer_ = RespSim;
};

void TestBiblia::initTestCase() {
    FrmBib::instance().carrega(programDir());
    InterceptaMensagens([this](const Mensagem& m) {
        messages_ << m;
        return answer_;
    });
    InterceptaDesktop([](const QString&) { return true; });
}

void TestBiblia::init() {
    dir_ = new QTemporaryDir;
    QFile::copy(programDir() + QStringLiteral("/Books.dat"),
                dir_->filePath(QStringLiteral("Books.dat")));
    DefinePastas({dir_->path(), dir_->path()});
    CriaPastasTrabalho();
    messages_.clear();
    answer_ = RespSim;
}

void TestBiblia::cleanup() {
    delete dir_;
    dir_ = nullptr;
}

void TestBiblia::writeNote(const QString& title, const QByteArray& rtf) {
    QFile f(ArquivoNota(title));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(rtf);
}

void TestBiblia::opensOnGenesisIntroduction() {
    Biblia b;
    QCOMPARE(b.List1->count(), 67);
    QCOMPARE(b.List1->item(39)->text(), QString(34, u'_'));
    QCOMPARE(b.List1->item(40)->text(), QStringLiteral("Matthew"));
    QCOMPARE(b.List1->currentRow(), 0);
    QCOMPARE(b.Combo1->count(), 51);
    QCOMPARE(b.Combo1->currentText(), QStringLiteral("0"));
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS"));
    QCOMPARE(b.windowTitle(), QStringLiteral("GENESIS - Coment"));
    QVERIFY(b.RichTextBox2->Text().startsWith(QStringLiteral("Genesis\r\nAutor:")));
    QVERIFY(b.RichTextBox2->Locked());
    QCOMPARE(b.Label5->text(), QStringLiteral("Digite o nome do livro:"));
    QVERIFY(b.PicAnota->isHidden());
}

void TestBiblia::typeAhead() {
    Biblia b;
    b.show();
    QTest::keyClicks(b.Text1, QStringLiteral("e"));
    QTest::keyClicks(b.Text1, QStringLiteral("x"));
    QCOMPARE(b.List1->currentRow(), 1);
    QCOMPARE(b.Text1->text(), QStringLiteral("Exodus"));
    QCOMPARE(b.Text1->selectedText(), QStringLiteral("odus"));
    QCOMPARE(b.titulo(), QStringLiteral("EXODUS"));
    QCOMPARE(b.Combo1->count(), 41);
    QTest::keyClick(b.Text1, Qt::Key_Backspace);
    QCOMPARE(b.Text1->text(), QString());
    QCOMPARE(b.List1->currentRow(), 1);
    QTest::keyClicks(b.Text1, QStringLiteral("i"));
    QCOMPARE(b.List1->currentItem()->text(), QStringLiteral("I Samuel"));
}

void TestBiblia::keysAtTheEnds() {
    Biblia b;
    b.show();
    // Left on entry 0 and Up on Genesis do nothing.
    QTest::keyClick(b.Text1, Qt::Key_Left);
    QCOMPARE(b.Combo1->currentIndex(), 0);
    QTest::keyClick(b.Text1, Qt::Key_Up);
    QCOMPARE(b.List1->currentRow(), 0);
    QTest::keyClick(b.Text1, Qt::Key_Right);
    QCOMPARE(b.Combo1->currentIndex(), 1);
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS 1"));
    // Down at Revelation and Right on its last chapter do nothing.
    b.List1->setCurrentRow(66);
    b.Combo1->setCurrentIndex(22);
    QTest::keyClick(b.Text1, Qt::Key_Down);
    QCOMPARE(b.List1->currentRow(), 66);
    QTest::keyClick(b.Text1, Qt::Key_Right);
    QCOMPARE(b.Combo1->currentIndex(), 22);
    QCOMPARE(b.titulo(), QStringLiteral("REVELATION 22"));
    QTest::keyClick(b.Text1, Qt::Key_Up);
    QCOMPARE(b.List1->currentRow(), 65);
    QCOMPARE(b.titulo(), QStringLiteral("JUDE"));
}

void TestBiblia::chapterPageAndTitle() {
    Biblia b;
    b.List1->setCurrentRow(9);
    b.Combo1->setCurrentIndex(3);
    QCOMPARE(b.titulo(), QStringLiteral("II SAMUEL 3"));
    QCOMPARE(b.windowTitle(), QStringLiteral("II SAMUEL 3"));
    QCOMPARE(b.Icones[7]->toolTip(), QStringLiteral("Print II SAMUEL 3"));
    QCOMPARE(b.Icones[0]->toolTip(), QStringLiteral("Annotations for: II SAMUEL 3"));
    const QTextBlock title = b.RichTextBox2->document()->firstBlock();
    QCOMPARE(title.text(), QStringLiteral("II SAMUEL 3"));
    QVERIFY(title.begin().fragment().charFormat().font().bold());
    QVERIFY(b.RichTextBox2->Text().contains(QStringLiteral("\r\n39 And I am this day weak")));
    // The hidden page pane is what prints, with the whole page selected.
    b.Icones[7]->click();
    QVERIFY(b.RichTextBox1->Text().startsWith(QStringLiteral("II SAMUEL 3\r\n")));
    QCOMPARE(b.RichTextBox1->SelLength(), b.RichTextBox1->Text().size());
}

void TestBiblia::missingBooksDat() {
    QFile::remove(dir_->filePath(QStringLiteral("Books.dat")));
    Biblia b;
    QCOMPARE(b.Combo1->currentText(), QStringLiteral("0"));
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS 1"));
    QVERIFY(b.RichTextBox2->Text().contains(QStringLiteral("1 In the beginning God created")));
    // Choosing the introduction again still shows chapter 1.
    b.List1->setCurrentRow(40);
    QCOMPARE(b.titulo(), QStringLiteral("MATTHEW 1"));
}

void TestBiblia::placeholderNeverStored() {
    Biblia b;
    b.Icones[0]->click();
    QVERIFY(b.PicAnota->isVisibleTo(&b));
    QCOMPARE(b.Rich3->Text(), TextoPadraoNota());
    QCOMPARE(b.Rich3->SelText(), TextoPadraoNota());
    b.Combo1->setCurrentIndex(1);
    QVERIFY(!QFile::exists(ArquivoNota(QStringLiteral("GENESIS"))));
    QVERIFY(QDir(dir_->filePath(QStringLiteral("notas"))).isEmpty());
}

void TestBiblia::noteSavedShownAndDeleted() {
    {
        Biblia b;
        b.Combo1->setCurrentIndex(1);
        QTest::keyClick(&b, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(b.PicAnota->isVisibleTo(&b));
        QCOMPARE(b.Rich3->Text(), QString());
        b.Rich3->setText(QStringLiteral("Light on the first day"));
        b.Rich3->setSelStart(0);
        b.Rich3->setSelLength(5);
        b.Rich3->setSelBold(true);
        b.Combo1->setCurrentIndex(2);
        QVERIFY(QFile::exists(ArquivoNota(QStringLiteral("GENESIS 1"))));
        QVERIFY(b.PicAnota->isHidden());
        b.Combo1->setCurrentIndex(1);
        QVERIFY(b.PicAnota->isVisibleTo(&b));
        QCOMPARE(b.Rich3->Text(), QStringLiteral("Light on the first day"));
        b.Rich3->setSelStart(0);
        b.Rich3->setSelLength(5);
        QVERIFY(b.Rich3->SelBold());
        QCOMPARE(b.Rich3->SelIndent(), 80);
        // Closing saves too.
        b.Rich3->setText(QStringLiteral("Changed before closing"));
        QVERIFY(b.close());
    }
    Biblia again;
    again.Combo1->setCurrentIndex(1);
    QCOMPARE(again.Rich3->Text(), QStringLiteral("Changed before closing"));
}

void TestBiblia::spacesOnlyNoteDeletesFile() {
    writeNote(QStringLiteral("GENESIS 2"));
    Biblia b;
    b.Combo1->setCurrentIndex(2);
    QVERIFY(b.PicAnota->isVisibleTo(&b));
    b.Rich3->setText(QStringLiteral("    "));
    b.Combo1->setCurrentIndex(3);
    QVERIFY(!QFile::exists(ArquivoNota(QStringLiteral("GENESIS 2"))));
}

void TestBiblia::deleteWithConfirmation() {
    writeNote(QStringLiteral("OBADIAH 1"));
    Biblia b;
    b.List1->setCurrentRow(30);
    b.Combo1->setCurrentIndex(1);
    QVERIFY(b.PicAnota->isVisibleTo(&b));
    answer_ = RespNao;
    b.Icones2[6]->click();
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_[0].texto, QStringLiteral("Want to delete this annotation?"));
    QCOMPARE(messages_[0].titulo, QStringLiteral("Confirmation"));
    QVERIFY(QFile::exists(ArquivoNota(QStringLiteral("OBADIAH 1"))));
    // A book of one chapter has no step forward: the reader ends on the introduction.
    answer_ = RespSim;
    b.Icones2[6]->click();
    QVERIFY(!QFile::exists(ArquivoNota(QStringLiteral("OBADIAH 1"))));
    QCOMPARE(b.Combo1->currentIndex(), 0);
}

void TestBiblia::nextNoteFromMalachi() {
    writeNote(QStringLiteral("MATTHEW"));
    Biblia b;
    b.List1->setCurrentRow(38);
    b.Combo1->setCurrentIndex(4);
    b.Icones2[8]->click();
    QCOMPARE(b.List1->currentRow(), 40);
    QCOMPARE(b.Combo1->currentIndex(), 0);
    QCOMPARE(b.titulo(), QStringLiteral("MATTHEW"));
    b.Icones2[8]->click();
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_[0].texto, QStringLiteral("No more chapters commented"));
}

void TestBiblia::unwritableNoteIsKept() {
    Biblia b;
    b.Combo1->setCurrentIndex(1);
    b.AbreNotas(false);
    b.Rich3->setText(QStringLiteral("Precious thoughts"));
    // A folder where the note file should be makes the write fail.
    QDir().mkpath(ArquivoNota(QStringLiteral("GENESIS 1")));
    b.Combo1->setCurrentIndex(2);
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].texto.contains(QStringLiteral("could not be saved")));
    QCOMPARE(b.titulo(), QStringLiteral("GENESIS 1"));
    QCOMPARE(b.Combo1->currentIndex(), 1);
    QCOMPARE(b.Rich3->Text(), QStringLiteral("Precious thoughts"));
    // Nor does the window close on it.
    QVERIFY(!b.close());
    QDir().rmdir(ArquivoNota(QStringLiteral("GENESIS 1")));
    QVERIFY(b.close());
    QVERIFY(QFile::exists(ArquivoNota(QStringLiteral("GENESIS 1"))));
}

void TestBiblia::corruptNoteFile() {
    QByteArray junk;
    for (int i = 0; i < 2000; ++i)
        junk += char((i * 97 + 5) % 256);
    writeNote(QStringLiteral("GENESIS 3"), junk);
    Biblia b;
    b.Combo1->setCurrentIndex(3);
    QVERIFY(b.PicAnota->isVisibleTo(&b));
    QCOMPARE(b.Rich3->Text(), QString());
    // Leaving without writing keeps the unreadable file for the user to rescue.
    b.Combo1->setCurrentIndex(4);
    QFile kept(ArquivoNota(QStringLiteral("GENESIS 3")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), junk);
}

void TestBiblia::copyAndRandomPage() {
    Biblia b;
    b.Combo1->setCurrentIndex(1);
    b.Icones[6]->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), b.RichTextBox2->Text());
    b.RichTextBox2->setSelStart(0);
    b.RichTextBox2->setSelLength(9);
    b.Icones[6]->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("GENESIS 1"));
    for (int i = 0; i < 60; ++i) {
        b.Icones[4]->click();
        QVERIFY(b.List1->currentRow() != PosicaoSeparador);
        QVERIFY(b.Combo1->currentIndex() >= 1);
        QVERIFY(!b.RichTextBox2->Text().isEmpty());
    }
}

void TestBiblia::readersAreIndependent() {
    Biblia a;
    Biblia c;
    a.List1->setCurrentRow(18);
    a.Combo1->setCurrentIndex(23);
    c.List1->setCurrentRow(43);
    c.Combo1->setCurrentIndex(3);
    QCOMPARE(a.titulo(), QStringLiteral("PSALMS 23"));
    QCOMPARE(c.titulo(), QStringLiteral("JOHN 3"));
    QVERIFY(c.RichTextBox2->Text().contains(QStringLiteral("16 For God so loved the world")));
}

LUMORA_TEST(TestBiblia);
#include "tst_biblia.moc"
