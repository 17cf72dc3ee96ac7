#include "FrmBib.h"

#include <QDir>
#include <QSaveFile>

namespace {

// How far before a book's first marker its searches start: the margin the
// hint table (init.txt) has always been computed with.
constexpr qsizetype MargemInicio = 5000;

} // namespace

FrmBib& FrmBib::instance() {
    static FrmBib bib;
    return bib;
}

void FrmBib::carrega(const QString& folder) {
    const QDir dir(folder);
    if (!RichVelho.LoadFile(dir.filePath(QStringLiteral("old.txt")))) RichVelho.setText({});
    if (!RichNovo.LoadFile(dir.filePath(QStringLiteral("New.txt")))) RichNovo.setText({});
    calculaInicios();
}

void FrmBib::defineTextos(const QString& velho, const QString& novo) {
    RichVelho.setText(velho);
    RichNovo.setText(novo);
    calculaInicios();
}

void FrmBib::calculaInicios() {
    inicio_[0] = 0;
    for (int n = 1; n <= TotalLivros; ++n)
        inicio_[n] = CalculaInicio(painel(n), n);
}

FrmBib::Trecho FrmBib::capitulo(int n, int k) const {
    const qsizetype h = inicio(n);
    if (n < 1 || n > TotalLivros || k < 1 || h < 0) return {};
    const TextBuffer& pane = painel(n);
    const QString marker = MarcadorCapitulo(n, k);
    const qsizetype pos = pane.find(marker, h, -1, FindWholeWord);
    if (pos < 0) return {};
    const qsizetype start = pos + marker.size();
    return {start, spanForward(pane.Text(), start, u">")};
}

qsizetype CalculaInicio(const TextBuffer& pane, int n) {
    const qsizetype p = pane.find(MarcadorCapitulo(n, 1), 0, -1, FindWholeWord);
    if (p < 0) return -1;
    return p > MargemInicio ? p - MargemInicio : p;
}

QString TabelaInicios(const FrmBib& bib) {
    QString out = QStringLiteral("[init]\r\n");
    for (int n = 1; n <= TotalLivros; ++n)
        out += QStringLiteral("case ") + QString::number(n) + QStringLiteral(": r = ") +
               QString::number(bib.inicio(n)) + u'\'' + NomeLivro(n) + QStringLiteral("\r\n");
    return out;
}

bool GravaTabelaInicios(const FrmBib& bib, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(TabelaInicios(bib).toUtf8());
    return file.commit();
}
