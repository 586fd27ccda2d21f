/*
 * Builds the audio-track and subtitle language tables at compile time from one shared list of
 * rows, and looks languages up in them. buildTable puts a table-specific first row at index 0,
 * copies the shared rows after it and sets the name of row kSpanishRow, so the two tables differ
 * only in those two places. languageRowIndex searches a table by code, and audioTrackLanguageName
 * maps a code to its audio-track name. systemDefaultSubtitleLanguage matches the default locale's
 * language number against each row's third column.
 */
#include "app/languagetables.h"

#include "common/logging.h"

#include <QLocale>

namespace {

// Each table adds its own first row, so the shared list is one row shorter and fills indices 1 to
// kLanguageRowCount - 1.
constexpr std::size_t kSharedRowCount = kLanguageRowCount - 1;
// Row 150 of the audio-track table drops the second name.
constexpr std::size_t kSpanishRow = 150;
// Replaces the name of row kSpanishRow in the audio-track table only; that row's code and locale
// number stay as shared.
constexpr char kAudioTrackSpanishName[] = "Spanish";
// Returned by systemDefaultSubtitleLanguage when no row matches the locale's language.
constexpr char kDefaultLanguageCode[] = "en";

// Rows 1 to 184 of both tables.
constexpr LanguageRow kSharedRows[kSharedRowCount] = {
    {"English", "en", "31"},
    {"Abkhazian", "ab", "2"},
    {"Afar", "aa", "4"},
    {"Afrikaans", "af", "5"},
    {"Akan", "ak", "0"},
    {"Albanian", "sq", "6"},
    {"Amharic", "am", "7"},
    {"Arabic", "ar", "8"},
    {"Aragonese", "an", "0"},
    {"Armenian", "hy", "9"},
    {"Assamese", "as", "10"},
    {"Avaric", "av", "0"},
    {"Avestan", "ae", "0"},
    {"Aymara", "ay", "11"},
    {"Azerbaijani", "az", "12"},
    {"Bambara", "bm", "0"},
    {"Bashkir", "ba", "13"},
    {"Basque", "eu", "14"},
    {"Belarusian", "be", "0"},
    {"Bengali", "bn", "15"},
    {"Bihari languages", "bh", "17"},
    {"Bislama", "bi", "18"},
    {"Bosnian", "bs", "0"},
    {"Breton", "br", "19"},
    {"Bulgarian", "bg", "20"},
    {"Burmese", "my", "21"},
    {"Catalan, Valencian", "ca", "24"},
    {"Chamorro", "ch", "0"},
    {"Chechen", "ce", "0"},
    {"Chichewa, Chewa, Nyanja", "ny", "0"},
    {"Chinese", "zh", "25"},
    {"Chuvash", "cv", "0"},
    {"Cornish", "kw", "0"},
    {"Corsican", "co", "26"},
    {"Cree", "cr", "0"},
    {"Croatian", "hr", "27"},
    {"Czech", "cs", "28"},
    {"Danish", "da", "29"},
    {"Divehi, Dhivehi, Maldivian", "dv", "0"},
    {"Dutch, Flemish", "nl", "30"},
    {"Dzongkha", "dz", "0"},
    {"Esperanto", "eo", "32"},
    {"Estonian", "et", "33"},
    {"Ewe", "ee", "0"},
    {"Faroese", "fo", "34"},
    {"Fijian", "fj", "35"},
    {"Finnish", "fi", "36"},
    {"French", "fr", "37"},
    {"Western Frisian", "fy", "38"},
    {"Fulah", "ff", "0"},
    {"Gaelic, Scottish Gaelic", "gd", "39"},
    {"Galician", "gl", "40"},
    {"Georgian", "ka", "41"},
    {"German", "de", "42"},
    {"Greek, Modern", "el", "43"},
    {"Guarani", "gn", "45"},
    {"Gujarati", "gu", "46"},
    {"Haitian, Haitian Creole", "ht", "0"},
    {"Hausa", "ha", "47"},
    {"Hebrew", "he", "48"},
    {"Herero", "hz", "0"},
    {"Hindi", "hi", "49"},
    {"Hiri Motu", "ho", "0"},
    {"Hungarian", "hu", "0"},
    {"Indonesian", "id", "52"},
    {"Interlingua", "ia", "53"},
    {"Interlingue, Occidental", "ie", "54"},
    {"Irish", "ga", "57"},
    {"Igbo", "ig", "0"},
    {"Inupiaq", "ik", "56"},
    {"Ido", "io", "0"},
    {"Icelandic", "is", "51"},
    {"Italian", "it", "58"},
    {"Inuktitut", "iu", "55"},
    {"Japanese", "ja", "59"},
    {"Javanese", "jv", "60"},
    {"Kalaallisut, Greenlandic", "kl", "0"},
    {"Kannada", "kn", "61"},
    {"Kanuri", "kr", "0"},
    {"Kashmiri", "ks", "62"},
    {"Kazakh", "kk", "63"},
    {"Central Khmer", "km", "0"},
    {"Kikuyu, Gikuyu", "ki", "0"},
    {"Kinyarwanda", "rw", "64"},
    {"Kirghiz, Kyrgyz", "ky", "65"},
    {"Komi", "kv", "0"},
    {"Kongo", "kg", "0"},
    {"Korean", "ko", "66"},
    {"Kurdish", "ku", "67"},
    {"Kuanyama, Kwanyama", "kj", "0"},
    {"Latin", "la", "70"},
    {"Luxembourgish, Letzeburgesch", "lb", "0"},
    {"Ganda", "lg", "0"},
    {"Limburgan, Limburger, Limburgish", "li", "0"},
    {"Lingala", "ln", "72"},
    {"Lao", "lo", "69"},
    {"Lithuanian", "lt", "73"},
    {"Luba-Katanga", "lu", "0"},
    {"Latvian", "lv", "71"},
    {"Manx", "gv", "0"},
    {"Macedonian", "mk", "74"},
    {"Malagasy", "mg", "75"},
    {"Malay", "ms", "76"},
    {"Malayalam", "ml", "77"},
    {"Maltese", "mt", "78"},
    {"Maori", "mi", "79"},
    {"Marathi", "mr", "80"},
    {"Marshallese", "mh", "81"},
    {"Mongolian", "mn", "82"},
    {"Nauru", "na", "83"},
    {"Navajo, Navaho", "nv", "0"},
    {"North Ndebele", "nd", "0"},
    {"Nepali", "ne", "84"},
    {"Ndonga", "ng", "0"},
    {"Norwegian Bokmal", "nb", "85"},
    {"Norwegian Nynorsk", "nn", "0"},
    {"Norwegian", "no", "0"},
    {"Sichuan Yi, Nuosu", "ii", "0"},
    {"South Ndebele", "nr", "0"},
    {"Occitan", "oc", "86"},
    {"Ojibwa", "oj", "0"},
    {"Old Church Slavonic", "cu", "0"},
    {"Oromo", "om", "0"},
    {"Oriya", "or", "87"},
    {"Ossetian, Ossetic", "os", "0"},
    {"Punjabi, Panjabi", "pa", "92"},
    {"Pali", "pi", "0"},
    {"Persian", "fa", "89"},
    {"Polish", "pl", "90"},
    {"Pashto, Pushto", "ps", "88"},
    {"Portuguese", "pt", "91"},
    {"Quechua", "qu", "93"},
    {"Romansh", "rm", "94"},
    {"Rundi", "rn", "0"},
    {"Romanian, Moldavian, Moldovan", "ro", "95"},
    {"Russian", "ru", "96"},
    {"Sanskrit", "sa", "99"},
    {"Sardinian", "sc", "115"},
    {"Sindhi", "sd", "105"},
    {"Northern Sami", "se", "0"},
    {"Samoan", "sm", "97"},
    {"Sango", "sg", "98"},
    {"Serbian", "sr", "100"},
    {"Shona", "sn", "104"},
    {"Sinhala, Sinhalese", "si", "106"},
    {"Slovak", "sk", "108"},
    {"Slovenian", "sl", "109"},
    {"Somali", "so", "110"},
    {"Southern Sotho", "st", "102"},
    {"Spanish, Castilian", "es", "111"},
    {"Sundanese", "su", "112"},
    {"Swahili", "sw", "113"},
    {"Swati", "ss", "107"},
    {"Swedish", "sv", "114"},
    {"Tamil", "ta", "117"},
    {"Telugu", "te", "119"},
    {"Tajik", "tg", "116"},
    {"Thai", "th", "120"},
    {"Tigrinya", "ti", "122"},
    {"Tibetan", "bo", "121"},
    {"Turkmen", "tk", "126"},
    {"Tagalog", "tl", "0"},
    {"Tswana", "tn", "0"},
    {"Tonga (Tonga Islands)", "to", "123"},
    {"Turkish", "tr", "125"},
    {"Tsonga", "ts", "124"},
    {"Tatar", "tt", "118"},
    {"Twi", "tw", "0"},
    {"Tahitian", "ty", "0"},
    {"Uighur, Uyghur", "ug", "128"},
    {"Ukrainian", "uk", "129"},
    {"Urdu", "ur", "130"},
    {"Uzbek", "uz", "131"},
    {"Venda", "ve", "0"},
    {"Vietnamese", "vi", "132"},
    {"Volapuk", "vo", "133"},
    {"Walloon", "wa", "0"},
    {"Welsh", "cy", "134"},
    {"Wolof", "wo", "135"},
    {"Xhosa", "xh", "136"},
    {"Yiddish", "yi", "137"},
    {"Yoruba", "yo", "138"},
    {"Zhuang, Chuang", "za", "139"},
    {"Zulu", "zu", "140"},};

// Usable in constant expressions, so both tables are built at compile time. Shared row i lands at
// index i + 1: the English row, shared index 0, becomes table[1].
constexpr LanguageTable buildTable(LanguageRow first, const char *spanishName)
{
    LanguageTable table{};
    table[0] = first;
    for (std::size_t i = 0; i < kSharedRowCount; ++i)
        table[i + 1] = kSharedRows[i];
    // Index kSpanishRow holds kSharedRows[kSpanishRow - 1] because of the one-row shift; only its
    // name is replaced.
    table[kSpanishRow].name = spanishName;
    return table;
}

} // namespace

