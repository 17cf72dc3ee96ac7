/*
 * A window listing every note held in an IndiceNotas, searched by words and opened in a reader
 * through Abridor. recarrega asks the index to reload, and rebuilds the rows with preenche only
 * when something changed. preenche builds one row per note in the chosen order and ends by calling
 * filtra, which hides rows the search does not return and updates the total. Each row stores its
 * note's position in the index and its file path. Rows are rebuilt whenever the index reloads, so
 * a stored position never outlives the index it came from.
 */
#include "FrmAnotacoes.h"

#include "foundation/Janela.h"
#include "foundation/Livros.h"
#include "foundation/Mensagem.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The column order must match the order of the header labels set in criaControles.
enum Coluna { ColLivro, ColCapitulo, ColAlterada, ColLinha };
// The position in the index of the note a row shows, and its file.
constexpr int NotaRole = Qt::UserRole + 1;
// The position is valid only for the current contents of the index. The path survives a reload, so
// preenche uses it to reselect the same note.
constexpr int CaminhoRole = Qt::UserRole + 2;

} // namespace

FrmAnotacoes::FrmAnotacoes(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmAnotacoes"));
    // Closing the window deletes it along with its index.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Notes"));
    criaControles();
    resize(720, 460);
    recarrega();
    // Notes written in a reader meanwhile show when the list comes forward.
    AoAtivar(this, [this] {
        recarrega();
        txtProcura->setFocus();
    });
    FechaComEsc(this);
}

void FrmAnotacoes::criaControles() {
    auto* procura = new QLabel(QStringLiteral("Find in the notes:"), this);
    txtProcura = new QLineEdit(this);
    txtProcura->setObjectName(QStringLiteral("txtProcura"));
    txtProcura->setClearButtonEnabled(true);
    txtProcura->setPlaceholderText(QStringLiteral("words the note holds"));
    procura->setBuddy(txtProcura);
    // Every keystroke re-runs the search over all rows.
    connect(txtProcura, &QLineEdit::textChanged, this, &FrmAnotacoes::filtra);

    cboOrdem = new QComboBox(this);
    cboOrdem->setObjectName(QStringLiteral("cboOrdem"));
    cboOrdem->addItems({QStringLiteral("Bible order"), QStringLiteral("Newest first")});
    // A new order rebuilds every row rather than re-sorting them.
    connect(cboOrdem, &QComboBox::currentIndexChanged, this, &FrmAnotacoes::preenche);

    lstNotas = new QTreeWidget(this);
    lstNotas->setObjectName(QStringLiteral("lstNotas"));
    lstNotas->setRootIsDecorated(false);
    lstNotas->setUniformRowHeights(true);
    lstNotas->setAllColumnsShowFocus(true);
    lstNotas->setHeaderLabels({QStringLiteral("Book"), QStringLiteral("Chapter"),
                               QStringLiteral("Changed"), QStringLiteral("First line")});
    lstNotas->header()->setStretchLastSection(true);
    lstNotas->setColumnWidth(ColLivro, 140);
    lstNotas->setColumnWidth(ColCapitulo, 80);
    lstNotas->setColumnWidth(ColAlterada, 130);
    connect(lstNotas, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { lstNotas_Click(item); });
    // Enter on a row opens it as a click does.
    connect(lstNotas, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // A mouse activation already reaches lstNotas_Click through itemClicked. Acting only when
        // no button is held limits this path to the keyboard.
        if (QApplication::mouseButtons() == Qt::NoButton) lstNotas_Click(item);
    });

    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    cmdExportar = new QPushButton(QStringLiteral("Export to RTF…"), this);
    cmdExportar->setObjectName(QStringLiteral("cmdExportar"));
    connect(cmdExportar, &QPushButton::clicked, this, &FrmAnotacoes::cmdExportar_Click);
    cmdRestaurar = new QPushButton(QStringLiteral("Restore from backup…"), this);
    cmdRestaurar->setObjectName(QStringLiteral("cmdRestaurar"));
    connect(cmdRestaurar, &QPushButton::clicked, this, [this] {
        // The list reloads after the restore attempt, even when there is no Abridor.
        if (Abridor* a = abridor()) a->restauraNotas();
        recarrega();
    });

    auto* top = new QHBoxLayout;
    top->addWidget(procura);
    top->addWidget(txtProcura, 1);
    top->addWidget(cboOrdem);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblTotal, 1);
    bottom->addWidget(cmdExportar);
    bottom->addWidget(cmdRestaurar);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 6);
    main->addLayout(top);
    main->addWidget(lstNotas, 1);
    main->addLayout(bottom);
}

void FrmAnotacoes::recarrega() {
    // carrega() always runs first. The row-count check still forces a rebuild when it reports no
    // change, for example with 0 rows and 12 notes in the index.
    if (indice_.carrega() || lstNotas->topLevelItemCount() != indice_.notas().size()) preenche();
}

