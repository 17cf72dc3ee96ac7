/*
 * Keeps a fixed table of promise references, draws one at random, and stores whether the promise
 * box should open at start-up. A draw turns a number in [0, 1) into a 1-based entry. Promessa maps
 * that entry to its reference, and TextoPromessa hands the reference to SeparaReferencia and
 * PegaVerso to get the verse. The random source lives in one function-local slot that tests can
 * fill and empty again. The start choice is a "yes" or "no" string under a key built from the
 * application name, read and written through clsRegistryAccess.
 */
#include "PromessasLogica.h"

#include "foundation/Trecho.h"
#include "settings/clsRegistryAccess.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <array>

namespace {

// Some promises stand twice on purpose, so they come up twice as often.
const std::array<const char*, TotalPromessas> promessas = {
    "Psalms 1:1",          "Matthew 5:3",      "Matthew 5:4",         "Matthew 5:5",
    "Matthew 5:6",         "Matthew 5:7",      "Matthew 5:8",         "Matthew 5:9",
    "Isaiah 55:6",         "Psalms 125:1",     "Psalms 4:2",          "Matthew 7:24",
    "Matthew 7:26",        "Matthew 24:35",    "Mark 8:38",           "John 17:7",
    "John 15:8",           "Matthew 6:33",     "Revelation 3:5",      "Revelation 3:11",
    "Revelation 3:15",     "Revelation 3:19",  "Revelation 3:20",     "Revelation 3:21",
    "Psalms 119:67",       "Revelation 22:12", "Matthew 5:44",        "Matthew 6:15",
    "Matthew 7:7",         "Matthew 7:12",     "Psalms 34:14",        "Psalms 34:19",
    "Psalms 23:1",         "Psalms 44:4",      "Ecclesiastes 3:1",    "Ecclesiastes 4:6",
    "Proverbs 2:10",       "Proverbs 2:21",    "Proverbs 2:22",       "Proverbs 3:1",
    "Proverbs 3:7",        "Proverbs 3:27",    "Proverbs 4:1",        "Proverbs 4:18",
    "Psalms 91:15",        "Psalms 91:16",     "Psalms 91:7",         "Psalms 92:12",
    "Psalms 94:14",        "Proverbs 8:11",    "Proverbs 8:20",       "Proverbs 9:10",
    "Proverbs 10:22",      "Psalms 34:7",      "Isaiah 55:9",         "I Corinthians 16:13",
    "John 15:9",           "I John 1:9",       "John 14:14",          "Isaiah 35:3",
    "Psalms 6:9",          "Psalms 91:10",     "Matthew 5:3",         "Matthew 5:4",
    "Matthew 5:5",         "Matthew 5:6",      "Matthew 5:7",         "Matthew 5:8",
    "Matthew 5:9",         "Matthew 5:10",     "John 15:17",          "II Corinthians 2:8",
    "Philippians 4:4",     "Matthew 5:48",     "I Corinthians 10:13", "Revelation 14:7",
    "I Thessalonians 5:9", "Psalms 91:7",      "Proverbs 24:10",      "Hebrews 12:6",
    "Isaiah 49:16",        "Job 36:11",        "Psalms 101:7",        "Psalms 119:165",
    "Psalms 119:105",      "Psalms 118:6",     "Psalms 125:1",        "Psalms 128:1",
    "Psalms 128:4",        "Psalms 130:7",     "Psalms 132:15",       "Psalms 140:13",
    "Psalms 144:15",       "Romans 8:32",      "John 13:7",           "I Corinthians 10:12",
    "Matthew 16:26",       "Numbers 6:26",     "Mark 11:24",          "Isaiah 43:15",
    "I Peter 5:7",         "Proverbs 23:11",   "Proverbs 24:3",       "Proverbs 3:1",
    "Proverbs 3:5",        "Proverbs 3:11",    "Proverbs 3:12",       "Proverbs 3:13",
    "Proverbs 3:34",       "Proverbs 4:18",    "Proverbs 8:35",       "Proverbs 12:11",
    "Proverbs 11:30",      "Proverbs 11:24",   "Proverbs 11:25",      "Proverbs 10:22",
    "Malachi 3:18",        "Revelation 21:7",  "Luke 12:24",          "Philippians 4:19",
    "Psalms 132:15",       "Isaiah 1:19",      "Hebrews 13:5",        "Matthew 6:33",
    "John 14:23",          "Psalms 40:1",      "Galatians 5:5",       "I Peter 1:7",
    "I John 5:4",          "Revelation 1:3",   "Ephesians 2:8",
};

// The slot is a function-local static, so it exists from its first use whatever the order of
// static initialisation. It starts empty, which SorteiaPromessa() takes to mean the global
// generator.
std::function<double()>& fonte() {
    static std::function<double()> f;
    return f;
}

} // namespace

QString Promessa(int n) {
    // Entries count from 1: n = 1 reads promessas[0] and n = 131 reads the last one. 0, negatives
    // and anything past the table give an empty string.
    if (n < 1 || n > TotalPromessas) return {};
    return QString::fromLatin1(promessas[size_t(n - 1)]);
}

QString TextoPromessa(int n) {
    QString ref = Promessa(n);
    return PegaVerso(SeparaReferencia(ref));
}

int SorteiaPromessa(double uniforme) {
    // The value is truncated, then shifted by one: 0.0 gives 1, 0.5 gives int(65.5) + 1 = 66, and
    // 0.9999 gives int(130.99) + 1 = 131. qBound keeps an out-of-range input inside 1..131, so 1.0
    // gives 131 and -0.5 gives 1.
    return qBound(1, int(uniforme * TotalPromessas) + 1, TotalPromessas);
}

int SorteiaPromessa() {
    const std::function<double()>& f = fonte();
    // An installed source wins. Only an empty function falls back to the global generator, whose
    // generateDouble stays in [0, 1).
    return SorteiaPromessa(f ? f() : QRandomGenerator::global()->generateDouble());
}

void DefineFontePromessas(std::function<double()> f) {
    fonte() = std::move(f);
}

QString ChavePromessas() {
    // The key follows QCoreApplication::applicationName, so a program run under another name reads
    // and writes a separate choice.
    return QStringLiteral("HKLM\\Software\\Kestrin\\") + QCoreApplication::applicationName();
}

QString LePromessas() {
    return clsRegistryAccess().ReadString(ChavePromessas(), QStringLiteral("Promessas"));
}

bool PromessasAoIniciar() {
    // Only the exact lowercase "yes" counts; "no", an empty value or any other spelling leaves the
    // box closed at start-up.
    return LePromessas() == u"yes";
}

bool GravaPromessas(bool mostrar) {
    return clsRegistryAccess().WriteString(ChavePromessas(), QStringLiteral("Promessas"),
                                           mostrar ? QStringLiteral("yes")
                                                   : QStringLiteral("no")) != 0;
}
