#pragma once

#include <QFrame>
#include <QString>

namespace Ui {
class generalSettingFrame;
}

// The "General" page of the settings window: the save folder, the size of
// the embedded browser's cache with a link that clears it, starting with the
// desktop session and, for sibling brands only, hiding adult sites. Every
// action takes effect at once; save() stores what is still left.
class GeneralSetting : public QFrame
{
    Q_OBJECT
public:
    explicit GeneralSetting(QWidget *parent = nullptr);
    ~GeneralSetting() override;

    virtual bool isChanged();
    virtual void save();

public slots:
    void onChangeLocationBtnClicked();
    void onAutoSystemStartup(bool bFlag);
    void onShowAdult(bool bFlag);
    // Clears the cache and shows how much it freed.
    void onClearWebCache();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void loadSettings();
    void initStyle();
    void showLocation();
    // Measures the cache folder again and shows the line with the link
    // underlined or plain.
    void showCacheLine(bool underlined);

    Ui::generalSettingFrame *m_ui;
    QString m_savedLocation;
    QString m_chosenLocation;
    bool m_showAdult = true;
    bool m_savedAutoStartup = false;
    bool m_chosenAutoStartup = false;
    QString m_cacheTextTemplate;
};
