/*
 * Watches a text pane's viewport and turns the text under the pointer into a target: a dictionary
 * word and, depending on the variant, a passage reference or a middle-dot heading. Each mouse move
 * runs passaMouse, which refills palavra_, referencia_ and alvo_ and switches the pane between its
 * default and custom pointer. A left click that was not a drag runs passaMouse once more. When the
 * custom pointer is then showing, it hands a copy of alvo_ to the callback.
 */
#include "PalavrasQuentes.h"

#include "Abridor.h"
#include "IndicePalavras.h"
#include "PalavraNoPonto.h"
#include "RichTextBox.h"
#include "Trecho.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>

// Parented to the pane, so it is destroyed with it; mouse tracking makes moves arrive with no
// button held.
PalavrasQuentes::PalavrasQuentes(RichTextBox* pane, Variante variante, AoClicar aoClicar)
    : QObject(pane), pane_(pane), variante_(variante), aoClicar_(std::move(aoClicar)) {
    pane->setMouseIcon(QCursor(Qt::PointingHandCursor));
    pane->viewport()->setMouseTracking(true);
    pane->viewport()->installEventFilter(this);
}

void PalavrasQuentes::passaMouse(const QPoint& pos) {
    const QTextCursor cursor = pane_->cursorForPosition(pos);
    const QTextBlock bloco = cursor.block();
    // A line of the pane is a paragraph; the scans stop at line ends anyway,
    // so the paragraph's own text gives what the whole text would.
    const QString linha = bloco.text();
    const qsizetype p = cursor.positionInBlock();
    palavra_ = PalavraNoPonto(linha, p);
    referencia_.clear();
    // The target is reset on every move, so an old one never outlives a move onto plain text.
    alvo_ = {};
    alvo_.paragrafo = bloco.blockNumber();

    if (variante_ == Variante::Cabecalhos) {
        QString marcado;
        // Only a word of two or more characters equal to its own upper case is a heading
        // candidate; a run of digits passes this test too.
        if (palavra_.size() > 1 && palavra_.toUpper() == palavra_)
            marcado = SegmentoMarcado(linha, p);
        int paragrafo = alvo_.paragrafo;
        // The extra finder may change paragrafo to the paragraph the heading belongs to.
        if (marcado.isEmpty() && extra_) marcado = extra_(pos, paragrafo);
        if (!marcado.isEmpty()) {
            palavra_ = marcado;
            alvo_ = {Alvo::Tipo::Cabecalho, marcado, paragrafo};
            pane_->setMousePointer(RichTextBox::CustomPointer);
            return;
        }
    }
    // A known dictionary word wins; the reference scan is tried only when the word is not in the
    // index.
    if (IndicePalavras::doPrograma().contem(palavra_)) {
        alvo_.tipo = Alvo::Tipo::Palavra;
        alvo_.texto = palavra_;
    } else if (variante_ == Variante::Referencias) {
        referencia_ = ReferenciaNoPonto(linha, p);
        if (ValidaTrecho(referencia_)) {
            palavra_ = referencia_;
            alvo_.tipo = Alvo::Tipo::Referencia;
            alvo_.texto = referencia_;
        }
    }
    pane_->setMousePointer(alvo_.tipo == Alvo::Tipo::Nada ? RichTextBox::DefaultPointer
                                                          : RichTextBox::CustomPointer);
}

bool PalavrasQuentes::eventFilter(QObject* watched, QEvent* event) {
    if (watched != pane_->viewport()) return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        passaMouse(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::MouseButtonPress:
        pressionado_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) break;
        const QPoint pos = mouse->position().toPoint();
        // A drag selects text; only a click acts.
        if ((pos - pressionado_).manhattanLength() >= QApplication::startDragDistance()) break;
        // A click without a move before it still names what lies under it.
        passaMouse(pos);
        if (pane_->MousePointer() == RichTextBox::CustomPointer && aoClicar_) {
            // A copy is passed, so alvo_ can be overwritten while the callback runs without
            // changing what it was given.
            const Alvo alvo = alvo_;
            aoClicar_(alvo);
        }
        break;
    }
    default:
        break;
    }
    // Events are never consumed, so the pane still handles selection, scrolling and clicks itself.
    return false;
}

// The lambda keeps the raw window pointer, so the window has to outlive the pane's hot words.
PalavrasQuentes* LigaPalavrasQuentes(RichTextBox* pane, const UsaAbridor* janela) {
    return new PalavrasQuentes(pane, PalavrasQuentes::Variante::Padrao,
                               [janela](const PalavrasQuentes::Alvo& alvo) {
                                   // The click does nothing while the window has no Abridor.
                                   if (janela->abridor())
                                       janela->abridor()->abreDicionario(alvo.texto);
                               });
}
