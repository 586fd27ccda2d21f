/*
 * Declares the bar shown above a results page. It has setters for the site and for the visibility
 * of its three buttons, signals that ask for the source, filter and batch popups, and enter, leave
 * and click slots that the constructor connects to its buttons.
 */
#pragma once

#include "app/languagenotify.h"

#include <QFrame>

class Button;
class QLabel;

// Bar over a results page with the source button, "Filters" and "Batch
// Download". It only reports: the page opens the popups it asks for.
class SearchTitleWd : public QFrame, public LanguageNotify
{
    Q_OBJECT
public:
    explicit SearchTitleWd(QWidget *parent = nullptr);

    void setSourceSite(int siteType);
    void setSourceBtnVisible(bool show);
    void setFilterBtnVisible(bool show);
    void setBatchBtnVisible(bool show);
    bool isBatchBtnVisible() const;

    // Empty: texts are translated in the constructor, and again in changeEvent when
    // QEvent::LanguageChange arrives.
    void retranslate() override {}

signals:
    void sShowSourceList(bool bShow);
    void sShowFilterList(bool bShow);
    void sShowBatchList();
    void sSearchTitleLeaveEvent();

public slots:
    void onSourceBtnEnter();
    void onSourceBtnLeave();
    void onSourceBtnClicked();
    void onFilterBtnEnter();
    void onFilterBtnLeave();
    void onFilterBtnClicked();
    void onBatchBtnEnter();
    void onBatchBtnLeave();
    void onBatchBtnClicked();

protected:
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Button *m_sourceBtn;
    QLabel *m_sourceTitle;
    QLabel *m_sourceIcon;
    Button *m_filterBtn;
    QLabel *m_filterIcon;
    QLabel *m_filterTitle;
    Button *m_batchBtn;
    QLabel *m_batchIcon;
    QLabel *m_batchTitle;
};
