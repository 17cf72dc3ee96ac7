#include "Saida.h"

#include "Config.h"
#include "FrmAviso.h"
#include "Mensagem.h"
#include "Pastas.h"
#include "RichTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>

#include <memory>

int ContaExporta = 0;

namespace {

enum class Destino { Padrao, Pdf, Nenhum };

struct Impressora {
    Destino destino = Destino::Padrao;
    QString pdf;
};

Impressora& impressora() {
    static Impressora i;
    return i;
}

std::unique_ptr<QPrinter> abreImpressora() {
    const Impressora& alvo = impressora();
    if (alvo.destino == Destino::Nenhum) return nullptr;
    if (alvo.destino == Destino::Pdf) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(alvo.pdf);
        return printer;
    }
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull()) return nullptr;
    return std::make_unique<QPrinter>(padrao, QPrinter::HighResolution);
}

// Lays text out page by page on the printer, 2 cm from the paper's edges, with
// the page number centred in the bottom margin. False when the printer refuses
// a step.
bool imprimeTexto(QPrinter& printer, const QString& texto, const QFont& fonte) {
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return false;

    const double mm = printer.resolution() / 25.4;
    const QRectF corpo = QRectF(0, 0, printer.width(), printer.height())
                             .adjusted(20 * mm, 20 * mm, -20 * mm, -20 * mm);

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setDocumentMargin(0);
    doc.setDefaultFont(fonte);
    doc.setPlainText(texto);
    doc.setPageSize(corpo.size());

    QFont fonteNumero(fonte.family());
    fonteNumero.setPointSizeF(9);
    const int paginas = doc.pageCount();
    for (int i = 0; i < paginas; ++i) {
        if (i > 0 && !printer.newPage()) return false;
        const QRectF janela(0, i * corpo.height(), corpo.width(), corpo.height());
        painter.save();
        painter.translate(corpo.left(), corpo.top() - janela.top());
        doc.drawContents(&painter, janela);
        painter.restore();
        painter.setFont(QFont(fonteNumero, &printer));
        painter.drawText(QRectF(corpo.left(), corpo.bottom() + 5 * mm, corpo.width(), 10 * mm),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(i + 1));
    }
    return painter.end();
}

// The page as printed: the pane's plain text in the font of its selection.
bool imprimePane(QPrinter& printer, QWidget* window, RichTextBox* pane) {
    QFont fonte(pane->SelFontName());
    if (const double tamanho = pane->SelFontSize(); tamanho > 0) fonte.setPointSizeF(tamanho);
    fonte.setBold(pane->SelBold());
    if (window) printer.setDocName(window->windowTitle());
    QString texto = pane->Text();
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return imprimeTexto(printer, texto, fonte);
}

// A suggested PDF name: the window's caption, without what a file name cannot hold.
QString nomePdf(QWidget* window) {
    QString nome = window ? window->windowTitle().simplified() : QString();
    nome.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral(" "));
    nome = nome.simplified();
    if (nome.isEmpty()) nome = QStringLiteral("Lumora");
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documentos.isEmpty() ? QDir::homePath() : documentos).filePath(nome + ".pdf");
}

// Without a printer the page can still go to a PDF file the user names.
bool salvaPdf(QWidget* window, RichTextBox* pane) {
    QString arquivo = PedeArquivoSalvar(window, QStringLiteral("Save as PDF"), nomePdf(window),
                                        QStringLiteral("PDF files (*.pdf)"));
    if (arquivo.isEmpty()) return false;
    if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += QStringLiteral(".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(arquivo);
    if (imprimePane(printer, window, pane)) return true;
    MsgBox(window,
           QStringLiteral("The PDF file %1 could not be written. Check that its folder exists "
                          "and can be written to.")
               .arg(QDir::toNativeSeparators(arquivo)),
           Botoes::Ok, Icone::Exclamacao, QStringLiteral("imprimir"));
    return false;
}

} // namespace

bool ImprimeJanela(QWidget* window, RichTextBox* pane) {
    std::unique_ptr<QPrinter> printer = pane ? abreImpressora() : nullptr;
    if (printer && printer->isValid() && imprimePane(*printer, window, pane)) return true;
    const int resposta = MsgBox(window, QStringLiteral("Could not find a default printer"),
                                Botoes::Ok, Icone::Informacao, QStringLiteral("imprimir"),
                                pane ? QStringLiteral("Save as PDF…") : QString());
    return resposta == RespAlternativa && salvaPdf(window, pane);
}

QString ImprimeImagem(const QImage& imagem, const QString& titulo) {
    if (imagem.isNull()) return QStringLiteral("There is no picture to print.");
    std::unique_ptr<QPrinter> printer = abreImpressora();
    if (!printer || !printer->isValid()) return QStringLiteral("Could not find a default printer");
    printer->setDocName(titulo);
    printer->setFullPage(true);
    QPainter painter;
    if (!painter.begin(printer.get())) return QStringLiteral("The printer refused the page.");
    // One screen pixel a 96th of an inch, as the picture is seen in the viewer.
    const double escala = printer->resolution() / 96.0;
    QSizeF tamanho = QSizeF(imagem.size()) * escala;
    const QSizeF pagina(printer->width(), printer->height());
    if (tamanho.width() > pagina.width() || tamanho.height() > pagina.height())
        tamanho.scale(pagina, Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), tamanho), imagem);
    if (!painter.end()) return QStringLiteral("The print job could not be finished.");
    return QString();
}

QString ArquivoAviso() {
    return QDir(PastaSistema()).filePath(QStringLiteral("richtxt.oca"));
}

bool ExportaEditor(RichTextBox* pane) {
    if (!pane) return false;
    QWidget* janela = pane->window();
    if (LeConfig(QStringLiteral("system"), QStringLiteral("Aviso"), ArquivoAviso()).isEmpty()) {
        FrmAviso aviso(ArquivoAviso(), janela);
        aviso.exec();
    }

    // A failed export still uses up its number, so the next one does not
    // collide with a file the word processor may be holding.
    ++ContaExporta;
    const QDir usuario(PastaUsuario());
    usuario.mkpath(QStringLiteral("temp"));
    const QString arquivo = usuario.filePath(QStringLiteral("temp/temp%1.rtf").arg(ContaExporta));

    // Design decision: when the file cannot be written, the desktop is not
    // asked to open it, since that would show a stale export from an earlier
    // run or an error about a missing file; the user is told instead.
    if (!pane->SaveFile(arquivo, 0)) {
        MsgBox(janela,
               QStringLiteral("The file %1 could not be written, so it was not opened in your "
                              "word processor. Check that its folder exists and can be written "
                              "to, then export again.")
                   .arg(QDir::toNativeSeparators(arquivo)),
               Botoes::Ok, Icone::Exclamacao, QStringLiteral("exportar"));
        return false;
    }
    return AbreNoDesktop(arquivo);
}

void DefineImpressoraPdf(const QString& pdfPath) {
    impressora() = {Destino::Pdf, pdfPath};
}

void DefineSemImpressora() {
    impressora() = {Destino::Nenhum, QString()};
}

void RestauraImpressora() {
    impressora() = {};
}
