#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace Ui {
class FilterList;
}

// Popup under the results title bar that narrows a keyword search by video
// duration and upload date. Index 0 of each group means "All".
class FilterList : public QFrame
{
    Q_OBJECT
public:
    explicit FilterList(QWidget *parent = nullptr);
    ~FilterList() override;

    // Store and restyle one group; silent, so owners can reset the choice.
    void setDurationIndex(int index);
    void setDateIndex(int index);
    int durationIndex() const { return m_durIndex; }
    int dateIndex() const { return m_dateIndex; }
    // Only while shown does a choice count as in force.
    bool isFilterActive() const;

signals:
    void sUseDurationAndDate(int durIndex, int dateIndex);
    // Asks the list to close unless the pointer is over it.
    void sSearchTitleLeave();

public slots:
    void onDurAllBtnClicked();
    void onDurUnder4BtnClicked();
    void onDur4to20BtnClicked();
    void onDurOver20BtnClicked();
    void onDateAllBtnClicked();
    void onDateWeekBtnClicked();
    void onDateMonthBtnClicked();
    void onDateYearBtnClicked();
    void onSearchTitleLeave();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Option
    {
        QLabel *check;
        QLabel *text;
    };
    void restyle(const Option (&group)[4], int index);
    void choose(bool duration, int index, const char *analyticsValue);

    Ui::FilterList *m_ui;
    int m_durIndex = 0;
    int m_dateIndex = 0;
    bool m_pointerInside = false;
    Option m_durOptions[4];
    Option m_dateOptions[4];
};
