#pragma once
// Copies of the notas folder kept in the user folder: one a day at start-up,
// and one of what a restore replaces, so no restore loses a note.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// How many copies of each kind are kept.
constexpr int CopiasGuardadas = 7;

// notas-backup in the user folder.
QString PastaCopias();

struct CopiaNotas {
    QString nome; // "2026-12-13", or "2026-12-13-101530" before a restore
    QString caminho;
    QDateTime quando;
    bool antesDeRestaurar = false;
    int notas = 0; // .rtf files it holds
};

// The copies, newest first; folders of other names are left alone.
QList<CopiaNotas> ListaCopias();

enum class ResultadoCopia { Feita, JaFeitaHoje, NadaMudou, SemNotas, Falhou };

// The day's copy of the notas folder, unless one was made on that day, the
// folder holds no note, or nothing changed since the newest copy. Then the
// oldest daily copies beyond CopiasGuardadas are removed.
ResultadoCopia CopiaDoDia(const QDate& hoje, QString* erro = nullptr);

// Replaces the notas folder with copia. What it held is copied first (as a
// copy marked with agora); on any failure the notas folder stays as it was.
bool RestauraCopia(const CopiaNotas& copia, const QDateTime& agora, QString* erro);
