#pragma once

#include <QObject>
#include <QString>

// Short upper-case names of transfer error codes (libcurl codes, the
// engine's own codes and HTTP statuses), translated in context
// "NetworkErrorCode".
class NetworkErrorCode : public QObject
{
    Q_OBJECT
public:
    static NetworkErrorCode *instance();
    // Looked up anew each time, so a language change shows at once.
    QString errorName(int code) const;

private:
    NetworkErrorCode() = default;
};
