#include "logcapture.h"

#include <QLoggingCategory>
#include <QMutexLocker>

namespace {
QMutex s_mutex;
QStringList s_lines;

void record(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&s_mutex);
    s_lines << message;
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
    QLoggingCategory::setFilterRules(QStringLiteral("zintra.*.debug=true"));
}

LogCapture::~LogCapture()
{
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&s_mutex);
    return s_lines;
}

QString LogCapture::text() const
{
    return lines().join(QLatin1Char('\n'));
}

bool LogCapture::contains(const QString &needle) const
{
    return text().contains(needle);
}
