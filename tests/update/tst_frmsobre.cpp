/*
 * Drives the About window (FrmSobre) and the update window (FrmUp) with simulated clicks and key
 * presses, against a ServidorLocal that serves both the update check and the package. Before each
 * test, init points the program's folders at a fresh temporary directory, writes the UpdateService
 * and DownloadPage config entries to the server's addresses, and intercepts messages and desktop
 * opens. The interceptors record what was shown or opened, and return answers the test sets in
 * respostaPergunta_ and desktopAbre_. clicaUpdate performs the whole check-and-download flow
 * inside one mouse click, while a timer and the message interceptor call olhaUp to record what the
 * modal update window showed. cleanup removes the interceptors, the installer files and the
 * server.
 */
#include "ServidorLocal.h"
#include "TestMain.h"

#include "foundation/Config.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"
#include "update/FrmSobre.h"
#include "update/FrmUp.h"
#include "update/SobreLogica.h"
#include "update/UpLogica.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// 22 bytes repeated 4000 times gives an 88000-byte package that starts with the ar archive
// signature.
const QByteArray Pacote = QByteArray("!<arch>\ndebian-binary\n").repeated(4000);

QString soma(const QByteArray& bytes) {
    // Lower-case hex SHA-256, the form the update line carries as its checksum field.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// What the update window showed while it was up.
struct VistoNoUp {
    QString titulo;
    QString label1;
    QString label2;
    // -1 means the update window was never seen.
    int maiorProgresso = -1;
    // True when the window was shown without a close button.
    bool semFechar = false;
};

} // namespace

// The About window and the update window, driven with the mouse and the
// keyboard against a server on this machine.
class TestFrmSobre final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void captionLinesAndOk();
    void contactUs();
    void checkOutcomes_data();
    void checkOutcomes();
    void offerDeclined();
    void escWaitsForTheCheck();
    void downloadOutcomes_data();
    void downloadOutcomes();
    void escCancelsTheDownload();

private:
    // Notes what the update window shows, when it is up.
    void olhaUp();
    // Clicks "Update" in a shown About window; returns what exec() would.
    int clicaUpdate(FrmSobre& sobre);

    // Created fresh in init and deleted in cleanup, so each test gets its own folders,
    // configuration and server.
    QTemporaryDir* dir_ = nullptr;
    ServidorLocal* server_ = nullptr;
    QList<Mensagem> mensagens_;
    QStringList abertos_;
    // Answer given to Yes/No questions; every other message gets RespOk.
    int respostaPergunta_ = RespSim;
    // Result that intercepted desktop opens report, for testing the path where nothing could open
    // the target.
    bool desktopAbre_ = true;
    VistoNoUp visto_;
};

void TestFrmSobre::init() {
    dir_ = new QTemporaryDir;
    DefinePastas({dir_->path(), dir_->path()});
    server_ = new ServidorLocal;
    QVERIFY(EscreveConfig(QStringLiteral("Self"), QStringLiteral("UpdateService"),
                          server_->endereco(), ArquivoConfig()));
    QVERIFY(EscreveConfig(QStringLiteral("Self"), QStringLiteral("DownloadPage"),
                          server_->endereco(QStringLiteral("download.html")), ArquivoConfig()));
    mensagens_.clear();
    abertos_.clear();
    respostaPergunta_ = RespSim;
    desktopAbre_ = true;
    visto_ = {};
    // olhaUp runs before the message is recorded, so the update window's last state is captured
    // even when a message comes up between two timer ticks.
    InterceptaMensagens([this](const Mensagem& m) {
        olhaUp();
        mensagens_ << m;
        return m.botoes == Botoes::SimNao ? respostaPergunta_ : int(RespOk);
    });
    InterceptaDesktop([this](const QString& alvo) {
        abertos_ << alvo;
        return desktopAbre_;
    });
}

// Interceptors are cleared before the objects they use are deleted. The installer paths are
// rebuilt from another host with the same file names, so this relies on the path depending only on
// the file name, as the Lumora.deb check in downloadOutcomes suggests.
void TestFrmSobre::cleanup() {
    InterceptaMensagens({});
    InterceptaDesktop({});
    for (const char* nome : {"l.deb", "l.AppImage"})
        QFile::remove(
            ArquivoInstalador(QUrl(QStringLiteral("https://x.example/") + QLatin1String(nome))));
    delete server_;
    delete dir_;
}

