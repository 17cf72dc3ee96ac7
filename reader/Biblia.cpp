/*
 * The reader window: a book list (Old Testament rows, a separator row, New Testament rows), a
 * chapter combo where 0 is the book's introduction, the page pane, a title bar with history and a
 * go-to box, and a note pane under the page. Picking a book rebuilds the combo and reaches
 * MudaCapitulo through Combo1_Click. MudaCapitulo first saves the open note with SalvarNota and
 * refuses the move when that is cancelled; it then loads the page and its note. Then the visit is
 * recorded and the note markers refresh. nota_ holds the open note's path, its disk mark and the
 * document as loaded, so only real edits are written and changes made on disk meanwhile are
 * caught. semHistorico_, digitando_ and carregandoNota_ are set around calls so the handlers these
 * calls set off know why they run.
 */
#include "Biblia.h"

#include "FrmMarcadores.h"
#include "CaixaReferencia.h"
#include "AnotacoesLogica.h"
#include "Notas.h"
#include "Pagina.h"
#include "foundation/FrmBib.h"
#include "foundation/FrmDica.h"
#include "foundation/Janela.h"
#include "foundation/Livros.h"
#include "foundation/Mensagem.h"
#include "foundation/PalavrasQuentes.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

QString booksDat() {
    return QDir(PastaPrograma()).filePath(QStringLiteral("Books.dat"));
}

// Set on the rows of List1 and Combo1 whose pages have a note.
constexpr int TemNotaRole = Qt::UserRole + 1;

// A dot at the right end of a row whose book has a note, in the row's own
// text colour so it reads in every skin.
void marcaNota(QPainter* painter, const QStyleOptionViewItem& option) {
    // The dot's size is a quarter of the row height but at least 4 px: a 20 px row gives 5 px. It
    // is centred vertically, 4 px in from the right edge.
    const QRect r = option.rect;
    const int d = qMax(4, r.height() / 4);
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawEllipse(QRect(r.right() - d - 4, r.center().y() - d / 2, d, d));
    painter->restore();
}

// The row between the testaments is drawn as a rule across the list, not as
// its line of underscores, which no width of the panel holds whole.
class Separador final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Every other row is painted normally and then gets the note dot when the row is marked.
        if (index.row() != PosicaoSeparador) {
            QStyledItemDelegate::paint(painter, option, index);
            if (index.data(TemNotaRole).toBool()) marcaNota(painter, option);
            return;
        }
        const QRect r = option.rect;
        const int y = r.center().y();
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Text), 1));
        painter->drawLine(r.left() + 2, y, r.right() - 2, y);
        painter->restore();
    }
};

// Restored on the status line by avisa each time a page is shown.
const QString kTeclas =
    QStringLiteral("Key Up and Down: Book     Key Left and Right: Chapter     Ctrl+N: Annotations");

} // namespace

LinhaElidida::LinhaElidida(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setToolTip(text);
}

// Tried in three steps: the whole text when it fits; then every run of three or more spaces cut to
// three (kTeclas separates its parts with five); then that shorter text elided at the right. The
// width is the contents width less the margin on both sides.
QString LinhaElidida::textoVisivel() const {
    const int width = contentsRect().width() - 2 * margin();
    const QFontMetrics metrics = fontMetrics();
    if (metrics.horizontalAdvance(text()) <= width) return text();
    QString narrow = text();
    narrow.replace(QRegularExpression(QStringLiteral(" {3,}")), QStringLiteral("   "));
    if (metrics.horizontalAdvance(narrow) <= width) return narrow;
    return metrics.elidedText(narrow, Qt::ElideRight, width);
}

// Returning only "Key…" as the minimum width lets the layout shrink the window past the full
// text's length.
QSize LinhaElidida::minimumSizeHint() const {
    // Any width will do: the text gives way.
    return {fontMetrics().horizontalAdvance(QStringLiteral("Key…")),
            QLabel::minimumSizeHint().height()};
}

// Draws textoVisivel instead of QLabel's own painting, so the text shortens with the width and
// never widens the window.
void LinhaElidida::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, r, int(alignment()), palette(), isEnabled(), textoVisivel(),
                          foregroundRole());
}

Biblia::Biblia(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Biblia"));
    setAttribute(Qt::WA_DeleteOnClose);
    criaControles();
    criaLayout();
    preencheLista();
    // Giving the window focus sends it to the book box.
    setFocusProxy(Text1);
    // Whenever the reader comes forward, typing goes to the book box.
    AoAtivar(this, [this] {
        Text1->setFocus();
        // Another reader may have written or deleted notes meanwhile.
        marcaNotas();
    });
    resize(760, 560);
    // Genesis, with its introduction.
    List1->setCurrentRow(0);
}

