/*
 * Exercises the DL downloader against a ServidorLocal on this machine, whose responde callback
 * builds each HTTP reply. GetConteudo fetches a short text reply and is expected to return only
 * its last line, with "\r\n" appended. Download streams a body into a destination file, reports
 * percentages to a callback and can be stopped by CancelDownload with the matching identifier.
 * After each call the tests read estado(), abandonado() and progresso(), and check elapsed time
 * and the files left in the temporary folder or the destination directory. Each test builds its
 * own server and its own DL, so no state carries between tests.
 */
#include "ServidorLocal.h"
#include "TestMain.h"

#include "update/DL.h"
#include "update/UpLogica.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives a marker instead of an empty array when the file cannot be opened, so a missing file never
// compares equal to an empty expected content.
QByteArray conteudo(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The temporary files GetConteudo may have left.
QStringList restos() {
    // Tests take this list before and after a call and compare the two, so files left by earlier
    // runs do not make a test fail.
    return QDir(PastaTemporaria()).entryList({QStringLiteral("temp01*")}, QDir::Files);
}

// Fills the buffer with a repeating alphabet, e.g. corpo(28) is "abcdefghijklmnopqrstuvwxyzab", so
// a body has no zero bytes and a shifted or truncated copy does not compare equal.
QByteArray corpo(int tamanho) {
    QByteArray b(tamanho, '\0');
    for (int i = 0; i < tamanho; ++i)
        b[i] = char('a' + i % 26);
    return b;
}

} // namespace

// The downloader against a server on this machine.
class TestDL final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contentIsTheLastLine_data();
    void contentIsTheLastLine();
    void contentAsksForAFreshCopy();
    void contentFailures_data();
    void contentFailures();
    void stalledServerTimesOut();
    void downloadWithProgress();
    void downloadCutShort();
    void timeOutCountsFromTheLastProgress();
    void cancel();
    void refusedAddressesAreNotAsked_data();
    void refusedAddressesAreNotAsked();
    void untrustedCertificateIsAnError();
    void redirectsStayOnPermittedAddresses();
};

// The expected line is the body's last line with "\r\n" added, whether the body ended with a break
// or not; "\n" and "\r\n" both split lines, as the mixed "several lines" row shows.
void TestDL::contentIsTheLastLine_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("semTamanho");
    QTest::addColumn<QString>("linha");
    QTest::newRow("one line") << QByteArray("a!*!1.3.0!*!u") << false << "a!*!1.3.0!*!u\r\n";
    QTest::newRow("line break at end") << QByteArray("a!*!1!*!u\r\n") << false << "a!*!1!*!u\r\n";
    QTest::newRow("several lines") << QByteArray("first\r\nsecond\nlast") << false << "last\r\n";
    QTest::newRow("no size given") << QByteArray("x\ny") << true << "y\r\n";
}

// Each row also checks that a successful fetch ends in the Completo state and leaves no new
// temp01* file behind.
void TestDL::contentIsTheLastLine() {
    QFETCH(QByteArray, body);
    QFETCH(bool, semTamanho);
    QFETCH(QString, linha);
    ServidorLocal server;
    server.responde = [&](const QByteArray&) {
        RespostaHttp r{200, body};
        r.semTamanho = semTamanho;
        return r;
    };
    const QStringList antes = restos();
    DL dl;
    QCOMPARE(dl.GetConteudo(server.endereco(QStringLiteral("update.php"))), linha);
    QCOMPARE(dl.estado(), int(DL::Completo));
    QCOMPARE(restos(), antes);
}

// The counter makes the second reply differ from the first, so getting "reply 2" proves the second
// call reached the server instead of reusing the first answer.
void TestDL::contentAsksForAFreshCopy() {
    ServidorLocal server;
    int pedido = 0;
    server.responde = [&](const QByteArray&) {
        return RespostaHttp{200, "reply " + QByteArray::number(++pedido)};
    };
    DL dl;
    QCOMPARE(dl.GetConteudo(server.endereco()), QStringLiteral("reply 1\r\n"));
    QCOMPARE(dl.GetConteudo(server.endereco()), QStringLiteral("reply 2\r\n"));
    QCOMPARE(server.pedidos.size(), 2);
    // pedidos holds one raw request head per request; lowering it makes the header check
    // case-insensitive.
    for (const QByteArray& cabeca : std::as_const(server.pedidos))
        QVERIFY2(cabeca.toLower().contains("cache-control: no-cache"), cabeca.constData());
}

