/*
 * Checks the skin system. MenuSkins offers Default of Windows, Skin 1 to 10 and Randomize as
 * checkable actions. skn_Click stores the choice under skin/TipoNew, moves the check mark and
 * loads the skin file as the main window's style sheet, with a QProxyStyle over Fusion as the
 * application style. Janela builds a small main window with an MDI feature window; Principal is
 * used where the real toolbar or themes window is needed. The tests inspect style sheets,
 * palettes, contrast ratios, rendered pixels and RichTextBox colour roles. init copies the skin
 * files into a temporary folder used for both folders, so a test can delete a skin or block
 * config.da without touching the build.
 */
#include "Fixture.h"
#include "TestMain.h"
#include "collections/Temas.h"
#include "foundation/Config.h"
#include "foundation/Inicio.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "shell/Principal.h"
#include "shell/Skins.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// Number of skin files, skin1.skn to skin10.skn; menu indices 1 to 10 select them.
constexpr int kSkins = 10;
// The skin held to the stricter 7:1 ratio in everySkinKeepsTextReadable.
constexpr int kAltoContraste = 4;

QString skinFonte(int n) {
    return QDir(programDir()).filePath(QStringLiteral("skin%1.skn").arg(n));
}

QString conteudo(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString tipoNew() {
    // Reads the saved menu index: Randomize stores 11, and the tests expect it empty after a
    // failed write.
    return LeConfig(QStringLiteral("skin"), QStringLiteral("TipoNew"), ArquivoConfig());
}

// WCAG relative luminance and contrast ratio.
double luminancia(const QColor& c) {
    // Linearises one channel given in 0..1; white maps to 1 and black to 0.
    auto canal = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

double contraste(const QColor& a, const QColor& b) {
    const double la = luminancia(a);
    const double lb = luminancia(b);
    // Lighter over darker, each plus 0.05. White on black gives 1.05 / 0.05 = 21, the maximum. (0,
    // 0, 128) has a luminance of about 0.0156, so on white it gives about 1.05 / 0.0656 = 16.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A scripture page in the colours the windows use: a dark-blue title, a
// dark-red introduction title, dark cyan, "practically black" and default text.
RichDoc pagina() {
    RichCharFormat titulo;
    titulo.bold = true;
    titulo.pointSize = 16;
    titulo.color = 0x000080;
    RichCharFormat intro;
    intro.bold = true;
    intro.color = 0x800000;
    RichCharFormat ciano;
    ciano.color = 0x008080;
    RichCharFormat quasePreto;
    quasePreto.color = 0x010000;
    RichCharFormat numero;
    numero.bold = true;
    RichDoc doc;
    RichParagraph p0;
    p0.runs = {{QStringLiteral("GENESIS 1"), titulo}};
    RichParagraph p1;
    p1.runs = {{QStringLiteral("Introduction"), intro}};
    RichParagraph p2;
    p2.runs = {{QStringLiteral("1 "), numero},
               {QStringLiteral("In the beginning "), {}},
               {QStringLiteral("God"), quasePreto},
               {QStringLiteral(" created, see "), {}},
               {QStringLiteral("Jn.1:1"), ciano}};
    doc.paragraphs = {p0, p1, p2};
    doc.normalize();
    // Built anew on each call, so the pane's content is compared against an untouched copy.
    return doc;
}

// The colour the pane draws for the first character of block n: the layout's
// additional format where one covers it, else the document's own.
QColor corMostrada(const RichTextBox& box, int n) {
    const QTextBlock block = box.document()->findBlockByNumber(n);
    // Additional layout formats are drawn over the document's formats without changing the
    // document. A skin's substitute colours are expected there. Only a range that starts at
    // character 0 and sets a foreground counts.
    for (const QTextLayout::FormatRange& r : block.layout()->formats())
        if (r.start == 0 && r.format.hasProperty(QTextFormat::ForegroundBrush))
            return r.format.foreground().color();
    return block.begin().fragment().charFormat().foreground().color();
}

// A main window as the program builds it: menu "Skins", MDI area, a feature
// window with a pane, a list and the usual controls.
struct Janela {
    QMainWindow principal;
    QMdiArea* mdi = nullptr;
    QMenu* skins = nullptr;
    MenuSkins* menu = nullptr;
    QWidget* feature = nullptr;
    RichTextBox* pane = nullptr;
    QListWidget* lista = nullptr;
    QLineEdit* texto = nullptr;

    Janela() {
        principal.setObjectName(QStringLiteral("Principal"));
        mdi = new QMdiArea;
        principal.setCentralWidget(mdi);
        skins = principal.menuBar()->addMenu(QStringLiteral("Skins"));
        skins->setObjectName(QStringLiteral("Skins"));
        // MenuSkins fills the Skins menu; the tests reach its actions through skn(i).
        menu = new MenuSkins(skins, &principal);
        QToolBar* barra = principal.addToolBar(QStringLiteral("ToolBar"));
        barra->addAction(QStringLiteral("Holy Bible"));
        principal.statusBar()->showMessage(QStringLiteral("Ready"));

        feature = new QWidget;
        feature->setObjectName(QStringLiteral("Biblia"));
        auto* layout = new QVBoxLayout(feature);
        pane = new RichTextBox;
        pane->setObjectName(QStringLiteral("RichTextBox1"));
        lista = new QListWidget;
        lista->setObjectName(QStringLiteral("List1"));
        lista->addItems({QStringLiteral("Genesis"), QStringLiteral("Exodus")});
        lista->setCurrentRow(0);
        texto = new QLineEdit(QStringLiteral("love"));
        texto->setObjectName(QStringLiteral("Text1"));
        auto* grupo = new QGroupBox(QStringLiteral("Options"));
        auto* gl = new QVBoxLayout(grupo);
        gl->addWidget(new QCheckBox(QStringLiteral("Match case")));
        gl->addWidget(new QRadioButton(QStringLiteral("New Testament")));
        auto* combo = new QComboBox;
        combo->addItems({QStringLiteral("Parables of Jesus")});
        gl->addWidget(combo);
        auto* progresso = new QProgressBar;
        progresso->setValue(40);
        layout->addWidget(new QLabel(QStringLiteral("Book")));
        layout->addWidget(lista);
        layout->addWidget(pane);
        layout->addWidget(texto);
        layout->addWidget(grupo);
        layout->addWidget(progresso);
        layout->addWidget(new QPushButton(QStringLiteral("Start")));
        // The feature window is an MDI subwindow, so it sits below the main window whose style
        // sheet a skin sets.
        mdi->addSubWindow(feature)->resize(500, 420);
        principal.resize(800, 600);
    }

    // Polishes and paints everything, as showing the window does.
    void mostra() {
        principal.show();
        QCoreApplication::processEvents();
        // grab() renders the whole window, which forces polish and paint so the palettes reflect
        // the style sheet.
        principal.grab();
    }

    // Returns the index of the only checked skin action, -1 when none is checked and -2 when two
    // or more are, so one comparison catches both a lost mark and a duplicated one.
    int marcado() const {
        int found = -1;
        for (int i = 0; i <= MenuSkins::Aleatorio; ++i) {
            if (!menu->skn(i)->isChecked()) continue;
            if (found >= 0) return -2;
            found = i;
        }
        return found;
    }
};

// Qt reports style sheet faults as warnings, never as errors.
QStringList* g_avisos = nullptr;
// The handler that capturaAvisos replaced; messages that are not collected are passed on to it.
QtMessageHandler g_anterior = nullptr;

void capturaAvisos(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
    static const QRegularExpression folha(QStringLiteral("style ?sheet|parse|property"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Keeps only messages above debug and info level whose text mentions a style sheet, parsing or
    // a property, and only while a list is installed. Everything else goes on to the previous
    // handler.
    if (g_avisos && type != QtDebugMsg && type != QtInfoMsg && folha.match(msg).hasMatch())
        g_avisos->append(msg);
    else if (g_anterior)
        g_anterior(type, context, msg);
}

// How strongly a region stands out from the background at its left edge,
// row by row: the mean, over its pixels, of the largest channel difference.
double tinta(const QImage& imagem, const QRect& regiao) {
    double soma = 0;
    int n = 0;
    for (int y = regiao.top(); y <= regiao.bottom(); ++y) {
        // The background is read from column 1 of each row, so a gradient behind the button does
        // not count as ink.
        const QColor fundo = imagem.pixelColor(1, y);
        for (int x = regiao.left(); x <= regiao.right(); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            soma += std::max({std::abs(c.red() - fundo.red()), std::abs(c.green() - fundo.green()),
                              std::abs(c.blue() - fundo.blue())});
            ++n;
        }
    }
    // An empty region yields 0 instead of dividing by zero.
    return n ? soma / n : 0;
}

} // namespace

class TestSkins final : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;

private Q_SLOTS:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        for (int n = 1; n <= kSkins; ++n) {
            const QString alvo = dir_->filePath(QStringLiteral("skin%1.skn").arg(n));
            // The failure message names the source skin file that could not be copied.
            QVERIFY2(QFile::copy(skinFonte(n), alvo), qPrintable(skinFonte(n)));
        }
        // Both folders are the temporary one, so config.da and the copied skins are found there.
        DefinePastas({dir_->path(), dir_->path()});
    }

    void menuHoldsTwelveCheckableItems() {
        Janela j;
        QStringList textos;
        for (int i = 0; i <= MenuSkins::Aleatorio; ++i) {
            QAction* a = j.menu->skn(i);
            QVERIFY(a);
            QCOMPARE(a->objectName(), QStringLiteral("skn%1").arg(i));
            QVERIFY(a->isCheckable());
            textos << a->text();
        }
        QCOMPARE(textos, QStringList({"Default of Windows", "Skin 1", "Skin 2", "Skin 3", "Skin 4",
                                      "Skin 5", "Skin 6", "Skin 7", "Skin 8", "Skin 9", "Skin 10",
                                      "Randomize"}));
        // Index 12 lies past Randomize, so no action exists for it.
        QCOMPARE(j.menu->skn(12), nullptr);

        // Choosing from the menu runs the handler, even on the item already checked.
        j.menu->skn(6)->trigger();
        QCOMPARE(j.marcado(), 6);
        QCOMPARE(Skin1().numero(), 6);
        QCOMPARE(tipoNew(), QStringLiteral("6"));
        // Triggering a checked checkable QAction unchecks it. The mark must be back on 6
        // afterwards, so the handler has to check its item again.
        j.menu->skn(6)->trigger();
        QCOMPARE(j.marcado(), 6);
    }

    void sknClick_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("semArquivo");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("marcado");
        QTest::newRow("Default of Windows") << 0 << false << 0 << 0;
        QTest::newRow("Skin 1") << 1 << false << 1 << 1;
        QTest::newRow("Skin 7") << 7 << false << 7 << 7;
        QTest::newRow("Skin 10") << 10 << false << 10 << 10;
        // The file for skin 4 is deleted. The mark and TipoNew still follow the click, but no skin
        // loads and the style sheet stays empty.
        QTest::newRow("missing skin file") << 4 << true << 0 << 4;
        // A damaged config.da: nothing to check, nothing to load.
        QTest::newRow("outside the menu") << 12 << false << 0 << -1;
    }

    void sknClick() {
        QFETCH(int, index);
        QFETCH(bool, semArquivo);
        QFETCH(int, numero);
        QFETCH(int, marcado);
        if (semArquivo) QVERIFY(QFile::remove(ArquivoSkin(index)));
        Janela j;
        // Skin 3 is applied first, so each row shows the click replacing a skin already in place,
        // not the start-up state.
        j.menu->skn_Click(3);
        j.menu->skn_Click(index);

        QCOMPARE(tipoNew(), QString::number(index));
        QCOMPARE(j.marcado(), marcado);
        QCOMPARE(Skin1().numero(), numero);
        // With no skin loaded, the expected style sheet is empty.
        const QString esperada = numero ? conteudo(skinFonte(numero)) : QString();
        QCOMPARE(j.principal.styleSheet(), esperada);
        // Whatever the row, the application style ends up as a QProxyStyle wrapping Fusion.
        QVERIFY(dynamic_cast<QProxyStyle*>(QApplication::style()));
        QCOMPARE(dynamic_cast<QProxyStyle*>(QApplication::style())->baseStyle()->name(),
                 QStringLiteral("fusion"));
    }

    void randomizeDrawsSkinsOneToTen() {
        Janela j;
        QSet<int> vistos;
        for (int i = 0; i < 40; ++i) {
            j.menu->skn_Click(MenuSkins::Aleatorio);
            const int n = Skin1().numero();
            QVERIFY2(n >= 1 && n <= kSkins, qPrintable(QString::number(n)));
            QCOMPARE(j.principal.styleSheet(), conteudo(skinFonte(n)));
            // TipoNew keeps 11, the Randomize index, never the skin that was drawn.
            QCOMPARE(tipoNew(), QStringLiteral("11"));
            QCOMPARE(j.marcado(), MenuSkins::Aleatorio);
            vistos.insert(n);
        }
        // Forty equal draws out of ten would happen once in 10^39 runs.
        QVERIFY(vistos.size() > 1);
    }

    void savedChoiceStartsWithThatSkin() {
        QVERIFY(EscreveConfig(QStringLiteral("skin"), QStringLiteral("TipoNew"),
                              QStringLiteral("7"), ArquivoConfig()));
        // Seeded with 1, so any draw SkinInicial makes repeats from run to run; with 7 saved, the
        // test expects skin 7.
        QRandomGenerator rng(1);
        Janela j;
        j.menu->skn_Click(SkinInicial(rng));
        QCOMPARE(j.marcado(), 7);
        QCOMPARE(j.menu->skn(7)->text(), QStringLiteral("Skin 7"));
        QCOMPARE(Skin1().numero(), 7);
        QCOMPARE(j.principal.styleSheet(), conteudo(skinFonte(7)));
    }

    void unwritableConfigStillMovesTheMark() {
        // A folder where config.da should be: every write fails.
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("config.da")));
        Janela j;
        j.menu->skn_Click(2);
        j.menu->skn_Click(8);
        QCOMPARE(j.marcado(), 8);
        QCOMPARE(Skin1().numero(), 8);
        QCOMPARE(j.principal.styleSheet(), conteudo(skinFonte(8)));
        // Reading a folder named config.da gives nothing, yet the mark, the skin and the style
        // sheet all moved to 8.
        QCOMPARE(tipoNew(), QString());
    }

    void defaultRestoresThePlainLook() {
        Janela j;
        j.menu->skn_Click(0);
        j.mostra();
        // Palettes of the unskinned window, taken after polishing; the default must return to
        // them.
        const QColor janelaSimples = j.principal.palette().color(QPalette::Window);
        const QColor listaSimples = j.lista->palette().color(QPalette::Base);
        j.menu->skn_Click(2);
        j.mostra();
        QVERIFY(j.lista->palette().color(QPalette::Base) != listaSimples);
        // Skin 2 sets the pane's dark blue role, which the default must clear again.
        QVERIFY(j.pane->corAzulEscuro().isValid());

        j.menu->skn_Click(0);
        j.mostra();
        QVERIFY(j.principal.styleSheet().isEmpty());
        QCOMPARE(j.principal.palette().color(QPalette::Window), janelaSimples);
        QCOMPARE(j.lista->palette().color(QPalette::Base), listaSimples);
        // The list's base must match the application style's standard palette, so no skinned
        // palette is left behind.
        QCOMPARE(j.lista->palette().color(QPalette::Base),
                 QApplication::style()->standardPalette().color(QPalette::Base));
        // An invalid QColor marks a role that has no substitute.
        for (const char* papel : {"corAzulEscuro", "corVermelhoEscuro", "corCiano", "corTexto"})
            QVERIFY2(!j.pane->property(papel).value<QColor>().isValid(), papel);
    }

    void openWindowsTakeTheNewSkin() {
        Janela j;
        j.menu->skn_Click(1);
        // A feature window skins itself before the main window takes it in.
        auto* nova = new QWidget;
        auto* lista = new QListWidget(nova);
        // The window gets skin 1 as its own style sheet before it has any parent.
        AplicaSkin(nova);
        QCOMPARE(nova->styleSheet(), conteudo(skinFonte(1)));
        j.mdi->addSubWindow(nova);
        // A window left outside the main window keeps a copy of its own.
        QWidget solta;
        AplicaSkin(&solta);
        j.mostra();
        const QColor claro = lista->palette().color(QPalette::Base);

        j.menu->skn_Click(10);
        j.mostra();
        // Inside the MDI area, the new skin clears the window's own copy so it follows the main
        // window's sheet. solta has no parent and gets the new sheet set directly.
        QVERIFY(nova->styleSheet().isEmpty());
        QCOMPARE(solta.styleSheet(), conteudo(skinFonte(10)));
        QVERIFY(lista->palette().color(QPalette::Base) != claro);
        // A lightness under 80 of 255 shows the list took skin 10's dark base.
        QVERIFY(lista->palette().color(QPalette::Base).lightness() < 80);
    }

    void shippedSkinsAreValidAndDistinct() {
        QStringList avisos;
        g_avisos = &avisos;
        // The previous handler is kept here and put back after the loop, and the list pointer is
        // cleared before avisos goes out of scope.
        g_anterior = qInstallMessageHandler(capturaAvisos);
        QStringList folhas;
        for (int n = 1; n <= kSkins; ++n) {
            Janela j;
            j.menu->skn_Click(n);
            QCOMPARE(Skin1().numero(), n);
            j.mostra();
            // Grabbing the Skins menu draws it as well, so rules aimed at menus are applied while
            // warnings are being captured.
            j.skins->grab();
            folhas << j.principal.styleSheet().simplified();
        }
        qInstallMessageHandler(g_anterior);
        g_avisos = nullptr;
        QVERIFY2(avisos.isEmpty(), qPrintable(avisos.join(u'\n')));
        // simplified() collapses white space, so two sheets that differ only in spacing count as
        // one and the check fails.
        QCOMPARE(QSet<QString>(folhas.begin(), folhas.end()).size(), kSkins);
    }

    void everySkinKeepsTextReadable_data() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= kSkins; ++n)
            QTest::addRow("skin%d", n) << n;
    }

    void everySkinKeepsTextReadable() {
        QFETCH(int, n);
        // WCAG AA for normal text; AAA for the high-contrast skin.
        const double minimo = n == kAltoContraste ? 7.0 : 4.5;
        Janela j;
        j.menu->skn_Click(n);
        j.mostra();
        auto confere = [&](const char* onde, const QColor& frente, const QColor& fundo) {
            const double c = contraste(frente, fundo);
            QVERIFY2(c >= minimo,
                     qPrintable(QStringLiteral("%1: %2 on %3 = %4")
                                    .arg(QLatin1String(onde), frente.name(), fundo.name())
                                    .arg(c, 0, 'f', 2)));
        };
        for (QWidget* w : std::initializer_list<QWidget*>{j.pane, j.lista, j.texto}) {
            const QPalette p = w->palette();
            confere(w->metaObject()->className(), p.color(QPalette::Text), p.color(QPalette::Base));
            // Normal text on base and selected text on highlight are both checked for the pane,
            // the list and the line edit.
            confere("selection", p.color(QPalette::HighlightedText), p.color(QPalette::Highlight));
        }
        const QColor fundo = j.pane->palette().color(QPalette::Base);
        const QList<std::pair<RichTextBox::CorPapel, QColor>> canonicas = {
            {RichTextBox::AzulEscuro, QColor(0, 0, 128)},
            {RichTextBox::VermelhoEscuro, QColor(128, 0, 0)},
            {RichTextBox::Ciano, QColor(0, 128, 128)},
            {RichTextBox::Texto, QColor(0, 0, 0)}};
        for (const auto& [papel, canonica] : canonicas) {
            // Where the skin maps a role, the mapped colour is drawn; otherwise the pane shows the
            // real colour, so that one is tested against the pane's base.
            const QColor mostrada = j.pane->cor(papel).isValid() ? j.pane->cor(papel) : canonica;
            confere("pane colour", mostrada, fundo);
        }
    }

    void toolbarIconsShareOneInk_data() {
        QTest::addColumn<int>("n");
        for (int n = 0; n <= kSkins; ++n)
            QTest::addRow("skin%d", n) << n;
    }

    // Dark skins switch to the light icon set: every toolbar icon must follow,
    // or one button stays dark on dark chrome while its neighbours turn light.
    void toolbarIconsShareOneInk() {
        QFETCH(int, n);
        // The offscreen platform knows no icon folders; the desktop's do.
        const QStringList caminhos = QIcon::themeSearchPaths();
        QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
        // Restores the search paths even when a check fails and the test returns early.
        const auto volta = qScopeGuard([&] { QIcon::setThemeSearchPaths(caminhos); });
        Principal p;
        p.Skins->skn(n)->trigger();
        QList<int> tintas;
        QStringList figuras;
        for (int i = 1; i <= 14; ++i) {
            const QImage icone = p.Img[size_t(i)]->icon().pixmap(32, 32).toImage();
            long soma = 0, pontos = 0;
            for (int y = 0; y < icone.height(); ++y)
                for (int x = 0; x < icone.width(); ++x)
                    if (const QColor c = icone.pixelColor(x, y); c.alpha() > 128) {
                        soma += c.lightness();
                        ++pontos;
                    }
            QVERIFY2(pontos > 0, qPrintable(QStringLiteral("button %1 has no icon").arg(i)));
            // Mean lightness, 0 to 255, of the icon's visible pixels.
            tintas << int(soma / pontos);
            figuras << QStringLiteral("%1:%2").arg(i).arg(tintas.last());
        }
        QList<int> ordenadas = tintas;
        std::sort(ordenadas.begin(), ordenadas.end());
        // With 14 values the index is 7, the upper of the two middle values.
        const int mediana = ordenadas[ordenadas.size() / 2];
        for (int tinta : std::as_const(tintas))
            QVERIFY2(std::abs(tinta - mediana) < 100, qPrintable(figuras.join(u' ')));
    }

    void disabledToolbarButtonsLookDisabled_data() {
        QTest::addColumn<int>("n");
        for (int n = 0; n <= kSkins; ++n)
            QTest::addRow("skin%d", n) << n;
    }

    // The same button drawn disabled and enabled: its label and its icon both
    // fade when disabled, in every skin.
    void disabledToolbarButtonsLookDisabled() {
        QFETCH(int, n);
        Principal p;
        p.Skins->skn(n)->trigger();
        p.resize(1920, 700);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        // Any button will do: drawn disabled, then enabled.
        QAction* acao = p.Img[4];
        acao->setEnabled(false);
        QVERIFY(!acao->isEnabled());
        auto* botao = qobject_cast<QToolButton*>(p.ToolBar->widgetForAction(acao));
        QVERIFY(botao);
        // Text under the icon lets the image be split into an icon band on top and a label band
        // below.
        QCOMPARE(botao->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        const QRect r = botao->geometry();
        // The same rectangle is grabbed disabled and then enabled, so only the enabled state
        // differs between the two images.
        const QImage desligado = p.ToolBar->grab(r).toImage();
        acao->setEnabled(true);
        const QImage ligado = p.ToolBar->grab(r).toImage();
        acao->setEnabled(false);
        // The icon band is the icon height plus 6 pixels; both bands leave 2 pixels out at each
        // side.
        const int iconeFim = p.ToolBar->iconSize().height() + 6;
        const QRect icone(2, 0, r.width() - 4, iconeFim);
        const QRect rotulo(2, iconeFim, r.width() - 4, r.height() - iconeFim);
        const double rotuloLigado = tinta(ligado, rotulo);
        const double rotuloDesligado = tinta(desligado, rotulo);
        const double iconeLigado = tinta(ligado, icone);
        const double iconeDesligado = tinta(desligado, icone);
        const QString figuras = QStringLiteral("label %1 -> %2, icon %3 -> %4")
                                    .arg(rotuloLigado, 0, 'f', 1)
                                    .arg(rotuloDesligado, 0, 'f', 1)
                                    .arg(iconeLigado, 0, 'f', 1)
                                    .arg(iconeDesligado, 0, 'f', 1);
        // Disabled ink must fall below three quarters of enabled ink: a label measuring 120 when
        // enabled must measure under 90 when disabled.
        QVERIFY2(rotuloDesligado < 0.75 * rotuloLigado, qPrintable(figuras));
        QVERIFY2(iconeDesligado < 0.75 * iconeLigado, qPrintable(figuras));
    }

    void themesListPanelFollowsTheSkin_data() {
        QTest::addColumn<int>("n");
        for (int n = 0; n <= kSkins; ++n)
            QTest::addRow("skin%d", n) << n;
    }

    // The themes window's side panel and topic list take the skin's colours,
    // as a plain window with a list beside it does.
    void themesListPanelFollowsTheSkin() {
        QFETCH(int, n);
        Principal p;
        p.Skins->skn(n)->trigger();
        p.resize(1600, 900);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        Temas* temas = p.abreTemas(0);
        auto* referencia = new QWidget;
        auto* layout = new QVBoxLayout(referencia);
        // The 12-pixel margin leaves a strip of bare window around the list; pixel (3, 3) lies in
        // it and gives the skin's window background.
        layout->setContentsMargins(12, 12, 12, 12);
        auto* lista = new QListWidget;
        lista->addItem(QStringLiteral("Genesis"));
        layout->addWidget(lista);
        p.abreJanela(referencia);
        QCoreApplication::processEvents();

        const QImage painel = temas->grab(temas->PicLado->geometry()).toImage();
        // Left of the list's container lies the bare panel.
        const QColor corPainel = painel.pixelColor(1, painel.height() / 2);
        const QColor fundo =
            n == 0 ? QColor(0xe0, 0xe0, 0xe0) : referencia->grab().toImage().pixelColor(3, 3);
        QCOMPARE(corPainel.name(), fundo.name());
        // When a skin is set, the topic list's base equals that of a plain list in the same main
        // window.
        if (n > 0)
            QCOMPARE(temas->List1->palette().color(QPalette::Base).name(),
                     lista->palette().color(QPalette::Base).name());
        // The list's own text stays readable on it.
        const QPalette cores = temas->List1->palette();
        QVERIFY(contraste(cores.color(QPalette::Text), cores.color(QPalette::Base)) >= 4.5);
    }

    void darkSkinMapsPaneColoursButKeepsTheReal() {
        Janela j;
        j.pane->setRichDoc(pagina());
        // Recolouring is no edit.
        QSignalSpy editado(j.pane, &QTextEdit::textChanged);
        j.menu->skn_Click(2);
        j.mostra();
        QCOMPARE(editado.count(), 0);
        RichTextBox& box = *j.pane;
        const QColor azul = box.corAzulEscuro();
        QVERIFY(azul.isValid());
        QVERIFY(box.corVermelhoEscuro().isValid());
        QVERIFY(box.corCiano().isValid());
        QVERIFY(box.corTexto().isValid());

        // Shown: the skin's colours over what was already in the pane.
        QCOMPARE(corMostrada(box, 0), azul);
        QCOMPARE(corMostrada(box, 1), box.corVermelhoEscuro());
        // Kept: the real colours for saving, copying and asking.
        const QByteArray rtf = box.TextRTF();
        // The RTF colour table still holds the real navy, dark red and dark cyan.
        QVERIFY(rtf.contains("\\red0\\green0\\blue128;"));
        QVERIFY(rtf.contains("\\red128\\green0\\blue0;"));
        QVERIFY(rtf.contains("\\red0\\green128\\blue128;"));
        // Reading the RTF back and asking the pane both give the page as built, without the mapped
        // colours.
        QCOMPARE(LeRtf(rtf), pagina());
        QCOMPARE(box.toRichDoc(), pagina());
        const QString salvo = QDir(dir_->path()).filePath(QStringLiteral("nota.rtf"));
        QVERIFY(box.SaveFile(salvo));
        QCOMPARE(conteudo(salvo).toUtf8(), rtf);
        box.selectAll();
        box.copy();
        // The copied HTML carries the real navy as #000080.
        QVERIFY(QApplication::clipboard()->mimeData()->html().contains(u"#000080"));
        box.setSelStart(0);
        box.setSelLength(3);
        QCOMPARE(box.SelColor(), QColor(0, 0, 128));
        // Default text reports the black it stands for, not the skin's light grey.
        box.setSelStart(box.Text().indexOf(QStringLiteral("In the")));
        box.setSelLength(2);
        QCOMPARE(box.SelColor(), QColor(Qt::black));

        // The screen shows the skin's blue and never the real one.
        const QImage imagem = box.viewport()->grab().toImage();
        bool temAzul = false;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                // The mask drops alpha, so pixels are compared as plain RGB.
                const QRgb px = imagem.pixel(x, y) & 0xFFFFFF;
                QVERIFY2(px != 0x000080, "dark blue drawn on a dark pane");
                // No pixel may be exactly navy, and at least one must be exactly the mapped blue.
                temAzul |= px == (azul.rgb() & 0xFFFFFF);
            }
        QVERIFY(temAzul);

        // Text added later is drawn in the skin's colours too.
        box.setSelStart(box.Text().size());
        // Appends a new paragraph at the end of the text; its four letters are then given the real
        // dark red.
        box.setSelText(QStringLiteral("\r\nMore"));
        box.setSelStart(box.Text().size() - 4);
        box.setSelLength(4);
        box.setSelColor(QColor(128, 0, 0));
        // The new last block shows the mapped dark red, while SelColor still reports the real one.
        QCOMPARE(corMostrada(box, box.document()->blockCount() - 1), box.corVermelhoEscuro());
        QCOMPARE(box.SelColor(), QColor(128, 0, 0));

        // A role changed by hand recolours what is shown.
        box.setCorAzulEscuro(QColor(Qt::green));
        // Setting the role directly recolours the title's overlay to green.
        QCOMPARE(corMostrada(box, 0), QColor(Qt::green));

        // A light skin takes the mapping away again.
        editado.clear();
        j.menu->skn_Click(1);
        j.mostra();
        QCOMPARE(editado.count(), 0);
        QVERIFY(!box.corAzulEscuro().isValid());
        QCOMPARE(corMostrada(box, 0), QColor(0, 0, 128));
        for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
            QVERIFY(b.layout()->formats().isEmpty());
    }
};

LUMORA_TEST(TestSkins);
#include "tst_skins.moc"
