#pragma once

#include <QObject>
#include <QString>

// The program's calls of its web pages' functions (window.downloadSubtitles,
// window.hideAdult, ...), with the page-ready flags that gate them. Never
// instantiated: everything is static and used from the GUI thread only.
// Every text argument reaches the page as a string literal.
class WebFunctions : public QObject
{
    Q_OBJECT
public:
    static bool isSearchPageReady();
    static bool isHomePageReady();
    static bool isSitesPageReady();
    static bool isUserPageReady();
    // Setting the search or sites flag sends the script held back for it.
    static void setSearchPageReady(bool ready);
    static void setHomePageReady(bool ready);
    static void setSitesPageReady(bool ready);
    static void setUserPageReady(bool ready);

    static void userDialogLogin();
    static void userDialogLogout();
    static void userDialogUserCenter();
    static void userDialogAbout();
    static void userReload();
    static void reloadUserPage();
    static void progress(int value);
    static void downloadDefaultQuality(int quality);
    static void downloadSubtitles(const QString &language);
    static void downloadLocation(const QString &path);
    static void imageTip(const QString &text);
    static void versionCode();
    static void changeLocation(const QString &path, int n);
    static void saveLocation(const QString &path);
    static void adultContent();
    static void popup(const QString &a, const QString &b);
    static void hideAdult(bool hide);
    // json: the user information object; invalid JSON sends nothing.
    static void getUserInfo(const QString &json);
    // Held back until the search page is ready (only the newest is kept).
    static void searchResult(const QString &text);
    // args: the function's arguments as a JSON array text; held back until
    // the sites page is ready. Anything but an array sends nothing.
    static void gtagClientEvent(const QString &args);

    // Test seam: forgets the flags and held-back scripts.
    static void resetState();

private:
    WebFunctions() = delete;
};
