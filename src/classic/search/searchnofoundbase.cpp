/*
 * Builds the empty-result panels. SearchNoFoundBase lays out a picture, a title and a clickable
 * rich-text contact line near the top of the widget, and opens the help page when the contact line
 * is clicked. SearchNoFound fills them with the plain no-results texts. SearchNoFoundUrl starts
 * with an untranslated title; setSearchType() then picks a title for the search type and hides the
 * contact line for some types. Both redo their titles on a language change.
 */
#include "classic/search/searchnofoundbase.h"

#include "classic/search/searchtypes.h"
#include "engine/pages.h"
#include "widgets/stdlabel.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const char kContactColour[] = "rgba(90, 72, 243, 1)";
}

// contactHeight caps the contact line's height: SearchNoFound passes 18 for its one-line text, and
// SearchNoFoundUrl passes 40 because its text breaks onto a second line with <br/>.
SearchNoFoundBase::SearchNoFoundBase(const char *name, int contactHeight, QWidget *parent) : QWidget(parent)
{
    setObjectName(QLatin1String(name));
    resize(661, 467);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verizontalLayout_4"));
    outer->setSpacing(5);
    outer->setContentsMargins(0, 0, 0, 10);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_2"));
    frame->setMaximumHeight(248);
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    // The stretch under the frame keeps the content at the top, and the frame itself is capped at
    // 248 px high.
    outer->addStretch();
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(6);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto *centre = new QWidget(frame);
    centre->setObjectName(QStringLiteral("widget_8"));
    frameLayout->addWidget(centre);
    auto *row = new QHBoxLayout(centre);
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    auto *content = new QWidget(centre);
    content->setObjectName(QStringLiteral("widget_9"));
    content->setMaximumHeight(180);
    row->addWidget(content);
    row->addStretch();
    auto *column = new QVBoxLayout(content);
    column->setSpacing(6);
    column->setContentsMargins(0, 0, 0, 0);
    auto *picture = new QLabel(content);
    picture->setObjectName(QStringLiteral("label"));
    picture->setFixedSize(120, 100);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/image/no_result_found@2x.png")));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    m_title = new QLabel(content);
    m_title->setObjectName(QStringLiteral("label_2"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 460; color: #000000;"));
    column->addWidget(m_title);
    m_contact = new StdLabel(content);
    m_contact->setObjectName(QStringLiteral("label_contact"));
    m_contact->setCursor(Qt::PointingHandCursor);
    m_contact->setAlignment(Qt::AlignCenter);
    // Rich text lets the "contact us" span carry its own colour inside the sentence.
    m_contact->setTextFormat(Qt::RichText);
    m_contact->setMaximumHeight(contactHeight);
    m_contact->setStyleSheet(QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; color: #000000;"));
    column->addWidget(m_contact);
    connect(m_contact, &StdLabel::sClicked, this, &SearchNoFoundBase::onContactUsClicked);
}

QString SearchNoFoundBase::title() const
{
    return m_title->text();
}

QString SearchNoFoundBase::contactText() const
{
    return m_contact->text();
}

bool SearchNoFoundBase::isContactShown() const
{
    return !m_contact->isHidden();
}

// Clicks on the contact line go to the help page in both subclasses.
void SearchNoFoundBase::onContactUsClicked()
{
    Pages::instance()->gotoHelp();
}

SearchNoFound::SearchNoFound(QWidget *parent) : SearchNoFoundBase("SearchNoFound", 18, parent)
{
    retranslate();
}

void SearchNoFound::retranslate()
{
    setWindowTitle(tr("SearchNoFound"));
    m_title->setText(tr("No results found"));
    // The colour is put in by arg() after translation, so translators see %1 rather than the
    // colour value.
    m_contact->setText(tr("<html><head/><body><p>Please try different keywords or <span style=\"color: "
                          "%1;\">contact us &gt;</span></p></body></html>")
                           .arg(QLatin1String(kContactColour)));
}

void SearchNoFound::changeEvent(QEvent *event)
{
    // The contact line follows with the translation manager's retranslate().
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("SearchNoFound"));
        m_title->setText(tr("No results found"));
    }
    QWidget::changeEvent(event);
}

SearchNoFoundUrl::SearchNoFoundUrl(QWidget *parent) : SearchNoFoundBase("SearchNoFoundUrl", 40, parent)
{
    retranslate();
    // Untranslated until a search type is given.
    m_title->setText(QStringLiteral("No results found"));
}

void SearchNoFoundUrl::setSearchType(const QString &type)
{
    m_searchType = type;
    updateTitle();
}

void SearchNoFoundUrl::setContactVisible(bool visible)
{
    m_contact->setVisible(visible);
}

void SearchNoFoundUrl::updateTitle()
{
    // Channel tabs and kTikTokAccountVideos hide the contact line; the liked, favorites and
    // default cases leave its visibility to setContactVisible().
    if (searchtypes::isYouTubeChannelTab(m_searchType)) {
        m_title->setText(tr("This channel has no videos."));
        m_contact->hide();
    } else if (m_searchType == QLatin1String(searchtypes::kTikTokAccountVideos)) {
        m_title->setText(tr("This user has not published any videos."));
        m_contact->hide();
    } else if (m_searchType == QLatin1String(searchtypes::kTikTokAccountLiked)) {
        m_title->setText(tr("This user's liked videos are private or empty."));
    } else if (m_searchType == QLatin1String(searchtypes::kTikTokAccountFavorites)) {
        m_title->setText(tr("This user's favorites are empty."));
    } else {
        m_title->setText(tr("No results found"));
    }
}

void SearchNoFoundUrl::retranslate()
{
    setWindowTitle(tr("SearchNoFoundUrl"));
    m_contact->setText(tr("<html><head/><body><p>You've entered an invalid URL or the site is not supported. "
                          "<br/>Please enter some words to try again or <span style=\"color: %1;\">contact us "
                          "&gt;</span></p></body></html>")
                           .arg(QLatin1String(kContactColour)));
}

void SearchNoFoundUrl::changeEvent(QEvent *event)
{
    // As in SearchNoFound, only the window title and the title are redone here; updateTitle()
    // picks the translated title from the stored search type, which also replaces the untranslated
    // title set in the constructor.
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("SearchNoFoundUrl"));
        updateTitle();
    }
    QWidget::changeEvent(event);
}
