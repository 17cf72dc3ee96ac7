/*
 * Tests the ways a pane's content leaves the program: ExportaEditor writes a numbered temporary
 * RTF file and asks the desktop to open it, showing an FrmAviso notice until its box is ticked;
 * ImprimeJanela prints or, when printing fails, offers to save a PDF; AbreNoDesktop and
 * AbreEnderecoNoDesktop open files and addresses. init gives each test a new SaidasIsoladas whose
 * folder holds the settings and temp files, and whose abertos and mensagens lists record what the
 * desktop was asked to open and which messages were shown. The Intercepta* and Define* calls
 * replace the handlers for messages, file dialogs, the desktop and the printer.
 */
#include "Saidas.h"
#include "TestMain.h"

#include "foundation/Config.h"
#include "foundation/FrmAviso.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// Empty on open failure, so LeRtf of an unwritten export gets no bytes.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every export notice that opens while it lives, ticking its box or
// not, and counts the notices.
class RespondeAviso {
public:
    // Polls every 5 ms because the notice is modal: ExportaEditor blocks inside it, and only timer
    // events reach this code while it is open.
    explicit RespondeAviso(bool marca) {
        QObject::connect(&timer_, &QTimer::timeout, [this, marca] {
            auto* aviso = qobject_cast<FrmAviso*>(QApplication::activeModalWidget());
            // Ticks with no visible notice on top do nothing.
            if (!aviso || !aviso->isVisible()) return;
            ++vistos;
            // Sets the box before clicking OK, so the export sees the chosen answer.
            aviso->Check1->setChecked(marca);
            QTest::mouseClick(aviso->Command1, Qt::LeftButton);
        });
        timer_.start(5);
    }

    int vistos = 0;

private:
    // A member, so the polling stops when the responder goes out of scope.
    QTimer timer_;
};

// A bold dark-blue title, then a verse with a bold number, the second one
// indented.
void preenche(RichTextBox& pane, const QString& titulo) {
    RichCharFormat titleFormat;
    titleFormat.bold = true;
    // Colours are 0xRRGGBB; this one is checked again after the RTF round trip.
    titleFormat.color = 0x000080;
    RichCharFormat number;
    number.bold = true;
    RichParagraph title;
    title.runs = {{titulo, titleFormat}};
    RichParagraph verse1;
    verse1.runs = {{QStringLiteral("1"), number},
                   {QStringLiteral(" No princípio criou Deus os céus e a terra."), {}}};
    RichParagraph verse2;
    verse2.runs = {{QStringLiteral("2"), number},
                   {QStringLiteral(" E a terra era sem forma e vazia."), {}}};
    verse2.leftIndent = 360;
    RichDoc doc;
    doc.paragraphs = {title, verse1, verse2};
    pane.setRichDoc(doc);
}

// Output of a poppler tool, or a null string when it cannot run.
QString poppler(const QString& tool, const QStringList& args) {
    // Returns a null string on a start failure, a run over 30 seconds or a nonzero exit, so the
    // callers' contains checks fail and print what came back.
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Stands for the desktop's handlers: records what each scheme was given.
class Recebedor final : public QObject {
    Q_OBJECT
public:
    // Filled by abre, which QDesktopServices calls by its slot name, hence the public slots and
    // Q_OBJECT.
    QList<QUrl> recebidos;
public Q_SLOTS:
    void abre(const QUrl& url) { recebidos << url; }
};

} // namespace

class TestSaida final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void noticeWindow_data();
    void noticeWindow();
    void noticeUntilSwitchedOff_data();
    void noticeUntilSwitchedOff();
    void noticeChoiceThatCannotBeSavedIsReported();
    void exportsNumberFilesAndKeepFormatting();
    void writeFailureIsReported_data();
    void writeFailureIsReported();
    void printsToPdf_data();
    void printsToPdf();
    void printFailureMessage_data();
    void printFailureMessage();
    void printFailureOffersPdf_data();
    void printFailureOffersPdf();
    void exportNoProgramOpensIsReported();
    void addressIsNeverTakenForAFile();

private:
    // The path that the n-th export writes, inside the fixture's folder.
    QString tempFile(int n) const {
        return saidas_->caminho(QStringLiteral("temp/temp%1.rtf").arg(n));
    }

    std::unique_ptr<SaidasIsoladas> saidas_;
};

