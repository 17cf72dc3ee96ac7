#pragma once
// Settings files in INI format (config.da and the other small profile files)
// and the small string procedures every window shares.

#include <QByteArray>
#include <QString>

#include <functional>

// One value of an INI-format file: sections in brackets, key=value lines,
// section and key compared without regard to case, first match wins, the
// value trimmed and freed of one pair of enclosing quotes. Returns def when
// the value is empty or missing, or the file cannot be read.
QString LeConfig(const QString& section, const QString& key, const QString& file,
                 const QString& def = QString());

// Writes key=value into section of file, keeping every other line byte for
// byte; creates the section, the file and its folder when missing. False when
// the file cannot be written, or exists but cannot be read (it is then left
// alone). Line breaks in value are stored as spaces.
bool EscreveConfig(const QString& section, const QString& key, const QString& value,
                   const QString& file);

// The raw bytes of a settings file; a missing file reads as empty. False when
// the file exists but cannot be read: the handler of AoNaoLerConfig hears of
// it once per file and run.
bool LeArquivoConfig(const QString& file, QByteArray& bytes);

// Who tells the user that a settings file could not be read (given its
// absolute path); nobody when empty.
void AoNaoLerConfig(std::function<void(const QString& file)> handler);

// Field n (from 1) of text split at delimiter; "" past the last field.
QString PegaCampo(const QString& text, const QString& delimiter, int n);

// The user's configuration folder, where per-user settings files live.
QString PastaSistema();

// True when part occurs in text, case counting.
bool Contem(const QString& text, const QString& part);
