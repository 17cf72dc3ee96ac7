#pragma once
// The splash window shown while the program folder is resolved and the text
// store is loaded.

#include <QWidget>

class QLabel;

class Apresenta final : public QWidget {
    Q_OBJECT
public:
    explicit Apresenta(QWidget* parent = nullptr);

    QLabel* Label2 = nullptr; // maker's notice
    QLabel* Label5 = nullptr; // version
    QLabel* Label7 = nullptr; // translation

protected:
    void paintEvent(QPaintEvent* event) override;
};
