#pragma once

#include <QFrame>
#include <QMap>
#include <QString>

class QCheckBox;

namespace Ui {
class generalSettingFrame;
}

// The "General" page of the settings window: the save folder, the size of
// the embedded browser's cache with a link that clears it, starting with the
// desktop session and, for sibling brands only, hiding adult sites. Every
// action takes effect at once; save() stores what is still left.
//
// Behind it, never made current, the page of tag options: where tags come
// from, keeping existing tags, locks on single fields and saving to a new
// file in a folder of its own. Its choices are stored as they are made.
class GeneralSetting : public QFrame
{
    Q_OBJECT
public:
    explicit GeneralSetting(QWidget *parent = nullptr);
    ~GeneralSetting() override;

    virtual bool isChanged();
    virtual void save();

    // The height the shown page needs: the stack would ask every page, and
    // the tag page, never shown, would lengthen the scroll area.
    int heightForWidth(int width) const override;

public slots:
    void onChangeLocationBtnClicked();
    void onAutoSystemStartup(bool bFlag);
    void onShowAdult(bool bFlag);
    // Clears the cache and shows how much it freed.
    void onClearWebCache();
    // Stores every tag switch and field lock, "yes" or "no", and lets the
    // folder row follow the new-file switch.
    void onLockID3Field();
    void onTagSourceChanged(int index);
    void onChangeNewFilePathClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void loadSettings();
    void initStyle();
    void showLocation();
    void initTagPage();
    void showNewFilePath(const QString &path);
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
    // Settings key to its switch on the tag page.
    QMap<QString, QCheckBox *> m_id3FieldLocks;
};