// Every body starts with a well-formed line, so only the status, the delivery mode or the length
// can make a row fail.
void TestDL::contentFailures_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tamanho");
    QTest::newRow("404") << 404 << int(RespostaHttp::Inteira) << 20;
    QTest::newRow("500") << 500 << int(RespostaHttp::Inteira) << 20;
    QTest::newRow("cut short") << 200 << int(RespostaHttp::Corta) << 400;
    // A reply is one line; a server sending megabytes is not the service.
    QTest::newRow("too long") << 200 << int(RespostaHttp::Inteira) << int(DL::MaximoConteudo) + 10;
}

void TestDL::contentFailures() {
    QFETCH(int, status);
    QFETCH(int, modo);
    QFETCH(int, tamanho);
    ServidorLocal server;
    server.responde = [&](const QByteArray&) {
        RespostaHttp r{status, "x!*!9.9.9!*!https://a.example/b.deb\n" + corpo(tamanho)};
        r.modo = RespostaHttp::Modo(modo);
        return r;
    };
    const QStringList antes = restos();
    DL dl;
    // The third argument is a time-out in seconds; a failure gives an empty string and Incompleto
    // rather than a partial line.
    QCOMPARE(dl.GetConteudo(server.endereco(), {}, 5), QString());
    QCOMPARE(dl.estado(), int(DL::Incompleto));
    QCOMPARE(restos(), antes);
}

// In Trava mode the server never answers, so only the 0.4 s time-out can end the call; the 5 s
// upper bound catches a time-out that is ignored.
void TestDL::stalledServerTimesOut() {
    ServidorLocal server;
    server.responde = [](const QByteArray&) {
        RespostaHttp r;
        r.modo = RespostaHttp::Trava;
        return r;
    };
    DL dl;
    QElapsedTimer relogio;
    relogio.start();
    QCOMPARE(dl.GetConteudo(server.endereco(), {}, 0.4), QString());
    QVERIFY(relogio.elapsed() >= 400);
    QVERIFY(relogio.elapsed() < 5000);
    // abandonado() is what tells a time-out apart from the other ways to end Incompleto.
    QVERIFY(dl.abandonado());
    QCOMPARE(dl.estado(), int(DL::Incompleto));
}

// 200000 bytes arrive in 4 pieces 30 ms apart, so the callback sees at least one intermediate
// percentage before 100.
void TestDL::downloadWithProgress() {
    ServidorLocal server;
    const QByteArray pacote = corpo(200000);
    server.responde = [&](const QByteArray&) {
        RespostaHttp r{200, pacote};
        r.modo = RespostaHttp::AosPoucos;
        r.pedacos = 4;
        r.intervalo = 30;
        return r;
    };
    QTemporaryDir dir;
    const QString destino = dir.filePath(QStringLiteral("Lumora.deb"));
    QList<int> relatos;
    DL dl;
    // The fourth argument is the transfer's identifier, as used by CancelDownload, and the fifth
    // the time-out in seconds.
    QCOMPARE(dl.Download(
                 server.endereco(QStringLiteral("l.deb")), destino, [&](int p) { relatos << p; },
                 QStringLiteral("Id"), 5),
             int(DL::Completo));
    QCOMPARE(conteudo(destino), pacote);
    QVERIFY(relatos.size() >= 2);
    QCOMPARE(relatos.last(), 100);
    // Percentages must never go backwards, and the first one must be a real intermediate value
    // rather than 0 or 100.
    QVERIFY(std::is_sorted(relatos.begin(), relatos.end()));
    QVERIFY(relatos.first() > 0 && relatos.first() < 100);
    QCOMPARE(dl.progresso(), 100);
}

