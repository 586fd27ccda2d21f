// Settings of one-time tips and notices, the account, and cached server data.
#include "app/appinfo.h"
#include "app/config.h"
#include "app/configkeys.h"
#include "data/database.h"

namespace {
// The download tip is shown this many times.
constexpr int kDownloadTipShowings = 3;
// The text setFirstSetupDone stores under the first-setup key, written as a string through store
// rather than as a flag.
constexpr char kFirstSetupDoneWord[] = "no";
} // namespace

// The tooltip settings read through fetchNumber and written through storeNumber keep an int, so a
// caller can hold a count or a state beyond on and off; the value passes through unchanged.
int Config::firstTimeShowHowToDownloadTooltip() { return fetchNumber(ConfigKeys::kFirstTimeShowHowToDownloadTooltip); }
void Config::setFirstTimeShowHowToDownloadTooltip(int value)
{
    storeNumber(ConfigKeys::kFirstTimeShowHowToDownloadTooltip, value);
}
int Config::firstTimeShowHomeHowToDownloadTooltip()
{
    return fetchNumber(ConfigKeys::kFirstTimeShowHomeHowToDownloadTooltip);
}
void Config::setFirstTimeShowHomeHowToDownloadTooltip(int value)
{
    storeNumber(ConfigKeys::kFirstTimeShowHomeHowToDownloadTooltip, value);
}
// Read with fetchFlagOnWhenUnset rather than fetchNumber, so this tip follows that helper's rule
// for an unset key, not the plain number read of the neighbouring tips.
bool Config::isFirstTimeShowSearchHowToDownloadTooltip()
{
    return fetchFlagOnWhenUnset(ConfigKeys::kFirstTimeShowSearchHowToDownloadTooltip);
}
void Config::setFirstTimeShowSearchHowToDownloadTooltip(bool show)
{
    storeFlag(ConfigKeys::kFirstTimeShowSearchHowToDownloadTooltip, show);
}
int Config::firstTimeShowBatchDownloadTooltip() { return fetchNumber(ConfigKeys::kFirstTimeShowBatchDownloadTooltip); }
void Config::setFirstTimeShowBatchDownloadTooltip(int value)
{
    storeNumber(ConfigKeys::kFirstTimeShowBatchDownloadTooltip, value);
}
int Config::firstTimeShowParseDownloadTooltip() { return fetchNumber(ConfigKeys::kFirstTimeShowParseDownloadTooltip); }
void Config::setFirstTimeShowParseDownloadTooltip(int value)
{
    storeNumber(ConfigKeys::kFirstTimeShowParseDownloadTooltip, value);
}
// Read as a number although written as a flag: any nonzero stored value counts as show, so a
// stored 1 or 2 both give true and only 0 gives false.
bool Config::isFirstTimeShowCompareDialog() { return fetchNumber(ConfigKeys::kFirstTimeShowCompareDialog) != 0; }
void Config::setFirstTimeShowCompareDialog(bool show) { storeFlag(ConfigKeys::kFirstTimeShowCompareDialog, show); }

// Each call that returns true uses up one showing, so call it only when the tip is really shown.
// With the database counter at 0, 1 and 2 it returns true and writes 1, 2 and 3; at 3 or more it
// returns false and writes nothing.
bool Config::shouldShowDownloadTip()
{
    const int shown = m_database->getDownloadTipShowNum();
    if (shown >= kDownloadTipShowings)
        return false;
    m_database->setDownloadTipShowNum(shown + 1);
    return true;
}

// Kept in the database, not under a settings key; stored as 1 or 0, and any nonzero value read
// back counts as true.
bool Config::isShowSitesDownloadTip() { return m_database->getShowSitesDownloadTip() != 0; }
void Config::setShowSitesDownloadTip(bool show) { m_database->setShowSitesDownloadTip(show ? 1 : 0); }
// Plain flag pairs: the getter returns what the setter last stored under the same key, and no
// signal is emitted.
bool Config::isYtTip() { return fetchFlag(ConfigKeys::kYtTip); }
void Config::setYtTip(bool shown) { storeFlag(ConfigKeys::kYtTip, shown); }
bool Config::isPathTip() { return fetchFlag(ConfigKeys::kPathTip); }
void Config::setPathTip(bool shown) { storeFlag(ConfigKeys::kPathTip, shown); }
bool Config::isYoutubeUpdate() { return fetchFlag(ConfigKeys::kYoutubeUpdate); }
void Config::setYoutubeUpdate(bool updating) { storeFlag(ConfigKeys::kYoutubeUpdate, updating); }

bool Config::isVersionUpgradeSuccessDialog()
{
    // Due only after a start with a newer version than the one recorded
    // before the upgrade.
    const int before = fetchNumber(ConfigKeys::kVersionBeforeUpgrade);
    // QString::toInt gives 0 for text that is not a whole number, so an unparsable web version
    // never passes a recorded version of 0 or more. Example: recorded 120 and running 121
    // continues; running 120 returns false.
    if (AppInfo::instance()->webVersion().toInt() <= before)
        return false;
    // Only a stored value of exactly 1 counts here, unlike the nonzero test used for the compare
    // dialog.
    return fetchNumber(ConfigKeys::kVersionUpgradeSuccessDialog) == 1;
}

// Stores the flag and the version to compare against together; pass the version that ran before
// the upgrade, since isVersionUpgradeSuccessDialog returns false unless the running web version is
// greater.
void Config::setVersionUpgradeSuccessDialog(bool show, int version)
{
    storeFlag(ConfigKeys::kVersionUpgradeSuccessDialog, show);
    storeNumber(ConfigKeys::kVersionBeforeUpgrade, version);
}

