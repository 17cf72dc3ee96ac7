/*
 * Bookmark dialogs and a bookmarks window, all working on the user's shared Marcadores store.
 * PedeRotulo asks for an optional label, and MarcadoresAvisados hands out the store and warns once
 * per store generation about a damaged or unreadable file. AdicionaMarcador, AbreMarcador and
 * MarcaVerso add a bookmark or open one with its verse selected. FrmMarcadores mirrors the store
 * in List1: each store change rebuilds the list through preenche. Renames, drags, deletions and
 * moves in the list go back to the store, queued when the list is still mid-change, and confere
 * reports any failed save.
 */
#include "FrmMarcadores.h"

#include "foundation/Janela.h"
#include "foundation/Mensagem.h"
#include "foundation/RichTextBox.h"
#include "foundation/Trecho.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Each item carries its whole Marcador, so the store order can be rebuilt from the list after a
// drag.
constexpr int PapelMarcador = Qt::UserRole;

// This is the warning shown whenever the store reports that a change could not be written.
QString naoGravou() {
    return QStringLiteral("The bookmarks could not be saved to\n\n%1\n\n"
                          "They are kept until you close Lumora.")
        .arg(QDir::toNativeSeparators(ArquivoMarcadores()));
}

} // namespace

// This lets a QVariant carry a Marcador in an item's data.
Q_DECLARE_METATYPE(Marcador)

