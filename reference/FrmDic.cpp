/*
 * The dictionary window: a toolbar, a search box above the list of head-words, and a locked
 * rich-text pane for the entry. Every window uses the Dicionario from doPrograma(). Typing
 * completes to the first head-word with that prefix and selects it; selecting a row shows the
 * formatted definition with its picture, if any. Clicked words in the pane are looked up here, and
 * references are handed to abridor(). The flags copia_, busca_ and ocupado_ break the loop between
 * the box and the list, each of which updates the other.
 */
#include "FrmDic.h"

#include "Dicionario.h"
#include "foundation/Janela.h"
#include "foundation/Mensagem.h"
#include "foundation/PalavrasQuentes.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "foundation/Saida.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Read only when a window builds its controls, so changing it affects only windows opened later.
bool autoriaLigada = false;

} // namespace

void FrmDic::defineAutoria(bool ligada) {
    autoriaLigada = ligada;
}

bool FrmDic::autoria() {
    return autoriaLigada;
}

FrmDic::FrmDic(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmDic"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Dicionário"));
    criaControles();
    criaLayout();
    Form_Load();
}

FrmDic::~FrmDic() = default;

void FrmDic::criaControles() {
    ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    // Each button pairs a theme icon with a standard pixmap to fall back on. Its index goes to
    // Image1_Click, so the order must match that switch.
    const struct {
        const char* icone;
        QStyle::StandardPixmap reserva;
        const char* dica;
    } botoes[5] = {
        {"edit-select-text", QStyle::SP_FileDialogListView, "Locate and select text"},
        {"edit-find", QStyle::SP_FileDialogDetailedView, "Find Text"},
        {"document-export", QStyle::SP_DialogSaveButton, "Export to word processor"},
        {"document-print", QStyle::SP_ComputerIcon, "Print"},
        {"edit-copy", QStyle::SP_FileDialogContentsView, "Copy to memory"},
    };
    for (int i = 0; i < 5; ++i) {
        auto* b = new QToolButton(ToolBar);
        b->setObjectName(QStringLiteral("Image1_%1").arg(i));
        b->setIcon(IconeTema(botoes[i].icone, botoes[i].reserva, this));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        b->setToolTip(QString::fromLatin1(botoes[i].dica));
        // Clicking a button leaves the focus in the search box.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, i] { Image1_Click(i); });
        Image1[size_t(i)] = b;
    }
    Command1 = new QPushButton(QStringLiteral("Decompilar"), ToolBar);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, &FrmDic::Command1_Click);
    Command2 = new QPushButton(QStringLiteral("Compilar"), ToolBar);
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command2, &QPushButton::clicked, this, &FrmDic::Command2_Click);
    Command1->setVisible(autoria());
    Command2->setVisible(autoria());

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Label1 = new QLabel(QStringLiteral("Type the word:"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(Picture1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label1->setBuddy(Text1);
    connect(Text1, &QLineEdit::textChanged, this, &FrmDic::Text1_Change);
    Text1->installEventFilter(this);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list holds every head-word; uniform sizes spare the view from measuring each row.
    List1->setUniformItemSizes(true);
    // Clearing the list gives row -1, which List1_Click ignores.
    connect(List1, &QListWidget::currentRowChanged, this, &FrmDic::List1_Click);

    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));

    quentes = new PalavrasQuentes(RichTextBox1, PalavrasQuentes::Variante::Referencias,
                                  [this](const PalavrasQuentes::Alvo& alvo) {
                                      if (alvo.tipo == PalavrasQuentes::Alvo::Tipo::Referencia) {
                                          if (abridor()) abridor()->abreTrecho(alvo.texto);
                                      } else {
                                          // A word of the definition is looked up in this same
                                          // window.
                                          procura(alvo.texto);
                                      }
                                  });
    FechaComEsc(this);
}

