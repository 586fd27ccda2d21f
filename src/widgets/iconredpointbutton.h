/*
 * Declares a push button that holds four state pictures, each set through a plain setter, plus a
 * child widget used as the marker. The event handlers read the pictures directly, so a picture not
 * yet set shows as an empty icon.
 */
#pragma once

#include <QPixmap>
#include <QPushButton>

// Push button whose icon follows hover, press and enabled state, with an
// optional round marker at its top right.
class IconRedPointButton : public QPushButton
{
    Q_OBJECT
public:
    explicit IconRedPointButton(QWidget *parent = nullptr);

    void setNormalPixmap(QPixmap pixmap) { m_normal = pixmap; }
    void setHoverPixmap(QPixmap pixmap) { m_hover = pixmap; }
    void setDisabledPixmap(QPixmap pixmap) { m_disabled = pixmap; }
    void setPressedPixmap(QPixmap pixmap) { m_pressed = pixmap; }
    void setRedPoint(bool visible, QRect rect);
    QWidget *redPoint() { return &m_point; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_disabled;
    QPixmap m_pressed;
    // Filled on press and read on release.
    QPixmap m_saved;
    // A child of the button, hidden until setRedPoint shows it; redPoint hands it out for direct
    // styling.
    QWidget m_point;
    // Stays 99 until the first resize replaces it with the width minus 12.
    int m_pointX = 99;
};