void TestSaida::init() {
    // A fresh home for every test, so the notice setting starts unset.
    saidas_ = std::make_unique<SaidasIsoladas>();
    QVERIFY(saidas_->pasta.isValid());
    // ArquivoAviso must lie inside the fixture's folder, or the tests would read and write the
    // real settings.
    QVERIFY2(ArquivoAviso().startsWith(saidas_->pasta.path()), qPrintable(ArquivoAviso()));
}

void TestSaida::cleanup() {
    // Destroys the fixture after each test, so the next init starts from nothing.
    saidas_.reset();
}

void TestSaida::noticeWindow_data() {
    QTest::addColumn<QString>("skin");
    QTest::newRow("no skin") << QString();
    // A style sheet with large fonts checks that the fixed-size notice still fits its text.
    QTest::newRow("skin with large fonts") << "QWidget { font-size: 17pt; }";
}

void TestSaida::noticeWindow() {
    QFETCH(QString, skin);
    QWidget janela;
    janela.setStyleSheet(skin);
    FrmAviso aviso(ArquivoAviso(), &janela);
    QCOMPARE(aviso.windowTitle(), QStringLiteral("Aviso"));
    QCOMPARE(aviso.Label1->text(),
             QStringLiteral("O seu editor de textos será aberto com documento "
                            "temporário contendo o conteúdo da janela atual."));
    QCOMPARE(aviso.Label2->text(),
             QStringLiteral("Se desejar manter o arquivo que será aberto, bastará salva-lo em seu "
                            "editor de textos, com outro nome, na pasta \"Meus documentos\" por "
                            "exemplo."));
    QCOMPARE(aviso.Check1->text(), QStringLiteral("Não exibir mais este aviso"));
    QVERIFY(!aviso.Check1->isChecked());
    QCOMPARE(aviso.Command1->text(), QStringLiteral("&OK"));
    QVERIFY(aviso.windowFlags() & Qt::WindowStaysOnTopHint);
    // Equal minimum and maximum sizes keep the notice from being resized.
    QCOMPARE(aviso.minimumSize(), aviso.maximumSize());
    QVERIFY(aviso.width() >= 441 && aviso.height() >= 145);
    aviso.show();
    QVERIFY(QTest::qWaitForWindowExposed(&aviso));
    // A label is clipped when the height it needs at its own width exceeds the height it has.
    for (QLabel* label : {aviso.Label1, aviso.Label2})
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(label->objectName() + " is clipped"));
    // Controls must be at least as wide as their size hint and as tall as their minimum size hint.
    for (QWidget* control :
         {static_cast<QWidget*>(aviso.Check1), static_cast<QWidget*>(aviso.Command1)})
        QVERIFY2(control->width() >= control->sizeHint().width() &&
                     control->height() >= control->minimumSizeHint().height(),
                 qPrintable(control->objectName() + " is clipped"));
}

void TestSaida::noticeUntilSwitchedOff_data() {
    QTest::addColumn<bool>("marca");
    QTest::addColumn<QString>("gravado");
    QTest::addColumn<int>("avisosDepois");
    // Ticked, the choice is saved as "1" and the next two exports show no notice; left clear,
    // nothing is saved and each export shows it.
    QTest::newRow("box ticked") << true << "1" << 0;
    QTest::newRow("box left clear") << false << "" << 2;
}

void TestSaida::noticeUntilSwitchedOff() {
    QFETCH(bool, marca);
    QFETCH(QString, gravado);
    QFETCH(int, avisosDepois);
    RichTextBox pane;
    preenche(pane, QStringLiteral("Gênesis 1"));
    {
        RespondeAviso resposta(marca);
        QVERIFY(ExportaEditor(&pane));
        QCOMPARE(resposta.vistos, 1);
    }
    // Reads the "aviso" key of the "system" section from the notice settings file.
    QCOMPARE(LeConfig(QStringLiteral("system"), QStringLiteral("aviso"), ArquivoAviso()), gravado);
    {
        RespondeAviso resposta(false);
        QVERIFY(ExportaEditor(&pane));
        QVERIFY(ExportaEditor(&pane));
        QCOMPARE(resposta.vistos, avisosDepois);
    }
    // Three exports write temp1 to temp3 in order, with or without the notice.
    QCOMPARE(saidas_->abertos, QStringList({tempFile(1), tempFile(2), tempFile(3)}));
    QVERIFY(saidas_->mensagens.isEmpty());
}

