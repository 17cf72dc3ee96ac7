#include "RichTextBox.h"

#include "FindText.h"

#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <vector>

#include <algorithm>

namespace {

// Fifteen twips to the pixel: 1440 to the inch at 96 pixels to the inch.
constexpr double kTwipsPerPixel = 15.0;

// The panes keep every line end as a paragraph break, never as a line
// separator inside a paragraph, so that each one is a CR LF in Text().
QString withParagraphBreaks(QString text) {
    return text.replace(QChar::LineSeparator, u'\n');
}

QTextCharFormat toQt(const RichCharFormat& rich) {
    QTextCharFormat f;
    if (rich.bold) f.setFontWeight(QFont::Bold);
    if (rich.italic) f.setFontItalic(true);
    if (rich.underline) f.setFontUnderline(true);
    if (rich.color >= 0) f.setForeground(QColor::fromRgb(QRgb(rich.color & 0xFFFFFF)));
    if (rich.pointSize > 0) f.setFontPointSize(rich.pointSize);
    if (!rich.fontName.isEmpty()) f.setFontFamilies({rich.fontName});
    return f;
}

QString familyOf(const QTextCharFormat& f) {
    const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty()) return families.first();
    return f.property(QTextFormat::FontFamily).toString();
}

bool hasColor(const QTextCharFormat& f) {
    return f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush;
}

RichCharFormat toRich(const QTextCharFormat& f) {
    RichCharFormat rich;
    rich.bold = f.fontWeight() >= QFont::DemiBold;
    rich.italic = f.fontItalic();
    rich.underline = f.fontUnderline();
    if (hasColor(f)) rich.color = f.foreground().color().rgb() & 0xFFFFFF;
    if (f.hasProperty(QTextFormat::FontPointSize)) rich.pointSize = f.fontPointSize();
    rich.fontName = familyOf(f);
    return rich;
}

QTextBlockFormat toQt(const RichParagraph& para) {
    QTextBlockFormat f;
    f.setLeftMargin(para.leftIndent / kTwipsPerPixel);
    f.setRightMargin(para.rightIndent / kTwipsPerPixel);
    f.setTextIndent(para.firstIndent / kTwipsPerPixel);
    switch (para.align) {
    case RichAlign::Left:
        break;
    case RichAlign::Center:
        f.setAlignment(Qt::AlignHCenter);
        break;
    case RichAlign::Right:
        f.setAlignment(Qt::AlignRight);
        break;
    case RichAlign::Justify:
        f.setAlignment(Qt::AlignJustify);
        break;
    }
    return f;
}

RichAlign toRich(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return RichAlign::Center;
    if (alignment & Qt::AlignJustify) return RichAlign::Justify;
    if (alignment & (Qt::AlignRight | Qt::AlignTrailing)) return RichAlign::Right;
    return RichAlign::Left;
}

// The role whose colour a skin may draw instead of rgb, or -1.
int papelDe(QRgb rgb) {
    switch (rgb & 0xFFFFFF) {
    case 0x000080:
        return RichTextBox::AzulEscuro;
    case 0x800000:
        return RichTextBox::VermelhoEscuro;
    case 0x008080:
        return RichTextBox::Ciano;
    default:
        break;
    }
    // Windows write their text in black or in colour 1 (1,0,0).
    constexpr int quasePreto = 0x20;
    if (qRed(rgb) <= quasePreto && qGreen(rgb) <= quasePreto && qBlue(rgb) <= quasePreto)
        return RichTextBox::Texto;
    return -1;
}

int twips(qreal pixels) {
    return qRound(pixels * kTwipsPerPixel);
}

// Laying out a word wider than the pane costs Qt a scan of the rest of the
// word for every line it fills, which grows with the square of the word.
// Past this length the pane breaks lines anywhere, which costs the line alone.
constexpr qsizetype kPalavraLonga = 1000;

// Carries the length of the current word across the pieces of a paragraph.
struct MedePalavras {
    qsizetype atual = 0;
    qsizetype maior = 0;
    void mede(QStringView text) {
        for (const QChar c : text) {
            if (c.isSpace()) {
                atual = 0;
            } else if (++atual > maior) {
                maior = atual;
            }
        }
    }
};

bool looksLikeRtf(const QByteArray& data) {
    return data.trimmed().startsWith("{\\rtf");
}

} // namespace

