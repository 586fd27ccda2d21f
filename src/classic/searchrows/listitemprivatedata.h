#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>

// The data of one search result, kept by the results page while the result
// is listed and shared with whichever row currently shows it. Rows come and
// go while the list scrolls; what must outlive them lives here. GUI thread.
class ListItemPrivateData : public QObject
{
    Q_OBJECT
public:
    explicit ListItemPrivateData(QJsonObject item, QObject *parent = nullptr);

    // Relays the engine's parse replies to this item. Rows call it each time
    // they are built for the item; the connection is made only once.
    void connectEngine();

    void setChecked(bool checked);
    bool isChecked() const { return m_isChecked; }
    // True until the checked state is set explicitly: the row then follows
    // the page's select-all box.
    bool isDefaultChecked() const { return m_defaultChecked; }
    void setParseCallbackId(int id) { m_parseCallbackId = id; }
    int parseCallbackId() const { return m_parseCallbackId; }
    QString parseReply() const { return m_parseReply; }
    bool isParseSucceeded() const;
    void keepParseReply(bool keep);
    void setRepeatDownload(bool repeat) { m_isRepeatDownload = repeat; }
    bool isRepeatDownload() const { return m_isRepeatDownload; }

    bool isParsed() const { return m_isParsed; }
    bool isShort() const { return m_isShort; }
    int bit() const { return m_bit; }
    QString thumbnail() const { return m_thumbnail; }
    QString title() const { return m_title; }
    QString duration() const { return m_duration; }
    QString url() const { return m_url; }
    QString format() const { return m_format; }
    // The URL of the last media entry of an item that came parsed.
    QString downloadUrl() const { return m_mediaUrl; }
    QString formatNote() const { return m_formatNote; }
    QString fileSize() const { return m_fileSize; }
    QString ext() const { return m_ext; }
    QString playlistTitle() const { return m_playlistTitle; }
    QString searchType() const { return m_searchType; }
    QJsonArray mediaList() const { return m_mediaList; }

    void setParsed(bool parsed) { m_isParsed = parsed; }
    void setBit(int bit) { m_bit = bit; }
    void setTitle(const QString &title) { m_title = title; }
    void setDuration(const QString &duration) { m_duration = duration; }
    void setThumbnail(const QString &thumbnail) { m_thumbnail = thumbnail; }
    void setUrl(const QString &url) { m_url = url; }
    void setFormat(const QString &format) { m_format = format; }
    void setFormatNote(const QString &note) { m_formatNote = note; }
    void setFileSize(const QString &size) { m_fileSize = size; }
    void setExt(const QString &ext) { m_ext = ext; }
    void setMediaList(const QJsonArray &list) { m_mediaList = list; }

public slots:
    void onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void onUpdateRepeatDownState(QString format);

signals:
    void sChecked(bool checked);
    void sParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);

private:
    bool m_isParsed = false;
    bool m_isChecked = false;
    bool m_defaultChecked = true;
    bool m_isShort = false;
    bool m_isRepeatDownload = false;
    int m_bit = 0;
    int m_parseCallbackId = -1;
    QString m_thumbnail;
    QString m_title;
    QString m_duration;
    QString m_url;
    QString m_format;
    QString m_mediaUrl;
    QString m_formatNote;
    QString m_fileSize;
    QString m_ext;
    QString m_playlistTitle;
    QString m_searchType;
    QString m_parseReply;
    QJsonArray m_mediaList;
};

// Program-wide map from a result's uuid to its downloaded thumbnail file, so
// a row built again for the same result needs no second download. GUI thread.
QMap<int, QString> &snapshotCache();
