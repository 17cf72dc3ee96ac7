#pragma once
// An Abridor that opens nothing and records what it was asked for.

#include "foundation/Abridor.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct AbridorFalso final : Abridor {
    QList<QPair<int, int>> capitulos;
    int promessas = 0;
    QStringList palavras;
    QStringList trechos;
    QStringList selecionar;
    QStringList buscas;

    RichTextBox* abreCapitulo(int livro, int capitulo) override {
        capitulos << qMakePair(livro, capitulo);
        return nullptr;
    }
    void abrePromessas() override { ++promessas; }
    void abreDicionario(const QString& palavra) override { palavras << palavra; }
    void abreTrecho(const QString& referencia) override { trechos << referencia; }
    void abreSelecionar(const QString& termo) override { selecionar << termo; }
    void abreBusca(const QString& termo) override { buscas << termo; }
};
