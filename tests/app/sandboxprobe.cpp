// Prints what the program's browser configuration asks of Chromium's
// sandbox: "on" or "off", then the reason it gives for "off". Started by
// tst_websandbox as this user and as an unprivileged one.
#include "program/startup.h"
#include "cef/cefsandbox.h"
#include "cef/qcefconfig.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QProcessEnvironment current = QProcessEnvironment::systemEnvironment();
    bool off = current.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    for (const auto &variable : makeBrowserConfig().environment(current))
        off = off || variable.first == "QTWEBENGINE_DISABLE_SANDBOX";
    std::printf("%s\n%s\n", off ? "off" : "on", chromiumSandboxOffReason().toUtf8().constData());
    return 0;
}
