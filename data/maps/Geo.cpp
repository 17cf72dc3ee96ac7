/*
 * Fills each region's geography by running GMT as child processes and parsing their text output
 * into coast and river polylines and a land mask with one byte per cell. It also reads
 * tab-separated tables of places and of lines through one shared reader that reports the first bad
 * line. ExtraiRegioes runs three jobs per region, at most three at a time, and collects them in
 * the order they started. LeLinhas resolves stops by place name, so it needs the list that
 * LeLugares returned.
 */
#include "Geo.h"

#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// GMT's -R region, in west/east/south/north order.
QString faixa(const Caixa& c) {
    return QStringLiteral("-R%1/%2/%3/%4").arg(c.w).arg(c.e).arg(c.s).arg(c.n);
}

// Reads GMT's multisegment text. A line starting with '>' closes the current segment and opens a
// new one, whose level is the number after "Level ", or 1 if there is none. Other lines give lon
// and lat in their first two fields; lines that don't parse are skipped. Segments of fewer than
// two points are dropped.
QList<Traco> leTracos(const QByteArray& texto) {
    QList<Traco> tracos;
    Traco atual;
    const auto fecha = [&] {
        if (atual.pontos.size() > 1) tracos << atual;
        atual = Traco();
    };
    for (const QByteArray& linha : texto.split('\n')) {
        if (linha.startsWith('>')) {
            fecha();
            const int k = linha.indexOf("Level ");
            // Set after fecha, which resets atual, so the level belongs to the segment that
            // follows.
            atual.nivel = k >= 0 ? linha.mid(k + 6).trimmed().toInt() : 1;
            continue;
        }
        // simplified turns tabs and runs of spaces into single spaces, so the split works on
        // either.
        const QList<QByteArray> campos = linha.simplified().split(' ');
        if (campos.size() < 2) continue;
        bool ok1 = false, ok2 = false;
        const double lon = campos[0].toDouble(&ok1);
        const double lat = campos[1].toDouble(&ok2);
        if (ok1 && ok2) atual.pontos << QPointF(lon, lat);
    }
    fecha();
    return tracos;
}

struct Tarefa {
    Regiao* regiao;
    int tipo; // 0 coasts, 1 rivers, 2 mask
    QProcess* processo = nullptr;
};

// --GMT_HISTORY=false keeps the parallel runs, which share one working directory, from reading or
// writing a common history file. Coasts ask for shorelines (-W) and rivers for all river classes
// (-Ia), both dumped as text by -M. The mask needs two commands joined by && and a grid file named
// after the region, hence the shell. Its -N codes ocean 0, land 1, lake 2, island in a lake 1 and
// pond 2. -ZTLc writes rows from the top, left to right, one byte each, which is the layout
// ExtraiRegioes copies.
QStringList argumentos(const Regiao& r, int tipo, const QString& trabalho) {
    const QString res = QStringLiteral("-D") + QLatin1Char(r.resolucao);
    const QString semHistoria = QStringLiteral("--GMT_HISTORY=false");
    if (tipo == 0)
        return {QStringLiteral("coast"),
                faixa(r.caixa),
                res,
                QStringLiteral("-W"),
                QStringLiteral("-M"),
                QStringLiteral("-A0/1/2"),
                semHistoria};
    if (tipo == 1)
        return {QStringLiteral("coast"), faixa(r.caixa),       res,
                QStringLiteral("-Ia"),   QStringLiteral("-M"), semHistoria};
    // The land mask goes through a grid file, then out as one byte per cell.
    return {QStringLiteral("-c"),
            QStringLiteral("gmt grdlandmask %1 -I%2 %3 -N0/1/2/1/2 -G%4/%5.nc %6 && "
                           "gmt grd2xyz %4/%5.nc -ZTLc %6")
                .arg(faixa(r.caixa))
                .arg(r.passo)
                .arg(res, trabalho, r.nome, semHistoria)};
}

