#pragma once
// "Where to look when...": four groups of life situations, each situation
// (topic) with the chapters that speak to it.

#include <QList>
#include <QString>
#include <QStringList>

struct TopicoAjuda {
    int grupo;
    QString titulo;
    QStringList referencias;
};

// The four group names, in selector order.
const QStringList& GruposAjuda();
// All 49 topics, grouped and in list order.
const QList<TopicoAjuda>& TopicosAjuda();

// Titles of group g's topics in list order; empty outside 0..3.
QStringList TopicosDoGrupo(int grupo);
// References of the topic whose title equals titulo exactly (case counting);
// empty when no topic has that title.
QStringList ReferenciasDoTopico(const QString& titulo);

// What the pane shows: group, empty line, topic, empty line, then the
// passage with its heading (nothing when the extractor cannot find it).
QString TextoAutoAjuda(const QString& grupo, const QString& topico, const QString& referencia);
