#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Frameless, translucent dialog with a shadow rim, an optional caption bar,
// a drag band at the top, optional edge resizing and a fixed Esc/Enter policy.
// Derived dialogs build their form into m_mainFrame.
class BaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BaseDialog(QWidget *parent = nullptr, bool shadow = true);
    ~BaseDialog() override;

    void setCaptionVisible(bool visible);
    // The frameless pop-up's usual set-up: no caption, and the top `height`
    // pixels drag the dialog.
    void setDragBand(int height);
    void setTitle(const QString &text);
    void setCaptionHeight(int height);
    void setMovable(bool movable);
    void setDoubleClickMaximize(bool on);
    void setEscEnterEnabled(bool on);
    void setResizable(bool on);
    void setBorderRadius(int radius);
    void adjustToContent();
    void setContentSize(int width, int height);
    QRect contentGeometry() const;
    void setMaskLayerVisible(bool visible, bool transparent = false);
    void setShadowEffect(QWidget *widget, double opacity);

    // Maximised by maximizedOrNormalWindow (or by the window system).
    bool isMaximizedState() const;
    int captionHeight() const { return m_captionHeight; }
    bool isDragging() const { return m_dragging; }
    bool isResizing() const { return m_resizing; }
    int resizeEdges() const { return m_resizeEdges; }
    QWidget *maskLayer() const { return m_maskLayer; }

    static void centerWidget(QWidget *widget, bool onScreen = false);

    // Edge bits of a resize drag.
    enum Edge { EdgeRight = 1, EdgeBottom = 2, EdgeLeft = 4, EdgeTop = 8 };

public slots:
    void maximizedOrNormalWindow();
    void minimizedWindow();
    void onCaptionCloseBtnClick();

signals:
    void windowShowState(bool showmax);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    QFrame *m_mainFrame = nullptr;

private:
    int shadowMargin() const;
    int visibleCaptionHeight() const;
    void updateCursorShape(const QPoint &globalPos);
    void resizeTo(const QPoint &globalPos);
    void dragTo(const QPoint &globalPos);

    QWidget *m_centralWidget = nullptr;
    QVBoxLayout *m_centralLayout = nullptr;
    bool m_resizable = false;
    bool m_resizing = false;
    int m_resizeEdges = 0;
    QPoint m_pressPos;
    QRect m_pressGeometry;
    bool m_movable = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_doubleClickMaximize = false;
    int m_captionHeight = 30;
    QLabel *m_captionLabel = nullptr;
    QLabel *m_logoLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    bool m_captionVisible = true;
    bool m_escEnterEnabled = false;
    bool m_shadow = true;
    QWidget *m_maskLayer = nullptr;
    int m_borderRadius = 0;
    bool m_maximized = false;
    QRect m_normalGeometry;
};
