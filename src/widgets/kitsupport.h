#pragma once

#include <QString>

class QWidget;

// The few brand colours and stored counters the widget kit reads, gathered
// so the kit has one place that reaches the brand colour configuration and
// the settings store.
namespace kit {

QString appTheme();
QString appButton();
QString appButtonText();
QString badge();
// The blue of checked menu entries and navigation buttons (the brand's
// paste-button colour), and the pale blue they take under the pointer.
QString accent();
QString accentHover();

// First-use counters of the floating tips.
enum class TipCounter { BatchDownload, HowToDownload, ParseDownload };
int tipShownCount(TipCounter counter);
void setTipShownCount(TipCounter counter, int count);

// Lifetimes of self-closing feedback widgets (toasts, tips, balls) pass
// through here so tests can shorten them; the scale is 1 unless a test sets it.
int feedbackDelay(int milliseconds);
void setFeedbackDelayScale(double scale);

} // namespace kit

// The top-level main window; floating tips and balls are parented to it.
extern QWidget *mainWindowPointer;
