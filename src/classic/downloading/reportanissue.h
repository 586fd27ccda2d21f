#pragma once

#include "widgets/basedialog.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace Ui {
class ReportAnIssue;
}

// The issue report of a failed download: a fixed report of the failure
// (product, system, error code, link, format, quality, country and city), an
// optional description and a contact address, posted as one form to the
// maker's feedback endpoint. The outcome shows inside the dialog, which stays
// open. Its opener owns it.
class ReportAnIssue : public BaseDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxDescription = 1000;
    static constexpr int kDefaultReplyTimeoutMs = 30000;

    explicit ReportAnIssue(QWidget *parent);
    ~ReportAnIssue() override;

    void setErrorInfo(int errorCode, const QString &link);
    void setFormat(const QString &format);
    void setQuality(int quality);

    QString reportText() const;
    // The posted form, every value percent-encoded.
    QByteArray formBody(const QString &description, const QString &email) const;
    static QString feedbackUrl();
    static bool isValidEmail(const QString &email);

    // Starts the one country and city lookup of the program run; its result
    // goes into the reports and to the account.
    static void startLocationLookup();
    static void setReportLocation(const QString &country, const QString &city);
    // Test seam; the default stays kDefaultReplyTimeoutMs.
    static void setReplyTimeoutMs(int ms);

public slots:
    void onCloseBtnClicked();
    void onSubmitBtnClicked();
    void onNetworkFinished(QNetworkReply *reply);
    void onSearchEditChanged(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    QString productText(bool forBody) const;
    void refreshReport();
    void sendReport();
    void endSending(const QString &error);
    void applySubmitLook(bool brand);
    void limitDescription();

    Ui::ReportAnIssue *m_ui;
    int m_errorCode = 0;
    QString m_link;
    QString m_format;
    int m_quality = 0;
    QNetworkAccessManager *m_network;
};
