/*
 * Sets up and runs the classic title bar. The constructor builds the form, styles the window
 * buttons from images chosen by the brand key, wires the buttons and the search edit to slots, and
 * builds the options menu last. The window buttons act on the nearest BaseDialog ancestor;
 * resolveOwnerWindow finds it on demand and caches it in m_ownerWindow. The search edit widens
 * while focused, asks Spindralutil for suggestions as the user types, and emits searchKeyword on
 * Return. checkClipboard compares the clipboard's joined URL list with m_lastClipboardUrls, so a
 * new set of supported links lights the paste marker and, unless Config turns it off, opens
 * PasteUrlDialog for that set once.
 */
#include "classic/mainwindow/maintitlewd.h"

#include "ui_maintitlewd.h"

#include "account/ucnormal.h"
#include "account/user.h"
#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/brandnames.h"
#include "app/config.h"
#include "classic/parsing/pasteurldialog.h"
#include "common/logging.h"
#include "common/ganalytics.h"
#include "common/pastedurls.h"
#include "common/urlutils.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "web/cefbridge.h"
#include "widgets/basedialog.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {
constexpr char kButtonSheet[] = "QPushButton#%2 {border-radius:4px; background: transparent; image: "
                                "url(:/image/title_tool/%1/%3\\@2x.png); } QPushButton#%2:hover {image: "
                                "url(:/image/title_tool/%1/%3_hover\\@2x.png); } QPushButton#%2:pressed {image: "
                                "url(:/image/title_tool/%1/%3_hover_main\\@2x.png%4";
// The arguments are: %1 the normal background, %2 the hover background, %3 the text colour. The
// constructor passes kPasteBack for both backgrounds, so hovering does not change the colour.
constexpr char kPasteSheet[] = "QPushButton#title_pasteBtn { background: %1; color: %3;font-size:14px;font-weight:460;;}"
                               "QPushButton#title_pasteBtn:hover { background: %2; }";
constexpr char kPasteBack[] = "rgba(83, 170, 255, 1)";
constexpr char kPasteIcon[] = ":/image/nav_paste.png";
// These are the search edit's widths when collapsed and when expanded, applied by
// setSearchExpanded.
constexpr int kCollapsedWidth = 240;
constexpr int kExpandedWidth = 420;
// The delay, in milliseconds, between the edit losing focus and the suggestion list being hidden.
constexpr int kUnfocusMs = 200;
// This rectangle is passed to every setRedPoint call on the paste button.
const QRect kMarker(19, 4, 8, 8);
// This point, inside the paste button, is mapped to global coordinates and becomes
// PasteUrlDialog's start point.
const QPoint kPasteStart(50, 15);
} // namespace

