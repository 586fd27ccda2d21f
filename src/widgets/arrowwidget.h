#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

// Rounded accent-coloured box with an arrow on one side and a centred text.
// A click hides it until the owner allows it again.
class ArrowWidget : public QWidget
{
    Q_OBJECT
public:
    enum Direction { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    explicit ArrowWidget(QWidget *parent = nullptr);

    void setCanShow(bool canShow);
    bool canShow() const { return m_canShow; }
    bool isClosedByUser() const { return m_closedByUser; }
    void setText(const QString &text);
    QString text() const;
    void setTextStyleSheet(const QString &styleSheet);
    void setDirection(int direction) { m_direction = direction; }
    void setArrowPosition(int position) { m_arrowPosition = position; }
    void setArrowSize(int width, int height);
    void setCornerRadius(int radius) { m_radius = radius; }
    void setAutoClose(bool autoClose) { m_autoClose = autoClose; }
    void setMargins(int left, int top, int right, int bottom);
    // The outline painted: body and arrow.
    QPainterPath shapePath() const;

public slots:
    void setVisible(bool visible) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_closedByUser = false;
    bool m_canShow = false;
    int m_arrowPosition = 50;
    int m_arrowWidth = 15;
    int m_arrowHeight = 10;
    int m_radius = 15;
    int m_direction = Right;
    QLabel *m_label = nullptr;
    bool m_autoClose = true;
    QTimer m_closeTimer;
};
