#pragma once

#include <QByteArray>
#include <QColor>
#include <QJsonObject>
#include <QSize>
#include <QString>

class TestHttpServer;

// Real media files made by ffmpeg from its lavfi sources, and what ffprobe
// reads back from them.
namespace testmedia {
// A tone (mp3 for ".mp3", aac for ".m4a") or a test picture with sound
// (".mp4", H.264 and AAC) of `seconds` length. False when ffmpeg failed.
bool make(const QString &path, int seconds = 1);
// ffprobe's "format" object of the file; empty when it is no media.
QJsonObject probeFormat(const QString &path);
// One tag of the container, empty when absent.
QString tag(const QString &path, const QString &name);
// Makes `name` in `folder` as make() does and serves the file at "/name".
// False when ffmpeg failed.
bool serve(TestHttpServer &server, const QString &folder, const QString &name, int seconds = 1);
// A picture of one colour encoded as `format` ("PNG", "JPG"); it keeps an
// alpha channel only when the colour is not opaque.
QByteArray imageBytes(const QSize &size, const QColor &color, const char *format = "PNG");
} // namespace testmedia
