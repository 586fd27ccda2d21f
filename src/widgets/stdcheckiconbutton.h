#pragma once

#include <QPixmap>
#include <QPushButton>

class QHBoxLayout;
class QLabel;

// A checkable push button drawn as a check box: check picture, then text.
class StdCheckIconButton : public QPushButton
{
    Q_OBJECT
public:
    explicit StdCheckIconButton(QWidget *parent = nullptr);

    // Replaces both check pictures and shows the one for the current state.
    void setPixmaps(const QPixmap &unchecked, const QPixmap &checked);
    int iconSize() const { return m_iconSize; }

public slots:
    void setStyleSheet(const QString &styleSheet);
    void onToggled(bool checked);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_iconSize = 30;
    QPixmap m_unchecked;
    QPixmap m_checked;
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_iconLabel = nullptr;
};
