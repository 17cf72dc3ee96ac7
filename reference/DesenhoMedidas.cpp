/*
 * Lays out the weights-and-measures table once, in the constructor, as lists of filled bands, rule
 * lines and placed text runs, and paints those lists on request. Text added through texto() with a
 * tag also records a clickable rectangle and its tag in two parallel lists. The run keeps that
 * rectangle's index, so desenha can leave out one name's ink. desenha paints white, then bands,
 * then lines, then text, so text sits on top of the shading.
 */
#include "DesenhoMedidas.h"

#include "MedidasLogica.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// Picture width in pixels; bands and rules end at Largura − Margem, 808.
constexpr int Largura = 832;
constexpr int Margem = 24;
constexpr double AlturaLinha = 28;
constexpr double AlturaGrupo = 26;

// Column starts: unit, other units, metric, US, scripture.
constexpr double Colunas[5] = {Margem + 12, Margem + 150, Margem + 468, Margem + 566, Margem + 676};

const QColor AzulEscuro(0x1B, 0x2F, 0x6B);
const QColor Link(0x00, 0x00, 0x80);
const QColor Tinta(0x22, 0x22, 0x22);
const QColor Cinza(0x6A, 0x6A, 0x6A);
const QColor Regua(0xC8, 0xC8, 0xC8);

// Each group's accent and the tint of its band.
const QColor Destaques[4][2] = {
    {QColor(0x9A, 0x6B, 0x1F), QColor(0xF6, 0xEC, 0xD8)}, // weights: brass
    {QColor(0x5A, 0x7A, 0x2B), QColor(0xEC, 0xF3, 0xDF)}, // dry measures: grain
    {QColor(0x2B, 0x6A, 0x8A), QColor(0xE0, 0xEE, 0xF5)}, // liquid measures: water
    {QColor(0x7A, 0x3E, 0x5C), QColor(0xF3, 0xE4, 0xEC)}, // lengths
};