// The click runs the whole flow, including the check, the question, the download and the messages,
// in nested event loops, so when mouseClick returns everything is over. The result stays -1 unless
// the About window finished during it.
int TestFrmSobre::clicaUpdate(FrmSobre& sobre) {
    int resultado = -1;
    const QMetaObject::Connection fim =
        connect(&sobre, &QDialog::finished, this, [&](int r) { resultado = r; });
    // Watches the update window, if one comes up, as the user would see it.
    QTimer olho;
    connect(&olho, &QTimer::timeout, this, &TestFrmSobre::olhaUp);
    // The 5 ms timer samples the update window while it is up; it is local, so sampling stops when
    // the click returns.
    olho.start(5);
    QTest::mouseClick(sobre.Label10, Qt::LeftButton, {}, sobre.Label10->rect().center());
    // Disconnected so a later finish cannot write to the local that goes out of scope here.
    disconnect(fim);
    return resultado;
}

void TestFrmSobre::olhaUp() {
    // Messages are intercepted and never shown, so while the flow runs the active modal widget is
    // either the update window or nothing.
    if (auto* up = qobject_cast<FrmUp*>(QApplication::activeModalWidget())) {
        visto_.titulo = up->windowTitle();
        visto_.label1 = up->Label1->text();
        visto_.label2 = up->Label2->text();
        visto_.maiorProgresso = qMax(visto_.maiorProgresso, up->XP_ProgressBar1->value());
        visto_.semFechar = !(up->windowFlags() & Qt::WindowCloseButtonHint);
    }
}

// Checks the caption, the image and the look of the two links, then that OK accepts the dialog
// without contacting the update service.
void TestFrmSobre::captionLinesAndOk() {
    FrmSobre sobre;
    sobre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sobre));
    QCOMPARE(sobre.windowTitle(), QStringLiteral(" About the Lumora"));
    QCOMPARE(sobre.Label1->text(), LinhaTitulo(VersaoLocal()));
    QVERIFY(sobre.Label1->text().startsWith(QStringLiteral("Kestrin - Lumora  ")));
    QVERIFY(!sobre.Image1->pixmap().isNull());
    for (QLabel* link : {static_cast<QLabel*>(sobre.Label7), static_cast<QLabel*>(sobre.Label10)}) {
        QVERIFY(link->font().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }
    QCOMPARE(sobre.Label7->text(), QStringLiteral("Contact us"));
    QCOMPARE(sobre.Label10->text(), QStringLiteral("Update"));
    QCOMPARE(sobre.Command1->text(), QStringLiteral("OK"));
    QTest::mouseClick(sobre.Command1, Qt::LeftButton);
    QVERIFY(!sobre.isVisible());
    QCOMPARE(sobre.result(), int(QDialog::Accepted));
    QVERIFY(server_->pedidos.isEmpty());

    // On a dark skin the links stay readable.
    FrmSobre escuro;
    // With a dark background the Update link must keep a light text colour (lightness above 150)
    // and stay underlined.
    escuro.setStyleSheet(
        QStringLiteral("QDialog { background: #2b2d31; } QLabel { color: #e2e4e8; }"));
    escuro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&escuro));
    QVERIFY(escuro.Label10->palette().color(QPalette::WindowText).lightness() > 150);
    QVERIFY(escuro.Label10->font().underline());
}

// The Contact us link opens the ContactPage entry on the desktop. When the desktop cannot open it,
// one message naming the address appears and the About window stays open.
void TestFrmSobre::contactUs() {
    QVERIFY(EscreveConfig(QStringLiteral("Self"), QStringLiteral("ContactPage"),
                          QStringLiteral("https://contact.example.org/lumora"), ArquivoConfig()));
    FrmSobre sobre;
    sobre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sobre));
    QTest::mouseClick(sobre.Label7, Qt::LeftButton, {}, sobre.Label7->rect().center());
    QCOMPARE(abertos_, QStringList{QStringLiteral("https://contact.example.org/lumora")});
    QVERIFY(sobre.isVisible());
    // Failures are told, and the window stays.
    desktopAbre_ = false;
    QTest::mouseClick(sobre.Label7, Qt::LeftButton, {}, sobre.Label7->rect().center());
    QCOMPARE(mensagens_.size(), 1);
    QVERIFY(mensagens_[0].texto.contains(QStringLiteral("https://contact.example.org/lumora")));
    QVERIFY(sobre.isVisible());
}