// Account and login fields are single keys written and read as given; unlike the platform account
// pairs below, changing them emits no sAccountInfoChange.
QString Config::userInfo() { return fetch(ConfigKeys::kUserInfo); }
void Config::setUserInfo(const QString &info) { store(ConfigKeys::kUserInfo, info); }
QString Config::accountEmail() { return fetch(ConfigKeys::kAccountEmail); }
void Config::setAccountEmail(const QString &email) { store(ConfigKeys::kAccountEmail, email); }
QString Config::accountToken() { return fetch(ConfigKeys::kAccountToken); }
void Config::setAccountToken(const QString &token) { store(ConfigKeys::kAccountToken, token); }
QString Config::accountPwd() { return fetch(ConfigKeys::kAccountPwd); }
void Config::setAccountPwd(const QString &password) { store(ConfigKeys::kAccountPwd, password); }
QString Config::registerEmail() { return fetch(ConfigKeys::kRegisterEmail); }
void Config::setRegisterEmail(const QString &email) { store(ConfigKeys::kRegisterEmail, email); }
QString Config::registerPwdNotice() { return fetch(ConfigKeys::kRegisterPwdNotice); }
void Config::setRegisterPwdNotice(const QString &notice) { store(ConfigKeys::kRegisterPwdNotice, notice); }
bool Config::isMemberRememberLogin() { return fetchFlag(ConfigKeys::kMemberRememberLogin); }
void Config::setMemberRememberLogin(bool remember) { storeFlag(ConfigKeys::kMemberRememberLogin, remember); }
QString Config::memberRememberLoginAccount() { return fetch(ConfigKeys::kMemberRememberLoginAccount); }
void Config::setMemberRememberLoginAccount(const QString &account)
{
    store(ConfigKeys::kMemberRememberLoginAccount, account);
}
QString Config::memberRememberLoginPwd() { return fetch(ConfigKeys::kMemberRememberLoginPwd); }
void Config::setMemberRememberLoginPwd(const QString &password) { store(ConfigKeys::kMemberRememberLoginPwd, password); }

// Returns two entries in fixed order, index 0 the account and index 1 the password, each as stored
// even when empty.
QStringList Config::accountsYoutube()
{
    return {fetch(ConfigKeys::kAccountsYoutubeAccount), fetch(ConfigKeys::kAccountsYoutubePassword)};
}
void Config::setAccountsYoutube(const QString &account, const QString &password)
{
    store(ConfigKeys::kAccountsYoutubeAccount, account);
    store(ConfigKeys::kAccountsYoutubePassword, password);
    // Emitted only after both keys are stored, so a slot that reads the pair back sees the new
    // account and password together, never half of the change.
    emit sAccountInfoChange();
}
QStringList Config::accountsInstagram()
{
    return {fetch(ConfigKeys::kAccountsInstagramAccount), fetch(ConfigKeys::kAccountsInstagramPassword)};
}
void Config::setAccountsInstagram(const QString &account, const QString &password)
{
    store(ConfigKeys::kAccountsInstagramAccount, account);
    store(ConfigKeys::kAccountsInstagramPassword, password);
    emit sAccountInfoChange();
}
QStringList Config::accountsFacebook()
{
    return {fetch(ConfigKeys::kAccountsFacebookAccount), fetch(ConfigKeys::kAccountsFacebookPassword)};
}
void Config::setAccountsFacebook(const QString &account, const QString &password)
{
    store(ConfigKeys::kAccountsFacebookAccount, account);
    store(ConfigKeys::kAccountsFacebookPassword, password);
    emit sAccountInfoChange();
}

// Cached server data and identifiers are kept as raw strings; nothing here parses or checks them.
QString Config::homeSitesData() { return fetch(ConfigKeys::kHomeSitesData); }
void Config::setHomeSitesData(const QString &data) { store(ConfigKeys::kHomeSitesData, data); }
QString Config::adData() { return fetch(ConfigKeys::kAdData); }
void Config::setAdData(const QString &data) { store(ConfigKeys::kAdData, data); }
QString Config::deviceCode() { return fetch(ConfigKeys::kDeviceCode); }
void Config::setDeviceCode(const QString &code) { store(ConfigKeys::kDeviceCode, code); }
QString Config::gaClientId() { return fetch(ConfigKeys::kGaClientId); }
void Config::setGaClientId(const QString &id) { store(ConfigKeys::kGaClientId, id); }
// Country, city and last open time go through getConfigValue and setConfigKeyValue with a Latin-1
// key, not through fetch and store like the rest of this file.
QString Config::country() { return getConfigValue(QLatin1String(ConfigKeys::kCountry)); }
void Config::setCountry(const QString &country) { setConfigKeyValue(QLatin1String(ConfigKeys::kCountry), country); }
QString Config::city() { return getConfigValue(QLatin1String(ConfigKeys::kCity)); }
void Config::setCity(const QString &city) { setConfigKeyValue(QLatin1String(ConfigKeys::kCity), city); }
QString Config::lastOpentime() { return getConfigValue(QLatin1String(ConfigKeys::kLastOpentime)); }
void Config::setLastOpentime(const QString &time)
{
    setConfigKeyValue(QLatin1String(ConfigKeys::kLastOpentime), time);
}

// Marks first setup as done by storing the kFirstSetupDoneWord text under the first-setup key;
// calling it again writes the same text.
void Config::setFirstSetupDone() { store(ConfigKeys::kFirstSetup, QLatin1String(kFirstSetupDoneWord)); }