void FrmDic::criaLayout() {
    auto* barra = new QHBoxLayout(ToolBar);
    barra->setContentsMargins(4, 2, 4, 2);
    for (QToolButton* b : Image1)
        barra->addWidget(b);
    barra->addStretch();
    barra->addWidget(Command1);
    barra->addWidget(Command2);

    auto* busca = new QVBoxLayout(Picture1);
    busca->setContentsMargins(0, 0, 0, 0);
    busca->addWidget(Label1);
    busca->addWidget(Text1);

    auto* lado = new QVBoxLayout;
    lado->addWidget(Picture1);
    lado->addWidget(List1, 1);
    auto* ladoWidget = new QWidget(this);
    ladoWidget->setObjectName(QStringLiteral("PicLado"));
    ladoWidget->setLayout(lado);
    lado->setContentsMargins(0, 0, 0, 0);
    // The side panel stays between 110 and 240 pixels wide whatever the window's width.
    ladoWidget->setMinimumWidth(110);
    ladoWidget->setMaximumWidth(240);

    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(4, 0, 4, 4);
    // The definition gets the larger share of a narrow window.
    corpo->addWidget(ladoWidget, 2);
    corpo->addWidget(RichTextBox1, 5);

    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(0, 0, 0, 0);
    tudo->setSpacing(2);
    tudo->addWidget(ToolBar);
    tudo->addLayout(corpo, 1);
    resize(720, 480);
}

void FrmDic::Form_Load() {
    // copia_ lets a list choice write into the box; busca_ lets typing search the list.
    copia_ = true;
    busca_ = true;
    RichTextBox1->setLocked(true);
    RichTextBox1->setFontSize(11);
    dicionario_ = Dicionario::doPrograma();
    // Filled once, in file order, so a row and an index into palavras() name the same head-word.
    List1->addItems(dicionario_->palavras());
    AoAtivar(this, [this] { Form_Activate(); });
}

void FrmDic::Form_Activate() {
    // SearchListBox leaves index as it is for an empty box, so a window with nothing typed selects
    // the first head-word.
    int index = 0;
    QStringList palavras = dicionario_->palavras();
    SearchListBox(Text1->text(), palavras, List1->currentRow(), index);
    if (index < 0) {
        List1->clearSelection();
        return;
    }
    if (index < List1->count()) List1->setCurrentRow(index);
}

void FrmDic::procura(const QString& palavra) {
    // Setting the text runs Text1_Change, which completes and selects the word.
    Text1->setText(palavra);
}

QString FrmDic::palavraAtual() const {
    const QListWidgetItem* item = List1->currentItem();
    return item ? item->text() : QString();
}

void FrmDic::Text1_Change() {
    // ocupado_ stops the re-entry caused by the setText below and by List1_Click; busca_ is off
    // while Backspace clears the box.
    if (!busca_ || ocupado_) return;
    const QString t = Text1->text();
    const int i = PrimeiroComPrefixo(dicionario_->palavras(), t);
    if (i < 0 || i >= List1->count()) return;
    ocupado_ = true;
    // The length of the typed part. For example, "abr" completing to "Abraham" leaves "aham"
    // selected, and the box takes the list's capitals.
    const qsizetype s = t.size() - Text1->selectedText().size();
    if (List1->currentRow() == i)
        List1_Click(i);
    else
        List1->setCurrentRow(i);
    const QString palavra = List1->item(i)->text();
    Text1->setText(palavra);
    // The completed tail stays selected, so the next key replaces it.
    Text1->setSelection(int(s), int(palavra.size() - s));
    ocupado_ = false;
}

