/*
 * Parses short references such as "Mt.5:14-16" into book, chapter, verses and form, and offers
 * helpers for the book part. le reads from left to right. The book comes before the first point
 * and the chapter after it. The form is then decided by the colon and by the character after the
 * first verse. Any step that fails returns early with the form still Nenhuma.
 */
#include "Referencia.h"

#include "Livros.h"

// Only a three-character window is read, so numbers stop at three digits: "1234" gives 123, and "
// 12" gives 12.
int LeNumero3(QStringView text, qsizetype pos) {
    if (pos < 0 || pos >= text.size()) return 0;
    const QStringView part = text.mid(pos, 3);
    qsizetype i = 0;
    while (i < part.size() && part[i] == u' ')
        ++i;
    int value = 0;
    for (; i < part.size() && part[i] >= u'0' && part[i] <= u'9'; ++i)
        value = value * 10 + (part[i].unicode() - u'0');
    return value;
}

int Referencia::livroDe(QStringView texto) {
    const qsizetype p = texto.indexOf(u'.');
    return p < 0 ? 0 : NumeroLivro(texto.first(p));
}

QStringView Referencia::abreviaturaInicial(QStringView palavra) {
    // For "1Co.13", index 3 is a point and "1Co" reads as 1, so "1Co" is returned.
    if (palavra.size() >= 4 && palavra[3] == u'.' && LeNumero3(palavra, 0) > 0)
        return palavra.first(3);
    if (palavra.size() >= 3 && palavra[2] == u'.') return palavra.first(2);
    return {};
}

QString Referencia::titulo(QStringView texto) {
    const int n = livroDe(texto);
    if (n == 0) return {};
    // For "Mt.5:14" this gives the book's name, a space and "5:14".
    return NomeLivro(n) + u' ' + texto.mid(texto.indexOf(u'.') + 1).toString();
}

Referencia Referencia::le(const QString& texto) {
    Referencia r;
    QString& ref = r.texto;
    ref = texto.trimmed();
    if (ref.endsWith(u'.')) ref.chop(1);
    ref = ref.trimmed();

    const qsizetype p = ref.indexOf(u'.');
    if (p < 0) return r;
    r.livro = NumeroLivro(QStringView(ref).first(p));
    if (r.livro == 0) return r;
    r.capitulo = LeNumero3(ref, p + 1);
    if (r.capitulo < 1) return r;

    // "e" is another way of writing "/" between two verses.
    const qsizetype e = ref.indexOf(u'e', p + 1);
    if (e > p + 1) ref[e] = u'/';

    const qsizetype colon = ref.indexOf(u':');
    if (colon < 0) {
        // The chapter's digits must close the reference: "Mt.5x" is no chapter.
        if (ref.endsWith(QString::number(r.capitulo))) r.forma = Forma::Capitulo;
        return r;
    }

    r.primeiro = LeNumero3(ref, colon + 1);
    const QString digitos = QString::number(r.primeiro);
    // A single verse has no separator and ends with the first verse's digits. The 'a' check looks
    // only past the point, since an abbreviation such as "Isa" holds an 'a' of its own. "Mt.9:16x"
    // fails here and then falls out as unreadable.
    if (!ref.contains(u'-') && !ref.contains(u'/') && !QStringView(ref).mid(p + 1).contains(u'a') &&
        ref.endsWith(digitos)) {
        r.ultimo = r.primeiro;
        r.forma = Forma::Verso;
        return r;
    }

    // The separator stands right after the first verse's digits.
    const qsizetype s = colon + 1 + digitos.size();
    if (s >= ref.size()) return r;
    if (ref[s] == u'-' || ref[s] == u'a')
        r.forma = Forma::Intervalo;
    else if (ref[s] == u'/')
        r.forma = Forma::Par;
    else
        return r;
    // For "Mt.5:14-16", colon is 4 and digitos is "14", so s is 7 (the '-') and ultimo reads "16".
    r.ultimo = LeNumero3(ref, s + 1);
    return r;
}
