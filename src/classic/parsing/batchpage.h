#pragma once

#include <QFrame>
#include <QJsonArray>
#include <QJsonObject>

class BatchRowBase;
class QStandardItemModel;
namespace Ui {
class BatchPage;
}

// Many search results downloaded in one go: the batch header (format,
// quality, folder), a bar with select-all and the count of checked rows, and
// one checkable row per result. Download hands the checked rows to the
// download manager as one batch request.
class BatchPage : public QFrame
{
    Q_OBJECT
public:
    explicit BatchPage(QWidget *parent = nullptr);
    ~BatchPage() override;

    // The kind of the rows the next load builds and Download reads.
    void setInstagramMode(bool on) { m_instagramMode = on; }
    bool isInstagramMode() const { return m_instagramMode; }
    void loadItems(const QJsonArray &items);

    int rowCount() const;
    BatchRowBase *row(int index) const;
    // The request Download would send for the rows checked now.
    QJsonObject batchRequest(int type, const QString &quality, const QString &path) const;

signals:
    void sClose();

public slots:
    void onDownload(int type, QString quality, QString path);
    void onAllBtnToggled(bool bToggled);
    void onBatchItemChecked(bool bToggled);

private:
    Ui::BatchPage *m_ui;
    QStandardItemModel *m_model = nullptr;
    bool m_instagramMode = false;
};
