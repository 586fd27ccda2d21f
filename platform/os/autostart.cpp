/*
 * Builds and writes the desktop entry that starts the program at login on XDG desktops, placed in
 * the user's autostart folder. The program path is quoted as one Exec argument and then escaped as
 * a string value, in that order, and the hidden start argument is appended. Enabling writes the
 * whole file atomically through QSaveFile; disabling deletes it.
 */
#include "os/autostart.h"

#include "common/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
const QLatin1String kEntryFileName("zintra.desktop");
const QLatin1String kHiddenStartArgument("-m");

// Quoting of one Exec argument; the string-value escapes are applied after it.
QString quoteExecArgument(const QString &argument)
{
    QString quoted;
    quoted.reserve(argument.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : argument) {
        // Example: /opt/a"b becomes "/opt/a\"b", and escapeStringValue later doubles that
        // backslash.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

// Escapes of a desktop-entry string value. "%" starts a field code in Exec,
// so a literal one is doubled.
QString escapeStringValue(const QString &value, bool isExec)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '%':
            // Outside Exec a "%" has no special meaning, so it stays single.
            out += isExec ? QLatin1String("%%") : QLatin1String("%");
            break;
        default: out += c;
        }
    }
    return out;
}
} // namespace

QString autostartFilePath()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME is ignored in favour of ~/.config.
    if (configHome.isEmpty() || !QDir::isAbsolutePath(configHome))
        configHome = QDir::homePath() + QLatin1String("/.config");
    return configHome + QLatin1String("/autostart/") + kEntryFileName;
}

QString autostartExecLine(const QString &programPath)
{
    // Example: /opt/my app/run gives "/opt/my app/run" -m, where the quotes keep the space inside
    // one argument.
    return escapeStringValue(quoteExecArgument(programPath), true) + QLatin1Char(' ') + kHiddenStartArgument;
}

QString launchCommand(const QString &programFile)
{
    const QFileInfo program(programFile);
    const QString real = program.canonicalFilePath();
    // A file that cannot be resolved, for example one that does not exist, is returned as given.
    if (real.isEmpty())
        return programFile;
    // When the program's file name is found on PATH and resolves to the same real file, that path
    // is returned instead: /usr/bin/x linking to /opt/x/bin/x gives /usr/bin/x.
    const QString command = QStandardPaths::findExecutable(program.fileName());
    if (command.isEmpty() || !QDir::isAbsolutePath(command) || QFileInfo(command).canonicalFilePath() != real)
        return programFile;
    return command;
}

bool setAutostartEntry(bool enable, const QString &programPath, const QString &displayName)
{
    const QString path = autostartFilePath();
    if (!enable) {
        QFile entry(path);
        if (!entry.remove()) {
            qCWarning(lcPlatform) << "[autostart] cannot remove" << path << entry.errorString();
            return false;
        }
        return true;
    }
    // mkpath also creates any missing parent folders.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCWarning(lcPlatform) << "[autostart] cannot create folder of" << path;
        return false;
    }
    QString text;
    text += QLatin1String("[Desktop Entry]\n");
    text += QLatin1String("Type=Application\n");
    // Name uses the plain string escapes, so a "%" in it stays single.
    text += QLatin1String("Name=") + escapeStringValue(displayName, false) + QLatin1Char('\n');
    text += QLatin1String("Exec=") + autostartExecLine(programPath) + QLatin1Char('\n');
    text += QLatin1String("Terminal=false\n");
    text += QLatin1String("X-GNOME-Autostart-enabled=true\n");
    // Written whole or not at all, so a session never reads half an entry.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        qCWarning(lcPlatform) << "[autostart] cannot write" << path << file.errorString();
        return false;
    }
    return true;
}
