// The widget kit's dialog-level widgets.
#include "shots.h"

#include "widgets/arrowwidget.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosefloattip.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/basedialog.h"
#include "widgets/bubbletipswidget.h"
#include "widgets/buttonv2.h"
#include "widgets/customshadoweffect.h"
#include "widgets/fullscreennotification.h"
#include "widgets/icondropdown.h"
#include "widgets/iconredpointbutton.h"
#include "widgets/imagebutton.h"
#include "widgets/kitsupport.h"
#include "widgets/loadingwd.h"
#include "widgets/lslider.h"
#include "widgets/menubutton.h"
#include "widgets/networkerror.h"
#include "widgets/networkloading.h"
#include "widgets/stdcheckiconbutton.h"
#include "widgets/stdicondropdown.h"
#include "widgets/stdicondropdowngray.h"
#include "widgets/stdloading.h"
#include "widgets/stdmessagebox.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTextStream>
#include <QThread>
#include <QVBoxLayout>

namespace {
// Builds one white page with a two-column grid: a caption on the left and the widget on the right,
// one row per widget. Every widget is parented to the page, and the caller owns the page and
// deletes it.
QWidget *makeGallery()
{
    auto *page = new QWidget;
    page->setObjectName("gallery");
    // The #gallery selector limits the white background to the page itself, so the child widgets
    // keep their own styles.
    page->setStyleSheet("QWidget#gallery { background: #FFFFFF; }");
    auto *grid = new QGridLayout(page);
    grid->setSpacing(14);
    grid->setContentsMargins(20, 20, 20, 20);
    int row = 0;
    // Captures row by reference, so each call places its pair one row below the last.
    const auto add = [&](const QString &caption, QWidget *w) {
        grid->addWidget(new QLabel(caption, page), row, 0);
        grid->addWidget(w, row, 1);
        ++row;
    };

    auto *std = new StdIconDropdown(page);
    // Gives the drop-down area zero width and no border, so only the arrow picture set below marks
    // the control.
    std->setStyleSheet("StdIconDropdown { background: #F6F6F6; border: 1px solid #DDD; border-radius: 4px; "
                       "padding-left: 12px; } StdIconDropdown::drop-down { width: 0; border: 0; }");
    // Dialogs give this drop-down a 20 x 20 arrow picture of their own.
    QPixmap arrow(20, 20);
    arrow.fill(Qt::transparent);
    {
        // The painter is scoped so it ends before the pixmap is handed to setArrowPixmap. The
        // picture is drawn at (6, 8) inside the 20 x 20 frame.
        QPainter p(&arrow);
        p.drawPixmap(6, 8, QPixmap(":/image/std_dropdown.png"));
    }
    std->setArrowPixmap(arrow);
    std->addItems({"MP4", "MP3", "WEBM"});
    std->setFixedSize(200, 32);
    add("StdIconDropdown", std);

    auto *gray = new StdIconDropdownGray(page);
    gray->addItems({"1 task", "2 tasks", "3 tasks"});
    gray->setFixedSize(200, 32);
    add("StdIconDropdownGray", gray);

    auto *icon = new IconDropdown(page);
    icon->addItem("None");
    icon->addItem("English");
    icon->setFixedSize(200, 32);
    add("IconDropdown", icon);

    auto *check = new StdCheckIconButton(page);
    check->setText("Download subtitles");
    check->setChecked(true);
    check->setFixedSize(220, 30);
    add("StdCheckIconButton", check);

    auto *menu = new QWidget(page);
    menu->setStyleSheet("background: #F4F7FB;");
    auto *menuLayout = new QVBoxLayout(menu);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    for (const char *title : {"Home", "Downloading", "Downloaded"}) {
        auto *entry = new MenuButton(menu);
        entry->setFixedSize(200, 32);
        entry->setTitle(title);
        entry->setHeadPixmaps(QPixmap(":/image/setting/tip.png"), QPixmap(":/image/setting/tip.png"));
        entry->setTailPixmap(QPixmap(":/image/std_dropdown.png"));
        menuLayout->addWidget(entry);
        // Only the middle entry is checked and shows the number 7, placed at (139, 10, 24, 13)
        // within its 200 x 32 button, so the column shows both looks.
        if (QString(title) == "Downloading") {
            entry->setChecked(true);
            entry->setNumberGeometry(QRect(139, 10, 24, 13));
            entry->setNumber(7);
        }
    }
    add("MenuButton", menu);

    auto *tabs = new QWidget(page);
    auto *tabLayout = new QHBoxLayout(tabs);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        auto *tab = new ImageButton(tabs);
        tab->setIcons(":/image/setting/tip.png", ":/image/setting/tip.png", ":/image/setting/tip.png");
        tab->setText(QString("Tab %1").arg(i + 1));
        // Only the first of the three tabs is selected, so selected and unselected looks sit side
        // by side.
        tab->setSelected(i == 0);
        tabLayout->addWidget(tab);
    }
    add("ImageButton", tabs);