void Biblia::criaControles() {
    // Items are added as 0..MaxCapitulos, so the combo index is also the chapter number.
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    QFont comboFont = Combo1->font();
    comboFont.setPointSize(14);
    comboFont.setBold(true);
    Combo1->setFont(comboFont);
    Combo1->setMinimumContentsLength(3);
    Combo1->setToolTip(QStringLiteral("Chapter (0 = introduction)"));
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });

    struct Botao {
        const char* icon;
        QStyle::StandardPixmap fallback;
        const char* tip;
    };
    // A button's index in this table is the index Icones_Click receives, so the order must match
    // that switch.
    const Botao botoes[9] = {
        {"document-edit", QStyle::SP_FileDialogDetailedView, "Annotations for: "},
        {"document-export", QStyle::SP_DialogSaveButton, "Export to Microsoft Word"},
        {"go-previous", QStyle::SP_ArrowBack, "Previous"},
        {"go-next", QStyle::SP_ArrowForward, "Next"},
        {"roll", QStyle::SP_BrowserReload, "Open in any page"},
        {"bookmark-new", QStyle::SP_DialogYesButton, "Box of Promises"},
        {"edit-copy", QStyle::SP_FileDialogContentsView, "Copy to memory"},
        {"document-print", QStyle::SP_ComputerIcon, "Print current text"},
        {"help-hint", QStyle::SP_MessageBoxQuestion, "Clue"},
    };
    for (int i = 0; i < 9; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Icones%1").arg(i));
        b->setIcon(IconeTema(botoes[i].icon, botoes[i].fallback, this));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        b->setToolTip(QString::fromUtf8(botoes[i].tip));
        connect(b, &QToolButton::clicked, this, [this, i] { Icones_Click(i); });
        Icones[size_t(i)] = b;
    }

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFocusPolicy(Qt::StrongFocus);
    Label2 = new QLabel(Picture2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    // Index 0 steps back and 1 steps forward. NoFocus keeps the keyboard where it was.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(Picture2);
        b->setObjectName(QStringLiteral("ImgCap%1").arg(i));
        b->setArrowType(i == 0 ? Qt::LeftArrow : Qt::RightArrow);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(i == 0 ? QStringLiteral("Previous") : QStringLiteral("Next"));
        connect(b, &QToolButton::clicked, this, [this, i] { ImgCap_Click(i); });
        ImgCap[size_t(i)] = b;
    }

    // Never shown: it is only filled to print a page (Icones_Click case 7).
    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->hide();
    RichTextBox2 = new RichTextBox(this);
    LigaPalavrasQuentes(RichTextBox2, this);
    RichTextBox2->setObjectName(QStringLiteral("RichTextBox2"));
    RichTextBox2->setLocked(true);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setItemDelegate(new Separador(List1));
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    Label5 = new QLabel(QStringLiteral("Digite o nome do livro:"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    connect(Text1, &QLineEdit::textEdited, this, [this] { Text1_Change(); });

    Label3 = new LinhaElidida(kTeclas, this);
    Label3->setObjectName(QStringLiteral("Label3"));

    PicAnota = new QWidget(this);
    PicAnota->setObjectName(QStringLiteral("PicAnota"));
    Rich3 = new RichTextBox(PicAnota);
    Rich3->setObjectName(QStringLiteral("Rich3"));
    // Only the user's edits make undo steps; loading a note makes none.
    connect(Rich3, &RichTextBox::passoDeEdicao, this, [this] {
        if (!carregandoNota_) notaEditada();
    });
    // Slots 0, 1 and 5 are placeholders that keep the indexes in step with Icones2_Click's cases;
    // only 2, 3, 4, 6, 7 and 8 get buttons.
    const Botao notas[9] = {
        {"", QStyle::SP_CustomBase, ""},
        {"", QStyle::SP_CustomBase, ""},
        {"format-text-bold", QStyle::SP_FileDialogDetailedView, "Font"},
        {"document-print", QStyle::SP_ComputerIcon, "Print this annotation"},
        {"format-text-color", QStyle::SP_DesktopIcon, "Colour"},
        {"", QStyle::SP_CustomBase, ""},
        {"edit-delete", QStyle::SP_TrashIcon, "Delete this annotation"},
        {"go-up", QStyle::SP_ArrowUp, "Previous annotated page"},
        {"go-down", QStyle::SP_ArrowDown, "Next annotated page"},
    };
    for (int i : {2, 3, 4, 6, 7, 8}) {
        auto* b = new QToolButton(PicAnota);
        b->setObjectName(QStringLiteral("Icones2_%1").arg(i));
        b->setIcon(IconeTema(notas[i].icon, notas[i].fallback, this));
        b->setAutoRaise(true);
        b->setToolTip(QString::fromUtf8(notas[i].tip));
        // Clicking leaves the focus in Rich3, and Icones2_Click checks that to start the font and
        // colour dialogs from the selection.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, i] { Icones2_Click(i); });
        Icones2[size_t(i)] = b;
    }
    PicAnota->hide();

    Voltar = new QToolButton(Picture2);
    Voltar->setObjectName(QStringLiteral("Voltar"));
    Voltar->setToolTip(QStringLiteral("Back (Alt+Left)"));
    Avancar = new QToolButton(Picture2);
    Avancar->setObjectName(QStringLiteral("Avancar"));
    Avancar->setToolTip(QStringLiteral("Forward (Alt+Right)"));
    // Both buttons start disabled until atualizaHistorico finds history to walk. The lambda
    // captures b to tell the two apart.
    for (auto [b, icon, fallback] :
         {std::tuple{Voltar, "go-previous-view", QStyle::SP_ArrowBack},
          std::tuple{Avancar, "go-next-view", QStyle::SP_ArrowForward}}) {
        b->setIcon(IconeTema(icon, fallback, this));
        b->setIconSize(QSize(20, 20));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(false);
        connect(b, &QToolButton::clicked, this,
                [this, b] { passoHistorico(b == Voltar ? -1 : 1); });
    }
    IrPara = new CaixaReferencia(Picture2);
    // It asks the layout for no width: ajustaTitulo hides it rather than
    // let it squeeze the title.
    IrPara->setMinimumWidth(1);
    IrPara->setMaximumWidth(200);
    connect(IrPara, &CaixaReferencia::referenciaPedida, this, &Biblia::irPara);

    Command1 = new QPushButton(QStringLiteral("init"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The window sees keys before its controls.
    installEventFilter(this);
    // Only the widgets existing at this point are filtered. The filter also sees Picture2's
    // resizes, which ajustaTitulo needs.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    FechaComEsc(this);
}

void Biblia::criaLayout() {
    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(2);
    toolbar->addWidget(Combo1);
    toolbar->addSpacing(8);
    for (QToolButton* b : Icones)
        toolbar->addWidget(b);
    toolbar->addStretch(1);

    // Back and Forward at the left, the go-to box at the right, in sides of
    // equal stretch so the title stays in the middle. The toolbar above has
    // no room left at the narrow width a reader keeps.
    auto* title = new QGridLayout(Picture2);
    title->setContentsMargins(4, 2, 4, 2);
    title->setHorizontalSpacing(4);
    auto* history = new QHBoxLayout;
    history->setSpacing(0);
    history->addWidget(Voltar);
    history->addWidget(Avancar);
    title->addLayout(history, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(ImgCap[0]);
    arrows->addWidget(Label2);
    arrows->addWidget(ImgCap[1]);
    title->addLayout(arrows, 0, 1, Qt::AlignCenter);
    title->addWidget(IrPara, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    title->setColumnStretch(0, 1);
    title->setColumnStretch(2, 1);

    auto* notes = new QVBoxLayout(PicAnota);
    notes->setContentsMargins(0, 4, 0, 0);
    auto* notesBar = new QHBoxLayout;
    for (int i : {2, 3, 4, 6, 7, 8})
        notesBar->addWidget(Icones2[size_t(i)]);
    notesBar->addStretch(1);
    notes->addLayout(notesBar);
    notes->addWidget(Rich3, 1);

    auto* left = new QVBoxLayout;
    // The page pane takes three parts of the height and the note pane one.
    left->addWidget(RichTextBox2, 3);
    left->addWidget(PicAnota, 1);

    auto* books = new QVBoxLayout;
    books->addWidget(Label5);
    books->addWidget(Text1);
    books->addWidget(List1, 1);
    auto* booksPanel = new QWidget(this);
    booksPanel->setObjectName(QStringLiteral("PicListMax"));
    booksPanel->setLayout(books);
    books->setContentsMargins(0, 0, 0, 0);
    // At this fixed width the separator row's 34 underscores do not fit, which is why Separador
    // draws a rule instead.
    booksPanel->setFixedWidth(190);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addWidget(booksPanel);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 2);
    main->setSpacing(3);
    main->addLayout(toolbar);
    main->addWidget(Picture2);
    main->addLayout(middle, 1);
    main->addWidget(Label3);
}

void Biblia::preencheLista() {
    // Without the blocker each addItem could start List1_Click before the constructor picks the
    // first row.
    const QSignalBlocker block(List1);
    for (int i = 1; i <= LivrosNoVelho; ++i)
        List1->addItem(LivrosVelho(i));
    List1->addItem(QString(34, u'_'));
    // Neither a click nor a key stops on the separator.
    List1->item(PosicaoSeparador)->setFlags(Qt::NoItemFlags);
    for (int i = 1; i <= LivrosNoNovo; ++i)
        List1->addItem(LivrosNovo(i));
}

// The folder is read on every call. Each file name in it parses, because ArquivosComNota keeps
// only names PaginaDoArquivo accepts, so the dereference below has a value. A row is touched only
// when its marked state changes.
void Biblia::marcaNotas() {
    const QSet<QString> files = ArquivosComNota();
    QSet<int> books;
    for (const QString& file : files)
        books.insert(PaginaDoArquivo(file)->livro);
    QFont bold = List1->font();
    bold.setBold(true);
    for (int row = 0; row < List1->count(); ++row) {
        const bool has = row != PosicaoSeparador && books.contains(LivroDaPosicao(row));
        QListWidgetItem* item = List1->item(row);
        if (item->data(TemNotaRole).toBool() == has) continue;
        item->setData(TemNotaRole, has);
        item->setData(Qt::FontRole, has ? QVariant(bold) : QVariant());
        item->setToolTip(has ? QStringLiteral("Has notes") : QString());
    }
    QFont boldCombo = Combo1->font();
    boldCombo.setBold(true);
    QFont plain = boldCombo;
    plain.setWeight(QFont::Normal);
    for (int k = 0; k < Combo1->count(); ++k) {
        QString title = TituloDaPagina(posicaoAtual_, k);
        // A page counts as having a note when its title, passed through tiraespaco, names a note
        // file. The separator row never has one.
        const bool has = posicaoAtual_ != PosicaoSeparador && files.contains(tiraespaco(title));
        Combo1->setItemData(k, has, TemNotaRole);
        // The list is bold as a whole; a page with a note stands out as the
        // only bold entries when the list drops down.
        Combo1->setItemData(k, has ? boldCombo : plain, Qt::FontRole);
        Combo1->setItemData(k, has ? QStringLiteral("Has a note") : QVariant(), Qt::ToolTipRole);
    }
}

void Biblia::recarregaNota() {
    // A copy: ExibeNota starts by clearing the note it is handed.
    const QString path = nota_.caminho;
    if (!path.isEmpty()) ExibeNota(path);
    marcaNotas();
}

QString Biblia::titulo() const {
    return Label2->text();
}

// The title's width decides how much room the side columns get, so every new title is fitted
// again.
void Biblia::defineTitulo(const QString& title, int pointSize) {
    QFont f = Label2->font();
    f.setPointSize(pointSize);
    f.setBold(true);
    Label2->setFont(f);
    Label2->setText(title);
    ajustaTitulo();
}

// Worked case: a 600 px bar with 8 px of margins and a 300 px middle leaves livre = 292. With Back
// and Forward 50 px together, the box needs 2 × max(50, 90) = 180 and stays, and the history
// buttons need 100. At livre = 150 the box is hidden but Back and Forward stay.
void Biblia::ajustaTitulo() {
    // The title bar's sides are equal, so each must hold the wider of Back
    // and Forward and the go-to box; where the title leaves no room for the
    // box it steps aside (the main window's box still goes anywhere), and
    // where it leaves none for Back and Forward they do too.
    auto* grade = qobject_cast<QGridLayout*>(Picture2->layout());
    if (!grade) return;
    const QMargins m = grade->contentsMargins();
    // The arrows' own gaps and the two between the columns.
    const int folga =
        2 * style()->layoutSpacing(QSizePolicy::ToolButton, QSizePolicy::Label, Qt::Horizontal) +
        2 * grade->horizontalSpacing() + 12;
    const int meio = ImgCap[0]->sizeHint().width() + Label2->sizeHint().width() +
                     ImgCap[1]->sizeHint().width() + folga;
    constexpr int caixaMinima = 90;
    const int historia = Voltar->sizeHint().width() + Avancar->sizeHint().width();
    const int livre = Picture2->width() - m.left() - m.right() - meio;
    IrPara->setVisible(livre >= 2 * qMax(historia, caixaMinima));
    // In the narrowest readers only Alt+Left and Alt+Right are left.
    Voltar->setVisible(livre >= 2 * historia);
    // isVisibleTo reads the state just set even while the window itself is not shown.
    Avancar->setVisible(Voltar->isVisibleTo(Picture2));
}

// The separator row, or a save that was cancelled, puts the old row back with signals blocked, so
// no second click handler runs. Selecting the current row again does not save. The combo is
// refilled quietly and Combo1_Click is called once by hand.
void Biblia::List1_Click() {
    const int row = List1->currentRow();
    if (row < 0) return;
    if (row == PosicaoSeparador || (row != posicaoAtual_ && !SalvarNota())) {
        const QSignalBlocker block(List1);
        List1->setCurrentRow(posicaoAtual_);
        return;
    }
    posicaoAtual_ = row;
    MaxCapitulos = CapitulosDaPosicao(row);
    CapituloAtual = 0;
    {
        const QSignalBlocker block(Combo1);
        Combo1->clear();
        for (int k = 0; k <= MaxCapitulos; ++k)
            Combo1->addItem(QString::number(k));
        Combo1->setCurrentIndex(0);
    }
    Combo1_Click();
}

// A refused move puts the old chapter back in the combo. Focus goes to the title bar, except while
// typing in the book box, which must keep the keyboard for the next letter.
void Biblia::Combo1_Click() {
    const int chapter = Combo1->currentIndex();
    if (chapter < 0) return;
    if (!MudaCapitulo(chapter)) {
        const QSignalBlocker block(Combo1);
        Combo1->setCurrentIndex(CapituloAtual);
        return;
    }
    Icones[0]->setToolTip(QStringLiteral("Annotations for: ") + titulo());
    Icones[7]->setToolTip(QStringLiteral("Print ") + titulo());
    registraPagina();
    marcaNotas();
    if (!digitando_) Picture2->setFocus();
}

// Skipped while semHistorico_ is set, because vaiPara and passoHistorico record a move once
// themselves. The second argument tells visita that this visit and the one before both came from
// typing.
void Biblia::registraPagina() {
    if (semHistorico_) return;
    historico_.visita({posicaoAtual_, CapituloAtual}, digitando_ && ultimaDigitada_);
    ultimaDigitada_ = digitando_;
    atualizaHistorico();
}

void Biblia::atualizaHistorico() {
    Voltar->setEnabled(historico_.podeVoltar());
    Avancar->setEnabled(historico_.podeAvancar());
}

// History is moved first, and the page is reached with recording off, so vaiPara's registraPagina
// returns early. ultimaDigitada_ is cleared so the next typed visit is not treated as following a
// typed one.
void Biblia::passoHistorico(int passo) {
    const auto alvo = historico_.passo(passo);
    if (!alvo) return;
    {
        const QScopedValueRollback quiet(semHistorico_, true);
        vaiPara(alvo->posicao, alvo->capitulo);
    }
    // The note of the page left could not be saved: the reader stayed.
    if (posicaoAtual_ != alvo->posicao || CapituloAtual != alvo->capitulo) historico_.passo(-passo);
    ultimaDigitada_ = false;
    atualizaHistorico();
}

void Biblia::avisa(const QString& text) {
    Label3->setText(text);
    Label3->setToolTip(text);
}

// Returns false for an unusable reference, or when the move was refused because the note could not
// be saved. A chapter past the end is clamped: asking for chapter 9 of a five-chapter book shows
// chapter 5, warns and returns true.
bool Biblia::irPara(const Referencia& r) {
    if (!r.valida() || r.livro < 1 || r.livro > TotalLivros) return false;
    const int capitulos = Capitulos(r.livro);
    const int k = qMin(r.capitulo, capitulos);
    mostraCapitulo(r.livro, k);
    if (LivroDaPosicao(posicaoAtual_) != r.livro || CapituloAtual != k) return false;
    const QString livro = NomeLivro(r.livro);
    if (r.capitulo > capitulos) {
        avisa(QStringLiteral("%1 has %2 chapters; chapter %3 is past its end.")
                  .arg(livro)
                  .arg(capitulos)
                  .arg(r.capitulo));
        return true;
    }
    // A reference with no verse stops at the chapter.
    if (r.primeiro < 1) return true;
    const QString text = RichTextBox2->Text();
    const int ultimo = UltimoVerso(text);
    const auto spans = VersosNaPagina(text, r);
    // The warning names the first verse when nothing matched, and the last asked for when only the
    // range's end is past the chapter. Whatever spans were found are still marked.
    if (spans.isEmpty() || (r.forma == Referencia::Forma::Intervalo && r.ultimo > ultimo) ||
        (r.forma == Referencia::Forma::Par && r.ultimo > ultimo))
        avisa(QStringLiteral("%1 %2 ends at verse %3; verse %4 is past its end.")
                  .arg(livro)
                  .arg(k)
                  .arg(ultimo)
                  .arg(spans.isEmpty() ? r.primeiro : r.ultimo));
    marcaVersos(spans);
    return true;
}

// Extra selections colour the text without changing the document or the user's selection. An empty
// list clears the marks of an earlier reference.
void Biblia::marcaVersos(const QList<QPair<qsizetype, qsizetype>>& spans) {
    QList<QTextEdit::ExtraSelection> marks;
    for (const auto& [inicio, fim] : spans) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(RichTextBox2->document());
        mark.cursor.setPosition(RichTextBox2->documentPosition(int(inicio)));
        mark.cursor.setPosition(RichTextBox2->documentPosition(int(fim)), QTextCursor::KeepAnchor);
        mark.format.setBackground(palette().color(QPalette::Highlight));
        mark.format.setForeground(palette().color(QPalette::HighlightedText));
        marks << mark;
    }
    RichTextBox2->setExtraSelections(marks);
    if (spans.isEmpty()) return;
    // The first verse at the top of the pane, with a line of the text before it.
    RichTextBox2->setSelStart(int(spans.first().first));
    QScrollBar* bar = RichTextBox2->verticalScrollBar();
    const int linha = RichTextBox2->fontMetrics().lineSpacing();
    // Scrolls by the cursor's offset less one line, so the verse sits one line below the top of
    // the pane.
    bar->setValue(bar->value() + RichTextBox2->cursorRect().top() - linha);
}

// Returns false only when the open note could not be saved. Chapter 0 always loads again, even
// when it is the current chapter. Book names of 17 characters or more get a 10 pt introduction
// title instead of 14 pt.
bool Biblia::MudaCapitulo(int chapter) {
    if (chapter != 0 && chapter == CapituloAtual) return true;
    if (!SalvarNota()) return false;

    RichTextBox1->clear();
    RichTextBox2->clear();
    const int n = LivroDaPosicao(posicaoAtual_);
    const bool novo = posicaoAtual_ >= 40;

    if (chapter == 0) {
        CapituloAtual = 0;
        const Pagina intro = ComporIntroducao(booksDat(), n);
        if (intro.valida() && posicaoAtual_ != PosicaoSeparador) {
            const QString name = NomeLivro(n);
            defineTitulo(intro.titulo, name.size() >= 17 ? 10 : 14);
            setWindowTitle(intro.titulo + QStringLiteral(" - Coment"));
            ExibeNota(ArquivoNota(intro.titulo));
            mostraPagina(intro);
            return true;
        }
        // The New Testament reader looks for the introduction's note even
        // when there is no introduction.
        if (novo) ExibeNota(ArquivoNota(NomeLivro(n).trimmed().toUpper()));
        // A book without an introduction opens at chapter 1.
        chapter = 1;
    }

    CapituloAtual = chapter;
    // The separator row has no chapters, so an empty page is taken and semPagina shows the title
    // alone.
    const Pagina page = posicaoAtual_ == PosicaoSeparador
                            ? Pagina{}
                            : ComporCapitulo(FrmBib::instance(), n, chapter);
    if (!page.valida()) {
        semPagina(TituloDaPagina(posicaoAtual_, chapter));
        return true;
    }
    defineTitulo(page.titulo, 14);
    setWindowTitle(page.titulo);
    ExibeNota(ArquivoNota(page.titulo));
    mostraPagina(page);
    return true;
}

// A chapter the text lacks: its own title over an empty pane, and no note,
// so nothing of the page shown before is taken for it.
void Biblia::semPagina(const QString& title) {
    avisa(kTeclas);
    RichTextBox2->setExtraSelections({});
    defineTitulo(title, 14);
    setWindowTitle(title);
    const QScopedValueRollback loading(carregandoNota_, true);
    // An empty note path makes SalvarNota, AbreNotas and marcaPagina do nothing on this page.
    nota_ = NotaAberta{};
    Rich3->clear();
    PicAnota->hide();
}

void Biblia::mostraPagina(const Pagina& page) {
    avisa(kTeclas);
    RichTextBox2->setExtraSelections({});
    RichTextBox2->setRichDoc(page.doc);
    RichTextBox2->setSelStart(0);
}

// carregandoNota_ stays set for the whole call, so the edit steps that loading emits are not taken
// as the user's. When there is no file, the pane is hidden and the empty document becomes the
// base.
void Biblia::ExibeNota(const QString& path) {
    const QScopedValueRollback loading(carregandoNota_, true);
    nota_ = NotaAberta{};
    nota_.caminho = path;
    QFile file(path);
    if (!QFileInfo(path).isFile()) {
        Rich3->clear();
        nota_.base = Rich3->toRichDoc();
        PicAnota->hide();
        return;
    }
    QByteArray data;
    const bool read = file.open(QIODevice::ReadOnly) && (data = file.readAll(), true) &&
                      file.error() == QFileDevice::NoError;
    // When the read fails, the mark still records the file as there, with its size, so a later
    // save is checked against the disk.
    nota_.marca = read ? MarcaDosBytes(data) : MarcaNota{true, file.size(), {}};
    switch (read ? TipoDoConteudo(data) : TipoNota::Ilegivel) {
    case TipoNota::Rtf:
        Rich3->setRichDoc(
            LeRtf(data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data, &nota_.perdidos));
        break;
    case TipoNota::Texto:
        Rich3->setText(TextoDoConteudo(data));
        break;
    case TipoNota::Ilegivel:
        // Shown empty, and kept on disk unless a new note replaces it.
        nota_.ilegivel = true;
        Rich3->clear();
        break;
    }
    Rich3->setSelStart(0);
    // The selection runs past the end of the text, so the indents reach every paragraph.
    Rich3->setSelLength(Rich3->Text().size() + 1000);
    Rich3->setSelIndent(80);
    Rich3->setSelRightIndent(50);
    Rich3->setSelStart(0);
    // Undo cannot step back past the loaded note.
    Rich3->document()->clearUndoRedoStacks();
    // The base is taken after the indents are applied, so they alone never count as a change.
    nota_.base = Rich3->toRichDoc();
    PicAnota->show();
}

void Biblia::notaEditada() {
    // The warning comes once per opened note, and only when the note holds parts the panel drops
    // or could not be read.
    if ((nota_.perdidos.isEmpty() && !nota_.ilegivel) || nota_.avisado) return;
    nota_.avisado = true;
    const QString original =
        QFileInfo(ArquivoAoLado(nota_.caminho, QStringLiteral("orig"))).fileName();
    const QString text =
        nota_.ilegivel
            ? QStringLiteral("The note file of this page could not be read. What you write "
                             "replaces it when the note is saved; the old file is kept beside it "
                             "as %1.")
                  .arg(original)
            : QStringLiteral("This note holds what the notes panel cannot show (%1). It will be "
                             "dropped when the note is saved; the original is kept beside it as "
                             "%2.")
                  .arg(nota_.perdidos.join(QStringLiteral(", ")), original);
    // After the key that made the edit has done its work.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            MsgBox(this, text, Botoes::Ok, Icone::Informacao, QStringLiteral("Annotations"));
        },
        Qt::QueuedConnection);
}

// Unchanged placeholder text from AbreNotas counts as an empty note. Returns false only when the
// user cancels; a save, a discard, or nothing to save gives true. Example: opening a page without
// a note and typing nothing is empty with no file on disk, so nothing is written.
bool Biblia::SalvarNota() {
    if (Rich3->Text() == TextoPadraoNota()) Rich3->clear();
    if (PicAnota->isHidden() || nota_.caminho.isEmpty()) return true;
    const QString path = nota_.caminho;
    const RichDoc atual = Rich3->toRichDoc();
    const bool vazia = atual.plainText().trimmed().isEmpty();
    // Only what the user changed is written: viewing a note never rewrites it.
    const bool mudou = nota_.apagar || (nota_.marca.existe ? atual != nota_.base : !vazia);
    if (!mudou) return true;

    Desfecho result;
    const MarcaNota disco = MarcaDoArquivo(path);
    // A mark that differs from the one taken at load means the file changed on disk since then,
    // and the user must choose.
    if (disco != nota_.marca)
        result = conflito(path, disco, atual, vazia);
    else
        result = gravaNota(path, vazia ? QByteArray() : Rich3->TextRTF(), vazia);
    switch (result) {
    case Desfecho::Gravado:
        return true;
    case Desfecho::Descartado:
        // The panel shows again what the file holds.
        ExibeNota(path);
        return true;
    case Desfecho::Cancelado:
        break;
    }
    return false;
}

// The copy beside the note is made once per opened note, and only when saving would lose content:
// dropped parts, or an unreadable file.
bool Biblia::guardaOriginal(const QString& path) {
    if ((nota_.perdidos.isEmpty() && !nota_.ilegivel) || nota_.originalGuardado ||
        !QFile::exists(path))
        return true;
    if (!QFile::copy(path, ArquivoAoLado(path, QStringLiteral("orig")))) return false;
    nota_.originalGuardado = true;
    return true;
}

// With the mark and base updated, the next SalvarNota finds no change and no conflict.
void Biblia::marcaGravada(const QString& path) {
    nota_.marca = MarcaDoArquivo(path);
    nota_.base = Rich3->toRichDoc();
    nota_.apagar = false;
}

// Loops until a write succeeds or a choice ends it. Closing the dialog (choice < 0) cancels. The
// path may be the conflict copy; only the page's own file takes an original copy and refreshes the
// marks. A delete succeeds when the file is already gone.
Biblia::Desfecho Biblia::gravaNota(const QString& path, const QByteArray& data, bool apagar) {
    const QString page = titulo();
    for (;;) {
        QString erro;
        bool ok = false;
        if (apagar) {
            QFile file(path);
            ok = !file.exists() || file.remove();
            erro = file.errorString();
        } else if (path == nota_.caminho && !guardaOriginal(path)) {
            erro = QStringLiteral("a copy of the original could not be kept beside it");
        } else {
            ok = GravaArquivo(path, data, &erro);
        }
        if (ok) {
            if (path == nota_.caminho) marcaGravada(path);
            return Desfecho::Gravado;
        }

        const QString retry = QStringLiteral("Retry");
        const QString copy = QStringLiteral("Save a copy as…");
        const QString discard = QStringLiteral("Discard changes");
        QStringList choices{retry};
        if (!apagar) choices << copy;
        choices << discard;
        const QString text =
            (apagar ? QStringLiteral("The note of %1 could not be deleted:\n%2\n\n%3")
                    : QStringLiteral("The note of %1 could not be saved to\n%2\n\n%3\n\nRetry, "
                                     "save a copy elsewhere, or discard the changes?"))
                .arg(page, QDir::toNativeSeparators(path), erro);
        const int choice =
            Escolhe(this, text, choices, Icone::Exclamacao, QStringLiteral("Annotations"));
        const QString chosen = choice < 0 ? QString() : choices[choice];
        if (chosen == retry) continue;
        if (chosen == copy) {
            const QString target =
                PedeArquivoSalvar(this, QStringLiteral("Save a copy of the note"),
                                  QDir::home().filePath(QFileInfo(path).fileName()),
                                  QStringLiteral("Rich text (*.rtf)"));
            // Cancelling the file dialog returns to the choices.
            if (target.isEmpty()) continue;
            QString why;
            if (!GravaArquivo(target, data, &why)) {
                MsgBox(this,
                       QStringLiteral("The copy could not be saved to\n%1\n\n%2")
                           .arg(QDir::toNativeSeparators(target), why),
                       Botoes::Ok, Icone::Exclamacao);
                continue;
            }
            // Kept elsewhere: the page's own file stays as it was.
            nota_.base = Rich3->toRichDoc();
            nota_.apagar = false;
            return Desfecho::Gravado;
        }
        if (chosen == discard) {
            if (MsgBox(this, QStringLiteral("Discard the changes to the note of %1?").arg(page),
                       Botoes::SimNao, Icone::Pergunta, QStringLiteral("Confirmation")) == RespSim)
                return Desfecho::Descartado;
            continue;
        }
        return Desfecho::Cancelado;
    }
}

// Keep mine first copies the disk version beside the note when it exists, then takes the disk mark
// as its own. Take theirs discards, and SalvarNota then reloads the file. Save mine as a copy
// writes to the copy path and reports Descartado on success, so the page shows the disk version.
// For a delete there is nothing to keep, so it only discards.
Biblia::Desfecho Biblia::conflito(const QString& path, const MarcaNota& disco, const RichDoc& atual,
                                  bool apagar) {
    const QString copia = ArquivoAoLado(path, QStringLiteral("copy"));
    const QString copyName = QFileInfo(copia).fileName();
    const QString mine = QStringLiteral("Keep mine");
    const QString theirs = QStringLiteral("Take theirs");
    const QString asCopy = QStringLiteral("Save mine as a copy");
    const QStringList choices{mine, theirs, asCopy};
    const QString text =
        QStringLiteral("The note of %1 was changed by another reader or program since it was "
                       "opened here:\n%2\n\nKeep mine: your note is saved%3.\nTake theirs: "
                       "your changes are dropped and the note on disk is shown.\nSave mine as "
                       "a copy: your note is saved as %4 and the note on disk stays as it is.")
            .arg(titulo(), QDir::toNativeSeparators(path),
                 disco.existe ? QStringLiteral(" and the other version is kept as ") + copyName
                              : QString(),
                 copyName);
    const QByteArray data =
        apagar ? QByteArray() : EscreveRtf(atual, Rich3->document()->defaultFont().family());
    for (;;) {
        const int choice =
            Escolhe(this, text, choices, Icone::Exclamacao, QStringLiteral("Annotations"));
        const QString chosen = choice < 0 ? QString() : choices[choice];
        if (chosen == mine) {
            if (disco.existe && !QFile::copy(path, copia)) {
                MsgBox(this,
                       QStringLiteral("The other version could not be kept as\n%1")
                           .arg(QDir::toNativeSeparators(copia)),
                       Botoes::Ok, Icone::Exclamacao);
                continue;
            }
            nota_.marca = disco;
            // What the file held is kept already; no second copy of it.
            nota_.originalGuardado = true;
            return gravaNota(path, data, apagar);
        }
        if (chosen == theirs || (chosen == asCopy && apagar)) return Desfecho::Descartado;
        if (chosen == asCopy) {
            const Desfecho saved = gravaNota(copia, data, false);
            return saved == Desfecho::Gravado ? Desfecho::Descartado : saved;
        }
        return Desfecho::Cancelado;
    }
}

// From the toolbar, a hidden pane opens with placeholder text selected, so typing replaces it.
// SalvarNota treats that text, left unchanged, as an empty note. Ctrl+N opens the pane empty.
void Biblia::AbreNotas(bool fromToolbar) {
    // A page that could not be shown takes no note.
    if (nota_.caminho.isEmpty()) return;
    if (fromToolbar) {
        Icones[0]->setToolTip(QStringLiteral("Annotations for ") + titulo());
        if (PicAnota->isHidden()) {
            PicAnota->show();
            Rich3->setText(TextoPadraoNota());
            Rich3->setSelStart(0);
            Rich3->setSelLength(Rich3->Text().size());
        } else {
            Rich3->setSelLength(0);
        }
    } else {
        if (PicAnota->isHidden()) {
            PicAnota->show();
            Rich3->clear();
        }
        Rich3->setSelLength(0);
    }
    Rich3->setFocus();
}

// Steps past either end are ignored: at chapter 0 a step of -1 does nothing. Setting the index
// runs Combo1_Click.
void Biblia::passoCombo(int step) {
    const int target = Combo1->currentIndex() + step;
    if (target >= 0 && target < Combo1->count()) Combo1->setCurrentIndex(target);
}

void Biblia::ImgCap_Click(int index) {
    passoCombo(index == 0 ? -1 : 1);
}

void Biblia::Icones_Click(int index) {
    switch (index) {
    case 0:
        AbreNotas(true);
        break;
    case 1:
        ExportaEditor(RichTextBox2);
        break;
    case 2:
        passoCombo(-1);
        break;
    case 3:
        passoCombo(1);
        break;
    case 4: {
        QRandomGenerator rng(QRandomGenerator::global()->generate());
        // generateDouble is below 1, so k runs over rows 0..66, every book row and the separator;
        // a separator draw moves to the next row. The chapter is drawn from 1 to that book's
        // count.
        int k = int(rng.generateDouble() * 67);
        if (k == PosicaoSeparador) k = PosicaoSeparador + 1;
        const int ch = int(rng.generateDouble() * CapitulosDaPosicao(k)) + 1;
        vaiPara(k, ch);
        break;
    }
    case 5:
        if (Abridor* a = abridor()) a->abrePromessas();
        break;
    case 6:
        CopiaPainel(RichTextBox2);
        break;
    case 7:
        // The hidden pane holds the page with everything selected, so the
        // print takes the page's plain font.
        RichTextBox1->setRichDoc(RichTextBox2->toRichDoc());
        RichTextBox1->setSelStart(0);
        RichTextBox1->setSelLength(RichTextBox1->Text().size() + 1000);
        ImprimeJanela(this, RichTextBox1);
        break;
    case 8:
        FrmDica::mostraCentrado(this);
        break;
    default:
        break;
    }
}

// Recording is off for both steps, so the move is recorded once, at the end. The chapter is set
// only when the row was taken and the book has that chapter. If the row is already current, List1
// emits nothing and only the combo moves.
void Biblia::vaiPara(int position, int chapter) {
    {
        const QScopedValueRollback quiet(semHistorico_, true);
        List1->setCurrentRow(position);
        if (List1->currentRow() == position && chapter < Combo1->count())
            Combo1->setCurrentIndex(chapter);
    }
    registraPagina();
}

int Biblia::livroAtual() const {
    return posicaoAtual_ == PosicaoSeparador ? 0 : LivroDaPosicao(posicaoAtual_);
}

// Needs a book and a page that was shown; an empty note path means none was. A verse is recorded
// only in a chapter, and only when text is selected.
void Biblia::marcaPagina() {
    Marcador marcador;
    marcador.livro = livroAtual();
    marcador.capitulo = CapituloAtual;
    if (marcador.livro < 1 || nota_.caminho.isEmpty()) return;
    if (marcador.capitulo > 0 && RichTextBox2->SelLength() > 0)
        marcador.verso = VersoNaPosicao(RichTextBox2->Text(), RichTextBox2->SelStart());
    const std::optional<QString> rotulo = PedeRotulo(this, marcador.lugar());
    if (!rotulo) return;
    marcador.rotulo = *rotulo;
    AdicionaMarcador(this, marcador);
}

void Biblia::mostraCapitulo(int n, int k) {
    // Old Testament book n is row n-1. New Testament rows sit one further down, past the
    // separator, so book n is row n.
    if (n >= 1 && n <= TotalLivros) vaiPara(n <= LivrosNoVelho ? n - 1 : n, k);
}

void Biblia::Icones2_Click(int index) {
    switch (index) {
    case 2: {
        const QFont initial =
            Rich3->hasFocus() ? QFont(Rich3->SelFontName(), int(Rich3->SelFontSize())) : font();
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, initial, this, QStringLiteral("Font"));
        if (ok) {
            Rich3->setSelFontName(chosen.family());
            Rich3->setSelFontSize(chosen.pointSizeF());
        }
        break;
    }
    case 3:
        ImprimeJanela(this, Rich3);
        break;
    case 4: {
        const QColor initial =
            Rich3->hasFocus() ? Rich3->SelColor() : palette().windowText().color();
        const QColor chosen = QColorDialog::getColor(initial, this, QStringLiteral("Colour"));
        if (chosen.isValid()) Rich3->setSelColor(chosen);
        break;
    }
    case 6:
        apagaNota();
        break;
    case 7:
    case 8: {
        // NotaExiste is handed over as the test for a page having a note.
        const auto found = index == 7 ? NotaAnterior(posicaoAtual_, CapituloAtual, NotaExiste)
                                      : ProximaNota(posicaoAtual_, CapituloAtual, NotaExiste);
        if (!found)
            MsgBox(this, QStringLiteral("No more chapters commented"));
        else
            vaiPara(found->posicao, found->capitulo);
        break;
    }
    default:
        break;
    }
}

