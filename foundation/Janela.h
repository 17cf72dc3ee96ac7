#pragma once
// Helpers shared by the feature windows that live in the main window's frame.

class QWidget;

// Closes a feature window: its frame when it sits in the main window (so no
// empty frame is left behind), else the window itself.
void FechaJanela(QWidget* janela);
