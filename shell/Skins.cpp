#include "Skins.h"

#include "foundation/Inicio.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QProxyStyle>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>
#include <QWidget>

namespace {

// Fusion, except that it draws the buttons of an inactive title bar in black,
// lost on a dark skin; there the bar is drawn as an active one in the
// window's own colour.
class EstiloSkin final : public QProxyStyle {
public:
    EstiloSkin() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
        if (control == CC_TitleBar && bar && !(bar->titleBarState & State_Active) &&
            bar->palette.color(QPalette::Window).lightness() < 128) {
            QStyleOptionTitleBar escuro(*bar);
            escuro.titleBarState |= State_Active;
            escuro.palette.setColor(QPalette::Highlight,
                                    bar->palette.color(QPalette::Window).lighter(130));
            QProxyStyle::drawComplexControl(control, &escuro, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // Fusion greys a disabled icon towards white, which leaves the light icons
    // of a dark skin as bright as ever; a grey, faded icon is dim on any ground.
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override {
        if (mode != QIcon::Disabled || pixmap.isNull())
            return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
        QImage imagem = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < imagem.height(); ++y) {
            auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
            for (int x = 0; x < imagem.width(); ++x) {
                const int cinza = qGray(linha[x]);
                linha[x] = qRgba(cinza, cinza, cinza, qAlpha(linha[x]) * 2 / 5);
            }
        }
        QPixmap esmaecido = QPixmap::fromImage(imagem);
        esmaecido.setDevicePixelRatio(pixmap.devicePixelRatio());
        return esmaecido;
    }
};

// Puts the skins' own style, built on Fusion, in place once ("usa": use).
void usaFusion() {
    if (!dynamic_cast<EstiloSkin*>(QApplication::style())) QApplication::setStyle(new EstiloSkin);
}

// Style sheets set properties but never take them back, so a pane leaving a
// dark skin must forget the colours that skin gave it.
void esqueceCores(QWidget* window) {
    for (RichTextBox* box : window->findChildren<RichTextBox*>())
        box->limpaCores();
}

} // namespace

ActiveSkin::ActiveSkin(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Skin1"));
}

// Monochrome toolbar icons vanish on dark chrome; a skin that draws dark
// toolbars names the light icon set in a comment of its own.
static void usaIcones(const QString& folha) {
    static const QRegularExpression marca(QStringLiteral("icon-theme:\\s*([A-Za-z0-9_-]+)"));
    const QRegularExpressionMatch m = marca.match(folha);
    const QString tema = m.hasMatch() ? m.captured(1) : QStringLiteral("breeze");
    if (QIcon::themeName().startsWith(QLatin1String("breeze")) && QIcon::themeName() != tema)
        QIcon::setThemeName(tema);
}

bool ActiveSkin::LoadSkin(const QString& path) {
    folha_.clear();
    numero_ = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        usaIcones(folha_);
        return false;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    folha_ = QString::fromUtf8(data);
    usaIcones(folha_);
    static const QRegularExpression nome(QStringLiteral("^skin(\\d+)\\.skn$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = nome.match(QFileInfo(path).fileName());
    if (m.hasMatch()) numero_ = m.captured(1).toInt();
    return true;
}

// A window inside another skinned window (a feature window in the main
// window's MDI area) takes the skin through the style sheet cascade and
// carries none of its own; otherwise its own copy would hide the next skin
// chosen in the menu. So windows already open change with the menu, as users
// expect, and a window skinned before it was placed in the main window gives
// up its copy at the next call.
bool ActiveSkin::herdaSkin(const QWidget* window) const {
    for (const QWidget* p = window->parentWidget(); p; p = p->parentWidget()) {
        for (const QPointer<QWidget>& w : janelas_)
            if (w == p) return true;
    }
    return false;
}

void ActiveSkin::ApplySkin(QWidget* window) {
    if (!window) return;
    usaFusion();
    janelas_.removeAll(QPointer<QWidget>());
    if (!janelas_.contains(window)) janelas_.append(window);
    for (const QPointer<QWidget>& w : std::as_const(janelas_)) {
        const QString folha = herdaSkin(w) ? QString() : folha_;
        if (w->styleSheet() == folha) continue;
        esqueceCores(w);
        w->setStyleSheet(folha);
    }
}

ActiveSkin& Skin1() {
    static ActiveSkin skin;
    return skin;
}

void AplicaSkin(QWidget* featureWindow) {
    Skin1().ApplySkin(featureWindow);
}

QString ArquivoSkin(int n) {
    return QDir(PastaPrograma()).filePath(QStringLiteral("skin%1.skn").arg(n));
}

MenuSkins::MenuSkins(QMenu* menu, QWidget* mainWindow)
    : QObject(mainWindow), principal_(mainWindow) {
    for (int i = 0; i <= Aleatorio; ++i) {
        const QString texto = i == 0           ? QStringLiteral("Default of Windows")
                              : i == Aleatorio ? QStringLiteral("Randomize")
                                               : QStringLiteral("Skin %1").arg(i);
        QAction* action = menu->addAction(texto);
        action->setObjectName(QStringLiteral("skn%1").arg(i));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, i] { skn_Click(i); });
        skn_.append(action);
    }
}

QAction* MenuSkins::skn(int index) const {
    return index >= 0 && index < skn_.size() ? skn_[index] : nullptr;
}

void MenuSkins::skn_Click(int index) {
    const int n =
        index == Aleatorio ? int(QRandomGenerator::global()->generateDouble() * 10) + 1 : index;
    Skin1().LoadSkin(ArquivoSkin(n));
    Skin1().ApplySkin(principal_);
    GravaSkin(index);
    // An index outside the menu (a damaged config.da) leaves no item checked.
    for (int i = 0; i < skn_.size(); ++i)
        skn_[i]->setChecked(i == index);
}
