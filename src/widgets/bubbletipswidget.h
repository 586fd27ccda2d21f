/*
 * Declares a tip bubble that is set up through setters for arrow, background, text, margins and
 * buttons, with accessors for its child label and buttons and two result signals. The widget it
 * follows is tracked through the event filter. Holding that widget in a QPointer means the pointer
 * reads null once the widget is destroyed.
 */
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// Forward declarations are enough because only pointers to these types appear here.
class QBoxLayout;
class QLabel;
class QPushButton;

// Painted speech bubble with a text and a close or OK button. Usually it
// watches a widget and shows itself next to it while the mouse is over it.
class BubbleTipsWidget : public QWidget
{
    Q_OBJECT
public:
    // Sides are numbered from 1, and setArrow and m_arrowSide take these values as plain ints.
    enum ArrowSide { ArrowLeft = 1, ArrowTop = 2, ArrowRight = 3, ArrowBottom = 4 };

    BubbleTipsWidget(QWidget *parent, bool manual);
    BubbleTipsWidget(bool hasOkButton, QWidget *parent, int reserved, bool vertical);

    void setHoverWidget(QWidget *widget);
    void setArrow(int side, double position);
    void setBackgroundColor(int red, int green, int blue, int alpha);
    void setText(const QString &text, const QColor &color, bool wordWrap);
    void setRichText(const QString &text, const QString &styleSheet);
    void setTextWidth(int width);
    void setTextFont(const QFont &font);
    void setTextAlignment(Qt::Alignment alignment);
    void setOkButton(const QString &text, const QString &styleSheet, const QSize &size);
    void setMargins(int left, int vertical, int right);
    void styleCloseButton(QPushButton *button, QBoxLayout *layout, const QSize &size);
    void showAtHoverWidget();

    QLabel *textLabel() const { return m_textLabel; }
    QPushButton *closeButton() const { return m_closeButton; }
    QPushButton *okButton() const { return m_okButton; }

signals:
    void sTipResult();
    void sOkClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void initWindow();
    QLabel *makeTextLabel();

    bool m_manual = false;
    bool m_hasOkButton = false;
    // Opaque dark grey by default.
    QColor m_background = QColor(92, 92, 92, 255);
    int m_arrowSide = ArrowBottom;
    int m_radius = 4;
    double m_arrowPosition = 0.75;
    QLabel *m_textLabel = nullptr;
    // Becomes null by itself if the followed widget is deleted, so it must be checked before use.
    QPointer<QWidget> m_hoverWidget;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QBoxLayout *m_layout = nullptr;
};
