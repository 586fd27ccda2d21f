#pragma once

#include "testhome.h"

#include "cef/cefsandbox.h"

#include <QApplication>
#include <QtTest>

#include <cstdio>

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
        return QTest::qExec(&tc, argc, argv);                                                             \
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
        return QTest::qExec(&tc, argc, argv);                                                             \
    }