// The role colours live in the layout's additional formats, never in the
// document, which keeps the pane's real colours.
class CoresDoPainel final : public QSyntaxHighlighter {
public:
    CoresDoPainel(RichTextBox* box, const std::array<QColor, 4>& cores)
        : QSyntaxHighlighter(box), cores_(cores) {}

protected:
    void highlightBlock(const QString&) override {
        const QTextBlock block = currentBlock();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            if (!hasColor(f)) continue;
            const int papel = papelDe(f.foreground().color().rgb());
            if (papel < 0 || !cores_[papel].isValid()) continue;
            setFormat(fragment.position() - block.position(), fragment.length(), cores_[papel]);
        }
    }

private:
    const std::array<QColor, 4>& cores_;
};

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        textValid_ = false;
        foldedValid_ = false;
    });
    connect(document(), &QTextDocument::undoCommandAdded, this, &RichTextBox::passoDeEdicao);
    applyMousePointer();
}

QString RichTextBox::Text() const {
    terminaCarga();
    if (!textValid_) {
        const QTextDocument* doc = document();
        QString text;
        text.reserve(doc->characterCount() + doc->blockCount());
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            if (block != doc->begin()) text += u"\r\n";
            text += block.text();
        }
        text_ = text;
        textValid_ = true;
    }
    return text_;
}

void RichTextBox::setText(const QString& text) {
    carga_.reset();
    // Not QTextEdit::setPlainText: that would dress the new text in the format
    // the cursor happened to have.
    document()->setPlainText(withParagraphBreaks(text));
    setTextCursor(QTextCursor(document()));
    MedePalavras words;
    words.mede(text);
    quebraLinhas(words.maior);
}

void RichTextBox::quebraLinhas(qsizetype longestWord) {
    setWordWrapMode(longestWord > kPalavraLonga ? QTextOption::WrapAnywhere
                                                : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

QByteArray RichTextBox::TextRTF() const {
    return EscreveRtf(toRichDoc(), document()->defaultFont().family());
}

void RichTextBox::setTextRTF(const QByteArray& rtf) {
    setRichDoc(LeRtf(rtf));
}

RichDoc RichTextBox::toRichDoc() const {
    terminaCarga();
    RichDoc rich;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        RichParagraph para;
        para.leftIndent = twips(bf.leftMargin());
        para.rightIndent = twips(bf.rightMargin());
        para.firstIndent = twips(bf.textIndent());
        para.align = toRich(bf.alignment());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                para.runs.append({fragment.text(), toRich(fragment.charFormat())});
        }
        rich.paragraphs.append(para);
    }
    rich.normalize();
    return rich;
}

// Puts a RichDoc's paragraphs into a document, in as many steps as the caller
// likes; formats repeat from run to run and paragraph to paragraph, so each
// distinct one is built once.
struct RichTextBox::Carga {
    RichDoc rich;
    qsizetype proximo = 0;
    MedePalavras words;
    std::vector<std::pair<RichCharFormat, QTextCharFormat>> formats;
    const RichParagraph* last = nullptr;
    QTextBlockFormat blockFormat;

    bool terminada() const { return proximo >= rich.paragraphs.size(); }

    const QTextCharFormat& formatOf(const RichCharFormat& f) {
        for (const auto& [r, qt] : formats)
            if (r == f) return qt;
        formats.emplace_back(f, toQt(f));
        return formats.back().second;
    }

    // Appends paragraphs up to (not including) ate at the cursor, which
    // stands at the end of the document.
    void enche(QTextCursor& cursor, qsizetype ate) {
        ate = std::min(ate, rich.paragraphs.size());
        cursor.beginEditBlock();
        for (; proximo < ate; ++proximo) {
            const RichParagraph& para = rich.paragraphs.at(proximo);
            if (!last || para.leftIndent != last->leftIndent ||
                para.rightIndent != last->rightIndent || para.firstIndent != last->firstIndent ||
                para.align != last->align)
                blockFormat = toQt(para);
            last = &para;
            if (proximo == 0)
                cursor.setBlockFormat(blockFormat);
            else
                cursor.insertBlock(blockFormat, QTextCharFormat());
            words.atual = 0;
            for (const RichRun& run : para.runs) {
                words.mede(run.text);
                cursor.insertText(run.text.contains(u'\n') ? withParagraphBreaks(run.text)
                                                           : run.text,
                                  formatOf(run.format));
            }
        }
        cursor.endEditBlock();
    }
};

RichTextBox::~RichTextBox() = default;

