#include "logcapture.h"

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
}

LogCapture::~LogCapture()
{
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