// m_ownerWindow starts as the parent; resolveOwnerWindow may later replace it with a BaseDialog
// further up the chain.
MainTitleWd::MainTitleWd(QWidget *parent)
    : LanguageMenuTitle(parent)
    , m_ownerWindow(parent)
    , m_ui(new Ui::TitleWd)
{
    m_ui->setupUi(this);
    setMouseTracking(true);
    // When the app name equals kBrandVostrel, the header and logo shrink to 44 pixels, the margins
    // and spacing tighten, and the spacer after the logo is resized.
    if (AppInfo::instance()->appName() == QLatin1String(kBrandVostrel)) {
        m_ui->widget_2->setFixedHeight(44);
        m_ui->appLogo->setFixedSize(44, 44);
        m_ui->label_logo->setFixedSize(44, 44);
        m_ui->horizontalLayout_4->setContentsMargins(6, 0, 16, 0);
        m_ui->horizontalLayout_3->setSpacing(4);
        // spacerItem() returns null when item 1 is not a spacer, so only a spacer gets the new 44
        // by 20 size.
        if (QSpacerItem *spacer = m_ui->horizontalLayout_4->itemAt(1)->spacerItem())
            spacer->changeSize(44, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
    }
    applyWindowButtonStyles();
    setCursor(Qt::ArrowCursor);
    // This sets the login and user buttons for the current sign-in state before any User signal
    // arrives.
    onUserInfoUpdate(0);
    // Taking the clipboard's links as the baseline means links already copied at launch do not
    // count as new in checkClipboard.
    rememberClipboardUrls();

    // All four states get the same pixmap, so the button's icon does not change on hover, press or
    // disable.
    const QPixmap paste{QString::fromLatin1(kPasteIcon)};
    m_ui->title_pasteBtn->setNormalPixmap(paste);
    m_ui->title_pasteBtn->setHoverPixmap(paste);
    m_ui->title_pasteBtn->setPressedPixmap(paste);
    m_ui->title_pasteBtn->setDisabledPixmap(paste);
    m_ui->appTitle->setText(AppInfo::instance()->appName());
    m_ui->label_logo->setPixmap(
        QPixmap(QStringLiteral(":/image/logo/%1/title_logo.png").arg(QLatin1String(kBrandKey))));
    m_ui->appVersion->setText(AppInfo::instance()->version());
    if (AppInfo::instance()->hideUser())
        m_ui->title_login2btn->hide();

    connect(m_ui->title_pasteBtn, &QPushButton::clicked, this, &MainTitleWd::onPasteAndQuery);
    connect(m_ui->title_optbtn, &QPushButton::clicked, this, &MainTitleWd::onOptBtnClicked);
    connect(m_ui->title_minbtn, &QPushButton::clicked, this, &MainTitleWd::onMinBtnClicked);
    connect(m_ui->title_maxbtn, &QPushButton::clicked, this, &MainTitleWd::onMaxBtnClicked);
    connect(m_ui->title_resbtn, &QPushButton::clicked, this, &MainTitleWd::onResBtnClicked);
    connect(m_ui->title_closebtn, &QPushButton::clicked, this, &MainTitleWd::onCloseBtnClicked);
    // The enter button and Return in the edit both run the same search path.
    connect(m_ui->title_enterbtn, &QPushButton::clicked, this, &MainTitleWd::onSearchEditReturnPressed);
    connect(m_ui->title_searchedit, &QLineEdit::returnPressed, this, &MainTitleWd::onSearchEditReturnPressed);
    connect(m_ui->title_clearbtn, &QPushButton::clicked, this, &MainTitleWd::onClearSearchEdit);
    connect(m_ui->title_question_btn, &QPushButton::clicked, this, &MainTitleWd::onHelpClicked);
    connect(m_ui->title_searchedit, &QLineEdit::textEdited, this, &MainTitleWd::onSearchKeyword);
    connect(m_ui->title_searchedit, &QLineEdit::textChanged, this, &MainTitleWd::restyleSearchEdit);
    // Focusing the edit and clicking it both expand it, so a click on an edit that already has
    // focus still widens it.
    connect(m_ui->title_searchedit, &FocusLineEdit::sFocus, this, &MainTitleWd::onSearchEditFocused);
    connect(m_ui->title_searchedit, &FocusLineEdit::clicked, this, &MainTitleWd::onSearchEditFocused);
    connect(m_ui->title_searchedit, &FocusLineEdit::sUnfocus, this, &MainTitleWd::onSearchEditUnfocused);
    connect(m_ui->title_login2btn, &QPushButton::clicked, this, &MainTitleWd::sLoginBtnClicked);
    connect(m_ui->title_userbtn, &QPushButton::clicked, this, &MainTitleWd::onUserBtnClicked);
    connect(User::instance(), &User::sUserInfoUpdate, this, &MainTitleWd::onUserInfoUpdate);
    // CefBridge::instance() can return null here; the bar then never receives page-history or
    // page-action changes.
    if (CefBridge *bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::sShowCurrentPageHistory, this, &MainTitleWd::onShowCurrentPageHistory);
        connect(bridge, &CefBridge::pageActionChanged, this, &MainTitleWd::onPageActionChanged);
    }
    // Restore starts hidden, and onWindowShowState later swaps it with maximize. Clear starts
    // hidden and shows once the edit has non-blank text.
    m_ui->title_resbtn->hide();
    m_ui->title_clearbtn->hide();
    // The show-state connection exists only if a BaseDialog is already in the parent chain when
    // the constructor runs.
    if (auto *owner = qobject_cast<BaseDialog *>(resolveOwnerWindow()))
        connect(owner, &BaseDialog::windowShowState, this, &MainTitleWd::onWindowShowState);
    // m_optionMenu is still null at this point, so retranslate skips updateOptionMenu;
    // buildOptionMenu calls it itself.
    retranslate();
    // The paste rules are appended to the form's own sheet rather than replacing it.
    m_ui->title_pasteWidget->setStyleSheet(
        m_ui->title_pasteWidget->styleSheet()
        + QString::fromLatin1(kPasteSheet)
              .arg(QLatin1String(kPasteBack), QLatin1String(kPasteBack), AppColor::instance()->navPasteButtonText()));
    m_ui->widget_4->hide();
    buildOptionMenu();
}

