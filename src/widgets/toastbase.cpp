/*
 * Base of the self-closing toasts. A subclass builds its form and calls startLifetime, which
 * records the message label and arms the close timer. setMessage and labelFont then work through
 * that label, and present places the toast and shows it.
 */
#include "widgets/toastbase.h"

#include "widgets/kitsupport.h"
#include "widgets/textmetrics.h"

#include <QLabel>
#include <QTimer>

namespace {
// Icon, margins and spacing around the text.
const int kToastChrome = 68;
} // namespace

ToastBase::ToastBase(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // A toast is made per message; nothing keeps it once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("m_bNoUseMaskLayer", QVariant(QStringLiteral("true")));
}

void ToastBase::startLifetime(QLabel *messageLabel, int lifetime)
{
    m_messageLabel = messageLabel;
    m_lifetime = lifetime;
    QTimer::singleShot(kit::feedbackDelay(lifetime), this, &QDialog::close);
}

QFont ToastBase::labelFont() const
{
    // Polishing first makes a style-sheet font count in the measurement.
    m_messageLabel->ensurePolished();
    return m_messageLabel->font();
}

int ToastBase::setMessage(const QString &text)
{
    m_messageLabel->setText(text);
    return textPixelWidth(text, labelFont()) + kToastChrome;
}

void ToastBase::present(const QRect &anchor, int estimatedWidth, bool leftAligned, bool modal)
{
    // With anchor left 100, width 400 and an estimate of 268, x = 100 + (400-268)/2 = 166.
    const int x = leftAligned ? anchor.left() : anchor.left() + (anchor.width() - estimatedWidth) / 2;
    const int y = anchor.top() + (anchor.height() - height()) / 2;
    move(x, y);
    if (modal)
        exec();
    else
        show();
}