// Only the pane is cleared and apagar is set. Moving off the page makes SalvarNota delete the
// file, since apagar forces a change and the empty note deletes. Moving back shows the page again.
// From chapter 2 on, the step is back then forward; at 0 or 1 it is forward then back.
void Biblia::apagaNota() {
    if (MsgBox(this, QStringLiteral("Want to delete this annotation?"), Botoes::SimNao,
               Icone::Pergunta, QStringLiteral("Confirmation")) != RespSim)
        return;
    Rich3->clear();
    nota_.apagar = true;
    // Leaving the page with an empty note deletes its file; coming back shows it anew.
    if (Combo1->currentIndex() >= 2) {
        passoCombo(-1);
        passoCombo(1);
    } else {
        passoCombo(1);
        passoCombo(-1);
    }
}

// Writes init.txt in the current directory from GravaTabelaInicios and reports either outcome.
void Biblia::Command1_Click() {
    if (GravaTabelaInicios(FrmBib::instance(),
                           QDir::current().filePath(QStringLiteral("init.txt"))))
        MsgBox(this, QStringLiteral("Completed"));
    else
        MsgBox(this, QStringLiteral("init.txt could not be written in ") + QDir::currentPath(),
               Botoes::Ok, Icone::Exclamacao);
}

// Finds the first row after the typed text, ignoring case and skipping the separator. The row is
// selected with digitando_ set, so the focus stays here. The rest of the book name is filled in
// and selected, so the next key replaces it. When the move is refused, the text stays as typed.
void Biblia::Text1_Change() {
    if (!autoCompleta_) return;
    const QString typed = Text1->text();
    if (typed.isEmpty()) return;
    for (int i = 0; i < List1->count(); ++i) {
        const QString entry = List1->item(i)->text();
        if (i == PosicaoSeparador ||
            entry.left(typed.size()).compare(typed, Qt::CaseInsensitive) != 0)
            continue;
        {
            const QScopedValueRollback typing(digitando_, true);
            List1->setCurrentRow(i);
        }
        if (List1->currentRow() != i) return;
        const int k = int(typed.size());
        Text1->setText(entry);
        Text1->setSelection(k, int(entry.size()) - k);
        return;
    }
}

