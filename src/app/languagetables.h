#pragma once

#include <QString>

#include <array>
#include <cstddef>

// One language a user can pick for downloads.
struct LanguageRow
{
    const char *name;           // shown to the user
    const char *code;           // stored in settings and sent with downloads
    const char *localeLanguage; // QLocale::Language number as text, "0" when none
};

inline constexpr std::size_t kLanguageRowCount = 185;
using LanguageTable = std::array<LanguageRow, kLanguageRowCount>;

// Code of row 0 of the audio-track table: keep the original track.
inline constexpr char kOriginalAudio[] = "Original Audio";
// Code of row 0 of the subtitle table.
inline constexpr char kNoSubtitles[] = "none";

// Fixed at compile time; row order is the order of the choice lists.
extern const LanguageTable kAudioTrackLanguages;
extern const LanguageTable kSubtitleLanguages;

// Index of the first row whose code equals `code` exactly, -1 when none.
int languageRowIndex(const LanguageTable &table, const QString &code);
// The subtitle code of the system locale's language, "en" when its row
// carries no locale number or it has no row.
QString systemDefaultSubtitleLanguage();
// Name of the audio-track row of that code ("Original Audio" for empty
// text); empty when no row has it.
QString audioTrackLanguageName(const QString &code);
