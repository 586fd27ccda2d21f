#pragma once

#include "app/languagenotify.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// What both batch rows share: the checkbox, the thumbnail fetched through
// the search service (only the picture of the latest request is shown) and
// the item's texts the batch page reads back.
class BatchRowBase : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    bool isChecked() const;
    void setChecked(bool checked);

    void setTitle(const QString &title);
    void setDuration(const QString &text);
    void setThumbnail(const QString &url);
    void setUrl(const QString &url) { m_url = url; }

    QString title() const { return m_title; }
    QString duration() const { return m_duration; }
    QString thumbnail() const { return m_thumbnail; }
    QString url() const { return m_url; }
    int thumbnailRequestId() const { return m_thumbnailRequestId; }

signals:
    void sBatchItemChecked(bool bToggled);

public slots:
    void onUpdateImage(int callbackId, QImage img);
    void onBatchItemCheckboxToggled(bool bToggled);

protected:
    explicit BatchRowBase(QWidget *parent);
    // Called once the form is built.
    void attach(QPushButton *checkbox, QLabel *snapshot, QLabel *title);
    // Puts the stored texts into their labels again.
    virtual void showTexts() = 0;
    void resizeEvent(QResizeEvent *event) override;

    QString m_duration;

private:
    QPushButton *m_checkbox = nullptr;
    QLabel *m_snapshot = nullptr;
    QLabel *m_titleLabel = nullptr;
    // No picture is awaited until the first request.
    int m_thumbnailRequestId = -1;
    QString m_thumbnail;
    QString m_title;
    QString m_url;
};
