#pragma once

#include "classic/parsing/batchrowbase.h"

#include <QJsonArray>

namespace Ui {
class BatchListInsItemWd;
}

// A checkable row of the batch page for an Instagram post: a badge tells a
// photo post (bit 4) from a video post, the date stands below the title and
// the row keeps the URL of the post's media file.
class BatchListInsItemWd : public BatchRowBase
{
    Q_OBJECT
public:
    static constexpr int kPhotoPost = 4;

    explicit BatchListInsItemWd(QWidget *parent = nullptr);
    ~BatchListInsItemWd() override;

    void setPublishedAt(const QString &text);
    void setBit(int bit);
    // The last element's "url" is kept; an empty array keeps what was there.
    void setMediaUrls(const QJsonArray &media);
    int bit() const { return m_bit; }
    QString mediaUrl() const { return m_mediaUrl; }
    QString publishedAt() const { return m_publishedAt; }

    void retranslate() override;

protected:
    void showTexts() override;

private:
    Ui::BatchListInsItemWd *m_ui;
    int m_bit = 0;
    QString m_publishedAt;
    QString m_mediaUrl;
};