void TestFrmSobre::checkOutcomes_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QByteArray>("resposta");
    QTest::addColumn<QString>("mensagem");
    // Tail of a well-formed update line; each row puts the program name and a version in front of
    // it.
    const QByteArray deb = "!*!https://dl.kestrin.example/lumora.deb";
    const int inteira = RespostaHttp::Inteira;
    QTest::newRow("same version") << 200 << inteira << "Lumora!*!1.0.0" + deb
                                  << "You're already using the latest version";
    QTest::newRow("older version")
        << 200 << inteira << "Lumora!*!0.9.9" + deb << "You're already using the latest version";
    // The first line offers 7.0.0 but the last offers 1.0.0, and only the last one counts.
    QTest::newRow("last line decides")
        << 200 << inteira << "Lumora!*!7.0.0" + deb + "\r\nLumora!*!1.0.0" + deb
        << "You're already using the latest version";
    QTest::newRow("malformed") << 200 << inteira << QByteArray("Lumora 7.0.0 is out")
                               << "Could not connect to server";
    QTest::newRow("404") << 404 << inteira << "Lumora!*!7.0.0" + deb
                         << "Could not connect to server";
    // Trava keeps the server silent until the 0.5 s tempoLimite set in the test expires.
    QTest::newRow("stalls") << 200 << int(RespostaHttp::Trava) << QByteArray()
                            << "Could not connect to server";
}

void TestFrmSobre::checkOutcomes() {
    QFETCH(int, status);
    QFETCH(int, modo);
    QFETCH(QByteArray, resposta);
    QFETCH(QString, mensagem);
    bool okDuranteConsulta = true;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    FrmSobre sobre;
    // Sampling inside responde captures the window while the request is pending: the OK button
    // state and the override cursor at that moment.
    server_->responde = [&](const QByteArray&) {
        okDuranteConsulta = sobre.Command1->isEnabled();
        if (QApplication::overrideCursor()) cursor = QApplication::overrideCursor()->shape();
        RespostaHttp r{status, resposta};
        r.modo = RespostaHttp::Modo(modo);
        return r;
    };
    sobre.tempoLimite = 0.5;
    sobre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sobre));
    // -1 because the About window must not close on any of these outcomes.
    QCOMPARE(clicaUpdate(sobre), -1);

    QCOMPARE(server_->pedidos.size(), 1);
    // The check asks for update.php with prog=Lumora.
    QVERIFY2(server_->pedidos[0].startsWith("GET /update.php?prog=Lumora HTTP/1.1"),
             server_->pedidos[0].constData());
    QVERIFY(!okDuranteConsulta);
    QCOMPARE(cursor, Qt::WaitCursor);
    // The wait cursor is removed and OK is enabled again once the check is over, whatever its
    // outcome.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(sobre.Command1->isEnabled());
    QCOMPARE(mensagens_.size(), 1);
    QCOMPARE(mensagens_[0].texto, mensagem);
    QCOMPARE(mensagens_[0].botoes, Botoes::Ok);
    QVERIFY(abertos_.isEmpty());
    QVERIFY(sobre.isVisible());
}

// A newer version is offered and the user answers No: one question with the PerguntaAtualizar
// text, no second request, and the update window never appears.
void TestFrmSobre::offerDeclined() {
    server_->responde = [this](const QByteArray&) {
        return RespostaHttp{200, "Lumora!*!1.10.0!*!" +
                                     server_->endereco(QStringLiteral("l.deb")).toUtf8()};
    };
    respostaPergunta_ = RespNao;
    FrmSobre sobre;
    sobre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sobre));
    QCOMPARE(clicaUpdate(sobre), -1);
    QCOMPARE(mensagens_.size(), 1);
    QCOMPARE(mensagens_[0].botoes, Botoes::SimNao);
    QCOMPARE(mensagens_[0].texto, PerguntaAtualizar(VersaoLocal(), QStringLiteral("1.10.0")));
    QCOMPARE(server_->pedidos.size(), 1);
    QVERIFY(visto_.titulo.isEmpty());
    QVERIFY(sobre.isVisible());
}

