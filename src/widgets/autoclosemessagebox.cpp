/*
 * Builds the green toast from its form and hands the message label and lifetime to ToastBase.
 * showTip is the one-call path: it creates a toast, optionally elides the text, sizes it and
 * places it at an anchor. messageFont reads the label font from a single probe instance made on
 * the first call.
 */
#include "widgets/autoclosemessagebox.h"

#include "ui_autoclosemessagebox.h"
#include "widgets/textmetrics.h"

namespace {
const int kDefaultLifetime = 2500;
}

AutoCloseMessageBox::AutoCloseMessageBox(QWidget *parent, int lifetime)
    : ToastBase(parent)
    , m_ui(new Ui::AutoCloseMessageBox)
{
    m_ui->setupUi(this);
    startLifetime(m_ui->msgText, lifetime == 0 ? kDefaultLifetime : lifetime);
}

AutoCloseMessageBox::~AutoCloseMessageBox()
{
    delete m_ui;
}

void AutoCloseMessageBox::showTip(const QString &message, const QRect &anchor, QWidget *parent, int elideWidth,
                                  int lifetime, bool leftAligned, bool modal)
{
    auto *toast = new AutoCloseMessageBox(parent, lifetime);
    QString text = message;
    // An elideWidth of 0 keeps the whole message; otherwise the middle of the text is cut to fit
    // that width in the label's font.
    if (elideWidth != 0)
        text = elideTextMiddle(text, toast->labelFont(), elideWidth);
    const int width = toast->setMessage(text);
    toast->present(anchor, width, leftAligned, modal);
}

QFont AutoCloseMessageBox::messageFont()
{
    static const QFont font = [] {
        // Built for its font only, never shown.
        AutoCloseMessageBox probe(nullptr, 800);
        // The probe lives on the stack, so delete-on-close is turned off to keep a close from
        // deleting memory the object does not own.
        probe.setAttribute(Qt::WA_DeleteOnClose, false);
        return probe.labelFont();
    }();
    return font;
}
