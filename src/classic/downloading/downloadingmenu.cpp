/*
 * A frameless pop-up of three buttons for a queue row. Each button emits its own signal and then
 * closes the menu. Losing the focus while visible emits sClose and closes it as well.
 */
#include "classic/downloading/downloadingmenu.h"

#include "ui_downloadingmenu.h"

#include "widgets/textmetrics.h"

#include <QFrame>

namespace {
constexpr int kWidth = 186;
constexpr int kHeightWithEnd = 143;
constexpr int kHeightWithoutEnd = 96;
} // namespace

DownloadingMenu::DownloadingMenu(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::DownloadingMenu)
{
    // A row builds a menu per right click; a closed one has no further use.
    setAttribute(Qt::WA_DeleteOnClose);
    setCaptionHeight(0);
    setCaptionVisible(false);
    m_ui->setupUi(m_mainFrame);
    setBorderRadius(6);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);

    connect(m_ui->download_end_btn, &QPushButton::clicked, this, &DownloadingMenu::onEndBtnClick);
    connect(m_ui->copyLinkBtn, &QPushButton::clicked, this, &DownloadingMenu::onCopyLinkClicked);
    connect(m_ui->openLinkBtn, &QPushButton::clicked, this, &DownloadingMenu::onOpenLinkClicked);
}

DownloadingMenu::~DownloadingMenu()
{
    delete m_ui;
}

void DownloadingMenu::setEndItemVisible(bool visible)
{
    m_ui->download_end_btn->setVisible(visible);
    // The height leaves room for the End Download button only when that button is shown.
    resize(kWidth, visible ? kHeightWithEnd : kHeightWithoutEnd);
    const int textWidth = textPixelWidth(m_ui->openLinkBtn->text(), m_ui->openLinkBtn->font());
    // Widens the menu when the Open Link text needs it. A 90-pixel text gives 190 > 186, so the
    // width becomes 200; shorter texts keep 186.
    setFixedWidth(textWidth + 100 > kWidth ? textWidth + 110 : kWidth);
}

void DownloadingMenu::onEndBtnClick()
{
    emit sEndClicked();
    close();
}

void DownloadingMenu::onOpenLinkClicked()
{
    emit sOpenLink();
    close();
}

void DownloadingMenu::onCopyLinkClicked()
{
    emit sCopyLink();
    close();
}

void DownloadingMenu::focusOutEvent(QFocusEvent *event)
{
    BaseDialog::focusOutEvent(event);
    // A focus loss that arrives once the menu is already hidden emits nothing, so only a visible
    // menu reports sClose.
    if (!isVisible())
        return;
    emit sClose();
    close();
}
