#include "logcapture.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

namespace {
struct Line
{
    QtMsgType type;
    QString text;
};

QMutex s_mutex;
QVector<Line> s_lines;
// Captures can nest (a test's own inside a fixture's); debug lines stay on
// until the outermost one goes.
int s_depth = 0;

void record(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&s_mutex);
    s_lines.append({type, message});
}

bool isWarning(QtMsgType type)
{
    return type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
}
} // namespace

LogCapture::LogCapture()
{
    {
        QMutexLocker lock(&s_mutex);
        s_lines.clear();
    }
    m_previous = qInstallMessageHandler(record);
    // Our categories keep debug lines off by default; a test that checks what
    // reaches the log (a secret that must not) has to see every line.
    if (s_depth++ == 0)
        QLoggingCategory::setFilterRules(QStringLiteral("zintra.*.debug=true"));
}

LogCapture::~LogCapture()
{
    if (--s_depth == 0)
        QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&s_mutex);
    QStringList out;
    for (const Line &line : qAsConst(s_lines))
        out << line.text;
    return out;
}

QStringList LogCapture::warnings() const
{
    QMutexLocker lock(&s_mutex);
    QStringList out;
    for (const Line &line : qAsConst(s_lines)) {
        if (isWarning(line.type))
            out << line.text;
    }
    return out;
}

QString LogCapture::text() const
{
    return lines().join(QLatin1Char('\n'));
}

bool LogCapture::contains(const QString &needle) const
{
    return text().contains(needle);
}

bool LogCapture::warned(const QString &needle) const
{
    return warnings().join(QLatin1Char('\n')).contains(needle);
}
