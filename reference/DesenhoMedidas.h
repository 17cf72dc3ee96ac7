#pragma once
// The weights-and-measures table drawn as one picture from the table's data.
// It is laid out once; the picture and the clickable areas over its unit
// names come from the same layout, so each area covers its name.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QStringList>

class QPainter;

class DesenhoMedidas {
public:
    DesenhoMedidas();

    // Size in pixels at 96 to the inch (15 twips to a pixel).
    QSize tamanho() const { return tamanho_; }
    // Where the print button stands, clear of the drawing.
    QRect lugarImpressao() const { return impressao_; }
    // The clickable unit names, in reading order, and the tag of each.
    const QList<QRect>& areas() const { return areas_; }
    const QStringList& etiquetas() const { return etiquetas_; }

    // The whole picture at its own size. omite leaves out the name of one
    // area, so a check can see where that name's ink lies.
    void desenha(QPainter& painter, int omite = -1) const;

private:
    struct Texto {
        QPointF base;
        QString texto;
        QFont fonte;
        QColor cor;
        int area = -1;
        bool sublinhado = false;
    };
    struct Faixa {
        QRectF lugar;
        QColor cor;
    };
    void texto(const QPointF& base, const QString& t, const QFont& fonte, const QColor& cor,
               const QString& etiqueta = {});

    QSize tamanho_;
    QRect impressao_;
    QList<Faixa> faixas_;
    QList<QPair<QLineF, QColor>> linhas_;
    QList<Texto> textos_;
    QList<QRect> areas_;
    QStringList etiquetas_;
};
