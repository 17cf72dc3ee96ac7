#pragma once
// The text pane of every window. Positions are offsets into Text(), where each
// line end is CR LF and so counts two characters; the pane maps them to and
// from the document, where a paragraph break counts one.

#include "RichText.h"

#include <QColor>
#include <QCursor>
#include <QPointer>
#include <QTextEdit>

#include <array>
#include <memory>

class CoresDoPainel;

class RichTextBox final : public QTextEdit {
    Q_OBJECT
    // Display colours a skin gives dark panes (qproperty-corAzulEscuro: ... in
    // its style sheet). Text in dark blue (0,0,128), dark red (128,0,0), dark
    // cyan (0,128,128) or practically black is drawn in the role's colour
    // while the document keeps the real one, so saving, copying, printing and
    // SelColor never see the skin. An invalid colour (the default) draws the
    // text as it is.
    Q_PROPERTY(QColor corAzulEscuro READ corAzulEscuro WRITE setCorAzulEscuro)
    Q_PROPERTY(QColor corVermelhoEscuro READ corVermelhoEscuro WRITE setCorVermelhoEscuro)
    Q_PROPERTY(QColor corCiano READ corCiano WRITE setCorCiano)
    Q_PROPERTY(QColor corTexto READ corTexto WRITE setCorTexto)

public:
    explicit RichTextBox(QWidget* parent = nullptr);
    ~RichTextBox() override;

    QString Text() const;
    void setText(const QString& text);

    QByteArray TextRTF() const;
    void setTextRTF(const QByteArray& rtf);
    RichDoc toRichDoc() const;
    void setRichDoc(const RichDoc& doc);
    // True while the end of a long document is still being put in.
    bool carregando() const;
    // Puts in at once whatever of the document is still to come.
    void terminaCarga() const;

    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);

    // Getters report the whole selection (bold only when all of it is bold) or,
    // with an empty selection, the format typing would use; setters on an empty
    // selection choose the format of the text typed next.
    bool SelBold() const;
    void setSelBold(bool on);
    bool SelItalic() const;
    void setSelItalic(bool on);
    bool SelUnderline() const;
    void setSelUnderline(bool on);
    QColor SelColor() const;
    void setSelColor(const QColor& color);
    double SelFontSize() const;
    void setSelFontSize(double points);
    QString SelFontName() const;
    void setSelFontName(const QString& family);

    // Twips, of the first selected paragraph; setting covers every selected one.
    int SelIndent() const;
    void setSelIndent(int twips);
    int SelRightIndent() const;
    void setSelRightIndent(int twips);

    double FontSize() const;
    void setFontSize(double points);

    bool Locked() const;
    void setLocked(bool locked);

    // DefaultPointer is the pane's own I-beam, CustomPointer the MouseIcon; 1-15
    // the usual system shapes.
    static constexpr int DefaultPointer = 0;
    static constexpr int CustomPointer = 99;
    int MousePointer() const;
    void setMousePointer(int pointer);
    QCursor MouseIcon() const;
    void setMouseIcon(const QCursor& icon);

    // options: FindOption flags from FindText.h. The match becomes the selection.
    int Find(const QString& text, int start, int end = -1, int options = 0);
    // negate = true spans characters outside set, stopping at the first one in it;
    // false spans characters in set.
    void Span(const QString& set, bool forward = true, bool negate = true);

    // type 0 = RTF, 1 = plain UTF-8 text. A file that is not RTF loads as text.
    bool LoadFile(const QString& path, int type);
    bool SaveFile(const QString& path, int type = 0) const;

    int textPosition(int documentPosition) const;
    int documentPosition(int textPosition) const;

    enum CorPapel { AzulEscuro, VermelhoEscuro, Ciano, Texto };
    QColor cor(CorPapel papel) const;
    // Recolours what the pane already shows.
    void setCor(CorPapel papel, const QColor& color);
    // Forgets every role at once, as a skin without them must.
    void limpaCores();
    QColor corAzulEscuro() const { return cor(AzulEscuro); }
    void setCorAzulEscuro(const QColor& color) { setCor(AzulEscuro, color); }
    QColor corVermelhoEscuro() const { return cor(VermelhoEscuro); }
    void setCorVermelhoEscuro(const QColor& color) { setCor(VermelhoEscuro, color); }
    QColor corCiano() const { return cor(Ciano); }
    void setCorCiano(const QColor& color) { setCor(Ciano, color); }
    QColor corTexto() const { return cor(Texto); }
    void setCorTexto(const QColor& color) { setCor(Texto, color); }

Q_SIGNALS:
    // An edit the user can undo was made. The pane swaps documents when it
    // loads one, so listen here rather than on document().
    void passoDeEdicao();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void selectText(int anchor, int position);
    void mergeFormat(const QTextCharFormat& format);
    QTextCharFormat firstSelectedFormat() const;
    template <typename Pred> bool wholeSelection(Pred pred) const;
    void splitLineSeparators(int from, int to);
    void applyMousePointer();
    void quebraLinhas(qsizetype longestWord);
    struct Carga;
    void continuaCarga();
    void carregaAte(qsizetype ate) const;
    // Paragraphs shown at once, and put in per idle step after them.
    static constexpr qsizetype kLoteInicial = 400;
    static constexpr qsizetype kLote = 1500;
    mutable std::unique_ptr<Carga> carga_;

    mutable QString text_;
    mutable QString foldedText_;
    mutable bool textValid_ = false;
    mutable bool foldedValid_ = false;
    int mousePointer_ = DefaultPointer;
    QCursor mouseIcon_;
    std::array<QColor, 4> cores_;
    // Draws the role colours over the document's own; absent while no role is set.
    CoresDoPainel* coresDoPainel_ = nullptr;
    // The document the last load put aside, until it is deleted.
    QPointer<QTextDocument> aposentado_;
};
