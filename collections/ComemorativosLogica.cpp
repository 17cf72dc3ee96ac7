/*
 * Keeps a fixed table of special days, each with a name, a heading word that starts with a space,
 * and one or more reading references. TextoComemorativo turns one entry into the pane's text: a
 * "Bible Reading for:" heading, then each reading's passage from ExtraiTrecho, separated by empty
 * lines.
 */
#include "ComemorativosLogica.h"

#include "foundation/Trecho.h"

const std::array<DiaComemorativo, TotalComemorativos>& TabelaComemorativos() {
    static const std::array<DiaComemorativo, TotalComemorativos> tabela{{
        {QStringLiteral("New Year's Day"),
         QStringLiteral(" New Year's Day"),
         {QStringLiteral("Col.3:5-17")}},
        {QStringLiteral("Independence Day"),
         QStringLiteral(" Independence Day"),
         {QStringLiteral("Ps.33")}},
        {QStringLiteral("Election Day"),
         QStringLiteral(" Election Day"),
         {QStringLiteral("1Pe.2:3-17")}},
        {QStringLiteral("Day of children"),
         QStringLiteral(" Day of children"),
         {QStringLiteral("Lk.18:15-17")}},
        {QStringLiteral("Easter"),
         QStringLiteral(" Easter"),
         {QStringLiteral("Ex.12"), QStringLiteral("Mt.28"), QStringLiteral("Lk.24"),
          QStringLiteral("Jn.20"), QStringLiteral("Ac.10:34-43")}},
        {QStringLiteral("Mother's Day"),
         QStringLiteral(" Mother's Day"),
         {QStringLiteral("1Sa.1:1-28"), QStringLiteral("Pr.23:22-25"),
          QStringLiteral("Pr.31:10-31"), QStringLiteral("Lk.1:26-56")}},
        {QStringLiteral("Father's Day"),
         QStringLiteral(" Father's Day"),
         {QStringLiteral("Pr.4"), QStringLiteral("Pr.20:7")}},
        {QStringLiteral("Christmas"),
         QStringLiteral(" Christmas"),
         {QStringLiteral("Mt.1:18-25"), QStringLiteral("Lk.2:1-20"), QStringLiteral("Jn.1:1-18"),
          QStringLiteral("Tit.3:4-7")}},
    }};
    return tabela;
}

QString TextoComemorativo(int indice) {
    // Any index outside 0..TotalComemorativos-1 gives an empty string.
    if (indice < 0 || indice >= TotalComemorativos) return {};
    const DiaComemorativo& dia = TabelaComemorativos()[size_t(indice)];
    const QString crlf = QStringLiteral("\r\n");
    // The word's leading space completes the heading, e.g. "\r\nBible Reading for: Easter".
    QString texto = crlf + QStringLiteral("Bible Reading for: ") + dia.palavra;
    for (qsizetype i = 0; i < dia.leituras.size(); ++i) {
        QString ref = dia.leituras[i];
        QString trecho = ExtraiTrecho(ref);
        // A whole chapter comes with the line end of its last verse; without
        // it every two passages stand two empty lines apart, chapters or not.
        while (trecho.endsWith(u'\n') || trecho.endsWith(u'\r'))
            trecho.chop(1);
        // The first passage stands one empty line below the heading (two CRLF); each later passage
        // stands two empty lines below the one before (three CRLF); Easter gives five passages
        // this way.
        texto += (i == 0 ? crlf + crlf : crlf + crlf + crlf) + trecho;
    }
    return texto;
}
