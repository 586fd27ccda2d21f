#pragma once

class BatchTitleWd;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class RequestLoginWd;
class SearchListNextWd;
class SearchNoFound;
class SearchNoFoundUrl;
class SearchTitleWd;
class SearchTitlesWd;
class StdLabel;
class StdLoading;

// The widget tree of a results page, top to bottom; names are the object
// names that style sheets and the page's code address.
class SearchPageForm
{
public:
    void setupUi(QFrame *page);
    void retranslateUi(QFrame *page);

    BatchTitleWd *batchTitleWd;
    SearchTitlesWd *searchTitleWd2;
    SearchTitleWd *searchTitleWd;
    QWidget *allSelectWd;
    QWidget *widget;
    QPushButton *batch_title_all_btn;
    QLabel *label;
    QLabel *batch_title_number_label;
    StdLoading *loading;
    QWidget *loadingErrorWd;
    QLabel *label_3;
    StdLabel *trayAgain;
    StdLabel *showAll;
    QLabel *label_2;
    QWidget *listWidgetContainer;
    QLabel *nomoreLabel;
    RequestLoginWd *requestLoginWd;
    SearchListNextWd *nextSearchWd;
    SearchNoFound *searchNoFound;
    SearchNoFoundUrl *searchNoFoundUrl;
};
