#pragma once
// A small dictionary in the real format (CR LF, head-words in order ignoring
// case), written into a folder that then serves as the program folder.

#include "foundation/Pastas.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

inline QByteArray dicFixture() {
    return QStringLiteral(
               "lines before the first head-word belong to none\r\n"
               ">AARON\r\n"
               "Brother of Moses Ex.4:14\r\n"
               ">ABRAHAM\r\n"
               "→ Also called ABRAM\r\n"
               "→ Son of Terah Gn.11:26-27; Jn.8:56\r\n"
               "    Name: heb. father of a multitude; gr. form; aram. none; gr. again\r\n"
               ">ABRAM\r\n"
               "See ABRAHAM\r\n"
               ">EVE\r\n"
               "Wife of Adam Gn.3:20, lat. Eva\r\n"
               ">JESUS, THE CHRIST\r\n"
               "The Son of God Mt.1:1\r\n"
               ">ZION\r\n"
               "The last entry of the file\r\n"
               "with a second line")
        .toUtf8();
}

inline QByteArray inxFixture() {
    return QByteArrayLiteral("[palav]\r\nAARON=S\r\nABRAHAM=S\r\nABRAM=S\r\nEVE=S\r\nJESUS=S\r\n"
                             "ZION=S\r\nMoses=S\r\nAdam=S\r\nGod=S\r\n");
}

inline bool gravaArquivo(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Writes the fixture dictionary into dir and makes dir the program folder.
inline bool usaDicFixture(const QString& dir) {
    const bool ok = gravaArquivo(QDir(dir).filePath(QStringLiteral("bib.dic")), dicFixture()) &&
                    gravaArquivo(QDir(dir).filePath(QStringLiteral("dic.inx")), inxFixture());
    DefinePastas({dir, dir});
    return ok;
}
