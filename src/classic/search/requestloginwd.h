#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

// Panel a results page shows in place of its results when the source site
// refuses the request: a login page with Login, or a no-access page. The
// page decides when and with which texts.
class RequestLoginWd : public QWidget
{
    Q_OBJECT
public:
    explicit RequestLoginWd(QWidget *parent = nullptr);

    void showLoginPage(bool login);
    bool isLoginPageShown() const;
    void setLoginTitle(const QString &text);
    void setNoAccessTexts(const QString &first, const QString &second);
    void applyBrandTexts();
    void setMixcloudHintVisible(bool visible);

signals:
    void sLogin();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateDefaults();

    QStackedWidget *m_stack;
    QLabel *m_loginTitle;
    QLabel *m_loginLine1;
    QLabel *m_loginLine2;
    QLabel *m_mixcloud;
    QPushButton *m_loginBtn;
    QLabel *m_noAccessTitle;
    QLabel *m_noAccessLine1;
    QLabel *m_noAccessLine2;
};
