/*
 * Failure toast built from a form. Its lifetime starts in the constructor, and showTip makes a
 * fresh toast on each call, sizing it from the width setMessage returns before presenting it at
 * the anchor.
 */
#include "widgets/autoclosefailedbox.h"

#include "ui_autoclosefailedbox.h"

namespace {
const int kLifetime = 2500;
}

AutoCloseFailedBox::AutoCloseFailedBox(QWidget *parent)
    : ToastBase(parent)
    , m_ui(new Ui::AutoCloseFailedBox)
{
    m_ui->setupUi(this);
    startLifetime(m_ui->msgText, kLifetime);
}

AutoCloseFailedBox::~AutoCloseFailedBox()
{
    delete m_ui;
}

void AutoCloseFailedBox::showTip(const QString &message, const QRect &anchor, QWidget *parent, bool modal)
{
    auto *toast = new AutoCloseFailedBox(parent);
    const int width = toast->setMessage(message);
    toast->present(anchor, width, false, modal);
}
