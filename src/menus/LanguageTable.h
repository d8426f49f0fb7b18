#pragma once
#include <QString>
#include <array>

namespace fs::menus {

// One offered language: its flag in the language-flag atlas, its own name for itself, and the
// locale code stored as "lang". Order is the chooser's order.
struct LanguageRow
{
    const char* flag;
    const char* name;  // UTF-8
    const char* code;
};

inline constexpr std::array<LanguageRow, 21> kLanguages{{
    {"UnitedKingdom", "English", "en"},
    {"Germany", "Deutsch", "de"},
    {"France", "Français", "fr"},
    {"Italy", "Italiano", "it"},
    {"Spain", "Español", "es"},
    {"SouthKorea", "한국어", "ko"},
    {"Poland", "Polski", "pl"},
    {"Ukraine", "Українська", "uk"},
    {"Portugal", "Português", "pt"},
    {"China", "中文", "zh"},
    {"Japan", "日本語", "ja"},
    {"Turkey", "Türkçe", "tr"},
    {"Norway", "Norsk", "nn"},
    {"Sweden", "Svenska", "sv"},
    {"Hungary", "Magyar", "hu"},
    {"Netherlands", "Nederlands", "nl"},
    {"Denmark", "Dansk", "da"},
    {"Finland", "Suomi", "fi"},
    {"Russia", "Русский", "ru"},
    {"Czech", "Čeština", "cs"},
    {"Indonesia", "Bahasa Indonesia", "id"},
}};

// The code the settings screen shows: "lang" when it holds more than one character, else the
// device locale's first two letters ("pt_BR" -> "pt").
QString shownLanguageCode(const QString& langSetting, const QString& deviceLocale);

// The first row with the code; English (the United Kingdom row) when none has it.
const LanguageRow& languageRow(const QString& code);

}  // namespace fs::menus
