#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class filterItemBtnClass;
}

// One chip of the site-filter popup: the name of a filter the searched site
// offers; a click reports the site's URL for it.
class filterItemBtn : public QWidget
{
    Q_OBJECT
public:
    enum State { Selected = 0, Normal = 1, Disabled = 2 };

    explicit filterItemBtn(QWidget *parent = nullptr);
    ~filterItemBtn() override;

    void setText(const QString &text);
    QString text() const;
    void setState(int state);
    int state() const { return m_state; }
    void setUrl(const QString &url) { m_url = url; }
    QString url() const { return m_url; }

signals:
    void sClicked(QString url);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyLooks(const char *background, const char *color);

    Ui::filterItemBtnClass *m_ui;
    QString m_url;
    int m_state = Normal;
    bool m_hover = true;
};
