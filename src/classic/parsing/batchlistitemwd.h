#pragma once

#include "classic/parsing/batchrowbase.h"

namespace Ui {
class BatchListItemWd;
}

// A checkable row of the batch page for an ordinary result: duration on the
// thumbnail, views and date below the title.
class BatchListItemWd : public BatchRowBase
{
    Q_OBJECT
public:
    explicit BatchListItemWd(QWidget *parent = nullptr);
    ~BatchListItemWd() override;

    void setViews(const QString &text);
    void setBit(int bit) { m_bit = bit; }
    int bit() const { return m_bit; }
    QString views() const { return m_views; }

    void retranslate() override;

protected:
    void showTexts() override;

private:
    Ui::BatchListItemWd *m_ui;
    int m_bit = 0;
    QString m_views;
};
