#include "clsRegistryAccess.h"

#include "foundation/Config.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <array>
#include <utility>

namespace {

// Key paths and names may hold characters the INI format reserves; values may
// hold line breaks and outer spaces. Escaping keeps every one of them intact.
QString escapa(const QString& text, bool isName) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool edgeSpace = c.isSpace() && (i == 0 || i == text.size() - 1);
        const bool reserved =
            c == u'%' || c.unicode() < 0x20 || c == u'"' || c == u'\'' ||
            (isName && (c == u'=' || c == u'[' || c == u']' || c == u';' || c == u'#'));
        if (edgeSpace || reserved)
            out += u'%' + QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// Undoes the escaping above ("desescapa": unescape).
QString desescapa(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        if (text[i] == u'%' && i + 4 < text.size()) {
            const ushort code = text.mid(i + 1, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 4;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

QString secao(const clsRegistryAccess::Caminho& c) {
    return escapa(c.raiz + u'\\' + c.subchave, true);
}

// A key exists when its section does; every key above it is a section too.
bool secaoExiste(const QString& file, const QString& section) {
    QByteArray bytes;
    if (!LeArquivoConfig(file, bytes)) return false;
    const QString text = QString::fromUtf8(bytes);
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']') &&
            line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Adds section to the store unless it is there ("cria seção": create section).
bool criaSecao(const QString& file, const QString& section) {
    if (secaoExiste(file, section)) return true;
    // A store that exists but cannot be read is left alone, not replaced.
    QByteArray text;
    if (!LeArquivoConfig(file, text)) return false;
    if (!text.isEmpty() && !text.endsWith('\n')) text += "\r\n";
    text += "[" + section.toUtf8() + "]\r\n";
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(text);
    return out.commit();
}

} // namespace

clsRegistryAccess::clsRegistryAccess(QString storeFile) : file_(std::move(storeFile)) {
    if (file_.isEmpty()) file_ = QDir(PastaSistema()).filePath(QStringLiteral("registry.ini"));
}

clsRegistryAccess::Caminho clsRegistryAccess::Separa(const QString& path) {
    static const std::array<std::pair<const char16_t*, const char16_t*>, 7> longos{{
        {u"HKEY_CURRENT_USER", u"HKCU"},
        {u"HKEY_LOCAL_MACHINE", u"HKLM"},
        {u"HKEY_CLASSES_ROOT", u"HKCR"},
        {u"HKEY_USERS", u"HKUS"},
        {u"HKEY_PERFORMANCE_DATA", u"HKPD"},
        {u"HKEY_DYN_DATA", u"HKDD"},
        {u"HKEY_CURRENT_CONFIG", u"HKCC"},
    }};
    QString p = path;
    for (const auto& [longo, curto] : longos)
        p.replace(QString::fromUtf16(longo), QString::fromUtf16(curto), Qt::CaseInsensitive);

    Caminho c;
    const qsizetype slash = p.indexOf(u'\\');
    if (slash >= 0) {
        c.raiz = p.left(4).toUpper();
        c.subchave = p.mid(slash + 1);
    } else {
        c.raiz = p.toUpper();
    }
    bool known = false;
    for (const auto& entry : longos)
        known = known || c.raiz == QString::fromUtf16(entry.second);
    if (!known) c.raiz.clear();
    return c;
}

QString clsRegistryAccess::ReadString(const QString& path, const QString& name, const QString& def,
                                      bool allAccess) const {
    Q_UNUSED(allAccess);
    const Caminho c = Separa(path);
    if (c.raiz.isEmpty()) return def;
    const QString section = secao(c);
    if (!secaoExiste(file_, section)) return def;
    // An empty stored value is read back as stored; only a missing one gives def.
    const QString missing = QStringLiteral("%%missing%%");
    const QString raw = LeConfig(section, escapa(name, true), file_, missing);
    if (raw == missing) return def;
    return desescapa(raw == QLatin1String("%0000") ? QString() : raw);
}

int clsRegistryAccess::WriteString(const QString& path, const QString& name, const QString& value) {
    const Caminho c = Separa(path);
    if (c.raiz.isEmpty()) return 0;
    if (!KeyExists(path) && !CreateKey(path)) return 0;
    // An empty value is written as an explicit marker: the INI reader cannot
    // tell an empty value from a missing one.
    const QString stored = value.isEmpty() ? QStringLiteral("%0000") : escapa(value, false);
    return EscreveConfig(secao(c), escapa(name, true), stored, file_) ? 1 : 0;
}

bool clsRegistryAccess::KeyExists(const QString& path) const {
    const Caminho c = Separa(path);
    return !c.raiz.isEmpty() && secaoExiste(file_, secao(c));
}

int clsRegistryAccess::CreateKey(const QString& path) {
    const Caminho c = Separa(path);
    if (c.raiz.isEmpty()) return 0;
    // Every key above it comes into being too.
    const QStringList parts = c.subchave.split(u'\\');
    QString sub;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        sub += (i ? QStringLiteral("\\") : QString()) + parts[i];
        if (!criaSecao(file_, secao({c.raiz, sub}))) return 0;
    }
    return 1;
}
