/*
 * Side-menu sub-entry built on the shared base with a 14 px head; toggling reapplies the inherited
 * sheet so the checked rules redraw.
 */
#include "widgets/menusubbutton.h"

#include "ui_menusubbutton.h"

MenuSubButton::MenuSubButton(QWidget *parent)
    : MenuButtonBase(parent)
    , m_ui(new Ui::MenuSubButton)
{
    m_ui->setupUi(this);
    initLabels(m_ui->head, m_ui->title, m_ui->number, m_ui->tail);
}

MenuSubButton::~MenuSubButton()
{
    delete m_ui;
}

void MenuSubButton::setHeadPixmaps(const QPixmap &normal, const QPixmap &checked)
{
    m_normal = normal;
    m_checked = checked;
    // Always the normal picture, even when the entry is checked now.
    placeHead(14, normal);
}

void MenuSubButton::onToggled(bool checked)
{
    MenuButtonBase::onToggled(checked);
    reapplyStyleSheet();
}
