/*
 * Builds the source picker popup with one button per entry in kRowSpecs, each holding a tick
 * picture and a name label. The rows are stored in m_rows by the spec's index, not by their order
 * on screen. setSelectedIndex ticks and colours one row, and tickedRow reads the choice back from
 * the label style. Each button's click emits sUseSource with a source key, plus an analytics event
 * for every source except YouTube Music. The popup shows while the pointer is over it and hides
 * when the pointer or focus leaves, or when a title-bar leave arrives and it is not hovered.
 */
#include "classic/search/sourcelist.h"

#include "app/brandconfig.h"
#include "common/ganalytics.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char kCheckable[] = ":/image/checkable@2x.png";
const char kChecked[] = ":/image/checked@2x.png";
// The floor for a row's width; kTickLeft and kTextLeft are the x positions of the tick and the
// name inside a row.
const int kRowMinimumWidth = 144;
const int kTickLeft = 17;
const int kTextLeft = 44;
// The brand whose picker offers only the YouTube and SoundCloud sources.
const char kShortListBrand[] = "wemble";

// Rows differ only in their object names, translated label and starting label width.
struct RowSpec
{
    int index;
    const char *button;
    const char *tick;
    const char *text;
    const char *label;
    int textWidth;
};
// Visual order; YouTube Music sits second but has index 4.
const RowSpec kRowSpecs[] = {
    {0, "youtubeBtn", "youtubeBtnCheckbox", "youtubeBtnText", QT_TRANSLATE_NOOP("SourceList", "YouTube"), 90},
    {4, "youtubeMusicBtn", "ytbMusicBtnCheckbox", "ytbMusicBtnText", QT_TRANSLATE_NOOP("SourceList", "YouTubeMusic"),
     120},
    {1, "jamendoBtn", "jamendoBtnCheckbox", "jamendoBtnText", QT_TRANSLATE_NOOP("SourceList", "Jamendo"), 90},
    {2, "fourSharedBtn", "fourSharedBtnCheckbox", "fourSharedBtnText", QT_TRANSLATE_NOOP("SourceList", "4Shared"),
     90},
    {3, "soundCloudBtn", "soundCloudBtnCheckbox", "soundCloudBtnText", QT_TRANSLATE_NOOP("SourceList", "SoundCloud"),
     90},
};
}

SourceList::SourceList(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("SourceList"));
    resize(144, 194);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumHeight(81);
    setStyleSheet(QStringLiteral("QFrame#SourceList { background: #FFFFFF; border-radius: 6px; }\n"
                                 "QLabel { font-size: 14px; font-family: \"Open Sans Semibold\"; color: #9C9C9C; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    // The m_rows slot comes from spec.index, so m_rows[1] is Jamendo even though it is the third
    // row on screen.
    for (const RowSpec &spec : kRowSpecs) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(spec.button));
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        button->setMinimumSize(kRowMinimumWidth, 35);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("border: 0;"));
        auto *tick = new QLabel(button);
        tick->setObjectName(QLatin1String(spec.tick));
        tick->setGeometry(kTickLeft, 9, 16, 16);
        tick->setScaledContents(true);
        auto *text = new QLabel(button);
        text->setObjectName(QLatin1String(spec.text));
        // Geometry is set by hand because the button has no layout; fitRowsToNames later widens
        // any label the font needs more room for.
        text->setGeometry(kTextLeft, 0, spec.textWidth, 34);
        text->setMinimumWidth(spec.textWidth);
        text->setText(tr(spec.label));
        layout->addWidget(button);
        m_rows[spec.index] = {button, tick, text};
    }
    fitRowsToNames();
    // For that brand the rows at index 1 and 2, Jamendo and 4Shared, are hidden.
    if (QLatin1String(kBrandKey) == QLatin1String(kShortListBrand)) {
        m_rows[1].button->hide();
        m_rows[2].button->hide();
    }
    // The popup starts with YouTube ticked.
    setSelectedIndex(0);

    connect(m_rows[0].button, &QPushButton::clicked, this, &SourceList::onYoutubeBtnClicked);
    connect(m_rows[4].button, &QPushButton::clicked, this, &SourceList::onYoutubeMusicBtnClicked);
    connect(m_rows[1].button, &QPushButton::clicked, this, &SourceList::onJamendoBtnClicked);
    connect(m_rows[2].button, &QPushButton::clicked, this, &SourceList::onFourSharedBtnClicked);
    connect(m_rows[3].button, &QPushButton::clicked, this, &SourceList::onSoundCloudBtnClicked);
    // The signal is connected to this object's own slot, so an emit of sSearchTitleLeave on the
    // popup runs the hover check.
    connect(this, &SourceList::sSearchTitleLeave, this, &SourceList::onSearchTitleLeave);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    // setOffset(4) sets both offsets, and setXOffset then overrides x, leaving an offset of (2,
    // 4).
    shadow->setOffset(4);
    shadow->setXOffset(2);
    setGraphicsEffect(shadow);
}