    auto *paste = new IconRedPointButton(page);
    paste->setFixedSize(40, 32);
    paste->setIcon(QIcon(":/image/msg_x.png"));
    // The red point sits in an 8 x 8 box at the button's top-left corner.
    paste->setRedPoint(true, QRect(0, 0, 8, 8));
    add("IconRedPointButton", paste);

    auto *slider = new LSlider(Qt::Horizontal, page);
    slider->setMaximum(100);
    slider->setValue(40);
    slider->setFixedWidth(220);
    add("LSlider", slider);

    auto *v2 = new ButtonV2(page);
    v2->setFixedSize(120, 32);
    v2->setRadius(6);
    v2->setBorderColor(QColor(81, 177, 243));
    v2->setBackgroundColors(QColor(230, 244, 255), QColor(245, 250, 255));
    add("ButtonV2", v2);

    auto *spinner = new StdLoading(page);
    spinner->setFixedSize(48, 48);
    // Started so the picture shows the spinner while it runs.
    spinner->start();
    add("StdLoading", spinner);

    // The host is 220 x 110 and the 160 x 60 panel sits at (30, 25). That leaves 30 px on each
    // side and 25 px above and below, room for the shadow with blur 20 and distance 6.
    auto *panelHost = new QWidget(page);
    panelHost->setFixedSize(220, 110);
    auto *panel = new QFrame(panelHost);
    panel->setGeometry(30, 25, 160, 60);
    panel->setStyleSheet("background: #FFFFFF; border-radius: 8px;");
    auto *effect = new CustomShadowEffect(panel);
    effect->setBlurRadius(20);
    effect->setDistance(6);
    effect->setColor(QColor(60, 60, 60, 120));
    panel->setGraphicsEffect(effect);
    add("CustomShadowEffect", panelHost);
    return page;
}
} // namespace

