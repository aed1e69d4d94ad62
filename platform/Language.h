// The player's language, as the environment names it: the texts follow LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG (the first that is set and not empty), the numbers LC_ALL, LC_NUMERIC and
// LANG, the dates LC_ALL, LC_TIME and LANG. "C" and "POSIX" are English.
#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

// The language code of one locale name: "de_DE.UTF-8" and "de@euro" are "de", "C", "POSIX",
// "C.UTF-8" and "" are "en". Lower case; "" for a name that is not a locale name at all.
QString LanguageOfLocaleName(const QString& name);

// The languages the texts may be shown in, best first, each once: the entries of LANGUAGE (a
// colon list) when it is set, else the one of LC_ALL, LC_MESSAGES or LANG. Ends with "en" when
// English is not in the list already: English is what every text falls back to.
QStringList UiLanguages(const QProcessEnvironment& env);
QStringList UiLanguages();

// The language the texts are shown in: the first of UiLanguages that is English or that
// `available` accepts (a translation or a help page of that language exists).
QString UiLanguage(const QProcessEnvironment& env,
                   const std::function<bool(const QString&)>& available);
// The first of UiLanguages, whether or not anything is translated into it ("de", "en").
QString UiLanguage();

// The locale numbers and percentages are shown in, and the one dates are shown in. QLocale::c()
// for C, POSIX or nothing set, which writes numbers as the program always has (1350, 0.5).
QLocale NumberLocale(const QProcessEnvironment& env);
QLocale NumberLocale();
QLocale TimeLocale(const QProcessEnvironment& env);
QLocale TimeLocale();
