/*
 * Styles a side-menu entry from one sheet filled with three brand colours and hands its form
 * labels to the shared base. Toggling and pointer movement reset the title colour and reapply the
 * sheet, so the checked and hover rules are redrawn.
 */
#include "widgets/menubutton.h"

#include "ui_menubutton.h"
#include "widgets/kitsupport.h"

namespace {
// %1 fills the number badge background, %2 the checked background and %3 the hover background of
// an unchecked entry.
const char kSheet[] =
    "QPushButton {background:transparent; text-align: left; padding-left:57px; font-size: 14px; font-weight:400; "
    "color: #FFFFFF; border-radius:0px; line-height: 22px; } "
    "QPushButton QLabel {font-size:14px; font-weight:400; color: #5C5C5C; }"
    "QPushButton[checked= \" true \"] QLabel {color: #FFFFFF; }"
    "QPushButton #number {border-radius:3px; line-height: 13px; text-align: center; font-size:11px; font-weight:600; "
    "color: #FFFFFF; background:%1; }"
    "QPushButton:checked{ background: %2; }QPushButton:!checked:hover { background: %3; }";
const char kCheckedTitle[] = "color: #FFFFFF;";
const char kUncheckedTitle[] = "color: #5C5C5C;";
} // namespace

MenuButton::MenuButton(QWidget *parent)
    : MenuButtonBase(parent)
    , m_ui(new Ui::MenuButton)
{
    m_ui->setupUi(this);
    setStyleSheet(QString(kSheet).arg(kit::badge(), kit::accent(), kit::accentHover()));
    // Must follow setupUi, since the labels come from the form.
    initLabels(m_ui->head, m_ui->title, m_ui->number, m_ui->tail);
}

MenuButton::~MenuButton()
{
    delete m_ui;
}

void MenuButton::setHeadPixmaps(const QPixmap &normal, const QPixmap &checked)
{
    m_normal = normal;
    m_checked = checked;
    // The head is 16 px and shows the picture for the current checked state.
    placeHead(16, isChecked() ? checked : normal);
}

void MenuButton::onToggled(bool checked)
{
    MenuButtonBase::onToggled(checked);
    // The title colour is set on the label itself, on top of the button's sheet.
    m_title->setStyleSheet(checked ? kCheckedTitle : kUncheckedTitle);
    reapplyStyleSheet();
}

void MenuButton::enterEvent(QEvent *event)
{
    if (!isChecked()) {
        m_head->setPixmap(m_normal);
        m_title->setStyleSheet(kUncheckedTitle);
        reapplyStyleSheet();
    }
    QWidget::enterEvent(event);
}

void MenuButton::leaveEvent(QEvent *event)
{
    if (!isChecked()) {
        m_head->setPixmap(m_normal);
        m_title->setStyleSheet(kUncheckedTitle);
    }
    // Reapplied even when the entry is checked, unlike on enter.
    reapplyStyleSheet();
    QWidget::leaveEvent(event);
}
