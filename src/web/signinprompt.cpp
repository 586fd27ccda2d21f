/*
 * Decides from a page address which of two sign-in prompts a page gets, builds the page script
 * that draws it, and runs that script in the page after a delay through the bridge. siteOf picks
 * the site, promptText and buttonText give the translated texts, script fills them and the site's
 * element query into one script template, and schedule ties these together on a single-shot timer.
 */
#include "web/signinprompt.h"

#include "app/config.h"
#include "web/cefbridge.h"
#include "web/jsliteral.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
// Read when schedule is called, so setDelay changes only prompts scheduled after it.
int g_delayMs = 3000;

// Plain substring marks, matched anywhere in the address, query string included.
const char kShortVideoMark[] = "tiktok";
const char kVideoMark[] = "youtube";

// Each selector enters the script unescaped as its element list; every element it matches gets its
// own bubble.
const char kShortVideoSelector[] = R"JS(document.querySelectorAll('[id*="header-login-button"]'))JS";
const char kVideoSelector[] =
    R"JS(document.querySelectorAll('[aria-label][href*="https://accounts.google.com/ServiceLogin"]'))JS";

// %1 prompt, %2 accent colour, %3 button text (string literals); %4 the
// sign-in elements.
const char kScript[] = R"JS((function () {
    var prompt = %1, accent = %2, buttonText = %3;
    var font = document.createElement('link');
    font.rel = 'stylesheet';
    font.href = 'https://fonts.googleapis.com/css2?family=Poppins:wght@400;500&display=swap';
    document.head.appendChild(font);
    var elements = %4;
    for (var i = 0; i < elements.length; ++i) {
        var element = elements[i];
        var r = element.getBoundingClientRect();
        var box = document.createElement('div');
        var s = box.style;
        s.position = 'absolute';
        s.backgroundColor = accent;
        s.color = 'white';
        s.borderRadius = '8px';
        s.right = '-13px';
        s.display = 'block';
        s.width = '210px';
        s.padding = '20px 24px 24px 20px';
        s.textAlign = 'center';
        s.wordWrap = 'break-word';
        s.whiteSpace = 'normal';
        s.fontSize = '14px';
        s.fontWeight = '400';
        s.lineHeight = '24px';
        s.fontFamily = 'Poppins';
        box.textContent = prompt;
        var button = document.createElement('button');
        var b = button.style;
        b.marginTop = '16px';
        b.padding = '6px 20px';
        b.backgroundColor = '#FFFFFF';
        b.color = accent;
        b.border = 'none';
        b.borderRadius = '4px';
        b.fontFamily = 'Poppins';
        b.fontSize = '14px';
        b.lineHeight = '16px';
        b.fontWeight = '500';
        b.cursor = 'pointer';
        b.height = '28px';
        b.minWidth = '88px';
        button.textContent = buttonText;
        box.appendChild(button);
        var arrow = document.createElement('div');
        var a = arrow.style;
        a.position = 'absolute';
        a.top = '-6px';
        a.right = (r.width / 2) + 'px';
        a.width = '0';
        a.height = '0';
        a.borderLeft = '6px solid transparent';
        a.borderRight = '6px solid transparent';
        a.borderBottom = '6px solid ' + accent;
        box.appendChild(arrow);
        element.style.position = 'relative';
        element.appendChild(box);
        box.style.top = '48px';
    }
})();)JS";
} // namespace

// The short-video mark is tested first, so an address holding both marks gets the short-video
// prompt.
SignInPrompt::Site SignInPrompt::siteOf(const QString &address)
{
    if (address.contains(QLatin1String(kShortVideoMark)))
        return ShortVideoSite;
    if (address.contains(QLatin1String(kVideoMark)))
        return VideoSite;
    return NoSite;
}

QString SignInPrompt::promptText(Site site)
{
    // Any other value, NoSite included, gets the video-site text; all texts use the
    // MultiCefBrowser translation context.
    if (site == ShortVideoSite)
        return QCoreApplication::translate(
            "MultiCefBrowser", "Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.");
    return QCoreApplication::translate("MultiCefBrowser",
                                       "Authorize YouTube to unlock downloads of age-restricted videos, watch later, "
                                       "liked videos, and private content.");
}

QString SignInPrompt::buttonText()
{
    return QCoreApplication::translate("MultiCefBrowser", "Log in");
}

QString SignInPrompt::script(Site site, const QString &prompt, const QString &button)
{
    // Every site but the short-video one gets the video-site selector.
    const char *selector = site == ShortVideoSite ? kShortVideoSelector : kVideoSelector;
    // A multi-argument arg fills %1 to %4 in one pass, so a percent sign inside a translated text
    // is not substituted again. For an element 80 px wide, the bubble sits 48 px below its top,
    // sticks out 13 px past its right edge, and its arrow sits 40 px from the bubble's right; each
    // run also adds the font stylesheet link to the page head.
    return QString::fromUtf8(kScript).arg(jsStringLiteral(prompt), jsStringLiteral(QLatin1String(kAccentColor)),
                                          jsStringLiteral(button), QString::fromLatin1(selector));
}

void SignInPrompt::schedule(int pageId, const QString &address)
{
    const Site site = siteOf(address);
    // Addresses matching neither mark schedule nothing and leave the config flag untouched.
    if (site == NoSite)
        return;
    // Texts are taken now; the page may be gone when the timer fires, and
    // then the bridge runs the script nowhere.
    const QString js = script(site, promptText(site), buttonText());
    // The lambda holds copies of the id and script and has no context object, so it fires even
    // after the tab closes; the bridge is looked up when it fires and the call is skipped if none
    // exists then.
    QTimer::singleShot(g_delayMs, [pageId, js] {
        if (CefBridge *bridge = CefBridge::instance())
            bridge->runJs(pageId, js, false);
    });
    // Set when the prompt is scheduled, not when it runs, so the flag is on even if the page is
    // gone before the delay ends.
    Config::instance()->setYtTip(true);
}

void SignInPrompt::setDelay(int ms)
{
    g_delayMs = ms;
}