FrmNovoMarcador::FrmNovoMarcador(const QString& lugar, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmNovoMarcador"));
    setWindowTitle(QStringLiteral("Bookmark"));
    Label1 = new QLabel(lugar, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    TextRotulo = new QLineEdit(this);
    TextRotulo->setObjectName(QStringLiteral("TextRotulo"));
    TextRotulo->setPlaceholderText(QStringLiteral("Label (optional)"));
    TextRotulo->setMinimumWidth(280);
    auto* botoes = new QDialogButtonBox(this);
    CmdOk = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    // Being the default button, OK is what Enter in the label field triggers.
    CmdOk->setDefault(true);
    CmdCancelar = botoes->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(TextRotulo);
    layout->addWidget(botoes);
}

// Cancel gives nullopt, while OK with an empty field gives an empty label, so callers can tell the
// two apart.
std::optional<QString> PedeRotulo(QWidget* parent, const QString& lugar) {
    FrmNovoMarcador box(lugar, parent);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.TextRotulo->text().trimmed();
}

Marcadores& MarcadoresAvisados(QWidget* parent) {
    // The store generation last warned about. A warning shows only when the generation differs
    // from it, so repeated calls on the same generation stay silent.
    static int avisada = 0;
    // Starting as Ausente, the load result shows no warning unless MarcadoresDoUsuario reports
    // Corrompida or Ilegivel.
    Marcadores::Carga carga = Marcadores::Carga::Ausente;
    Marcadores& marcadores = MarcadoresDoUsuario(&carga);
    if (avisada == marcadores.geracao()) return marcadores;
    avisada = marcadores.geracao();
    if (carga == Marcadores::Carga::Corrompida) {
        // An empty guardado means the damaged file was not set aside under another name; the
        // message then says it stays in place.
        const QString onde = marcadores.guardado().isEmpty()
                                 ? QStringLiteral("It is left where it is, and no bookmark will be "
                                                  "written over it.")
                                 : QStringLiteral("It was kept as\n\n%1")
                                       .arg(QDir::toNativeSeparators(marcadores.guardado()));
        MsgBox(parent,
               QStringLiteral("The bookmarks file\n\n%1\n\nis damaged, so the bookmarks start "
                              "empty. %2")
                   .arg(QDir::toNativeSeparators(marcadores.arquivo()), onde),
               Botoes::Ok, Icone::Exclamacao);
    } else if (carga == Marcadores::Carga::Ilegivel) {
        MsgBox(parent,
               QStringLiteral("The bookmarks file\n\n%1\n\ncannot be read. Lumora leaves it as "
                              "it is and keeps new bookmarks only until you close it.")
                   .arg(QDir::toNativeSeparators(marcadores.arquivo())),
               Botoes::Ok, Icone::Exclamacao);
    }
    return marcadores;
}

void AdicionaMarcador(QWidget* parent, const Marcador& marcador) {
    if (!MarcadoresAvisados(parent).adiciona(marcador))
        MsgBox(parent, naoGravou(), Botoes::Ok, Icone::Exclamacao);
}

// Selects the line that starts verse verso on the page. If the page, the verse number or the
// verse's line is missing, the selection is left alone.
void MarcaVerso(RichTextBox* pagina, int verso) {
    if (!pagina || verso < 1) return;
    pagina->terminaCarga();
    const QString texto = pagina->Text();
    const qsizetype inicio = LinhaDoVerso(texto, 0, texto.size(), verso);
    if (inicio < 0) return;
    // The line ends at the next '\r' or at the end of the text. For example, a start at 120 with
    // '\r' at 185 selects 65 characters.
    qsizetype fim = texto.indexOf(u'\r', inicio);
    if (fim < 0) fim = texto.size();
    pagina->setSelStart(int(inicio));
    pagina->setSelLength(int(fim - inicio));
    pagina->ensureCursorVisible();
}

void AbreMarcador(Abridor* abridor, const Marcador& marcador) {
    if (!abridor) return;
    // MarcaVerso accepts a null page, so a chapter that did not open selects nothing.
    MarcaVerso(abridor->abreCapitulo(marcador.livro, marcador.capitulo), marcador.verso);
}

FrmMarcadores::FrmMarcadores(QWidget* parent)
    : QWidget(parent), marcadores_(MarcadoresAvisados(parent)) {
    setObjectName(QStringLiteral("FrmMarcadores"));
    setWindowTitle(QStringLiteral("Bookmarks"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // Dragging rows reorders the list only. The new order reaches the store through ordemDaLista.
    List1->setDragDropMode(QAbstractItemView::InternalMove);
    List1->setDefaultDropAction(Qt::MoveAction);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only Rename edits, so the editor always starts from the label alone.
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The filter gives the list its Delete, Enter and Alt+arrow keys.
    List1->installEventFilter(this);

    const auto botao = [this](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    CmdAbrir = botao("CmdAbrir", QStringLiteral("&Open"));
    CmdRenomear = botao("CmdRenomear", QStringLiteral("&Rename"));
    CmdApagar = botao("CmdApagar", QStringLiteral("&Delete"));
    CmdSubir = botao("CmdSubir", QStringLiteral("&Up"));
    CmdDescer = botao("CmdDescer", QStringLiteral("Do&wn"));
    CmdExportar = botao("CmdExportar", QStringLiteral("&Export..."));
    CmdImportar = botao("CmdImportar", QStringLiteral("&Import..."));

    auto* coluna = new QVBoxLayout;
    for (QPushButton* b : {CmdAbrir, CmdRenomear, CmdApagar, CmdSubir, CmdDescer})
        coluna->addWidget(b);
    coluna->addStretch();
    coluna->addWidget(CmdExportar);
    coluna->addWidget(CmdImportar);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(List1, 1);
    layout->addLayout(coluna);
    resize(460, 320);

    connect(CmdAbrir, &QPushButton::clicked, this, &FrmMarcadores::abre);
    connect(CmdRenomear, &QPushButton::clicked, this, &FrmMarcadores::renomeia);
    connect(CmdApagar, &QPushButton::clicked, this, &FrmMarcadores::apaga);
    connect(CmdSubir, &QPushButton::clicked, this, [this] { move(-1); });
    connect(CmdDescer, &QPushButton::clicked, this, [this] { move(1); });
    connect(CmdExportar, &QPushButton::clicked, this, &FrmMarcadores::exporta);
    connect(CmdImportar, &QPushButton::clicked, this, &FrmMarcadores::importa);
    connect(List1, &QListWidget::itemDoubleClicked, this, &FrmMarcadores::abre);
    // itemChanged also fires when code sets an item's text; preenchendo_ screens out those
    // changes, from preenche and renomeia.
    connect(List1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (preenchendo_) return;
        const int row = List1->row(item);
        const QString rotulo = item->text().trimmed();
        const Marcador m = item->data(PapelMarcador).value<Marcador>();
        // Queued: the store's change refills the list the editor still belongs to.
        QTimer::singleShot(0, this, [this, row, rotulo, m] {
            // The store may have changed before this runs. The rename is applied only if that row
            // still holds the same place; otherwise it is dropped.
            if (row < marcadores_.lista().size() && marcadores_.lista()[row].mesmoLugar(m))
                confere(marcadores_.renomeia(row, rotulo));
        });
    });
    // A drop inside the list moves its row; the store follows once it settles.
    connect(List1->model(), &QAbstractItemModel::rowsMoved, this,
            [this] { QTimer::singleShot(0, this, &FrmMarcadores::ordemDaLista); });
    // A drop can be reported as an insert. The refill in preenche inserts rows too, but
    // ordemDaLista then finds the store's own order and writes nothing.
    connect(List1->model(), &QAbstractItemModel::rowsInserted, this,
            [this] { QTimer::singleShot(0, this, &FrmMarcadores::ordemDaLista); });
    // An edit left without a change shows the item whole again.
    connect(List1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        editando_ = false;
        QTimer::singleShot(0, this, &FrmMarcadores::preenche);
    });
    // Every store change, whether from this window or elsewhere, rebuilds the list.
    connect(&marcadores_, &Marcadores::mudou, this, &FrmMarcadores::preenche);

    // Esc while a label is being edited leaves the edit, not the window.
    FechaComEsc(this, [this] {
        // Outside an edit, Esc gets true; during an edit, it rebuilds the list, which drops the
        // editor, and gets false.
        if (!editando_) return true;
        preenche();
        List1->setFocus();
        return false;
    });
    preenche();
}

void FrmMarcadores::preenche() {
    preenchendo_ = true;
    // The current row is kept and clamped to the new size. For example, row 5 with 3 items left
    // becomes row 2, and no selection (-1) becomes row 0.
    const int atual = List1->currentRow();
    List1->clear();
    for (const Marcador& m : marcadores_.lista()) {
        auto* item = new QListWidgetItem(m.texto(), List1);
        item->setData(PapelMarcador, QVariant::fromValue(m));
        item->setToolTip(m.referencia());
        // The editable flag is what lets renomeia call editItem, even though no edit triggers are
        // set.
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
    }
    if (List1->count() > 0) List1->setCurrentRow(qBound(0, atual, List1->count() - 1));
    const bool algum = List1->count() > 0;
    // Import stays enabled with an empty list, since it is the way to fill it.
    for (QPushButton* b : {CmdAbrir, CmdRenomear, CmdApagar, CmdSubir, CmdDescer, CmdExportar})
        b->setEnabled(algum);
    preenchendo_ = false;
}

void FrmMarcadores::abre() {
    const int row = List1->currentRow();
    // The row is checked against the store too, in case the list has not yet caught up with it.
    if (row < 0 || row >= marcadores_.lista().size()) return;
    AbreMarcador(abridor(), marcadores_.lista()[row]);
}

void FrmMarcadores::renomeia() {
    QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    // The editor starts from the label alone, not the place shown beside it.
    preenchendo_ = true;
    item->setText(item->data(PapelMarcador).value<Marcador>().rotulo);
    preenchendo_ = false;
    List1->setFocus();
    // Read by the Esc handler, and cleared when the editor closes.
    editando_ = true;
    List1->editItem(item);
}

void FrmMarcadores::apaga() {
    const int row = List1->currentRow();
    if (row < 0) return;
    confere(marcadores_.remove(row));
}

void FrmMarcadores::move(int passo) {
    const int row = List1->currentRow();
    const int para = row + passo;
    // Up on the first row or Down on the last does nothing.
    if (row < 0 || para < 0 || para >= List1->count()) return;
    confere(marcadores_.move(row, para));
    // The selection follows the moved bookmark to its new row.
    List1->setCurrentRow(para);
}

void FrmMarcadores::ordemDaLista() {
    QList<Marcador> ordem;
    for (int i = 0; i < List1->count(); ++i)
        ordem.append(List1->item(i)->data(PapelMarcador).value<Marcador>());
    // A list whose size differs from the store, or whose order already matches it, writes nothing.
    if (ordem.size() != marcadores_.lista().size() || ordem == marcadores_.lista()) return;
    const int atual = List1->currentRow();
    confere(marcadores_.reordena(ordem));
    List1->setCurrentRow(atual);
}

void FrmMarcadores::exporta() {
    const QString sugestao =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("bookmarks.txt"));
    const QString caminho = PedeArquivoSalvar(this, QStringLiteral("Export bookmarks"), sugestao,
                                              QStringLiteral("Bookmarks (*.txt)"));
    if (caminho.isEmpty()) return;
    if (!marcadores_.exporta(caminho))
        MsgBox(this,
               QStringLiteral("The bookmarks could not be written to\n\n%1")
                   .arg(QDir::toNativeSeparators(caminho)),
               Botoes::Ok, Icone::Exclamacao);
}

void FrmMarcadores::importa() {
    const QString caminho =
        PedeArquivoAbrir(this, QStringLiteral("Import bookmarks"),
                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                         QStringLiteral("Bookmarks (*.txt)"));
    if (caminho.isEmpty()) return;
    bool gravado = true;
    // The count is negative when the file cannot be read as bookmarks. gravado turns false when
    // bookmarks were added but could not be saved.
    const int novos = marcadores_.importa(caminho, &gravado);
    if (novos < 0) {
        MsgBox(this,
               QStringLiteral("The file\n\n%1\n\nis not a bookmarks file Lumora can read; "
                              "nothing was imported.")
                   .arg(QDir::toNativeSeparators(caminho)),
               Botoes::Ok, Icone::Exclamacao);
        return;
    }
    // A failed save shows the save warning in place of the count.
    if (!confere(gravado)) return;
    MsgBox(this,
           novos == 1 ? QStringLiteral("1 bookmark was imported.")
                      : QStringLiteral("%1 bookmarks were imported.").arg(novos),
           Botoes::Ok, Icone::Informacao);
}

// Returns its argument, so callers can warn and branch in one step.
bool FrmMarcadores::confere(bool gravado) {
    if (!gravado) MsgBox(this, naoGravou(), Botoes::Ok, Icone::Exclamacao);
    return gravado;
}

// Delete, Enter and Alt+Up/Down on the list are consumed here; any other key goes through the base
// filter.
bool FrmMarcadores::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete) {
            apaga();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            abre();
            return true;
        }
        if (key->modifiers() & Qt::AltModifier &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            move(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
