// The home page's search box: search types, history and suggestions.
#include "classic/home/musichomepage.h"

#include "ui_musichomepage.h"

#include "app/appinfo.h"
#include "app/appsource.h"
#include "app/brandnames.h"
#include "common/ganalytics.h"
#include "engine/search.h"
#include "engine/spindralutil.h"

#include "classic/search/searchmusichistorylist.h"
#include "common/logging.h"

#include <QButtonGroup>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

namespace {
// The %1 slot takes the border colour and %2 the text colour, both filled in by setUpSearchBox.
constexpr char kEditRule[] = "QLineEdit#homeSearchEdit { background: #FFFFFF; border: 2px solid %1; box-shadow: 0px "
                             "6px 10px 0px #1C8DFC; border-radius: 24px; font-size: 14px;  padding: 0 82px 0 22px; "
                             "color:%2}";
constexpr char kEditBorder[] = "rgba(90, 72, 243, 1)";
constexpr char kEditText[] = "#9C9C9C";
constexpr char kSearchIcon[] = ":/image/home_search@2x_zintra.png";
// %1 is the idle background; hovered and checked buttons share the same dark look, so the checked
// type reads like a held hover.
constexpr char kTypeButtonSheet[] =
    "QPushButton{font-size: 14px;color:rgba(92, 92, 92, 1);background: %1;border-radius:8px;}"
    "QPushButton:hover{font-size: 14px; color:#fff;background:rgba(16, 20, 23, 1);border-radius:8px;}"
    "QPushButton:checked{font-size: 14px;color:#fff; background:rgba(16, 20, 23, 1);border-radius:8px;}";
constexpr char kTypeButtonBack[] = "rgba(241, 244, 248, 1)";
// Dynamic properties on each type button: the key goes to the engine, and the kind name is run
// through displayName again on retranslation.
constexpr char kKeyProperty[] = "key";
constexpr char kNameProperty[] = "kindName";
constexpr int kFocusPassMs = 100;
// The list hides only if the edit still lacks focus after this delay, so a pick that hands focus
// back through onKillSearchText keeps it open.
constexpr int kFocusOutCheckMs = 200;
constexpr int kPickedFocusMs = 500;
constexpr int kTypeRowIndent = 90;
constexpr int kTypeRowSpacing = 16;
const QSize kTypeButtonMinimum(76, 30);
} // namespace

void MusicHomePage::setUpSearchBox()
{
    // Appends to the form's existing sheet instead of replacing it, so the rules set in the form
    // still apply.
    m_ui->widget_2->setStyleSheet(m_ui->widget_2->styleSheet()
                                  + QString::fromLatin1(kEditRule)
                                        .arg(QLatin1String(kEditBorder), QLatin1String(kEditText)));
    m_ui->homeSearchBtn->setIcon(QIcon(QLatin1String(kSearchIcon)));
    // Takes and gives back the focus once the page is up, so the edit's
    // look settles without keeping the caret.
    QTimer::singleShot(kFocusPassMs, this, [this] {
        m_ui->homeSearchEdit->setFocus();
        m_ui->homeSearchEdit->clearFocus();
    });
    // The first type row is for the site the brand name maps to.
    initSearchTypeButtons(searchsites::brandSearchSite(AppInfo::instance()->appName()));
}

void MusicHomePage::connectSearchBox()
{
    FocusLineEdit *edit = m_ui->homeSearchEdit;
    connect(edit, &FocusLineEdit::sFocus, this, &MusicHomePage::onSearchEditFocusIn);
    connect(edit, &FocusLineEdit::clicked, this, &MusicHomePage::onSearchEditFocusIn);
    // textEdited fires only on user typing, so the setText calls in onUpdateEditTextChange and
    // onHistorySearchText do not request suggestions.
    connect(edit, &QLineEdit::textEdited, this, &MusicHomePage::onSearchEditTextChange);
    connect(edit, &FocusLineEdit::sUnfocus, this, &MusicHomePage::onSearchEditFocusOut);
    connect(edit, &QLineEdit::returnPressed, this, &MusicHomePage::onSearchEditReturnPressed);
    connect(m_ui->homeSearchBtn, &QPushButton::clicked, this, &MusicHomePage::onSearchEditReturnPressed);
    connect(m_ui->homeSearchBtn, &Button::sEnter, this, &MusicHomePage::onSearchBtnEnter);
    connect(m_ui->homeSearchBtn, &Button::sLeave, this, &MusicHomePage::onSearchBtnLeave);
    connect(m_ui->homeSearchClearBtn, &QPushButton::clicked, this, &MusicHomePage::onSearchEditClearPressed);
    m_ui->homeSearchClearBtn->hide();

    // The callback id is ignored, so any suggestion reply from the engine is shown under this
    // edit.
    connect(Spindralutil::instance(), &Spindralutil::sAssociate, this,
            [this](int, const QString &json) { showAssociateList(json, false); });
    connect(Spindralutil::instance(), &Spindralutil::sAssociateHistory, this,
            [this](int, const QString &json) { showAssociateList(json, true); });
    connect(Search::instance(), &Search::sSearchKeyword, this, &MusicHomePage::onUpdateEditTextChange);
    connect(Search::instance(), &Search::sSearchTypeChange, this, &MusicHomePage::onSearchTypeChange);

    // NoFocus keeps a click on the list from taking focus away from the edit, which would
    // otherwise start the focus-out hide.
    auto *list = new SearchMusicHistoryList(this);
    list->setFocusPolicy(Qt::NoFocus);
    connect(list, &SearchMusicHistoryList::sSearchText, this, &MusicHomePage::onHistorySearchText);
    connect(list, &SearchMusicHistoryList::sKillSearchText, this, &MusicHomePage::onKillSearchText);
    list->hide();
    m_historyList = list;

    // Parented to the edit, which takes ownership of the effect through setGraphicsEffect.
    auto *shadow = new QGraphicsDropShadowEffect(edit);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 20));
    shadow->setOffset(2, 4);
    edit->setGraphicsEffect(shadow);
}

