// Developer tool: opens each feature window in the main window, in the skins
// asked for, and saves a picture of the screen for each, so a change can be
// looked at as a user sees it. Run under xvfb-run (scripts/capturas.sh).
//
//   capturas OUTDIR [SKIN...]     skins 1..10, default 1 2

#include "collections/FrmPromessas.h"
#include "foundation/FrmBib.h"
#include "foundation/Inicio.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "reference/FrmDic.h"
#include "quiz/Frmtrecho.h"
#include "quiz/Perguntas.h"
#include "search/Busca.h"
#include "search/Conta.h"
#include "search/FrmSelecionar.h"
#include "shell/Principal.h"
#include "shell/Skins.h"
#include "update/FrmSobre.h"
#include "update/FrmUp.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Runs a local event loop for ms milliseconds instead of sleeping, so paints, timers and layouts
// keep going meanwhile.
void espera(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The 150 ms wait lets pending paints land before the whole screen (window 0) is grabbed; success
// or failure is printed with the file name.
bool salva(const QString& file) {
    espera(150);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    const bool ok = shot.save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

// Runs a window's demonstration step once the window is in the frame.
template <typename T> void com(Principal& p, const std::function<void(T*)>& passo) {
    // Acts on the last sub-window of the list; with no sub-window, or one of another type, the
    // step is skipped without a message.
    const auto list = p.mdiArea()->subWindowList();
    if (list.isEmpty()) return;
    if (auto* w = qobject_cast<T*>(list.last()->widget())) passo(w);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Organization and application names decide where QSettings keeps settings, so they must be
    // set before any window reads them.
    QApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    // Without an output folder the tool stops with exit code 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: capturas OUTDIR [SKIN...]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QList<int> skins;
    // Each argument after the folder is read as a skin number.
    for (int i = 2; i < argc; ++i)
        skins << QString::fromLocal8Bit(argv[i]).toInt();
    if (skins.isEmpty()) skins = {1, 2};

    // A scratch user folder, so notes and settings of the real one stay untouched.
    QTemporaryDir user;
    // Both the working folders and the settings go under the scratch folder, while the texts are
    // read from the program folder.
    DefinePastas({QApplication::applicationDirPath(), user.path()});
    CriaPastasTrabalho();
    FrmBib::instance().carrega(PastaPrograma());

    int falhas = 0;
    for (int skin : skins) {
        // A fresh main window for each skin; it is destroyed at the end of the iteration.
        Principal p;
        p.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        p.show();
        p.Skins->skn_Click(skin);
        const QString prefixo = QDir(out).filePath(QStringLiteral("skin%1-").arg(skin));

        p.primeiraAtivacao(p.screen()->geometry().width());
        if (!salva(prefixo + QStringLiteral("00-startup.png"))) ++falhas;
        // More windows, then "In cascade".
        p.Img_Click(12);
        p.Img_Click(7);
        p.Arrange(0);
        if (!salva(prefixo + QStringLiteral("00-cascade.png"))) ++falhas;

        // Each row: the main-window button to press, the name used in the file, and an optional
        // step that fills the window; files come out as e.g. "skin1-02-find.png".
        const struct {
            int botao;
            const char* nome;
            std::function<void(Principal&)> passo;
        } janelas[] = {
            {1, "reader", {}},
            {2, "find",
             [](Principal& q) {
                 com<Busca>(q, [](Busca* b) {
                     b->defineTermo(QStringLiteral("love"));
                     b->Command1->click();
                     b->Command1->click();
                 });
             }},
            {3, "select",
             [](Principal& q) {
                 com<FrmSelecionar>(q, [](FrmSelecionar* f) {
                     f->Text1->setText(QStringLiteral("faith/hope"));
                     f->Image4_Click();
                     // Waits for the search to end only while it is still running, so a search
                     // that already finished does not leave the loop waiting forever.
                     QEventLoop loop;
                     QObject::connect(f, &FrmSelecionar::pesquisaTerminada, &loop,
                                      &QEventLoop::quit);
                     if (f->pesquisando()) loop.exec();
                 });
             }},
            {4, "dictionary",
             [](Principal& q) {
                 com<FrmDic>(q, [](FrmDic* d) { d->procura(QStringLiteral("abraham")); });
             }},
            {5, "maps", {}},
            {6, "photos", {}},
            {7, "wheretolook", {}},
            {8, "prophecies", {}},
            {9, "count",
             [](Principal& q) {
                 com<Conta>(q, [](Conta* c) {
                     c->Text1->setText(QStringLiteral("love"));
                     c->Command1_Click();
                 });
             }},
            {11, "specialdays", {}},
            {12, "themes", {}},
        };
        for (const auto& j : janelas) {
            // Closing, then delivering the deferred deletes, removes the previous window before
            // the next opens, so com finds the new one as the last sub-window.
            p.mdiArea()->closeAllSubWindows();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            p.Img_Click(j.botao);
            espera(100);
            if (j.passo) j.passo(p);
            if (!salva(prefixo + QStringLiteral("%1-%2.png")
                                     .arg(j.botao, 2, 10, QLatin1Char('0'))
                                     .arg(QLatin1String(j.nome))))
                ++falhas;
        }

        // The promise box is modal: picture it from inside its own loop.
        QTimer::singleShot(0, [&] {
            if (FrmPromessas* box = FrmPromessas::aberta()) {
                box->terminaDeslize();
                if (!salva(prefixo + QStringLiteral("14-promises.png"))) ++falhas;
                box->reject();
            }
        });
        p.Img_Click(14);

        // The quiz, and the box a wrong answer brings.
        QTimer::singleShot(0, [&] {
            Perguntas* quiz = Perguntas::aberta();
            if (!quiz) return;
            if (!salva(prefixo + QStringLiteral("10-quiz.png"))) ++falhas;
            // Queued before the click, this timer fires inside any modal loop the click starts;
            // when no Frmtrecho box is active by then, it does nothing.
            QTimer::singleShot(0, [&] {
                if (auto* box = qobject_cast<Frmtrecho*>(QApplication::activeModalWidget())) {
                    if (!salva(prefixo + QStringLiteral("10-quiz-wrong.png"))) ++falhas;
                    box->reject();
                }
            });
            // The label index is posicao() % 4 + 1, so always one of Label1[1..4]; for posicao 6
            // it is Label1[3].
            QLabel* errada = quiz->Label1[size_t(quiz->jogo().posicao() % 4 + 1)];
            const QPointF meio = QRectF(errada->rect()).center();
            // Press then release are sent straight to the label at its centre, as one left click.
            for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent clique(tipo, meio, errada->mapToGlobal(meio), Qt::LeftButton,
                                   tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                   Qt::NoModifier);
                QApplication::sendEvent(errada, &clique);
            }
            // Rejecting the quiz ends its modal loop, so Img_Click(10) returns.
            quiz->reject();
        });
        p.Img_Click(10);
        p.mdiArea()->closeAllSubWindows();

        // The About window, then the update window on a download that never
        // gets an answer from a server on this machine; Esc cancels it.
        QTimer::singleShot(300, [&] {
            auto* sobre = qobject_cast<FrmSobre*>(QApplication::activeModalWidget());
            if (!sobre) return;
            if (!salva(prefixo + QStringLiteral("15-about.png"))) ++falhas;
            // Listens on a free local port but never answers, so the download stays pending while
            // the update window is pictured.
            QTcpServer mudo;
            mudo.listen(QHostAddress::LocalHost);
            ResultadoUpdate oferta;
            oferta.versao = QStringLiteral("1.3.0");
            oferta.endereco =
                QUrl(QStringLiteral("http://127.0.0.1:%1/lumora.deb").arg(mudo.serverPort()));
            FrmUp up(oferta, sobre);
            QTimer::singleShot(500, &up, [&] {
                if (!salva(prefixo + QStringLiteral("15-update.png"))) ++falhas;
                // While the update window closes, every message box is answered with RespOk; the
                // interception is cleared once exec returns.
                InterceptaMensagens([](const Mensagem&) { return int(RespOk); });
                up.reject();
            });
            up.exec();
            InterceptaMensagens({});
            sobre->accept();
        });
        p.abreSobre();
    }
    // Exit code 1 when any picture could not be saved.
    return falhas == 0 ? 0 : 1;
}
