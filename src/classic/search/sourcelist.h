#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// Popup of the search sources with a tick at the current one. A click only
// reports the source key; the page hides the popup and moves the tick.
class SourceList : public QFrame
{
    Q_OBJECT
public:
    explicit SourceList(QWidget *parent = nullptr);

    void setSelectedIndex(int index);
    int selectedIndex() const { return m_selectedIndex; }
    // Name of the row that carries the tick; empty when none does.
    QString tickedRow() const;

signals:
    void sUseSource(QString source);
    void sSearchTitleLeave();

public slots:
    void onYoutubeBtnClicked();
    void onYoutubeMusicBtnClicked();
    void onJamendoBtnClicked();
    void onFourSharedBtnClicked();
    void onSoundCloudBtnClicked();
    void onSearchTitleLeave();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void fitRowsToNames();
    struct Row
    {
        QPushButton *button;
        QLabel *tick;
        QLabel *text;
    };
    void pick(const char *key, const char *analyticsValue);

    // In index order: YouTube, Jamendo, 4Shared, SoundCloud, YouTube Music.
    Row m_rows[5];
    int m_selectedIndex = 0;
    bool m_hovered = false;
};