void FrmDic::List1_Click(int index) {
    if (index < 0 || index >= List1->count()) return;
    const QString w = List1->item(index)->text();
    // During completion the box is set by Text1_Change with its own selection, and copia_ is off
    // while a key is held in the box.
    if (copia_ && !ocupado_) {
        ocupado_ = true;
        Text1->setText(w);
        // Typing starts a new word rather than adding to this one.
        Text1->selectAll();
        ocupado_ = false;
    }
    setWindowTitle(QStringLiteral("Dic - ") + w);
    const std::optional<QString> definicao = dicionario_->definicao(w);
    // With no definition, only the title changes; the pane keeps the previous entry.
    if (!definicao) return;

    // The head-word becomes the first line, which VerbeteFormatado highlights.
    const QString texto = w + QStringLiteral("\r\n") + *definicao;
    RichTextBox1->setRichDoc(VerbeteFormatado(texto, w, Recuo));
    // Set again after the picture is inserted, so the pane opens at the top.
    RichTextBox1->setSelStart(0);
    const QString imagem = ImagemDoVerbete(w);
    if (!imagem.isEmpty()) {
        // A .bmp is preferred. The .png fallback is not checked; if it is missing, the picture is
        // skipped and only the blank lines are inserted.
        QString arquivo = PastaPrograma() + u'/' + imagem + QStringLiteral(".bmp");
        if (!QFileInfo::exists(arquivo))
            arquivo = PastaPrograma() + u'/' + imagem + QStringLiteral(".png");
        CarregaImagem(arquivo);
    }
    RichTextBox1->setSelStart(0);
}

void FrmDic::CarregaImagem(const QString& arquivo) {
    QTextDocument* doc = RichTextBox1->document();
    QTextCursor c(doc);
    c.movePosition(QTextCursor::Start);
    // The end of the first block is the end of the head-word line.
    c.movePosition(QTextCursor::EndOfBlock);
    c.beginEditBlock();
    // The heading's line break becomes two, the picture, two more.
    c.insertBlock();
    c.insertBlock();
    const QImage imagem(arquivo);
    if (!imagem.isNull()) {
        // Registering the image under a URL lets the image format refer to it by name.
        const QUrl nome(QStringLiteral("imagem://") + QFileInfo(arquivo).fileName());
        doc->addResource(QTextDocument::ImageResource, nome, imagem);
        QTextImageFormat formato;
        formato.setName(nome.toString());
        // The picture is shown at its pixel size.
        formato.setWidth(imagem.width());
        formato.setHeight(imagem.height());
        c.insertImage(formato);
    }
    c.insertBlock();
    // All the insertions form one edit.
    c.endEditBlock();
}

bool FrmDic::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1) {
        if (event->type() == QEvent::KeyPress) {
            // While a key is down, a list change does not copy the word back into the box.
            copia_ = false;
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
                // Backspace starts the word over rather than taking one letter.
                busca_ = false;
                Text1->clear();
                busca_ = true;
                // The key is consumed so the line edit does not handle it too. With busca_ off,
                // the emptied box is not completed; an empty text matches the first entry, so
                // otherwise the first head-word would refill the box.
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            copia_ = true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmDic::Image1_Click(int index) {
    switch (index) {
    case 0:
        // With no current row, the word handed over is empty.
        if (abridor()) abridor()->abreSelecionar(palavraAtual());
        break;
    case 1:
        if (abridor()) abridor()->abreBusca(palavraAtual());
        break;
    case 2:
        ExportaEditor(RichTextBox1);
        break;
    case 3:
        ImprimeJanela(this, RichTextBox1);
        break;
    case 4:
        CopiaPainel(RichTextBox1);
        break;
    default:
        break;
    }
}

void FrmDic::Command1_Click() {
    const QString pasta = PastaPrograma();
    if (!Decompilar(pasta + QStringLiteral("/bib.dic"), pasta + QStringLiteral("/dic.txt")))
        MsgBox(this, QStringLiteral("Could not write ") + pasta + QStringLiteral("/dic.txt"));
}

void FrmDic::Command2_Click() {
    const QString pasta = PastaPrograma();
    // This window keeps the dictionary it loaded; only dicionario_ from a later Form_Load reflects
    // the new bib.dic.
    if (!Compilar(pasta + QStringLiteral("/dic.txt"), pasta + QStringLiteral("/bib.dic")))
        MsgBox(this, QStringLiteral("Could not write ") + pasta + QStringLiteral("/bib.dic"));
}
