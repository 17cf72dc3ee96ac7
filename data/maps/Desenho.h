#pragma once
// The cartographic style every picture shares: a projection from degrees to
// pixels, the base map drawn from a region's geography, labels that keep
// out of each other's way, legend, scale bar, title and source line.

#include "Geo.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>

namespace Cor {
inline const QColor mar(0xa7, 0xc8, 0xdc);
inline const QColor terra(0xf1, 0xe8, 0xd0);
inline const QColor costa(0x4f, 0x77, 0x93);
inline const QColor rio(0x3f, 0x7f, 0xb2);
inline const QColor tinta(0x2b, 0x23, 0x1c);
inline const QColor regiao(0x7a, 0x3e, 0x22);
inline const QColor agua(0x1f, 0x4e, 0x79);
inline const QColor rota(0xb0, 0x1c, 0x1c);
inline const QColor papel(0xfb, 0xf7, 0xee);
inline const QColor moldura(0x5a, 0x46, 0x32);
inline const QColor muro(0x8a, 0x4b, 0x2a);
} // namespace Cor

// An equirectangular projection about the middle latitude: fine for the
// few degrees each map covers.
struct Projecao {
    Caixa caixa;
    QRectF area;
    double kx = 1, ky = 1;
    Projecao() = default;
    // The box drawn into a rectangle of the given width; the height follows.
    Projecao(const Caixa& c, QPointF origem, double largura);
    // A box of span degrees of longitude centred on a point, filling area.
    static Projecao centrada(double lat, double lon, double span, const QRectF& area);
    QPointF p(double lat, double lon) const {
        return {area.left() + (lon - caixa.w) * kx, area.top() + (caixa.n - lat) * ky};
    }
    QPointF p(QPointF lonLat) const { return p(lonLat.y(), lonLat.x()); }
    double kmPorPixel() const { return 111.2 / ky; }
};

QFont Fonte(double px, bool negrito = false, bool italico = false, bool serifa = true);

// Sea, land, lakes, coast and rivers of the region inside the projection's area.
void DesenhaBase(QPainter& p, const Projecao& pr, const Regiao& r, double escala = 1);
// Degree lines every step degrees, labelled on the frame.
void DesenhaGrade(QPainter& p, const Projecao& pr, double passo, double escala = 1);
void DesenhaMoldura(QPainter& p, const QRectF& r, double escala = 1);

// Places labels where they overlap neither another label nor a kept rectangle.
class Rotulos {
public:
    explicit Rotulos(QPainter& p, QRectF limite) : p_(p), limite_(limite) {}
    void reserva(const QRectF& r) { usados_ << r; }
    // A label beside a point (cities, mountains); false when no place was free.
    bool aoLado(QPointF ponto, const QString& texto, const QFont& fonte, const QColor& cor,
                double folga);
    // A label centred on a point (regions, waters), spaced out. Unless sempre,
    // a label with no free place near the point is left out; false then.
    bool centrado(QPointF ponto, const QString& texto, const QFont& fonte, const QColor& cor,
                  double espacamento = 0, bool sempre = true);

private:
    void escreve(const QRectF& r, const QString& texto, const QFont& fonte, const QColor& cor);
    QPainter& p_;
    QRectF limite_;
    QList<QRectF> usados_;
};

// The places of one map: symbols and names.
void DesenhaLugares(QPainter& p, const Projecao& pr, const QList<Lugar>& lugares,
                    const QString& mapa, Rotulos& rotulos, double escala = 1,
                    const QStringList& destaques = {}, const QStringList& excluidos = {});
void SimboloLugar(QPainter& p, QPointF c, const Lugar& l, double escala, bool destaque = false);

// A scale bar of kilometres and miles with its left end at origem.
void DesenhaEscala(QPainter& p, QPointF origem, double kmPorPixel, double largura,
                   double escala = 1);
// A box of symbol rows; returns its rectangle.
struct ItemLegenda {
    enum Tipo {
        Cidade,
        Incerta,
        Monte,
        Regiao,
        Agua,
        Costa,
        Rio,
        Rota,
        RotaMar,
        Muro,
        Vale,
        Area
    } tipo;
    QString texto;
    QColor cor = QColor();
};
QRectF DesenhaLegenda(QPainter& p, QPointF canto, const QList<ItemLegenda>& itens,
                      double escala = 1, bool acima = false, bool direita = false);
// The title cartouche, centred at the top of r.
QRectF DesenhaTitulo(QPainter& p, const QRectF& r, const QString& titulo, const QString& subtitulo,
                     double escala = 1);
// Small print at the bottom of the picture: where the data came from.
void DesenhaFonte(QPainter& p, const QRectF& r, const QString& texto, double escala = 1);
// A north arrow at c.
void DesenhaNorte(QPainter& p, QPointF c, double escala = 1);
// An arrow head at the end of a segment.
void PontaSeta(QPainter& p, QPointF de, QPointF ate, double tamanho, const QColor& cor);
