#pragma once

#include <QWidget>

namespace Ui {
class NetworkError;
}
class StdLoading;

// White panel saying the network is unreachable, with a Retry button that
// shows a spinner until the owner reports the attempt has ended.
class NetworkError : public QWidget
{
    Q_OBJECT
public:
    explicit NetworkError(QWidget *parent = nullptr);
    ~NetworkError() override;

    void hideLoading();
    StdLoading *spinner() const;

signals:
    void sRetry();

public slots:
    void onRetryButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setLoadingVisible(bool visible);

    Ui::NetworkError *m_ui;
};