// The buttons are detached from widget_8 and deleted later, so they vanish from the row at once
// while the actual deletion waits for the event loop.
void MusicHomePage::clearSearchTypeButtons()
{
    if (m_searchTypeLayout) {
        // takeAt(0) returns null once the layout is empty, which ends the loop.
        while (QLayoutItem *item = m_searchTypeLayout->takeAt(0)) {
            if (QWidget *button = item->widget()) {
                button->setParent(nullptr);
                button->deleteLater();
            }
            delete item;
        }
        // Qt will not set a second layout on a widget that still has one, so the old layout must
        // be gone before initSearchTypeButtons installs a new one.
        delete m_searchTypeLayout;
        m_searchTypeLayout = nullptr;
    }
    m_searchTypeButtons.clear();
}

void MusicHomePage::initSearchTypeButtons(int siteType, const QString &)
{
    clearSearchTypeButtons();
    m_siteType = siteType;
    QString checkedKey;
    // keywordSearchItems fills checkedKey; the button whose key matches starts checked, and if
    // none matches nothing is checked and checkedSearchType returns empty.
    const SearchKindList kinds = AppSource::keywordSearchItems(siteType, checkedKey);
    if (m_searchTypeGroup)
        m_searchTypeGroup->deleteLater();
    m_searchTypeLayout = new QHBoxLayout;
    m_searchTypeGroup = new QButtonGroup(this);
    const QString sheet = QString::fromLatin1(kTypeButtonSheet).arg(QLatin1String(kTypeButtonBack));
    // Each kind pairs a key (first) with a kind name (second).
    for (const SearchKind &kind : kinds) {
        auto *button = new QPushButton(m_ui->widget_8);
        button->setText(AppSource::displayName(kind.second));
        button->setProperty(kKeyProperty, kind.first);
        button->setProperty(kNameProperty, kind.second);
        button->setCheckable(true);
        button->setChecked(kind.first == checkedKey);
        button->setMinimumSize(kTypeButtonMinimum);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(sheet);
        m_searchTypeGroup->addButton(button);
        m_searchTypeLayout->addWidget(button);
        m_searchTypeButtons.append(button);
    }
    m_searchTypeLayout->addStretch();
    m_searchTypeLayout->setSpacing(kTypeRowSpacing);
    m_searchTypeLayout->setContentsMargins(kTypeRowIndent, 0, 0, 0);
    m_ui->widget_8->setLayout(m_searchTypeLayout);
    // For this brand the row is hidden, but its buttons and group still exist and still decide
    // checkedSearchType.
    if (AppInfo::instance()->appName() == QLatin1String(kBrandSapphel))
        m_ui->widget_8->hide();
    // Connected to each new group, since the old group and its connection are being deleted.
    connect(m_searchTypeGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &MusicHomePage::onButtonGroupChange);
}

QString MusicHomePage::checkedSearchType() const
{
    QAbstractButton *checked = m_searchTypeGroup ? m_searchTypeGroup->checkedButton() : nullptr;
    return checked ? checked->property(kKeyProperty).toString() : QString();
}

QString MusicHomePage::currentSearchType() const
{
    return checkedSearchType();
}

void MusicHomePage::onButtonGroupChange(QAbstractButton *btn)
{
    // The key travels two ways: into the engine's current type and out with the site type to every
    // listener of sChangeSearchType.
    const QString key = btn->property(kKeyProperty).toString();
    Search::instance()->setSearchType(key);
    emit Search::instance()->sChangeSearchType(m_siteType, key);
}

