#include "Janela.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

class Ativacao final : public QObject {
public:
    Ativacao(QWidget* janela, std::function<void()> acao)
        : QObject(janela), janela_(janela), acao_(std::move(acao)) {
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != janela_) return false;
        if (event->type() == QEvent::Show && !ligado_) {
            ligado_ = true;
            // The frame is known only once the window has been put in it.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(janela_->parentWidget())) {
                if (QMdiArea* area = sub->mdiArea()) {
                    noQuadro_ = true;
                    QPointer<QMdiSubWindow> frame(sub);
                    connect(area, &QMdiArea::subWindowActivated, this,
                            [this, frame](QMdiSubWindow* w) {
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

} // namespace

void FechaJanela(QWidget* janela) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
        sub->close();
    else
        janela->close();
}

void AoAtivar(QWidget* janela, std::function<void()> acao) {
    new Ativacao(janela, std::move(acao));
}
