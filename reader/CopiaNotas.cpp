/*
 * Keeps dated copies of the user's notas folder under notas-backup and can put one of them back in
 * its place. Every copy is first written to a hidden partial folder, which takes its final name
 * only after the last file is in, so a folder with a copy's name is always complete. ListaCopias
 * recognises copies by their names alone: a day name marks a daily copy, and a day-and-time name
 * marks a copy taken before a restore. After a successful copy, both CopiaDoDia and RestauraCopia
 * call podaCopias, which trims each kind to its newest CopiasGuardadas entries in the order
 * ListaCopias returns.
 */
#include "CopiaNotas.h"

#include "foundation/Pastas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Both formats are fixed-width and zero-padded, year first, so comparing names as text compares
// them as times; "2026-12-13-101530" sorts above "2026-12-13".
const QString FormatoDia = QStringLiteral("yyyy-MM-dd");
const QString FormatoHora = QStringLiteral("yyyy-MM-dd-HHmmss");

QString pastaNotas() {
    return QDir(PastaUsuario()).filePath(QStringLiteral("notas"));
}

// Hidden files are listed too, so copies and comparisons cover every file rather than only the
// .rtf ones. Subfolders are not listed, so they are not copied. Sorting by name lets two listings
// of the same files compare equal.
QStringList arquivos(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Only .rtf files count as notes; any other file in the folder adds nothing.
int contaNotas(const QString& folder) {
    return int(QDir(folder).entryList({QStringLiteral("*.rtf")}, QDir::Files).size());
}

// Two folders match only when they list the same file names and each pair of files is byte for
// byte equal. Sizes are compared first, so a pair that differs in size is never read.
bool mesmoConteudo(const QString& a, const QString& b) {
    const QStringList files = arquivos(a);
    if (files != arquivos(b)) return false;
    for (const QString& name : files) {
        QFile x(QDir(a).filePath(name));
        QFile y(QDir(b).filePath(name));
        if (x.size() != y.size() || !x.open(QIODevice::ReadOnly) || !y.open(QIODevice::ReadOnly) ||
            x.readAll() != y.readAll())
            return false;
    }
    return true;
}

// Copies every file of from into a new folder to, through a partial folder
// beside it, so an interrupted copy never looks like a whole one.
bool copiaPasta(const QString& from, const QString& to, QString* erro) {
    // The partial folder sits beside the target in the same parent. For example, target
    // ".../notas-backup/2026-12-13" gives ".../notas-backup/.parcial-2026-12-13".
    const QString partial =
        QFileInfo(to).path() + QStringLiteral("/.parcial-") + QFileInfo(to).fileName();
    // Anything left by an earlier interrupted copy is removed before the new copy starts.
    QDir(partial).removeRecursively();
    if (!QDir().mkpath(partial)) {
        if (erro) *erro = QStringLiteral("the folder %1 cannot be created").arg(partial);
        return false;
    }
    for (const QString& name : arquivos(from)) {
        QFile source(QDir(from).filePath(name));
        if (!source.copy(QDir(partial).filePath(name))) {
            if (erro) *erro = QStringLiteral("%1: %2").arg(name, source.errorString());
            QDir(partial).removeRecursively();
            return false;
        }
    }
    if (!QDir().rename(partial, to)) {
        if (erro) *erro = QStringLiteral("%1 cannot be created").arg(to);
        QDir(partial).removeRecursively();
        return false;
    }
    return true;
}

// Keeps the newest CopiasGuardadas copies of each kind.
void podaCopias() {
    // ListaCopias is newest first, so positions from CopiasGuardadas onward hold the oldest
    // copies. With 9 daily copies and 7 kept, positions 7 and 8 are deleted. Folders with other
    // names never reach this list, so they are never deleted here.
    QList<CopiaNotas> diarias;
    QList<CopiaNotas> antes;
    for (const CopiaNotas& c : ListaCopias())
        (c.antesDeRestaurar ? antes : diarias) << c;
    for (const QList<CopiaNotas>* kind : {&diarias, &antes})
        for (qsizetype i = CopiasGuardadas; i < kind->size(); ++i)
            QDir((*kind)[i].caminho).removeRecursively();
}

} // namespace

QString PastaCopias() {
    return QDir(PastaUsuario()).filePath(QStringLiteral("notas-backup"));
}