void FrmAnotacoes::preenche() {
    // The path of the current row is read before clear() deletes the items.
    const QString keep = lstNotas->currentItem()
                             ? lstNotas->currentItem()->data(0, CaminhoRole).toString()
                             : QString();
    // The item this points to is about to be deleted, so the double-click guard starts over.
    ultimoItem_ = nullptr;
    // Repainting is paused while the whole list is cleared and refilled.
    lstNotas->setUpdatesEnabled(false);
    lstNotas->clear();
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
    QList<QTreeWidgetItem*> items;
    const auto order =
        indice_.ordem(cboOrdem->currentIndex() == 1 ? OrdemNotas::Data : OrdemNotas::Biblia);
    items.reserve(order.size());
    QTreeWidgetItem* current = nullptr;
    for (const int i : order) {
        const NotaIndexada& n = indice_.notas()[i];
        auto* item = new QTreeWidgetItem(
            {NomeLivro(n.livro).trimmed(),
             n.capitulo > 0 ? QString::number(n.capitulo) : QStringLiteral("Introduction"),
             n.alterada.toString(format),
             n.ilegivel ? QStringLiteral("(cannot be read)") : n.primeiraLinha});
        item->setData(0, NotaRole, i);
        item->setData(0, CaminhoRole, n.caminho);
        item->setToolTip(ColLinha, n.texto.left(600));
        if (n.caminho == keep) current = item;
        items << item;
    }
    lstNotas->addTopLevelItems(items);
    if (current) lstNotas->setCurrentItem(current);
    lstNotas->setUpdatesEnabled(true);
    // New rows get the current search applied at once.
    filtra();
}

void FrmAnotacoes::filtra() {
    const QString termo = txtProcura->text();
    // busca returns index positions; this turns them into one flag per note, so each row is
    // checked in constant time.
    QList<bool> matches(indice_.notas().size(), false);
    for (const int i : indice_.busca(termo, OrdemNotas::Biblia))
        matches[i] = true;
    int shown = 0;
    for (int row = 0; row < lstNotas->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = lstNotas->topLevelItem(row);
        // value() gives false for a position outside the flags, so such a row stays hidden.
        const bool match = matches.value(item->data(0, NotaRole).toInt());
        item->setHidden(!match);
        shown += match;
    }
    const int total = int(indice_.notas().size());
    // With a blank search the label shows the total only; otherwise it shows, for example, "3 of
    // 12 notes hold "grace"".
    if (termo.trimmed().isEmpty())
        lblTotal->setText(total == 1 ? QStringLiteral("1 note")
                                     : QStringLiteral("%1 notes").arg(total));
    else
        lblTotal->setText(QStringLiteral("%1 of %2 notes hold \"%3\"")
                              .arg(shown)
                              .arg(total)
                              .arg(termo.trimmed()));
    // Export depends on the index, not on the search, so it stays enabled when every row is
    // hidden.
    cmdExportar->setEnabled(total > 0);
}

int FrmAnotacoes::linhasVisiveis() const {
    int shown = 0;
    for (int row = 0; row < lstNotas->topLevelItemCount(); ++row)
        shown += !lstNotas->topLevelItem(row)->isHidden();
    return shown;
}

void FrmAnotacoes::lstNotas_Click(QTreeWidgetItem* item) {
    if (!item) return;
    // A double click emits itemClicked twice. A second click on the same row within the system's
    // double-click interval is dropped, so only one reader opens.
    if (item == ultimoItem_ && ultimoClique_.isValid() &&
        ultimoClique_.elapsed() < QApplication::doubleClickInterval())
        return;
    ultimoItem_ = item;
    ultimoClique_.start();
    const NotaIndexada& n = indice_.notas()[item->data(0, NotaRole).toInt()];
    if (Abridor* a = abridor()) a->abreNota(n.livro, n.capitulo);
}

void FrmAnotacoes::cmdExportar_Click() {
    // Reloading first makes the export include notes saved since the list was last refreshed.
    recarrega();
    const QString target = PedeArquivoSalvar(this, QStringLiteral("Export all notes"),
                                             QDir::home().filePath(QStringLiteral("notes.rtf")),
                                             QStringLiteral("Rich text (*.rtf)"));
    // An empty path means the save dialog was cancelled.
    if (target.isEmpty()) return;
    const QByteArray rtf = NotasEmRtf(indice_);
    QSaveFile file(target);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves any existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size() || !file.commit()) {
        MsgBox(this,
               QStringLiteral("The notes could not be exported to\n%1\n\n%2")
                   .arg(QDir::toNativeSeparators(target), file.errorString()),
               Botoes::Ok, Icone::Exclamacao, QStringLiteral("Notes"));
        return;
    }
    // The count covers every note in the index, whatever the search hides.
    const int total = int(indice_.notas().size());
    MsgBox(this,
           QStringLiteral("%1 exported to\n%2")
               .arg(total == 1 ? QStringLiteral("1 note") : QStringLiteral("%1 notes").arg(total),
                    QDir::toNativeSeparators(target)),
           Botoes::Ok, Icone::Informacao, QStringLiteral("Notes"));
}
