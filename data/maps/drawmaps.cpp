// Draws every map, site plate and dictionary picture of the program folder
// from the geography GMT extracts from GSHHG, the places and lines of this
// folder, and the KJV text itself (years, measures, verses that name a place).
//
//   drawmaps <data/maps folder> <program folder> <work folder>

#include "Desenho.h"
#include "Geo.h"

#include "foundation/Livros.h"
#include "reference/Cronologia.h"
#include "search/SelecionarLogica.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <QTextLayout>
#include <QtMath>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

struct Contexto {
    QList<Regiao> regioes;
    QList<Lugar> lugares;
    QList<Linha> linhas;
    QString velho;
    Testamentos textos;
    QString saida;
    // Looks a region up by exact name; an unknown name ends the whole process with status 1
    // instead of returning, so callers always get a valid reference and a misspelt key stops the
    // build at once.
    const Regiao& regiao(const QString& nome) const {
        for (const Regiao& r : regioes)
            if (r.nome == nome) return r;
        std::fprintf(stderr, "no region %s\n", qPrintable(nome));
        std::exit(1);
    }
    // The finest region whose geography covers the whole box.
    const Regiao& cobre(const Caixa& c) const {
        // Keeps, among the regions whose box holds all of c, the one with the smallest west-east
        // width, the first found winning a tie: a box inside both PAL (33.8 to 36.8, 3.0 degrees
        // wide) and MED (10 to 44, 34 wide) gets PAL. When no region holds it the last one in the
        // list is returned, so the order main gives the regions matters.
        const Regiao* melhor = nullptr;
        for (const Regiao& r : regioes)
            if (r.contem(c) &&
                (!melhor || (r.caixa.e - r.caixa.w) < (melhor->caixa.e - melhor->caixa.w)))
                melhor = &r;
        return melhor ? *melhor : regioes.last();
    }
    // Linear search by exact name; returns null when no line has that name, and MapaRegional and
    // PequenoMapa then leave that route out without any message.
    const Linha* linha(const QString& nome) const {
        for (const Linha& l : linhas)
            if (l.nome == nome) return &l;
        return nullptr;
    }
};

// Credit line that DesenhaPlaca and MapaRegional put under maps drawn on GSHHG geography;
// MapaRegional appends a map's own note after it with one space.
const QString FonteGeo = QStringLiteral(
    "Coastlines, lakes and rivers: GSHHG 2.3.7 (Wessel & Smith), extracted with GMT. "
    "Places: data/maps/places.tsv (KJV spelling, gazetteer coordinates); \"?\" marks an uncertain "
    "site.");

// Every picture starts from an opaque RGB32 canvas filled with the paper colour, so any area
// nothing paints shows paper rather than black.
QImage novaImagem(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Cor::papel);
    return img;
}

// Writes into the program folder; only the extension picks the format: a name ending ".jpg" is
// saved as JPEG at quality 90, anything else as PNG with Qt's default setting (-1). A failure is
// reported on stderr and turned into false, which the job loop in main folds into the exit status.
bool salva(const QImage& img, const Contexto& ctx, const QString& nome) {
    const QString caminho = QDir(ctx.saida).filePath(nome);
    const bool jpeg = nome.endsWith(QLatin1String(".jpg"));
    if (!img.save(caminho, jpeg ? "JPEG" : "PNG", jpeg ? 90 : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(caminho));
        return false;
    }
    return true;
}

// Wrapped text in a rectangle; returns the height used.
double Paragrafo(QPainter& p, const QRectF& r, const QString& texto, const QFont& fonte,
                 const QColor& cor, int destaque = 0, const QColor& corDestaque = QColor()) {
    // Each '\n' becomes a Unicode line separator so it forces a line break inside the one
    // QTextLayout, which lets the bold prefix below and the wrapping share one layout.
    QString linhas = texto;
    linhas.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(linhas, fonte);
    // The first destaque characters (a verse's reference) bold and coloured.
    if (destaque > 0) {
        QTextLayout::FormatRange faixa;
        faixa.start = 0;
        faixa.length = destaque;
        faixa.format.setFontWeight(QFont::Bold);
        faixa.format.setForeground(corDestaque);
        layout.setFormats({faixa});
    }
    // Lines are created until the text runs out, each given the rectangle's full width and stacked
    // at the running height y; r.height() is never read, so long text goes on below r. The total
    // height y is returned so callers can move their own cursor down by it.
    layout.beginLayout();
    double y = 0;
    while (true) {
        QTextLine linha = layout.createLine();
        if (!linha.isValid()) break;
        linha.setLineWidth(r.width());
        linha.setPosition(QPointF(0, y));
        y += linha.height();
    }
    layout.endLayout();
    // The pen is set inside save/restore so the caller's pen survives; line positions start at 0,
    // so the layout is drawn with r's top-left as its origin.
    p.save();
    p.setPen(cor);
    layout.draw(&p, r.topLeft());
    p.restore();
    return y;
}

