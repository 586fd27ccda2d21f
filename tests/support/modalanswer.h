#pragma once

#include <QApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

#include <functional>

// Answers a modal run from inside it: once a dialog of type T is the active
// modal widget, `act` gets it. Gives up after `timeoutMs`, so a dialog that
// never shows fails the test instead of hanging it.
template<typename T>
void whenModal(QObject *context, std::function<void(T *)> act, int timeoutMs = 5000)
{
    auto *timer = new QTimer(context);
    timer->setInterval(5);
    auto left = std::make_shared<int>(timeoutMs / 5);
    QObject::connect(timer, &QTimer::timeout, context, [timer, act, left] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog && --*left > 0)
            return;
        timer->stop();
        timer->deleteLater();
        if (dialog)
            act(dialog);
    });
    timer->start();
}

// Receives the links that would go to the desktop's handlers.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    explicit UrlCatcher(const QStringList &schemes)
        : m_schemes(schemes)
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }

private:
    QStringList m_schemes;
};
