/*
 * Builds the results page's widget tree in code. setupUi creates every child on the given frame
 * and stacks them top to bottom in one vertical layout with no spacing or margins. Each child gets
 * the object name that style sheets and the page's code use to find it. The stack is three
 * 56-pixel header bars, the selection bar with its all-check button, counter, spinner, load-error
 * line and Show all link, then the expanding list container, the no-more label, the login prompt,
 * the next-page footer and the two not-found panels. retranslateUi only writes texts into widgets
 * that setupUi created, so it must run after setupUi, which calls it as its last step.
 */
#include "classic/search/searchpageform.h"

#include "classic/search/requestloginwd.h"
#include "classic/search/searchlistnextwd.h"
#include "classic/search/searchnofoundbase.h"
#include "classic/search/searchtitlewd.h"
#include "classic/searchheader/batchtitlewd.h"
#include "classic/searchheader/searchtitleswd.h"
#include "widgets/stdlabel.h"
#include "widgets/stdloading.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Sets the object name and hands back the same pointer, so a widget can be created, named and
// assigned in one expression.
template <typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
}

void SearchPageForm::setupUi(QFrame *page)
{
    // A name the caller already gave the frame is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("SearchPage"));
    page->resize(664, 778);
    page->setStyleSheet(QString());
    // No spacing and no margins, so the fixed heights of the bars below add up exactly to the
    // space they take.
    auto *root = new QVBoxLayout(page);
    root->setObjectName(QStringLiteral("verticalLayout"));
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    batchTitleWd = named(new BatchTitleWd(page), "batchTitleWd");
    batchTitleWd->setFixedHeight(56);
    root->addWidget(batchTitleWd);
    searchTitleWd2 = named(new SearchTitlesWd(page), "searchTitleWd2");
    searchTitleWd2->setFixedHeight(56);
    root->addWidget(searchTitleWd2);
    searchTitleWd = named(new SearchTitleWd(page), "searchTitleWd");
    searchTitleWd->setFixedHeight(56);
    searchTitleWd->setStyleSheet(QStringLiteral("background: #F5F5F5;;"));
    root->addWidget(searchTitleWd);

    // Selection bar of 58 pixels: a 24-pixel top margin plus the 24-pixel control row leaves 10
    // pixels for the stretch and the 1-pixel divider at the bottom.
    allSelectWd = named(new QWidget(page), "allSelectWd");
    allSelectWd->setFixedHeight(58);
    auto *selectColumn = new QVBoxLayout(allSelectWd);
    selectColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    selectColumn->setSpacing(0);
    selectColumn->setContentsMargins(30, 24, 30, 0);
    widget = named(new QWidget(allSelectWd), "widget");
    widget->setFixedHeight(24);
    auto *selectRow = new QHBoxLayout(widget);
    selectRow->setObjectName(QStringLiteral("horizontalLayout"));
    selectRow->setSpacing(8);
    selectRow->setContentsMargins(0, 0, 0, 0);
    batch_title_all_btn = named(new QPushButton(widget), "batch_title_all_btn");
    batch_title_all_btn->setFixedSize(16, 16);
    batch_title_all_btn->setCursor(Qt::PointingHandCursor);
    batch_title_all_btn->setStyleSheet(QStringLiteral("QPushButton\n{\nborder: 0;\n}"));
    QIcon allIcon;
    // One image for the Off state and one for On. updateSelectionCount later replaces this icon
    // with the page's own checked, partial and unchecked icons.
    allIcon.addFile(QStringLiteral(":/image/batch_chackable@2x.png"), QSize(), QIcon::Normal, QIcon::Off);
    allIcon.addFile(QStringLiteral(":/image/batch_checked@2x.png"), QSize(), QIcon::Normal, QIcon::On);
    batch_title_all_btn->setIcon(allIcon);
    batch_title_all_btn->setCheckable(true);
    // Starts checked. storeResultItems copies this state into each new item, so results arrive
    // selected until the user clears the box.
    batch_title_all_btn->setChecked(true);
    selectRow->addWidget(batch_title_all_btn);
    label = named(new QLabel(widget), "label");
    label->setStyleSheet(QStringLiteral("color: rgba(121, 121, 121, 1);\nfont-size: 16px;\nfont-weight: 400;\n\n"));
    selectRow->addWidget(label);
    batch_title_number_label = named(new QLabel(widget), "batch_title_number_label");
    batch_title_number_label->setStyleSheet(QStringLiteral(
        "color: rgba(121, 121, 121, 1);\nfont-family: \"Open Sans\";\nfont-size: 16px;\nfont-weight: 400;\n"));
    // updateSelectionCount overwrites this text with the live checked and total counts.
    batch_title_number_label->setText(QStringLiteral("(1/27)"));
    selectRow->addWidget(batch_title_number_label);
    loading = named(new StdLoading(widget), "loading");
    loading->setFixedSize(24, 24);
    selectRow->addWidget(loading);
    // Holds the red load-error message and the Try again link side by side, with 2 pixels between
    // them.
    loadingErrorWd = named(new QWidget(widget), "loadingErrorWd");
    loadingErrorWd->setMinimumWidth(100);
    auto *errorRow = new QHBoxLayout(loadingErrorWd);
    errorRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    errorRow->setSpacing(2);
    errorRow->setContentsMargins(0, 0, 0, 0);
    label_3 = named(new QLabel(loadingErrorWd), "label_3");
    label_3->setStyleSheet(QStringLiteral("\nfont-size: 12px;\nfont-weight: 400;\ncolor:rgba(255, 85, 85, 1)\n"));
    errorRow->addWidget(label_3);
    trayAgain = named(new StdLabel(loadingErrorWd), "trayAgain");
    trayAgain->setCursor(Qt::PointingHandCursor);
    trayAgain->setStyleSheet(QStringLiteral("border: 0;\ntext-decoration: underline;\nfont-size: 12px;\n\n"
                                            "text-decoration: underline;\ncolor:rgba(255, 85, 85, 1)"));
    errorRow->addWidget(trayAgain);
    selectRow->addWidget(loadingErrorWd);
    showAll = named(new StdLabel(widget), "showAll");
    showAll->setCursor(Qt::PointingHandCursor);
    selectRow->addWidget(showAll);
    // The stretch keeps all controls of the row packed against the left edge.
    selectRow->addStretch();
    selectColumn->addWidget(widget);
    // The stretch pushes the divider label to the bottom edge of the bar.
    selectColumn->addStretch();
    label_2 = named(new QLabel(allSelectWd), "label_2");
    // One pixel high with a background color, this label draws the bar's bottom divider line;
    // retranslateUi keeps its text empty.
    label_2->setMaximumHeight(1);
    label_2->setStyleSheet(QStringLiteral("QLabel {background-color:  rgba(234, 239, 243, 1);}"));
    selectColumn->addWidget(label_2);
    root->addWidget(allSelectWd);

    listWidgetContainer = named(new QWidget(page), "listWidgetContainer");
    // The container takes all vertical space the fixed-height bars leave. The list widget inside
    // it is placed by hand in SearchPage::layoutList rather than by this layout.
    listWidgetContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    listWidgetContainer->setStyleSheet(QStringLiteral("QWidget#listWidgetContainer{\nbackground:#fff;\n}"));
    auto *containerLayout = new QHBoxLayout(listWidgetContainer);
    containerLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    root->addWidget(listWidgetContainer);
    // A 40-pixel centered line below the list, shown by the page only when no further page exists.
    nomoreLabel = named(new QLabel(page), "nomoreLabel");
    nomoreLabel->setFixedHeight(40);
    nomoreLabel->setAlignment(Qt::AlignCenter);
    root->addWidget(nomoreLabel);
    requestLoginWd = named(new RequestLoginWd(page), "requestLoginWd");
    requestLoginWd->setMinimumHeight(100);
    root->addWidget(requestLoginWd);
    // The next-page footer, which the page switches between its loading and retry states.
    nextSearchWd = named(new SearchListNextWd(page), "nextSearchWd");
    nextSearchWd->setFixedHeight(51);
    root->addWidget(nextSearchWd);
    searchNoFound = named(new SearchNoFound(page), "searchNoFound");
    root->addWidget(searchNoFound);
    searchNoFoundUrl = named(new SearchNoFoundUrl(page), "searchNoFoundUrl");
    root->addWidget(searchNoFoundUrl);
    // Run last, because it writes into labels created above.
    retranslateUi(page);
}

void SearchPageForm::retranslateUi(QFrame *)
{
    // The context is written out in each call: the extractor reads only literals.
    label->setText(QCoreApplication::translate("SearchPage", "Selected"));
    label_3->setText(QCoreApplication::translate("SearchPage", "Some videos fail to load."));
    trayAgain->setText(QCoreApplication::translate("SearchPage", "Try again"));
    showAll->setText(QCoreApplication::translate("SearchPage", "Show all >"));
    nomoreLabel->setText(QCoreApplication::translate("SearchPage", "No more results"));
    // Kept empty so the divider shows only its background color.
    label_2->setText(QString());
}