// Reads a tab-separated table: blank and # lines skipped, every other line
// of exactly campos fields handed to le with its line number. The first
// fault, of the file or of le, is put in erro and ends the reading.
bool LeTabela(const QString& arquivo, int campos, QString* erro,
              const std::function<QString(const QStringList&)>& le) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *erro = QStringLiteral("cannot read ") + arquivo;
        return false;
    }
    QTextStream in(&f);
    int numero = 0;
    while (!in.atEnd()) {
        const QString linha = in.readLine();
        // Counted before the skips, so the number in a message is the file's own line number.
        ++numero;
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#'))) continue;
        const QStringList c = linha.split(QLatin1Char('\t'));
        // le runs only when the field count matches, so it may index every field.
        const QString falha =
            c.size() != campos ? QStringLiteral("%1 fields expected").arg(campos) : le(c);
        if (!falha.isEmpty()) {
            *erro = QStringLiteral("%1:%2: ").arg(arquivo).arg(numero) + falha;
            return false;
        }
    }
    return true;
}

} // namespace

// Builds three tasks per region, in region order: coasts, rivers, mask. rodando holds pointers
// into tarefas, which keeps its size for the whole loop; tasks hold pointers into regioes. Any
// failed run or size mismatch, or a region left without a mask, makes the result false, but the
// loop goes on so every run is collected.
bool ExtraiRegioes(QList<Regiao>& regioes, const QString& trabalho) {
    QList<Tarefa> tarefas;
    for (Regiao& r : regioes)
        for (int tipo = 0; tipo < 3; ++tipo)
            tarefas << Tarefa{&r, tipo};
    // Two cores: a few GMT processes at once keep both busy while one reads its files.
    constexpr int Juntos = 3;
    qsizetype proxima = 0;
    QList<Tarefa*> rodando;
    bool ok = true;
    while (proxima < tarefas.size() || !rodando.isEmpty()) {
        // Starts tasks until three are running or none remain.
        while (rodando.size() < Juntos && proxima < tarefas.size()) {
            Tarefa& t = tarefas[proxima++];
            t.processo = new QProcess;
            t.processo->setWorkingDirectory(trabalho);
            t.processo->setProcessChannelMode(QProcess::SeparateChannels);
            if (t.tipo == 2)
                t.processo->start(QStringLiteral("/bin/sh"), argumentos(*t.regiao, 2, trabalho));
            else
                t.processo->start(QStringLiteral("gmt"), argumentos(*t.regiao, t.tipo, trabalho));
            rodando << &t;
        }
        // Waits on the oldest running task first, with no timeout; its output is read only after
        // it ends.
        Tarefa* t = rodando.takeFirst();
        t->processo->waitForFinished(-1);
        const QByteArray saida = t->processo->readAllStandardOutput();
        // A failed run is reported, but its output is still parsed, so a region may get partial or
        // empty lines.
        if (t->processo->exitStatus() != QProcess::NormalExit || t->processo->exitCode() != 0) {
            std::fprintf(stderr, "gmt failed for %s: %s\n", qPrintable(t->regiao->nome),
                         t->processo->readAllStandardError().constData());
            ok = false;
        }
        Regiao& r = *t->regiao;
        if (t->tipo == 0)
            r.costas = leTracos(saida);
        else if (t->tipo == 1)
            r.rios = leTracos(saida);
        else {
            // The grid has a node on both edges, hence the +1. Example: west 10, east 12 and passo
            // 0.1 give 21 columns.
            const int largura = int(std::lround((r.caixa.e - r.caixa.w) / r.passo)) + 1;
            const int altura = int(std::lround((r.caixa.n - r.caixa.s) / r.passo)) + 1;
            // The byte count is checked before copying, so the copy never reads past the output.
            if (saida.size() != qsizetype(largura) * altura) {
                std::fprintf(stderr, "land mask of %s: %lld bytes, expected %d x %d\n",
                             qPrintable(r.nome), (long long)saida.size(), largura, altura);
                ok = false;
            } else {
                r.mascara = QImage(largura, altura, QImage::Format_Grayscale8);
                // Copied row by row because QImage pads each scanline to a multiple of four bytes.
                for (int y = 0; y < altura; ++y)
                    std::memcpy(r.mascara.scanLine(y), saida.constData() + qsizetype(y) * largura,
                                size_t(largura));
            }
        }
        delete t->processo;
        t->processo = nullptr;
    }
    for (const Regiao& r : regioes)
        if (r.mascara.isNull()) ok = false;
    return ok;
}