void RichTextBox::setRichDoc(const RichDoc& rich) {
    carga_.reset();
    // Filled apart and then put in place of the shown document: edits to the
    // shown one are laid out at once, all of them, which for a result of
    // thousands of verses took seconds, while a new document is laid out a
    // screenful at a time.
    QTextDocument* old = document();
    const bool undo = old->isUndoRedoEnabled();
    auto* doc = new QTextDocument(this);
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(old->defaultFont());
    doc->setDocumentMargin(old->documentMargin());
    doc->setDefaultTextOption(old->defaultTextOption());
    doc->setIndentWidth(old->indentWidth());
    auto carga = std::make_unique<Carga>();
    carga->rich = rich;
    QTextCursor cursor(doc);
    // A long document shows its beginning at once; the rest follows while
    // the window is idle, or as soon as anything reads or edits the pane.
    carga->enche(cursor, kLoteInicial);
    const QFont font = old->defaultFont();
    // The pane's own first document goes with the swap; later ones are ours.
    const QPointer<QTextDocument> anterior(old);
    setDocument(doc);
    if (anterior && anterior->parent() == this) {
        // Deleted when the window is idle, and at the latest by the next
        // load, so loads without an event loop in between keep one at most.
        delete aposentado_;
        aposentado_ = anterior;
        anterior->deleteLater();
    }
    // A font set now would lay the whole document out at once.
    if (doc->defaultFont() != font) doc->setDefaultFont(font);
    quebraLinhas(carga->words.maior);
    doc->setUndoRedoEnabled(undo);
    connect(doc, &QTextDocument::contentsChanged, this, [this] {
        textValid_ = false;
        foldedValid_ = false;
    });
    connect(doc, &QTextDocument::undoCommandAdded, this, &RichTextBox::passoDeEdicao);
    textValid_ = false;
    foldedValid_ = false;
    if (coresDoPainel_) coresDoPainel_->setDocument(doc);
    setTextCursor(QTextCursor(document()));
    if (!carga->terminada()) {
        carga_ = std::move(carga);
        QTimer::singleShot(0, this, &RichTextBox::continuaCarga);
    }
}

void RichTextBox::continuaCarga() {
    if (!carga_) return;
    carregaAte(carga_->proximo + kLote);
    if (carga_) QTimer::singleShot(0, this, &RichTextBox::continuaCarga);
}

void RichTextBox::carregaAte(qsizetype ate) const {
    if (!carga_) return;
    // Filling in is not an edit of the user's: no undo step, no signal of one.
    QTextDocument* doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    carga_->enche(cursor, ate);
    doc->setUndoRedoEnabled(undo);
    const qsizetype maior = carga_->words.maior;
    if (carga_->terminada()) carga_.reset();
    if (maior > kPalavraLonga && wordWrapMode() != QTextOption::WrapAnywhere)
        const_cast<RichTextBox*>(this)->quebraLinhas(maior);
}

void RichTextBox::terminaCarga() const {
    if (carga_) carregaAte(carga_->rich.paragraphs.size());
}

bool RichTextBox::carregando() const {
    return carga_ != nullptr;
}

int RichTextBox::textPosition(int documentPosition) const {
    terminaCarga();
    const QTextDocument* doc = document();
    documentPosition = std::clamp(documentPosition, 0, doc->characterCount() - 1);
    return documentPosition + doc->findBlock(documentPosition).blockNumber();
}

int RichTextBox::documentPosition(int textPosition) const {
    terminaCarga();
    const QTextDocument* doc = document();
    if (textPosition <= 0) return 0;
    // The last block whose start in Text() (its position plus one extra
    // character per earlier line end) is at or before textPosition.
    int lo = 0;
    int hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= textPosition)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    // An offset on the CR or LF of a line end lands at the end of the line.
    const int offset = std::min(textPosition - (block.position() + lo), block.length() - 1);
    return block.position() + offset;
}

void RichTextBox::selectText(int anchor, int position) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(documentPosition(anchor));
    cursor.setPosition(documentPosition(position), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

int RichTextBox::SelStart() const {
    return textPosition(textCursor().selectionStart());
}

void RichTextBox::setSelStart(int start) {
    start = std::max(start, 0);
    selectText(start, start);
}

int RichTextBox::SelLength() const {
    const QTextCursor cursor = textCursor();
    return textPosition(cursor.selectionEnd()) - textPosition(cursor.selectionStart());
}

void RichTextBox::setSelLength(int length) {
    const int start = SelStart();
    const qint64 end = qint64(start) + std::max(length, 0);
    selectText(start, int(std::min<qint64>(end, Text().size())));
}

QString RichTextBox::SelText() const {
    return Text().mid(SelStart(), SelLength());
}

void RichTextBox::setSelText(const QString& text) {
    terminaCarga();
    QTextCursor cursor = textCursor();
    cursor.insertText(withParagraphBreaks(text));
    setTextCursor(cursor);
}

void RichTextBox::mergeFormat(const QTextCharFormat& format) {
    terminaCarga();
    mergeCurrentCharFormat(format);
}

QTextCharFormat RichTextBox::firstSelectedFormat() const {
    terminaCarga();
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        for (QTextBlock block = document()->findBlock(start);
             block.isValid() && block.position() < end; block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.position() + f.length() > start && f.position() < end) return f.charFormat();
            }
        }
    }
    return cursor.charFormat();
}

