/*
 * Declares the video section header; its form object is created in the constructor and deleted in
 * the destructor.
 */
#pragma once

#include <QWidget>

namespace Ui {
class SearchListItemVideoWd;
}

// Section header "Video" above a quality list.
class SearchListItemVideoWd : public QWidget
{
    Q_OBJECT
public:
    explicit SearchListItemVideoWd(QWidget *parent = nullptr);
    ~SearchListItemVideoWd() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::SearchListItemVideoWd *m_ui;
};