// A body cut short must not overwrite the existing file, and no partial file may be left beside
// it, hence the single-entry directory listing.
void TestDL::downloadCutShort() {
    ServidorLocal server;
    server.responde = [](const QByteArray&) {
        RespostaHttp r{200, corpo(100000)};
        r.modo = RespostaHttp::Corta;
        return r;
    };
    QTemporaryDir dir;
    const QString destino = dir.filePath(QStringLiteral("Lumora.deb"));
    // What was there before stays until a whole file replaces it.
    QFile antigo(destino);
    QVERIFY(antigo.open(QIODevice::WriteOnly));
    antigo.write("older");
    antigo.close();
    DL dl;
    QCOMPARE(dl.Download(server.endereco(), destino, {}, QStringLiteral("Id"), 5),
             int(DL::Incompleto));
    QVERIFY(dl.progresso() < 100);
    QCOMPARE(conteudo(destino), QByteArray("older"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Lumora.deb")});
}

// The first transfer takes well over 1.3 s in all yet completes, which shows the time-out restarts
// with each piece.
void TestDL::timeOutCountsFromTheLastProgress() {
    // Eight pieces 200 ms apart take well over the 1 s time-out in all,
    // but no gap comes near it.
    ServidorLocal server;
    const QByteArray pacote = corpo(60000);
    server.responde = [&](const QByteArray&) {
        RespostaHttp r{200, pacote};
        r.modo = RespostaHttp::AosPoucos;
        r.pedacos = 8;
        r.intervalo = 200;
        return r;
    };
    QTemporaryDir dir;
    DL dl;
    QElapsedTimer relogio;
    relogio.start();
    // Empty braces pass no progress callback and no identifier.
    QCOMPARE(dl.Download(server.endereco(), dir.filePath(QStringLiteral("f")), {}, {}, 1.0),
             int(DL::Completo));
    QVERIFY(relogio.elapsed() > 1300);
    QVERIFY(!dl.abandonado());

    // A first piece and then silence: given up 0.6 s after that piece.
    server.responde = [&](const QByteArray&) {
        // Six pieces a minute apart: only the first arrives within the test, so the 0.6 s time-out
        // runs from that first piece.
        RespostaHttp r{200, pacote};
        r.modo = RespostaHttp::AosPoucos;
        r.pedacos = 6;
        r.intervalo = 60000;
        return r;
    };
    int ultimo = -1;
    QCOMPARE(dl.Download(
                 server.endereco(), dir.filePath(QStringLiteral("g")), [&](int p) { ultimo = p; },
                 {}, 0.6),
             int(DL::Incompleto));
    QVERIFY(dl.abandonado());
    QVERIFY(ultimo > 0 && ultimo < 100);
    // An abandoned download leaves no file at the destination.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("g"))));
}

// Pieces are a minute apart and the time-out is 10 s, so the transfer can only end through the
// cancel issued from the first progress report.
void TestDL::cancel() {
    ServidorLocal server;
    server.responde = [](const QByteArray&) {
        RespostaHttp r{200, corpo(50000)};
        r.modo = RespostaHttp::AosPoucos;
        r.pedacos = 5;
        r.intervalo = 60000;
        return r;
    };
    QTemporaryDir dir;
    const QString destino = dir.filePath(QStringLiteral("Lumora.deb"));
    DL dl;
    // Another identifier cancels nothing; the transfer's own does.
    const int estado = dl.Download(
        server.endereco(), destino,
        [&](int) {
            dl.CancelDownload(QStringLiteral("other"));
            // Cancelling with an identifier that does not match must leave the transfer in the
            // Rodando state.
            QCOMPARE(dl.estado(), int(DL::Rodando));
            dl.CancelDownload(QStringLiteral("Id"));
        },
        QStringLiteral("Id"), 10);
    QCOMPARE(estado, int(DL::Cancelado));
    // A cancel is reported as Cancelado and is not counted as abandoned, and the directory ends up
    // empty.
    QVERIFY(!dl.abandonado());
    QVERIFY(!QFile::exists(destino));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// Addresses the downloader must refuse without sending any request: plain http to another host,
// other schemes, and a bare relative path.
void TestDL::refusedAddressesAreNotAsked_data() {
    QTest::addColumn<QString>("endereco");
    QTest::newRow("plain http elsewhere") << "http://example.org/update.php";
    QTest::newRow("ftp") << "ftp://127.0.0.1/update.php";
    QTest::newRow("file") << "file:///etc/hostname";
    QTest::newRow("not an address") << "update.php";
}

void TestDL::refusedAddressesAreNotAsked() {
    QFETCH(QString, endereco);
    DL dl;
    QElapsedTimer relogio;
    relogio.start();
    QCOMPARE(dl.GetConteudo(endereco, {}, 5), QString());
    QCOMPARE(dl.estado(), int(DL::Incompleto));
    // Refused at once, not after a time-out.
    QVERIFY(relogio.elapsed() < 1000);
}

void TestDL::untrustedCertificateIsAnError() {
    // A server on this machine with a certificate nobody vouches for.
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                   key, QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    QVERIFY(openssl.waitForFinished(60000));
    QCOMPARE(openssl.exitCode(), 0);
    QFile keyFile(key);
    QFile certFile(cert);
    QVERIFY(keyFile.open(QIODevice::ReadOnly) && certFile.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(certFile.readAll()));
    tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));

    // The handler waits until a full request head ("\r\n\r\n") has arrived, counts it, and sends a
    // fixed reply whose Content-Length of 15 matches the 15-byte body.
    QSslServer server;
    server.setSslConfiguration(tls);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int atendidos = 0;
    connect(&server, &QTcpServer::pendingConnectionAvailable, this, [&] {
        while (QTcpSocket* s = server.nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, s, [s, &atendidos] {
                if (!s->readAll().contains("\r\n\r\n")) return;
                ++atendidos;
                s->write("HTTP/1.1 200 OK\r\nContent-Length: 15\r\nConnection: close\r\n\r\n"
                         "x!*!9.0.0!*!u\r\n");
                s->disconnectFromHost();
            });
        }
    });
    const QString endereco =
        QStringLiteral("https://127.0.0.1:%1/update.php").arg(server.serverPort());

    DL dl;
    QCOMPARE(dl.GetConteudo(endereco, {}, 5), QString());
    QCOMPARE(dl.estado(), int(DL::Incompleto));
    // Zero requests served shows DL stopped at the TLS handshake and never sent its GET.
    QCOMPARE(atendidos, 0);

    // The same server answers a client told to trust it: only the trust failed.
    QNetworkAccessManager rede;
    // Control run: a plain QNetworkAccessManager that ignores the certificate errors gets the
    // expected body, so the server itself works.
    QNetworkReply* reply = rede.get(QNetworkRequest(QUrl(endereco)));
    connect(reply, &QNetworkReply::sslErrors, reply,
            [reply](const QList<QSslError>& erros) { reply->ignoreSslErrors(erros); });
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->readAll(), QByteArray("x!*!9.0.0!*!u\r\n"));
    delete reply;
}