void TestSaida::noticeChoiceThatCannotBeSavedIsReported() {
    // A folder where the settings file should be: it can be neither read nor written.
    QVERIFY(QDir().mkpath(ArquivoAviso()));
    RichTextBox pane;
    preenche(pane, QStringLiteral("Gênesis 1"));
    for (int n = 1; n <= 2; ++n) {
        RespondeAviso resposta(true);
        QVERIFY(ExportaEditor(&pane));
        QCOMPARE(resposta.vistos, 1);
        // One message per export, naming the settings path in native separators.
        QCOMPARE(saidas_->mensagens.size(), n);
        QVERIFY2(saidas_->mensagens.last().texto.contains(QDir::toNativeSeparators(ArquivoAviso())),
                 qPrintable(saidas_->mensagens.last().texto));
        QVERIFY(saidas_->mensagens.last().texto.contains(QStringLiteral("could not be saved")));
    }
    // The settings failure does not stop the export: both files are still opened.
    QCOMPARE(saidas_->abertos, QStringList({tempFile(1), tempFile(2)}));
}

void TestSaida::exportsNumberFilesAndKeepFormatting() {
    // Saving "1" first turns the notice off, so no responder is needed.
    QVERIFY(EscreveConfig(QStringLiteral("system"), QStringLiteral("aviso"), QStringLiteral("1"),
                          ArquivoAviso()));
    // The temp folder does not exist yet; the first export must create it.
    QVERIFY(!QFileInfo::exists(saidas_->caminho(QStringLiteral("temp"))));
    RichTextBox pane;
    const auto exportaComo = [&](const QString& titulo) {
        preenche(pane, titulo);
        return ExportaEditor(&pane);
    };

    QVERIFY(exportaComo(QStringLiteral("Gênesis 1")));
    QVERIFY(exportaComo(QStringLiteral("Gênesis 2")));
    QCOMPARE(saidas_->abertos, QStringList({tempFile(1), tempFile(2)}));

    const RichDoc first = LeRtf(readAll(tempFile(1)));
    QCOMPARE(first.paragraphs.size(), 3);
    QCOMPARE(first.paragraphs[0].text(), QStringLiteral("Gênesis 1"));
    QVERIFY(first.paragraphs[0].runs[0].format.bold);
    QCOMPARE(first.paragraphs[0].runs[0].format.color, 0x000080);
    QVERIFY(first.paragraphs[1].runs[0].format.bold);
    QCOMPARE(first.paragraphs[1].runs[0].text, QStringLiteral("1"));
    QVERIFY(!first.paragraphs[1].runs[1].format.bold);
    QCOMPARE(first.paragraphs[2].leftIndent, 360);
    // The second file holds exactly what the pane held when it was exported.
    QCOMPARE(LeRtf(readAll(tempFile(2))), pane.toRichDoc());

    // A new run counts from 1 again and overwrites the old file.
    ContaExporta = 0;
    // ContaExporta names the files; reset to 0, the next export writes temp1 again.
    QVERIFY(exportaComo(QStringLiteral("Êxodo 3")));
    QCOMPARE(saidas_->abertos.last(), tempFile(1));
    QCOMPARE(LeRtf(readAll(tempFile(1))).paragraphs[0].text(), QStringLiteral("Êxodo 3"));
    QVERIFY(saidas_->mensagens.isEmpty());
}

void TestSaida::writeFailureIsReported_data() {
    QTest::addColumn<QString>("obstaculo");
    QTest::addColumn<bool>("pasta");
    // A folder where temp1.rtf should go blocks the file; a file named temp blocks the folder.
    QTest::newRow("a folder in the file's place") << "temp/temp1.rtf" << true;
    QTest::newRow("a file in the temp folder's place") << "temp" << false;
}

