#include "Config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>

#include <utility>

namespace {

struct Line {
    enum Kind { Other, Section, Entry } kind = Other;
    QString name; // section or key
    QString value;
};

// Settings files written by other programs may hold 8-bit text: a line that
// is not UTF-8 is read as Latin-1 rather than with replacement characters.
QString decodifica(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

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

// One line of the file as it stands on disk: its bytes without the line end,
// and the line end itself ("" on a last line without one). Lines a write does
// not touch go back to disk exactly as they came.
struct RawLine {
    QByteArray bytes;
    QByteArray eol;
};

QList<RawLine> splitLines(const QByteArray& data) {
    QList<RawLine> lines;
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype nl = data.indexOf('\n', start);
        if (nl < 0) {
            lines.append({data.mid(start), {}});
            break;
        }
        const bool cr = nl > start && data[nl - 1] == '\r';
        lines.append({data.mid(start, nl - start - (cr ? 1 : 0)), cr ? "\r\n" : "\n"});
        start = nl + 1;
    }
    return lines;
}

std::function<void(const QString&)>& avisoIlegivel() {
    static std::function<void(const QString&)> f;
    return f;
}

} // namespace

bool LeArquivoConfig(const QString& file, QByteArray& bytes) {
    bytes.clear();
    QFile f(file);
    if (f.open(QIODevice::ReadOnly)) {
        bytes = f.readAll();
        if (f.error() == QFileDevice::NoError) return true;
        bytes.clear();
    } else if (!QFileInfo::exists(file)) {
        return true;
    }
    // Told once per file and run: the file stays as it is for the whole run.
    static QSet<QString> avisados;
    const QString absoluto = QFileInfo(file).absoluteFilePath();
    if (!avisados.contains(absoluto)) {
        avisados.insert(absoluto);
        if (avisoIlegivel()) avisoIlegivel()(absoluto);
    }
    return false;
}

void AoNaoLerConfig(std::function<void(const QString& file)> handler) {
    avisoIlegivel() = std::move(handler);
}

QString LeConfig(const QString& section, const QString& key, const QString& file,
                 const QString& def) {
    QByteArray data;
    if (!LeArquivoConfig(file, data)) return def;
    bool inSection = false;
    for (const RawLine& raw : splitLines(data)) {
        const Line line = parseLine(decodifica(raw.bytes));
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
    // A file that exists but cannot be read is never replaced by one holding
    // only this value.
    QByteArray data;
    if (!LeArquivoConfig(file, data)) return false;
    QList<RawLine> lines = splitLines(data);
    const QByteArray eol = data.isEmpty() || data.contains("\r\n") ? "\r\n" : "\n";
    QString clean = value;
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    const QByteArray entry = (key + u'=' + clean).toUtf8();

    qsizetype sectionAt = -1;
    qsizetype insertAt = -1;
    bool replaced = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = decodifica(lines[i].bytes);
        const Line line = parseLine(text);
        if (line.kind == Line::Section) {
            if (sectionAt >= 0) break;
            if (line.name.compare(section, Qt::CaseInsensitive) == 0) {
                sectionAt = i;
                insertAt = i + 1;
            }
        } else if (sectionAt >= 0) {
            if (line.kind == Line::Entry && line.name.compare(key, Qt::CaseInsensitive) == 0) {
                lines[i].bytes = entry;
                replaced = true;
                break;
            }
            if (!text.trimmed().isEmpty()) insertAt = i + 1;
        }
    }
    const auto insere = [&](qsizetype at, const QByteArray& bytes) {
        // The line before a new one must end, even when it was the file's last.
        if (at > 0 && lines[at - 1].eol.isEmpty()) lines[at - 1].eol = eol;
        lines.insert(at, {bytes, eol});
    };
    if (sectionAt < 0) {
        if (!lines.isEmpty() && !decodifica(lines.back().bytes).trimmed().isEmpty())
            insere(lines.size(), {});
        insere(lines.size(), '[' + section.toUtf8() + ']');
        insere(lines.size(), entry);
    } else if (!replaced) {
        insere(insertAt, entry);
    }

    QByteArray out;
    out.reserve(data.size() + entry.size() + section.size() + 8);
    for (const RawLine& line : std::as_const(lines))
        out += line.bytes + line.eol;

    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile save(file);
    if (!save.open(QIODevice::WriteOnly)) return false;
    save.write(out);
    return save.commit();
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
