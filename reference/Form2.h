#pragma once
// The maps and photos viewer: the list of pictures of one kind beside the
// picture, which can be dragged when larger than its area, zoomed with
// Ctrl+wheel and fitted with a double click.

#include <QImage>
#include <QPoint>
#include <QWidget>

class QLabel;
class QListWidget;
class Imagem;

class Form2 final : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    // The selector "maps:N" / "photos:N", read at the first activation.
    QLabel* Label1 = nullptr;
    QWidget* PicLado = nullptr;
    QWidget* PicList = nullptr;
    QListWidget* List1 = nullptr;
    QWidget* Picture1 = nullptr;
    QLabel* Image1 = nullptr;

    // Lays the picture out in its area after a resize, as the auto-size
    // flags say; the menu calls it on the viewer it serves.
    void Resize();
    // The picture back at its own size, centred.
    void tamanhoProprio();
    // Prints the picture at the top-left corner of a page; a failure is
    // reported to the user.
    void imprime();

    // The picture as loaded, null when none is shown.
    const QImage& figura() const { return figura_; }
    // Mouse over the picture: 0 none, 1 dragging, 2 a click on a picture that fits.
    int modoArrasto() const { return modo_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void criaControles();
    void primeiraAtivacao();
    void CarregaLista(bool fotos);
    void List1_Click();
    void mostraFalta(const QString& titulo);
    void atualizaPonteiro();
    void Image1_MouseDown(QMouseEvent* event);
    void Image1_MouseMove(QMouseEvent* event);
    void Image1_DblClick();
    void Image1_Wheel(QWheelEvent* event);
    void menu(const QPoint& global);

    Imagem* imagem_ = nullptr; // Image1, which draws the picture
    bool ativado_ = false;
    bool fotos_ = false;
    QImage figura_;
    int modo_ = 0;
    QPoint ancora_;
};