// Esc is sent from inside responde, that is while the check is waiting; the window must ignore it
// and report SemConexao once tempoLimite expires.
void TestFrmSobre::escWaitsForTheCheck() {
    FrmSobre sobre;
    sobre.tempoLimite = 0.5;
    server_->responde = [&](const QByteArray&) {
        // Esc while the service keeps the check waiting.
        QTest::keyClick(&sobre, Qt::Key_Escape);
        RespostaHttp r;
        r.modo = RespostaHttp::Trava;
        return r;
    };
    sobre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sobre));
    QCOMPARE(clicaUpdate(sobre), -1);
    QCOMPARE(mensagens_.size(), 1);
    QCOMPARE(mensagens_[0].texto, SemConexao);
    QVERIFY(sobre.isVisible());
    // Afterwards Esc closes it as usual.
    QTest::keyClick(&sobre, Qt::Key_Escape);
    QVERIFY(!sobre.isVisible());
}

// Columns: checksum field (empty for none), package status, delivery mode, what the desktop open
// reports, expected start of the final message, whether the installer file remains, whether the
// download page is opened, and whether About finishes with Encerrar.
void TestFrmSobre::downloadOutcomes_data() {
    QTest::addColumn<QString>("checksum");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("desktopAbre");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("arquivoFica");
    QTest::addColumn<bool>("paginaAberta");
    QTest::addColumn<bool>("encerra");
    const QString certa = soma(Pacote);
    const int inteira = RespostaHttp::Inteira;
    const QString pagina = QStringLiteral("download.html");
    QTest::newRow("checksum matches")
        << certa << 200 << inteira << true << "The Lumora will be closed for the upgrade is done"
        << true << false << true;
    QTest::newRow("checksum differs")
        << soma("something else") << 200 << inteira << true
        << MsgNaoConferido(Conferencia::Difere, pagina) << false << true << false;
    QTest::newRow("no checksum") << QString() << 200 << inteira << true
                                 << MsgNaoConferido(Conferencia::SemSoma, pagina) << false << true
                                 << false;
    QTest::newRow("desktop cannot open it")
        << certa << 200 << inteira << false << "No program on this desktop could open the file"
        << true << false << false;
    QTest::newRow("404") << certa << 404 << inteira << true
                         << "Não foi possivel fazer o download da atualização" << false << false
                         << false;
    QTest::newRow("cut short") << certa << 200 << int(RespostaHttp::Corta) << true
                               << "Não foi possivel fazer o download da atualização" << false
                               << false << false;
}

