/*
 * Account pop-up: the constructor puts the generated UI into a frameless, translucent dialog
 * without caption, fills in name and e-mail from User and takes the focus so that focusOutEvent
 * can later close it. Change Password closes the pop-up and then emits sChangePwd; Log out hides
 * it, marks first setup done, logs out and closes.
 */
#include "account/ucnormal.h"

#include "ui_ucnormal.h"
#include "account/user.h"
#include "app/config.h"

#include <QApplication>
#include <QFrame>

UcNormal::UcNormal(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::UcNormal())
{
    setCaptionVisible(false);
    m_ui->setupUi(m_mainFrame);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    m_mainFrame->setLineWidth(0);
    m_mainFrame->adjustSize();
    adjustToContent();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();

    connect(m_ui->logoutBtn, &QPushButton::clicked, this, &UcNormal::onLogoutClicked);
    connect(m_ui->changePwdBtn, &QPushButton::clicked, this, &UcNormal::onChangePwdClicked);
    m_ui->ucNormalNameLabel->setText(User::instance()->fullName());
    m_ui->ucNormalEmailLabel->setText(User::instance()->email());
}

UcNormal::~UcNormal()
{
    delete m_ui;
}

void UcNormal::onChangePwdClicked()
{
    close();
    emit sChangePwd();
}

void UcNormal::onLogoutClicked()
{
    hide();
    Config::instance()->setFirstSetupDone();
    User::instance()->logout();
    close();
}

void UcNormal::focusOutEvent(QFocusEvent *event)
{
    QWidget *focused = QApplication::focusWidget();
    // Focus that moved to a child of the pop-up keeps it open.
    if (focused && isAncestorOf(focused))
        return;
    BaseDialog::focusOutEvent(event);
    close();
}
