/*
 * Runs the command-line program and a bash script as child processes and checks their exit codes
 * and output. update-check is pointed at a ServidorLocal whose responde callback supplies the
 * status, body and mode for each row; each row then expects exactly one GET for the update path.
 * roda waits in a local event loop rather than blocking, because the server can answer only while
 * this process's event loop runs. The script's output is fed back into AvaliaResposta, tying what
 * a release publishes to what the client accepts.
 */
#include "Fixture.h"
#include "ServidorLocal.h"
#include "TestMain.h"

#include "update/SobreLogica.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// code stays -1 when the program did not start, outlived the wait or crashed, which keeps those
// cases apart from any real exit code.
struct Saida {
    int code = -1;
    QString out;
    QString err;
};

// Runs a program while this process keeps serving: the server lives in the
// same event loop the wait runs.
Saida roda(const QString& programa, const QStringList& args) {
    QProcess p;
    QEventLoop espera;
    // This is connected before start, so a program that finishes at once still ends the loop.
    QObject::connect(&p, &QProcess::finished, &espera, &QEventLoop::quit);
    p.start(programa, args);
    if (!p.waitForStarted()) return {};
    // The thirty-second cap quits the same loop, and the state check below then finds the hang.
    QTimer::singleShot(30000, &espera, &QEventLoop::quit);
    // Skipping exec when finished has already fired avoids waiting out the full thirty seconds.
    if (p.state() != QProcess::NotRunning) espera.exec();
    // Still running here means the timer fired, so the child is killed and reaped, and the default
    // result with code -1 is returned.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    // A crash also maps to -1, since exitCode has a meaning only after a normal exit.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Every call puts --home programDir() ahead of the test's own arguments.
Saida cli(const QStringList& args) {
    return roda(QStringLiteral(LUMORA_CLI),
                QStringList{QStringLiteral("--home"), programDir()} + args);
}

} // namespace

// lumora-cli update-check and the script that writes a release's reply.
class TestUpdateCli final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void updateCheck_data();
    void updateCheck();
    void usageErrors();
    void replyScript();
};

// The exit codes expected are 0 for an offer and 1 for already up to date. Anything that counts as
// no answer gives 4: a malformed body, a non-2xx status or a stalled reply.
void TestUpdateCli::updateCheck_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QByteArray>("resposta");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("saida");
    const QByteArray deb = "!*!https://dl.kestrin.example/lumora_1.10.0_amd64.deb";
    const int inteira = RespostaHttp::Inteira;
    // With the local 1.0, an offer prints three lines: the version line, the download address and
    // the checksum.
    QTest::newRow("newer") << 200 << inteira
                           << "Lumora!*!1.10.0" + deb + "!*!" + QByteArray(64, 'f') << 0
                           << "Version 1.10.0 is available (this is 1.0)\n"
                              "Download: https://dl.kestrin.example/lumora_1.10.0_amd64.deb\n"
                              "SHA-256: " +
                                  QString(64, u'f') + "\n";
    QTest::newRow("same") << 200 << inteira << "Lumora!*!1.0.0" + deb << 1
                          << "You're already using the latest version\n";
    QTest::newRow("older") << 200 << inteira << "Lumora!*!0.9.9" + deb << 1
                           << "You're already using the latest version\n";
    QTest::newRow("malformed") << 200 << inteira << QByteArray("<html>moved</html>") << 4
                               << "Could not connect to server\n";
    // The 404 body holds a well-formed newer offer, yet it still counts as no answer.
    QTest::newRow("404") << 404 << inteira << "Lumora!*!2.0.0" + deb << 4
                         << "Could not connect to server\n";
    // Trava keeps the reply open, so the 0.5-second --timeout makes the client give up and exit 4
    // long before roda's cap.
    QTest::newRow("stalls") << 200 << int(RespostaHttp::Trava) << QByteArray() << 4
                            << "Could not connect to server\n";
}

