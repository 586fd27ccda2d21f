#include "widgets/kitsupport.h"

#include <QHash>

QWidget *mainWindowPointer = nullptr;

namespace kit {

// This build's brand colours.
QString appTheme()
{
    return QStringLiteral("rgb(81,177,243)");
}

QString appButton()
{
    return QStringLiteral("rgb(81,177,243)");
}

QString appButtonText()
{
    return QStringLiteral("rgb(255,255,255)");
}

QString badge()
{
    return QStringLiteral("rgb(255, 85, 85)");
}

namespace {
QHash<int, int> &tipCounts()
{
    static QHash<int, int> counts;
    return counts;
}
} // namespace

int tipShownCount(TipCounter counter)
{
    return tipCounts().value(int(counter), 0);
}

void setTipShownCount(TipCounter counter, int count)
{
    tipCounts().insert(int(counter), count);
}

namespace {
double g_feedbackDelayScale = 1.0;
}

int feedbackDelay(int milliseconds)
{
    return int(milliseconds * g_feedbackDelayScale);
}

void setFeedbackDelayScale(double scale)
{
    g_feedbackDelayScale = scale;
}

} // namespace kit
