/*
 * Loads the two testament files into the store's panes, checks their chapter markers against the
 * book table, and derives each book's search-start hint. carrega loads each file with
 * carregaArquivo and validates it with VerificaTestamento. It joins the messages into problema_
 * and then calls calculaInicios, as defineTextos also does; capitulo relies on those hints.
 * leMarcador is the single parser of marker lines, resolving book names through a folded-name
 * table.
 */
#include "FrmBib.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// How far before a book's first marker its searches start: the margin the
// hint table (init.txt) has always been computed with.
constexpr qsizetype MargemInicio = 5000;

} // namespace

FrmBib& FrmBib::instance() {
    static FrmBib bib;
    return bib;
}

namespace {

// The marker's book name folded, with the book's number: one lookup per
// marker line instead of one search per book.
const QHash<QString, int>& livrosPorNome() {
    // Built once on first use. The names are folded so that folded marker text finds them whatever
    // its case; a later book with the same folded name would replace an earlier one.
    static const QHash<QString, int> tabela = [] {
        QHash<QString, int> t;
        for (int n = 1; n <= TotalLivros; ++n)
            t.insert(foldCase(NomeLivro(n)), n);
        return t;
    }();
    return tabela;
}

struct MarcadorLido {
    int livro = 0; // 0: not a marker of the book table
    int capitulo = 0;
    qsizetype fimDoColchete = -1; // just after its "]"
};

// Reads the marker line that starts at pos: ">" + name + " [" + k + "]".
MarcadorLido leMarcador(const TextBuffer& pane, qsizetype pos) {
    const QString& texto = pane.Text();
    qsizetype fimLinha = texto.indexOf(u'\n', pos);
    if (fimLinha < 0) fimLinha = texto.size();
    const QStringView linha = QStringView(texto).sliced(pos, fimLinha - pos);
    const qsizetype abre = linha.indexOf(QStringLiteral(" ["));
    const qsizetype fecha = abre < 0 ? -1 : linha.indexOf(u']', abre);
    // A line with no " [" or no "]" after it gives an empty result, whose livro 0 means it is not
    // a marker.
    if (fecha < 0) return {};
    MarcadorLido m;
    // The name lies between the '>' at pos and " [", read from pane.folded() at the same offsets;
    // an unknown name yields 0.
    m.livro =
        livrosPorNome().value(QStringView(pane.folded()).sliced(pos + 1, abre - 1).toString());
    // Digits as the book table writes them, without sign or leading zero.
    const QStringView numero = linha.sliced(abre + 2, fecha - abre - 2);
    m.capitulo = numero.size() <= 4 ? numero.toInt() : 0;
    // Round-tripping rejects other spellings: "007" reads as 7 but prints as "7", and "x" reads as
    // 0, so both fail.
    if (m.capitulo < 1 || QString::number(m.capitulo) != numero) return {};
    m.fimDoColchete = pos + fecha + 1;
    return m;
}

QString nomeCapitulo(int n, int k) {
    return NomeLivro(n) + u' ' + QString::number(k);
}

// Loads one testament file, refusing what cannot be a testament text.
QString carregaArquivo(TextBuffer& pane, const QString& caminho, const QString& nome) {
    // The pane is cleared first, so every early return leaves it empty.
    pane.setText({});
    const QFileInfo info(caminho);
    const QString onde = QDir::toNativeSeparators(info.absoluteFilePath());
    const auto estragado = [&](const QString& motivo) {
        return QStringLiteral("The Bible text %1 is damaged: %2.\nFile: %3")
            .arg(nome, motivo, onde);
    };
    if (!info.exists())
        return QStringLiteral("The Bible text %1 is missing.\nLooked for it here: %2")
            .arg(nome, onde);
    if (!info.isFile()) return estragado(QStringLiteral("it is not a regular file"));
    if (info.size() > FrmBib::TamanhoMaximo)
        return estragado(
            QStringLiteral("it is larger than %1 MB").arg(FrmBib::TamanhoMaximo >> 20));
    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly))
        return estragado(QStringLiteral("it cannot be read (%1)").arg(file.errorString()));
    // Never more than the limit, even if the file grew after it was looked at.
    const QByteArray bytes = file.read(FrmBib::TamanhoMaximo + 1);
    if (bytes.size() > FrmBib::TamanhoMaximo)
        return estragado(
            QStringLiteral("it is larger than %1 MB").arg(FrmBib::TamanhoMaximo >> 20));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8.decode(bytes);
    if (utf8.hasError() || texto.contains(QChar(0)))
        return estragado(QStringLiteral("it is not UTF-8 text"));
    pane.setText(texto);
    return {};
}

} // namespace

