/*
 * The viewer's logic that needs no widgets: the map and photo tables, the selector text the main
 * window passes, the choice between the user's and the program's copy of a picture, and the layout
 * rules. Dispoe, Ajusta and Amplia compute the label's geometry from the picture's own size and
 * the area, Arrasta clamps one drag step, and Visor() holds the auto-size state every viewer
 * shares.
 */
#include "Form2Logica.h"

#include "foundation/Config.h"
#include "foundation/Pastas.h"

#include <QDir>
#include <QFileInfo>

namespace {

// List order: the selector number N picks entry N - 1.
constexpr Figura mapas[] = {
    {"Timeline From Creation of Adam to end of Flood", "map1.jpg"},
    {"Palestine in New Testament Times", "map2.jpg"},
    {"Palestine in the Time of Judges", "map3.jpg"},
    {"The Tribes of Israel", "map4.jpg"},
    {"The Tabernacle", "map5.jpg"},
    {"Ancient Jerusalem", "map6.jpg"},
    {"Solomon's temple", "map7.jpg"},
    {"Herod's Temple", "map8.jpg"},
    {"Paul's First Mossionary Journey", "map9.jpg"},
    {"Paul's Second Mossionary Journey", "map10.jpg"},
    {"Paul's Third Mossionary Journey", "map11.jpg"},
};

constexpr Figura fotos[] = {
    {"Mount Ararat", "ararat.jpg"},
    {"Mount Sinai", "msinai.jpg"},
    {"Desert of Sinai", "dsinai1.jpg"},
    {"Desert of Sinai 2", "dsinai2.jpg"},
    {"Nile River", "nile.jpg"},
    {"Jordan River", "Jordan.jpg"},
    {"Macpela", "macpela.jpg"},
    {"Old Jerusalem", "oldjerusalem.jpg"},
    {"Old and New Jerusalem", "onjerusalem.jpg"},
    {"The Pool of Siloe", "siloe.jpg"},
    {"Where Christ held the Last Supper", "supper.jpg"},
    {"Forum of Rome", "forumofrome.jpg"},
    {"Damascus Modern", "damascusmodern.jpg"},
    {"Nazareth modern", "nazarethmodern.jpg"},
    {"Synagogue modern", "synagoguemodern.jpg"},
    {"Ruins of Jericho", "ruinsofjericho.jpg"},
    {"Island of Patmos", "patmos.jpg"},
};

// Matches fotos entry for entry: 17 titles each, in the same order.
constexpr const char* menuFotos[] = {"Mount Ararat",
                                     "Mount Sinai",
                                     "Sinai desert 1",
                                     "Sinai desert 2",
                                     "Nile River",
                                     "Jordan River",
                                     "Macpela",
                                     "Jerusalem Old City",
                                     "Old and New Jerusalem",
                                     "The Pool of Siloe",
                                     "Where Christ held the Last Supper",
                                     "Forum of Rome",
                                     "Damascus Modern",
                                     "Nazareth modern",
                                     "Synagogue modern",
                                     "Ruins of Jericho",
                                     "Island of Patmos"};

} // namespace

std::span<const Figura> TabelaMapas() {
    return mapas;
}

std::span<const Figura> TabelaFotos() {
    return fotos;
}

std::span<const char* const> TitulosMenuFotos() {
    return menuFotos;
}

Seletor LeSeletor(const QString& seletor) {
    Seletor s;
    // Anything but exactly "photos" in the first field selects the maps.
    s.fotos = PegaCampo(seletor, QStringLiteral(":"), 1) == QLatin1String("photos");
    // The number's leading digits count, as a numeric reading of the field would take them.
    const QString campo = PegaCampo(seletor, QStringLiteral(":"), 2).trimmed();
    qsizetype digitos = 0;
    // At most nine digits, so the value always fits an int. "photos:5" gives index 4, "maps:
    // 12abc" gives 11, and "maps:x" gives -1, as does "maps:0".
    while (digitos < campo.size() && digitos < 9 && campo.at(digitos).isDigit())
        ++digitos;
    s.indice = digitos ? campo.left(digitos).toInt() - 1 : -1;
    return s;
}

QString TextoSeletor(bool fotos, int numero) {
    // The inverse of LeSeletor: the 1-based number, not the index.
    return (fotos ? QStringLiteral("photos:") : QStringLiteral("maps:")) + QString::number(numero);
}

QString CaminhoFigura(const QString& arquivo) {
    const QString proprio = QDir(PastaUsuario()).filePath(QStringLiteral("pictures/") + arquivo);
    // The empty-folder test matters because QDir with an empty path refers to the current
    // directory.
    if (!PastaUsuario().isEmpty() && QFileInfo(proprio).isFile()) return proprio;
    // The program folder's copy is not checked; if it is missing, the read fails and the viewer
    // reports it.
    return QDir(PastaPrograma()).filePath(arquivo);
}

EstadoVisor& Visor() {
    // A single function-local instance, made on the first call.
    static EstadoVisor estado;
    return estado;
}

