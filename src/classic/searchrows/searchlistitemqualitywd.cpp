/*
 * Fills one quality row from a stream's kind, quality name and extension, picking the badge and
 * the format text shown. It also swaps the check picture when the row's button toggles. setExt has
 * to run before setQuality, because the format label is computed from the stored extension only
 * inside setQuality. The getters and formatName read the stored values back for the download
 * request.
 */
#include "classic/searchrows/searchlistitemqualitywd.h"

#include "app/brandconfig.h"

#include "ui_searchlistitemqualitywd.h"

namespace {
constexpr char kUncheckedPicture[] = ":/image/checkable@2x.png";
constexpr char kCheckedPicture[] = ":/image/checked@2x_%1.png";
constexpr char kHqBadge[] = ":/image/quality_HQ@2x.png";
constexpr char kHdBadge[] = ":/image/quality_HD@2x.png";
constexpr char k2kBadge[] = ":/image/quality_2K@2x.png";
constexpr char k4kBadge[] = ":/image/quality_4K@2x.png";

bool sameText(const QString &a, const char *b)
{
    // Compares without regard to case, so "M3U8" matches "m3u8".
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}
} // namespace

SearchListItemQualityWd::SearchListItemQualityWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::SearchListItemQualityWd)
{
    m_ui->setupUi(this);
    // The form's badge is only a design aid: a new row shows none.
    m_ui->hqLabel->setPixmap(QPixmap());
    connect(m_ui->button, &QPushButton::toggled, this, &SearchListItemQualityWd::onButtonToggled);
}

SearchListItemQualityWd::~SearchListItemQualityWd()
{
    delete m_ui;
}

QAbstractButton *SearchListItemQualityWd::button() const
{
    return m_ui->button;
}

void SearchListItemQualityWd::setQuality(int kind, bool highQuality, const QString &name)
{
    // Stored in lowercase, so "1440P" still selects the 2K badge below.
    m_quality = name.toLower();
    switch (kind) {
    case KindAudio:
        m_kind = kind;
        // A badge set by an earlier call stays when this call sets none.
        if (highQuality)
            m_ui->hqLabel->setPixmap(QPixmap(QLatin1String(kHqBadge)));
        m_ui->formatLabel->setText(sameText(m_ext, "m3u8") ? QStringLiteral("MP3") : m_ext.toUpper());
        break;
    case KindVideo:
        m_kind = kind;
        if (highQuality)
            m_ui->hqLabel->setPixmap(QPixmap(QLatin1String(kHdBadge)));
        // Resolution overrides the HD badge: "1440p" shows 2K and "2160p" shows 4K, even without
        // highQuality.
        if (m_quality == QLatin1String("1440p"))
            m_ui->hqLabel->setPixmap(QPixmap(QLatin1String(k2kBadge)));
        else if (m_quality == QLatin1String("2160p"))
            m_ui->hqLabel->setPixmap(QPixmap(QLatin1String(k4kBadge)));
        m_ui->formatLabel->setText(sameText(m_ext, "m3u8") || sameText(m_ext, "mpd") ? QStringLiteral("MP4")
                                                                                       : m_ext.toUpper());
        break;
    case KindImage:
        m_kind = kind;
        m_ui->formatLabel->setText(m_ext.toUpper());
        break;
    default:
        break;
    }
    m_ui->qualityLabel->setText(m_quality);
}

void SearchListItemQualityWd::setExt(const QString &ext)
{
    m_ext = ext;
}

void SearchListItemQualityWd::setFileSize(const QString &size)
{
    m_ui->sizeLabel->setText(size.toUpper());
}

QString SearchListItemQualityWd::formatName() const
{
    if (m_kind != KindAudio)
        return m_ext;
    if (sameText(m_ext, "m3u8") || sameText(m_ext, "m4a") || sameText(m_ext, "mpd"))
        return m_ext;
    return QStringLiteral("mp3");
}

void SearchListItemQualityWd::onButtonToggled(bool bToggled)
{
    // The checked picture's path includes the brand key, so each brand gets its own check mark.
    const QString picture = bToggled ? QString::fromLatin1(kCheckedPicture).arg(QLatin1String(kBrandKey))
                                     : QString::fromLatin1(kUncheckedPicture);
    m_ui->checkLabel->setPixmap(QPixmap(picture));
}