bool TextoParcialAceito() {
    // Only the value 1 counts; an unset or non-numeric variable reads as 0.
    return qEnvironmentVariableIntValue("LUMORA_PARTIAL_TEXT") == 1;
}

QString VerificaTestamento(const TextBuffer& pane, int primeiro, int ultimo, bool parcial) {
    const QString& texto = pane.Text();
    const std::vector<qsizetype>& marcadores = pane.marcadores();
    if (marcadores.empty()) return QStringLiteral("it holds no chapter marker");
    // livro = primeiro - 1 with capitulo 0 means nothing has been seen yet, so the first marker
    // must be chapter 1 of primeiro unless parcial.
    int livro = primeiro - 1; // the last chapter seen
    int capitulo = 0;
    bool fechado = false;
    qsizetype linha = 1;
    qsizetype contadoAte = 0;
    for (const qsizetype pos : marcadores) {
        // Counts only the newlines since the previous marker, so line numbers cost one pass over
        // the text.
        linha += QStringView(texto).sliced(contadoAte, pos - contadoAte).count(u'\n');
        contadoAte = pos;
        const QString onde = QStringLiteral("line %1").arg(linha);
        if (fechado) return onde + QStringLiteral(" follows the closing \">\" line");
        qsizetype fimLinha = texto.indexOf(u'\n', pos);
        if (fimLinha < 0) fimLinha = texto.size();
        // A '>' line holding nothing but blanks is the closing line; any marker after it is an
        // error.
        if (QStringView(texto).sliced(pos + 1, fimLinha - pos - 1).trimmed().isEmpty()) {
            fechado = true;
            continue;
        }
        const MarcadorLido m = leMarcador(pane, pos);
        // A line that is not a known marker has livro 0, which fails m.livro < primeiro since
        // books start at 1.
        if (m.livro < primeiro || m.livro > ultimo || m.capitulo > Capitulos(m.livro))
            return onde + QStringLiteral(" is no chapter marker of this testament");
        // Chapters of the book table, in order; an excerpt may skip some.
        const bool seguinte =
            (m.livro == livro && m.capitulo == capitulo + 1) ||
            (m.livro == livro + 1 && capitulo == Capitulos(livro) && m.capitulo == 1) ||
            (livro < primeiro && m.livro == primeiro && m.capitulo == 1);
        const bool adiante = m.livro > livro || (m.livro == livro && m.capitulo > capitulo);
        if (!(parcial ? adiante : seguinte)) {
            if (!adiante)
                return QStringLiteral("%1 holds %2 out of order")
                    .arg(onde, nomeCapitulo(m.livro, m.capitulo));
            // Names the chapter that should have come: after chapter 4 of a book that has more, a
            // marker for chapter 6 reports chapter 5 missing.
            const bool fimDoLivro = livro < primeiro || capitulo == Capitulos(livro);
            return QStringLiteral("%1 is missing (%2 holds %3)")
                .arg(fimDoLivro ? nomeCapitulo(livro < primeiro ? primeiro : livro + 1, 1)
                                : nomeCapitulo(livro, capitulo + 1),
                     onde, nomeCapitulo(m.livro, m.capitulo));
        }
        livro = m.livro;
        capitulo = m.capitulo;
    }
    // A whole text must end on the last chapter of ultimo.
    if (!parcial && (livro != ultimo || capitulo != Capitulos(ultimo)))
        return QStringLiteral("it ends after %1; %2 and what follows are missing")
            .arg(nomeCapitulo(livro, capitulo), capitulo == Capitulos(livro)
                                                    ? nomeCapitulo(livro + 1, 1)
                                                    : nomeCapitulo(livro, capitulo + 1));
    if (!fechado) return QStringLiteral("its last chapter is not closed by a \">\" line");
    return {};
}

