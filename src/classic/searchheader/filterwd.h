#pragma once

#include <QList>
#include <QWidget>

class filterItemBtn;
class QJsonObject;
namespace Ui {
class filterWdClass;
}

// Pop-up with the site's own search filters as chips in three groups. It
// lives for one opening: the chips take their states from the search reply
// handed over when it opens, and a click runs the search again with the
// chip's filter.
class filterWd : public QWidget
{
    Q_OBJECT
public:
    explicit filterWd(QWidget *parent = nullptr);
    ~filterWd() override;

    // Applies the "data"."fit" list of a search reply to the chips.
    void setFilterData(const QString &replyText);
    QList<filterItemBtn *> chips() const { return m_chips; }

public slots:
    void onFilterClicked(QString strFilter);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void enterEvent(QEvent *event) override;

private:
    void applyFilterItem(const QJsonObject &filter);

    Ui::filterWdClass *m_ui;
    QList<filterItemBtn *> m_chips;
};
