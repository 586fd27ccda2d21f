#pragma once

#include <QString>

// The speech-bubble prompt put into the video site's and the short-video
// site's pages, attached to the site's own sign-in button, asking the user
// to sign in so that private and restricted media can be downloaded.
class SignInPrompt
{
public:
    enum Site { NoSite, VideoSite, ShortVideoSite };

    static constexpr char kAccentColor[] = "rgba(90, 72, 243, 1)";

    // The prompt an address gets; case-sensitive, the short-video site first.
    static Site siteOf(const QString &address);
    // The translated prompt of a site.
    static QString promptText(Site site);
    static QString buttonText();
    // The page script; every text enters it as a string literal.
    static QString script(Site site, const QString &prompt, const QString &button);

    // After a finished load of address in the browser-tab page pageId: the
    // prompt runs there a moment later, if the page still exists then.
    static void schedule(int pageId, const QString &address);

    // Test seam: the wait before the script runs (3000 ms).
    static void setDelay(int ms);
};
