#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects every Qt log message while it lives (from any thread), so tests
// can check what was or was not written to the log. One at a time. Turns on
// the debug lines of every zintra.* category while it lives. Make it inside
// a test function or initTestCase: the test runner installs its own handler
// when it starts, which would replace one made earlier.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    QStringList lines() const;
    // Warnings and worse only: what a maintainer sees without turning
    // debug lines on.
    QStringList warnings() const;
    // All messages, one per line.
    QString text() const;
    bool contains(const QString &needle) const;
    bool warned(const QString &needle) const;

    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

private:
    QtMessageHandler m_previous;
};
