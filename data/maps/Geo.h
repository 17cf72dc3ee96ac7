#pragma once
// Geography for the picture tool: coastlines, lakes and rivers of a region
// from GSHHG, extracted with GMT, and the places and lines we author.

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

// A region of the earth, west/east/south/north in degrees.
struct Caixa {
    double w = 0, e = 0, s = 0, n = 0;
    bool contem(double lat, double lon) const {
        return lat >= s && lat <= n && lon >= w && lon <= e;
    }
};

struct Traco {
    int nivel = 0;    // GSHHG level: 1 coast, 2 lake shore ...; rivers 1 major ... 4 minor
    QPolygonF pontos; // x longitude, y latitude
};

struct Regiao {
    QString nome;
    Caixa caixa;
    char resolucao = 'h'; // GSHHG resolution letter
    double passo = 0.01;  // land mask cell, degrees
    int nivelRios = 4;    // highest river level drawn
    QList<Traco> costas;
    QList<Traco> rios;
    QImage mascara; // Grayscale8: 0 sea, 1 land, 2 lake; row 0 north
    bool contem(const Caixa& c) const {
        return c.w >= caixa.w && c.e <= caixa.e && c.s >= caixa.s && c.n <= caixa.n;
    }
};

// Runs GMT for every region, a few at a time, in the work folder. False with
// a message on stderr when GMT fails or gives nothing.
bool ExtraiRegioes(QList<Regiao>& regioes, const QString& trabalho);

struct Lugar {
    QString nome;
    double lat = 0, lon = 0;
    QString tipo; // city, mountain, region, water
    bool incerto = false;
    int altura = 0;
    bool temAltura = false;
    QStringList mapas;
};

struct Linha {
    QString nome;
    QString tipo; // wall, temple, valley, road, divide, route, area
    QStringList mapas;
    QPolygonF pontos;   // x longitude, y latitude
    QList<bool> porMar; // route legs: true where the leg ending at that point is by sea
    QList<int> paradas; // route points that are places (stops), in order
    QStringList nomes;  // the place name of each point, empty for bare coordinates
};

QList<Lugar> LeLugares(const QString& arquivo, QString* erro);
QList<Linha> LeLinhas(const QString& arquivo, const QList<Lugar>& lugares, QString* erro);
const Lugar* AchaLugar(const QList<Lugar>& lugares, const QString& nome);
