/*
 * Turns a term and a position in a testament pane into the next chapter that holds it and into the
 * page showing that chapter. BuscaTestamento trims the term and rejects empty and one-character
 * terms, then calls ProximoCapitulo. ProximoCapitulo finds the next hit through the TextBuffer,
 * skips hits on marker lines starting with '>', and widens a hit to the whole chapter between the
 * surrounding markers. MarcaPalavras then locates the hits within the cut-out text, and
 * PaginaBusca makes one paragraph per line, splitting out the marked hits as separate runs.
 */
#include "BuscaLogica.h"

#include "foundation/TextBuffer.h"

// Example: "Matthew [5] more" gives "Matthew [5]"; text without ']' gives an empty string.
QString Capitulo(QStringView texto) {
    const qsizetype i = texto.indexOf(u']');
    return i < 0 ? QString() : texto.first(i + 1).toString();
}

CapituloAchado ProximoCapitulo(const TextBuffer& pane, QStringView termo, qsizetype pos,
                               int opcoes) {
    CapituloAchado achado;
    achado.posicao = pos;
    if (termo.isEmpty()) return achado;
    const QString& text = pane.Text();
    for (;;) {
        const qsizetype r = pane.find(termo, pos, -1, opcoes);
        if (r < 0) return achado;
        const qsizetype linha = spanBackward(text, r, u"\n");
        // The character at linha opens the hit's line; '>' there means the hit lies in a chapter
        // marker.
        if (text[linha] == u'>') {
            // A book name in a chapter marker is no verse.
            pos = r + termo.size();
            achado.posicao = pos;
            continue;
        }
        achado.inicio = pane.aposMarcadorAnterior(linha);
        // The next search starts at the following marker, so further hits in this chapter are not
        // shown again on the next press.
        achado.posicao = pane.proximoMarcador(r + termo.size());
        achado.texto = text.mid(achado.inicio, achado.posicao - achado.inicio);
        const qsizetype fimTitulo = achado.texto.indexOf(u'\n');
        achado.titulo = Capitulo(
            QStringView(achado.texto).first(fimTitulo < 0 ? achado.texto.size() : fimTitulo));
        achado.marcas = MarcaPalavras(achado.texto, termo, opcoes);
        return achado;
    }
}

QList<qsizetype> MarcaPalavras(QStringView texto, QStringView termo, int opcoes) {
    QList<qsizetype> marcas;
    if (termo.isEmpty()) return marcas;
    // Folded once for the whole page rather than once per hit.
    const QString dobrado =
        (opcoes & FindMatchCase) && !holdsApostrophe(termo) ? QString() : foldCase(texto);
    // Each search resumes just past the previous hit, so overlapping hits are not marked twice.
    for (qsizetype de = termo.size();;) {
        const qsizetype r = findText(texto, termo, de, -1, opcoes, dobrado);
        if (r < 0) break;
        marcas.append(r);
        de = r + termo.size();
    }
    return marcas;
}

RichDoc PaginaBusca(const CapituloAchado& capitulo, qsizetype tamanhoTermo) {
    RichCharFormat comum;
    comum.pointSize = TamanhoBusca;
    comum.color = CorTextoBusca;
    RichCharFormat titulo = comum;
    titulo.bold = true;
    titulo.color = CorTituloBusca;
    RichCharFormat marca = comum;
    marca.bold = true;
    marca.color = CorMarcaBusca;

    const QString& texto = capitulo.texto;
    const QList<qsizetype>& marcas = capitulo.marcas;
    qsizetype proxima = 0; // first hit that may still reach the current line
    RichDoc doc;
    for (qsizetype inicio = 0;;) {
        const qsizetype lf = texto.indexOf(u'\n', inicio);
        const qsizetype fimLinha = lf < 0 ? texto.size() : lf;
        // The pane keeps a line end as a paragraph break, CR and all.
        const qsizetype fim =
            fimLinha > inicio && texto[fimLinha - 1] == u'\r' ? fimLinha - 1 : fimLinha;
        // Only the first paragraph, the marker's line, takes the bold title format.
        const RichCharFormat& base = doc.paragraphs.isEmpty() ? titulo : comum;

        RichParagraph p;
        p.leftIndent = RecuoBusca;
        p.rightIndent = RecuoBusca;
        qsizetype pos = inicio;
        // Skips hits that end at or before this line's start; marcas are in order, so proxima only
        // ever moves forward.
        while (proxima < marcas.size() && marcas[proxima] + tamanhoTermo <= inicio)
            ++proxima;
        for (qsizetype i = proxima; i < marcas.size() && marcas[i] < fim; ++i) {
            // A hit may run across a line end: for a hit at 8 of length 5 on a line ending at 10,
            // this line marks 8–10; the next line starts at 11, the hit still ends after 11, so
            // that line marks 11–13.
            const qsizetype a = qMax(marcas[i], pos);
            const qsizetype b = qMin(marcas[i] + tamanhoTermo, fim);
            if (b <= a) continue;
            if (a > pos) p.runs.append({texto.mid(pos, a - pos), base});
            p.runs.append({texto.mid(a, b - a), marca});
            pos = b;
        }
        if (fim > pos) p.runs.append({texto.mid(pos, fim - pos), base});
        doc.paragraphs.append(p);
        if (lf < 0) break;
        inicio = lf + 1;
    }
    return doc;
}

PassoBusca BuscaTestamento(const TextBuffer& pane, const QString& texto, qsizetype pos,
                           int opcoes) {
    PassoBusca passo;
    passo.posicao = pos;
    const QString termo = texto.trimmed();
    if (termo.isEmpty()) return passo;
    // Characters as the user sees them: a letter outside the BMP is one.
    if (termo.toUcs4().size() == 1) {
        passo.resultado = PassoBusca::UmCaractere;
        return passo;
    }
    passo.capitulo = ProximoCapitulo(pane, termo, pos, opcoes);
    if (passo.capitulo.valido()) {
        passo.resultado = PassoBusca::Achado;
        passo.posicao = passo.capitulo.posicao;
        // The marks are drawn with the trimmed term's length in UTF-16 units, the same units as
        // the positions in marcas.
        passo.pagina = PaginaBusca(passo.capitulo, termo.size());
        return passo;
    }
    // Hits skipped in marker lines count as a walk begun.
    passo.resultado = passo.capitulo.posicao != 0 ? PassoBusca::Fim : PassoBusca::NaoEncontrado;
    passo.posicao = 0;
    return passo;
}
