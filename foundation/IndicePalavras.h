#pragma once
// The dictionary's word index dic.inx held in memory: the words a pane shows
// as hot words. Read once and shared by every pane; read again when the file
// on disk changes.

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringView>

class IndicePalavras final {
public:
    // The index of the program folder's dic.inx, current with the file.
    static const IndicePalavras& doPrograma();

    // Reads an INI-format index: every key of section "palav" whose value is
    // "S". A missing, unreadable or oversized file gives an empty index.
    static IndicePalavras le(const QString& arquivo);
    // Same rules on bytes already read.
    static IndicePalavras deBytes(QByteArrayView bytes);

    // Regardless of case, as an INI key is looked up; "" never is.
    bool contem(QStringView palavra) const;
    qsizetype tamanho() const { return palavras_.size(); }

    // Larger index files are taken as damaged: the real one is a few kB.
    static constexpr qint64 TamanhoMaximo = 16 * 1024 * 1024;

private:
    QSet<QString> palavras_; // case-folded
};