MainTitleWd::~MainTitleWd()
{
    // Only the Ui struct is deleted here; the widgets setupUi created are children of the bar.
    delete m_ui;
}

FocusLineEdit *MainTitleWd::searchEdit() const
{
    return m_ui->title_searchedit;
}

IconRedPointButton *MainTitleWd::pasteButton() const
{
    return m_ui->title_pasteBtn;
}

void MainTitleWd::setVersionText(const QString &text)
{
    m_ui->appVersion->setText(text);
}

// The pattern ends in an open url(...; for title_minbtn the tail is "); }" and for the others
// ");}". In both cases the tail closes the pressed rule.
void MainTitleWd::applyWindowButtonStyles()
{
    const struct
    {
        QPushButton *button;
        const char *stem;
    } buttons[] = {{m_ui->title_closebtn, "nav_close"},
                   {m_ui->title_maxbtn, "nav_max"},
                   {m_ui->title_minbtn, "nav_min"},
                   {m_ui->title_optbtn, "nav_option"},
                   {m_ui->title_resbtn, "nav_restore"}};
    for (const auto &entry : buttons) {
        const bool isMin = entry.button == m_ui->title_minbtn;
        entry.button->setStyleSheet(QString::fromLatin1(kButtonSheet)
                                        .arg(QLatin1String(kBrandKey), entry.button->objectName(),
                                             QLatin1String(entry.stem), QLatin1String(isMin ? "); }" : ");}")));
    }
}

// The search walks from the cached widget up through its parents and keeps the first BaseDialog it
// finds. If there is none, it returns the original parent, which may be a plain widget or null.
// onMaxBtnClicked needs a BaseDialog, while minimize and close accept any widget.
QWidget *MainTitleWd::resolveOwnerWindow()
{
    if (!qobject_cast<BaseDialog *>(m_ownerWindow)) {
        for (QWidget *w = m_ownerWindow; w; w = w->parentWidget()) {
            if (qobject_cast<BaseDialog *>(w)) {
                m_ownerWindow = w;
                break;
            }
        }
    }
    return m_ownerWindow;
}

void MainTitleWd::onWindowShowState(bool showmax)
{
    // showmax true shows restore and hides maximize, and false does the reverse, so exactly one of
    // the two is visible.
    m_ui->title_maxbtn->setVisible(!showmax);
    m_ui->title_resbtn->setVisible(showmax);
}

void MainTitleWd::onMaxBtnClicked()
{
    if (auto *owner = qobject_cast<BaseDialog *>(resolveOwnerWindow()))
        owner->maximizedOrNormalWindow();
}

void MainTitleWd::onResBtnClicked()
{
    // Restore makes the same call as maximize and leaves the choice of state to
    // BaseDialog::maximizedOrNormalWindow.
    onMaxBtnClicked();
}

void MainTitleWd::onMinBtnClicked()
{
    if (QWidget *owner = resolveOwnerWindow())
        owner->showMinimized();
}

void MainTitleWd::onCloseBtnClicked()
{
    if (QWidget *owner = resolveOwnerWindow())
        owner->close();
}