ZINTRA_SHOTS(widgets)
{
    {
        StdMessageBox box;
        box.setMessage("Downloads are in progress. Do you want to quit anyway?");
        box.setOkText("Quit");
        box.show();
        shoot(&box, "stdmessagebox");
    }
    {
        // The content layout goes onto the child frame named "baseMainFrame". The label has no
        // parent until addWidget gives it one. The frame is resized to 400 x 180 before
        // adjustToContent is called.
        BaseDialog dialog(nullptr, true);
        dialog.setTitle("Zintra");
        dialog.setCaptionHeight(30);
        auto *label = new QLabel("A dialog with the caption bar shown.", nullptr);
        auto *layout = new QVBoxLayout(dialog.findChild<QFrame *>("baseMainFrame"));
        layout->addWidget(label, 0, Qt::AlignCenter);
        dialog.findChild<QFrame *>("baseMainFrame")->resize(400, 180);
        dialog.adjustToContent();
        dialog.setBorderRadius(8);
        dialog.show();
        shoot(&dialog, "basedialog_caption");
    }
    {
        // Toasts are made on the heap and closed right after their shot.
        auto *toast = new AutoCloseMessageBox(nullptr, 0);
        toast->setMessage("Your email has been changed.");
        toast->show();
        shoot(toast, "autoclosemessagebox");
        toast->close();
    }
    {
        auto *toast = new AutoCloseFailedBox(nullptr);
        toast->setMessage("Download failed, please try again.");
        toast->show();
        shoot(toast, "autoclosefailedbox");
        toast->close();
    }
    {
        QWidget host;
        host.setObjectName("host");
        host.resize(320, 200);
        host.setStyleSheet("QWidget#host { background: #FFFFFF; }");
        auto *text = new QLabel("Content under the overlay", &host);
        text->move(20, 20);
        // The overlay covers the host's whole rect, so the label shows beneath it.
        auto *overlay = new LoadingWd(&host);
        overlay->setGeometry(host.rect());
        overlay->show();
        host.show();
        shoot(&host, "loadingwd");
    }
    {
        auto *tip = new AutoCloseFloatTip(nullptr);
        tip->setText("Learn how to download directly with the web browser.");
        tip->show();
        shoot(tip, "autoclosefloattip");
        tip->close();
    }
    {
        // The anchor is placed at (300, 300) for the bubble to position itself against. The bubble
        // is closed before the anchor is destroyed at the end of the scope.
        QWidget anchor;
        anchor.setGeometry(300, 300, 120, 30);
        anchor.show();
        auto *bubble = new BubbleTipsWidget(nullptr, true);
        bubble->setText("Choose the quality of the video downloads.", Qt::white, false);
        bubble->setHoverWidget(&anchor);
        bubble->showAtHoverWidget();
        shoot(bubble, "bubbletips_manual");
        bubble->close();
    }
    {
        QWidget host;
        host.setObjectName("host");
        host.resize(360, 360);
        host.setStyleSheet("QWidget#host { background: #FFFFFF; }");
        const char *names[] = {"left", "right", "top", "bottom"};
        // Each d is passed as the direction and labelled names[d]. It is laid out as a 2 x 2 grid:
        // column d % 2 and row d / 2 give (0,0), (180,0), (0,180) and (180,180).
        for (int d = 0; d < 4; ++d) {
            auto *arrow = new ArrowWidget(&host);
            arrow->setDirection(d);
            arrow->setCanShow(true);
            arrow->setAutoClose(false);
            arrow->setText(names[d]);
            arrow->setGeometry((d % 2) * 180, (d / 2) * 180, 170, 80);
            arrow->show();
        }
        host.show();
        shoot(&host, "arrowwidget");
    }
    {
        NetworkError panel;
        panel.resize(264, 355);
        panel.show();
        shoot(&panel, "networkerror");
        // The retry slot is called directly, so the same panel is shot again in its retrying look.
        panel.onRetryButtonClicked();
        shoot(&panel, "networkerror_retrying");
    }
    {
        NetworkLoading loading;
        loading.setValue(65);
        loading.show();
        shoot(&loading, "networkloading");
    }
    {
        FullScreenNotification hint;
        hint.show();
        shoot(&hint, "fullscreennotification");
    }
    {
        QWidget *gallery = makeGallery();
        gallery->show();
        shoot(gallery, "gallery");
        // Each drop-down's popup is shot through its popup container, which is a separate window
        // from the gallery. It is hidden again before the next popup opens.
        auto *icon = gallery->findChild<IconDropdown *>();
        icon->showPopup();
        shoot(icon->popupContainer(), "icondropdown_popup");
        icon->hidePopup();
        auto *gray = gallery->findChild<StdIconDropdownGray *>();
        gray->showPopup();
        shoot(gray->popupContainer(), "stdicondropdowngray_popup");
        gray->hidePopup();
        // Deleting the page also deletes every widget that makeGallery parented to it.
        delete gallery;
    }
}
