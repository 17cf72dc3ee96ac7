/*
 * Builds the set of hot words from an INI-style index and answers case-insensitive lookups against
 * it. deBytes scans the text line by line, tracks whether it is inside section "palav", keeps only
 * the first value of each case-folded key and stores the keys whose value is "S". le feeds a
 * size-capped file into deBytes. doPrograma keeps one shared index for the program folder's
 * dic.inx and rereads it whenever the path, modification time or size differ from the last read.
 */
#include "IndicePalavras.h"

#include "Pastas.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// Full case folding rather than lower-casing, applied both to stored keys and to looked-up words,
// so both sides meet in the same form.
QString dobra(QStringView s) {
    return s.toString().toCaseFolded();
}

} // namespace

IndicePalavras IndicePalavras::deBytes(QByteArrayView bytes) {
    IndicePalavras indice;
    QSet<QString> vistas;
    bool naSecao = false;
    qsizetype inicio = 0;
    while (inicio < bytes.size()) {
        qsizetype fim = bytes.indexOf('\n', inicio);
        if (fim < 0) fim = bytes.size();
        const QByteArrayView linhaBytes = bytes.sliced(inicio, fim - inicio);
        inicio = fim + 1;
        // A new stateless decoder for each line means hasError reflects only this line, so a
        // single non-UTF-8 line falls back to Latin-1 without affecting its neighbours.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString linha = utf8(linhaBytes);
        if (utf8.hasError()) linha = QString::fromLatin1(linhaBytes);
        const QStringView t = QStringView(linha).trimmed();
        if (t.startsWith(u'[')) {
            const qsizetype fecha = t.lastIndexOf(u']');
            // Without a closing bracket, the rest of the line is taken as the name. "[ Palav ]"
            // gives "Palav", which matches. Any other header switches collection off until the
            // next "palav" header.
            const QStringView nome = (fecha > 0 ? t.mid(1, fecha - 1) : t.mid(1)).trimmed();
            naSecao = nome.compare(u"palav", Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!naSecao || t.startsWith(u';') || t.startsWith(u'#')) continue;
        const qsizetype igual = t.indexOf(u'=');
        // Skips lines with no '=' and lines where '=' comes first, which would give an empty key.
        if (igual <= 0) continue;
        const QString chave = dobra(t.first(igual).trimmed());
        // As with any INI lookup, the first line of a key is the one that counts.
        if (chave.isEmpty() || vistas.contains(chave)) continue;
        vistas.insert(chave);
        QStringView valor = t.mid(igual + 1).trimmed();
        // One pair of matching quotes is stripped, so "S" in double or single quotes counts. The
        // comparison below is case-sensitive, so "s" does not count.
        if (valor.size() >= 2 && (valor.front() == u'"' || valor.front() == u'\'') &&
            valor.back() == valor.front())
            valor = valor.mid(1, valor.size() - 2);
        if (valor == u"S") indice.palavras_.insert(chave);
    }
    return indice;
}

IndicePalavras IndicePalavras::le(const QString& arquivo) {
    QFile f(arquivo);
    // An oversized file is refused before opening. Reading at most TamanhoMaximo bytes also bounds
    // a file that grows after the size check.
    if (f.size() > TamanhoMaximo || !f.open(QIODevice::ReadOnly)) return {};
    return deBytes(f.read(TamanhoMaximo));
}

bool IndicePalavras::contem(QStringView palavra) const {
    return !palavra.isEmpty() && palavras_.contains(dobra(palavra));
}

const IndicePalavras& IndicePalavras::doPrograma() {
    // Function statics share one index among all callers. The last read's path, time and size
    // decide whether to reread. On the first call lido is empty, so a read always happens.
    static IndicePalavras indice;
    static QString lido;
    static QDateTime quando;
    static qint64 tamanho = -1;
    const QString arquivo = PastaPrograma() + QStringLiteral("/dic.inx");
    const QFileInfo info(arquivo);
    // A missing file gives a null time and size -1, so its disappearance or return also differs
    // from the recorded values and forces a reread; le then returns an empty index.
    const QDateTime agora = info.exists() ? info.lastModified() : QDateTime();
    const qint64 tam = info.exists() ? info.size() : -1;
    if (arquivo != lido || agora != quando || tam != tamanho) {
        indice = le(arquivo);
        lido = arquivo;
        quando = agora;
        tamanho = tam;
    }
    return indice;
}