// Expanded means the paste widget is hidden and the edit is 420 pixels wide; collapsed means the
// paste widget shows and the edit is 240 pixels wide. While expanded, clear and enter take no
// focus, so clicking either leaves focus in the edit.
void MainTitleWd::setSearchExpanded(bool expanded)
{
    m_ui->title_pasteWidget->setVisible(!expanded);
    m_ui->title_searchedit->setFixedWidth(expanded ? kExpandedWidth : kCollapsedWidth);
    const Qt::FocusPolicy policy = expanded ? Qt::NoFocus : Qt::StrongFocus;
    m_ui->title_clearbtn->setFocusPolicy(policy);
    m_ui->title_enterbtn->setFocusPolicy(policy);
}

void MainTitleWd::onSearchEditFocused()
{
    setSearchExpanded(true);
    // The history request's answer arrives through Spindralutil's sAssociateHistory, which
    // MainWindow shows as a history list.
    Spindralutil::instance()->associateHistory();
}

void MainTitleWd::onSearchEditUnfocused()
{
    // The hide waits 200 ms. Because the bar is the timer's context, the call is dropped if the
    // bar is destroyed first.
    QTimer::singleShot(kUnfocusMs, this, [this] { emit showAssociate(false); });
    setSearchExpanded(false);
}

void MainTitleWd::onSearchKeyword(const QString &txt)
{
    // The clear button follows the trimmed text. Whitespace-only text hides the button, but
    // because it is not empty it still asks for suggestions.
    m_ui->title_clearbtn->setVisible(!txt.trimmed().isEmpty());
    if (txt.isEmpty()) {
        emit showAssociate(false);
        return;
    }
    // When the app name equals kBrandSapphel, typing never requests suggestions.
    if (AppInfo::instance()->appName() != QLatin1String(kBrandSapphel))
        Spindralutil::instance()->associate(txt);
}

// The form's sheet greys the edit while it is empty (its placeholder) by a
// selector on the text; Qt matches such a selector only when it polishes
// the widget, so without a fresh polish whenever the text turns empty or
// non-empty, typed text would stay grey.
void MainTitleWd::restyleSearchEdit(const QString &text)
{
    // m_searchTextEmpty starts true to match the empty edit, so the style is redone only when the
    // text flips between empty and non-empty.
    if (text.isEmpty() == m_searchTextEmpty)
        return;
    m_searchTextEmpty = text.isEmpty();
    QLineEdit *edit = m_ui->title_searchedit;
    edit->style()->unpolish(edit);
    edit->style()->polish(edit);
    edit->update();
}

void MainTitleWd::onSearchEditReturnPressed()
{
    // The edit collapses and the suggestions are hidden even when the keyword then turns out
    // empty.
    onSearchEditUnfocused();
    // simplified() collapses the inner whitespace, so "  a   b " is searched as "a b".
    const QString keyword = m_ui->title_searchedit->text().simplified().trimmed();
    if (keyword.isEmpty())
        return;
    GAnalytics *analytics = GAnalytics::instance();
    const QString user = QStringLiteral("User");
    const QString search = QStringLiteral("search");
    // Two events are sent per search: first whether the keyword looks like a URL, then that it
    // came from the header.
    analytics->sendEvent(user, search, QStringLiteral("search_type"),
                         isUrl(keyword) ? QStringLiteral("url") : QStringLiteral("keywords"));
    analytics->sendEvent(user, search, QStringLiteral("search_id"), QStringLiteral("header"));
    emit searchKeyword(keyword);
}

void MainTitleWd::onClearSearchEdit()
{
    m_ui->title_searchedit->clear();
    // clear() emits textChanged but not textEdited, so onSearchKeyword does not run, and the
    // button is hidden here instead.
    m_ui->title_clearbtn->hide();
}

void MainTitleWd::setSearchText(const QString &text)
{
    // setText does not emit textEdited, so the clear button is updated here. For a URL the cursor
    // goes back to position 0 so the start of the link is in view.
    m_ui->title_searchedit->setText(text);
    m_ui->title_clearbtn->setVisible(!text.isEmpty());
    if (isUrl(text))
        m_ui->title_searchedit->setCursorPosition(0);
}

