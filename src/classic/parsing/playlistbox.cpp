/*
 * Asks whether links inside a playlist are fetched whole or as single clips. The playlist button
 * accepts and the clip button rejects, so the caller reads the answer from exec(). setUrl either
 * shows one link, elided to fit, which opens when clicked, or swaps in a general question for
 * several links.
 */
#include "classic/parsing/playlistbox.h"

#include "classic/parsing/parsingstyle.h"
#include "common/desktoputils.h"
#include "ui_playlistbox.h"
#include "widgets/textmetrics.h"

namespace {
// With the caption hidden this only sizes the drag band: the whole dialog.
const int kDragBandHeight = 500;
const int kCornerRadius = 16;
const int kUrlWidth = 420;
// %1 and %2 are the normal and hover backgrounds. The rule is appended to each button's own sheet,
// so the form's rules are kept.
const char kButtonSheet[] = "QPushButton { background: %1; border-radius: 8px; font-size: 16px; font-weight: 400; "
                            "color: #FFFFFF; padding: 0 15px; }QPushButton:hover { background: %2; }";
} // namespace

PlaylistBox::PlaylistBox(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::PlaylistBox)
{
    // Dialog and popup bits together make a frameless tool window.
    setWindowFlags(windowFlags() | Qt::Popup);
    setDragBand(kDragBandHeight);
    m_ui->setupUi(m_mainFrame);
    adjustToContent();
    setBorderRadius(kCornerRadius);
    centerWidget(this);

    const QString sheet = QString(kButtonSheet).arg(kDialogAccent, kDialogAccentHover);
    m_ui->showPlaylistBtn->setStyleSheet(m_ui->showPlaylistBtn->styleSheet() + sheet);
    m_ui->showClipBtn->setStyleSheet(m_ui->showClipBtn->styleSheet() + sheet);
    // The link stays hidden until setUrl is given a non-empty link.
    m_ui->urlText->setVisible(false);

    connect(m_ui->showPlaylistBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->showClipBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->urlText, &StdLabel::sClicked, this, &PlaylistBox::onUrlTextClicked);
}

PlaylistBox::~PlaylistBox()
{
    delete m_ui;
}

void PlaylistBox::setUrl(const QString &url)
{
    // An empty link changes only the message and leaves m_url as it was; a non-empty link keeps
    // the form's own message.
    if (url.isEmpty()) {
        m_ui->msgText->setText(tr("Some links are individual videos within a playlist. Would yould you like to "
                                  "download the whole playlist or only the clip?"));
    } else {
        m_url = url;
        // The form's sheet sets the link's font; it applies only once polished.
        m_ui->urlText->ensurePolished();
        m_ui->urlText->setText(elideTextMiddle(url, m_ui->urlText->font(), kUrlWidth));
    }
    m_ui->urlText->setVisible(!url.isEmpty());
}

void PlaylistBox::onUrlTextClicked()
{
    if (!m_url.isEmpty())
        openUrl(m_url);
}