QList<CopiaNotas> ListaCopias() {
    // Both patterns are anchored, so names such as ".parcial-2026-12-13" or ".notas-restaurando"
    // match neither and are never listed.
    static const QRegularExpression dia(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    static const QRegularExpression hora(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}-\\d{6}$"));
    QList<CopiaNotas> list;
    const QDir root(PastaCopias());
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        CopiaNotas c;
        c.nome = name;
        c.caminho = root.filePath(name);
        if (dia.match(name).hasMatch()) {
            c.quando = QDateTime(QDate::fromString(name, FormatoDia), QTime(0, 0));
        } else if (hora.match(name).hasMatch()) {
            c.quando = QDateTime::fromString(name, FormatoHora);
            c.antesDeRestaurar = true;
        }
        // A name that fits a pattern but is not a real date (for example "2026-13-40") gives an
        // invalid time and is skipped. Names that fit neither pattern are skipped the same way.
        if (!c.quando.isValid()) continue;
        c.notas = contaNotas(c.caminho);
        list << c;
    }
    // Names sort as their dates, and a copy made before a restore after the
    // daily copy of its day.
    std::sort(list.begin(), list.end(),
              [](const CopiaNotas& a, const CopiaNotas& b) { return a.nome > b.nome; });
    return list;
}

ResultadoCopia CopiaDoDia(const QDate& hoje, QString* erro) {
    const QString target = QDir(PastaCopias()).filePath(hoje.toString(FormatoDia));
    // Only one daily copy is made per date. If a folder with today's name exists, nothing is
    // compared or copied.
    if (QFileInfo::exists(target)) return ResultadoCopia::JaFeitaHoje;
    // An empty folder is never copied: a week of starts after the notes were
    // lost must not push the last copies of them out.
    if (contaNotas(pastaNotas()) == 0) return ResultadoCopia::SemNotas;
    // Only the newest daily copy is compared; copies taken before a restore are passed over, and
    // the loop stops at the first daily one. If there is no daily copy yet, the copy is made.
    for (const CopiaNotas& c : ListaCopias()) {
        if (c.antesDeRestaurar) continue;
        if (mesmoConteudo(pastaNotas(), c.caminho)) return ResultadoCopia::NadaMudou;
        break;
    }
    if (!copiaPasta(pastaNotas(), target, erro)) return ResultadoCopia::Falhou;
    podaCopias();
    return ResultadoCopia::Feita;
}

// The steps run in this order: a copy of the current notes, a staged copy of the chosen backup,
// current notas moved aside, staged folder renamed into place. Any step that fails returns before
// notas is touched or puts it back.
bool RestauraCopia(const CopiaNotas& copia, const QDateTime& agora, QString* erro) {
    const QString notas = pastaNotas();
    if (!QFileInfo(copia.caminho).isDir()) {
        if (erro) *erro = QStringLiteral("the copy %1 no longer exists").arg(copia.caminho);
        return false;
    }
    // A notas folder holding any file at all is copied first, under agora's day-and-time name. A
    // missing or empty folder needs no such copy.
    if (contaNotas(notas) > 0 || !arquivos(notas).isEmpty()) {
        QString name = agora.toString(FormatoHora);
        // notas-backup may not exist yet when no daily copy has ever been made.
        if (!QDir().mkpath(PastaCopias()) ||
            !copiaPasta(notas, QDir(PastaCopias()).filePath(name), erro))
            return false;
    }
    const QString user = PastaUsuario();
    const QString staged = QDir(user).filePath(QStringLiteral(".notas-restaurando"));
    const QString old = QDir(user).filePath(QStringLiteral(".notas-substituidas"));
    // Leftovers from an interrupted earlier restore are cleared before reuse.
    QDir(staged).removeRecursively();
    QDir(old).removeRecursively();
    if (!copiaPasta(copia.caminho, staged, erro)) return false;
    // A missing notas folder has nothing to move aside, so the restore goes straight to the final
    // rename.
    if (QFileInfo::exists(notas) && !QDir().rename(notas, old)) {
        if (erro) *erro = QStringLiteral("the notas folder cannot be replaced");
        QDir(staged).removeRecursively();
        return false;
    }
    if (!QDir().rename(staged, notas)) {
        if (erro) *erro = QStringLiteral("the notas folder cannot be replaced");
        // The moved-aside folder is renamed back so notas holds what it held before.
        QDir().rename(old, notas);
        QDir(staged).removeRecursively();
        return false;
    }
    // The replaced folder is deleted only once the restored one is in place; it is already saved
    // in the copy marked with agora.
    QDir(old).removeRecursively();
    // Pruning here can drop the oldest copy of the before-restore kind once there are more than
    // CopiasGuardadas of them.
    podaCopias();
    return true;
}