void MainTitleWd::onOtherSearchTextChanged(const QString &txt)
{
    setSearchText(txt);
    m_ui->title_searchedit->clearFocus();
}

void MainTitleWd::onSearchPlaylistUrl(const QString &url)
{
    // The search is emitted before the edit is filled with the URL.
    emit searchKeyword(url);
    setSearchText(url);
}

QString MainTitleWd::joinedUrls(const QString &text)
{
    QString joined;
    // URLs u1 and u2 give "u1\nu2\n", and text with no URLs gives an empty string. Joined lists of
    // two clipboard texts compare equal when their URL lists match.
    for (const QString &url : extractUrls(text))
        joined += url + QLatin1Char('\n');
    return joined;
}

void MainTitleWd::rememberClipboardUrls()
{
    m_lastClipboardUrls = joinedUrls(QApplication::clipboard()->text().trimmed());
}

void MainTitleWd::checkClipboard()
{
    const QString text = QApplication::clipboard()->text().trimmed();
    const QStringList urls = extractUrls(text);
    // With no links on the clipboard the marker is cleared and the baseline is kept.
    if (urls.isEmpty()) {
        m_ui->title_pasteBtn->setRedPoint(false, kMarker);
        return;
    }
    const QString joined = joinedUrls(text);
    const bool dialogOpen = PasteUrlDialog::isShowing();
    // Links equal to the baseline, or a paste dialog already showing, clear the marker and open
    // nothing.
    if (joined == m_lastClipboardUrls || dialogOpen) {
        m_ui->title_pasteBtn->setRedPoint(false, kMarker);
        return;
    }
    bool supported = false;
    for (const QString &url : urls) {
        if (Spindralutil::instance()->isUrlInSupportedSites(url)) {
            supported = true;
            break;
        }
    }
    // If none of the links belongs to a supported site, the function returns with the marker left
    // as it was and the baseline unchanged.
    if (!supported)
        return;
    m_ui->title_pasteBtn->setRedPoint(true, kMarker);
    // With automatic pasting turned off, the marker stays lit and the baseline is not updated, so
    // later ticks find the same links new again.
    if (Config::instance()->isPasteUrlNoAutoClipboard())
        return;
    // Remembered before the dialog runs, so a tick during it never counts
    // the same links as new.
    m_lastClipboardUrls = joined;
    PasteUrlDialog dialog(resolveOwnerWindow());
    dialog.setUrlText(text);
    connect(&dialog, &PasteUrlDialog::sSearchUrl, this, &MainTitleWd::onSearchPlaylistUrl);
    dialog.exec();
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("paste_url_popup"),
                                      QStringLiteral("auto_popup"), QStringLiteral("1"));
    // The clipboard is read again after the dialog closes, so links copied while it was open also
    // count as seen.
    rememberClipboardUrls();
}

void MainTitleWd::onPasteAndQuery()
{
    GAnalytics::instance()->sendEventByName(QStringLiteral("paste_url_button"));
    const QString text = QApplication::clipboard()->text().trimmed();
    QWidget *owner = resolveOwnerWindow();
    PasteUrlDialog dialog(owner);
    dialog.setStartPoint(m_ui->title_pasteBtn->mapToGlobal(kPasteStart));
    // The dialog is filled in only when the clipboard text starts with a URL; otherwise it opens
    // empty.
    if (startsWithUrl(text))
        dialog.setUrlText(text);
    connect(&dialog, &PasteUrlDialog::sSearchUrl, this, &MainTitleWd::onSearchPlaylistUrl);
    connect(&dialog, &PasteUrlDialog::sShowSettingPage, this, &MainTitleWd::sShowSettingPage);
    // The dialog is sized before centring, because the centring uses its width and height. For
    // example, a 1000 by 700 owner and a 400 by 300 dialog give the local point (300, 200).
    dialog.adjustSize();
    if (owner) {
        dialog.move(owner->mapToGlobal(
            QPoint(owner->width() / 2 - dialog.width() / 2, owner->height() / 2 - dialog.height() / 2)));
    }
    dialog.exec();
    // The links the user just handled become the baseline, so checkClipboard does not offer them
    // again.
    rememberClipboardUrls();
}

