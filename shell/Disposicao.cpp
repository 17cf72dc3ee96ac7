/*
 * Turns the frame's layout into settings values and back, keeping them through clsRegistryAccess
 * in the file ArquivoDisposicao() under the key ChaveDisposicao(). A rectangle travels as
 * "x,y,w,h" and one window as "kind|rect|state". GravaDisposicao writes the frame, then each
 * window in turn, then the count. LeDisposicao reads the count, fetches that many window values
 * and drops those that do not parse.
 */
#include "Disposicao.h"

#include "foundation/Pastas.h"
#include "settings/clsRegistryAccess.h"

#include <QDir>
#include <QStringList>

namespace {

// Each call makes a new store on the layout file, so reads and writes share no cached state.
clsRegistryAccess loja() {
    return clsRegistryAccess(ArquivoDisposicao());
}

QString escreveRect(const QRect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Needs four comma-separated integers; a fifth part (the maximised flag) is ignored here.
std::optional<QRect> leRect(const QStringList& partes) {
    if (partes.size() < 4) return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = partes[i].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
    }
    // A width or height of zero or less rejects the whole rectangle, so "0,0,0,5" gives nullopt.
    if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return QRect(v[0], v[1], v[2], v[3]);
}

} // namespace

QString ChaveDisposicao() {
    return QStringLiteral("HKCU\\Software\\Kestrin\\Lumora\\Janelas");
}

QString ArquivoDisposicao() {
    return QDir(PastaUsuario()).filePath(QStringLiteral("janelas.ini"));
}

QString EscreveJanela(const JanelaSalva& janela) {
    return janela.tipo + u'|' + escreveRect(janela.geometria) + u'|' + janela.estado;
}

std::optional<JanelaSalva> LeJanela(const QString& valor) {
    // The state comes last and whole, so a query may hold "|" too.
    const qsizetype a = valor.indexOf(u'|');
    const qsizetype b = a < 0 ? -1 : valor.indexOf(u'|', a + 1);
    // a <= 0 rejects both a value with no "|" and an empty kind. For "Biblia|1,2,3,4|1:1", a is 6,
    // b is 14, the kind is "Biblia" and the state is "1:1".
    if (a <= 0 || b < 0) return std::nullopt;
    const auto rect = leRect(valor.mid(a + 1, b - a - 1).split(u','));
    if (!rect) return std::nullopt;
    return JanelaSalva{valor.left(a), *rect, valor.mid(b + 1)};
}

bool GravaDisposicao(const DisposicaoJanelas& d) {
    clsRegistryAccess r = loja();
    const QString chave = ChaveDisposicao();
    bool ok = r.WriteString(chave, QStringLiteral("Quadro"),
                            escreveRect(d.quadro) + QLatin1String(d.maximizado ? ",1" : ",0")) != 0;
    // The loop stops at the first failed write, and the count is then not written.
    for (int i = 0; ok && i < d.janelas.size(); ++i)
        ok = r.WriteString(chave, QStringLiteral("Janela%1").arg(i + 1),
                           EscreveJanela(d.janelas[i])) != 0;
    // The count last: a layout cut short by a failed write reads as the old count of windows
    // at worst, never as windows that were not written.
    return ok &&
           r.WriteString(chave, QStringLiteral("Janelas"), QString::number(d.janelas.size())) != 0;
}

std::optional<DisposicaoJanelas> LeDisposicao() {
    const clsRegistryAccess r = loja();
    const QString chave = ChaveDisposicao();
    const QString quadro = r.ReadString(chave, QStringLiteral("Quadro"));
    bool ok = false;
    const int n = r.ReadString(chave, QStringLiteral("Janelas")).toInt(&ok);
    // A missing frame value, or a count that is missing, not a number or negative, means no layout
    // was saved.
    if (quadro.isEmpty() || !ok || n < 0) return std::nullopt;
    DisposicaoJanelas d;
    const QStringList partes = quadro.split(u',');
    // A frame value that does not parse leaves d.quadro an invalid QRect, yet the layout is still
    // returned.
    if (const auto rect = leRect(partes)) d.quadro = *rect;
    d.maximizado = partes.size() > 4 && partes[4].trimmed() == u"1";
    for (int i = 1; i <= n; ++i)
        if (const auto janela = LeJanela(r.ReadString(chave, QStringLiteral("Janela%1").arg(i))))
            d.janelas.append(*janela);
    return d;
}

bool RestaurarJanelas() {
    // Any value other than "no", a missing one included, means restore.
    return loja().ReadString(ChaveDisposicao(), QStringLiteral("Restaurar"),
                             QStringLiteral("yes")) != u"no";
}

bool GravaRestaurarJanelas(bool restaurar) {
    return loja().WriteString(ChaveDisposicao(), QStringLiteral("Restaurar"),
                              restaurar ? QStringLiteral("yes") : QStringLiteral("no")) != 0;
}
