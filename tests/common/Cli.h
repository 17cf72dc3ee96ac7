#pragma once
// Runs the built lumora-cli and keeps what it answered.

#include <QProcess>
#include <QStringList>

struct CliRun {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// The fixtures hold a few chapters, not the whole text: parcial lets the
// tool accept them. stdoutFile, when given, receives the standard output.
inline CliRun runCli(const QStringList& args, bool parcial = true,
                     const QString& stdoutFile = QString()) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (parcial)
        env.insert(QStringLiteral("LUMORA_PARTIAL_TEXT"), QStringLiteral("1"));
    else
        env.remove(QStringLiteral("LUMORA_PARTIAL_TEXT"));
    p.setProcessEnvironment(env);
    if (!stdoutFile.isEmpty()) p.setStandardOutputFile(stdoutFile);
    p.start(QStringLiteral(LUMORA_CLI), args);
    if (!p.waitForFinished(30000)) p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}
