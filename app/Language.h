// The player's language and locale: which translations the program loads at start, and how it
// writes numbers and dates. Texts follow LANGUAGE, LC_ALL, LC_MESSAGES, LANG (the first one set
// wins; "C" and "POSIX" are English); numbers follow LC_ALL, LC_NUMERIC, LANG and dates LC_ALL,
// LC_TIME, LANG. English needs no translation: the program's texts are English.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace Language {

// The languages the environment asks for, best first, as "de_DE", "de"; empty for English.
QStringList Wanted();

// The folders searched for the program's translations: $TARNWICK_TRANSLATIONS when set, then
// <program folder>/translations (the build tree), then the installed data folder.
QStringList TranslationFolders();

// Loads and installs Qt's own translation and the program's for the first wanted language that
// the program has; returns that language ("de"), or "" for English.
QString InstallTranslations();

// Installs the program's translation from a .qm file (tests); nullptr goes back to English.
bool UseProgramTranslation(const QString& qmFile);

// The program's installed translation, or null for English.
const QTranslator* ProgramTranslator();

// The locales of numbers (1,350 or 1.350) and of dates; English for "C" and "POSIX".
QLocale NumberLocale();
QLocale TimeLocale();

}  // namespace Language
