/*
 * Each override appends its arguments to the public list of the same kind, or bumps a counter, so
 * a test can check which opens were asked for and in what order.
 */
#pragma once
// An Abridor that opens nothing and records what it was asked for.

#include "foundation/Abridor.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct AbridorFalso final : Abridor {
    // Pairs of (livro, capitulo), one per call, in call order.
    QList<QPair<int, int>> capitulos;
    int promessas = 0;
    QStringList palavras;
    QStringList trechos;
    QStringList selecionar;
    QStringList buscas;
    QList<QPair<int, int>> notas;
    int restauracoes = 0;

    // Returns no pane, so any caller that uses the result gets null.
    RichTextBox* abreCapitulo(int livro, int capitulo) override {
        capitulos << qMakePair(livro, capitulo);
        return nullptr;
    }
    void abrePromessas() override { ++promessas; }
    void abreDicionario(const QString& palavra) override { palavras << palavra; }
    void abreTrecho(const QString& referencia) override { trechos << referencia; }
    void abreSelecionar(const QString& termo) override { selecionar << termo; }
    void abreBusca(const QString& termo) override { buscas << termo; }
    void abreNota(int livro, int capitulo) override { notas << qMakePair(livro, capitulo); }
    void restauraNotas() override { ++restauracoes; }
};
