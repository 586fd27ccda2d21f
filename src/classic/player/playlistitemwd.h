#pragma once

#include "app/languagenotify.h"

#include <QWidget>

class QLabel;
class QListWidgetItem;

namespace Ui {
class PlaylistItemWd;
}

// One row of the play-queue pop-up: position, title, length, a play or pause
// button and a remove button. It asks the library's play queue for changes
// and changes its own look only when the queue's state signal comes back.
class PlaylistItemWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    // Accent of the row the player is on.
    static constexpr char kAccent[] = "rgba(90, 72, 243, 1)";
    static constexpr int kTitleWidth = 240;

    explicit PlaylistItemWd(QListWidgetItem *item, QWidget *parent = nullptr);
    ~PlaylistItemWd() override;

    void setFileId(int fileId) { m_fileId = fileId; }
    int fileId() const { return m_fileId; }
    bool isPlaying() const { return m_playing; }
    void setTitle(const QString &text);
    void setTime(const QString &text);
    void setPlayBtnStyle(bool playing);
    void setLabelStyle(QLabel *label, const QString &color);
    void retranslate() override;

public slots:
    void refreshRowTxt(int idx);
    void onCurrentItemStateChanged(int fileId, bool playing);
    void onPlayBtnclicked();
    void onEraseBtnClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString numberColor() const;

    bool m_playing = false;
    int m_fileId = -1;
    QListWidgetItem *m_item;
    Ui::PlaylistItemWd *m_ui;
};
