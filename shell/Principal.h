#pragma once
// The main window: the frame every feature window opens in.

#include <QMainWindow>

class QMdiArea;

class Principal final : public QMainWindow {
    Q_OBJECT
public:
    explicit Principal(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdiArea_; }
    // The skin chosen at load: the saved one, or the one drawn for a first run.
    int skinAtual() const { return skin_; }

private:
    void Form_Load();

    QMdiArea* mdiArea_ = nullptr;
    int skin_ = 0;
};