void TestUpdateCli::updateCheck() {
    QFETCH(int, status);
    QFETCH(int, modo);
    QFETCH(QByteArray, resposta);
    QFETCH(int, codigo);
    QFETCH(QString, saida);
    ServidorLocal server;
    // The lambda reads the fetched row values by reference, and server is destroyed before they go
    // out of scope.
    server.responde = [&](const QByteArray&) {
        RespostaHttp r{status, resposta};
        r.modo = RespostaHttp::Modo(modo);
        return r;
    };
    const Saida s = cli({QStringLiteral("update-check"), QStringLiteral("--url"),
                         server.endereco(QStringLiteral("svc")), QStringLiteral("--timeout"),
                         QStringLiteral("0.5")});
    QCOMPARE(s.code, codigo);
    QCOMPARE(s.out, saida);
    // Exactly one request arrives even for the failing and stalled rows, so the client makes no
    // retry.
    QCOMPARE(server.pedidos.size(), 1);
    QVERIFY(server.pedidos[0].startsWith("GET /svc/update.php?prog=Lumora "));
}

// Exit code 2 marks bad usage: a zero timeout, --url with no value or an unexpected extra
// argument. A non-local http address exits 4 like any other failed check.
void TestUpdateCli::usageErrors() {
    // Plain http away from this machine is refused without asking.
    const struct {
        QStringList args;
        int codigo;
    } casos[] = {
        {{QStringLiteral("update-check"), QStringLiteral("--timeout"), QStringLiteral("0")}, 2},
        {{QStringLiteral("update-check"), QStringLiteral("--url")}, 2},
        {{QStringLiteral("update-check"), QStringLiteral("extra")}, 2},
        {{QStringLiteral("update-check"), QStringLiteral("--url"),
          QStringLiteral("http://kestrin.example/")},
         4},
    };
    for (const auto& c : casos) {
        const Saida s = cli(c.args);
        // On failure, the message shows the arguments and the code actually returned.
        QVERIFY2(s.code == c.codigo,
                 qPrintable(c.args.join(u' ') + u' ' + QString::number(s.code)));
    }
}

// The script takes a version, an address and a package path and prints one line. Read back against
// 1.2.9, that line must offer 1.3.0 with the package's SHA-256.
void TestUpdateCli::replyScript() {
    QTemporaryDir dir;
    const QString pacote = dir.filePath(QStringLiteral("lumora_1.3.0_amd64.deb"));
    QFile f(pacote);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The content is known (1,400 bytes), so the expected checksum can be computed here.
    f.write(QByteArray("release bytes\n").repeated(100));
    f.close();
    const QString script = fixturePath(QStringLiteral("../../scripts/update-reply.sh"));
    const QString endereco = QStringLiteral("https://dl.kestrin.example/lumora_1.3.0_amd64.deb");
    const Saida s =
        roda(QStringLiteral("bash"), {script, QStringLiteral("1.3.0"), endereco, pacote});
    QCOMPARE(s.code, 0);
    QVERIFY(s.out.endsWith(u'\n'));
    QCOMPARE(s.out.count(u'\n'), 1);
    // What the service then serves is read back as the offer it was meant to be.
    const ResultadoUpdate r = AvaliaResposta(s.out, Versao{1, 2, 9});
    QCOMPARE(int(r.estado), int(ResultadoUpdate::Nova));
    QCOMPARE(r.versao, QStringLiteral("1.3.0"));
    QCOMPARE(r.endereco.toString(), endereco);
    QCOMPARE(r.sha256, QString::fromLatin1(
                           QCryptographicHash::hash(QByteArray("release bytes\n").repeated(100),
                                                    QCryptographicHash::Sha256)
                               .toHex()));

    // Wrong arguments print no reply.
    for (const QStringList& args :
         {QStringList{script, QStringLiteral("1.3"), endereco, pacote},
          QStringList{script, QStringLiteral("1.3.0"), QStringLiteral("http://x.example/a.deb"),
                      pacote},
          QStringList{script, QStringLiteral("1.3.0"), endereco, dir.filePath("missing")},
          QStringList{script, QStringLiteral("1.3.0"), endereco}}) {
        // The bad cases are a two-part version, an http address, a missing package and a missing
        // argument. Each must exit non-zero with a message on stderr and nothing on stdout, so no
        // partial reply can be published.
        const Saida e = roda(QStringLiteral("bash"), args);
        QVERIFY2(e.code != 0, qPrintable(args.join(u' ')));
        QVERIFY(e.out.isEmpty());
        QVERIFY(!e.err.isEmpty());
    }
}

LUMORA_TEST(TestUpdateCli);
#include "tst_updatecli.moc"