QRect Ajusta(QSize natural, QSize area) {
    // An empty size on either side leaves the picture at its own size, at the origin.
    if (natural.isEmpty() || area.isEmpty()) return QRect(QPoint(0, 0), natural);
    // For example, 800x600 in a 400x400 area becomes 400x300 at (0,50).
    const QSize tamanho = natural.scaled(area, Qt::KeepAspectRatio);
    return QRect(
        QPoint((area.width() - tamanho.width()) / 2, (area.height() - tamanho.height()) / 2),
        tamanho);
}

QRect Dispoe(QRect imagem, QSize natural, QSize area, EstadoVisor& estado) {
    if (natural.isEmpty()) return imagem;
    if (!estado.autoDimensiona) {
        const QSize s = imagem.size();
        // With auto-size off, the size is kept and only the position is centred.
        return QRect(QPoint((area.width() - s.width()) / 2, (area.height() - s.height()) / 2), s);
    }
    if (!estado.ajusteArmado) {
        // While disarmed, the first call that finds the label still at the loaded size arms the
        // fitting but returns the rectangle unchanged, so fitting starts with the next call.
        if (imagem.size() == estado.tamanhoCarregado) estado.ajusteArmado = true;
        return imagem;
    }
    const int dw = area.width() - imagem.width();
    const int dh = area.height() - imagem.height();
    // The side with less room binds. For example, a 900x600 image in a 600x400 area has dw -300
    // and dh -200, so it fits to width: 600x400 at (0,0). Equal margins leave the rectangle
    // unchanged.
    if (dw < dh) {
        const int largura = area.width();
        // A 64-bit product avoids overflow on large pictures. The width divisor is non-zero
        // because empty sizes returned earlier.
        const int altura = int(qint64(natural.height()) * largura / natural.width());
        return QRect(0, (area.height() - altura) / 2, largura, altura);
    }
    if (dh < dw) {
        const int altura = area.height();
        const int largura = int(qint64(natural.width()) * altura / natural.height());
        return QRect((area.width() - largura) / 2, 0, largura, altura);
    }
    return imagem;
}

bool Cabe(QSize imagem, QSize area) {
    // Equal edges count as fitting.
    return imagem.width() <= area.width() && imagem.height() <= area.height();
}

PassoArrasto Arrasta(QRect imagem, QSize area, QPoint ancora, QPoint ponteiro) {
    PassoArrasto p{imagem.topLeft(), ancora};
    const int w = imagem.width();
    const int h = imagem.height();
    // An axis along which the picture fits stays where it is.
    const bool altaDemais = h > area.height();
    const bool largaDemais = w > area.width();
    // The proposed top-left: the current one moved by the pointer's travel since the anchor.
    const int topo = imagem.top() + (ponteiro.y() - ancora.y());
    const int esquerda = imagem.left() + (ponteiro.x() - ancora.x());
    bool paraY = false;
    bool paraX = false;
    // The bottom edge would rise above the area's bottom, so the picture is pinned there if it is
    // too tall. The anchor follows the pointer either way.
    if (topo + h < area.height()) {
        p.ancora.setY(ponteiro.y());
        if (altaDemais) p.posicao.setY(area.height() - h);
        paraY = true;
    }
    if (esquerda + w < area.width()) {
        p.ancora.setX(ponteiro.x());
        if (largaDemais) p.posicao.setX(area.width() - w);
        paraX = true;
    }
    // Checked after the bottom test, so when both apply the top edge wins and is pinned at 0. For
    // example, with the area 400 high, an image 1000 high at top -100, anchor y 50 and pointer y
    // 200, the proposed top is 50, so it is pinned at 0 and the anchor becomes 200.
    if (topo > 0 && altaDemais) {
        p.ancora.setY(ponteiro.y());
        p.posicao.setY(0);
        paraY = true;
    }
    if (esquerda > 0 && largaDemais) {
        p.ancora.setX(ponteiro.x());
        p.posicao.setX(0);
        paraX = true;
    }
    // Unpinned axes take the proposed position; an axis that fits keeps its position.
    if (altaDemais && !paraY) p.posicao.setY(topo);
    if (largaDemais && !paraX) p.posicao.setX(esquerda);
    return p;
}

QRect Amplia(QRect imagem, QPoint centro, double fator) {
    const QSize tamanho(qMax(1, int(imagem.width() * fator + 0.5)),
                        qMax(1, int(imagem.height() * fator + 0.5)));
    // The ratios come from the rounded size so the point under the wheel stays put. For example,
    // width 100 with factor 1.25 becomes 125; centre x 50 with left 0 gives 50 - 50 * 1.25 =
    // -12.5, truncated to -12.
    const double fx = imagem.width() ? double(tamanho.width()) / imagem.width() : 1;
    const double fy = imagem.height() ? double(tamanho.height()) / imagem.height() : 1;
    const QPoint topo(int(centro.x() - (centro.x() - imagem.left()) * fx),
                      int(centro.y() - (centro.y() - imagem.top()) * fy));
    return QRect(topo, tamanho);
}
