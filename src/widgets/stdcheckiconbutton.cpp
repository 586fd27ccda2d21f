/*
 * Draws a checkable push button as a check box: a child label, placed at the left by a layout on
 * the button itself, shows the checked or unchecked picture, and style-sheet padding pushes the
 * button's own text to the right. The overridden setStyleSheet always adds the built-in colour
 * rules and size rules worked out from m_iconSize. Toggling and resizing both re-run it on the
 * current sheet, so the picture, the [checked] rule and the sizes stay in step.
 */
#include "widgets/stdcheckiconbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace {
const char kBaseRules[] = "StdCheckIconButton { border: 0; color: #707070; background-color: #fff; } "
                          "StdCheckIconButton[checked=\"true\"] { padding-bottom: 0; } "
                          "StdCheckIconButton:hover { color: #818181; } ";
const char kSizeRules[] = "StdCheckIconButton{ padding-left: %1px; text-align: left; font-size: %2px; } ";
} // namespace

StdCheckIconButton::StdCheckIconButton(QWidget *parent)
    : QPushButton(parent)
    , m_unchecked(":/image/paste_url/checkbox.png")
    , m_checked(":/image/paste_url/zintra/checkbox_checked.png")
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCheckable(true);
    setStyleSheet(QString());

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(m_iconSize, m_iconSize);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setPixmap(m_unchecked);
    // The text starts after the picture, so the picture keeps to the left.
    m_layout->addWidget(m_iconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);

    connect(this, &QPushButton::toggled, this, &StdCheckIconButton::onToggled);
}

void StdCheckIconButton::setPixmaps(const QPixmap &unchecked, const QPixmap &checked)
{
    m_unchecked = unchecked;
    m_checked = checked;
    m_iconLabel->setPixmap(isChecked() ? m_checked : m_unchecked);
}

void StdCheckIconButton::setStyleSheet(const QString &styleSheet)
{
    QString result = styleSheet;
    if (!styleSheet.contains(kBaseRules))
        result = kBaseRules + styleSheet;
    // With the default height of 30, padding-left is 30*2/3+6 = 26px and font-size is 30*3/5 =
    // 18px.
    const QString sizeRules = QString(kSizeRules).arg(m_iconSize * 2 / 3 + 6).arg(m_iconSize * 3 / 5);
    if (!styleSheet.contains(sizeRules))
        result += sizeRules;
    QWidget::setStyleSheet(result);
}

void StdCheckIconButton::onToggled(bool checked)
{
    m_iconLabel->setPixmap(checked ? m_checked : m_unchecked);
    // The [checked] rule is evaluated only when a sheet is applied.
    setStyleSheet(styleSheet());
}

void StdCheckIconButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    // The picture is kept square at the button's full height, and the size rules follow it.
    m_iconSize = event->size().height();
    m_iconLabel->setFixedSize(m_iconSize, m_iconSize);
    setStyleSheet(styleSheet());
}
