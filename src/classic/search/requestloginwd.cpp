/*
 * Builds in code a two-page panel that asks the user to log in or says the content is not
 * reachable. Page 0 holds a picture, a title, three text lines and the login button, and page 1
 * holds a picture, a title and two lines. retranslateDefaults fills every text. Two seconds after
 * construction applyBrandTexts replaces some lines when the app's name matches kBrandTextsName. A
 * language change runs both again in that order, so brand texts win over defaults. The login
 * button is passed on as sLogin, and showLoginPage switches between the pages.
 */
#include "classic/search/requestloginwd.h"

#include "app/appinfo.h"
#include "app/brandnames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr const char *kBrandTextsName = kBrandSapphel;
constexpr int kBrandTextsDelayMs = 2000;
const char kPicture[] = ":/image/download_list_widget/noFind.png";

// Makes a centred, styled label, adds it to the layout and returns it so the caller can keep it
// for text changes.
QLabel *addLabel(QVBoxLayout *layout, QWidget *parent, const char *name, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    layout->addWidget(label);
    return label;
}

// Each picture sits centred in a row of fixed 155 px height, scaled to fill its 160 by 155 px
// label.
void addPicture(QVBoxLayout *layout, QWidget *parent, const char *holder, const char *name)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(holder));
    row->setFixedHeight(155);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *picture = new QLabel(row);
    picture->setObjectName(QLatin1String(name));
    picture->setFixedSize(160, 155);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QString::fromLatin1(kPicture)));
    rowLayout->addWidget(picture, 0, Qt::AlignCenter);
    layout->addWidget(row);
}
}

RequestLoginWd::RequestLoginWd(QWidget *parent) : QWidget(parent)
{
    // An object name the caller set before is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RequestLoginWdClass"));
    // A starting size only; the parent's layout can change it.
    resize(600, 553);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack);

    auto *loginPage = new QWidget(m_stack);
    loginPage->setObjectName(QStringLiteral("loginPage"));
    auto *login = new QVBoxLayout(loginPage);
    login->setSpacing(0);
    login->setContentsMargins(0, 0, 0, 0);
    login->addStretch();
    // Top to bottom: stretch, picture, title, two lines, the hint line and the button row, then
    // stretch. The two stretches keep the group in the middle.
    addPicture(login, loginPage, "widget_2", "label_4");
    login->addSpacing(48);
    const QString line = QStringLiteral("font-size: 16px; font-weight: 400;");
    m_loginTitle = addLabel(login, loginPage, "label", QStringLiteral("font-size: 20px; font-weight: 600;"));
    login->addSpacing(16);
    m_loginLine1 = addLabel(login, loginPage, "label_2", line);
    login->addSpacing(10);
    m_loginLine2 = addLabel(login, loginPage, "label_3", line);
    login->addSpacing(10);
    // The last hint line shows by default; setMixcloudHintVisible hides or shows it.
    m_mixcloud = addLabel(login, loginPage, "mixcloudLab", line);
    login->addSpacing(28);
    auto *buttonRow = new QWidget(loginPage);
    buttonRow->setObjectName(QStringLiteral("widget"));
    buttonRow->setMinimumHeight(48);
    auto *buttonLayout = new QHBoxLayout(buttonRow);
    buttonLayout->setSpacing(0);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    // Styled by the brand style sheet through its object name.
    m_loginBtn = new QPushButton(buttonRow);
    m_loginBtn->setObjectName(QStringLiteral("loginBtn"));
    m_loginBtn->setFixedSize(220, 48);
    m_loginBtn->setCursor(Qt::PointingHandCursor);
    buttonLayout->addWidget(m_loginBtn, 0, Qt::AlignCenter);
    login->addWidget(buttonRow);
    login->addStretch();
    m_stack->addWidget(loginPage);

    auto *noAccessPage = new QWidget(m_stack);
    noAccessPage->setObjectName(QStringLiteral("noAccessPage"));
    auto *noAccess = new QVBoxLayout(noAccessPage);
    noAccess->setSpacing(0);
    noAccess->setContentsMargins(0, 0, 0, 0);
    noAccess->addStretch();
    addPicture(noAccess, noAccessPage, "widget_3", "label_8");
    noAccess->addSpacing(48);
    const QString poppins = QStringLiteral("font-family: Poppins; font-size: 16px; font-weight: 400;");
    m_noAccessTitle = addLabel(noAccess, noAccessPage, "label_7",
                               QStringLiteral("font-family: Poppins; font-size: 20px; font-weight: 600;"));
    noAccess->addSpacing(16);
    m_noAccessLine1 = addLabel(noAccess, noAccessPage, "label_5", poppins);
    noAccess->addSpacing(10);
    m_noAccessLine2 = addLabel(noAccess, noAccessPage, "label_6", poppins);
    noAccess->addStretch();
    m_stack->addWidget(noAccessPage);
    // The panel always starts on the login page.
    m_stack->setCurrentIndex(0);
    // Defaults are in place before the timer, so the panel shows text from the start.
    retranslateDefaults();

    // Bound to the panel: a panel gone before then gets no call.
    QTimer::singleShot(kBrandTextsDelayMs, this, &RequestLoginWd::applyBrandTexts);
    // Signal to signal: each click is re-emitted as sLogin.
    connect(m_loginBtn, &QPushButton::clicked, this, &RequestLoginWd::sLogin);
}

