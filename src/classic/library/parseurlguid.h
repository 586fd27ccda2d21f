#pragma once

#include <QWidget>

namespace Ui {
class parse_url_guidClass;
}

// The "Click to paste URL(s)" card. A press anywhere on it feeds the message
// that asks for the paste-links dialog into the local message channel, as if
// the channel's peer had sent it.
class ParseUrlGuid : public QWidget
{
    Q_OBJECT
public:
    explicit ParseUrlGuid(QWidget *parent = nullptr);
    ~ParseUrlGuid() override;

signals:
    void sClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui::parse_url_guidClass *m_ui;
};
