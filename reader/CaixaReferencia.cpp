#include "CaixaReferencia.h"

#include "foundation/ReferenciaLivre.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStringListModel>
#include <QTimer>

namespace {

const QString dica =
    QStringLiteral("Go to a reference: Jn 3:16, 1 cor 13:4-7, Ps 23, Song of Solomon 2:4 (Ctrl+L)");

} // namespace

CaixaReferencia::CaixaReferencia(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("IrPara"));
    setPlaceholderText(QStringLiteral("Go to (Jn 3:16)"));
    setToolTip(dica);
    setClearButtonEnabled(true);
    livros_ = new QStringListModel(this);
    completador_ = new QCompleter(livros_, this);
    completador_->setObjectName(QStringLiteral("IrParaLivros"));
    // The list is already the books that fit ("jn" offers John), so the
    // completer must not filter it again by its own prefix rule.
    completador_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completador_->setCaseSensitivity(Qt::CaseInsensitive);
    completador_->popup()->setObjectName(QStringLiteral("IrParaLista"));
    setCompleter(completador_);
    connect(this, &QLineEdit::textEdited, this, &CaixaReferencia::textoEditado);
    connect(completador_, qOverload<const QString&>(&QCompleter::activated), this,
            &CaixaReferencia::livroEscolhido);
    connect(this, &QLineEdit::returnPressed, this, &CaixaReferencia::confirma);
}

void CaixaReferencia::textoEditado(const QString& text) {
    marcaInvalida(false);
    const QStringList livros = LivrosQueComecam(text);
    livros_->setStringList(livros);
    if (livros.isEmpty()) {
        completador_->popup()->hide();
        return;
    }
    // The list is a window of its own: it takes the skin of the window the
    // box stands in.
    QString skin;
    for (QWidget* w = parentWidget(); w && skin.isEmpty(); w = w->parentWidget())
        skin = w->styleSheet();
    if (completador_->popup()->styleSheet() != skin) completador_->popup()->setStyleSheet(skin);
    completador_->complete();
}

void CaixaReferencia::livroEscolhido(const QString& livro) {
    // After the completer has written the name: the chapter comes next.
    QTimer::singleShot(0, this, [this, livro] {
        setText(livro + u' ');
        setCursorPosition(int(text().size()));
    });
}

void CaixaReferencia::confirma() {
    completador_->popup()->hide();
    const Referencia r = LeReferenciaLivre(text());
    if (!r.valida()) {
        marcaInvalida(!text().trimmed().isEmpty());
        selectAll();
        return;
    }
    marcaInvalida(false);
    Q_EMIT referenciaPedida(r);
}

void CaixaReferencia::marcaInvalida(bool invalida) {
    if (invalida == invalida_) return;
    invalida_ = invalida;
    setToolTip(invalida ? QStringLiteral("No book or chapter of the Bible reads \"%1\". %2")
                              .arg(text().trimmed(), dica)
                        : dica);
    // Red text, whatever the skin paints around it.
    setStyleSheet(invalida ? QStringLiteral("QLineEdit { color: #d03030; }") : QString());
    Q_EMIT invalidaMudou(invalida);
}
