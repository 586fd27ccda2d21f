#pragma once

#include <QWidget>

class Button;
class QLabel;
class StdLoading;

// Footer under a result list while more pages may follow: a spinner while
// the next page loads, else Retry.
class SearchListNextWd : public QWidget
{
    Q_OBJECT
public:
    explicit SearchListNextWd(QWidget *parent = nullptr);

    void showLoading();
    void showRetry();
    // Set: no further page is asked for at the list's bottom.
    void setNoMore(bool noMore);
    bool isNoMore() const { return m_noMore; }
    bool isLoadingShown() const;
    bool isRetryShown() const;

signals:
    void sRetry();

public slots:
    void onRetryBtnClicked();
    void onRetryBtnEnter();
    void onRetryBtnLeave();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    bool m_noMore = false;
    StdLoading *m_loading;
    Button *m_retryBtn;
    QLabel *m_retryIcon;
    QLabel *m_retryTitle;
};
