#pragma once
// The two output commands every text window offers: print a pane on the
// default printer, and export it to the user's word processor as a temporary
// RTF file.

#include <QString>

class QImage;
class QWidget;
class RichTextBox;

// Exports made in this run; the next export file is temp<ContaExporta + 1>.rtf.
extern int ContaExporta;

// Prints the pane's plain text as one block in the font of its selection.
// Every failure, a missing default printer included, is reported to the user
// with one fixed message, which offers to save the page as a PDF file instead
// (laid out as it would be printed). True when the page was printed or saved.
bool ImprimeJanela(QWidget* window, RichTextBox* pane);

// Shows the export notice unless the user switched it off, saves the pane as
// temp<N>.rtf in the user folder's temp folder and asks the desktop to open
// it. False, after telling the user, when the file cannot be written or the
// desktop cannot open it (the file is then kept, and its path shown).
bool ExportaEditor(RichTextBox* pane);

// Prints a picture at the top-left corner of a page at its size on the
// screen, shrunk only where the page is smaller. Empty when printed,
// otherwise what went wrong.
QString ImprimeImagem(const QImage& imagem, const QString& titulo);

// The settings file that holds the choice to hide the export notice.
QString ArquivoAviso();

// For tests: ImprimeJanela sends its pages to a PDF file, or behaves as on a
// machine without printers, instead of using the default printer.
void DefineImpressoraPdf(const QString& pdfPath);
void DefineSemImpressora();
void RestauraImpressora();
