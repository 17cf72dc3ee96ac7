#include "Pastas.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// The folders of this run ("atuais": current).
Pastas& atuais() {
    static Pastas p;
    return p;
}

// Folder paths carry no trailing separator (but "/" stays "/").
QString semBarraFinal(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// True when a file can be created in dir ("gravavel": writable).
bool gravavel(const QString& dir) {
    if (!QFileInfo(dir).isDir()) return false;
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".lumora-XXXXXX")));
    return probe.open();
}

} // namespace

Pastas ResolvePastas(const QString& homeOption, const QString& exeDir) {
    Pastas p;
    const QString env = qEnvironmentVariable("LUMORA_HOME");
    if (!homeOption.isEmpty())
        p.programa = homeOption;
    else if (!env.isEmpty())
        p.programa = env;
    else if (QFileInfo::exists(QDir(exeDir).filePath(QStringLiteral("old.txt"))))
        p.programa = exeDir;
    else
        p.programa = QDir(exeDir).filePath(QStringLiteral("../share/lumora"));
    const bool instalado = p.programa.endsWith(QStringLiteral("../share/lumora"));
    p.programa = semBarraFinal(p.programa);
    // An installed program keeps user files in the user's own folder, even
    // when whoever runs it (root) could write into the shared data.
    p.usuario =
        !instalado && gravavel(p.programa)
            ? p.programa
            : semBarraFinal(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return p;
}

void DefinePastas(const Pastas& pastas) {
    atuais() = pastas;
}

const QString& PastaPrograma() {
    return atuais().programa;
}

const QString& PastaUsuario() {
    return atuais().usuario;
}

QString ArquivoConfig() {
    return QDir(PastaUsuario()).filePath(QStringLiteral("config.da"));
}

void CriaPastasTrabalho() {
    QDir user(PastaUsuario());
    user.mkpath(QStringLiteral("."));
    for (const QString& name : {QStringLiteral("temp"), QStringLiteral("notas")})
        user.mkpath(name);
}
