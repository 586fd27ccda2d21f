/*
 * Holds four pictures for a push button, and a non-checkable button counts as unchecked. The
 * setters only store a picture, so it shows from the next enter, leave or toggle.
 */
#pragma once

#include <QPixmap>
#include <QPushButton>

// A push button that swaps among four pictures by hover and checked state.
class StdIconHoverButton : public QPushButton
{
    Q_OBJECT
public:
    explicit StdIconHoverButton(QWidget *parent = nullptr);

    void setNormalPixmap(const QPixmap &pixmap) { m_normal = pixmap; }
    void setCheckedPixmap(const QPixmap &pixmap) { m_checked = pixmap; }
    void setHoverPixmap(const QPixmap &pixmap) { m_hover = pixmap; }
    void setCheckedHoverPixmap(const QPixmap &pixmap) { m_checkedHover = pixmap; }

public slots:
    void onToggled(bool bToggled);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool checkedState() const { return isCheckable() && isChecked(); }

    QPixmap m_normal;
    QPixmap m_checked;
    QPixmap m_hover;
    QPixmap m_checkedHover;
};