void RequestLoginWd::retranslateDefaults()
{
    // Built in code, translated in the context of the form it stands for.
    setWindowTitle(QCoreApplication::translate("RequestLoginWdClass", "RequestLoginWd"));
    m_loginTitle->setText(
        QCoreApplication::translate("RequestLoginWdClass", "This content is private or unavailable"));
    m_loginLine1->setText(
        QCoreApplication::translate("RequestLoginWdClass", "Please authorize to unlock downloads of age-restricted"));
    m_loginLine2->setText(
        QCoreApplication::translate("RequestLoginWdClass",
                                    "videos, Watch Later, Liked videos, and other private content."));
    m_mixcloud->setText(
        QCoreApplication::translate("RequestLoginWdClass",
                                    "After logging in, please search again to access the content."));
    m_loginBtn->setText(QCoreApplication::translate("RequestLoginWdClass", "Login"));
    m_noAccessTitle->setText(QCoreApplication::translate("RequestLoginWdClass", "No access to this content"));
    m_noAccessLine1->setText(
        QCoreApplication::translate("RequestLoginWdClass", "Please kindly ask the uploader to grant you access, and"));
    m_noAccessLine2->setText(QCoreApplication::translate("RequestLoginWdClass", "then you can download it."));
}

void RequestLoginWd::showLoginPage(bool login)
{
    // true picks page 0 (login); false picks page 1 (no access).
    m_stack->setCurrentIndex(login ? 0 : 1);
}

bool RequestLoginWd::isLoginPageShown() const
{
    return m_stack->currentIndex() == 0;
}

void RequestLoginWd::setLoginTitle(const QString &text)
{
    m_loginTitle->setText(text);
}

void RequestLoginWd::setNoAccessTexts(const QString &first, const QString &second)
{
    m_noAccessLine1->setText(first);
    m_noAccessLine2->setText(second);
    // Shows the second line again, since applyBrandTexts may have hidden it.
    m_noAccessLine2->show();
}

void RequestLoginWd::applyBrandTexts()
{
    // For any other app name the defaults stay untouched.
    if (AppInfo::instance()->appName() != QLatin1String(kBrandTextsName))
        return;
    // For this brand these replace texts set through setNoAccessTexts before the timer fired or
    // before a language change.
    m_loginLine1->setText(tr("Authorize TikTok to enable in-app search and unlock downloads"));
    m_loginLine2->setText(tr("of favorites, liked videos, and private content."));
    m_noAccessLine1->setText(tr("You can only download your own Favorites."));
    // The brand's no-access message is one line, so the second line is hidden.
    m_noAccessLine2->hide();
}

void RequestLoginWd::setMixcloudHintVisible(bool visible)
{
    m_mixcloud->setVisible(visible);
}

void RequestLoginWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Defaults first, then brand texts, so the brand's lines are the ones that stay. A title
        // from setLoginTitle is replaced by the default here.
        retranslateDefaults();
        applyBrandTexts();
        return;
    }
    QWidget::changeEvent(event);
}
