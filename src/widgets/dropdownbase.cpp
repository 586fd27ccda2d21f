/*
 * Provides what the drop-downs share. The constructor installs a shared style that opens lists
 * below the box and makes the box and pop-up window translucent and frameless. It also turns off
 * the combo animation for the whole application and caps visible rows at six. buildRow, called by
 * subclasses, lays an icon label and an arrow label over the box and puts in a ComboView.
 * mousePressEvent and hidePopup keep m_popupOpen and the arrow picture in step, and setStyleSheet
 * passes each sheet through the subclass's composeStyleSheet.
 */
#include "widgets/dropdownbase.h"

#include "widgets/comboview.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {
// Styles such as Fusion open a non-editable combo's list over the box with
// every item in it; the program's drop-downs open below with at most six rows.
class ListBelowStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Returning 0 makes the combo use a plain list pop-up, for which setMaxVisibleItems takes
        // effect.
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle *listBelowStyle()
{
    // One style instance serves every drop-down and is parented to the application. The QPointer
    // lets a new one be made if that instance is ever destroyed.
    static QPointer<QStyle> style;
    if (!style) {
        style = new ListBelowStyle;
        style->setParent(qApp);
    }
    return style;
}
} // namespace

DropdownBase::DropdownBase(QWidget *parent)
    : QComboBox(parent)
{
    setStyle(listBelowStyle());
    setAttribute(Qt::WA_TranslucentBackground);
    QWidget *container = popupContainer();
    // Popup closes the list on outside clicks; frameless, no-shadow and translucent settings let
    // rounded list corners show.
    container->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    container->setAttribute(Qt::WA_TranslucentBackground);
    // Affects the whole application, not just this box.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    setMaxVisibleItems(6);
}

QWidget *DropdownBase::popupContainer() const
{
    return view()->window();
}

void DropdownBase::buildRow(const QMargins &margins, const QSize &iconSize, const QSize &arrowSize, bool arrowScaled)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(margins);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(iconSize);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->hide();
    m_layout->addWidget(m_iconLabel);
    m_layout->addStretch();
    m_arrowLabel = new QLabel(this);
    m_arrowLabel->setFixedSize(arrowSize);
    m_arrowLabel->setScaledContents(arrowScaled);
    m_layout->addWidget(m_arrowLabel);
    m_popupOpen = false;
    // The combo takes ownership of the new view.
    setView(new ComboView);
}

void DropdownBase::setArrowPictures(const QPixmap &closed, const QPixmap &open)
{
    m_closedArrow = closed;
    m_openArrow = open;
    // Shows the closed picture at once, since the box starts closed.
    m_arrowLabel->setPixmap(closed);
}

void DropdownBase::setIcon(const QPixmap &pixmap)
{
    m_iconLabel->show();
    m_iconLabel->setPixmap(pixmap);
}

void DropdownBase::setArrowPixmap(const QPixmap &pixmap)
{
    m_arrowLabel->setPixmap(pixmap);
}

void DropdownBase::setStyleSheet(const QString &styleSheet)
{
    QWidget::setStyleSheet(composeStyleSheet(styleSheet));
}

void DropdownBase::reapplyStyleSheet()
{
    // Reads the current sheet back and sets it again, so composeStyleSheet runs again with the
    // current state.
    setStyleSheet(styleSheet());
}

void DropdownBase::onToggled(bool)
{
    reapplyStyleSheet();
}

void DropdownBase::hidePopup()
{
    // Only switches pictures when an open arrow exists; otherwise a picture set by setArrowPixmap
    // stays.
    if (!m_openArrow.isNull())
        m_arrowLabel->setPixmap(m_closedArrow);
    m_popupOpen = false;
    QComboBox::hidePopup();
}

void DropdownBase::mousePressEvent(QMouseEvent *event)
{
    // A press while open marks the box closed and drops focus. A press while closed marks it open
    // and shows the open arrow. QComboBox's handler then opens or closes the list.
    if (m_popupOpen) {
        m_popupOpen = false;
        clearFocus();
    } else {
        m_popupOpen = true;
        if (!m_openArrow.isNull())
            m_arrowLabel->setPixmap(m_openArrow);
    }
    QComboBox::mousePressEvent(event);
}

void DropdownBase::wheelEvent(QWheelEvent *)
{
    // The wheel never changes the choice.
}

void DropdownBase::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Clearing the icon keeps the closed box from drawing the current item's icon; the icon label
    // shows one instead.
    option.currentIcon = QIcon();
    option.iconSize = QSize();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
