#include "mediafiles.h"

#include "testhttpserver.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>

namespace {
bool run(const QString &program, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (out)
        *out = process.readAllStandardOutput();
    return true;
}
} // namespace

namespace testmedia {

bool make(const QString &path, int seconds)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString length = QString::number(seconds);
    const QString suffix = QFileInfo(path).suffix().toLower();
    QStringList args = {"-hide_banner", "-loglevel", "error", "-y"};
    if (suffix == QLatin1String("mp4")) {
        args << "-f" << "lavfi" << "-i" << "testsrc=size=160x120:rate=10:duration=" + length << "-f" << "lavfi"
             << "-i" << "sine=frequency=440:duration=" + length << "-c:v" << "libx264" << "-pix_fmt" << "yuv420p"
             << "-c:a" << "aac" << "-shortest";
    } else {
        args << "-f" << "lavfi" << "-i" << "sine=frequency=440:duration=" + length << "-c:a"
             << (suffix == QLatin1String("m4a") ? "aac" : "libmp3lame");
    }
    args << path;
    return run(QStringLiteral("ffmpeg"), args);
}

QJsonObject probeFormat(const QString &path)
{
    QByteArray out;
    if (!run(QStringLiteral("ffprobe"), {"-v", "error", "-print_format", "json", "-show_format", path}, &out))
        return {};
    return QJsonDocument::fromJson(out).object().value(QStringLiteral("format")).toObject();
}

QString tag(const QString &path, const QString &name)
{
    return probeFormat(path).value(QStringLiteral("tags")).toObject().value(name).toString();
}

bool serve(TestHttpServer &server, const QString &folder, const QString &name, int seconds)
{
    const QString path = QDir(folder).filePath(name);
    if (!make(path, seconds))
        return false;
    const QString suffix = QFileInfo(name).suffix().toLower();
    const QByteArray type = suffix == "mp3" ? "audio/mpeg" : suffix == "m4a" ? "audio/mp4" : "video/mp4";
    server.route("/" + name, HttpResponse::file(path, type));
    return true;
}

QByteArray imageBytes(const QSize &size, const QColor &color, const char *format)
{
    QImage image(size, color.alpha() < 255 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace testmedia
