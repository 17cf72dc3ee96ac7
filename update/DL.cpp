#include "DL.h"

#include "SobreLogica.h"
#include "UpLogica.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTimer>

#include <memory>

DL::DL(QObject* parent) : QObject(parent) {
    // No disk cache is set, and every request also asks the servers on the
    // way for a fresh copy.
    rede_.setCache(nullptr);
}

DL::~DL() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
    delete arquivo_;
}

QString DL::GetConteudo(const QString& endereco, const QString& identificador, double tempoLimite) {
    // A name of our own making in the shared temporary folder, so nobody can
    // place a file or a link there for us to read or overwrite.
    QTemporaryFile nome(PastaTemporaria() + QStringLiteral("temp01-XXXXXX.dat"));
    if (!nome.open()) return {};
    const QString destino = nome.fileName();
    nome.close();
    const int estado = transfere(
        endereco, destino, identificador.isEmpty() ? QStringLiteral("Conteudo") : identificador,
        tempoLimite, MaximoConteudo, {});
    if (estado != Completo) return {};
    QFile f(destino);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString texto = QString::fromUtf8(f.readAll());
    f.close();
    const QStringList linhas =
        texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::KeepEmptyParts);
    // A closing line break ends the last line; it does not start another.
    qsizetype ultima = linhas.size() - 1;
    if (ultima > 0 && linhas[ultima].isEmpty()) --ultima;
    return linhas.value(ultima) + QStringLiteral("\r\n");
}

int DL::Download(const QString& endereco, const QString& destino,
                 const std::function<void(int)>& progresso, const QString& identificador,
                 double tempoLimite) {
    return transfere(endereco, destino, identificador, tempoLimite, 0, progresso);
}

void DL::CancelDownload(const QString& identificador) {
    if (estado_ != Rodando || identificador != identificador_) return;
    encerra(Cancelado);
}

int DL::transfere(const QString& endereco, const QString& destino, const QString& identificador,
                  double tempoLimite, qint64 maximo, const std::function<void(int)>& progresso) {
    if (estado_ == Rodando) return Incompleto; // one transfer at a time
    abandonado_ = false;
    progresso_ = 0;
    recebidos_ = 0;
    maximo_ = maximo;
    identificador_ = identificador;
    relato_ = progresso;
    estado_ = Rodando;

    const QUrl url(endereco, QUrl::StrictMode);
    if (!EnderecoPermitido(url)) {
        estado_ = Incompleto;
        return estado_;
    }
    delete arquivo_;
    arquivo_ = new QSaveFile(destino);
    if (!arquivo_->open(QIODevice::WriteOnly)) {
        estado_ = Incompleto;
        return estado_;
    }

    QNetworkRequest pedido(url);
    pedido.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    pedido.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    pedido.setRawHeader("Cache-Control", "no-cache");
    pedido.setRawHeader("Pragma", "no-cache");
    // A redirect must lead to an address this program would ask itself.
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::UserVerifiedRedirectPolicy);
    pedido.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = rede_.get(pedido);
    reply_ = reply;
    connect(reply, &QNetworkReply::redirected, this, [reply](const QUrl& para) {
        if (EnderecoPermitido(para))
            Q_EMIT reply->redirectAllowed();
        else
            reply->abort();
    });
    // Progress is taken from the data as it arrives: the reply's own
    // progress signal is held back to a few a second.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (abandonado_ || reply != reply_ || !arquivo_) return;
        const QByteArray parte = reply->readAll();
        recebidos_ += parte.size();
        if ((maximo_ > 0 && recebidos_ > maximo_) || arquivo_->write(parte) != parte.size())
            return encerra(Incompleto);
        aoProgredir(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(reply, &QNetworkReply::finished, this, &DL::aoTerminar);

    const qint64 limite = qint64(tempoLimite * 1000);
    desdeRelato_.start();
    QEventLoop espera;
    QTimer relogio;
    relogio.setInterval(50);
    connect(&relogio, &QTimer::timeout, &espera, [&] {
        if (estado_ != Rodando) {
            espera.quit();
        } else if (desdeRelato_.elapsed() > limite) {
            abandonado_ = true;
            encerra(Incompleto);
        }
    });
    connect(this, &DL::terminou, &espera, &QEventLoop::quit);
    relogio.start();
    if (estado_ == Rodando) espera.exec();
    relato_ = {};
    return estado_;
}

void DL::aoProgredir(qint64 total) {
    if (abandonado_ || estado_ != Rodando) return;
    desdeRelato_.restart();
    if (total <= 0) return;
    const int p = int(qMin<qint64>(100, recebidos_ * 100 / total));
    if (p == progresso_) return;
    progresso_ = p;
    if (relato_) relato_(p);
}

void DL::aoTerminar() {
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != reply_ || abandonado_ || estado_ != Rodando) return;
    if (arquivo_) {
        const QByteArray resto = reply->readAll();
        recebidos_ += resto.size();
        if ((maximo_ > 0 && recebidos_ > maximo_) || arquivo_->write(resto) != resto.size())
            return encerra(Incompleto);
    }
    const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A failed exchange, a secure connection that could not be trusted or an
    // answer other than the file itself is no download.
    if (reply->error() != QNetworkReply::NoError || http < 200 || http > 299)
        return encerra(Incompleto);
    const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    aoProgredir(total);
    // A server that names no size has sent all there is once it ends well.
    if (total <= 0) progresso_ = 100;
    encerra(progresso_ >= 100 && recebidos_ >= total ? Completo : Incompleto);
}

void DL::encerra(Estado estado) {
    if (estado_ != Rodando) return;
    estado_ = estado;
    if (arquivo_) {
        if (estado == Completo) {
            if (!arquivo_->commit()) estado_ = Incompleto;
        } else {
            arquivo_->cancelWriting();
            arquivo_->commit();
        }
        delete arquivo_;
        arquivo_ = nullptr;
    }
    if (reply_) {
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        reply->disconnect(this);
        if (reply->isRunning()) reply->abort();
        reply->deleteLater();
    }
    Q_EMIT terminou();
}