template <typename Pred> bool RichTextBox::wholeSelection(Pred pred) const {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) return pred(cursor.charFormat());
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    bool seen = false;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= start || f.position() >= end) continue;
            if (!pred(f.charFormat())) return false;
            seen = true;
        }
    }
    // A selection of line ends alone has no characters to ask.
    return seen || pred(cursor.charFormat());
}

bool RichTextBox::SelBold() const {
    return wholeSelection(
        [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; });
}

void RichTextBox::setSelBold(bool on) {
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(f);
}

bool RichTextBox::SelItalic() const {
    return wholeSelection([](const QTextCharFormat& f) { return f.fontItalic(); });
}

void RichTextBox::setSelItalic(bool on) {
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeFormat(f);
}

bool RichTextBox::SelUnderline() const {
    return wholeSelection([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

void RichTextBox::setSelUnderline(bool on) {
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeFormat(f);
}

QColor RichTextBox::SelColor() const {
    const QTextCharFormat f = firstSelectedFormat();
    if (hasColor(f)) return f.foreground().color();
    // A skin's light text colour is only how the default shows on a dark pane.
    return cores_[Texto].isValid() ? QColor(Qt::black) : palette().color(QPalette::Text);
}

void RichTextBox::setSelColor(const QColor& color) {
    if (!color.isValid()) return;
    QTextCharFormat f;
    f.setForeground(color);
    mergeFormat(f);
}

double RichTextBox::SelFontSize() const {
    const QTextCharFormat f = firstSelectedFormat();
    return f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : FontSize();
}

void RichTextBox::setSelFontSize(double points) {
    if (points <= 0) return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeFormat(f);
}

QString RichTextBox::SelFontName() const {
    const QString family = familyOf(firstSelectedFormat());
    return family.isEmpty() ? document()->defaultFont().family() : family;
}

void RichTextBox::setSelFontName(const QString& family) {
    if (family.isEmpty()) return;
    QTextCharFormat f;
    f.setFontFamilies({family});
    mergeFormat(f);
}

int RichTextBox::SelIndent() const {
    return twips(document()->findBlock(textCursor().selectionStart()).blockFormat().leftMargin());
}

void RichTextBox::setSelIndent(int twips) {
    QTextBlockFormat f;
    f.setLeftMargin(twips / kTwipsPerPixel);
    textCursor().mergeBlockFormat(f);
}

int RichTextBox::SelRightIndent() const {
    return twips(document()->findBlock(textCursor().selectionStart()).blockFormat().rightMargin());
}

void RichTextBox::setSelRightIndent(int twips) {
    QTextBlockFormat f;
    f.setRightMargin(twips / kTwipsPerPixel);
    textCursor().mergeBlockFormat(f);
}

double RichTextBox::FontSize() const {
    return document()->defaultFont().pointSizeF();
}

void RichTextBox::setFontSize(double points) {
    terminaCarga();
    if (points <= 0) return;
    QFont f = font();
    f.setPointSizeF(points);
    // The widget font is what the document falls back to whenever it changes.
    setFont(f);
    document()->setDefaultFont(f);
}

bool RichTextBox::Locked() const {
    return isReadOnly();
}

void RichTextBox::setLocked(bool locked) {
    setReadOnly(locked);
    if (locked) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    applyMousePointer();
}

int RichTextBox::MousePointer() const {
    return mousePointer_;
}

void RichTextBox::setMousePointer(int pointer) {
    mousePointer_ = pointer;
    applyMousePointer();
}

QCursor RichTextBox::MouseIcon() const {
    return mouseIcon_;
}

void RichTextBox::setMouseIcon(const QCursor& icon) {
    mouseIcon_ = icon;
    applyMousePointer();
}

QColor RichTextBox::cor(CorPapel papel) const {
    return cores_[papel];
}

void RichTextBox::setCor(CorPapel papel, const QColor& color) {
    if (cores_[papel] == color) return;
    cores_[papel] = color;
    // Recolouring is no edit: nobody listening for textChanged should hear of it.
    const QSignalBlocker quieto(this);
    const bool algum =
        std::any_of(cores_.begin(), cores_.end(), [](const QColor& c) { return c.isValid(); });
    if (!algum) {
        limpaCores();
        return;
    }
    if (!coresDoPainel_)
        coresDoPainel_ = new CoresDoPainel(this, cores_);
    else if (coresDoPainel_->document() != document())
        coresDoPainel_->setDocument(document());
    coresDoPainel_->rehighlight();
}

void RichTextBox::limpaCores() {
    cores_.fill(QColor());
    const QSignalBlocker quieto(this);
    // Leaving the document clears the formats it drew.
    if (coresDoPainel_) coresDoPainel_->setDocument(nullptr);
}

void RichTextBox::applyMousePointer() {
    Qt::CursorShape shape = Qt::IBeamCursor;
    switch (mousePointer_) {
    case CustomPointer:
        viewport()->setCursor(mouseIcon_);
        return;
    case 1:
        shape = Qt::ArrowCursor;
        break;
    case 2:
        shape = Qt::CrossCursor;
        break;
    case 5:
    case 15:
        shape = Qt::SizeAllCursor;
        break;
    case 6:
        shape = Qt::SizeBDiagCursor;
        break;
    case 7:
        shape = Qt::SizeVerCursor;
        break;
    case 8:
        shape = Qt::SizeFDiagCursor;
        break;
    case 9:
        shape = Qt::SizeHorCursor;
        break;
    case 10:
        shape = Qt::UpArrowCursor;
        break;
    case 11:
        shape = Qt::WaitCursor;
        break;
    case 12:
        shape = Qt::ForbiddenCursor;
        break;
    case 13:
        shape = Qt::BusyCursor;
        break;
    case 14:
        shape = Qt::WhatsThisCursor;
        break;
    default:
        break;
    }
    viewport()->setCursor(shape);
}

int RichTextBox::Find(const QString& text, int start, int end, int options) {
    const QString haystack = Text();
    const bool folds = !(options & FindMatchCase) || holdsApostrophe(text);
    if (folds && !foldedValid_) {
        foldedText_ = foldCase(haystack);
        foldedValid_ = true;
    }
    const qsizetype pos = findText(haystack, text, start, end, options,
                                   folds ? QStringView(foldedText_) : QStringView());
    if (pos < 0) return -1;
    selectText(int(pos), int(pos + text.size()));
    return int(pos);
}

void RichTextBox::Span(const QString& set, bool forward, bool negate) {
    const QString text = Text();
    const int start = SelStart();
    const int end = start + SelLength();
    if (forward) {
        qsizetype stop = end;
        if (negate)
            stop = spanForward(text, end, set);
        else
            while (stop < text.size() && set.contains(text[stop]))
                ++stop;
        selectText(start, int(stop));
    } else {
        qsizetype from = start;
        if (negate)
            from = spanBackward(text, start, set);
        else
            while (from > 0 && set.contains(text[from - 1]))
                --from;
        selectText(end, int(from));
    }
}

bool RichTextBox::LoadFile(const QString& path, int type) {
    if (type != 0 && type != 1) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    if (type == 0 && looksLikeRtf(data)) {
        setTextRTF(data);
    } else {
        if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
        setText(QString::fromUtf8(data));
    }
    return true;
}

bool RichTextBox::SaveFile(const QString& path, int type) const {
    if (type != 0 && type != 1) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray data = type == 0 ? TextRTF() : Text().toUtf8();
    if (file.write(data) != data.size()) return false;
    return file.commit();
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
    terminaCarga();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier)) {
        // Shift+Enter would break the line inside the paragraph.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        event->text(), event->isAutoRepeat(), event->count());
        QTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    terminaCarga();
    const int from = textCursor().selectionStart();
    QTextEdit::insertFromMimeData(source);
    splitLineSeparators(from, textCursor().position());
}

void RichTextBox::splitLineSeparators(int from, int to) {
    QTextDocument* doc = document();
    QList<int> found;
    for (QTextBlock block = doc->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const QString text = block.text();
        for (qsizetype i = text.indexOf(QChar::LineSeparator); i >= 0;
             i = text.indexOf(QChar::LineSeparator, i + 1))
            found.append(block.position() + int(i));
    }
    if (found.isEmpty()) return;
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    // From the last one back, so the earlier positions stay valid.
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        cursor.setPosition(*it);
        cursor.setPosition(*it + 1, QTextCursor::KeepAnchor);
        cursor.insertBlock();
    }
    cursor.endEditBlock();
}
