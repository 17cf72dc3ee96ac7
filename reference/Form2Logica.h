#pragma once
// The maps and photos viewer's rules that need no screen: the two picture
// tables, the selector the main window hands over, where a picture file is
// read from, and the geometry of fitting and dragging.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <span>

struct Figura {
    const char* titulo; // as the viewer's list shows it
    const char* arquivo;
};

std::span<const Figura> TabelaMapas();
std::span<const Figura> TabelaFotos();
// The Photos menu words some titles differently from the viewer's list.
std::span<const char* const> TitulosMenuFotos();

// "maps:3" / "photos:5": which list, and the list index to select (number - 1;
// -1 or beyond the list selects nothing).
struct Seletor {
    bool fotos = false;
    int indice = -1;
};
Seletor LeSeletor(const QString& seletor);
QString TextoSeletor(bool fotos, int numero);

// The file shown for a picture: the user folder's pictures/ copy when there
// is one (a user's own photograph), else the program folder's.
QString CaminhoFigura(const QString& arquivo);

// Shared by every viewer for the whole run.
struct EstadoVisor {
    bool autoDimensiona = false;
    bool ajusteArmado = false;
    QSize tamanhoCarregado;
};
EstadoVisor& Visor();

// The image's place in the picture area after a resize or a load, following
// the auto-size rules; may arm the fitting instead of fitting.
QRect Dispoe(QRect imagem, QSize natural, QSize area, EstadoVisor& estado);
// The whole picture inside the area, its proportions kept, centred.
QRect Ajusta(QSize natural, QSize area);

// A picture that fits cannot be dragged and keeps the default pointer.
bool Cabe(QSize imagem, QSize area);

// One mouse move while dragging: pointer and anchor are positions within the
// image. The image's top-left corner never comes inside the area's, nor its
// bottom-right corner inside the area's bottom-right; where the move is held
// back, the anchor follows the pointer so the grip does not slip.
struct PassoArrasto {
    QPoint posicao;
    QPoint ancora;
};
PassoArrasto Arrasta(QRect imagem, QSize area, QPoint ancora, QPoint ponteiro);

// Ctrl+wheel: the image scaled by fator around a point of the area, which
// stays over the same point of the picture.
QRect Amplia(QRect imagem, QPoint centro, double fator);
