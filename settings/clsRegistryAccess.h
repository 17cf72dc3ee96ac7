#pragma once
// The few settings kept apart from config.da, addressed like registry values:
// a key path such as "HKLM\Software\Kestrin\Lumora" and a value name. They
// live in one INI-format file in the user's configuration folder: the
// section is the key path with its root in short form, the key is the value
// name ("@" is the key's unnamed default value).

#include <QString>

class clsRegistryAccess final {
public:
    // The settings file; defaults to registry.ini in PastaSistema().
    explicit clsRegistryAccess(QString storeFile = {});

    QString ReadString(const QString& path, const QString& name, const QString& def = {},
                       bool allAccess = false) const;
    // Non-zero on success, 0 when the key cannot be created or the value stored.
    int WriteString(const QString& path, const QString& name, const QString& value);
    bool KeyExists(const QString& path) const;
    int CreateKey(const QString& path);

    bool CreateKeyIfDoesntExists = true;

    // "HKEY_LOCAL_MACHINE\Software\X" -> {"HKLM", "Software\X"}; root empty
    // when it is none of the seven known roots.
    struct Caminho {
        QString raiz;
        QString subchave;
    };
    static Caminho Separa(const QString& path);

    const QString& arquivo() const { return file_; }

private:
    QString file_;
};
