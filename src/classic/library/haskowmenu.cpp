/*
 * A pop-up of four tool buttons. Each button reports its tool as an index 0 to 3 through
 * sAddConverter and closes. Losing focus reports sClose and closes instead. The form's button
 * names do not match the tools they start.
 */
#include "classic/library/haskowmenu.h"

#include "classic/library/popupchoice.h"

#include "ui_haskowmenu.h"


namespace {
constexpr int kFixedHeight = 156;
} // namespace

HaskowMenu::HaskowMenu(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::haskow_menuClass)
{
    setUpRowMenu(this, [this] { m_ui->setupUi(m_mainFrame); });

    // The play, add-playlist, file-location and open-link buttons of the form start the converter,
    // compressor, trimmer and merger in that order.
    connect(m_ui->downloadedMenuPlayBtn, &QPushButton::clicked, this, &HaskowMenu::onAddConverter);
    connect(m_ui->downloadedMenuAddPlaylistBtn, &QPushButton::clicked, this, &HaskowMenu::onAddCompressor);
    connect(m_ui->downloadedMenuFileLocationBtn, &QPushButton::clicked, this, &HaskowMenu::onAddTrimmer);
    connect(m_ui->downloadedMenuOpenLinkBtn, &QPushButton::clicked, this, &HaskowMenu::onAddMerger);
}

HaskowMenu::~HaskowMenu()
{
    delete m_ui;
}

void HaskowMenu::setMergerVisible(bool visible)
{
    m_ui->downloadedMenuOpenLinkBtn->setVisible(visible);
    // The height is fixed at 156 px on every call, whether the merger is shown or hidden.
    setFixedHeight(kFixedHeight);
}

void HaskowMenu::onAddConverter()
{
    choose(0);
}

void HaskowMenu::onAddCompressor()
{
    choose(1);
}

void HaskowMenu::onAddTrimmer()
{
    choose(2);
}

void HaskowMenu::onAddMerger()
{
    choose(3);
}

void HaskowMenu::choose(int index)
{
    // The index reaches DownloadedOperateWd::onHaskowMenu, which uses it to pick the tool type.
    reportAndClose(this, &HaskowMenu::sAddConverter, index);
}

void HaskowMenu::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    reportAndClose(this, &HaskowMenu::sClose);
}
