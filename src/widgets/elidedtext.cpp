/*
 * Attaches an eliding helper to a label or button as its child, found again through a dynamic
 * property holding its pointer. fit compares the widget's text with the text it last set itself. A
 * different text is taken as the new full text, and the widget's extra width around it is measured
 * then. fit shows the full or elided text within the width minus that overhead. While the text is
 * elided, the full text goes into the tool-tip; otherwise any tool-tip of the widget's own comes
 * back. The event filter calls fit on resize, show, font, style and paint events, and once more
 * after a language change.
 */
#include "widgets/elidedtext.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>
#include <QTimer>

namespace {
constexpr char kProperty[] = "zintraElidedText";
}

ElidedText *ElidedText::attach(QWidget *widget, Qt::TextElideMode mode)
{
    if (!widget)
        return nullptr;
    // A second attach returns the existing helper, so a widget never gets two.
    if (ElidedText *existing = of(widget))
        return existing;
    return new ElidedText(widget, mode);
}

ElidedText *ElidedText::of(const QWidget *widget)
{
    return widget ? widget->property(kProperty).value<ElidedText *>() : nullptr;
}

ElidedText::ElidedText(QWidget *widget, Qt::TextElideMode mode)
    : QObject(widget)
    , m_widget(widget)
    , m_mode(mode)
{
    // The property lets of() find this helper from the widget alone.
    widget->setProperty(kProperty, QVariant::fromValue(this));
    widget->installEventFilter(this);
    // Layouts may give the widget less than its text needs; the text elides.
    if (widget->minimumWidth() == 0)
        widget->setMinimumWidth(1);
    fit();
}

QString ElidedText::wholeText() const
{
    const QString current = widgetText();
    // If the widget still shows what fit set, the full text lies behind it; otherwise the widget's
    // text was set anew and is whole.
    return current == m_shown ? m_full : current;
}

QString ElidedText::widgetText() const
{
    if (auto *label = qobject_cast<QLabel *>(m_widget.data()))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(m_widget.data()))
        return button->text();
    return QString();
}

void ElidedText::setWidgetText(const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(m_widget.data()))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(m_widget.data()))
        button->setText(text);
}

void ElidedText::fit()
{
    if (!m_widget || m_fitting)
        return;
    if (auto *label = qobject_cast<QLabel *>(m_widget.data())) {
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        // Word-wrapped or rich-text labels return before m_fitting is set, so their text is never
        // changed.
        if (label->wordWrap() || rich)
            return;
    }
    // Guards against entering fit again from events caused while it changes text or tool-tip.
    m_fitting = true;
    const QString current = widgetText();
    const QFontMetrics metrics = m_widget->fontMetrics();
    if (current != m_shown) {
        // A new text from outside: measure what the widget adds around it
        // while it still shows the whole text.
        m_full = current;
        // Example: a size hint of 120 with a text advance of 90 gives an overhead of 30, so a
        // widget 80 wide leaves 50 for the text.
        m_overhead = qMax(0, m_widget->sizeHint().width() - metrics.horizontalAdvance(m_full));
        // A tool-tip other than the one fit last set belongs to the widget and is kept for when
        // the text fits.
        if (m_widget->toolTip() != m_setToolTip)
            m_ownToolTip = m_widget->toolTip();
    }
    const int room = m_widget->width() - m_overhead;
    const QString shown = metrics.horizontalAdvance(m_full) <= room
                              ? m_full
                              : metrics.elidedText(m_full, m_mode, qMax(0, room));
    m_shown = shown;
    if (current != shown)
        setWidgetText(shown);
    // Elided text puts the full text in the tool-tip; fitting text restores the widget's own
    // tool-tip.
    m_setToolTip = shown != m_full ? m_full : m_ownToolTip;
    if (m_widget->toolTip() != m_setToolTip)
        m_widget->setToolTip(m_setToolTip);
    m_fitting = false;
}

bool ElidedText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Paint:
            fit();
            break;
        case QEvent::LanguageChange:
            // The owner sets the translated text after this event.
            QTimer::singleShot(0, this, &ElidedText::fit);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
