#pragma once
// "Notes": every note of every page in one list, found by the words it
// holds, opened in a reader with a click, exported to one document or put
// back from a backup.

#include "AnotacoesLogica.h"
#include "foundation/Abridor.h"

#include <QElapsedTimer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class FrmAnotacoes final : public QWidget, public UsaAbridor {
    Q_OBJECT
public:
    explicit FrmAnotacoes(QWidget* parent = nullptr);

    // Reads the notes again (only the files that changed) and shows them
    // when any changed.
    void recarrega();
    // Rows of the list that the search shows, top to bottom.
    int linhasVisiveis() const;

    QLineEdit* txtProcura = nullptr;
    QComboBox* cboOrdem = nullptr; // 0 Bible order, 1 newest change first
    QTreeWidget* lstNotas = nullptr;
    QLabel* lblTotal = nullptr;
    QPushButton* cmdExportar = nullptr;
    QPushButton* cmdRestaurar = nullptr;

private:
    void criaControles();
    void preenche();
    void filtra();
    void lstNotas_Click(QTreeWidgetItem* item);
    void cmdExportar_Click();

    IndiceNotas indice_;
    // A double click is one request, not two readers.
    QElapsedTimer ultimoClique_;
    QTreeWidgetItem* ultimoItem_ = nullptr;
};
