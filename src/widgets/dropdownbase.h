#pragma once

#include <QComboBox>
#include <QPixmap>

class QHBoxLayout;
class QLabel;

// What the program's drop-downs share: a translucent frameless pop-up holding
// a ComboView, a closed box that never draws an item icon, no wheel, an icon
// label at the left and an arrow label at the right that may point up while
// the pop-up is open. Subclasses add their own style sheet rules.
class DropdownBase : public QComboBox
{
    Q_OBJECT
public:
    explicit DropdownBase(QWidget *parent = nullptr);

    void setIcon(const QPixmap &pixmap);
    void setArrowPixmap(const QPixmap &pixmap);
    bool isPopupOpen() const { return m_popupOpen; }
    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *arrowLabel() const { return m_arrowLabel; }
    QWidget *popupContainer() const;

    void hidePopup() override;

public slots:
    // Merges the drop-down's own rules into the sheet; the drop-downs' own
    // code always applies sheets through here.
    void setStyleSheet(const QString &styleSheet);
    void onToggled(bool checked);

protected:
    // Builds the row over the box: icon label, stretch, arrow label.
    void buildRow(const QMargins &margins, const QSize &iconSize, const QSize &arrowSize, bool arrowScaled);
    // Arrow pictures shown while closed and while open; a null open picture
    // keeps the closed one in place.
    void setArrowPictures(const QPixmap &closed, const QPixmap &open);
    virtual QString composeStyleSheet(const QString &styleSheet) const = 0;
    void reapplyStyleSheet();

    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    int m_size = 30;
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_arrowLabel = nullptr;
    bool m_popupOpen = false;
    QPixmap m_closedArrow;
    QPixmap m_openArrow;
};
