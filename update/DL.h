#pragma once
// The downloader: fetches an address into a file while the caller waits,
// letting events run meanwhile, with a progress report, a time-out counted
// from the last sign of progress, and cancelling. Always a fresh copy.

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QNetworkReply;
class QSaveFile;

class DL final : public QObject {
    Q_OBJECT
public:
    enum Estado { Rodando = 0, Completo = 1, Cancelado = 2, Incompleto = 3 };
    // Seconds without progress after which a transfer is given up.
    static constexpr double TempoPadrao = 30;
    // The most GetConteudo reads: a reply is one short line.
    static constexpr qint64 MaximoConteudo = 64 * 1024;

    explicit DL(QObject* parent = nullptr);
    ~DL() override;

    // The last line of what the address answers, followed by CR LF; empty
    // when the transfer failed or timed out.
    QString GetConteudo(const QString& endereco, const QString& identificador = QString(),
                        double tempoLimite = TempoPadrao);
    // Fetches the address into destino, telling progresso each whole
    // percent. Returns Completo, Cancelado or Incompleto (also on a
    // time-out); destino is written only when the transfer is complete.
    int Download(const QString& endereco, const QString& destino,
                 const std::function<void(int)>& progresso,
                 const QString& identificador = QString(), double tempoLimite = TempoPadrao);
    // Cancels the running transfer with that identifier.
    void CancelDownload(const QString& identificador);

    int progresso() const { return progresso_; }
    int estado() const { return estado_; }
    // Set once a wait timed out: the transfer's later reports are ignored.
    bool abandonado() const { return abandonado_; }

Q_SIGNALS:
    void terminou();

private:
    int transfere(const QString& endereco, const QString& destino, const QString& identificador,
                  double tempoLimite, qint64 maximo, const std::function<void(int)>& progresso);
    // Data arrived: the time-out starts again and the percent is told.
    void aoProgredir(qint64 total);
    void aoTerminar();
    void encerra(Estado estado);

    QNetworkAccessManager rede_;
    QPointer<QNetworkReply> reply_;
    QSaveFile* arquivo_ = nullptr;
    QString identificador_;
    std::function<void(int)> relato_;
    QElapsedTimer desdeRelato_;
    qint64 recebidos_ = 0;
    qint64 maximo_ = 0;
    int progresso_ = 0;
    int estado_ = Completo;
    bool abandonado_ = false;
};
