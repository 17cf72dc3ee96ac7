/*
 * Draws the pieces of a map picture with QPainter in one shared style. Projecao turns latitude and
 * longitude into pixels, and every drawing function reads its area and box. escala multiplies pen
 * widths, fonts and offsets throughout. DesenhaBase paints sea, the region's land mask, coast and
 * rivers; the other functions add grid, frame, place symbols and names, scale bar, legend, title,
 * source line, north arrow and arrow heads. Rotulos keeps the rectangles already taken, so
 * DesenhaLugares reserves symbol boxes before it places any name, and names placed earlier keep
 * their spot.
 */
#include "Desenho.h"

#include <QPainterPath>
#include <QtMath>

#include <cmath>

// kx is pixels per degree of longitude. ky is larger by 1/cos of the middle latitude, since a
// degree of longitude shrinks by that factor, so shapes keep their proportions there; the height
// follows from ky. Example: w 30, e 40, s 55, n 65 and width 1000 give kx 100, ky 100/cos 60° =
// 200, and a height of 10 × 200 = 2000 px. e must differ from w.
Projecao::Projecao(const Caixa& c, QPointF origem, double largura) : caixa(c) {
    const double meio = (c.s + c.n) / 2;
    kx = largura / (c.e - c.w);
    ky = kx / std::cos(qDegreesToRadians(meio));
    area = QRectF(origem, QSizeF(largura, (c.n - c.s) * ky));
}

// Here the area is given and the box is derived from it: kx from the span, ky from the centre
// latitude, then the half-height in degrees that the area can show. Example: area 800 × 600, span
// 8, lat 60 give kx 100, ky 200 and a half-height of 600/200/2 = 1.5°, so the box runs from lat
// 58.5 to 61.5 and lon ± 4.
Projecao Projecao::centrada(double lat, double lon, double span, const QRectF& area) {
    Projecao pr;
    pr.area = area;
    pr.kx = area.width() / span;
    pr.ky = pr.kx / std::cos(qDegreesToRadians(lat));
    const double meiaAltura = area.height() / pr.ky / 2;
    pr.caixa = Caixa{lon - span / 2, lon + span / 2, lat - meiaAltura, lat + meiaAltura};
    return pr;
}