// Alt+Left and Alt+Right walk history from any control, the go-to box included. Up and Down jump
// over the separator: from the first New Testament row, Up lands on the last Old Testament row.
// Backspace in the book box empties it completely, since most of its text is the filled-in part.
bool Biblia::teclaDaJanela(QKeyEvent* key, QObject* watched) {
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    if ((key->modifiers() & Qt::AltModifier) &&
        (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
        passoHistorico(key->key() == Qt::Key_Left ? -1 : 1);
        return true;
    }
    // The go-to box edits its text with every other key.
    if (watched == IrPara) return false;
    // Arrows move through the note's text, not through the Bible.
    const bool inNote = watched == Rich3 || watched == Rich3->viewport();
    switch (key->key()) {
    case Qt::Key_Left:
        if (inNote) return false;
        passoCombo(-1);
        return true;
    case Qt::Key_Right:
        if (inNote) return false;
        passoCombo(1);
        return true;
    case Qt::Key_Up:
        if (inNote) return false;
        Picture2->setFocus();
        if (List1->currentRow() > 0) {
            const int up = List1->currentRow() - 1;
            List1->setCurrentRow(up == PosicaoSeparador ? up - 1 : up);
        }
        return true;
    case Qt::Key_Down:
        if (inNote) return false;
        Picture2->setFocus();
        if (List1->currentRow() < List1->count() - 1) {
            const int down = List1->currentRow() + 1;
            List1->setCurrentRow(down == PosicaoSeparador ? down + 1 : down);
        }
        return true;
    case Qt::Key_N:
        if (!ctrl) return false;
        AbreNotas(false);
        return true;
    case Qt::Key_D:
        if (!ctrl) return false;
        marcaPagina();
        return true;
    case Qt::Key_Backspace:
        if (watched != Text1) return false;
        autoCompleta_ = false;
        Text1->clear();
        autoCompleta_ = true;
        return true;
    default:
        return false;
    }
}

bool Biblia::eventFilter(QObject* watched, QEvent* event) {
    // Each resize of the title bar fits the title again. Keys the window does not take go on to
    // their control.
    if (watched == Picture2 && event->type() == QEvent::Resize) ajustaTitulo();
    if (event->type() == QEvent::KeyPress && teclaDaJanela(static_cast<QKeyEvent*>(event), watched))
        return true;
    return QWidget::eventFilter(watched, event);
}

void Biblia::closeEvent(QCloseEvent* event) {
    // The window stays open when saving the note is cancelled.
    if (SalvarNota())
        event->accept();
    else
        event->ignore();
}
