/*
 * Forwards colour lookups to the brand colour singleton and maps each tip counter to its own pair
 * of settings accessors, so callers name a counter rather than a setting. It also holds the delay
 * scale as file-level state shared by every caller of feedbackDelay.
 */
#include "widgets/kitsupport.h"

#include "app/appcolor.h"
#include "app/config.h"

// Null until application code assigns the main window.
QWidget *mainWindowPointer = nullptr;

namespace kit {

QString appTheme()
{
    return AppColor::instance()->appTheme();
}

QString appButton()
{
    return AppColor::instance()->appButton();
}

QString appButtonText()
{
    return AppColor::instance()->appButtonText();
}

QString badge()
{
    return AppColor::instance()->badge();
}

QString accent()
{
    return AppColor::instance()->navPasteButton();
}

QString accentHover()
{
    // A fixed value that does not come from the brand configuration.
    return QStringLiteral("rgba(217, 236, 255, 1)");
}

int tipShownCount(TipCounter counter)
{
    Config *config = Config::instance();
    switch (counter) {
    case TipCounter::BatchDownload:
        return config->firstTimeShowBatchDownloadTooltip();
    case TipCounter::HowToDownload:
        return config->firstTimeShowHowToDownloadTooltip();
    case TipCounter::ParseDownload:
        return config->firstTimeShowParseDownloadTooltip();
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return 0;
}

void setTipShownCount(TipCounter counter, int count)
{
    Config *config = Config::instance();
    switch (counter) {
    case TipCounter::BatchDownload:
        config->setFirstTimeShowBatchDownloadTooltip(count);
        break;
    case TipCounter::HowToDownload:
        config->setFirstTimeShowHowToDownloadTooltip(count);
        break;
    case TipCounter::ParseDownload:
        config->setFirstTimeShowParseDownloadTooltip(count);
        break;
    }
}

namespace {
double g_feedbackDelayScale = 1.0;
}

int feedbackDelay(int milliseconds)
{
    // The result is truncated toward zero: 3000 ms at scale 0.1 gives 300, and 25 ms at 0.1 gives
    // 2.
    return int(milliseconds * g_feedbackDelayScale);
}

void setFeedbackDelayScale(double scale)
{
    g_feedbackDelayScale = scale;
}

} // namespace kit
