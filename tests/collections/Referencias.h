#pragma once
// Checks a stored short reference against the text store: it must give a
// passage under its own heading, its chapter must exist, every verse it names
// must be in that chapter, and the passage must run from the first named
// verse to the last. Empty when all holds, else what went wrong.

#include "foundation/FrmBib.h"
#include "foundation/Livros.h"
#include "foundation/Trecho.h"

#include <QStringList>

inline QString verificaReferencia(const QString& stored) {
    QString ref = stored;
    const QString passage = ExtraiTrecho(ref);
    if (passage.isEmpty()) return stored + QStringLiteral(": no passage");
    const QStringList lines = passage.split(QStringLiteral("\r\n"));
    if (lines[0] != TituloTrecho(ref))
        return stored + QStringLiteral(": heading \"%1\"").arg(lines[0]);

    const qsizetype point = ref.indexOf(u'.');
    const int n = NumeroLivro(QStringView(ref).first(point));
    const int k = LeNumero3(ref, point + 1);
    const FrmBib::Trecho cap = FrmBib::instance().capitulo(n, k);
    if (!cap.valido()) return stored + QStringLiteral(": no such chapter");
    const qsizetype colon = ref.indexOf(u':');
    if (colon < 0) return {};

    const int first = LeNumero3(ref, colon + 1);
    const qsizetype sep = colon + 1 + QString::number(first).size();
    const int last = sep < ref.size() ? LeNumero3(ref, sep + 1) : first;
    const QString& text = FrmBib::instance().painel(n).Text();
    for (int v : {first, last})
        if (LinhaDoVerso(text, cap.inicio, cap.fim, v) < 0)
            return stored + QStringLiteral(": chapter %1 has no verse %2").arg(k).arg(v);

    QStringList verses;
    for (const QString& line : lines.mid(1))
        if (!line.trimmed().isEmpty()) verses << line;
    if (verses.isEmpty() || !verses.first().startsWith(QString::number(first) + u' ') ||
        !verses.last().startsWith(QString::number(last) + u' '))
        return stored +
               QStringLiteral(": passage does not run from verse %1 to %2").arg(first).arg(last);
    return {};
}