void TestSaida::writeFailureIsReported() {
    QFETCH(QString, obstaculo);
    QFETCH(bool, pasta);
    QVERIFY(EscreveConfig(QStringLiteral("system"), QStringLiteral("aviso"), QStringLiteral("1"),
                          ArquivoAviso()));
    const QString caminho = saidas_->caminho(obstaculo);
    if (pasta) {
        QVERIFY(QDir().mkpath(caminho));
    } else {
        // Opening for writing creates an empty file named temp.
        QFile file(caminho);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    RichTextBox pane;
    preenche(pane, QStringLiteral("Gênesis 1"));
    // The failed write must not reach the desktop and is reported once, with the file's path and
    // the exclamation icon.
    QVERIFY(!ExportaEditor(&pane));
    QVERIFY2(saidas_->abertos.isEmpty(),
             "the desktop was asked to open a file that was not written");
    QCOMPARE(saidas_->mensagens.size(), 1);
    QVERIFY2(saidas_->mensagens[0].texto.contains(QDir::toNativeSeparators(tempFile(1))),
             qPrintable(saidas_->mensagens[0].texto));
    QCOMPARE(saidas_->mensagens[0].icone, Icone::Exclamacao);
    // The counter still advanced to 1 for the failed export.
    QCOMPARE(ContaExporta, 1);
}

void TestSaida::printsToPdf_data() {
    QTest::addColumn<QString>("fonte");
    QTest::addColumn<bool>("negrito");
    QTest::addColumn<QString>("fontePdf");
    // Each row gives the font as set and the name pdffonts should list for it.
    QTest::newRow("serif bold") << "DejaVu Serif" << true << "DejaVuSerif-Bold";
    QTest::newRow("mono") << "DejaVu Sans Mono" << false << "DejaVuSansMono";
}

void TestSaida::printsToPdf() {
    QFETCH(QString, fonte);
    QFETCH(bool, negrito);
    QFETCH(QString, fontePdf);
    // Only pdftotext is checked, though pdfinfo and pdffonts are run too.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");

    // A title, 90 lines and one 60-word line: more than a page, and a line too long for the width.
    QStringList linhas = {QStringLiteral("Lumora print test")};
    for (int i = 1; i <= 90; ++i)
        linhas << QStringLiteral("Line %1 of the long text").arg(i);
    QString longa;
    for (int i = 1; i <= 60; ++i)
        longa += QStringLiteral("word%1 ").arg(i);
    linhas << longa.trimmed();
    RichTextBox pane;
    pane.setText(linhas.join(QStringLiteral("\r\n")));
    // Only the selection carries the font; the print uses it for the whole text.
    pane.setSelStart(0);
    pane.setSelLength(6);
    pane.setSelFontName(fonte);
    pane.setSelFontSize(12);
    pane.setSelBold(negrito);

    const QString pdf = saidas_->caminho(QStringLiteral("out.pdf"));
    // Sends ImprimeJanela's output to this PDF file.
    DefineImpressoraPdf(pdf);
    QWidget janela;
    QVERIFY(ImprimeJanela(&janela, &pane));
    QVERIFY(saidas_->mensagens.isEmpty());

    // simplified() joins the wrapped pieces of the long line with single spaces, so the whole line
    // can be found.
    const QString texto =
        poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    QVERIFY2(texto.contains(QStringLiteral("Lumora print test")), qPrintable(texto.left(200)));
    QVERIFY(texto.contains(QStringLiteral("Line 90 of the long text")));
    // The long line wraps onto several printed lines but keeps every word.
    QVERIFY(texto.contains(longa.simplified()));

    const QString info = poppler(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // At least two pages are needed for the page-number check below.
    QVERIFY2(pages.hasMatch() && pages.captured(1).toInt() >= 2, qPrintable(info));
    const QStringList segunda =
        poppler(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                 QStringLiteral("2"), pdf, QStringLiteral("-")})
            .split(u'\n');
    // Page 2's text, split into lines, must have a line holding just "2".
    QVERIFY2(segunda.contains(QStringLiteral("2")), "no page number on page 2");

    const QString fontes = poppler(QStringLiteral("pdffonts"), {pdf});
    // A name at the start of a line, or after a subset tag such as "ABCDEF+".
    const QRegularExpression usada(QStringLiteral("(^|\\+)%1\\s").arg(fontePdf),
                                   QRegularExpression::MultilineOption);
    QVERIFY2(usada.match(fontes).hasMatch(), qPrintable(fontes));
    // With bold off, no bold face may be embedded at all.
    if (!negrito) QVERIFY2(!fontes.contains(QStringLiteral("Bold")), qPrintable(fontes));
}

void TestSaida::printFailureMessage_data() {
    QTest::addColumn<bool>("semImpressora");
    QTest::newRow("no printer") << true;
    // An unwritable PDF path must give the same message as a missing printer.
    QTest::newRow("output cannot be written") << false;
}

void TestSaida::printFailureMessage() {
    QFETCH(bool, semImpressora);
    if (semImpressora)
        DefineSemImpressora();
    else
        DefineImpressoraPdf(saidas_->caminho(QStringLiteral("missing/out.pdf")));
    RichTextBox pane;
    pane.setText(QStringLiteral("texto"));
    QWidget janela;
    QVERIFY(!ImprimeJanela(&janela, &pane));
    QCOMPARE(saidas_->mensagens.size(), 1);
    QCOMPARE(saidas_->mensagens[0].texto, QStringLiteral("Could not find a default printer"));
    QCOMPARE(saidas_->mensagens[0].titulo, QStringLiteral("imprimir"));
    QCOMPARE(saidas_->mensagens[0].icone, Icone::Informacao);
    QCOMPARE(saidas_->mensagens[0].botoes, Botoes::Ok);
}

void TestSaida::printFailureOffersPdf_data() {
    QTest::addColumn<QString>("escolhido");
    QTest::addColumn<QString>("gravado");
    // Each row gives the name typed in the dialog and the file expected in saved; an empty choice
    // cancels, and an empty expectation means nothing is saved.
    QTest::newRow("name with .pdf") << "saved/page.pdf"
                                    << "saved/page.pdf";
    QTest::newRow(".pdf added") << "saved/page"
                                << "saved/page.pdf";
    QTest::newRow("cancelled") << ""
                               << "";
    QTest::newRow("folder missing") << "missing/page.pdf"
                                    << "";
}

void TestSaida::printFailureOffersPdf() {
    QFETCH(QString, escolhido);
    QFETCH(QString, gravado);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // The saved folder exists, so only the missing row lacks its folder.
    QVERIFY(QDir().mkpath(saidas_->caminho(QStringLiteral("saved"))));
    DefineSemImpressora();
    // Take the offer in the printer message; name the file in the dialog.
    InterceptaMensagens([this](const Mensagem& m) {
        saidas_->mensagens << m;
        // Takes the alternative only when the message offers one, otherwise answers OK.
        return int(m.alternativa.isEmpty() ? RespOk : RespAlternativa);
    });
    QStringList sugeridos;
    InterceptaArquivos([&](const QString&, const QString& sugestao) {
        sugeridos << sugestao;
        // Records the suggested name and returns the row's path, or a null string to cancel.
        return escolhido.isEmpty() ? QString() : saidas_->caminho(escolhido);
    });

    RichTextBox pane;
    pane.setText(QStringLiteral("Psalms 23\r\n\r\n1 The LORD is my shepherd; I shall not want."));
    QWidget janela;
    janela.setWindowTitle(QStringLiteral("Psalms 23: notes"));
    const bool salvo = ImprimeJanela(&janela, &pane);
    // Removed right after the call, since the handler captures escolhido and sugeridos by
    // reference.
    InterceptaArquivos({});

    QVERIFY(!saidas_->mensagens.isEmpty());
    const Mensagem& oferta = saidas_->mensagens[0];
    QCOMPARE(oferta.texto, QStringLiteral("Could not find a default printer"));
    QCOMPARE(oferta.titulo, QStringLiteral("imprimir"));
    QVERIFY(oferta.alternativa.contains(QStringLiteral("PDF")));
    QCOMPARE(sugeridos.size(), 1);
    // The caption names the file, less what a file name cannot hold.
    QVERIFY2(sugeridos[0].endsWith(QStringLiteral("/Psalms 23 notes.pdf")),
             qPrintable(sugeridos[0]));

    // ImprimeJanela returns true only when a PDF was saved.
    QCOMPARE(salvo, !gravado.isEmpty());
    if (gravado.isEmpty()) {
        // A cancel or a failed write leaves the saved folder empty.
        QVERIFY(QDir(saidas_->caminho(QStringLiteral("saved"))).isEmpty());
        // A file that could not be written is reported with its name.
        QCOMPARE(saidas_->mensagens.size(), escolhido.isEmpty() ? 1 : 2);
        if (!escolhido.isEmpty())
            QVERIFY(saidas_->mensagens[1].texto.contains(
                QDir::toNativeSeparators(saidas_->caminho(escolhido))));
        return;
    }
    // A successful save adds no second message.
    QCOMPARE(saidas_->mensagens.size(), 1);
    const QString texto =
        poppler(QStringLiteral("pdftotext"), {saidas_->caminho(gravado), QStringLiteral("-")});
    QVERIFY2(texto.contains(QStringLiteral("1 The LORD is my shepherd; I shall not want.")),
             qPrintable(texto));
    QVERIFY(texto.contains(QStringLiteral("Psalms 23")));
}

void TestSaida::exportNoProgramOpensIsReported() {
    QVERIFY(EscreveConfig(QStringLiteral("system"), QStringLiteral("aviso"), QStringLiteral("1"),
                          ArquivoAviso()));
    // A desktop with no program for RTF files.
    InterceptaDesktop([this](const QString& target) {
        saidas_->abertos << target;
        return false;
    });
    RichTextBox pane;
    preenche(pane, QStringLiteral("Gênesis 1"));
    QVERIFY(!ExportaEditor(&pane));
    QCOMPARE(saidas_->abertos, QStringList{tempFile(1)});
    QCOMPARE(saidas_->mensagens.size(), 1);
    // The user learns where the file is kept, and it is there.
    QVERIFY2(saidas_->mensagens[0].texto.contains(QDir::toNativeSeparators(tempFile(1))),
             qPrintable(saidas_->mensagens[0].texto));
    QCOMPARE(saidas_->mensagens[0].icone, Icone::Exclamacao);
    // The file stays in place after the failure.
    QCOMPARE(LeRtf(readAll(tempFile(1))).paragraphs[0].text(), QStringLiteral("Gênesis 1"));
}

void TestSaida::addressIsNeverTakenForAFile() {
    // Below the interceptor: the desktop's own handlers, per scheme.
    InterceptaDesktop({});
    Recebedor correio;
    Recebedor arquivos;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &correio, "abre");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &arquivos, "abre");
    // The current folder becomes the fixture's, where a folder bearing the address's name is made
    // next; an address taken for a relative path would name that folder.
    const QString antes = QDir::currentPath();
    QDir::setCurrent(saidas_->pasta.path());
    // A folder that happens to bear the address's name.
    const QString endereco = QStringLiteral("mailto:help@kestrin.example");
    QVERIFY(QDir().mkpath(endereco));

    const bool enderecoAberto = AbreEnderecoNoDesktop(QUrl(endereco));
    const QString arquivo = saidas_->caminho(QStringLiteral("notas.rtf"));
    QFile(arquivo).open(QIODevice::WriteOnly);
    const bool arquivoAberto = AbreNoDesktop(arquivo);
    // The current folder and the handlers are restored before any check, since a failed QVERIFY
    // returns at once.
    QDir::setCurrent(antes);
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QVERIFY(enderecoAberto);
    QVERIFY(arquivoAberto);
    // Each handler gets only its own scheme: the address as given and the file as a file URL.
    QCOMPARE(correio.recebidos, QList<QUrl>{QUrl(endereco)});
    QCOMPARE(arquivos.recebidos, QList<QUrl>{QUrl::fromLocalFile(arquivo)});
    QVERIFY(saidas_->mensagens.isEmpty());

    // When nothing takes the address, the user is told what it was.
    InterceptaDesktop([](const QString&) { return false; });
    // With every open failing, the message shows the address's part after the scheme on a line of
    // its own.
    QVERIFY(!AbreEnderecoNoDesktop(QUrl(endereco)));
    QCOMPARE(saidas_->mensagens.size(), 1);
    QVERIFY2(saidas_->mensagens[0].texto.contains(QStringLiteral("\n\nhelp@kestrin.example\n")),
             qPrintable(saidas_->mensagens[0].texto));
    // A file that is not there is reported as missing, not as lacking a program.
    const QString ausente = saidas_->caminho(QStringLiteral("ausente.html"));
    // A missing file is told apart from a file that has no program.
    QVERIFY(!AbreNoDesktop(ausente));
    QCOMPARE(saidas_->mensagens.size(), 2);
    QVERIFY(saidas_->mensagens[1].texto.contains(QDir::toNativeSeparators(ausente)));
    QVERIFY(saidas_->mensagens[1].texto.contains(QStringLiteral("was not found")));
}

LUMORA_TEST(TestSaida);

#include "tst_saida.moc"