// Audio tracks open with a row whose name and code are both kOriginalAudio and whose locale number
// 0 keeps it out of locale matching.
const LanguageTable kAudioTrackLanguages =
    buildTable({kOriginalAudio, kOriginalAudio, "0"}, kAudioTrackSpanishName);
// Passing the shared row's own name leaves the subtitle table's row kSpanishRow unchanged, so this
// table differs from the shared list only in its None first row.
const LanguageTable kSubtitleLanguages = buildTable({"None", kNoSubtitles, "0"}, kSharedRows[kSpanishRow - 1].name);

// Linear search by exact, case-sensitive code; the first match wins and -1 means no row has the
// code. Example: en gives 1 in either table, since row 0 is the table-specific one.
int languageRowIndex(const LanguageTable &table, const QString &code)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (code == QLatin1String(table[i].code))
            return static_cast<int>(i);
    }
    return -1;
}

QString systemDefaultSubtitleLanguage()
{
    // The default locale's language as its QLocale enum number, compared below with each row's
    // third column.
    const int language = QLocale().language();
    for (const LanguageRow &row : kSubtitleLanguages) {
        // Rows without a mapping hold 0, which the test skips, so QLocale::AnyLanguage (0) never
        // matches. Rows are scanned in order: a locale number of 42 stops at the row holding 42,
        // whose code is de.
        const int number = QByteArray(row.localeLanguage).toInt();
        if (number != 0 && number == language) {
            qCDebug(lcApp) << "[SystemLocaleLanguage]" << row.code;
            return QString::fromLatin1(row.code);
        }
    }
    // Fallback when the locale's language number is in no row.
    return QString::fromLatin1(kDefaultLanguageCode);
}

QString audioTrackLanguageName(const QString &code)
{
    // An empty code is looked up as kOriginalAudio, the first row's code, so it names the
    // original-audio row; an unknown code gives empty text. Example: en gives English.
    const int index = languageRowIndex(kAudioTrackLanguages, code.isEmpty() ? QLatin1String(kOriginalAudio) : code);
    return index < 0 ? QString() : QString::fromLatin1(kAudioTrackLanguages[index].name);
}
