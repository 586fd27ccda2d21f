#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace spindral {

// Reply cap for playlists: a day-long VOD of 2-second segments with long
// signed segment URLs stays well below it.
constexpr qint64 kMaxPlaylistBytes = 64 * 1024 * 1024;

struct HlsKey
{
    QByteArray method; // "NONE", "AES-128", ...
    QByteArray uri;
    QByteArray iv;     // 16 bytes, empty when the sequence number serves
};

struct HlsMap
{
    QByteArray uri;
    qint64 offset = -1;
    qint64 length = -1;
};

struct HlsSegment
{
    QByteArray uri;
    double duration = 0;
    qint64 sequence = 0;
    qint64 offset = -1; // byte range, -1 for the whole resource
    qint64 length = -1;
    int key = -1;       // index into keys, -1 clear
    int map = -1;       // index into maps
};

struct HlsVariant
{
    QByteArray uri;
    qint64 bandwidth = 0;
    int width = 0;
    int height = 0;
    QString codecs;
    QString audioGroup;
    QString subtitleGroup;

    bool audioOnly() const;
};

struct HlsRendition
{
    QString type; // AUDIO, SUBTITLES, VIDEO, CLOSED-CAPTIONS
    QString groupId;
    QString language;
    QString name;
    QByteArray uri;
    bool isDefault = false;
};

struct HlsPlaylist
{
    bool valid = false;
    QString error;    // why the text was refused
    bool master = false;
    QList<HlsVariant> variants;
    QList<HlsRendition> renditions;
    QList<HlsSegment> segments;
    QList<HlsKey> keys;
    QList<HlsMap> maps;
    bool endList = false;
    double targetDuration = 0;
    qint64 mediaSequence = 0;

    double totalDuration() const;
};

bool looksLikeHlsPlaylist(const QByteArray &text);
// URIs are resolved against baseUrl. A text that is no playlist, a media
// playlist without segments and hostile tags (a map without URI, numbers
// past any real file) give valid false with the reason in error.
HlsPlaylist parseHlsPlaylist(const QByteArray &text, const QByteArray &baseUrl);
QByteArray resolveUrl(const QByteArray &base, const QByteArray &reference);

} // namespace spindral
