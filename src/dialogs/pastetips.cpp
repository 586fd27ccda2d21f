#include "dialogs/pastetips.h"

#include "ui_pastetips.h"

#include <QEvent>

namespace {
const int kCornerRadius = 5;
const int kGotItRightMargin = 12;
const int kGotItMinWidth = 63;
const int kGotItPadding = 8;
// The brand style sheet gives the same look; kept here so the card looks
// right under any style sheet.
const char kGotItSheet[] = "QPushButton#pastetips_gotitBtn { border: 1px solid rgba(29,162,217,1); "
                           "border-radius: 11px; font-size: 12px; font-weight: 600; color: rgba(29,162,217,1); }";
} // namespace

PasteTips::PasteTips(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::PasteTips)
{
    setCaptionVisible(false);
    m_ui->setupUi(m_mainFrame);
    m_ui->pastetips_gotitBtn->setStyleSheet(kGotItSheet);
    adjustToContent();
    placeGotIt();
    setBorderRadius(kCornerRadius);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(m_mainFrame->windowTitle());
    m_ui->pastetips_gotitBtn->raise();
    setFocus();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &PasteTips::onCloseClicked);
    connect(m_ui->pastetips_gotitBtn, &QPushButton::clicked, this, &PasteTips::onGotItClicked);
}

// "Got it" sits at the right end of the heading line, where the text leaves
// room for it, as wide as its text in the language in use.
void PasteTips::placeGotIt()
{
    QPushButton *gotIt = m_ui->pastetips_gotitBtn;
    gotIt->ensurePolished();
    gotIt->setFixedWidth(qMax(kGotItMinWidth, gotIt->fontMetrics().horizontalAdvance(gotIt->text()) + 2 * kGotItPadding));
    m_mainFrame->layout()->activate();
    gotIt->move(m_mainFrame->width() - kGotItRightMargin - gotIt->width(),
                m_ui->label->geometry().center().y() - gotIt->height() / 2);
}

PasteTips::~PasteTips()
{
    delete m_ui;
}

void PasteTips::onGotItClicked()
{
    close();
}

void PasteTips::onCloseClicked()
{
    close();
}

void PasteTips::focusOutEvent(QFocusEvent *event)
{
    BaseDialog::focusOutEvent(event);
    close();
}

void PasteTips::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(m_mainFrame);
        setWindowTitle(m_mainFrame->windowTitle());
        placeGotIt();
        return;
    }
    BaseDialog::changeEvent(event);
}