void FrmBib::carrega(const QString& folder) {
    const QDir dir(folder);
    QStringList problemas;
    const struct {
        TextBuffer& pane;
        const char* nome;
        int primeiro;
        int ultimo;
    } arquivos[] = {{RichVelho, "old.txt", 1, LivrosNoVelho},
                    {RichNovo, "New.txt", LivrosNoVelho + 1, TotalLivros}};
    for (const auto& a : arquivos) {
        const QString nome = QString::fromLatin1(a.nome);
        const QString caminho = dir.filePath(nome);
        QString erro = carregaArquivo(a.pane, caminho, nome);
        // Only a text that loaded is checked, and one that fails the check stays in its pane.
        if (erro.isEmpty()) {
            const QString falha =
                VerificaTestamento(a.pane, a.primeiro, a.ultimo, TextoParcialAceito());
            if (!falha.isEmpty())
                erro = QStringLiteral("The Bible text %1 is damaged: %2.\nFile: %3")
                           .arg(nome, falha,
                                QDir::toNativeSeparators(QFileInfo(caminho).absoluteFilePath()));
        }
        if (!erro.isEmpty()) problemas << erro;
    }
    problema_ = problemas.join(u'\n');
    // Runs even after failures, so the books of an empty pane get -1.
    calculaInicios();
}

void FrmBib::defineTextos(const QString& velho, const QString& novo) {
    RichVelho.setText(velho);
    RichNovo.setText(novo);
    problema_.clear();
    calculaInicios();
}

void FrmBib::calculaInicios() {
    // One pass over the marker lines of each pane: the first marker of a
    // book's chapter 1 that stands as a whole word gives its hint.
    inicio_.fill(-1);
    inicio_[0] = 0;
    for (const TextBuffer* pane : {&RichVelho, &RichNovo}) {
        const QString& texto = pane->Text();
        for (const qsizetype pos : pane->marcadores()) {
            const MarcadorLido m = leMarcador(*pane, pos);
            // Skips non-markers, other chapters, and a book found in the other testament's pane.
            if (m.livro == 0 || m.capitulo != 1 || &painel(m.livro) != pane) continue;
            if (inicio_[m.livro] >= 0) continue;
            // A word character right after "]" disqualifies the marker, in line with the
            // whole-word search that capitulo runs from the hint.
            if (m.fimDoColchete < texto.size() && isWordChar(texto[m.fimDoColchete])) continue;
            // A marker at 12000 gives 7000; one at 3000 keeps 3000 instead of going below zero.
            inicio_[m.livro] = pos > MargemInicio ? pos - MargemInicio : pos;
        }
    }
}

FrmBib::Trecho FrmBib::capitulo(int n, int k) const {
    const qsizetype h = inicio(n);
    // inicio returns 0 for a book outside 1..66, so the range test is what rejects such a book; -1
    // means the book's first chapter was never found.
    if (n < 1 || n > TotalLivros || k < 1 || h < 0) return {};
    const TextBuffer& pane = painel(n);
    const QString marker = MarcadorCapitulo(n, k);
    const qsizetype pos = pane.find(marker, h, -1, FindWholeWord);
    if (pos < 0) return {};
    const qsizetype start = pos + marker.size();
    return {start, pane.proximoMarcador(start)};
}

qsizetype CalculaInicio(const TextBuffer& pane, int n) {
    const qsizetype p = pane.find(MarcadorCapitulo(n, 1), 0, -1, FindWholeWord);
    if (p < 0) return -1;
    return p > MargemInicio ? p - MargemInicio : p;
}

QString TabelaInicios(const FrmBib& bib) {
    QString out = QStringLiteral("[init]\r\n");
    // Each line reads like "case 3: r = 7000'" followed by the name and CR LF; a missing book
    // writes -1.
    for (int n = 1; n <= TotalLivros; ++n)
        out += QStringLiteral("case ") + QString::number(n) + QStringLiteral(": r = ") +
               QString::number(bib.inicio(n)) + u'\'' + NomeLivro(n) + QStringLiteral("\r\n");
    return out;
}

bool GravaTabelaInicios(const FrmBib& bib, const QString& path) {
    // QSaveFile writes to a temporary file that commit renames over path, so a failed write leaves
    // the old table in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(TabelaInicios(bib).toUtf8());
    return file.commit();
}
