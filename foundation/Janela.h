#pragma once
// The window kit: behaviour every feature window in the main window's frame
// shares, written once. A window is made of these, its controls and calls
// into its logic.

#include <QStyle>

#include <functional>

class QIcon;
class QString;
class QWidget;
class RichTextBox;

// Closes a feature window: its frame when it sits in the main window (so no
// empty frame is left behind), else the window itself.
void FechaJanela(QWidget* janela);

// Runs acao when the window is first shown and each time it comes forward
// again: its frame activated inside the main window, or the window itself
// activated when it stands alone. Runs after the frame has given the focus
// back to whatever held it, so acao may move it.
void AoAtivar(QWidget* janela, std::function<void()> acao);

// Esc closes the window wherever the focus is in it. pode, when given, may
// keep it open (a search still running); the key is taken either way. Reaches
// the window and the controls it holds at the call, ahead of their own
// handling of the key.
void FechaComEsc(QWidget* janela, std::function<bool()> pode = {});

// "Copy to memory": the pane's selection, or all of its text when nothing is
// selected; the focus goes back to the pane. True when a selection was copied.
bool CopiaPainel(RichTextBox* pane);
// The clipboard holds texto and nothing else.
void CopiaTexto(const QString& texto);

// A freedesktop icon by name, or the style's own where the theme has none.
QIcon IconeTema(const char* tema, QStyle::StandardPixmap reserva, const QWidget* janela);

// The side margins of the text panes, in twips.
constexpr int Recuo = 100;
// The selected paragraphs of the pane (and what is typed there next) take
// the side margins.
void RecuaSelecao(RichTextBox* pane);
// Plain text in the pane, every paragraph with the side margins.
void MostraRecuado(RichTextBox* pane, const QString& texto);
