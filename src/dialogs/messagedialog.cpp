/*
 * Shows a message in a rounded BaseDialog whose form lives in m_mainFrame, on either a question
 * page or a notice page. The static helpers build, run and close the dialog. showWithLink and
 * setLink add a link that openLink follows. The page chosen at construction fixes the modality, so
 * setPage later changes only the page and the text.
 */
#include "dialogs/messagedialog.h"

#include "common/desktoputils.h"
#include "common/logging.h"
#include "dialogs/dialogstyle.h"
#include "ui_messagedialog.h"

#include <QPointer>
#include <QTimer>

namespace {
const int kTitleStripHeight = 24;
const int kCornerRadius = 16;
// %1 is the normal background, %2 the hover background and %3 the pressed one; applyStyles passes
// the hover colour for both %2 and %3.
const char kAcceptButtonSheet[] =
    "QPushButton {font-size: 14px; color: #FFFFFF; font-weight:460; background-color: %1; "
    "padding-left:16px;padding-right:16px;border-radius:4px;} QPushButton:hover {background-color: %2;} "
    "QPushButton:pressed {background-color: %3;}";
// The same three background slots as the accept sheet, plus %4 for the one-pixel border colour.
const char kCancelButtonSheet[] =
    "QPushButton{background-color: %1; font-size: 14px; color: #9C9C9C;font-weight:460;border-radius:4px; "
    "border: 1px solid %4;}QPushButton:hover{background-color: %2;border: 1px solid %4;} "
    "QPushButton:pressed{background-color: %3;}";
} // namespace

MessageDialog::MessageDialog(const QString &message, QWidget *parent, int pageIndex, bool stayOnTop)
    : BaseDialog(parent, true)
    , m_ui(new Ui::MessageDialog)
{
    // A tool window: no taskbar entry, kept above its parent.
    Qt::WindowFlags flags = windowFlags() | Qt::Tool;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setDragBand(kTitleStripHeight);

    // The form is built inside m_mainFrame, not on the dialog itself, so its widgets are children
    // of that frame and are reached through m_ui.
    m_ui->setupUi(m_mainFrame);
    adjustToContent();
    setBorderRadius(kCornerRadius);

    m_ui->stackedWidget->setCurrentIndex(pageIndex);
    // Only the question page is made application-modal, and only here; setPage never changes it.
    if (pageIndex == QuestionPage)
        setWindowModality(Qt::ApplicationModal);
    m_ui->msgLabel->setText(message);
    m_ui->msgLabel->adjustSize();

    // Clicking the message follows m_link through openLink, which does nothing until setLink has
    // stored a link.
    connect(m_ui->msgLabel, &StdLabel::sClicked, this, &MessageDialog::openLink);
    // Anchors of a rich-text message go through the same scheme check as
    // every other link the program opens.
    connect(m_ui->msgLabel, &QLabel::linkActivated, this, [](const QString &anchor) { openUrl(anchor); });

    m_ui->closeBtn->raise();
    // Close and Cancel reject while OK and Try accept, so callers see only Accepted or Rejected,
    // whatever page is shown.
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->tryBtn, &QPushButton::clicked, this, &QDialog::accept);

    applyStyles();
    // The wrapped message's height is known only once the layout has run.
    QTimer::singleShot(0, this, [this] { adjustSize(); });
}

MessageDialog::~MessageDialog()
{
    delete m_ui;
}

void MessageDialog::information(const QString &message, QWidget *parent)
{
    // A stack object is enough: without delete-on-close, exec() returns and the dialog dies at the
    // end of the scope.
    MessageDialog dialog(message, parent, NoticePage, false);
    dialog.exec();
}

bool MessageDialog::confirm(const QString &message, const QString &okText, QWidget *parent)
{
    MessageDialog dialog(message, parent, NoticePage, false);
    dialog.m_ui->okBtn->setText(okText);
    // Anything but Rejected counts as yes; the close button and Escape reject, so they give false.
    return dialog.exec() != QDialog::Rejected;
}

MessageDialog *MessageDialog::showWithLink(const QString &message, const QUrl &link, QWidget *parent, int pageIndex)
{
    // Returns right after show(); with delete-on-close, the returned pointer is valid only until
    // the user closes the dialog.
    auto *dialog = new MessageDialog(message, parent, pageIndex, false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setLink(link);
    dialog->show();
    return dialog;
}

bool MessageDialog::question(const QString &message, const QString &acceptText, QWidget *parent, int pageIndex,
                             const QString &objectName, const QString &cancelText, bool stayOnTop)
{
    // Held by a guarded pointer: exec() deletes the dialog (delete-on-close),
    // and so does a parent that goes away during the run.
    QPointer<MessageDialog> dialog = new MessageDialog(message, parent, pageIndex, stayOnTop);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(objectName);
    dialog->m_ui->tryBtn->setText(acceptText);
    if (!cancelText.isEmpty())
        dialog->setCancelText(cancelText);
    // Shown first, then centred on the parent: a parent of 800x600 at global (100, 100) and a
    // 400x200 dialog give (300, 300).
    dialog->show();
    if (parent) {
        const QPoint origin = parent->mapToGlobal(QPoint(0, 0));
        dialog->move(origin.x() + parent->width() / 2 - dialog->width() / 2,
                     origin.y() + parent->height() / 2 - dialog->height() / 2);
    }
    // The result is kept in a local, because the dialog itself may be gone once exec() returns.
    const int result = dialog->exec();
    return result != QDialog::Rejected;
}

void MessageDialog::setPage(int pageIndex, const QString &message)
{
    m_ui->stackedWidget->setCurrentIndex(pageIndex);
    m_ui->msgLabel->setText(message);
    m_ui->msgLabel->adjustSize();
}

void MessageDialog::setLink(const QUrl &link)
{
    m_ui->msgLabel->setTextFormat(Qt::RichText);
    m_ui->msgLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                            | Qt::LinksAccessibleByKeyboard);
    m_ui->msgLabel->setCursor(Qt::PointingHandCursor);
    m_link = link;
}

void MessageDialog::setCancelText(const QString &text)
{
    m_ui->cancelBtn->setText(text);
}

QPushButton *MessageDialog::tryButton() const
{
    return m_ui->tryBtn;
}

// Tries in order: nothing without a link, then the link itself, then a blank page when openUrl
// reports failure.
void MessageDialog::openLink()
{
    if (m_link.isEmpty())
        return;
    if (openUrl(m_link.toString()))
        return;
    // Also a refused scheme ends here: only the blank page opens, never the
    // link itself.
    qCDebug(lcDialogs) << "[MessageDialog] the message's link did not open; opening a blank page";
    openBlankPage();
}

// Both accept-style buttons share one sheet; Cancel is white in all three states, with a light
// grey border.
void MessageDialog::applyStyles()
{
    const QString accept = QString(kAcceptButtonSheet).arg(kDialogAccent, kDialogAccentHover, kDialogAccentHover);
    m_ui->okBtn->setStyleSheet(accept);
    m_ui->tryBtn->setStyleSheet(accept);
    m_ui->cancelBtn->setStyleSheet(QString(kCancelButtonSheet).arg("#FFF", "#FFF", "#FFF", "#EFEFEF"));
}