void MainTitleWd::onUserInfoUpdate(int type)
{
    Q_UNUSED(type)
    if (AppInfo::instance()->hideUser()) {
        m_ui->title_login2btn->hide();
        m_ui->title_userbtn->hide();
        return;
    }
    const bool signedIn = User::instance()->isLogin();
    m_ui->title_login2btn->setVisible(!signedIn);
    m_ui->title_userbtn->setVisible(signedIn);
}

void MainTitleWd::onUserBtnClicked()
{
    QPoint point = m_ui->title_userwd->mapToGlobal(m_ui->title_userbtn->pos());
    // The popup opens 160 pixels left of the user button and 10 pixels below it.
    point += QPoint(-160, m_ui->title_userbtn->height() + 10);
    auto *popup = new UcNormal(this);
    // WA_DeleteOnClose frees the popup when it closes, so each click makes a new one.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    connect(popup, &UcNormal::sChangePwd, this, &MainTitleWd::sChangePwd);
    popup->move(point);
    popup->show();
    // If the popup's right edge passes the primary screen's available width, it is shifted left by
    // the overlap. A right edge at x 1950 on a 1920-wide area moves it 30 pixels left.
    const int overflow = popup->frameGeometry().topRight().x()
                         - QGuiApplication::primaryScreen()->availableGeometry().width();
    if (overflow > 0)
        popup->move(popup->x() - overflow, popup->y());
}

void MainTitleWd::onPreBtnEnable(bool) {}
void MainTitleWd::onBackBtnEnable(bool) {}
void MainTitleWd::onReadClipboard() {}
void MainTitleWd::onHelpClicked() {}
void MainTitleWd::onShowCurrentPageHistory(int, bool) {}
void MainTitleWd::onPageActionChanged(int, int) {}

void MainTitleWd::resizeEvent(QResizeEvent *event)
{
    QRect sys = m_ui->title_syswd->geometry();
    // The system buttons stay 10 pixels from the right edge. For a bar 1200 wide, their right edge
    // is at x 1189.
    sys.moveRight(rect().right() - 10);
    m_ui->title_syswd->move(sys.topLeft());
    QRect user = m_ui->title_userwd->geometry();
    // The user area's right edge sits 17 pixels left of the system buttons' left edge.
    user.moveRight(m_ui->title_syswd->x() - 16 - 1);
    m_ui->title_userwd->move(user.topLeft());
    // The stored language is put in force once, when the bar first gets its
    // size; resizing the window later leaves the translation alone.
    if (!m_languageApplied) {
        m_languageApplied = true;
        onUseLang(StoragePath::readLanguage());
    }
    // An open options menu is hidden, because its position was computed from the button's geometry
    // at popup time.
    if (m_optionMenu && m_optionMenu->isVisible())
        m_optionMenu->hide();
    QWidget::resizeEvent(event);
}

void MainTitleWd::retranslate()
{
    m_ui->retranslateUi(this);
    m_loginText = tr("Login");
    // The translated text is looked up once more in the TitleWd context used by the form's
    // strings. When that context has no entry, translate returns its input, so the tr result
    // stays.
    m_ui->title_login2btn->setText(QCoreApplication::translate("TitleWd", m_loginText.toUtf8().constData()));
    m_ui->title_pasteBtn->setToolTip(tr("Paste URL"));
    m_ui->title_minbtn->setToolTip(tr("Minimize"));
    m_ui->title_maxbtn->setToolTip(tr("Maximize"));
    m_ui->title_resbtn->setToolTip(tr("Restore"));
    m_ui->title_closebtn->setToolTip(tr("Close"));
    // The menu is null during construction; buildOptionMenu sets its texts itself.
    if (m_optionMenu)
        updateOptionMenu();
}
