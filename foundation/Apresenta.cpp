/*
 * Builds the splash window: four labels stacked in a vertical layout over a diagonal gradient that
 * paintEvent draws, with the window centred on the primary screen. The window keeps Label2, Label5
 * and Label7 as members.
 */
#include "Apresenta.h"

#include "Inicio.h"

#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

Apresenta::Apresenta(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Apresenta"));
    // 10500 x 3600 twips at 15 twips a pixel.
    setFixedSize(700, 240);

    auto* title = new QLabel(QStringLiteral("Lumora"), this);
    title->setObjectName(QStringLiteral("Label1"));
    QFont titleFont = title->font();
    titleFont.setPointSize(34);
    titleFont.setBold(true);
    title->setFont(titleFont);

    Label7 = new QLabel(QStringLiteral("King James Version"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont subtitle = Label7->font();
    subtitle.setPointSize(14);
    subtitle.setItalic(true);
    Label7->setFont(subtitle);

    Label5 = new QLabel(QStringLiteral("Version ") + VersaoPrograma(), this);
    Label5->setObjectName(QStringLiteral("Label5"));

    // The end year is read from the clock each time the window is built.
    Label2 = new QLabel(QStringLiteral("Copyright \u00A9 2026-%1 Kestrin. All rights reserved.")
                            .arg(QDate::currentDate().year()),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));

    // The transparent background lets the gradient from paintEvent show through every label.
    for (QLabel* label : {title, Label7, Label5, Label2})
        label->setStyleSheet(QStringLiteral("color: #f6ecd2; background: transparent;"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 28, 40, 20);
    layout->addWidget(title);
    layout->addWidget(Label7);
    layout->addStretch(1);
    layout->addWidget(Label5);
    layout->addWidget(Label2);

    // Without a primary screen the window stays where it is. Otherwise its centre goes to the
    // centre of the available area: for an area of 1920 x 1040, (959, 519) minus (349, 119) puts
    // the top-left corner at (610, 400).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Apresenta::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, width(), height());
    gradient.setColorAt(0, QColor(0x2b, 0x1d, 0x4f));
    gradient.setColorAt(1, QColor(0x6b, 0x3a, 0x1f));
    painter.fillRect(rect(), gradient);
    painter.setPen(QColor(0xd4, 0xaf, 0x37));
    // The rectangle is shrunk by one pixel at the right and bottom so that the border is drawn
    // inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
