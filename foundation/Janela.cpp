/*
 * Implements the window kit. AoAtivar and FechaComEsc attach filter objects parented to the
 * window, so each lives and dies with it. Ativacao decides on the first show whether the window
 * sits in an MDI frame: if so, it listens to the area's activation signal; if not, it uses the
 * window's own activation events. FechaEsc swallows Esc and closes through FechaJanela. The
 * remaining helpers act directly on the clipboard, style or pane.
 */
#include "Janela.h"

#include "RichTextBox.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

class Ativacao final : public QObject {
public:
    // Parented to the window, so it is deleted with it. It installs itself on the window, which is
    // the only object it then reacts to.
    Ativacao(QWidget* janela, std::function<void()> acao)
        : QObject(janela), janela_(janela), acao_(std::move(acao)) {
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != janela_) return false;
        // ligado_ lets the setup and the first run happen once. A later Show after hiding runs
        // nothing here.
        if (event->type() == QEvent::Show && !ligado_) {
            ligado_ = true;
            // The frame is known only once the window has been put in it.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(janela_->parentWidget())) {
                if (QMdiArea* area = sub->mdiArea()) {
                    noQuadro_ = true;
                    // The QPointer goes null if the frame is destroyed, so activations after that
                    // are ignored.
                    QPointer<QMdiSubWindow> frame(sub);
                    connect(area, &QMdiArea::subWindowActivated, this,
                            [this, frame](QMdiSubWindow* w) {
                                // The area signals every subwindow, so only activation of this
                                // window's own frame runs acao.
                                if (frame && w == frame) acao_();
                            });
                }
            }
            acao_();
        } else if (event->type() == QEvent::WindowActivate && !noQuadro_ && ligado_) {
            acao_();
        }
        return false;
    }

private:
    QWidget* janela_;
    std::function<void()> acao_;
    bool ligado_ = false;
    bool noQuadro_ = false;
};

class FechaEsc final : public QObject {
public:
    FechaEsc(QWidget* janela, std::function<bool()> pode)
        : QObject(janela), janela_(janela), pode_(std::move(pode)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        // The key is consumed even when pode refuses, so no control in the window sees Esc.
        if (!pode_ || pode_()) FechaJanela(janela_);
        return true;
    }

private:
    QWidget* janela_;
    std::function<bool()> pode_;
};

} // namespace

void FechaJanela(QWidget* janela) {
    // Closing the QMdiSubWindow takes the frame away with the widget inside it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
        sub->close();
    else
        janela->close();
}

void AoAtivar(QWidget* janela, std::function<void()> acao) {
    new Ativacao(janela, std::move(acao));
}

void FechaComEsc(QWidget* janela, std::function<bool()> pode) {
    auto* filtro = new FechaEsc(janela, std::move(pode));
    janela->installEventFilter(filtro);
    // Only children existing now get the filter; controls created later do not close on Esc.
    for (QWidget* w : janela->findChildren<QWidget*>())
        w->installEventFilter(filtro);
}

void CopiaTexto(const QString& texto) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Clearing first drops any other formats the clipboard held, leaving only the text.
    clipboard->clear();
    clipboard->setText(texto);
}

bool CopiaPainel(RichTextBox* pane) {
    const QString selected = pane->SelText();
    CopiaTexto(selected.isEmpty() ? pane->Text() : selected);
    pane->setFocus();
    return !selected.isEmpty();
}

QIcon IconeTema(const char* tema, QStyle::StandardPixmap reserva, const QWidget* janela) {
    return QIcon::fromTheme(QString::fromLatin1(tema), janela->style()->standardIcon(reserva));
}

void RecuaSelecao(RichTextBox* pane) {
    // Both margins use Recuo twips; the pane's selection setters also apply to text typed at the
    // caret next.
    pane->setSelIndent(Recuo);
    pane->setSelRightIndent(Recuo);
}

void MostraRecuado(RichTextBox* pane, const QString& texto) {
    // Margins are set on the whole document before it is handed to the pane in one call.
    RichDoc doc = RichDoc::fromPlainText(texto);
    for (RichParagraph& para : doc.paragraphs) {
        para.leftIndent = Recuo;
        para.rightIndent = Recuo;
    }
    pane->setRichDoc(doc);
}
