#pragma once

#include "testhome.h"

#include "cef/cefsandbox.h"

#include <QApplication>
#include <QtTest>

#include <QFile>

#include <cstdio>
#include <dlfcn.h>

// Engine transfer threads write to the log. QTest frees its loggers as the
// run ends, so a transfer still running then writes into freed memory. End
// the engine, if this test loaded it, while the loggers are still there.
inline void endEngineBeforeTestLogEnds()
{
    for (const char *name : {"/libspindralutil.so", "/libspindralutil_test.so"}) {
        const QByteArray path = QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1String(name));
        void *handle = dlopen(path.constData(), RTLD_LAZY | RTLD_NOLOAD);
        if (!handle)
            continue;
        if (auto end = reinterpret_cast<void (*)()>(dlsym(handle, "terminationAll")))
            end();
        dlclose(handle);
    }
}

// qExec with the engine ended between the last test and the end of logging.
inline int runTestObject(QObject *testObject, int argc, char **argv)
{
    QTest::qInit(testObject, argc, argv);
    const int code = QTest::qRun();
    endEngineBeforeTestLogEnds();
    QTest::qCleanup();
    return code;
}

// Like QTEST_MAIN, with a private temporary home created before the
// application object so QStandardPaths never sees the real one. Runs on the
// offscreen platform unless told otherwise: each test then has pointer, focus
// and clipboard to itself and never depends on a shared X display.
#define ZINTRA_TEST_MAIN(TestObject)                                                                      \
    int main(int argc, char *argv[])                                                                      \
    {                                                                                                     \
        TestHome testHome;                                                                                \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                               \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                      \
        QApplication app(argc, argv);                                                                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                          \
        TestObject tc;                                                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                                                        \
        return runTestObject(&tc, argc, argv);                                                           \
    }

// For tests that show real Qt WebEngine pages. WebEngine needs shared OpenGL
// contexts set before the application object and cannot render on Qt's
// offscreen platform, so these run on xcb (Xvfb in CI, see tools/test).
// Chromium's sandbox stays on where the program would keep it on.
#define ZINTRA_WEB_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char *argv[])                                                                      \
    {                                                                                                     \
        TestHome testHome;                                                                                \
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {                                                     \
            fprintf(stderr, "This test shows web pages and needs an X display: run it under xvfb-run.\n"); \
            return 1;                                                                                     \
        }                                                                                                 \
        qputenv("QT_QPA_PLATFORM", "xcb");                                                                \
        if (!chromiumSandboxOffReason().isEmpty())                                                        \
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                                                  \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                       \
        QApplication app(argc, argv);                                                                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                          \
        TestObject tc;                                                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                                                        \
        return runTestObject(&tc, argc, argv);                                                           \
    }
