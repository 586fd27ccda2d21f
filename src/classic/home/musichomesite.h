#pragma once

#include <QImage>
#include <QWidget>

namespace Ui {
class MusicHomeSite;
}

// One tile of the popular-sites grid: icon, title, and the page browsed
// when it is clicked. The icon comes from the search service's picture
// loader; until then the tile shows the default icon.
class MusicHomeSite : public QWidget
{
    Q_OBJECT
public:
    explicit MusicHomeSite(QWidget *parent = nullptr);
    ~MusicHomeSite() override;

    void setTitle(const QString &text);
    void setUrl(const QString &url);
    void setIcon(const QString &iconUrl);
    QString title() const;
    QString url() const { return m_siteUrl; }
    int imageCallbackId() const { return m_imageCallbackId; }

public slots:
    void onBtnClicked();
    void onUpdateImage(int callbackId, QImage img);

private:
    Ui::MusicHomeSite *m_ui;
    int m_imageCallbackId = -1;
    QString m_siteUrl;
};
