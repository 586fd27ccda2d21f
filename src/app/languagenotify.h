#pragma once

// Base of every widget that sets its texts again when the interface language
// changes. Derive from the Qt widget base first and from this second; the
// object is registered for its whole life.
class LanguageNotify
{
public:
    LanguageNotify();
    virtual ~LanguageNotify();
    // Sets every translated text again; called on the GUI thread.
    virtual void retranslate() = 0;

    LanguageNotify(const LanguageNotify &) = delete;
    LanguageNotify &operator=(const LanguageNotify &) = delete;
};