void TestFrmSobre::downloadOutcomes() {
    QFETCH(QString, checksum);
    QFETCH(int, status);
    QFETCH(int, modo);
    QFETCH(bool, desktopAbre);
    QFETCH(QString, mensagem);
    QFETCH(bool, arquivoFica);
    QFETCH(bool, paginaAberta);
    QFETCH(bool, encerra);
    const QString pagina = server_->endereco(QStringLiteral("download.html"));
    if (mensagem.contains(QStringLiteral("download.html")))
        mensagem.replace(QStringLiteral("download.html"), pagina);
    desktopAbre_ = desktopAbre;
    const QString enderecoPacote =
        server_->endereco(QStringLiteral("pool/lumora_1.10.0_amd64.deb"));
    server_->responde = [&](const QByteArray& caminho) {
        // The check reply carries the package address and, when the row has one, the checksum as a
        // fourth "!*!" field.
        if (caminho.startsWith("/update.php")) {
            QByteArray linha = "Lumora!*!1.10.0!*!" + enderecoPacote.toUtf8();
            if (!checksum.isEmpty()) linha += "!*!" + checksum.toLatin1();
            return RespostaHttp{200, linha + "\r\n"};
        }
        RespostaHttp r{status, Pacote};
        // Whole 200 replies are sent in 4 pieces 40 ms apart so the progress bar moves while it is
        // being sampled; the other rows keep their own mode.
        r.modo = status == 200 && modo == RespostaHttp::Inteira ? RespostaHttp::AosPoucos
                                                                : RespostaHttp::Modo(modo);
        r.pedacos = 4;
        r.intervalo = 40;
        return r;
    };
    const QString arquivo = ArquivoInstalador(QUrl(enderecoPacote));
    // The installer is saved as Lumora.deb whatever the remote file is called.
    QCOMPARE(QFileInfo(arquivo).fileName(), QStringLiteral("Lumora.deb"));

    FrmSobre sobre;
    sobre.tempoLimite = 5;
    sobre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sobre));
    const int resultado = clicaUpdate(sobre);

    // Every row reaches the download, so the update window always appears with these texts and no
    // close button.
    QCOMPARE(visto_.titulo, QStringLiteral(" Kestrin Update"));
    QCOMPARE(visto_.label1, QStringLiteral("Kestrin - Update do Lumora"));
    QCOMPARE(visto_.label2, QStringLiteral("Downloading the latest version ..."));
    QVERIFY(visto_.semFechar);
    if (status == 200 && modo == RespostaHttp::Inteira) QVERIFY(visto_.maiorProgresso > 0);
    // Two requests (check and package) and two messages (the question and the outcome); startsWith
    // lets the outcome message carry more text.
    QCOMPARE(server_->pedidos.size(), 2);
    QCOMPARE(mensagens_.size(), 2);
    QCOMPARE(mensagens_[0].botoes, Botoes::SimNao);
    QVERIFY2(mensagens_[1].texto.startsWith(mensagem), qPrintable(mensagens_[1].texto));
    QCOMPARE(QFileInfo::exists(arquivo), arquivoFica);
    if (arquivoFica) {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), Pacote);
    }
    QStringList esperados;
    // The desktop is asked to open the installer only after a whole download whose checksum is
    // present and matches.
    if (status == 200 && modo == RespostaHttp::Inteira && !checksum.isEmpty() &&
        checksum == soma(Pacote))
        esperados << arquivo;
    if (paginaAberta) esperados << pagina;
    QCOMPARE(abertos_, esperados);
    // About finishes with Encerrar only in the row that hands over the installer; otherwise it
    // stays open.
    QCOMPARE(resultado, encerra ? FrmSobre::Encerrar : -1);
    QCOMPARE(sobre.isVisible(), !encerra);
}

// The package arrives as a first piece followed by a minute of silence, and tempoLimite is 30 s,
// so only the Esc press can end the download within the 20 s bound.
void TestFrmSobre::escCancelsTheDownload() {
    server_->responde = [this](const QByteArray& caminho) {
        if (caminho.startsWith("/update.php"))
            return RespostaHttp{200, "Lumora!*!2.0.0!*!" +
                                         server_->endereco(QStringLiteral("l.AppImage")).toUtf8() +
                                         "!*!" + soma(Pacote).toLatin1()};
        // A first piece, then nothing for a minute.
        RespostaHttp r{200, Pacote};
        r.modo = RespostaHttp::AosPoucos;
        r.pedacos = 10;
        r.intervalo = 60000;
        return r;
    };
    FrmSobre sobre;
    sobre.tempoLimite = 30;
    sobre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sobre));
    bool esc = false;
    QTimer tecla;
    // Every 10 ms, once the update window shows progress above 0, Esc is sent to it a single time.
    connect(&tecla, &QTimer::timeout, this, [&] {
        auto* up = qobject_cast<FrmUp*>(QApplication::activeModalWidget());
        if (!esc && up && up->XP_ProgressBar1->value() > 0) {
            esc = true;
            QTest::keyClick(up, Qt::Key_Escape);
        }
    });
    tecla.start(10);
    QElapsedTimer relogio;
    relogio.start();
    QCOMPARE(clicaUpdate(sobre), -1);
    QVERIFY(esc);
    QVERIFY(relogio.elapsed() < 20000);
    QCOMPARE(mensagens_.size(), 2);
    // A cancelled download is reported with MsgFalhaDownload, nothing is opened, no installer file
    // remains and the About window stays open.
    QCOMPARE(mensagens_[1].texto, MsgFalhaDownload);
    QVERIFY(abertos_.isEmpty());
    QVERIFY(!QFileInfo::exists(ArquivoInstalador(QUrl(server_->endereco("l.AppImage")))));
    QVERIFY(sobre.isVisible());
}

LUMORA_TEST(TestFrmSobre);
#include "tst_frmsobre.moc"
