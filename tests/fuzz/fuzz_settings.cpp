// Settings files and the settings store read from arbitrary bytes.
#include "foundation/Config.h"
#include "settings/clsRegistryAccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The folder and the file in it go when the run ends.
    static QTemporaryDir pasta;
    static const QString path = QDir(pasta.path()).filePath(QStringLiteral("settings.ini"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(bytes);
    }
    const QString text = QString::fromUtf8(bytes);
    LeConfig(QStringLiteral("skin"), QStringLiteral("TipoNew"), path);
    EscreveConfig(QStringLiteral("Self"), QStringLiteral("Register"), text.left(64), path);
    clsRegistryAccess reg(path);
    reg.ReadString(text.left(80), text.mid(80, 20));
    reg.WriteString(QStringLiteral("HKLM\\Software\\Kestrin\\Lumora"), text.left(16), text);
    reg.ReadString(QStringLiteral("HKLM\\Software\\Kestrin\\Lumora"), text.left(16));
    clsRegistryAccess::Separa(text);
    PegaCampo(text, text.left(2), int(size % 7));
    return 0;
}