// Size is rounded to whole pixels and never goes below 6: 5.4 gives 6, 12.6 gives 13. Serif is the
// default in the declaration. Hinting is turned off so glyph outlines scale with escala rather
// than snapping to the pixel grid.
QFont Fonte(double px, bool negrito, bool italico, bool serifa) {
    QFont f(serifa ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(6, int(std::lround(px))));
    f.setBold(negrito);
    f.setItalic(italico);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Order matters: sea fill, then mask image, then shore band, coastline and rivers on top.
// Everything is clipped to the projection area, and the painter state is restored at the end.
void DesenhaBase(QPainter& p, const Projecao& pr, const Regiao& r, double escala) {
    p.save();
    p.setClipRect(pr.area);
    p.fillRect(pr.area, Cor::mar);
    // The land mask cells under the picture, coloured, then stretched smoothly;
    // the coastline drawn over it gives the crisp edge.
    const Caixa& c = pr.caixa;
    // The visible box in fractional mask cells: column 0 is the region's west edge, row 0 its
    // north edge, and each cell spans passo degrees. Example: region west 10, passo 0.1, view west
    // 10.55 gives x0 5.5.
    const double x0 = (c.w - r.caixa.w) / r.passo, x1 = (c.e - r.caixa.w) / r.passo;
    const double y0 = (r.caixa.n - c.n) / r.passo, y1 = (r.caixa.n - c.s) / r.passo;
    // One extra cell on each side gives the smoothed image neighbours to blend with at the view's
    // edges. Intersecting with the mask's own rectangle keeps the scanline reads inside it.
    const QRect celulas = QRect(QPoint(int(std::floor(x0)) - 1, int(std::floor(y0)) - 1),
                                QPoint(int(std::ceil(x1)) + 1, int(std::ceil(y1)) + 1))
                              .intersected(r.mascara.rect());
    // Empty when the view lies outside the region; then only the sea fill remains under the lines.
    if (!celulas.isEmpty()) {
        QImage cores(celulas.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < celulas.height(); ++y) {
            // Only value 1 is land. Any other value, including the lake code 2 set by the landmask
            // command in Geo.cpp, is painted as sea.
            const uchar* m = r.mascara.constScanLine(celulas.top() + y) + celulas.left();
            auto* d = reinterpret_cast<QRgb*>(cores.scanLine(y));
            for (int x = 0; x < celulas.width(); ++x)
                d[x] = m[x] == 1 ? Cor::terra.rgb() : Cor::mar.rgb();
        }
        // Cell centres sit on the grid nodes.
        const QPointF a = pr.p(r.caixa.n - (celulas.top() - 0.5) * r.passo,
                               r.caixa.w + (celulas.left() - 0.5) * r.passo);
        // QRect's bottom() and right() are the last cell, not one past it, so adding half a cell
        // reaches that cell's outer edge.
        const QPointF b = pr.p(r.caixa.n - (celulas.bottom() + 0.5) * r.passo,
                               r.caixa.w + (celulas.right() + 0.5) * r.passo);
        // Smooth scaling turns the blocky cells into a soft gradient; the coastline drawn next
        // gives the sharp boundary.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(a, b), cores);
    }
    p.setRenderHint(QPainter::Antialiasing);
    // In pixels, without the points closer than a pixel to the one before:
    // a wide antialiased stroke costs by the point.
    const QRectF visivel = pr.area.adjusted(-20, -20, 20, 20);
    // Projects a lon/lat polyline to pixels and drops each point within 0.8 px on both axes of the
    // last kept one. It returns an empty polygon when the result lies wholly outside visivel.
    // Example: (0,0), (0.5,0.3), (1.0,0.2), (3,3) keeps the first, drops the second, keeps the
    // third because it is 1.0 px from (0,0) in x, and keeps the fourth.
    const auto poligono = [&](const QPolygonF& lonLat) {
        QPolygonF px;
        px.reserve(lonLat.size());
        for (const QPointF& q : lonLat) {
            const QPointF a = pr.p(q);
            if (!px.isEmpty() && qAbs(a.x() - px.last().x()) < 0.8 &&
                qAbs(a.y() - px.last().y()) < 0.8)
                continue;
            px << a;
        }
        // The true last point is put back if it was dropped, so a line ends where its data ends.
        if (px.size() > 1 && px.last() != pr.p(lonLat.last())) px << pr.p(lonLat.last());
        return px.boundingRect().intersects(visivel) ? px : QPolygonF();
    };
    // Coasts are projected once and reused by the three passes below.
    QList<QPolygonF> costas;
    for (const Traco& t : r.costas)
        if (QPolygonF q = poligono(t.pontos); q.size() > 1) costas << q;
    // A soft band along the shore, as engraved maps shade their coasts.
    for (const auto& [largura, alfa] : {std::pair{10.0, 35}, std::pair{5.0, 60}}) {
        // Two translucent passes, 10 and then 5 units wide, overlap so the band darkens toward the
        // line; the solid 1.6 line is drawn last, on top.
        QColor cor = Cor::costa;
        cor.setAlpha(alfa);
        p.setPen(QPen(cor, largura * escala, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPolygonF& q : costas)
            p.drawPolyline(q);
    }
    p.setPen(QPen(Cor::costa, 1.6 * escala, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& q : costas)
        p.drawPolyline(q);
    for (const Traco& t : r.rios) {
        // Levels above the region's nivelRios are left out. Level 1 and below draw at 2.4, level 2
        // at 1.8 and deeper levels at 1.2.
        if (t.nivel > r.nivelRios) continue;
        const double largura = (t.nivel <= 1 ? 2.4 : t.nivel == 2 ? 1.8 : 1.2) * escala;
        p.setPen(QPen(Cor::rio, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (const QPolygonF q = poligono(t.pontos); q.size() > 1) p.drawPolyline(q);
    }
    p.restore();
}

// The labels sit outside the area, so the clip is widened by 60 units on each side to let them
// show on the margin.
void DesenhaGrade(QPainter& p, const Projecao& pr, double passo, double escala) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(pr.area.adjusted(-60 * escala, -60 * escala, 60 * escala, 60 * escala));
    QColor linha = Cor::tinta;
    linha.setAlpha(45);
    p.setFont(Fonte(13 * escala, false, false, false));
    // Formats whole degrees, adds rounded minutes when they are not zero, and ends with a
    // hemisphere letter. The 1e-9 keeps a value like 44.9999999999 from truncating to 44. Example:
    // 12.5 as a longitude gives 12°30′E; -3 as a latitude gives 3°S.
    const auto grau = [](double v, bool lat) {
        const double a = std::abs(v);
        const int g = int(a + 1e-9);
        const int m = int(std::lround((a - g) * 60));
        QString s = QString::number(g) + QChar(0xB0);
        if (m) s += QString::number(m) + QChar(0x2032);
        return s + (lat ? (v >= 0 ? QStringLiteral("N") : QStringLiteral("S"))
                        : (v >= 0 ? QStringLiteral("E") : QStringLiteral("W")));
    };
    const Caixa& c = pr.caixa;
    // Starts at the first multiple of passo at or east of the west edge. The 1e-9 lets a line
    // exactly on the east edge through despite rounding in the repeated additions. Example: west
    // 10.3 and passo 0.5 give 10.5, 11.0 and so on.
    for (double lon = std::ceil(c.w / passo) * passo; lon <= c.e + 1e-9; lon += passo) {
        // In this projection x depends on longitude only, so any latitude serves.
        const double x = pr.p(c.n, lon).x();
        p.setPen(QPen(linha, 1 * escala, Qt::DashLine));
        p.drawLine(QPointF(x, pr.area.top()), QPointF(x, pr.area.bottom()));
        // Text takes its colour from the pen, so the full-ink pen replaces the faint grid pen
        // before each label.
        p.setPen(Cor::tinta);
        p.drawText(
            QRectF(x - 60 * escala, pr.area.bottom() + 4 * escala, 120 * escala, 18 * escala),
            Qt::AlignHCenter | Qt::AlignTop, grau(lon, false));
    }
    for (double lat = std::ceil(c.s / passo) * passo; lat <= c.n + 1e-9; lat += passo) {
        const double y = pr.p(lat, c.w).y();
        p.setPen(QPen(linha, 1 * escala, Qt::DashLine));
        p.drawLine(QPointF(pr.area.left(), y), QPointF(pr.area.right(), y));
        p.setPen(Cor::tinta);
        p.save();
        // The frame is turned a quarter turn counter-clockwise so the label reads upward along the
        // left edge. In the turned frame the rectangle ends at local y 0, which lies 5 units left
        // of the frame, and AlignBottom keeps the text against that edge.
        p.translate(pr.area.left() - 5 * escala, y);
        p.rotate(-90);
        p.drawText(QRectF(-60 * escala, -18 * escala, 120 * escala, 18 * escala),
                   Qt::AlignHCenter | Qt::AlignBottom, grau(lat, true));
        p.restore();
    }
    p.restore();
}

void DesenhaMoldura(QPainter& p, const QRectF& r, double escala) {
    p.save();
    // Antialiasing off keeps the frame rules crisp. A thick rule on r and a thin one 6 units
    // outside it make a double border.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Cor::moldura, 3 * escala));
    p.drawRect(r);
    p.setPen(QPen(Cor::moldura, 1 * escala));
    p.drawRect(r.adjusted(-6 * escala, -6 * escala, 6 * escala, 6 * escala));
    p.restore();
}

// The text becomes a path so the same outline can be stroked and then filled. The wide pale stroke
// goes first; the colour fill over it covers the stroke's inner half and leaves a halo only around
// the letters.
void Rotulos::escreve(const QRectF& r, const QString& texto, const QFont& fonte,
                      const QColor& cor) {
    p_.save();
    p_.setFont(fonte);
    // A pale halo keeps the name legible over coast and rivers.
    QPainterPath caminho;
    const QFontMetricsF fm(fonte);
    // addText takes a baseline, so adding the ascent puts the top of the text at r's top.
    caminho.addText(r.left(), r.top() + fm.ascent(), fonte, texto);
    p_.setRenderHint(QPainter::Antialiasing);
    QColor halo = Cor::papel;
    halo.setAlpha(210);
    // The halo is a fifth of the pixel size wide, and at least 2: a 20 px font gets 4, an 8 px
    // font gets 2. Fonte always sets a pixel size, which pixelSize() depends on.
    p_.setPen(
        QPen(halo, qMax(2.0, fonte.pixelSize() / 5.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(caminho);
    p_.setPen(Qt::NoPen);
    p_.setBrush(cor);
    p_.drawPath(caminho);
    p_.restore();
}

// Tries eight spots in order, each folga away from the point: right, left, above, below, then the
// four diagonals. The first spot that lies wholly inside limite_ and touches no used rectangle
// wins. Example: with folga 10, a 60 × 20 label at (100,100) first tries the rectangle starting at
// (110,90).
bool Rotulos::aoLado(QPointF c, const QString& texto, const QFont& fonte, const QColor& cor,
                     double folga) {
    const QFontMetricsF fm(fonte);
    const QSizeF s(fm.horizontalAdvance(texto), fm.height());
    const QRectF candidatos[] = {
        QRectF(QPointF(c.x() + folga, c.y() - s.height() / 2), s),
        QRectF(QPointF(c.x() - folga - s.width(), c.y() - s.height() / 2), s),
        QRectF(QPointF(c.x() - s.width() / 2, c.y() - folga - s.height()), s),
        QRectF(QPointF(c.x() - s.width() / 2, c.y() + folga * 0.8), s),
        QRectF(QPointF(c.x() + folga * 0.7, c.y() - folga * 0.5 - s.height()), s),
        QRectF(QPointF(c.x() + folga * 0.7, c.y() + folga * 0.3), s),
        QRectF(QPointF(c.x() - folga * 0.7 - s.width(), c.y() - folga * 0.5 - s.height()), s),
        QRectF(QPointF(c.x() - folga * 0.7 - s.width(), c.y() + folga * 0.3), s),
    };
    for (const QRectF& r : candidatos) {
        if (!limite_.contains(r)) continue;
        bool livre = true;
        for (const QRectF& u : usados_)
            if (u.intersects(r)) {
                livre = false;
                break;
            }
        if (!livre) continue;
        // The rectangle is stored with 2 px of padding sideways and 1 px up and down, so later
        // labels don't touch this one. The text itself is drawn in the unpadded rectangle.
        usados_ << r.adjusted(-2, -1, 2, 1);
        escreve(r, texto, fonte, cor);
        return true;
    }
    return false;
}

// Letter spacing is applied before measuring, so the width includes it.
bool Rotulos::centrado(QPointF c, const QString& texto, const QFont& fonte, const QColor& cor,
                       double espacamento, bool sempre) {
    QFont f = fonte;
    if (espacamento) f.setLetterSpacing(QFont::AbsoluteSpacing, espacamento);
    const QFontMetricsF fm(f);
    const QSizeF s(fm.horizontalAdvance(texto), fm.height());
    QRectF r(QPointF(c.x() - s.width() / 2, c.y() - s.height() / 2), s);
    // Kept inside the frame: a name near the edge slides in rather than being cut.
    if (r.right() > limite_.right() - 4) r.moveRight(limite_.right() - 4);
    if (r.left() < limite_.left() + 4) r.moveLeft(limite_.left() + 4);
    // Nudged up or down a little when another name is there.
    bool achou = false;
    // Offsets go in steps of 0.8 of the text height, alternating up and down: for a label 30 px
    // tall they are 0, -24, +24, -48 and +48. A candidate is free only if it meets no used
    // rectangle.
    for (double dy : {0.0, -1.0, 1.0, -2.0, 2.0}) {
        const QRectF t = r.translated(0, dy * s.height() * 0.8);
        bool livre = true;
        for (const QRectF& u : usados_)
            if (u.intersects(t)) livre = false;
        if (livre) {
            r = t;
            achou = true;
            break;
        }
    }
    // When nothing was free and sempre is set, the clamped, un-nudged rectangle is drawn over
    // whatever is already there. Unlike in aoLado, the stored rectangle has no padding.
    if (!achou && !sempre) return false;
    usados_ << r;
    escreve(r, texto, f, cor);
    return true;
}

// Only "mountain" and "city" draw anything; other types leave the painter untouched. Highlighted
// symbols get radius 7.5 instead of 5.5.
void SimboloLugar(QPainter& p, QPointF c, const Lugar& l, double escala, bool destaque) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double r = (destaque ? 7.5 : 5.5) * escala;
    if (l.tipo == QLatin1String("mountain")) {
        QPolygonF tri;
        tri << QPointF(c.x(), c.y() - r * 1.3) << QPointF(c.x() - r * 1.2, c.y() + r * 0.8)
            << QPointF(c.x() + r * 1.2, c.y() + r * 0.8);
        p.setPen(QPen(Cor::tinta, 1.2 * escala));
        // An uncertain mountain is a hollow triangle filled with paper; a certain one is filled
        // brown.
        p.setBrush(l.incerto ? QBrush(Cor::papel) : QBrush(QColor(0x6b, 0x4a, 0x2b)));
        p.drawPolygon(tri);
    } else if (l.tipo == QLatin1String("city")) {
        p.setPen(QPen(destaque ? Cor::rota : Cor::tinta, 1.6 * escala));
        // Certain cities are solid discs with a small paper dot 0.35 of the radius across;
        // uncertain ones are hollow rings. Highlighted cities use the route colour.
        p.setBrush(l.incerto ? QBrush(Cor::papel) : QBrush(destaque ? Cor::rota : Cor::tinta));
        p.drawEllipse(c, r, r);
        if (!l.incerto) {
            p.setBrush(Cor::papel);
            p.setPen(Qt::NoPen);
            p.drawEllipse(c, r * 0.35, r * 0.35);
        }
    }
    p.restore();
}

void DesenhaLugares(QPainter& p, const Projecao& pr, const QList<Lugar>& lugares,
                    const QString& mapa, Rotulos& rotulos, double escala,
                    const QStringList& destaques, const QStringList& excluidos) {
    // A place counts for this map only when the map's name is in its list, it is not excluded, and
    // its point lies at least 4 px inside the area.
    const QRectF dentro = pr.area.adjusted(4, 4, -4, -4);
    const auto noMapa = [&](const Lugar& l) {
        return l.mapas.contains(mapa) && !excluidos.contains(l.nome) &&
               dentro.contains(pr.p(l.lat, l.lon));
    };
    const auto ponto = [&](const Lugar& l) {
        return l.tipo == QLatin1String("city") || l.tipo == QLatin1String("mountain");
    };
    const auto nome = [](const Lugar& l) {
        return l.nome + (l.incerto ? QStringLiteral(" ?") : QString());
    };
    // Labels cities and mountains beside their point: 24 px when highlighted, otherwise 19; bold
    // when highlighted or a mountain; italic for mountains; serif by default. The result of aoLado
    // is dropped, so a name with no free spot is simply not drawn.
    const auto rotulo = [&](const Lugar& l, bool destaque) {
        const bool monte = l.tipo == QLatin1String("mountain");
        rotulos.aoLado(pr.p(l.lat, l.lon), nome(l),
                       Fonte((destaque ? 24 : 19) * escala, destaque || monte, monte),
                       destaque ? Cor::rota : Cor::tinta, 10 * escala);
    };
    // The symbols keep their room; then the highlighted names, the lands and
    // waters (a land with no room near its point is left out), the other names.
    for (const Lugar& l : lugares) {
        if (!noMapa(l) || !ponto(l)) continue;
        const QPointF c = pr.p(l.lat, l.lon);
        SimboloLugar(p, c, l, escala, destaques.contains(l.nome));
        // A 14 × 14 box around each symbol is reserved so that no name is written over it.
        rotulos.reserva(QRectF(c - QPointF(7, 7) * escala, QSizeF(14, 14) * escala));
    }
    for (const Lugar& l : lugares)
        if (noMapa(l) && ponto(l) && destaques.contains(l.nome)) rotulo(l, true);
    for (const Lugar& l : lugares) {
        if (!noMapa(l) || ponto(l)) continue;
        const QPointF c = pr.p(l.lat, l.lon);
        const bool destaque = destaques.contains(l.nome);
        // Region names are drawn in capitals with 6 units of letter spacing and are forced
        // (sempre) only when highlighted. Water names use the default sempre, so they are always
        // drawn. Other non-point types get no label.
        if (l.tipo == QLatin1String("region"))
            rotulos.centrado(c, nome(l).toUpper(), Fonte(26 * escala, destaque, false),
                             destaque ? Cor::rota : Cor::regiao, 6 * escala, destaque);
        else if (l.tipo == QLatin1String("water"))
            rotulos.centrado(c, nome(l), Fonte(21 * escala, destaque, true),
                             destaque ? Cor::rota : Cor::agua, 2 * escala);
    }
    for (const Lugar& l : lugares)
        if (noMapa(l) && ponto(l) && !destaques.contains(l.nome)) rotulo(l, false);
}

// Picks the largest value of 5, 2 or 1 times a power of ten that fits within largura. Example:
// largura 200 px at 0.37 km per px allows 74 km; base 10 then gives 5 × 10 = 50 km. If only 0.3 km
// is allowed, base 0.1 gives 0.2 km, shown as 200 m.
void DesenhaEscala(QPainter& p, QPointF o, double kmPorPixel, double largura, double escala) {
    // The longest round distance that fits the width.
    const double maximo = largura * kmPorPixel;
    double km = 1;
    for (double base = std::pow(10.0, std::floor(std::log10(maximo))); base > 1e-6; base /= 10) {
        bool achou = false;
        for (double m : {5.0, 2.0, 1.0})
            if (m * base <= maximo) {
                km = m * base;
                achou = true;
                break;
            }
        if (achou) break;
    }
    // The bar's length in pixels, at most largura.
    const double w = km / kmPorPixel;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double h = 9 * escala;
    // Four quarters alternate ink and paper, starting with ink.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(Cor::tinta, 1 * escala));
        p.setBrush(i % 2 ? Cor::papel : Cor::tinta);
        p.drawRect(QRectF(o.x() + w * i / 4, o.y(), w / 4, h));
    }
    p.setPen(Cor::tinta);
    p.setFont(Fonte(15 * escala, false, false, false));
    const auto numero = [](double v) {
        // Under 1 km the value is printed in metres. The 'g' format with 6 digits drops trailing
        // zeros.
        return v >= 1 ? QString::number(v, 'g', 6) : QString::number(v * 1000, 'g', 6);
    };
    const QString unidade = km >= 1 ? QStringLiteral(" km") : QStringLiteral(" m");
    p.drawText(QRectF(o.x() - 40 * escala, o.y() + h + 2 * escala, 80 * escala, 20 * escala),
               Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("0"));
    // The distance label is centred under the bar's right end.
    p.drawText(QRectF(o.x() + w - 80 * escala, o.y() + h + 2 * escala, 160 * escala, 20 * escala),
               Qt::AlignHCenter | Qt::AlignTop, numero(km) + unidade);
    // Miles under the kilometres, when the scale is a regional one.
    if (km >= 2) {
        // Picks the largest round value in the list that fits the bar's length in miles. Example:
        // 50 km is 31.07 miles, so 20 miles, drawn 20 × 1.609344 km long. Since km is at least 2,
        // milhas is at least 1.24 and the loop always finds a value. The mile line sits 8 units
        // above the bar and has end ticks.
        const double milhas = km / 1.609344;
        double mi = 1;
        for (double m : {500.0, 200.0, 100.0, 50.0, 20.0, 10.0, 5.0, 2.0, 1.0})
            if (m <= milhas) {
                mi = m;
                break;
            }
        const double wm = mi * 1.609344 / kmPorPixel;
        const double y = o.y() - 8 * escala;
        p.setPen(QPen(Cor::tinta, 1.5 * escala));
        p.drawLine(QPointF(o.x(), y), QPointF(o.x() + wm, y));
        p.drawLine(QPointF(o.x(), y - 5 * escala), QPointF(o.x(), y + 2 * escala));
        p.drawLine(QPointF(o.x() + wm, y - 5 * escala), QPointF(o.x() + wm, y + 2 * escala));
        p.drawText(QRectF(o.x() + wm + 6 * escala, y - 12 * escala, 150 * escala, 20 * escala),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(mi) + QStringLiteral(" miles"));
    }
    p.restore();
}

// Width is the widest text plus 80 units for the symbol and margins; height is 28 per row plus 46
// for the heading. acima and direita make canto the bottom and right corner instead of the
// top-left. Example at escala 1 with three items: height 130, with row centres 50, 78 and 106
// below the top.
QRectF DesenhaLegenda(QPainter& p, QPointF canto, const QList<ItemLegenda>& itens, double escala,
                      bool acima, bool direita) {
    const QFont fonte = Fonte(16 * escala, false, false, false);
    const QFontMetricsF fm(fonte);
    double largura = 0;
    for (const ItemLegenda& i : itens)
        largura = qMax(largura, fm.horizontalAdvance(i.texto));
    const double linha = 28 * escala;
    const QSizeF s(largura + 80 * escala, linha * itens.size() + 46 * escala);
    const QRectF r(QPointF(direita ? canto.x() - s.width() : canto.x(),
                           acima ? canto.y() - s.height() : canto.y()),
                   s);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor fundo = Cor::papel;
    fundo.setAlpha(235);
    p.setPen(QPen(Cor::moldura, 1.5 * escala));
    p.setBrush(fundo);
    p.drawRect(r);
    p.setFont(Fonte(17 * escala, true));
    p.setPen(Cor::tinta);
    p.drawText(r.adjusted(14 * escala, 6 * escala, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Legend"));
    p.setFont(fonte);
    double y = r.top() + 36 * escala + linha / 2;
    for (const ItemLegenda& i : itens) {
        const QPointF c(r.left() + 32 * escala, y);
        // A blank place is fed to SimboloLugar so the legend shows the same symbols as the map.
        Lugar l;
        switch (i.tipo) {
        case ItemLegenda::Cidade:
            l.tipo = QStringLiteral("city");
            SimboloLugar(p, c, l, escala);
            break;
        case ItemLegenda::Incerta:
            l.tipo = QStringLiteral("city");
            l.incerto = true;
            SimboloLugar(p, c, l, escala);
            break;
        case ItemLegenda::Monte:
            l.tipo = QStringLiteral("mountain");
            SimboloLugar(p, c, l, escala);
            break;
        case ItemLegenda::Regiao:
            // A coloured entry stands for a note in italics, the plain one for a land.
            p.setFont(Fonte(14 * escala, false, i.cor.isValid()));
            p.setPen(i.cor.isValid() ? i.cor : Cor::regiao);
            p.drawText(QRectF(c.x() - 20 * escala, y - 10 * escala, 40 * escala, 20 * escala),
                       Qt::AlignCenter,
                       i.cor.isValid() ? QStringLiteral("Abc") : QStringLiteral("ABC"));
            p.setFont(fonte);
            break;
        case ItemLegenda::Agua:
            p.setFont(Fonte(14 * escala, false, true));
            p.setPen(Cor::agua);
            p.drawText(QRectF(c.x() - 20 * escala, y - 10 * escala, 40 * escala, 20 * escala),
                       Qt::AlignCenter, QStringLiteral("Abc"));
            p.setFont(fonte);
            break;
        case ItemLegenda::Costa:
            // Half land, half sea, with the coastline between them.
            p.fillRect(QRectF(c.x() - 18 * escala, y - 8 * escala, 18 * escala, 16 * escala),
                       Cor::terra);
            p.fillRect(QRectF(c.x(), y - 8 * escala, 18 * escala, 16 * escala), Cor::mar);
            p.setPen(QPen(Cor::costa, 1.6 * escala));
            p.drawLine(QPointF(c.x(), y - 8 * escala), QPointF(c.x(), y + 8 * escala));
            break;
        case ItemLegenda::Rio:
            p.setPen(QPen(Cor::rio, 2.4 * escala));
            p.drawLine(QPointF(c.x() - 18 * escala, y + 4 * escala),
                       QPointF(c.x() + 18 * escala, y - 4 * escala));
            break;
        case ItemLegenda::Rota:
        case ItemLegenda::RotaMar:
            // A given colour overrides the route red. Land routes are solid; sea routes are
            // dashed.
            p.setPen(QPen(i.cor.isValid() ? i.cor : Cor::rota, 3.5 * escala,
                          i.tipo == ItemLegenda::Rota ? Qt::SolidLine : Qt::DashLine));
            p.drawLine(QPointF(c.x() - 20 * escala, y), QPointF(c.x() + 20 * escala, y));
            break;
        case ItemLegenda::Muro:
            // A grey wall is today's, dotted.
            p.setPen(i.cor.isValid() ? QPen(i.cor, 3 * escala, Qt::DotLine, Qt::RoundCap)
                                     : QPen(Cor::muro, 5 * escala));
            p.drawLine(QPointF(c.x() - 20 * escala, y), QPointF(c.x() + 20 * escala, y));
            break;
        case ItemLegenda::Vale: {
            QColor v = Cor::rio;
            v.setAlpha(110);
            p.setPen(QPen(v, 9 * escala, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(c.x() - 16 * escala, y), QPointF(c.x() + 16 * escala, y));
            break;
        }
        case ItemLegenda::Area: {
            QColor a = i.cor.isValid() ? i.cor : Cor::rota;
            // The outline pen takes the colour before its alpha drops to 70, so the border stays
            // opaque and only the fill is translucent.
            p.setPen(QPen(a, 1.5 * escala, Qt::DashLine));
            a.setAlpha(70);
            p.setBrush(a);
            p.drawRect(QRectF(c.x() - 18 * escala, y - 9 * escala, 36 * escala, 18 * escala));
            break;
        }
        }
        // Each case leaves its own pen, so ink is set again for the row's text, 62 units from the
        // left edge.
        p.setPen(Cor::tinta);
        p.drawText(QRectF(r.left() + 62 * escala, y - linha / 2, largura + 20 * escala, linha),
                   Qt::AlignLeft | Qt::AlignVCenter, i.texto);
        y += linha;
    }
    p.restore();
    return r;
}

// The cartouche is as wide as the longer of title and subtitle plus 80 units, centred on r's
// middle at r's top. The subtitle line and its 6-unit gap count only when the subtitle is not
// empty. The rectangle is returned so the caller can place things below it.
QRectF DesenhaTitulo(QPainter& p, const QRectF& r, const QString& titulo, const QString& subtitulo,
                     double escala) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFont ft = Fonte(44 * escala, true);
    const QFont fs = Fonte(20 * escala, false, true);
    const QFontMetricsF mt(ft), ms(fs);
    const double largura =
        qMax(mt.horizontalAdvance(titulo), ms.horizontalAdvance(subtitulo)) + 80 * escala;
    const double altura =
        mt.height() + (subtitulo.isEmpty() ? 0 : ms.height() + 6 * escala) + 30 * escala;
    const QRectF caixa(r.center().x() - largura / 2, r.top(), largura, altura);
    p.setPen(QPen(Cor::moldura, 2 * escala));
    p.setBrush(Cor::papel);
    p.drawRect(caixa);
    p.setPen(QPen(Cor::moldura, 0.8 * escala));
    p.setBrush(Qt::NoBrush);
    // A thin inner rule 5 units inside the outer one makes a double border.
    p.drawRect(caixa.adjusted(5 * escala, 5 * escala, -5 * escala, -5 * escala));
    p.setPen(Cor::tinta);
    p.setFont(ft);
    p.drawText(QRectF(caixa.left(), caixa.top() + 14 * escala, caixa.width(), mt.height()),
               Qt::AlignHCenter | Qt::AlignTop, titulo);
    if (!subtitulo.isEmpty()) {
        p.setFont(fs);
        p.setPen(Cor::regiao);
        p.drawText(QRectF(caixa.left(), caixa.top() + 16 * escala + mt.height(), caixa.width(),
                          ms.height()),
                   Qt::AlignHCenter | Qt::AlignTop, subtitulo);
    }
    p.restore();
    return caixa;
}

void DesenhaFonte(QPainter& p, const QRectF& r, const QString& texto, double escala) {
    p.save();
    // Sans italic at 13 units, in ink at alpha 190, wrapped at word breaks and centred vertically
    // in r.
    p.setFont(Fonte(13 * escala, false, true, false));
    QColor cor = Cor::tinta;
    cor.setAlpha(190);
    p.setPen(cor);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, texto);
    p.restore();
}

// Two half-triangles share the axis from the tip, h above c, down to c: the left one in ink, the
// right one in paper, with an N above the tip.
void DesenhaNorte(QPainter& p, QPointF c, double escala) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double h = 34 * escala, w = 11 * escala;
    QPolygonF esq, dir;
    esq << QPointF(c.x(), c.y() - h) << QPointF(c.x() - w, c.y() + h * 0.4)
        << QPointF(c.x(), c.y());
    dir << QPointF(c.x(), c.y() - h) << QPointF(c.x() + w, c.y() + h * 0.4)
        << QPointF(c.x(), c.y());
    p.setPen(QPen(Cor::tinta, 1.2 * escala));
    p.setBrush(Cor::tinta);
    p.drawPolygon(esq);
    p.setBrush(Cor::papel);
    p.drawPolygon(dir);
    p.setFont(Fonte(20 * escala, true));
    p.drawText(QRectF(c.x() - 20 * escala, c.y() - h - 28 * escala, 40 * escala, 26 * escala),
               Qt::AlignCenter, QStringLiteral("N"));
    p.restore();
}

// The head's tip sits at ate and its back faces de; it is an equilateral triangle with sides of
// length tamanho.
void PontaSeta(QPainter& p, QPointF de, QPointF ate, double tamanho, const QColor& cor) {
    const QLineF l(ate, de);
    // A zero-length segment has no direction to point in.
    if (l.length() < 1e-3) return;
    // The angle of the segment from ate back to de, with y negated because screen y grows
    // downward. Example: de (0,0) and ate (10,0) give a = ±π, so p1 = ate + (-0.866, -0.5) ×
    // tamanho and p2 = ate + (-0.866, 0.5) × tamanho, both behind the tip.
    const double a = std::atan2(-l.dy(), l.dx());
    const QPointF p1 =
        ate + QPointF(std::sin(a + M_PI / 3) * tamanho, std::cos(a + M_PI / 3) * tamanho);
    const QPointF p2 = ate + QPointF(std::sin(a + M_PI - M_PI / 3) * tamanho,
                                     std::cos(a + M_PI - M_PI / 3) * tamanho);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawPolygon(QPolygonF() << ate << p1 << p2);
    p.restore();
}