// Seven fields: name, lat, lon, type, "?" for uncertain, height (temAltura says whether it parsed
// as a whole number), and comma-separated map names. Any bad line makes the whole result empty,
// with erro set.
QList<Lugar> LeLugares(const QString& arquivo, QString* erro) {
    QList<Lugar> lugares;
    const bool ok = LeTabela(arquivo, 7, erro, [&](const QStringList& c) {
        Lugar l;
        l.nome = c[0];
        bool ok1 = false, ok2 = false;
        l.lat = c[1].toDouble(&ok1);
        l.lon = c[2].toDouble(&ok2);
        l.tipo = c[3];
        l.incerto = c[4] == QLatin1String("?");
        l.altura = c[5].toInt(&l.temAltura);
        l.mapas = c[6].split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (!ok1 || !ok2) return QStringLiteral("bad coordinates");
        lugares << l;
        return QString();
    });
    return ok ? lugares : QList<Lugar>();
}

// Returns the first place with exactly that name, or null. The pointer stays valid only while the
// list is unchanged.
const Lugar* AchaLugar(const QList<Lugar>& lugares, const QString& nome) {
    for (const Lugar& l : lugares)
        if (l.nome == nome) return &l;
    return nullptr;
}

// Four fields: name, type, comma-separated maps, and ';'-separated points. A point is either "lat
// lon" or a place name; a leading '~' sets porMar for it, and a leading '>' is stripped without
// setting it. Named points go into paradas by index and into nomes; pontos, nomes and porMar stay
// parallel. Example: "Alfa; >36.4 28.2; ~Beta" gives three points, paradas 0 and 2, and porMar
// false, false, true.
QList<Linha> LeLinhas(const QString& arquivo, const QList<Lugar>& lugares, QString* erro) {
    QList<Linha> linhas;
    const bool ok = LeTabela(arquivo, 4, erro, [&](const QStringList& c) {
        Linha l;
        l.nome = c[0];
        l.tipo = c[1];
        l.mapas = c[2].split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (QString ponto : c[3].split(QLatin1Char(';'))) {
            ponto = ponto.trimmed();
            bool mar = false;
            if (ponto.startsWith(QLatin1Char('~')) || ponto.startsWith(QLatin1Char('>'))) {
                mar = ponto.startsWith(QLatin1Char('~'));
                ponto = ponto.mid(1);
            }
            // Coordinates need exactly one space between them; anything else falls through to a
            // name lookup, so names with spaces work. They are written lat first but stored as
            // (lon, lat).
            const QStringList xy = ponto.split(QLatin1Char(' '));
            bool ok1 = false, ok2 = false;
            const double lat = xy.size() == 2 ? xy[0].toDouble(&ok1) : 0;
            const double lon = xy.size() == 2 ? xy[1].toDouble(&ok2) : 0;
            if (ok1 && ok2) {
                l.pontos << QPointF(lon, lat);
                l.nomes << QString();
            } else if (const Lugar* lugar = AchaLugar(lugares, ponto)) {
                l.paradas << int(l.pontos.size());
                l.pontos << QPointF(lugar->lon, lugar->lat);
                l.nomes << lugar->nome;
            } else {
                return QStringLiteral("no place named ") + ponto;
            }
            l.porMar << mar;
        }
        linhas << l;
        return QString();
    });
    return ok ? linhas : QList<Linha>();
}
