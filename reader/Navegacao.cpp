/*
 * Keeps the Back and Forward history of pages shown, and finds where the verses of a reference
 * stand in a page's text, building both searches on LinhaDoVerso.
 */
#include "Navegacao.h"

#include "foundation/Trecho.h"

void Historico::visita(Lugar lugar, bool substitui) {
    // The current page again changes nothing, not even the pages ahead.
    if (atual_ >= 0 && lugares_[atual_] == lugar) return;
    // Drops the pages ahead of the current one; with atual_ at -1 the list empties.
    lugares_.resize(atual_ + 1);
    // Replacing keeps atual_ and never trims the list.
    if (substitui && atual_ >= 0) {
        lugares_[atual_] = lugar;
        return;
    }
    lugares_.append(lugar);
    // Past Maximo the oldest page goes, and atual_ becomes the last index again.
    if (lugares_.size() > Maximo) lugares_.removeFirst();
    atual_ = lugares_.size() - 1;
}

std::optional<Historico::Lugar> Historico::passo(int passo) {
    const qsizetype alvo = atual_ + passo;
    // A step outside the list leaves atual_ where it was.
    if (alvo < 0 || alvo >= lugares_.size()) return std::nullopt;
    atual_ = alvo;
    return lugares_[atual_];
}

namespace {

qsizetype fimDaLinha(QStringView text, qsizetype line) {
    qsizetype end = line;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    return end;
}

} // namespace

QList<QPair<qsizetype, qsizetype>> VersosNaPagina(QStringView text, const Referencia& r) {
    if (!r.valida() || r.primeiro < 1) return {};
    // LinhaDoVerso looks from the line after inicio; the page starts with its title.
    const qsizetype a = LinhaDoVerso(text, 0, text.size(), r.primeiro);
    if (a < 0) return {};
    if (r.forma == Referencia::Forma::Par) {
        QList<QPair<qsizetype, qsizetype>> spans{{a, fimDaLinha(text, a)}};
        const qsizetype b = LinhaDoVerso(text, 0, text.size(), r.ultimo);
        if (b >= 0 && b != a) spans.append({b, fimDaLinha(text, b)});
        return spans;
    }
    qsizetype last = a;
    for (int v = r.primeiro + 1; v <= r.ultimo; ++v) {
        const qsizetype line = LinhaDoVerso(text, last, text.size(), v);
        if (line < 0) break;
        last = line;
    }
    return {{a, fimDaLinha(text, last)}};
}

int UltimoVerso(QStringView text) {
    int v = 0;
    qsizetype from = 0;
    for (;;) {
        // Counts verses 1, 2, 3 and so on in order; a gap ends the count at the verse before it.
        const qsizetype line = LinhaDoVerso(text, from, text.size(), v + 1);
        if (line < 0) return v;
        from = line;
        ++v;
    }
}
