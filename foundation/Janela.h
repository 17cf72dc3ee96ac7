#pragma once
// Helpers shared by the feature windows that live in the main window's frame.

#include <functional>

class QWidget;

// Closes a feature window: its frame when it sits in the main window (so no
// empty frame is left behind), else the window itself.
void FechaJanela(QWidget* janela);

// Runs acao when the window is first shown and each time it comes forward
// again: its frame activated inside the main window, or the window itself
// activated when it stands alone. Runs after the frame has given the focus
// back to whatever held it, so acao may move it.
void AoAtivar(QWidget* janela, std::function<void()> acao);
