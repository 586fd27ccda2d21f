#pragma once

#include "app/languagenotify.h"

#include <QDialog>

namespace Ui {
class checkupdatedlg;
}

// The update checker's own small box: a bar while a check runs, then the
// result. Created and driven by Upgrade only.
class CheckUpdateDlg : public QDialog, public LanguageNotify
{
    Q_OBJECT
public:
    enum SHOW_STATE { Checking = 1, Result = 2 };

    explicit CheckUpdateDlg(QWidget *parent = nullptr);
    ~CheckUpdateDlg() override;

    void retranslate() override;

    // Result heading: "You're up to date!", or that a newer version exists
    // that does not run on this system.
    void setUnsupportedResult(bool unsupported);
    int progress() const;
    int showState() const;
    QString tipText() const;
    QString headingText() const;

public slots:
    void setShowState(int state);
    void setProgress(int value);
    void setShowTip(const QString &text);

signals:
    void cancelCheckUpdate();

private:
    void stackTips();

    Ui::checkupdatedlg *m_ui;
    bool m_unsupported = false;
    int m_headingHeight = 0;
    int m_lineTop = 0;
    int m_lineHeight = 0;
};