// Sizes are in pixels, so the layout does not follow the screen's DPI.
QFont fonte(const char* familia, int pixels, bool negrito = false, bool italico = false) {
    QFont f(QString::fromLatin1(familia));
    f.setPixelSize(pixels);
    f.setBold(negrito);
    f.setItalic(italico);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

// Areas and tags are appended together, so an area's index is also its tag's index and the value
// stored in the run's area.
void DesenhoMedidas::texto(const QPointF& base, const QString& t, const QFont& f, const QColor& cor,
                           const QString& etiqueta) {
    Texto item{base, t, f, cor, -1, false};
    if (!etiqueta.isEmpty()) {
        item.area = int(areas_.size());
        item.sublinhado = true;
        const QFontMetricsF m(f);
        // The name's box, with room for the underline and the edges of its
        // anti-aliased ink.
        const QRectF caixa(base.x(), base.y() - m.ascent(), m.horizontalAdvance(t),
                           m.ascent() + m.descent());
        // Rounded out to whole pixels, then widened 3 px left and right and 2 px top and bottom.
        areas_ << caixa.toAlignedRect().adjusted(-3, -2, 3, 2);
        etiquetas_ << etiqueta;
    }
    textos_ << item;
}

// y carries the current top as rows are placed downward. First comes a 26 px header band at 86.
// Each group then adds an 8 px gap, a 26 px tinted band with a 6 px accent strip, and 28 px rows
// with baselines 19 px below their top and a grey rule under each. The height ends 16 px below the
// last note's baseline.
DesenhoMedidas::DesenhoMedidas() {
    const QFont titulo = fonte("DejaVu Serif", 26, true);
    const QFont subtitulo = fonte("DejaVu Sans", 13, false, true);
    const QFont cabecalho = fonte("DejaVu Sans", 12, true);
    const QFont grupo = fonte("DejaVu Sans", 13, true);
    const QFont nome = fonte("DejaVu Sans", 14, true);
    const QFont corpo = fonte("DejaVu Sans", 13);
    const QFont clicavel = fonte("DejaVu Sans", 13, true);
    const QFont escritura = fonte("DejaVu Serif", 13, false, true);
    const QFont nota = fonte("DejaVu Sans", 11, false, true);

    // A 52 px square at the top right, 12 px down, inside the right margin.
    impressao_ = QRect(Largura - Margem - 52, 12, 52, 52);
    texto({double(Margem), 46}, QStringLiteral("Weights and Measures of the Bible"), titulo,
          AzulEscuro);
    texto({double(Margem), 70},
          QStringLiteral("As the King James text counts them, with metric and US equivalents"),
          subtitulo, Cinza);

    const double direita = Largura - Margem;
    double y = 86;
    faixas_ << Faixa{QRectF(Margem, y, direita - Margem, 26), AzulEscuro};
    const char* titulos[5] = {"Unit", "In other units", "Metric", "US", "Scripture"};
    for (int c = 0; c < 5; ++c)
        texto({Colunas[c], y + 18}, QString::fromLatin1(titulos[c]), cabecalho, Qt::white);
    y += 26;

    const QString ponto = QStringLiteral("  ·  ");
    const QFontMetricsF mCorpo(corpo);
    const QFontMetricsF mClicavel(clicavel);
    int g = 0;
    for (const GrupoMedidas& grupoMedidas : TabelaMedidas()) {
        // Groups beyond the fourth reuse the colours in turn.
        const QColor destaque = Destaques[g % 4][0];
        const QColor tom = Destaques[g % 4][1];
        y += 8;
        faixas_ << Faixa{QRectF(Margem, y, direita - Margem, AlturaGrupo), tom};
        faixas_ << Faixa{QRectF(Margem, y, 6, AlturaGrupo), destaque};
        texto({Colunas[0], y + 18}, grupoMedidas.titulo.toUpper(), grupo, destaque);
        y += AlturaGrupo;
        int k = 0;
        for (const LinhaMedida& linha : grupoMedidas.linhas) {
            // k is tested before it grows, so the second, fourth and later even rows of each group
            // get the light shading.
            if (k++ % 2)
                faixas_ << Faixa{QRectF(Margem, y, direita - Margem, AlturaLinha),
                                 QColor(0xF7, 0xF7, 0xF5)};
            const double base = y + 19;
            texto({Colunas[0], base}, linha.nome.texto, nome, Link, linha.nome.etiqueta);
            // x advances by each piece's measured width, so the next piece or separator starts
            // where the last one ended.
            double x = Colunas[1];
            for (qsizetype i = 0; i < linha.emOutras.size(); ++i) {
                if (i > 0) {
                    texto({x, base}, ponto, corpo, Cinza);
                    x += mCorpo.horizontalAdvance(ponto);
                }
                const PedacoMedida& p = linha.emOutras[i];
                // Only the unit's name is clickable, not the count before it.
                const qsizetype espaco = p.texto.indexOf(u' ');
                // A piece with no tag, or with no space after a leading count, is drawn whole in
                // the body font.
                if (!p.etiqueta.isEmpty() && espaco > 0) {
                    // The number keeps its trailing space: "3 cubits" gives "3 " in the body font
                    // and "cubits" in the clickable bold font.
                    const QString numero = p.texto.left(espaco + 1);
                    texto({x, base}, numero, corpo, Tinta);
                    x += mCorpo.horizontalAdvance(numero);
                    const QString unidade = p.texto.mid(espaco + 1);
                    texto({x, base}, unidade, clicavel, Link, p.etiqueta);
                    x += mClicavel.horizontalAdvance(unidade);
                } else {
                    texto({x, base}, p.texto, corpo, Tinta);
                    x += mCorpo.horizontalAdvance(p.texto);
                }
            }
            texto({Colunas[2], base}, linha.metrico, corpo, Tinta);
            texto({Colunas[3], base}, linha.americano, corpo, Tinta);
            texto({Colunas[4], base}, linha.escritura, escritura, Cinza);
            y += AlturaLinha;
            linhas_ << qMakePair(QLineF(Margem, y, direita, y), Regua);
        }
        ++g;
    }
    y += 10;
    linhas_ << qMakePair(QLineF(Margem, y, direita, y), AzulEscuro);
    y += 20;
    texto({double(Margem), y},
          QStringLiteral("Click a unit's name to read about it in the dictionary."), nota, Cinza);
    y += 16;
    texto({double(Margem), y},
          QStringLiteral("Values between units follow the King James text where it states them; "
                         "metric and US figures are approximate."),
          nota, Cinza);
    tamanho_ = QSize(Largura, int(y) + 16);
}

// Each run's font is copied so the underline applies to clickable names only. Runs without an area
// hold -1 and fail the first test, so the default omite of -1 leaves nothing out.
void DesenhoMedidas::desenha(QPainter& painter, int omite) const {
    // Saved and restored so the caller's painter settings survive the render hints, pens and fonts
    // set here.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(QPoint(0, 0), tamanho_), Qt::white);
    for (const Faixa& f : faixas_)
        painter.fillRect(f.lugar, f.cor);
    for (const auto& [linha, cor] : linhas_) {
        painter.setPen(QPen(cor, 1));
        painter.drawLine(linha);
    }
    for (const Texto& t : textos_) {
        if (t.area >= 0 && t.area == omite) continue;
        QFont f = t.fonte;
        f.setUnderline(t.sublinhado);
        painter.setFont(f);
        painter.setPen(t.cor);
        painter.drawText(t.base, t.texto);
    }
    painter.restore();
}
