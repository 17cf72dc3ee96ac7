#pragma once
// The About window: the program's title and version, the contact page, and
// the update check that may lead to the update window.

#include <QDialog>
#include <QLabel>

class QPushButton;

// A label that reads as a link: underlined, dark blue, a hand over it, and
// a click that does something.
class Vinculo final : public QLabel {
    Q_OBJECT
public:
    explicit Vinculo(const QString& text, QWidget* parent = nullptr);
    // Dark blue, or a light blue that can be read on a dark skin.
    void defineFundoEscuro(bool escuro);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class FrmSobre final : public QDialog {
    Q_OBJECT
public:
    // What exec() returns when the program is to end for the upgrade.
    static constexpr int Encerrar = 2;

    explicit FrmSobre(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;   // the title line
    Vinculo* Label7 = nullptr;  // "Contact us"
    Vinculo* Label10 = nullptr; // "Update"
    QPushButton* Command1 = nullptr;

    // Seconds the check and the download wait without progress.
    double tempoLimite = 30;

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Label7_Click();
    void Label10_Click();

    bool verificando_ = false;
};
