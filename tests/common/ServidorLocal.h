#pragma once
// A small HTTP server on this machine for the tests of the update check:
// each request gets the answer the test chose for its path, whole, in
// pieces, cut short, or never. Nothing leaves the machine.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>

struct RespostaHttp {
    enum Modo {
        Inteira,   // headers and the whole body, then the connection closes
        Trava,     // nothing at all, the connection kept open
        Corta,     // the size of the whole body, half of it, then closed
        AosPoucos, // the body in pieces, one every intervalo ms
    };
    int status = 200;
    QByteArray corpo;
    Modo modo = Inteira;
    int pedacos = 1;
    int intervalo = 0;
    bool semTamanho = false; // no Content-Length header
    QByteArray cabecas{};    // further header lines, each ending in CR LF
};

class ServidorLocal {
public:
    ServidorLocal() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection())
                atende(s);
        });
    }

    // "http://127.0.0.1:port/" followed by caminho.
    QString endereco(const QString& caminho = QString()) const {
        return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort()) + caminho;
    }

    // The answer to a request for a path (with its query).
    std::function<RespostaHttp(const QByteArray& caminho)> responde;
    // The head of every request received, in order.
    QList<QByteArray> pedidos;

private:
    void atende(QTcpSocket* s) {
        auto* recebido = new QByteArray;
        QObject::connect(s, &QObject::destroyed, [recebido] { delete recebido; });
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, recebido] {
            *recebido += s->readAll();
            const qsizetype fim = recebido->indexOf("\r\n\r\n");
            if (fim < 0) return;
            const QByteArray cabeca = recebido->left(fim);
            recebido->clear();
            pedidos << cabeca;
            const QByteArray caminho = cabeca.split(' ').value(1);
            responda(s, responde ? responde(caminho) : RespostaHttp{404, "no"});
        });
    }

    static void responda(QTcpSocket* s, const RespostaHttp& r) {
        if (r.modo == RespostaHttp::Trava) return;
        QByteArray cabeca = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\n";
        if (!r.semTamanho)
            cabeca += "Content-Length: " + QByteArray::number(r.corpo.size()) + "\r\n";
        cabeca += r.cabecas + "Connection: close\r\n\r\n";
        s->write(cabeca);
        if (r.modo == RespostaHttp::Inteira) {
            s->write(r.corpo);
            s->disconnectFromHost();
        } else if (r.modo == RespostaHttp::Corta) {
            s->write(r.corpo.left(r.corpo.size() / 2));
            s->flush();
            s->disconnectFromHost();
        } else {
            const qsizetype tamanho = (r.corpo.size() + r.pedacos - 1) / r.pedacos;
            auto* relogio = new QTimer(s);
            auto enviado = std::make_shared<qsizetype>(0);
            auto envia = [s, r, tamanho, enviado, relogio] {
                s->write(r.corpo.mid(*enviado, tamanho));
                s->flush();
                *enviado += tamanho;
                if (*enviado >= r.corpo.size()) {
                    relogio->stop();
                    s->disconnectFromHost();
                }
            };
            QObject::connect(relogio, &QTimer::timeout, s, envia);
            envia();
            if (*enviado < r.corpo.size()) relogio->start(r.intervalo);
        }
    }

    QTcpServer server_;
};
