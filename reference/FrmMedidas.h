#pragma once
// Weights and measures: the table as one picture, each unit's name a link
// to its dictionary entry, and a print button.

#include "foundation/Abridor.h"

#include <QWidget>

#include <array>
#include <memory>

class DesenhoMedidas;
class QScrollArea;
class QToolButton;

class FrmMedidas final : public QWidget, public UsaAbridor {
    Q_OBJECT
public:
    static constexpr int NumeroAreas = 15;

    explicit FrmMedidas(QWidget* parent = nullptr);
    ~FrmMedidas() override;

    // The drawing the picture shows, with the areas laid over its names.
    const DesenhoMedidas& desenho() const { return *desenho_; }

    QScrollArea* Rolagem = nullptr;
    QWidget* Picture1 = nullptr; // the table
    std::array<QWidget*, NumeroAreas> Image2{};
    QToolButton* Image1 = nullptr; // print

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Image2_Click(int index);
    void Image1_Click();

    std::unique_ptr<DesenhoMedidas> desenho_;
    int pressionada_ = -1; // the area a press began on
};
