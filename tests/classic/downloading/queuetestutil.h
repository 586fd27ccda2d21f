#pragma once

// The local test server playing the maker's services for the download
// queue tests, and small helpers to look at the queue's widgets.
#include "app/brandconfig.h"
#include "common/ganalytics.h"
#include "support/children.h"
#include "support/testhttpserver.h"
#include "support/testhome.h"
#include "widgets/kitsupport.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

namespace queuetest {

inline const QString kFeedbackPath = QStringLiteral("/feedback/addFeedback");

// The compiled-in brand configuration with the API and the geolocation
// service on the test server; toasts close at once; no analytics leave.
inline bool useServer(const TestHttpServer &server)
{
    if (!loadBrandConfig())
        return false;
    QJsonObject urls = appUrlJson();
    urls.insert(QStringLiteral("apiServer"), server.baseUrl());
    urls.insert(QStringLiteral("geolocationServer"), server.baseUrl());
    setAppUrlJson(urls);
    kit::setFeedbackDelayScale(0.01);
    GAnalytics::instance()->setSendingEnabled(false);
    return true;
}

// A PNG of one colour.
inline QByteArray pngBytes(const QColor &color, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

using testsupport::child;

} // namespace queuetest
