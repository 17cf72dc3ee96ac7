#pragma once
// Paths shared by the tests: the fixture folder in the sources and the
// program folder of the build, where the generated KJV lives.

#include <QString>

inline QString fixturePath(const QString& name) {
    return QStringLiteral(LUMORA_FIXTURES_DIR "/") + name;
}

inline QString programDir() {
    return QStringLiteral(LUMORA_PROGRAM_DIR);
}
