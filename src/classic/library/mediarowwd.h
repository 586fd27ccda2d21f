#pragma once

#include "app/languagenotify.h"

#include <QWidget>

class MediaRowPopup;
class QLabel;
class QListWidgetItem;
class QPushButton;

// Base of the one-line rows of finished music and video: number (from the
// row's place in its list), "new" dot, title, duration, size and date laid
// out over the width of the widget that holds the row, a play and a more
// button, and the actions pop-up at the pointer.
class MediaRowWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    MediaRowWd(int fileId, QListWidgetItem *item, QWidget *parent);

    int fileId() const { return m_fileId; }
    void setTitle(const QString &title);
    void setDuration(const QString &text);
    void setSize(const QString &text);
    void setDate(const QString &text);
    void setItemVisible(bool visible);
    void setListItem(QListWidgetItem *item) { m_entry = item; }
    bool isNewMarkVisible() const;
    // The row's place in its list, or -1 without one.
    int listRow() const;

signals:
    void sRemoveItem(int fileId, int row);

public slots:
    virtual void onPlayBtnClicked() = 0;
    void onMoreBtnClicked();
    void onOpenFolder();
    void onViewLink();
    virtual void onRemove();
    void onStateChange(int fileId);

protected:
    struct Parts
    {
        QLabel *index = nullptr;
        QWidget *newMark = nullptr;
        QLabel *title = nullptr;
        QLabel *duration = nullptr;
        QLabel *size = nullptr;
        QLabel *date = nullptr;
        QPushButton *playBtn = nullptr;
        QPushButton *moreBtn = nullptr;
    };
    // Called by the derived row once its form is built.
    void initRow(const Parts &parts);
    // Colours a text label when its text is set; the video row keeps the
    // form's colours.
    virtual void colourLabel(QLabel *label, bool isTitle) { Q_UNUSED(label) Q_UNUSED(isTitle) }
    // Left edge of the play button: `columnsEnd` is the x after the date.
    virtual int playButtonX(int columnsEnd, int width) const = 0;
    // A new pop-up with its signals connected to the row.
    virtual MediaRowPopup *createPopup() = 0;
    const Parts &parts() const { return m_parts; }

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_fileId;
    QListWidgetItem *m_entry;
    QWidget *m_widthSource;
    Parts m_parts;
};