void DesenhaLinhasTipo(QPainter& p, const Projecao& pr, const Contexto& ctx, const QString& mapa,
                       double escala) {
    // Draws every authored line tagged with the key mapa, styled by its tipo; types without a
    // branch here (route, divide) draw nothing, routes going through DesenhaRota instead. escala
    // multiplies every pen width, so the same lines serve a dictionary picture at 0.6 and a plate
    // at 1.2; the clip keeps strokes inside pr.area and off the frame and margins.
    p.save();
    p.setClipRect(pr.area);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Linha& l : ctx.linhas) {
        if (!l.mapas.contains(mapa)) continue;
        QPolygonF px;
        for (const QPointF& q : l.pontos)
            px << pr.p(q);
        // A valley is two strokes on the same path: a wide translucent band (26 px at scale 1,
        // alpha 70 of 255) and then a thin dashed line along its axis.
        if (l.tipo == QLatin1String("valley")) {
            QColor v = Cor::rio;
            v.setAlpha(70);
            p.setPen(QPen(v, 26 * escala, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(px);
            p.setPen(QPen(Cor::rio, 1.5 * escala, Qt::DashLine));
            p.drawPolyline(px);
        } else if (l.tipo == QLatin1String("wall")) {
            // Walls whose name starts with "Second" are drawn thinner (5 instead of 7 px times
            // escala) and dashed, all others solid; flat caps and miter joins keep the corners of
            // the wall square.
            p.setPen(QPen(Cor::muro, (l.nome.startsWith(QLatin1String("Second")) ? 5 : 7) * escala,
                          l.nome.startsWith(QLatin1String("Second")) ? Qt::DashLine : Qt::SolidLine,
                          Qt::FlatCap, Qt::MiterJoin));
            p.drawPolyline(px);
        } else if (l.tipo == QLatin1String("walltoday")) {
            p.setPen(QPen(QColor(0x6e, 0x6e, 0x6e), 3 * escala, Qt::DotLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(px);
        } else if (l.tipo == QLatin1String("temple")) {
            p.setPen(QPen(Cor::muro, 4 * escala));
            p.setBrush(QColor(0xe3, 0xcf, 0xa0));
            p.drawPolygon(px);
        } else if (l.tipo == QLatin1String("road")) {
            p.setPen(QPen(QColor(0x8c, 0x6d, 0x46), 3 * escala, Qt::DotLine, Qt::RoundCap));
            p.drawPolyline(px);
        } else if (l.tipo == QLatin1String("area")) {
            // The pen is made from the opaque colour before alpha 45 is set, so an area keeps a
            // full-strength dashed outline while its fill lets the map beneath show through.
            QColor a = Cor::rota;
            p.setPen(QPen(a, 2.5 * escala, Qt::DashLine));
            a.setAlpha(45);
            p.setBrush(a);
            p.drawPolygon(px);
        }
    }
    p.restore();
}

// A route: land legs solid, sea legs dashed, an arrow on each leg, the stops numbered.
void DesenhaRota(QPainter& p, const Projecao& pr, const Linha& rota, double escala,
                 Rotulos& rotulos, const QList<Lugar>& lugares, bool numeros) {
    // Legs are drawn pairwise in point order; porMar[i] and nomes[i] belong to the point that ends
    // leg i, so both lists must be at least as long as pontos. Each leg first gets a wide
    // translucent paper halo (8 px, alpha 160) and then the route colour over it, which keeps the
    // route readable over coasts and rivers.
    p.save();
    p.setClipRect(pr.area);
    p.setRenderHint(QPainter::Antialiasing);
    for (qsizetype i = 1; i < rota.pontos.size(); ++i) {
        const QPointF a = pr.p(rota.pontos[i - 1]);
        const QPointF b = pr.p(rota.pontos[i]);
        const bool mar = rota.porMar[i];
        QColor halo = Cor::papel;
        halo.setAlpha(160);
        p.setPen(QPen(halo, 8 * escala, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        p.setPen(QPen(Cor::rota, 4 * escala, mar ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        // An arrow goes only on legs longer than 40 px at this scale whose end point is a named
        // place; legs ending at bare coordinates (empty name) get none. Its tip point is (a + 3b)
        // / 4, three quarters along the leg: a = (0, 0), b = (100, 0) gives (75, 0).
        if (QLineF(a, b).length() > 40 * escala && !rota.nomes[i].isEmpty())
            PontaSeta(p, a, (a + b * 3) / 4 + (b - a) / 4 * 0.0, 14 * escala, Cor::rota);
    }
    p.restore();
    // Stops are walked in order; a place reached twice gets its symbol only once, and vistos keeps
    // the names in the order they were first seen for the label pass below.
    QStringList vistos;
    int n = 0;
    for (int k : rota.paradas) {
        const QString& nome = rota.nomes[k];
        ++n;
        if (vistos.contains(nome)) continue;
        vistos << nome;
        // Stops whose name is not among the places, or whose point lies outside the map area, are
        // skipped; each drawn stop reserves an 18 by 18 px box (scaled) round its symbol so later
        // labels keep off it.
        const Lugar* l = AchaLugar(lugares, nome);
        if (!l) continue;
        const QPointF c = pr.p(l->lat, l->lon);
        if (!pr.area.contains(c)) continue;
        SimboloLugar(p, c, *l, escala, true);
        rotulos.reserva(QRectF(c - QPointF(9, 9) * escala, QSizeF(18, 18) * escala));
        Q_UNUSED(numeros);
    }
    // Labels are placed in a second pass, after every stop symbol has reserved its box, so no
    // label of an early stop can land on a later stop's symbol. Uncertain sites get " ?" added,
    // matching the legend.
    for (const QString& nome : vistos) {
        const Lugar* l = AchaLugar(lugares, nome);
        if (!l) continue;
        const QPointF c = pr.p(l->lat, l->lon);
        if (!pr.area.contains(c)) continue;
        rotulos.aoLado(c, nome + (l->incerto ? QStringLiteral(" ?") : QString()),
                       Fonte(21 * escala, true), Cor::rota, 12 * escala);
    }
}

// ---- Timeline ---------------------------------------------------------------

bool Cronograma(const Contexto& ctx) {
    // The years come from CalculaCronologia over the old-testament text; when they cannot be read
    // the picture is not drawn and the job fails, printing how many lives and which flood years it
    // did find, so a change in old.txt shows up at build time.
    const Cronologia c = CalculaCronologia(ctx.velho);
    if (!c.valida()) {
        std::fprintf(
            stderr,
            "the years of Genesis 5 could not be read from old.txt (%lld lives, flood %d to %d)\n",
            (long long)c.vidas.size(), c.diluvio, c.fimDiluvio);
        return false;
    }
    QImage img = novaImagem(2600, 1700);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF quadro(60, 40, 2480, 1620);
    DesenhaMoldura(p, quadro);
    DesenhaTitulo(
        p, QRectF(quadro.left(), quadro.top() + 20, quadro.width(), 0),
        QStringLiteral("Timeline From Creation of Adam to end of Flood"),
        QStringLiteral("Years after the creation of Adam, reckoned from the King James text"));
    // X maps a year linearly onto the strip from 330 to 2440 px, 2200 years wide: year 1100 lands
    // at 330 + 2110 * 0.5 = 1385. Each life gets a row 95 px high from y 250, and base lies 10 px
    // below the last row, so the grid lines stretch with the number of lives.
    const double x0 = 330, x1 = 2440, anoMax = 2200;
    const double topo = 250, linha = 95;
    const auto X = [&](double ano) { return x0 + (x1 - x0) * ano / anoMax; };
    const double base = topo + linha * c.vidas.size() + 10;
    // Centuries.
    p.setFont(Fonte(17, false, false, false));
    // A grid line every hundred years, each fifth one (0, 500, 1000 ...) stronger: there ano % 500
    // is zero, which selects alpha 70 and 1.5 px instead of 30 and 1.
    for (int ano = 0; ano <= anoMax; ano += 100) {
        QColor g = Cor::tinta;
        g.setAlpha(ano % 500 ? 30 : 70);
        p.setPen(QPen(g, ano % 500 ? 1 : 1.5));
        p.drawLine(QPointF(X(ano), topo - 20), QPointF(X(ano), base));
        p.setPen(Cor::tinta);
        p.drawText(QRectF(X(ano) - 40, base + 6, 80, 24), Qt::AlignCenter, QString::number(ano));
    }
    p.setFont(Fonte(19, false, true));
    p.drawText(QRectF(x0, base + 34, x1 - x0, 30), Qt::AlignCenter,
               QStringLiteral("years after the creation of Adam"));
    // The Flood.
    QColor dil = Cor::rio;
    dil.setAlpha(90);
    // The flood band runs from diluvio to fimDiluvio but is at least 6 px wide, because one year
    // is only 2110 / 2200, about 0.96 px, at this scale.
    p.fillRect(QRectF(X(c.diluvio), topo - 40, qMax(6.0, X(c.fimDiluvio) - X(c.diluvio)),
                      base - topo + 40),
               dil);
    p.setPen(QPen(Cor::agua, 3));
    p.drawLine(QPointF(X(c.diluvio), topo - 40), QPointF(X(c.diluvio), base));
    p.setFont(Fonte(22, true));
    p.setPen(Cor::agua);
    // Right-aligned into an 880 px box that ends 20 px left of the flood line, so the caption sits
    // to the left of the band and never over it.
    p.drawText(QRectF(X(c.diluvio) - 900, topo - 74, 880, 30), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("The Flood, year %1 to %2 (Gen. 7:6, 7:11, 8:13)")
                   .arg(c.diluvio)
                   .arg(c.fimDiluvio));
    for (int i = 0; i < c.vidas.size(); ++i) {
        const Vida& v = c.vidas[i];
        const double y = topo + linha * i;
        p.setFont(Fonte(27, true));
        p.setPen(Cor::tinta);
        p.drawText(QRectF(90, y + 8, 230, 40), Qt::AlignRight | Qt::AlignVCenter, v.nome);
        QLinearGradient g(0, y + 14, 0, y + 44);
        // Colour by case, tested in this order: death in the year the flood begins (red), then one
        // taken by God (gold), then an ordinary life span (green). These literal colours are
        // repeated in the legend below and must change together.
        const bool naEnchente = v.morte == c.diluvio;
        const QColor cor = naEnchente     ? QColor(0xa8, 0x3a, 0x2a)
                           : v.arrebatado ? QColor(0xc4, 0x9a, 0x2c)
                                          : QColor(0x6a, 0x7f, 0x4e);
        g.setColorAt(0, cor.lighter(135));
        g.setColorAt(1, cor);
        // The bar ends at death but is clamped to year 2200 so a life running past the axis stays
        // inside the frame; the arrow further down marks that it goes on.
        const double fim = qMin(double(v.morte), anoMax);
        p.setPen(QPen(cor.darker(140), 1.5));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(X(v.nascimento), y + 14, X(fim) - X(v.nascimento), 30), 6, 6);
        // The birth of the next in the line.
        if (i + 1 < c.vidas.size() && v.gerou > 0 && v.nome != QLatin1String("Shem")) {
            // A dotted line drops from this bar, at the year the next in the line was born
            // (nascimento + gerou), to the row below; it is left out for the last life, when gerou
            // is not positive, and for Shem.
            const double xg = X(v.nascimento + v.gerou);
            p.setPen(QPen(Cor::tinta, 1.5, Qt::DotLine));
            p.drawLine(QPointF(xg, y + 44), QPointF(xg, y + linha + 14));
        }
        p.setFont(Fonte(17, false, false, false));
        p.setPen(Cor::papel);
        const QString idade = QStringLiteral("%1 years").arg(v.morte - v.nascimento);
        p.drawText(QRectF(X(v.nascimento) + 10, y + 14, X(fim) - X(v.nascimento) - 20, 30),
                   Qt::AlignLeft | Qt::AlignVCenter, idade);
        p.setPen(Cor::tinta);
        QString nota = QStringLiteral("born %1").arg(v.nascimento);
        nota += v.arrebatado ? QStringLiteral(" \u2022 taken by God %1").arg(v.morte)
                             : QStringLiteral(" \u2022 died %1").arg(v.morte);
        if (naEnchente) nota += QStringLiteral(", the year of the Flood");
        // A note goes to the right of the bar only when death falls at least 420 years before the
        // axis end, year 1780 or earlier; otherwise it is right-aligned in a 600 px box ending 20
        // px left of the birth. Death in 1656 puts it right, death in 2006 left.
        const bool cabeDentro = v.morte <= anoMax - 420;
        p.setFont(Fonte(18, naEnchente, !naEnchente));
        if (cabeDentro)
            p.drawText(QRectF(X(fim) + 12, y + 14, 600, 30), Qt::AlignLeft | Qt::AlignVCenter,
                       nota);
        else
            p.drawText(QRectF(X(v.nascimento) - 620, y + 14, 600, 30),
                       Qt::AlignRight | Qt::AlignVCenter, nota);
        // Lives that end after year 2200 get an arrow at the clamped end of the bar, pointing on
        // past the axis.
        if (v.morte > anoMax)
            PontaSeta(p, QPointF(X(anoMax) - 30, y + 29), QPointF(X(anoMax) + 14, y + 29), 16,
                      cor.darker(140));
    }
    DesenhaLegenda(p, QPointF(110, quadro.bottom() - 30),
                   {{ItemLegenda::Area, QStringLiteral("died in the year of the Flood"),
                     QColor(0xa8, 0x3a, 0x2a)},
                    {ItemLegenda::Area, QStringLiteral("\"God took him\" (Gen. 5:24)"),
                     QColor(0xc4, 0x9a, 0x2c)},
                    {ItemLegenda::Area, QStringLiteral("life span"), QColor(0x6a, 0x7f, 0x4e)},
                    {ItemLegenda::Rota, QStringLiteral("the Flood"), Cor::rio}},
                   1.0, true);
    DesenhaFonte(
        p, QRectF(720, quadro.bottom() - 110, 1780, 90),
        QStringLiteral(
            "Every year here is computed by the build from the KJV text: the ages at which "
            "each father begat the next and the days of each (Genesis 5), Noah's age at the "
            "Flood (7:6, 7:11), the drying of the waters (8:13), Noah's days (9:29), and Shem, "
            "an hundred years old two years after the flood (11:10-11)."),
        1.4);
    // Painting ends before the image is saved, so everything drawn is in the image when it is
    // written.
    p.end();
    return salva(img, ctx, QStringLiteral("map1.jpg"));
}

// ---- Regional maps ------------------------------------------------------------

struct Regional {
    // One regional map: chave picks the places and lines whose mapas tag carries it, regiao the
    // geography drawn under them, caixa the longitude and latitude box, largura the map's width in
    // px. extra is called after the base and before typed lines, routes and places, and gets the
    // same Rotulos, so what it labels claims its space first.
    QString arquivo, titulo, subtitulo, chave, regiao;
    Caixa caixa;
    double largura = 2000;
    double grade = 0.5;
    QList<ItemLegenda> legenda;
    QStringList rotas;
    QString nota;
    std::function<void(QPainter&, const Projecao&, Rotulos&)> extra;
    bool legendaEsquerda = false;
};

// Sets only the fields it receives; legenda, rotas, nota, extra and legendaEsquerda keep their
// defaults until the caller fills them, as main does for the judges, tribes and journeys.
Regional FazRegional(const QString& arquivo, const QString& titulo, const QString& subtitulo,
                     const QString& chave, const QString& regiao, Caixa caixa,
                     double largura = 2000, double grade = 0.5) {
    Regional m;
    m.arquivo = arquivo;
    m.titulo = titulo;
    m.subtitulo = subtitulo;
    m.chave = chave;
    m.regiao = regiao;
    m.caixa = caixa;
    m.largura = largura;
    m.grade = grade;
    return m;
}

bool MapaRegional(const Contexto& ctx, const Regional& m) {
    // Layers go base geography, extra, typed lines, grid, routes, places, frame, then title,
    // legend, scale and north arrow. All labels go through one Rotulos, so anything reserved
    // earlier (corners, stop symbols) pushes later labels aside. The image is the map's height
    // plus 360 px (210 above, 150 below), and 110 more when a list of stops is printed.
    const double margem = 90, topo = 210;
    Projecao pr(m.caixa, QPointF(margem, topo), m.largura);
    // Journeys list their stops in order under the map; a stretch with any
    // leg by sea between two stops counts as by sea.
    QString ordem;
    // For each route, its stops are joined in order; before every stop after the first the
    // separator is "≈" when any leg from the previous stop's point up to this one is by sea, else
    // "→". With stops at points 0 and 3 and porMar[1..3] false, true, false it is " ≈ ". A later
    // route's first stop follows the previous route's last with no separator.
    for (const QString& nome : m.rotas)
        if (const Linha* l = ctx.linha(nome))
            for (qsizetype j = 0; j < l->paradas.size(); ++j) {
                const int k = l->paradas[j];
                if (j > 0) {
                    bool mar = false;
                    for (int i = l->paradas[j - 1] + 1; i <= k; ++i)
                        mar = mar || l->porMar[i];
                    ordem += mar ? QStringLiteral(" \u2248 ") : QStringLiteral(" \u2192 ");
                }
                ordem += l->nomes[k];
            }
    // 110 px are set aside for the list of stops only when there is one; both the image height and
    // the source line below move down by it.
    const double extra = ordem.isEmpty() ? 0 : 110;
    QImage img =
        novaImagem(int(m.largura + 2 * margem), int(pr.area.height() + topo + 150 + extra));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The base geography is painted before everything else, as every later layer is drawn over it.
    DesenhaBase(p, pr, ctx.regiao(m.regiao));
    Rotulos rotulos(p, pr.area);
    if (m.extra) m.extra(p, pr, rotulos);
    DesenhaLinhasTipo(p, pr, ctx, m.chave, 1);
    DesenhaGrade(p, pr, m.grade);
    // Keep the corners for the legend and the scale.
    const QRectF cantoLegenda =
        m.legendaEsquerda ? QRectF(pr.area.left(), pr.area.bottom() - 470, 430, 470)
                          : QRectF(pr.area.right() - 430, pr.area.bottom() - 470, 430, 470);
    // The 430 by 470 px legend corner, bottom-left or bottom-right, is reserved before any label
    // is placed, so no name lands where the legend is drawn at the end. The second box keeps room
    // for the scale bar and north arrow: above the legend when it is on the left, top-left
    // otherwise.
    rotulos.reserva(cantoLegenda);
    if (m.legendaEsquerda)
        rotulos.reserva(QRectF(pr.area.left(), pr.area.bottom() - 640, 600, 170));
    else
        rotulos.reserva(QRectF(pr.area.left(), pr.area.top(), 600, 150));
    // Collects every point name of the drawn routes, empty ones for bare coordinates included, and
    // hands them to DesenhaLugares as the names already drawn as stops.
    QStringList paradas;
    for (const QString& nome : m.rotas)
        if (const Linha* l = ctx.linha(nome)) {
            DesenhaRota(p, pr, *l, 1, rotulos, ctx.lugares, true);
            paradas << l->nomes;
        }
    DesenhaLugares(p, pr, ctx.lugares, m.chave, rotulos, 1, {}, paradas);
    DesenhaMoldura(p, pr.area);
    DesenhaTitulo(p, QRectF(0, 30, img.width(), 0), m.titulo, m.subtitulo);
    // Every regional legend ends with the same seven general symbols after the map's own items.
    QList<ItemLegenda> itens = m.legenda;
    itens << ItemLegenda{ItemLegenda::Cidade, QStringLiteral("town")}
          << ItemLegenda{ItemLegenda::Incerta, QStringLiteral("site uncertain (?)")}
          << ItemLegenda{ItemLegenda::Monte, QStringLiteral("mountain")}
          << ItemLegenda{ItemLegenda::Regiao, QStringLiteral("land, people")}
          << ItemLegenda{ItemLegenda::Agua, QStringLiteral("sea, lake, river")}
          << ItemLegenda{ItemLegenda::Costa, QStringLiteral("coast (GSHHG)")}
          << ItemLegenda{ItemLegenda::Rio, QStringLiteral("river (GSHHG)")};
    // DesenhaLegenda returns the rectangle it used; on maps with the legend on the left the scale
    // bar and north arrow are placed from that rectangle, 50 and 90 px above its top.
    const QRectF leg =
        DesenhaLegenda(p,
                       m.legendaEsquerda ? QPointF(pr.area.left() + 16, pr.area.bottom() - 16)
                                         : QPointF(pr.area.right() - 16, pr.area.bottom() - 16),
                       itens, 1.15, true, !m.legendaEsquerda);
    if (m.legendaEsquerda) {
        DesenhaEscala(p, QPointF(leg.left() + 20, leg.top() - 50), pr.kmPorPixel(), 420, 1.3);
        DesenhaNorte(p, QPointF(leg.left() + 520, leg.top() - 90), 1.2);
    } else {
        DesenhaEscala(p, QPointF(pr.area.left() + 30, pr.area.top() + 60), pr.kmPorPixel(), 420,
                      1.3);
        DesenhaNorte(p, QPointF(pr.area.left() + 560, pr.area.top() + 90), 1.2);
    }
    // The list of stops is printed 45 px under the map in its 110 px band; the source line is
    // placed at 40 + extra px under the map so it follows the list.
    if (!ordem.isEmpty())
        Paragrafo(p, QRectF(margem, pr.area.bottom() + 45, pr.area.width(), extra),
                  QStringLiteral("In the order of Acts (\u2192 by land, \u2248 by sea): ") + ordem,
                  Fonte(21), Cor::tinta, 0);
    DesenhaFonte(p, QRectF(margem, pr.area.bottom() + 40 + extra, pr.area.width(), 90),
                 FonteGeo + (m.nota.isEmpty() ? QString() : QStringLiteral(" ") + m.nota));
    p.end();
    return salva(img, ctx, m.arquivo);
}

// ---- The tribes ---------------------------------------------------------------

struct Tribo {
    // One allotment: cidades are place names looked up in the places list, leste puts the tribe
    // east of the Jordan valley. Manasseh is listed twice, once on each side, with the same
    // colour, and each entry gets its own cells and label.
    const char* nome;
    QColor cor;
    bool leste;
    QStringList cidades;
};

void DesenhaTribos(QPainter& p, const Projecao& pr, Rotulos& rotulos, const Contexto& ctx) {
    const QList<Tribo> tribos = {
        {"Asher", QColor(0x8e, 0xb8, 0x5a), false, {"Acco", "Tyre"}},
        {"Naphtali", QColor(0xd8, 0x9a, 0x52), false, {"Kedesh", "Hazor"}},
        {"Zebulun", QColor(0x6f, 0xa3, 0xc7), false, {"Japhia"}},
        {"Issachar", QColor(0xc7, 0x7f, 0xa8), false, {"Jezreel", "Shunem"}},
        {"Manasseh", QColor(0xa9, 0xb5, 0x4a), false, {"Dothan", "Megiddo", "Tirzah"}},
        {"Ephraim", QColor(0xe0, 0xc0, 0x50), false, {"Shiloh", "Shechem"}},
        {"Dan", QColor(0x9f, 0x8c, 0xd2), false, {"Zorah", "Eshtaol", "Joppa", "Ekron"}},
        {"Benjamin", QColor(0xd9, 0x73, 0x5f), false, {"Jericho", "Gibeon", "Bethel"}},
        {"Judah", QColor(0x7f, 0xb8, 0x9a), false, {"Hebron", "Bethlehem", "Lachish", "Debir"}},
        {"Simeon", QColor(0xc9, 0xa8, 0x7c), false, {"Beersheba", "Ziklag"}},
        {"Reuben", QColor(0x9c, 0xc5, 0xb5), true, {"Heshbon", "Dibon", "Aroer", "Medeba"}},
        {"Gad", QColor(0xe6, 0x9e, 0x8a), true, {"Jazer", "Ramothgilead", "Mahanaim", "Rabbah"}},
        {"Manasseh", QColor(0xa9, 0xb5, 0x4a), true, {"Golan", "Ashtaroth", "Edrei"}},
    };
    // One seed per town found; towns missing from the places list are dropped without a message,
    // and an entry none of whose towns is found gets no land and no label.
    struct Semente {
        int tribo;
        double lat, lon;
    };
    QList<Semente> sementes;
    for (int i = 0; i < tribos.size(); ++i)
        for (const QString& c : tribos[i].cidades)
            if (const Lugar* l = AchaLugar(ctx.lugares, c)) sementes << Semente{i, l->lat, l->lon};
    const Linha* jordao = ctx.linha(QStringLiteral("Jordan valley"));
    // Longitude of the Jordan valley line at a latitude, interpolated on the first segment whose
    // end latitudes bracket it: a segment from (35.55, 32.7) to (35.57, 32.3) at latitude 32.5
    // gives t = 0.5 and 35.56. Outside the line, a latitude above the first point's takes the
    // first point's longitude, any other the last point's.
    const auto lonJordao = [&](double lat) {
        const QPolygonF& q = jordao->pontos;
        for (qsizetype k = 1; k < q.size(); ++k) {
            const double a = q[k - 1].y(), b = q[k].y();
            if ((lat <= a && lat >= b) || (lat >= a && lat <= b)) {
                const double t = (lat - a) / (b - a);
                return q[k - 1].x() + t * (q[k].x() - q[k - 1].x());
            }
        }
        return lat > q.first().y() ? q.first().x() : q.last().x();
    };
    const Regiao& r = ctx.regiao(QStringLiteral("PAL"));
    // Each cell of land goes to the tribe whose towns lie nearest, on its side of the Jordan.
    const int passo = 4;
    // The land is decided on a grid of 4 px cells, one nearest-town search per cell; w and h round
    // down, so a strip narrower than one cell along the right and bottom edges stays empty.
    const int w = int(pr.area.width() / passo), h = int(pr.area.height() / passo);
    QImage mapa(w, h, QImage::Format_ARGB32_Premultiplied);
    mapa.fill(Qt::transparent);
    QVector<int> dono(w * h, -1);
    // Longitude differences are shortened by cos 32°, about 0.848, so at latitude 32 a degree
    // east-west and a degree north-south compare as roughly equal ground distances.
    const double coslat = std::cos(qDegreesToRadians(32.0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The centre of cell (x, y), half a cell in, turned back into longitude and latitude
            // counted from the west and north edges of the projected box.
            const double lon = pr.caixa.w + (x + 0.5) * passo / pr.kx;
            const double lat = pr.caixa.n - (y + 0.5) * passo / pr.ky;
            // The cell centre is looked up in the PAL land mask: column from degrees east of the
            // region's west edge over its cell size, row from degrees south of its north edge, row
            // 0 being north. With passo 0.004, longitude 35.0 gives (35.0 - 33.8) / 0.004 = 300.
            // Only value 1, land, is shared out; sea, lakes and cells off the mask stay empty.
            const int mx = int(std::lround((lon - r.caixa.w) / r.passo));
            const int my = int(std::lround((r.caixa.n - lat) / r.passo));
            if (!r.mascara.valid(mx, my) || r.mascara.constScanLine(my)[mx] != 1) continue;
            // The side of the Jordan comes from comparing the cell's longitude with the valley's
            // at that latitude; each side then has its own latitude limits, and the east side also
            // a longitude limit, outside which no tribe is drawn.
            const bool leste = lon > lonJordao(lat);
            if (leste ? (lat < 31.45 || lat > 33.05 || lon > 36.35) : (lat < 30.95 || lat > 33.32))
                continue;
            // The tribe of the nearest town on the same side wins, by squared scaled distance; a
            // tie keeps the earlier tribe since the comparison is strict.
            double melhor = 1e9;
            int qual = -1;
            for (const Semente& s : sementes) {
                if (tribos[s.tribo].leste != leste) continue;
                const double d = std::pow((s.lon - lon) * coslat, 2) + std::pow(s.lat - lat, 2);
                if (d < melhor) {
                    melhor = d;
                    qual = s.tribo;
                }
            }
            // Far from every town the land is left to the peoples around.
            if (qual < 0 || melhor > 0.42 * 0.42) continue;
            // Cells farther than 0.42 scaled degrees from every town (0.1764 squared, the value
            // compared) were skipped above; dono keeps the owning entry's index for the boundary
            // and label passes, -1 meaning none.
            dono[y * w + x] = qual;
            QColor c = tribos[qual].cor;
            c.setAlpha(150);
            mapa.setPixelColor(x, y, c);
        }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The cell image is stretched back to w * passo by h * passo px at the area's top-left; smooth
    // scaling softens the steps between cells.
    p.drawImage(QRectF(pr.area.topLeft(), QSizeF(w * passo, h * passo)), mapa);
    // Boundaries where neighbouring cells change tribe.
    p.setPen(Qt::NoPen);
    QColor borda = Cor::regiao;
    borda.setAlpha(160);
    p.setBrush(borda);
    for (int y = 1; y < h; ++y)
        for (int x = 1; x < w; ++x) {
            const int a = dono[y * w + x];
            if (a < 0) continue;
            const int esq = dono[y * w + x - 1], cima = dono[(y - 1) * w + x];
            // A dot marks a cell whose left or upper neighbour belongs to another entry with a
            // different nome; the loops start at 1 because row 0 and column 0 have no upper or
            // left neighbour. Only cells where x + y is even get one, which spaces the dots into a
            // dotted boundary.
            if ((esq >= 0 && esq != a && tribos[esq].nome != tribos[a].nome) ||
                (cima >= 0 && cima != a && tribos[cima].nome != tribos[a].nome))
                if ((x + y) % 2 == 0)
                    p.drawEllipse(QPointF(pr.area.left() + x * passo, pr.area.top() + y * passo),
                                  1.6, 1.6);
        }
    p.restore();
    // The names at the middle of each allotment.
    for (int i = 0; i < tribos.size(); ++i) {
        // Each entry's name goes at the centroid of its cells, converted back to px by the cell
        // size; the grid is scanned once per entry, and entries with no cells get no label.
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (dono[y * w + x] == i) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        if (!n) continue;
        const QPointF c(pr.area.left() + sx / n * passo, pr.area.top() + sy / n * passo);
        rotulos.centrado(c, QString::fromLatin1(tribos[i].nome).toUpper(), Fonte(34, true),
                         QColor(0x3b, 0x26, 0x16), 5);
    }
}

// ---- Plans drawn in cubits ------------------------------------------------------

// Numbers of a verse, or stops the build when the text does not hold them.
QList<double> Medidas(const Contexto& ctx, int livro, int cap, int verso, int minimo,
                      const QString& unidade = QString()) {
    // Numbers parsed from one verse, addressed by book number, chapter and verse. Fewer than
    // minimo ends the build with status 1, printing the book, verse and counts, so no plan is ever
    // drawn from missing numbers; any extra numbers are returned as well.
    const QList<double> n = NumerosDoVerso(VersoDe(ctx.velho, livro, cap, verso), unidade);
    if (n.size() < minimo) {
        std::fprintf(stderr, "%s %d:%d: expected %d measures, found %lld\n",
                     qPrintable(NomeLivro(livro)), cap, verso, minimo, (long long)n.size());
        std::exit(1);
    }
    return n;
}

// Alternating ink and paper boxes of passo cubits each: 10 for 50 cubits or more, 5 from 20 to 49,
// otherwise 1.
void EscalaCubitos(QPainter& p, QPointF o, double pxCubito, int cubitos, double escala) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const int passo = cubitos >= 50 ? 10 : cubitos >= 20 ? 5 : 1;
    for (int i = 0; i < cubitos; i += passo) {
        p.setPen(QPen(Cor::tinta, 1 * escala));
        // The box index's parity picks the fill: box 0 ink, box 1 paper, and so on.
        p.setBrush((i / passo) % 2 ? Cor::papel : Cor::tinta);
        p.drawRect(QRectF(o.x() + i * pxCubito, o.y(), passo * pxCubito, 9 * escala));
    }
    p.setFont(Fonte(15 * escala, false, false, false));
    p.setPen(Cor::tinta);
    // Numbers go under every box boundary, or under every second one from 50 cubits up: 50 cubits
    // gives boxes of 10 numbered 0, 20 and 40; 100 cubits gives 0, 20 ... 100.
    for (int i = 0; i <= cubitos; i += passo * (cubitos >= 50 ? 2 : 1))
        p.drawText(QRectF(o.x() + i * pxCubito - 30 * escala, o.y() + 12 * escala, 60 * escala,
                          20 * escala),
                   Qt::AlignCenter, QString::number(i));
    // The unit caption sits 14 px (scaled) past the bar's right end.
    p.drawText(QRectF(o.x() + cubitos * pxCubito + 14 * escala, o.y() - 6 * escala, 400 * escala,
                      22 * escala),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("cubits (a cubit about 45 cm)"));
    p.restore();
}

// Word-wrapped text in r, centred unless alinha says otherwise; save and restore leave the
// caller's font and pen untouched.
void Rotulo(QPainter& p, const QRectF& r, const QString& texto, double px, bool negrito = false,
            const QColor& cor = Cor::tinta, int alinha = Qt::AlignCenter) {
    p.save();
    p.setFont(Fonte(px, negrito));
    p.setPen(cor);
    p.drawText(r, alinha | Qt::TextWordWrap, texto);
    p.restore();
}

// The court, the tent and its furniture, east to the right.
void PlantaTabernaculo(QPainter& p, const Contexto& ctx, QPointF o, double c, double e,
                       bool notas) {
    // Every measure is read from the verse text through Medidas; the trailing comments give the
    // values expected. c is px per cubit and o the court's north-west corner; notas adds the
    // smaller labels and the closing paragraph, which only the large plate has room for.
    const QList<double> patio = Medidas(ctx, 2, 27, 18, 3);  // 100, 50, 5
    const QList<double> portao = Medidas(ctx, 2, 27, 16, 1); // hanging of twenty cubits
    const QList<double> altar = Medidas(ctx, 2, 27, 1, 3);   // 5, 5, 3
    const QList<double> tabua = Medidas(ctx, 2, 26, 16, 2);  // 10, 1.5
    const QList<double> sul = Medidas(ctx, 2, 26, 18, 1);    // twenty boards
    const double comp = patio[0], larg = patio[1];
    // The tent's length is the count of boards on the south side times each board's breadth: 20 *
    // 1.5 = 30 cubits. Its width is fixed here, not read from the text.
    const double tenda = sul[0] * tabua[1]; // twenty boards of a cubit and a half
    const double largTenda = 10;            // six boards and the two corner boards (Ex. 26:22-23)
    // Converts a rectangle in cubits, x east from the court's west side and y south from its north
    // side, into px from o; R(x, y, 0, 0).topLeft() serves throughout as a point conversion.
    const auto R = [&](double x, double y, double w, double h) {
        return QRectF(o.x() + x * c, o.y() + y * c, w * c, h * c);
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A band 3 cubits wide round the court is filled first and the court over it, so the court
    // reads as the lighter ground inside.
    p.fillRect(R(-3, -3, comp + 6, larg + 6), QColor(0xe9, 0xdc, 0xb8));
    p.fillRect(R(0, 0, comp, larg), QColor(0xf4, 0xec, 0xd6));
    // The hangings of fine linen on pillars five cubits apart.
    p.setPen(QPen(QColor(0x9a, 0x88, 0x66), 0.5 * c));
    // The east side (x = comp) is drawn in two pieces that leave a gap of portao[0] cubits centred
    // on the middle; that gap is then drawn in the gate's blue, thicker, so the gate always
    // matches the verse's number.
    const double meioPortao = portao[0] / 2;
    p.drawLine(R(0, 0, 0, 0).topLeft(), R(comp, 0, 0, 0).topLeft());
    p.drawLine(R(0, larg, 0, 0).topLeft(), R(comp, larg, 0, 0).topLeft());
    p.drawLine(R(0, 0, 0, 0).topLeft(), R(0, larg, 0, 0).topLeft());
    p.drawLine(R(comp, 0, 0, 0).topLeft(), R(comp, larg / 2 - meioPortao, 0, 0).topLeft());
    p.drawLine(R(comp, larg / 2 + meioPortao, 0, 0).topLeft(), R(comp, larg, 0, 0).topLeft());
    p.setPen(QPen(QColor(0x3d, 0x4f, 0x9a), 0.8 * c));
    p.drawLine(R(comp, larg / 2 - meioPortao, 0, 0).topLeft(),
               R(comp, larg / 2 + meioPortao, 0, 0).topLeft());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x46, 0x32));
    // Pillars every 5 cubits along the north and south sides, corners included (the 0.1 lets
    // rounding still reach x = comp); the west and east loops start at 5 and stop before larg so
    // corners are not drawn twice. A court of 100 by 50 gets 21 per long side and 9 per short
    // side.
    for (double x = 0; x <= comp + 0.1; x += 5) {
        p.drawEllipse(R(x, 0, 0, 0).topLeft(), 0.35 * c, 0.35 * c);
        p.drawEllipse(R(x, larg, 0, 0).topLeft(), 0.35 * c, 0.35 * c);
    }
    for (double y = 5; y < larg; y += 5) {
        p.drawEllipse(R(0, y, 0, 0).topLeft(), 0.35 * c, 0.35 * c);
        p.drawEllipse(R(comp, y, 0, 0).topLeft(), 0.35 * c, 0.35 * c);
    }
    // The tent: the most holy place a square of ten, the holy place twenty.
    const double xt = 20, yt = (larg - largTenda) / 2;
    // The tent starts 20 cubits from the west and is centred north-south: with larg 50 and width
    // 10, yt = 20. Its west square of largTenda, the most holy place, is painted over it in a
    // darker fill, and a line at x = xt + 10 marks the veil.
    p.setPen(QPen(QColor(0x6b, 0x4a, 0x2b), 0.25 * c));
    p.setBrush(QColor(0xd9, 0xc2, 0x8a));
    p.drawRect(R(xt, yt, tenda, largTenda));
    p.setBrush(QColor(0xc9, 0xa0, 0x5a));
    p.drawRect(R(xt, yt, largTenda, largTenda));
    p.setPen(QPen(QColor(0x7a, 0x1f, 0x3a), 0.35 * c));
    p.drawLine(R(xt + largTenda, yt, 0, 0).topLeft(),
               R(xt + largTenda, yt + largTenda, 0, 0).topLeft());
    // Furniture.
    p.setPen(QPen(Cor::tinta, 0.12 * c));
    p.setBrush(QColor(0xd4, 0xaf, 0x37));
    // Furniture sits at fixed offsets inside the tent; the ark of 2.5 by 1.5 is centred in the
    // square of ten: 3.75 + 1.25 = 5 and 4.25 + 0.75 = 5.
    p.drawRect(R(xt + 3.75, yt + 4.25, 2.5, 1.5));                        // the ark, 2.5 x 1.5
    p.drawRect(R(xt + largTenda + 8, yt + 1.2, 2, 1));                    // table, north
    p.drawEllipse(R(xt + largTenda + 8, yt + largTenda - 2.4, 1.4, 1.4)); // candlestick, south
    p.drawRect(R(xt + largTenda + 1.5, yt + largTenda / 2 - 0.5, 1, 1));  // altar of incense
    p.setBrush(QColor(0xb0, 0x7a, 0x40));
    // The altar of burnt offering sits 70 cubits from the west, centred north-south with the
    // length and breadth read from its verse; the laver is fixed at 58.
    const double xa = 70;
    p.drawRect(R(xa, larg / 2 - altar[1] / 2, altar[0], altar[1])); // altar of burnt offering
    p.setBrush(QColor(0x9f, 0xc3, 0xd8));
    p.drawEllipse(R(58, larg / 2 - 1.25, 2.5, 2.5)); // laver
    // Label size scales with the plan: f = c / 20 * e, so the large plate (c 20, e 1) gives 1 and
    // the small copy (c 5.2, e 2.6) gives 0.676, a 26 px heading becoming about 17.6 px.
    const double f = c / 20.0 * e;
    Rotulo(p, R(xt, yt - 6, largTenda, 5), QStringLiteral("Most Holy Place"), 26 * f, true);
    Rotulo(p, R(xt + largTenda, yt - 6, tenda - largTenda, 5), QStringLiteral("Holy Place"), 26 * f,
           true);
    // The small copy keeps only the names that stay legible.
    if (notas) {
        Rotulo(p, R(xt - 2, yt + largTenda + 0.6, largTenda + 4, 4),
               QStringLiteral("ark of the testimony"), 19 * f);
        Rotulo(p, R(xt + largTenda + 3, yt - 2.6, 14, 2.4), QStringLiteral("table of shewbread"),
               18 * f);
        Rotulo(p, R(xt + largTenda + 3, yt + largTenda + 0.5, 14, 3), QStringLiteral("candlestick"),
               18 * f);
        Rotulo(p, R(xt + largTenda + 2.6, yt + largTenda / 2 - 1.2, 6, 2.4),
               QStringLiteral("altar of incense"), 16 * f, false, Cor::tinta,
               Qt::AlignLeft | Qt::AlignVCenter);
    }
    Rotulo(p, R(xa - 8, larg / 2 + altar[1] / 2 + 0.5, altar[0] + 16, 4),
           QStringLiteral("altar of burnt offering"), 20 * f);
    Rotulo(p, R(52, larg / 2 + 1.6, 14, 3), QStringLiteral("laver"), 20 * f);
    // The gate label prints portao[0], the same number that set the gap in the east side.
    Rotulo(p, R(comp + 0.8, larg / 2 - 5, 12, 10),
           QStringLiteral("gate\n%1 cubits\nEAST").arg(portao[0]), 22 * f, true,
           QColor(0x3d, 0x4f, 0x9a), Qt::AlignLeft | Qt::AlignVCenter);
    Rotulo(p, R(0, -7, comp, 4), QStringLiteral("NORTH"), 22 * f, true);
    Rotulo(p, R(0, larg + 0.4, comp, 2.4),
           QStringLiteral(
               "court of the tabernacle, %1 x %2 cubits, hangings %3 cubits high (Ex. 27:9-18)")
               .arg(comp)
               .arg(larg)
               .arg(patio[2]),
           22 * f, false);
    if (notas) {
        const QString t =
            QStringLiteral("Measures read from the text: the court %1 by %2 cubits (Ex. 27:18); "
                           "the gate's hanging %3 cubits (27:16); "
                           "the brasen altar %4 by %5, %6 high (27:1); the tent of %7 boards of %8 "
                           "cubits each on the south side "
                           "(26:16-18), %9 cubits long and 10 wide; the veil hung under the taches "
                           "makes the most holy place a square of ten (26:33). "
                           "Positions within the court follow the usual reading of Exodus 40 and "
                           "are approximate.")
                .arg(comp)
                .arg(larg)
                .arg(portao[0])
                .arg(altar[0])
                .arg(altar[1])
                .arg(altar[2])
                .arg(sul[0])
                .arg(tabua[1])
                .arg(tenda);
        // The paragraph goes 7 cubits below the court, as wide as the court; since Paragrafo
        // ignores the height, its 12 cubits only hint at the room expected.
        Paragrafo(p, R(0, larg + 7, comp, 12), t, Fonte(20 * f, false, true), Cor::tinta);
    }
    p.restore();
}

bool Tabernaculo(const Contexto& ctx) {
    // At 20 px per cubit the 100-cubit court spans 2000 px from x 150 to 2150, and the 50-cubit
    // scale bar uses the same 20 px, so bar and plan agree.
    QImage img = novaImagem(2400, 1750);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DesenhaMoldura(p, QRectF(50, 40, 2300, 1670));
    DesenhaTitulo(p, QRectF(0, 70, img.width(), 0), QStringLiteral("The Tabernacle"),
                  QStringLiteral("Plan to scale from the measures of Exodus 26, 27 and 30"));
    PlantaTabernaculo(p, ctx, QPointF(150, 440), 20, 1, true);
    EscalaCubitos(p, QPointF(150, 1530), 20, 50, 1.3);
    DesenhaNorte(p, QPointF(2260, 300));
    p.end();
    return salva(img, ctx, QStringLiteral("map5.jpg"));
}

bool TemploSalomao(const Contexto& ctx) {
    // Every measure comes from 1 Kings through Medidas; colunas is used by index, height at 1 and
    // circumference at 2, and the chapiter's height is taken as the last number of its verse.
    const QList<double> casa = Medidas(ctx, 11, 6, 2, 3);                             // 60, 20, 30
    const QList<double> portico = Medidas(ctx, 11, 6, 3, 2);                          // 20, 10
    const QList<double> oraculo = Medidas(ctx, 11, 6, 20, 3);                         // 20, 20, 20
    const QList<double> camaras = Medidas(ctx, 11, 6, 6, 3, QStringLiteral("cubit")); // 5, 6, 7
    const QList<double> colunas = Medidas(ctx, 11, 7, 15, 3);                         // two, 18, 12
    const QList<double> capitel = Medidas(ctx, 11, 7, 16, 2); // two chapiters, five cubits
    const QList<double> mar = Medidas(ctx, 11, 7, 23, 3);     // 10, 5, 30
    QImage img = novaImagem(2400, 1980);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DesenhaMoldura(p, QRectF(50, 40, 2300, 1900));
    DesenhaTitulo(p, QRectF(0, 70, img.width(), 0), QStringLiteral("Solomon's temple"),
                  QStringLiteral("Plan and side view to scale from 1 Kings 6 and 7"));
    // 18 px per cubit for both plan and side view, so the single scale bar fits both.
    const double c = 18;
    const double L = casa[0], W = casa[1], H = casa[2];
    const double ox = 300, oy = 400;
    const double cam = camaras[0];
    // R converts plan cubits from (300, 400); chambers of width cam wrap the west, north and south
    // sides only, since the outer rectangle is cam + L wide and W + 2 cam tall with the house
    // inset by cam on those three sides and the porch against its east end.
    const auto R = [&](double x, double y, double w, double h) {
        return QRectF(ox + x * c, oy + y * c, w * c, h * c);
    };
    // Plan: west (the oracle) at the left, the porch to the east.
    p.setPen(QPen(Cor::tinta, 2));
    p.setBrush(QColor(0xe6, 0xd6, 0xae));
    p.drawRect(R(0, 0, cam + L, W + 2 * cam)); // side chambers around
    p.setBrush(QColor(0xf4, 0xec, 0xd6));
    p.drawRect(R(cam, cam, L, W));
    p.setBrush(QColor(0xc9, 0xa0, 0x5a));
    p.drawRect(R(cam, cam, oraculo[0], W));
    p.setBrush(QColor(0xdd, 0xc7, 0x93));
    p.drawRect(R(cam + L, cam + (W - portico[0]) / 2, portico[1], portico[0]));
    p.setBrush(QColor(0x8a, 0x5a, 0x2a));
    // The pillar's radius comes from its circumference: 12 / (2π), about 1.91 cubits. The two
    // pillars stand 1.5 cubits east of the porch, 6 cubits north and south of the axis.
    const double raio = colunas[2] / M_PI / 2; // a line of twelve cubits compassed either
    p.drawEllipse(R(cam + L + portico[1] + 1.5 - raio, cam + W / 2 - 6 - raio, 2 * raio, 2 * raio));
    p.drawEllipse(R(cam + L + portico[1] + 1.5 - raio, cam + W / 2 + 6 - raio, 2 * raio, 2 * raio));
    p.setBrush(QColor(0x9f, 0xc3, 0xd8));
    const double mr = mar[0] / 2;
    // "on the right side of the east end, over against the south" (7:39)
    const QPointF centroMar(cam + L + portico[1] + 8, W + 2 * cam - mr);
    // The sea's circle sits 8 cubits east of the porch with its southern edge on the chambers'
    // south line: centre y = W + 2 cam - radius, the radius being half the breadth read from 7:23.
    p.drawEllipse(R(centroMar.x() - mr, centroMar.y() - mr, 2 * mr, 2 * mr));
    Rotulo(p, R(cam, cam, oraculo[0], W),
           QStringLiteral("the oracle\n(most holy place)\n%1 x %1 x %1").arg(oraculo[0]), 22, true);
    Rotulo(p, R(cam + oraculo[0], cam, L - oraculo[0], W),
           QStringLiteral("the house (holy place)\n%1 cubits long").arg(L - oraculo[0]), 24, true);
    Rotulo(p, R(cam + L, cam + (W - portico[0]) / 2, portico[1], portico[0]),
           QStringLiteral("porch\n%1 x %2").arg(portico[0]).arg(portico[1]), 18, true);
    Rotulo(p, R(cam + L + portico[1] + 4, cam + W / 2 - 9, 14, 6),
           QStringLiteral("Jachin and Boaz"), 18, false, Cor::tinta,
           Qt::AlignLeft | Qt::AlignVCenter);
    Rotulo(p, R(centroMar.x() + mr + 1, centroMar.y() - 5, 26, 10),
           QStringLiteral("the molten sea\n%1 cubits across,\n%2 high, %3 round")
               .arg(mar[0])
               .arg(mar[1])
               .arg(mar[2]),
           17, false, Cor::tinta, Qt::AlignLeft | Qt::AlignVCenter);
    Rotulo(p, R(0, W + 2 * cam + 0.5, cam + L, 3),
           QStringLiteral("side chambers: %1, %2 and %3 cubits broad on three floors (6:5-6)")
               .arg(camaras[0])
               .arg(camaras[1])
               .arg(camaras[2]),
           17);
    Rotulo(p, R(-8, 0, 7, W + 2 * cam), QStringLiteral("WEST"), 20, true);
    Rotulo(p, R(cam + L + portico[1] + 14, 0, 10, W + 2 * cam - 4), QStringLiteral("EAST"), 20,
           true);
    // Side view from the south.
    const double sy = oy + (W + 2 * cam) * c + 190 + H * c;
    // The side view's ground line sits 190 px below the plan plus the house's height in px, so the
    // tallest part fits between them. S turns (x, height above ground h, width w, height alt) in
    // cubits into a rectangle whose bottom is h cubits above that line.
    const auto S = [&](double x, double h, double w, double alt) {
        return QRectF(ox + x * c, sy - (h + alt) * c, w * c, alt * c);
    };
    p.setPen(QPen(Cor::tinta, 2));
    p.setBrush(QColor(0xe6, 0xd6, 0xae));
    // Three chamber floors of 5 cubits (0 to 15), then only the part of the house above them, from
    // 15 up to H, since the chambers hide the rest when seen from the side.
    for (int andar = 0; andar < 3; ++andar)
        p.drawRect(S(0, andar * 5, cam + L, 5));
    p.setBrush(QColor(0xf4, 0xec, 0xd6));
    p.drawRect(S(cam, 15, L, H - 15));
    p.setBrush(QColor(0xdd, 0xc7, 0x93));
    p.drawRect(S(cam + L, 0, portico[1], H));
    p.setBrush(QColor(0x8a, 0x5a, 0x2a));
    // The pillar's drawn width is fixed at 1.2 cubits; the chapiter, 2 cubits wide, sits on top at
    // the pillar's height read from the text.
    p.drawRect(S(cam + L + portico[1] + 1, 0, 1.2, colunas[1]));
    p.setBrush(QColor(0xb8, 0x8a, 0x3a));
    p.drawRect(S(cam + L + portico[1] + 0.6, colunas[1], 2, capitel.last()));
    p.setPen(QPen(Cor::tinta, 3));
    p.drawLine(QPointF(ox - 40, sy), QPointF(ox + (cam + L + portico[1] + 18) * c, sy));
    Rotulo(p, S(cam, 15, L, H - 15), QStringLiteral("the house, %1 cubits high (6:2)").arg(H), 22,
           true);
    Rotulo(p, S(0, 0, cam + L, 15),
           QStringLiteral("three floors of chambers, each five cubits high (6:10)"), 18);
    Rotulo(p, S(cam + L + portico[1] + 3, 0, 16, colunas[1] + capitel.last()),
           QStringLiteral("pillar %1 cubits high,\nchapiter %2 (7:15-16)")
               .arg(colunas[1])
               .arg(capitel.last()),
           17, false, Cor::tinta, Qt::AlignLeft | Qt::AlignVCenter);
    Rotulo(p, QRectF(ox, sy + 12, 1200, 30), QStringLiteral("side view from the south"), 20, false,
           Cor::regiao, Qt::AlignLeft);
    EscalaCubitos(p, QPointF(ox, sy + 90), c, 50, 1);
    DesenhaFonte(p, QRectF(ox, sy + 150, 1900, 90),
                 QStringLiteral("Measures read from the text by the build: the house %1 x %2 x %3 "
                                "cubits (1 Ki. 6:2), the porch %4 by %5 "
                                "(6:3), the oracle %6 cubits each way (6:20), the side chambers "
                                "(6:6), the pillars (7:15-16), the "
                                "sea (7:23). The plan is a reading of those numbers; what the text "
                                "leaves open is drawn simply.")
                     .arg(L)
                     .arg(W)
                     .arg(H)
                     .arg(portico[0])
                     .arg(portico[1])
                     .arg(oraculo[0]),
                 1.3);
    p.end();
    return salva(img, ctx, QStringLiteral("map7.jpg"));
}

bool TemploHerodes(const Contexto& ctx) {
    QImage img = novaImagem(2000, 2400);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DesenhaMoldura(p, QRectF(50, 40, 1900, 2320));
    DesenhaTitulo(p, QRectF(0, 70, img.width(), 0), QStringLiteral("Herod's Temple"),
                  QStringLiteral("The Temple Mount and its courts (approximate)"));
    // Metres; the platform's walls as they stand today, north up.
    const double m = 3.3, ox = 520, oy = 2100;
    // Metres, not cubits: P maps x east and y north from the platform's south-west corner at 3.3
    // px per metre, y flipped because image y grows downward. The platform's corners are fixed
    // numbers, not read from the text.
    const auto P = [&](double x, double y) { return QPointF(ox + x * m, oy - y * m); };
    QPolygonF monte;
    monte << P(0, 0) << P(281, 0) << P(300, 462) << P(-12, 488);
    p.setPen(QPen(Cor::muro, 8));
    p.setBrush(QColor(0xf1, 0xe6, 0xc8));
    p.drawPolygon(monte);
    // Porticoes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd4, 0xbf, 0x8e));
    p.drawPolygon(QPolygonF() << P(0, 0) << P(281, 0) << P(282, 30) << P(-1, 30));
    p.drawPolygon(QPolygonF() << P(281, 0) << P(300, 462) << P(285, 463) << P(266, 1));
    p.drawPolygon(QPolygonF() << P(-12, 488) << P(0, 0) << P(14, 0) << P(2, 487));
    // Antonia at the north-west corner.
    p.setPen(QPen(Cor::muro, 3));
    p.setBrush(QColor(0xb9, 0x9b, 0x73));
    p.drawRect(QRectF(P(-40, 540), P(110, 478)));
    // The raised inner courts: the soreg, the court of the women, Israel, the priests, the house.
    const double cx = 140, cy = 300;
    // The courts are centred on (140, 300) m and painted outer to inner so each covers the one
    // before: the soreg as a dashed outline only, then the court of Israel with the women's court
    // east of it, the priests' court, the house and the altar. Each rectangle's first point, with
    // the larger y, is its north-west corner.
    p.setPen(QPen(QColor(0x7a, 0x1f, 0x3a), 3, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(P(cx - 95, cy + 120), P(cx + 125, cy - 120)));
    p.setPen(QPen(Cor::tinta, 2));
    p.setBrush(QColor(0xe6, 0xd0, 0x9c));
    p.drawRect(QRectF(P(cx - 70, cy + 60), P(cx + 50, cy - 60)));
    p.setBrush(QColor(0xe9, 0xdd, 0xb8));
    p.drawRect(QRectF(P(cx + 50, cy + 35), P(cx + 115, cy - 35)));
    p.setBrush(QColor(0xd9, 0xb9, 0x7a));
    p.drawRect(QRectF(P(cx - 60, cy + 45), P(cx + 40, cy - 45)));
    p.setBrush(QColor(0xc9, 0xa0, 0x5a));
    p.drawRect(QRectF(P(cx - 55, cy + 13), P(cx - 5, cy - 13)));
    p.setBrush(QColor(0xa0, 0x70, 0x40));
    p.drawRect(QRectF(P(cx + 5, cy + 8), P(cx + 21, cy - 8)));
    // Centres text in a 400 by 80 px box round a point, so every label here is placed by its
    // centre.
    const auto T = [&](QPointF c, const QString& t, double px, bool b = false,
                       QColor cor = Cor::tinta) {
        Rotulo(p, QRectF(c.x() - 200, c.y() - 40, 400, 80), t, px, b, cor);
    };
    T(P(cx - 30, cy), QStringLiteral("the house"), 20, true);
    T(P(cx + 13, cy - 20), QStringLiteral("altar"), 17);
    T(P(cx - 10, cy + 30), QStringLiteral("court of the priests"), 17);
    T(P(cx - 10, cy - 52), QStringLiteral("court of Israel"), 19, true);
    T(P(cx + 83, cy), QStringLiteral("court of\nthe women"), 19, true);
    T(P(cx + 15, cy + 106), QStringLiteral("the soreg: no Gentile beyond"), 18, false,
      QColor(0x7a, 0x1f, 0x3a));
    T(P(140, 60), QStringLiteral("COURT OF THE GENTILES"), 30, true, Cor::regiao);
    T(P(140, 15), QStringLiteral("the royal porch"), 20, true);
    T(P(292, 250), QStringLiteral("Solomon's\nporch"), 19, true);
    T(P(35, 510), QStringLiteral("fortress of Antonia"), 20, true);
    // Gates and arches on the walls, with a leader from each name.
    const struct {
        // Each gate pairs a point on the wall with a point for its label, both in metres. The
        // leader is shortened by 30 px at the label end, since setLength keeps the wall end, so it
        // stops short of the text; labels south of the platform (negative y) move 14 px further
        // down.
        QPointF muro, rotulo;
        const char* nome;
    } portas[] = {{{100, 0}, {100, -30}, "Huldah gate"},
                  {{190, 0}, {205, -30}, "Huldah gate"},
                  {{292, 300}, {350, 300}, "east gate"},
                  {{-1, 12}, {-85, 20}, "Robinson's\narch"},
                  {{-7, 255}, {-80, 260}, "Wilson's\narch"}};
    for (const auto& g : portas) {
        p.setPen(QPen(Cor::tinta, 1.2, Qt::DotLine));
        QLineF guia(P(g.muro.x(), g.muro.y()), P(g.rotulo.x(), g.rotulo.y()));
        guia.setLength(qMax(0.0, guia.length() - 30));
        p.drawLine(guia);
        p.setPen(QPen(Cor::rota, 2));
        p.setBrush(Cor::rota);
        p.drawRect(QRectF(P(g.muro.x(), g.muro.y()) - QPointF(7, 7), QSizeF(14, 14)));
        T(P(g.rotulo.x(), g.rotulo.y()) + QPointF(0, g.rotulo.y() < 0 ? 14 : 0),
          QString::fromLatin1(g.nome), 18);
    }
    T(P(380, 120), QStringLiteral("KIDRON\nVALLEY"), 22, false, Cor::agua);
    T(P(-95, 150), QStringLiteral("TYROPOEON\nVALLEY"), 22, false, Cor::agua);
    // Scale: metres and cubits.
    const double y = oy + 140;
    // Ten boxes of 10 m make a 100 m bar; 100 / 0.45 gives about 222 cubits, printed as about 220.
    p.setPen(QPen(Cor::tinta, 1));
    for (int i = 0; i < 10; ++i) {
        p.setBrush(i % 2 ? Cor::papel : Cor::tinta);
        p.drawRect(QRectF(ox + i * 10 * m, y, 10 * m, 9));
    }
    Rotulo(p, QRectF(ox + 100 * m + 10, y - 12, 400, 34),
           QStringLiteral("100 m (about 220 cubits)"), 17, false, Cor::tinta,
           Qt::AlignLeft | Qt::AlignVCenter);
    DesenhaNorte(p, QPointF(1800, 300));
    DesenhaFonte(p, QRectF(110, 2270, 1780, 70),
                 QStringLiteral("The platform's walls follow the outline that stands today (about "
                                "488 m on the west, 470 m on the east, "
                                "315 m on the north and 280 m on the south); the courts within are "
                                "a reconstruction and approximate."),
                 1.3);
    p.end();
    return salva(img, ctx, QStringLiteral("map8.jpg"));
}

// ---- Jerusalem ----------------------------------------------------------------

const QList<ItemLegenda> LegendaJerusalem = {
    {ItemLegenda::Muro, QStringLiteral("city wall, 1st century (approximate)")},
    {ItemLegenda::Muro, QStringLiteral("walls of the Old City today"), QColor(0x6e, 0x6e, 0x6e)},
    {ItemLegenda::Vale, QStringLiteral("valley")},
    {ItemLegenda::Cidade, QStringLiteral("site")},
    {ItemLegenda::Incerta, QStringLiteral("traditional or uncertain site (?)")},
};

void MapaJerusalem(QPainter& p, const Contexto& ctx, const Projecao& pr, double escala,
                   const QStringList& destaques) {
    // No GSHHG base: the area is filled with the land colour and only the lines and places keyed
    // "je" are drawn. Its Rotulos is local, so labels here share no reservations with the
    // caller's.
    p.fillRect(pr.area, Cor::terra);
    DesenhaLinhasTipo(p, pr, ctx, QStringLiteral("je"), escala);
    Rotulos rotulos(p, pr.area);
    DesenhaLugares(p, pr, ctx.lugares, QStringLiteral("je"), rotulos, escala, destaques);
    DesenhaMoldura(p, pr.area, escala);
}

bool Jerusalem(const Contexto& ctx) {
    QImage img = novaImagem(2200, 2000);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The legend, scale bar and north arrow are placed from this rectangle, so moving or resizing
    // it moves them too.
    const QRectF area(90, 220, 2020, 1640);
    const Projecao pr = Projecao::centrada(31.7752, 35.2345, 0.0255, area);
    MapaJerusalem(p, ctx, pr, 1.3, {});
    DesenhaTitulo(
        p, QRectF(0, 40, img.width(), 0), QStringLiteral("Ancient Jerusalem"),
        QStringLiteral("The city of the first century, its valleys and the places of the Gospels"));
    DesenhaLegenda(p, QPointF(area.left() + 20, area.bottom() - 20), LegendaJerusalem, 1.1, true);
    DesenhaEscala(p, QPointF(area.right() - 520, area.bottom() - 60), pr.kmPorPixel(), 420, 1.4);
    DesenhaNorte(p, QPointF(area.right() - 60, area.top() + 80));
    DesenhaFonte(p, QRectF(90, area.bottom() + 30, 2020, 80),
                 QStringLiteral("Sites: data/maps/places.tsv; walls and valleys: "
                                "data/maps/lines.tsv, drawn from the same gazetteer "
                                "values. The line of the walls in the first century is disputed "
                                "and drawn approximately; "
                                "Golgotha and the upper room are the traditional sites."),
                 1.3);
    p.end();
    return salva(img, ctx, QStringLiteral("map6.jpg"));
}

// ---- Site plates ----------------------------------------------------------------

struct Placa {
    // One site plate; main's lists fill these fields in declaration order, so reordering them
    // changes every entry. Only whether inset is empty matters: the inset's geography is chosen by
    // Contexto::cobre from the inset's own box. lugar names the place circled and described, busca
    // is the finder's query.
    QString arquivo, titulo, lugar, busca, regiao;
    QString inset; // any text draws an inset of the wider region
    double lat, lon, span, spanInset;
    QString chave;       // places drawn on the main map
    bool cidade = false; // the Jerusalem detail instead of GSHHG
    QString nota;
};

// The verses the finder returns for a search, as short references and texts.
struct Achados {
    // total is the finder's own count of verses, while versos comes from parsing its entries, so
    // the two need not match.
    int total = 0;
    QList<QPair<QString, QString>> versos;
};

Achados Procura(const Contexto& ctx, const QString& busca) {
    // Whole-word search in area "BI". The entries come back as text: a line the finder reads as a
    // chapter title sets the current reference (book abbreviation, '.', chapter), and each line
    // after it of the form "N text" becomes reference:N with its text. A title whose book number
    // is 0 clears the reference, so its verses are skipped.
    PedidoSelecao pedido;
    pedido.texto = busca;
    pedido.area = QStringLiteral("BI");
    pedido.wholeWord = true;
    const ResultadoSelecao r = Seleciona(pedido, ctx.textos);
    Achados a;
    // total stays 0 unless the finder reports Achado, whatever the entries hold.
    a.total = r.estado == ResultadoSelecao::Achado ? r.versos : 0;
    QString referencia;
    for (const QString& linha : r.entradas.split(QLatin1Char('\n'))) {
        const QString titulo = tituloDaLinha(linha);
        if (!titulo.isEmpty()) {
            const CapituloTitulo c = capituloDoTitulo(titulo);
            referencia =
                c.livro ? Abreviaturas(c.livro) + QLatin1Char('.') + QString::number(c.capitulo)
                        : QString();
            continue;
        }
        const qsizetype espaco = linha.indexOf(QLatin1Char(' '));
        // Lines before any title, lines with no space after a first word, and lines whose first
        // word is not a whole number are skipped.
        if (referencia.isEmpty() || espaco <= 0) continue;
        bool ok = false;
        const int verso = linha.left(espaco).toInt(&ok);
        if (!ok) continue;
        a.versos << qMakePair(referencia + QLatin1Char(':') + QString::number(verso),
                              linha.mid(espaco + 1).trimmed());
    }
    return a;
}

bool DesenhaPlaca(const Contexto& ctx, const Placa& pl) {
    // The map fills the left 1460 by 1380 px, the text column runs down the right, the inset is
    // drawn later over the map's lower right, and the source line spans the bottom. The three
    // painters p, q and f are used one after another: p ends before q opens, and q is destroyed
    // before f opens.
    QImage img = novaImagem(2400, 1600);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(70, 70, 1460, 1380);
    const Projecao pr = Projecao::centrada(pl.lat, pl.lon, pl.span, area);
    const Lugar* lugar = AchaLugar(ctx.lugares, pl.lugar);
    // City plates replace the GSHHG base with the Jerusalem detail and skip the circle, the grid
    // and the separate frame; the place is passed as the one name to highlight.
    if (pl.cidade) {
        MapaJerusalem(p, ctx, pr, 1.1, {pl.lugar});
    } else {
        DesenhaBase(p, pr, ctx.regiao(pl.regiao), 1.2);
        Rotulos rotulos(p, pr.area);
        // The bottom-left 560 by 110 px is reserved for the scale bar, drawn last.
        rotulos.reserva(QRectF(area.left(), area.bottom() - 110, 560, 110));
        if (lugar) {
            const QPointF c = pr.p(lugar->lat, lugar->lon);
            // The ring of radius 34 px is drawn before the places so their symbols and names sit
            // on top of it.
            p.setPen(QPen(Cor::rota, 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 34, 34);
        }
        DesenhaLinhasTipo(p, pr, ctx, pl.chave, 1.2);
        DesenhaLugares(p, pr, ctx.lugares, pl.chave, rotulos, 1.15, {pl.lugar});
        // A place not tagged with this plate's key gets its symbol and a larger label drawn here
        // directly.
        if (lugar && !lugar->mapas.contains(pl.chave)) {
            SimboloLugar(p, pr.p(lugar->lat, lugar->lon), *lugar, 1.15, true);
            rotulos.aoLado(pr.p(lugar->lat, lugar->lon), lugar->nome, Fonte(28, true), Cor::rota,
                           14);
        }
        // Grid spacing by span: over 2 gives 1, over 0.7 gives 0.25, otherwise 0.1. Ararat (4.0)
        // gets 1, Jordan (1.9) and Macpela (0.9) 0.25, Jericho (0.5) 0.1.
        DesenhaGrade(p, pr, pl.span > 2 ? 1 : pl.span > 0.7 ? 0.25 : 0.1);
        DesenhaMoldura(p, pr.area);
    }
    DesenhaEscala(p, QPointF(area.left() + 30, area.bottom() - 50), pr.kmPorPixel(), 330);
    DesenhaNorte(p, QPointF(area.right() - 50, area.top() + 70));
    // The column: title, what this is, the place, the verses.
    const double x = 1590, w = 740;
    // The column starts at x 1590 and is 740 px wide; y is a running cursor, and each block adds
    // the height Paragrafo returns plus a gap.
    double y = 80;
    p.setPen(Cor::tinta);
    p.setFont(Fonte(50, true));
    y += Paragrafo(p, QRectF(x, y, w, 200), pl.titulo, Fonte(50, true), Cor::tinta) + 10;
    y += Paragrafo(
             p, QRectF(x, y, w, 100),
             QStringLiteral(
                 "A map of the site. We have no photograph: put your own picture named %1 into the "
                 "pictures folder of your user folder and the viewer will show it instead.")
                 .arg(pl.arquivo),
             Fonte(19, false, true), Cor::regiao) +
         24;
    if (lugar) {
        // Three decimals with the hemisphere letter taken from the sign: latitude 31.775 prints
        // "31.775° N", and a negative longitude prints its absolute value with "W".
        QString coord = QStringLiteral("%1\u00b0 %2, %3\u00b0 %4")
                            .arg(std::abs(lugar->lat), 0, 'f', 3)
                            .arg(lugar->lat >= 0 ? "N" : "S")
                            .arg(std::abs(lugar->lon), 0, 'f', 3)
                            .arg(lugar->lon >= 0 ? "E" : "W");
        QString dados = lugar->nome +
                        (lugar->incerto ? QStringLiteral(" (site uncertain)") : QString()) +
                        QStringLiteral("\n") + coord;
        // Height is shown only when the place has one; a negative height keeps its sign and gets
        // "(below the sea)".
        if (lugar->temAltura)
            dados += QStringLiteral("\nheight %1 m %2")
                         .arg(lugar->altura)
                         .arg(lugar->altura < 0 ? QStringLiteral("(below the sea)") : QString());
        y += Paragrafo(p, QRectF(x, y, w, 160), dados, Fonte(24, false), Cor::tinta) + 20;
    }
    if (!pl.nota.isEmpty())
        y += Paragrafo(p, QRectF(x, y, w, 200), pl.nota, Fonte(18, false, true), Cor::tinta) + 18;
    const Achados a = Procura(ctx, pl.busca);
    // Singular wording only for exactly one verse; zero uses the plural, "0 verses".
    QString cabeca =
        a.total == 1 ? QStringLiteral("1 verse of the KJV names it (\u201c%1\u201d):").arg(pl.busca)
                     : QStringLiteral("%1 verses of the KJV name it (\u201c%2\u201d):")
                           .arg(a.total)
                           .arg(pl.busca);
    y += Paragrafo(p, QRectF(x, y, w, 80), cabeca, Fonte(22, true), Cor::tinta) + 12;
    // The first verses that name it, as many as there is room for.
    for (const auto& [ref, texto] : a.versos) {
        const QString bloco = ref + QStringLiteral("  ") + texto;
        const QFontMetricsF fm(Fonte(20));
        // Height estimated before drawing: the text's full advance over the width less 30 px gives
        // the line count, plus 1.6 for the last partial line and slack, times the line spacing.
        // 1400 px of text gives 1400 / 710 ≈ 1.97 + 1.6 = 3.57 lines. The loop stops at the first
        // verse that would pass y 1440, above the source line at 1470, and tries no shorter one
        // after it.
        const double altura = (fm.horizontalAdvance(bloco) / (w - 30) + 1.6) * fm.lineSpacing();
        if (y + altura > 1440) break;
        // destaque is the reference's length, so "reference" is bold in the route colour and the
        // verse text follows in ink.
        y += Paragrafo(p, QRectF(x, y, w, altura), bloco, Fonte(20), Cor::tinta, int(ref.size()),
                       Cor::rota) +
             12;
    }
    // The inset: the wider region with the main map's frame.
    const QRectF caixaInset(x, 1460 - 330, 0, 0);
    Q_UNUSED(caixaInset);
    p.end();
    // Inset drawn last over the lower right, when there is one.
    if (!pl.inset.isEmpty()) {
        // The inset is centred on the same point at spanInset; its geography comes from cobre, the
        // finest region holding the inset's box. The main map's box is outlined on it, or marked
        // by a circle of radius 7 px when it would be narrower than 8 px.
        QPainter q(&img);
        q.setRenderHint(QPainter::Antialiasing);
        const QRectF ai(area.right() - 430, area.bottom() - 330, 410, 310);
        const Projecao pi = Projecao::centrada(pl.lat, pl.lon, pl.spanInset, ai);
        // A paper margin of 6 px round the inset sets it apart from the map beneath.
        q.fillRect(ai.adjusted(-6, -6, 6, 6), Cor::papel);
        DesenhaBase(q, pi, ctx.cobre(pi.caixa), 0.7);
        const QRectF quadro(pi.p(pr.caixa.n, pr.caixa.w), pi.p(pr.caixa.s, pr.caixa.e));
        q.setPen(QPen(Cor::rota, 3));
        q.setBrush(Qt::NoBrush);
        if (quadro.width() < 8)
            q.drawEllipse(quadro.center(), 7, 7);
        else
            q.drawRect(quadro);
        DesenhaMoldura(q, ai, 0.7);
    }
    // The source line credits GSHHG except on city plates, which have no GSHHG base.
    QPainter f(&img);
    DesenhaFonte(
        f, QRectF(70, 1470, 2260, 110),
        (pl.cidade
             ? QStringLiteral(
                   "Sites, walls and valleys: data/maps/places.tsv and lines.tsv (approximate). ")
             : FonteGeo + QStringLiteral(" ")) +
            QStringLiteral("Verses found in the KJV text by the program's own verse finder when "
                           "the picture was drawn."),
        1.3);
    f.end();
    return salva(img, ctx, pl.arquivo);
}

// ---- Dictionary pictures ----------------------------------------------------------

QImage Quadrinho(const QString& titulo, int w = 640, int h = 470) {
    // A dictionary picture: a thin border and the title centred in a band near the top; callers
    // draw from y 46 down. The painter is destroyed when the function returns, before the image is
    // handed back.
    QImage img = novaImagem(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Cor::moldura, 2));
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    p.setFont(Fonte(22, true));
    p.setPen(Cor::tinta);
    p.drawText(QRectF(0, 6, w, 34), Qt::AlignCenter, titulo);
    return img;
}

bool PequenoMapa(const Contexto& ctx, const QString& arquivo, const QString& titulo,
                 const QString& regiao, double lat, double lon, double span, const QString& chave,
                 const QStringList& destaques, const QStringList& rotas, const QString& rodape,
                 const QString& areaLinha = QString(), QSize tamanho = QSize(640, 470)) {
    // The map area leaves 46 px above for the title and 44 px below for the footer paragraph.
    // Optional typed lines are drawn before routes, and routes before places, so stops reserve
    // their symbols before other names are placed.
    QImage img = Quadrinho(titulo, tamanho.width(), tamanho.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(14, 46, img.width() - 28, img.height() - 90);
    const Projecao pr = Projecao::centrada(lat, lon, span, area);
    DesenhaBase(p, pr, ctx.regiao(regiao), 0.6);
    if (!areaLinha.isEmpty()) DesenhaLinhasTipo(p, pr, ctx, areaLinha, 0.6);
    Rotulos rotulos(p, pr.area);
    // The scale bar's corner.
    rotulos.reserva(QRectF(area.left(), area.bottom() - 50, 200, 50));
    for (const QString& nome : rotas)
        if (const Linha* l = ctx.linha(nome))
            DesenhaRota(p, pr, *l, 0.55, rotulos, ctx.lugares, false);
    DesenhaLugares(p, pr, ctx.lugares, chave, rotulos, 0.62, destaques);
    DesenhaMoldura(p, pr.area, 0.5);
    DesenhaEscala(p, QPointF(area.left() + 14, area.bottom() - 28), pr.kmPorPixel(), 120, 0.7);
    Paragrafo(p, QRectF(16, img.height() - 42, img.width() - 32, 40), rodape,
              Fonte(13, false, true), Cor::tinta);
    p.end();
    return salva(img, ctx, arquivo);
}

bool PequenaJerusalem(const Contexto& ctx, const QString& arquivo, const QString& titulo,
                      double lat, double lon, double span, const QStringList& destaques,
                      const QString& rodape) {
    // The same frame and footer as PequenoMapa, at the default 640 by 470 size, with the Jerusalem
    // detail in place of GSHHG geography.
    QImage img = Quadrinho(titulo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(14, 46, img.width() - 28, img.height() - 90);
    const Projecao pr = Projecao::centrada(lat, lon, span, area);
    MapaJerusalem(p, ctx, pr, 0.55, destaques);
    DesenhaEscala(p, QPointF(area.left() + 14, area.bottom() - 28), pr.kmPorPixel(), 120, 0.7);
    Paragrafo(p, QRectF(16, img.height() - 42, img.width() - 32, 40), rodape,
              Fonte(13, false, true), Cor::tinta);
    p.end();
    return salva(img, ctx, arquivo);
}

bool Arca(const Contexto& ctx) {
    // c = 560 / length, so the ark's length always spans 560 px: with 300 cubits, c ≈ 1.87 px per
    // cubit, and every other dimension follows from it.
    const QList<double> m = Medidas(ctx, 1, 6, 15, 3); // 300, 50, 30
    QImage img = Quadrinho(QStringLiteral("The ark, to scale (Genesis 6:15)"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double c = 560.0 / m[0];
    const double ox = 40, topo = 80;
    // Side view with its three storeys (6:16), then the plan.
    p.setPen(QPen(Cor::tinta, 1.5));
    p.setBrush(QColor(0x8a, 0x5a, 0x2a));
    p.drawRect(QRectF(ox, topo, m[0] * c, m[2] * c));
    // Two lines at one and two thirds of the height split the side view into three storeys; the
    // dark box on top, one cubit high, spans the middle fifth of the length (0.4 to 0.6).
    p.setPen(QPen(QColor(0xd9, 0xb9, 0x7a), 1));
    for (int k = 1; k < 3; ++k)
        p.drawLine(QPointF(ox, topo + m[2] * c * k / 3),
                   QPointF(ox + m[0] * c, topo + m[2] * c * k / 3));
    p.setBrush(QColor(0x6b, 0x4a, 0x2b));
    p.drawRect(QRectF(ox + m[0] * c * 0.4, topo - 1 * c, m[0] * c * 0.2, 1 * c));
    Rotulo(p, QRectF(ox, topo + m[2] * c + 4, m[0] * c, 22),
           QStringLiteral("side: %1 cubits long, %2 high, three storeys").arg(m[0]).arg(m[2]), 15);
    // The plan goes 50 px below the side view, drawn with the breadth as its height.
    const double py = topo + m[2] * c + 50;
    p.setPen(QPen(Cor::tinta, 1.5));
    p.setBrush(QColor(0xb0, 0x7a, 0x40));
    p.drawRect(QRectF(ox, py, m[0] * c, m[1] * c));
    Rotulo(p, QRectF(ox, py + m[1] * c + 4, m[0] * c, 22),
           QStringLiteral("plan: %1 cubits broad").arg(m[1]), 15);
    // A man of four cubits beside it, and a modern reckoning.
    const double hx = ox + m[0] * c + 12, hy = topo + m[2] * c;
    // A standing figure 4 cubits tall drawn just right of the ark's end, from the side view's base
    // line up.
    p.setPen(QPen(Cor::tinta, 2));
    p.drawLine(QPointF(hx, hy), QPointF(hx, hy - 4 * c));
    p.drawEllipse(QPointF(hx, hy - 4 * c - 2), 2, 2);
    // A 100-cubit bar at the ark's own c, so it gets boxes of 10 numbered every 20.
    EscalaCubitos(p, QPointF(ox, py + m[1] * c + 50), c, 100, 0.7);
    // Metric sizes at 0.45 m per cubit: 300 gives 135 m with no decimals, 50 gives 22.5 and 30
    // gives 13.5.
    Paragrafo(p, QRectF(ox, py + m[1] * c + 100, 560, 80),
              QStringLiteral("At about 45 cm to the cubit: %1 m by %2 m by %3 m. The figure at the "
                             "right is a man of two metres.")
                  .arg(m[0] * 0.45, 0, 'f', 0)
                  .arg(m[1] * 0.45, 0, 'f', 1)
                  .arg(m[2] * 0.45, 0, 'f', 1),
              Fonte(14, false, true), Cor::tinta);
    p.end();
    return salva(img, ctx, QStringLiteral("n16.png"));
}

bool TabernaculoPequeno(const Contexto& ctx) {
    QImage img = Quadrinho(QStringLiteral("The tabernacle and its court"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The same plan at 5.2 px per cubit: the 100-cubit court spans 520 px from x 40 inside the 640
    // px picture; notas false drops the small labels and the paragraph.
    PlantaTabernaculo(p, ctx, QPointF(40, 120), 5.2, 2.6, false);
    EscalaCubitos(p, QPointF(40, 420), 5.2, 50, 0.7);
    p.end();
    return salva(img, ctx, QStringLiteral("n20.png"));
}

bool Eden(const Contexto& ctx) {
    QImage img = Quadrinho(QStringLiteral("The rivers of Eden (Genesis 2:10-14)"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(14, 46, 612, 300);
    const Projecao pr = Projecao::centrada(33.5, 43.5, 15, area);
    DesenhaBase(p, pr, ctx.regiao(QStringLiteral("MEA")), 0.6);
    Rotulos rotulos(p, pr.area);
    DesenhaLugares(p, pr, ctx.lugares, QStringLiteral("ed"), rotulos, 0.62,
                   {QStringLiteral("Eden")});
    DesenhaMoldura(p, pr.area, 0.5);
    // The quoted verse is read from old.txt when the picture is drawn, not written here.
    const QString v = VersoDe(ctx.velho, 1, 2, 14);
    Paragrafo(p, QRectF(20, 352, 600, 110),
              QStringLiteral("\u201c%1\u201d (Gen. 2:14). Of the four rivers only these two can be "
                             "placed; Pison and Gihon "
                             "are not known, and Eden is not marked with certainty.")
                  .arg(v),
              Fonte(13, false, true), Cor::tinta);
    p.end();
    return salva(img, ctx, QStringLiteral("n19.png"));
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is chosen before QGuiApplication is created, so fonts and painting
    // work with no display. Exit code 2 means wrong arguments, 1 a data or drawing failure.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: drawmaps <data/maps folder> <program folder> <work folder>\n");
        return 2;
    }
    QElapsedTimer relogio;
    relogio.start();
    const QString fonte = QString::fromLocal8Bit(argv[1]);
    Contexto ctx;
    ctx.saida = QString::fromLocal8Bit(argv[2]);
    const QString trabalho = QString::fromLocal8Bit(argv[3]);
    // The work folder holds what ExtraiRegioes produces, and is made before it runs.
    QDir().mkpath(trabalho);
    QString erro;
    // Lines are read only when places were read without error, since LeLinhas takes the places
    // list; either reader reports through erro, which ends the build.
    ctx.lugares = LeLugares(QDir(fonte).filePath(QStringLiteral("places.tsv")), &erro);
    if (erro.isEmpty())
        ctx.linhas =
            LeLinhas(QDir(fonte).filePath(QStringLiteral("lines.tsv")), ctx.lugares, &erro);
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        return 1;
    }
    // Reads a text file from the program folder, not the data folder; a missing file ends the
    // build with status 1.
    const auto le = [&](const char* nome) {
        QFile f(QDir(ctx.saida).filePath(QString::fromLatin1(nome)));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(f.fileName()));
            std::exit(1);
        }
        return QString::fromUtf8(f.readAll());
    };
    ctx.velho = le("old.txt");
    ctx.textos = Testamentos::de(ctx.velho, le("New.txt"));

    // Caixa's brace order is w, e, s, n, so {33.8, 36.8, 29.8, 34.0} means 33.8 to 36.8 east and
    // 29.8 to 34.0 north. WID must stay last, as Contexto::cobre falls back on the last region.
    const auto regiao = [](const char* nome, Caixa caixa, char resolucao, double passo, int rios) {
        Regiao r;
        r.nome = QString::fromLatin1(nome);
        r.caixa = caixa;
        r.resolucao = resolucao;
        r.passo = passo;
        r.nivelRios = rios;
        return r;
    };
    // Each picture reads the finest region that holds it; the cells keep the
    // whole extraction within a few seconds.
    ctx.regioes = {
        regiao("PAL", {33.8, 36.8, 29.8, 34.0}, 'h', 0.004, 4),
        regiao("EGS", {28.0, 36.6, 26.0, 33.0}, 'h', 0.01, 3),
        regiao("MED", {10.0, 44.0, 28.0, 44.0}, 'i', 0.025, 2),
        regiao("MEA", {27.0, 52.0, 22.0, 43.0}, 'i', 0.025, 2),
        regiao("PAT", {26.3, 26.8, 37.1, 37.5}, 'f', 0.0008, 2),
        regiao("ROM", {12.2, 12.8, 41.7, 42.1}, 'f', 0.001, 4),
        // The insets of the site plates: the whole of the Bible lands, coarse.
        regiao("WID", {0.0, 56.0, 10.0, 48.0}, 'l', 0.08, 1),
    };
    // Fills the coasts, rivers and land mask of every region; every picture needs them, so a
    // failure stops the build before anything is drawn.
    if (!ExtraiRegioes(ctx.regioes, trabalho)) return 1;
    std::printf("geography extracted in %.1f s\n", relogio.elapsed() / 1000.0);

    // Each picture is a job; two threads share them, as the machine has two cores.
    QList<std::function<bool()>> tarefas;
    // Jobs take ctx by reference and everything else by copy ([=]), so each closure keeps its own
    // Regional or Placa after the loop variable it was built from goes away.
    tarefas << [&ctx] { return Cronograma(ctx); };
    const QList<ItemLegenda> semExtra;
    Regional nt = FazRegional(
        QStringLiteral("map2.jpg"), QStringLiteral("Palestine in New Testament Times"),
        QStringLiteral(
            "Galilee, Samaria, Judaea, Peraea, the Decapolis and the towns of the Gospels"),
        QStringLiteral("nt"), QStringLiteral("PAL"), {34.25, 36.55, 30.95, 33.55});
    tarefas << [=, &ctx] { return MapaRegional(ctx, nt); };
    Regional jz =
        FazRegional(QStringLiteral("map3.jpg"), QStringLiteral("Palestine in the Time of Judges"),
                    QStringLiteral("The towns of the book of Judges and the peoples around Israel"),
                    QStringLiteral("jz"), QStringLiteral("PAL"), {34.25, 36.4, 30.95, 33.45});
    // Runs inside MapaRegional after the base and before the places, so each judge's name claims
    // its spot 26 px below the town before town names are placed; towns missing from the places
    // list are skipped.
    jz.extra = [&ctx](QPainter&, const Projecao& pr, Rotulos& r) {
        // Where the judges came from or fought, named under their towns.
        const char* juizes[][3] = {
            {"Othniel", "Debir", "Jdg. 1:11-13"}, {"Ehud", "Jericho", "3:13"},
            {"Deborah", "Bethel", "4:5"},         {"Barak", "Kedesh", "4:6"},
            {"Gideon", "Ophrah", "6:11"},         {"Abimelech", "Shechem", "9:1"},
            {"Jephthah", "Mizpeh", "11:34"},      {"Ibzan", "Bethlehem", "12:8"},
            {"Samson", "Zorah", "13:2"}};
        for (const auto& j : juizes)
            if (const Lugar* l = AchaLugar(ctx.lugares, QString::fromLatin1(j[1])))
                r.aoLado(pr.p(l->lat, l->lon) + QPointF(0, 26),
                         QStringLiteral("%1 (%2)").arg(QLatin1String(j[0]), QLatin1String(j[2])),
                         Fonte(17, false, true), Cor::rota, 4);
    };
    jz.legenda << ItemLegenda{ItemLegenda::Regiao, QStringLiteral("judge (verse)"), Cor::rota};
    tarefas << [=, &ctx] { return MapaRegional(ctx, jz); };
    Regional tr =
        FazRegional(QStringLiteral("map4.jpg"), QStringLiteral("The Tribes of Israel"),
                    QStringLiteral("The allotments of Joshua 13-19; boundaries approximate"),
                    QStringLiteral("tr"), QStringLiteral("PAL"), {34.25, 36.45, 30.75, 33.45});
    tr.legenda << ItemLegenda{ItemLegenda::Area, QStringLiteral("allotment (approximate)"),
                              QColor(0x7f, 0xb8, 0x9a)};
    tr.nota = QStringLiteral("Each allotment is the land nearest the towns Joshua gives its tribe, "
                             "west or east of the Jordan: "
                             "the boundaries are approximate and drawn as such.");
    // The tribes' allotments are painted as the map's extra layer, under the typed lines, grid and
    // place names.
    tr.extra = [&ctx](QPainter& p, const Projecao& pr, Rotulos& r) {
        DesenhaTribos(p, pr, r, ctx);
    };
    tarefas << [=, &ctx] { return MapaRegional(ctx, tr); };
    tarefas << [=, &ctx] { return Tabernaculo(ctx); };
    tarefas << [=, &ctx] { return Jerusalem(ctx); };
    tarefas << [=, &ctx] { return TemploSalomao(ctx); };
    tarefas << [=, &ctx] { return TemploHerodes(ctx); };
    const QList<ItemLegenda> rotaLegenda = {{ItemLegenda::Rota, QStringLiteral("by land")},
                                            {ItemLegenda::RotaMar, QStringLiteral("by sea")}};
    // The three journeys share MED geography, a 2200 px width, grid 2 and a left-hand legend; each
    // names the route line and the place key its map draws.
    const struct {
        const char* arquivo;
        const char* titulo;
        const char* sub;
        const char* rota;
        const char* chave;
        Caixa caixa;
    } viagens[] = {
        {"map9.jpg",
         "Paul's First Missionary Journey",
         "Acts 13-14: Antioch, Cyprus, Pamphylia, Galatia and back",
         "Paul's first journey",
         "p1",
         {29.0, 37.8, 33.2, 39.6}},
        {"map10.jpg",
         "Paul's Second Missionary Journey",
         "Acts 15:36 - 18:22: through Asia Minor to Macedonia and Achaia",
         "Paul's second journey",
         "p2",
         {21.0, 37.5, 31.0, 42.3}},
        {"map11.jpg",
         "Paul's Third Missionary Journey",
         "Acts 18:23 - 21:17: Ephesus, Macedonia, Greece and the voyage to Jerusalem",
         "Paul's third journey",
         "p3",
         {21.0, 37.5, 31.0, 42.3}},
    };
    for (const auto& v : viagens) {
        Regional m = FazRegional(QString::fromLatin1(v.arquivo), QString::fromUtf8(v.titulo),
                                 QString::fromUtf8(v.sub), QString::fromLatin1(v.chave),
                                 QStringLiteral("MED"), v.caixa, 2200, 2);
        m.legenda = rotaLegenda;
        m.rotas = {QString::fromUtf8(v.rota)};
        m.legendaEsquerda = true;
        m.nota = QStringLiteral("The route follows the order of Acts; the lines between stops are "
                                "drawn straight, not traced.");
        tarefas << [=, &ctx] { return MapaRegional(ctx, m); };
    }
    // Each brace list fills a Placa in field order: file, title, place, search, region, inset,
    // latitude, longitude, span, inset span, key, city flag, note.
    const QList<Placa> placas = {
        {"ararat.jpg", "Mount Ararat", "Ararat", "Ararat", "MEA", "WID", 39.70, 44.30, 4.0, 22,
         "me", false,
         "\u201cThe ark rested ... upon the mountains of Ararat\u201d: the text names a range, not "
         "a peak; the highest, Agri Dagi, is marked."},
        {"msinai.jpg", "Mount Sinai", "Sinai", "Sinai", "EGS", "WID", 28.54, 33.97, 2.6, 18, "eg",
         false, "Jebel Musa, the traditional mountain; other sites have been proposed."},
        {"dsinai1.jpg", "Desert of Sinai", "Wilderness of Sin",
         "wilderness of Sinai/wilderness of Sin", "EGS", "WID", 29.0, 33.6, 4.5, 18, "eg", false,
         "The peninsula between the gulfs of Suez and Aqaba, where Israel went from Elim to "
         "Sinai."},
        {"dsinai2.jpg", "Desert of Sinai 2", "Kadeshbarnea", "Kadesh/Kadeshbarnea", "EGS", "WID",
         30.4, 34.3, 4.0, 18, "eg", false,
         "The wildernesses of Paran and Zin, where Israel stayed at Kadesh."},
        {"nile.jpg", "Nile River", "Nile", "Sihor/river of Egypt", "EGS", "WID", 29.9, 31.6, 6.5,
         24, "eg", false,
         "The KJV never calls it the Nile: it is \u201cthe river\u201d, Sihor, and (in some "
         "verses) the river of Egypt."},
        {"Jordan.jpg", "Jordan River", "Jordan", "Jordan", "PAL", "WID", 32.15, 35.52, 1.9, 14,
         "pl", false,
         "From the sea of Galilee, 212 m below the sea, to the Dead Sea, 430 m below."},
        {"macpela.jpg", "Macpela", "Hebron", "Machpelah", "PAL", "WID", 31.55, 35.05, 0.9, 3.5,
         "pl", false,
         "The cave of the field of Machpelah before Mamre, in Hebron: the tomb of Abraham, Sarah, "
         "Isaac, Rebekah, Jacob and Leah."},
        {"oldjerusalem.jpg", "Old Jerusalem", "Temple", "Jerusalem", "PAL", "WID", 31.7752, 35.2345,
         0.026, 1.6, "je", true, ""},
        {"onjerusalem.jpg", "Old and New Jerusalem", "Jerusalem", "new Jerusalem", "PAL", "WID",
         31.7760, 35.2420, 0.05, 1.6, "je", true,
         "The city of the first century and the country round it; \u201cnew Jerusalem\u201d is the "
         "city John saw (Rev. 21:2)."},
        {"siloe.jpg", "The Pool of Siloe", "Siloam", "Siloam/Siloah/Shiloah", "PAL", "WID", 31.7725,
         35.2345, 0.012, 1.6, "je", true,
         "At the south end of the city of David, fed from Gihon by Hezekiah's tunnel."},
        {"supper.jpg", "Where Christ held the Last Supper", "Upper room", "upper room", "PAL",
         "PAL", 31.7740, 35.2320, 0.014, 1.6, "je", true,
         "The traditional room on Mount Zion; the Gospels give no place but \u201ca large upper "
         "room furnished\u201d."},
        {"forumofrome.jpg", "Forum of Rome", "Forum", "Rome/Appii forum", "ROM", "WID", 41.8925,
         12.4853, 0.14, 14, "it", false,
         "The forum lay below the Capitol and the Palatine, by the Tiber."},
        {"damascusmodern.jpg", "Damascus Modern", "Damascus", "Damascus", "PAL", "WID", 33.45, 36.0,
         1.6, 14, "pl", false, "On the way to Damascus Paul was called (Acts 9)."},
        {"nazarethmodern.jpg", "Nazareth modern", "Nazareth", "Nazareth", "PAL", "WID", 32.70,
         35.38, 0.55, 3.5, "pl", false, ""},
        {"synagoguemodern.jpg", "Synagogue modern", "Capernaum", "synagogue", "PAL", "WID", 32.85,
         35.55, 0.35, 3.5, "pl", false,
         "Capernaum, where Jesus taught in the synagogue (John 6:59); the ruins of a later "
         "synagogue stand there."},
        {"ruinsofjericho.jpg", "Ruins of Jericho", "Jericho", "Jericho", "PAL", "WID", 31.85, 35.47,
         0.5, 3.5, "pl", false,
         "Tell es-Sultan, the mound of the old city, by the spring north-west of the modern town."},
        {"patmos.jpg", "Island of Patmos", "Patmos", "Patmos", "PAT", "WID", 37.315, 26.55, 0.28,
         14, "p1", false, "\u201cI John ... was in the isle that is called Patmos\u201d."},
    };
    // One job per plate, each holding its own copy of the Placa.
    for (const Placa& pl : placas)
        tarefas << [=, &ctx] { return DesenhaPlaca(ctx, pl); };

    tarefas << [=, &ctx] {
        return PequenaJerusalem(
            ctx, QStringLiteral("n1.png"), QStringLiteral("Golgotha, outside the city wall"),
            31.7765, 35.2320, 0.014, {QStringLiteral("Golgotha")},
            QStringLiteral("The traditional site; the line of the wall is approximate."));
    };
    tarefas << [=, &ctx] {
        return PequenaJerusalem(
            ctx, QStringLiteral("n7.png"), QStringLiteral("Gethsemane, over the brook Cedron"),
            31.7775, 35.2375, 0.014, {QStringLiteral("Gethsemane")},
            QStringLiteral("\u201cHe went forth ... over the brook Cedron, where "
                           "was a garden\u201d (John 18:1)."));
    };
    tarefas << [=, &ctx] {
        return PequenaJerusalem(
            ctx, QStringLiteral("n21.png"), QStringLiteral("Aceldama, in the valley of Hinnom"),
            31.7720, 35.2320, 0.014, {QStringLiteral("Aceldama")},
            QStringLiteral("\u201cThat field is called ... Aceldama, that is to "
                           "say, The field of blood\u201d (Acts 1:19)."));
    };
    tarefas << [=, &ctx] {
        return PequenaJerusalem(
            ctx, QStringLiteral("n5.png"), QStringLiteral("Bethany, by Jerusalem"), 31.7755,
            35.2480, 0.036, {QStringLiteral("Bethany")},
            QStringLiteral("\u201cBethany was nigh unto Jerusalem, about fifteen "
                           "furlongs off\u201d (John 11:18): about 3 km."));
    };
    tarefas << [=, &ctx] {
        return PequenaJerusalem(
            ctx, QStringLiteral("n2.png"), QStringLiteral("The mount called Olivet"), 31.7770,
            35.2430, 0.03, {QStringLiteral("Mount of Olives")},
            QStringLiteral("\u201cThe mount called Olivet, which is from Jerusalem "
                           "a sabbath day's journey\u201d (Acts 1:12)."));
    };
    tarefas << [=, &ctx] {
        return PequenoMapa(
            ctx, QStringLiteral("n10.png"), QStringLiteral("The towns of Jesus' ministry"),
            QStringLiteral("PAL"), 32.28, 35.3, 1.25, QStringLiteral("pl"),
            {QStringLiteral("Nazareth"), QStringLiteral("Capernaum"), QStringLiteral("Bethlehem"),
             QStringLiteral("Jerusalem")},
            {},
            QStringLiteral("Born in Bethlehem, brought up in Nazareth, teaching from "
                           "Capernaum, crucified at Jerusalem."),
            QString(), QSize(500, 680));
    };
    tarefas << [=, &ctx] {
        return PequenoMapa(
            ctx, QStringLiteral("n9.png"),
            QStringLiteral("Abram's journey: Ur, Haran, Canaan, Egypt"), QStringLiteral("MEA"),
            32.5, 38.5, 18, QStringLiteral("ab"), {}, {QStringLiteral("Abram's journey")},
            QStringLiteral("Genesis 11:31 - 13:18. The road between the named places is "
                           "drawn straight, not traced."));
    };
    tarefas << [=, &ctx] {
        return PequenoMapa(
            ctx, QStringLiteral("n8.png"), QStringLiteral("The mountains of Ararat"),
            QStringLiteral("MEA"), 38.8, 43.2, 9, QStringLiteral("me"), {QStringLiteral("Ararat")},
            {},
            QStringLiteral("\u201cThe ark rested ... upon the mountains of Ararat\u201d "
                           "(Gen. 8:4). The highest peak is marked."));
    };
    tarefas << [=, &ctx] {
        return PequenoMapa(
            ctx, QStringLiteral("n12.png"), QStringLiteral("Joseph, from Canaan into Egypt"),
            QStringLiteral("EGS"), 31.2, 33.3, 5.5, QStringLiteral("jo"), {},
            {QStringLiteral("Joseph to Egypt")},
            QStringLiteral(
                "Sold at Dothan to the Ishmeelites going down to Egypt (Gen. 37:17-28)."));
    };
    tarefas << [=, &ctx] {
        return PequenoMapa(ctx, QStringLiteral("n11.png"), QStringLiteral("The Babylonian empire"),
                           QStringLiteral("MEA"), 33.0, 41.0, 18, QStringLiteral("me"),
                           {QStringLiteral("Babylon"), QStringLiteral("Jerusalem")}, {},
                           QStringLiteral("Nebuchadnezzar's kingdom at its height, approximately."),
                           QStringLiteral("bb"));
    };
    tarefas << [=, &ctx] { return Arca(ctx); };
    tarefas << [=, &ctx] { return TabernaculoPequeno(ctx); };
    tarefas << [=, &ctx] { return Eden(ctx); };
    // proxima hands out job indices: each post-increment gives a number no other call gets, so the
    // two threads together run every job once and never the same one twice. Any job returning
    // false clears ok and the rest still run; a job that calls std::exit ends the whole process.
    std::atomic_int proxima = 0;
    std::atomic_bool ok = true;
    const auto trabalha = [&] {
        for (int i = proxima++; i < tarefas.size(); i = proxima++)
            if (!tarefas[i]()) ok = false;
    };
    // One extra thread plus the main thread; the main thread works too and then waits for the
    // other before the timing line and exit code.
    std::thread outro(trabalha);
    trabalha();
    outro.join();
    std::printf("pictures drawn in %.1f s\n", relogio.elapsed() / 1000.0);
    return ok ? 0 : 1;
}
