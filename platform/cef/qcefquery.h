#pragma once

#include <QMetaType>
#include <QString>

// A page's cefViewQuery request as it reaches the native side.
class QCefQuery
{
public:
    QCefQuery() = default;
    QCefQuery(const QString &request, qint64 id) : m_request(request), m_id(id) {}

    QString request() const { return m_request; }
    qint64 id() const { return m_id; }

private:
    QString m_request;
    qint64 m_id = -1;
};

Q_DECLARE_METATYPE(QCefQuery)