void MusicHomePage::onSearchTypeChange(QString searchType)
{
    if (m_searchTypeGroup) {
        // Signals from the group are blocked while the check mark follows a change made elsewhere,
        // so this update does not echo back; an unknown key leaves the current check as it is.
        const QSignalBlocker blocker(m_searchTypeGroup);
        for (QPushButton *button : qAsConst(m_searchTypeButtons)) {
            if (button->property(kKeyProperty).toString() == searchType) {
                button->setChecked(true);
                break;
            }
        }
    }
    static const QHash<QString, QString> events{
        {QStringLiteral("Videos"), QStringLiteral("search_source_YT_Videos_click")},
        {QStringLiteral("Music"), QStringLiteral("search_source_YT_Music_click")},
        {QStringLiteral("Shorts"), QStringLiteral("search_source_YT_Shorts_click")},
    };
    // Only the three listed keys send an analytics event; any other key sends nothing.
    const QString event = events.value(searchType);
    if (!event.isEmpty())
        GAnalytics::instance()->sendEventByName(event);
}

void MusicHomePage::retranslateSearchTypeButtons()
{
    for (QPushButton *button : qAsConst(m_searchTypeButtons))
        button->setText(AppSource::displayName(button->property(kNameProperty).toString()));
}

void MusicHomePage::onSearchEditFocusIn()
{
    Spindralutil::instance()->associateHistory();
}

void MusicHomePage::onSearchEditTextChange(const QString &txt)
{
    // The clear button ignores blank text but suggestions do not: for "   " the button stays
    // hidden while associate still receives the spaces.
    m_ui->homeSearchClearBtn->setVisible(!txt.trimmed().isEmpty());
    if (!txt.isEmpty())
        Spindralutil::instance()->associate(txt);
    else if (m_historyList)
        m_historyList->hide();
}

void MusicHomePage::showAssociateList(const QString &jsonText, bool isHistory)
{
    // Needs connectSearchBox to have run first, since the list pointer is used here without a
    // check.
    m_historyList->showReplyUnder(m_ui->homeSearchEdit, jsonText, isHistory);
}

void MusicHomePage::onHistorySearchText(const QString &text)
{
    m_ui->homeSearchEdit->setText(text);
    // Same order as onSearchEditReturnPressed: the type is set before the search goes out.
    Search::instance()->setSearchType(checkedSearchType());
    emit searchKeywordOrUrl(text);
    emit updateSearchKeyWord(text);
    // After half a second focus moves to the page, taking it from the edit so that the pending
    // focus-out check hides the list.
    QTimer::singleShot(kPickedFocusMs, this, [this] { setFocus(); });
}

void MusicHomePage::onKillSearchText(const QString &txt)
{
    // Returning focus to the edit keeps the list from being hidden by the pending focus-out check.
    Q_UNUSED(txt)
    m_ui->homeSearchEdit->setFocus();
}

void MusicHomePage::hideSearchListSoon()
{
    QTimer::singleShot(kFocusOutCheckMs, this, [this] {
        if (!m_ui->homeSearchEdit->hasFocus() && m_historyList)
            m_historyList->hide();
    });
}

void MusicHomePage::onSearchEditFocusOut()
{
    hideSearchListSoon();
}

void MusicHomePage::onSearchEditReturnPressed()
{
    // simplified collapses inner runs of spaces, so "  lo   fi " searches "lo fi"; blank text only
    // hides the list.
    const QString text = m_ui->homeSearchEdit->text().simplified().trimmed();
    if (!text.isEmpty()) {
        GAnalytics::instance()->sendEventByName(QStringLiteral("search_home"));
        Search::instance()->setSearchType(checkedSearchType());
        emit searchKeywordOrUrl(text);
        emit updateSearchKeyWord(text);
    }
    hideSearchListSoon();
}

void MusicHomePage::onSearchBtnEnter() {}

void MusicHomePage::onSearchBtnLeave() {}

void MusicHomePage::onSearchEditClearPressed()
{
    m_ui->homeSearchEdit->clear();
    m_ui->homeSearchClearBtn->hide();
    // The empty keyword tells listeners the search text is gone.
    emit updateSearchKeyWord(QString());
}

void MusicHomePage::onUpdateEditTextChange(const QString &txt)
{
    m_ui->homeSearchEdit->setText(txt);
    // Called when the engine pushes a keyword, so it sets the text without asking for suggestions;
    // here even blank text shows the clear button.
    m_ui->homeSearchClearBtn->setVisible(!txt.isEmpty());
}
