/*
 * Row pop-up menu: the constructor builds the form inside the dialog's frame and wires each button
 * to a slot that raises the matching signal and closes the menu. Three setters show or hide
 * entries and each sets a fixed height; focusOutEvent treats losing focus as a close.
 */
#include "classic/library/downloadedmenu.h"

#include "classic/library/popupchoice.h"

#include "ui_downloadedmenu.h"


namespace {
// Fixed menu heights for the different entry sets.
constexpr int kHeightWithoutOneEntry = 246;
constexpr int kHeightWithLinks = 280;
constexpr int kHeightWithoutLinks = 260;
} // namespace

DownloadedMenu::DownloadedMenu(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::DownloadedMenu)
{
    // The form is built inside m_mainFrame through setUpRowMenu, not on the dialog itself.
    setUpRowMenu(this, [this] { m_ui->setupUi(m_mainFrame); });

    connect(m_ui->downloadedMenuPlayBtn, &QPushButton::clicked, this, &DownloadedMenu::onPlayClicked);
    connect(m_ui->downloadedMenuAddPlaylistBtn, &QPushButton::clicked, this, &DownloadedMenu::onAddPlaylistClicked);
    connect(m_ui->downloadedMenuFileLocationBtn, &QPushButton::clicked, this, &DownloadedMenu::onFileLocationClicked);
    connect(m_ui->downloadedMenuOpenLinkBtn, &QPushButton::clicked, this, &DownloadedMenu::onOpenLinkClicked);
    connect(m_ui->downloadedMenuCopyLinkBtn, &QPushButton::clicked, this, &DownloadedMenu::onCopyLinkClicked);
    connect(m_ui->downloadedMenuFenwoldBtn, &QPushButton::clicked, this, &DownloadedMenu::onOpenLinkFenwoldClicked);
    connect(m_ui->downloadedMenuCopyLrcBtn, &QPushButton::clicked, this, &DownloadedMenu::onOpenLinkLrcClicked);
    connect(m_ui->downloadedMenuDeleteBtn, &QPushButton::clicked, this, &DownloadedMenu::onDeleteClicked);
}

DownloadedMenu::~DownloadedMenu()
{
    delete m_ui;
}

// The height does not depend on visible, and the setter called last decides it. Example:
// setProductLinksVisible(true) followed by setAddPlaylistVisible(false) leaves 246, not 280.
void DownloadedMenu::setAddPlaylistVisible(bool visible)
{
    m_ui->downloadedMenuAddPlaylistBtn->setVisible(visible);
    setFixedHeight(kHeightWithoutOneEntry);
}

void DownloadedMenu::setPlayVisible(bool visible)
{
    m_ui->downloadedMenuPlayBtn->setVisible(visible);
    setFixedHeight(kHeightWithoutOneEntry);
}

// Both product links show or hide together, and the height follows: 280 with them, 260 without.
void DownloadedMenu::setProductLinksVisible(bool visible)
{
    m_ui->downloadedMenuFenwoldBtn->setVisible(visible);
    m_ui->downloadedMenuCopyLrcBtn->setVisible(visible);
    setFixedHeight(visible ? kHeightWithLinks : kHeightWithoutLinks);
}

// Each entry reports before the menu closes.
void DownloadedMenu::onPlayClicked()
{
    reportAndClose(this, &DownloadedMenu::sPlay);
}

void DownloadedMenu::onAddPlaylistClicked()
{
    reportAndClose(this, &DownloadedMenu::sAddPlaylist);
}

void DownloadedMenu::onFileLocationClicked()
{
    reportAndClose(this, &DownloadedMenu::sFileLocation);
}

void DownloadedMenu::onOpenLinkClicked()
{
    reportAndClose(this, &DownloadedMenu::sOpenLink);
}

void DownloadedMenu::onCopyLinkClicked()
{
    reportAndClose(this, &DownloadedMenu::sCopyLink);
}

void DownloadedMenu::onOpenLinkFenwoldClicked()
{
    reportAndClose(this, &DownloadedMenu::sOpenLinkFenwold);
}

void DownloadedMenu::onOpenLinkLrcClicked()
{
    reportAndClose(this, &DownloadedMenu::sOpenLinkLrc);
}

void DownloadedMenu::onDeleteClicked()
{
    reportAndClose(this, &DownloadedMenu::sDelete);
}

// The base handler runs first; then losing focus counts as a dismissal and reports sClose, so the
// row learns of a close that no entry caused.
void DownloadedMenu::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    reportAndClose(this, &DownloadedMenu::sClose);
}