// A redirect back to this server is followed. A redirect to a plain http address elsewhere must be
// refused at once, within 2 s against a 5 s time-out, and not reported as abandoned.
void TestDL::redirectsStayOnPermittedAddresses() {
    ServidorLocal server;
    // caminho is the path of the request; any path other than the two redirecting ones gets the
    // final 200 reply.
    server.responde = [&](const QByteArray& caminho) {
        RespostaHttp r{302, ""};
        if (caminho == "/here")
            r.cabecas = "Location: " + server.endereco(QStringLiteral("final")).toUtf8() + "\r\n";
        else if (caminho == "/away")
            // A documentation address that leads nowhere: followed, it would
            // only time out.
            r.cabecas = "Location: http://192.0.2.1/update.php\r\n";
        else
            r = RespostaHttp{200, "x!*!1.0.0!*!y"};
        return r;
    };
    DL dl;
    QCOMPARE(dl.GetConteudo(server.endereco(QStringLiteral("here")), {}, 5),
             QStringLiteral("x!*!1.0.0!*!y\r\n"));
    QElapsedTimer relogio;
    relogio.start();
    QCOMPARE(dl.GetConteudo(server.endereco(QStringLiteral("away")), {}, 5), QString());
    QVERIFY(relogio.elapsed() < 2000);
    QVERIFY(!dl.abandonado());
}

LUMORA_TEST(TestDL);
#include "tst_dl.moc"
