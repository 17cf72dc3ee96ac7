#pragma once
// The parables and miracles: five fixed collections of topics, each topic
// told by one to three passages, and the text a topic shows.

#include "foundation/RichText.h"

#include <QList>
#include <QString>
#include <QStringList>

class FrmBib;

constexpr int NumeroColecoes = 5;

struct Tema {
    int colecao = 0; // 0..4
    QString titulo;
    QStringList referencias; // in the order their passages are shown
};

// Name of collection 0..4 as the selector and the header show it; "" outside.
QString NomeColecao(int colecao);
// Every topic, collection by collection, each in its list order.
const QList<Tema>& TabelaTemas();
// Titles of collection 0..4 in list order; empty outside.
QStringList TitulosColecao(int colecao);
// References of the topic with exactly this title (case counts); empty when
// no topic has it.
QStringList ReferenciasTema(const QString& titulo);

// The passages of a topic joined by a rule of 40 hyphens; "" for a title not
// in the table. A passage the store cannot give stays empty, with its rule.
QString PuxaTrecho(const QString& titulo);
QString PuxaTrecho(const QString& titulo, const FrmBib& bib);

// What the pane shows for a topic: the title, a blank line, then the
// passages, every paragraph indented by recuo twips on both sides, in the
// base format except the title, which is bold dark blue.
RichDoc ComporTema(const QString& titulo, const QString& passagens, const RichCharFormat& base,
                   int recuo);
