#pragma once

#include <QFrame>

namespace Ui {
class LoadingWd;
}
class StdLoading;

// Translucent overlay with a running spinner in its middle; a dialog lays it
// over its content while a request runs.
class LoadingWd : public QFrame
{
    Q_OBJECT
public:
    explicit LoadingWd(QWidget *parent = nullptr);
    ~LoadingWd() override;

    StdLoading *spinner() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui::LoadingWd *m_ui;
};