void SourceList::fitRowsToNames()
{
    // The names keep the margin after them that the tick has before it,
    // whatever width the font gives them.
    int rowWidth = kRowMinimumWidth;
    for (const Row &row : m_rows) {
        // ensurePolished applies the stylesheet font first, so the measured width matches the
        // width that is drawn.
        row.text->ensurePolished();
        const int need = row.text->fontMetrics().horizontalAdvance(row.text->text());
        if (need > row.text->width()) {
            row.text->setMinimumWidth(need);
            row.text->resize(need, row.text->height());
        }
        // Example: a name 120 pixels wide needs 44 + 120 + 17 = 181, so every button gets a
        // minimum width of 181; when all names fit, the floor of 144 stays.
        rowWidth = qMax(rowWidth, kTextLeft + need + kTickLeft);
    }
    for (const Row &row : m_rows)
        row.button->setMinimumWidth(rowWidth);
}

void SourceList::setSelectedIndex(int index)
{
    m_selectedIndex = index;
    for (const Row &row : m_rows) {
        row.tick->setPixmap(QPixmap(QString::fromLatin1(kCheckable)));
        row.text->setStyleSheet(QStringLiteral("color: #9C9C9C;"));
    }
    // An out-of-range index leaves every row unticked, though m_selectedIndex still records it.
    if (index >= 0 && index < 5) {
        m_rows[index].tick->setPixmap(QPixmap(QString::fromLatin1(kChecked)));
        m_rows[index].text->setStyleSheet(QStringLiteral("color: rgba(90, 72, 243, 1);"));
    }
}

QString SourceList::tickedRow() const
{
    for (const Row &row : m_rows) {
        // The ticked row is the one whose label style differs from the resting grey. The result is
        // its button's object name, such as "youtubeBtn", or an empty string when no row is
        // ticked.
        if (row.text->styleSheet() != QLatin1String("color: #9C9C9C;"))
            return row.button->objectName();
    }
    return QString();
}

void SourceList::pick(const char *key, const char *analyticsValue)
{
    // The key is emitted first. YouTube Music passes no analytics value, so no event is sent for
    // it.
    emit sUseSource(QLatin1String(key));
    if (analyticsValue)
        GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("search_source"),
                                          QStringLiteral("search_type"), QLatin1String(analyticsValue));
}

void SourceList::onYoutubeBtnClicked() { pick("youtube", "youtube"); }
void SourceList::onYoutubeMusicBtnClicked() { pick("youtubeMusic", nullptr); }
void SourceList::onJamendoBtnClicked() { pick("jamendo", "jamendo"); }
void SourceList::onFourSharedBtnClicked() { pick("fourshared", "4shared"); }
void SourceList::onSoundCloudBtnClicked() { pick("soundcloud", "soundcloud"); }

void SourceList::onSearchTitleLeave()
{
    // The popup stays when the pointer has moved from the title bar onto it; enterEvent sets
    // m_hovered and leaveEvent clears it.
    if (!m_hovered)
        hide();
}

void SourceList::focusOutEvent(QFocusEvent *event)
{
    hide();
    QFrame::focusOutEvent(event);
}

void SourceList::enterEvent(QEvent *event)
{
    m_hovered = true;
    show();
    QFrame::enterEvent(event);
}

void SourceList::leaveEvent(QEvent *event)
{
    m_hovered = false;
    hide();
    QFrame::leaveEvent(event);
}
