#pragma once
// The Bookmarks window: the user's bookmarks in their order, to open, rename,
// delete, reorder (drag, or the Up and Down buttons) and carry to or from
// another file. Also the small box that asks for a new bookmark's label.

#include "Marcadores.h"
#include "foundation/Abridor.h"

#include <QDialog>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class RichTextBox;

// The box Ctrl+D opens: the place, and a label that may stay empty.
class FrmNovoMarcador final : public QDialog {
    Q_OBJECT
public:
    FrmNovoMarcador(const QString& lugar, QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    QLineEdit* TextRotulo = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancelar = nullptr;
};

// Asks for the label of a bookmark at lugar; nothing when the user cancels.
std::optional<QString> PedeRotulo(QWidget* parent, const QString& lugar);

// The user's bookmarks; the first call after a read that found the file
// faulty or unreadable tells the user.
Marcadores& MarcadoresAvisados(QWidget* parent);

// Adds a bookmark, telling the user when it could not be written.
void AdicionaMarcador(QWidget* parent, const Marcador& marcador);

// Selects the line of verse v on a reader's page and brings it into view.
void MarcaVerso(RichTextBox* pagina, int verso);

// Opens the bookmark's page through abridor, its verse marked.
void AbreMarcador(Abridor* abridor, const Marcador& marcador);

class FrmMarcadores final : public QWidget, public UsaAbridor {
    Q_OBJECT
public:
    explicit FrmMarcadores(QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QPushButton* CmdAbrir = nullptr;
    QPushButton* CmdRenomear = nullptr;
    QPushButton* CmdApagar = nullptr;
    QPushButton* CmdSubir = nullptr;
    QPushButton* CmdDescer = nullptr;
    QPushButton* CmdExportar = nullptr;
    QPushButton* CmdImportar = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void preenche();
    void abre();
    void renomeia();
    void apaga();
    void move(int passo);
    void exporta();
    void importa();
    // After a drag inside the list: the store takes the list's order.
    void ordemDaLista();
    bool confere(bool gravado);

    Marcadores& marcadores_;
    bool preenchendo_ = false;
    bool editando_ = false;
};
