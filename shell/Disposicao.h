#pragma once
// The layout the main window leaves at exit, read back at the next start:
// the frame's place and size, and each open window's kind, place, size and
// what it showed. Kept through the settings store (clsRegistryAccess) in the
// file janelas.ini of the user folder, so a fresh user folder starts with the
// start-up set.
//
// Values under the key ChaveDisposicao():
//   Restaurar  "yes" / "no"  the Window menu's "Restore windows at start" (yes when missing)
//   Quadro     "x,y,w,h,m"   the frame's normal geometry, m = 1 when maximised
//   Janelas    n             how many windows follow
//   Janela1..n "kind|x,y,w,h|state"  in stacking order, the one in front last;
//              state runs to the end of the value (a reader's "book:chapter",
//              a search's query); the store escapes what INI lines cannot hold

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

struct JanelaSalva {
    QString tipo; // the window's class name: "Biblia", "Busca", ...
    QRect geometria;
    QString estado;
    bool operator==(const JanelaSalva&) const = default;
};

struct DisposicaoJanelas {
    QRect quadro;
    bool maximizado = false;
    QList<JanelaSalva> janelas;
    bool operator==(const DisposicaoJanelas&) const = default;
};

QString ChaveDisposicao();
// The settings file of the layout.
QString ArquivoDisposicao();

// One window as a value and back; nullopt for a value that is not one.
QString EscreveJanela(const JanelaSalva& janela);
std::optional<JanelaSalva> LeJanela(const QString& valor);

// False when the layout could not be written.
bool GravaDisposicao(const DisposicaoJanelas& disposicao);
// Nothing when no layout was ever saved; faulty windows are skipped.
std::optional<DisposicaoJanelas> LeDisposicao();

bool RestaurarJanelas();
bool GravaRestaurarJanelas(bool restaurar);
