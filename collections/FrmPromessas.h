#pragma once
// The promise box: one Bible promise drawn at random, sliding up from the
// bottom of the screen. The reference draws another; the verse or the "X"
// closes the box, which then stores the "Show to start" choice.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPropertyAnimation;

class FrmPromessas final : public QDialog {
    Q_OBJECT
public:
    explicit FrmPromessas(QWidget* parent = nullptr);

    // Shows the box modally over parent and returns when it closes. There is
    // only ever one: while it is open, a second call just brings it forward.
    static void mostra(QWidget* parent);
    // The box on the screen, or null.
    static FrmPromessas* aberta();

    // Draws a promise and shows it.
    void ExibeVerso();
    // The entry shown, 1..131.
    int numero() const { return numero_; }

    // Ends the slide at once, at its place in the middle of the screen.
    void terminaDeslize();
    bool deslizando() const;

    QLabel* Label1 = nullptr; // the verse; a click closes the box
    QLabel* Label2 = nullptr; // the reference; a click draws again
    QLabel* Label6 = nullptr; // "X"; a click closes the box
    QCheckBox* Check1 = nullptr;
    QLabel* Label3 = nullptr; // "Show to start"

public Q_SLOTS:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void criaControles();
    void Form_Load();
    void posicionaReferencia();
    QRect telaDisponivel() const;

    int numero_ = 0;
    bool gravado_ = false;
    QPropertyAnimation* deslize_ = nullptr;
};
