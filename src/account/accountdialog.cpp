/*
 * Shared base of the account dialogs: a loading overlay made hidden at construction and placed
 * over the content frame each time it is shown, and a layout step that must run after the subclass
 * builds its form into m_mainFrame.
 */
#include "account/accountdialog.h"

#include "widgets/autoclosemessagebox.h"
#include "widgets/loadingwd.h"
#include "widgets/stdiconhoverbutton.h"

#include <QFrame>
#include <QLayout>
#include <QLineEdit>

const char AccountDialog::kAccent[] = "rgba(90, 72, 243, 1)";
const char AccountDialog::kAccentHover[] = "rgba(90, 72, 243, 0.7)";

namespace {
constexpr int kCaptionHeight = 70;
constexpr int kCornerRadius = 16;
constexpr int kCloseRightInset = 55;
constexpr int kCloseTop = 20;
} // namespace

AccountDialog::AccountDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_loading(new LoadingWd(this))
{
    m_loading->hide();
}

AccountDialog::~AccountDialog()
{
    // Deleting the child here also takes it out of the dialog's children, so it is not deleted
    // twice.
    delete m_loading;
}

void AccountDialog::applyBaseSettings(bool popup)
{
    if (popup)
        setWindowFlags(windowFlags() | Qt::Popup);
    setDragBand(kCaptionHeight);
}

void AccountDialog::finishLayout()
{
    // The fonts of some languages (Chinese, Japanese, Korean) are taller than
    // the form was drawn for: the content is at least as tall as its layout asks for.
    m_mainFrame->ensurePolished();
    if (QLayout *layout = m_mainFrame->layout()) {
        const int needed = layout->totalSizeHint().height();
        // The frame only grows: a layout that asks for less leaves the drawn height as it is.
        if (needed > m_mainFrame->height())
            m_mainFrame->resize(m_mainFrame->width(), needed);
    }
    adjustToContent();
    setBorderRadius(kCornerRadius);
    // The overlay was made before the form's widgets, so without raising it they would sit above
    // it.
    m_loading->raise();
}

bool AccountDialog::isLoading() const
{
    return m_loading->isVisible();
}

void AccountDialog::showLoading()
{
    // The frame's top-left in dialog coordinates plus its size, taken on each show, so the overlay
    // follows any resize since the last one.
    m_loading->setGeometry(QRect(m_mainFrame->mapTo(this, QPoint(0, 0)), m_mainFrame->size()));
    m_loading->raise();
    m_loading->show();
}

void AccountDialog::hideLoading()
{
    m_loading->hide();
}

void AccountDialog::setupEye(StdIconHoverButton *eye)
{
    eye->setNormalPixmap(QPixmap(QStringLiteral(":/image/pwd_normal@2x.png")));
    eye->setHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_normal_active@2x.png")));
    eye->setCheckedPixmap(QPixmap(QStringLiteral(":/image/pwd_open@2x.png")));
    eye->setCheckedHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_open_active@2x.png")));
}

void AccountDialog::appendFocusBorder(QLineEdit *edit, const QString &color)
{
    edit->setStyleSheet(edit->styleSheet() + QStringLiteral("QLineEdit:focus { border: 1px solid %1; }").arg(color));
}

void AccountDialog::showSuccessToast(const QString &text, int lifetimeMs)
{
    AutoCloseMessageBox::showTip(text, geometry(), this, 0, lifetimeMs, false, true);
}

void AccountDialog::placeCloseButton(QWidget *button)
{
    // A dialog 400 wide with a 20-wide button puts the button at x = 400 - 20 - 55 = 325, y = 20.
    if (button)
        button->move(width() - button->width() - kCloseRightInset, kCloseTop);
}
