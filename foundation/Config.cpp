#include "Config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace {

struct Line {
    enum Kind { Other, Section, Entry } kind = Other;
    QString name; // section or key
    QString value;
};

Line parseLine(QStringView raw) {
    const QStringView t = raw.trimmed();
    if (t.startsWith(u'[')) {
        const qsizetype close = t.lastIndexOf(u']');
        return {
            Line::Section, (close > 0 ? t.mid(1, close - 1) : t.mid(1)).trimmed().toString(), {}};
    }
    if (t.startsWith(u';') || t.startsWith(u'#')) return {};
    const qsizetype eq = t.indexOf(u'=');
    if (eq <= 0) return {};
    QStringView value = t.mid(eq + 1).trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return {Line::Entry, t.first(eq).trimmed().toString(), value.toString()};
}

QStringList readLines(const QString& file, bool* crlf) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(f.readAll());
    if (crlf) *crlf = text.isEmpty() || text.contains(u"\r\n");
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

} // namespace

QString LeConfig(const QString& section, const QString& key, const QString& file,
                 const QString& def) {
    bool inSection = false;
    for (const QString& raw : readLines(file, nullptr)) {
        const Line line = parseLine(raw);
        if (line.kind == Line::Section) {
            if (inSection) break;
            inSection = line.name.compare(section, Qt::CaseInsensitive) == 0;
        } else if (inSection && line.kind == Line::Entry &&
                   line.name.compare(key, Qt::CaseInsensitive) == 0) {
            // A NUL ends the value, as it would a C string.
            const QString value = line.value.section(QChar(0), 0, 0);
            return value.isEmpty() ? def : value;
        }
    }
    return def;
}

bool EscreveConfig(const QString& section, const QString& key, const QString& value,
                   const QString& file) {
    if (section.isEmpty() || key.isEmpty()) return false;
    bool crlf = true;
    QStringList lines = readLines(file, &crlf);
    QString clean = value;
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString entry = key + u'=' + clean;

    qsizetype sectionAt = -1;
    qsizetype insertAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line line = parseLine(lines[i]);
        if (line.kind == Line::Section) {
            if (sectionAt >= 0) break;
            if (line.name.compare(section, Qt::CaseInsensitive) == 0) {
                sectionAt = i;
                insertAt = i + 1;
            }
        } else if (sectionAt >= 0) {
            if (line.kind == Line::Entry && line.name.compare(key, Qt::CaseInsensitive) == 0) {
                lines[i] = entry;
                insertAt = -2;
                break;
            }
            if (!lines[i].trimmed().isEmpty()) insertAt = i + 1;
        }
    }
    if (sectionAt < 0) {
        if (!lines.isEmpty() && !lines.back().trimmed().isEmpty()) lines << QString();
        lines << u'[' + section + u']' << entry;
    } else if (insertAt >= 0) {
        lines.insert(insertAt, entry);
    }

    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    const QString eol = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    out.write((lines.join(eol) + eol).toUtf8());
    return out.commit();
}

QString PegaCampo(const QString& text, const QString& delimiter, int n) {
    if (delimiter.isEmpty() || n < 1) return {};
    QString t = text;
    if (!t.startsWith(delimiter)) t.prepend(delimiter);
    if (!t.endsWith(delimiter) || t.size() == delimiter.size()) t.append(delimiter);
    qsizetype pos = -delimiter.size();
    for (int i = 0; i < n; ++i) {
        pos = t.indexOf(delimiter, pos + delimiter.size());
        if (pos < 0) return {};
    }
    const qsizetype start = pos + delimiter.size();
    const qsizetype next = t.indexOf(delimiter, start);
    if (next < 0) return {};
    return t.mid(start, next - start);
}

QString PastaSistema() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

bool Contem(const QString& text, const QString& part) {
    return text.contains(part, Qt::CaseSensitive);
}
