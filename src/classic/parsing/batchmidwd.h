#pragma once

#include "app/languagenotify.h"

#include <QFrame>

namespace Ui {
class BatchMidWd;
}

// The bar of the batch page: select-all and the count of checked rows.
class BatchMidWd : public QFrame, public LanguageNotify
{
    Q_OBJECT
public:
    explicit BatchMidWd(QWidget *parent = nullptr);
    ~BatchMidWd() override;

    // Without a sAllToggled: the page sets what it already knows.
    void setAllChecked(bool checked);
    bool isAllChecked() const;
    void setSelectedCount(int selected, int total);
    QString countText() const;

    void retranslate() override {}

signals:
    void sAllToggled(bool bToggled);

public slots:
    void onAllBtnToggled(bool bToggled);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::BatchMidWd *m_ui;
};
