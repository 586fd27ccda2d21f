#pragma once

#include "testhome.h"

#include <QApplication>
#include <QtTest>

// Like QTEST_MAIN, with a private temporary home created before the
// application object so QStandardPaths never sees the real one.
#define ZINTRA_TEST_MAIN(TestObject)                                                                      \
    int main(int argc, char *argv[])                                                                      \
    {                                                                                                     \
        TestHome testHome;                                                                                \
        QApplication app(argc, argv);                                                                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                          \
        TestObject tc;                                                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                                                        \
        return QTest::qExec(&tc, argc, argv);                                                             \
    }
