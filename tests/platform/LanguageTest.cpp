// The player's language and the locales of numbers and dates, from the environment the program
// starts in.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "platform/Language.h"

namespace {

using Vars = std::initializer_list<std::pair<const char*, const char*>>;

// Builds an environment holding only the listed variables, so the process's own variables never
// reach these cases.
QProcessEnvironment Env(Vars vars) {
  QProcessEnvironment env;
  for (const auto& [name, value] : vars) env.insert(QLatin1String(name), QLatin1String(value));
  return env;
}

// Names the case in failure messages; a case that sets nothing prints as "(nothing set)".
QString Describe(Vars vars) {
  QString text;
  for (const auto& [name, value] : vars) text += QStringLiteral("%1=%2 ").arg(name, value);
  return text.isEmpty() ? QStringLiteral("(nothing set)") : text;
}

TEST(LanguageTest, LocaleNamesGiveTheirLanguage) {
  // The language is the lowercased code before any underscore, dot or at sign, as "DE_de" giving
  // "de" shows. C, POSIX and an empty name read as English, and a name that is no language code
  // gives an empty string.
  const std::pair<const char*, const char*> rows[] = {
      {"de_DE.UTF-8", "de"}, {"fr_FR", "fr"},
      {"es_ES.utf8", "es"},  {"it_IT@euro", "it"},
      {"de", "de"},          {"en_GB.UTF-8", "en"},
      {"C", "en"},           {"C.UTF-8", "en"},
      {"POSIX", "en"},       {"", "en"},
      {"DE_de", "de"},       {"/etc/x", ""},
      {"1234", ""},
  };
  for (const auto& [name, language] : rows)
    EXPECT_EQ(LanguageOfLocaleName(QLatin1String(name)), QLatin1String(language)) << name;
}

TEST(LanguageTest, TheTextsFollowTheFirstVariableSetAndEnglishIsLast) {
  struct Case {
    Vars vars;
    QStringList languages;
  };
  // LANGUAGE wins over LC_ALL, which wins over LC_MESSAGES, which wins over LANG, and an empty
  // variable is skipped. English closes the list unless it already stands in it, and repeats
  // collapse: "fr_FR:de_DE:fr" gives fr, de, en.
  const Case cases[] = {
      {{}, {"en"}},
      {{{"LANG", "de_DE.UTF-8"}}, {"de", "en"}},
      {{{"LANG", "C"}}, {"en"}},
      {{{"LANG", "POSIX"}}, {"en"}},
      {{{"LANG", "C.UTF-8"}}, {"en"}},
      {{{"LANG", "en_US.UTF-8"}}, {"en"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr", "en"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}},
       {"es", "en"}},
      {{{"LC_ALL", "it_IT.UTF-8"}, {"LANGUAGE", "de"}}, {"de", "en"}},
      // An empty variable counts as not set.
      {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "it_IT.UTF-8"}}, {"it", "en"}},
      // LANGUAGE is a list, each language once; English where it stands, else at the end.
      {{{"LANGUAGE", "fr_FR:de_DE:fr"}, {"LANG", "it_IT.UTF-8"}}, {"fr", "de", "en"}},
      {{{"LANGUAGE", "en_GB:de"}}, {"en", "de"}},
      {{{"LANGUAGE", ":it::"}}, {"it", "en"}},
      // Numbers and dates do not choose the texts.
      {{{"LC_NUMERIC", "de_DE.UTF-8"}, {"LC_TIME", "fr_FR.UTF-8"}}, {"en"}},
  };
  for (const Case& c : cases) {
    const QProcessEnvironment env = Env(c.vars);
    EXPECT_EQ(UiLanguages(env), c.languages) << qPrintable(Describe(c.vars));
    // With a check that accepts every language, the chosen language is always the first in the
    // list.
    EXPECT_EQ(UiLanguage(env, [](const QString&) { return true; }), c.languages.constFirst())
        << qPrintable(Describe(c.vars));
  }
}

// The choice walks the list and takes the first language the check accepts. English is taken
// without a check, so "en:de" gives en even though only de is offered, and a null check leaves
// only English.
TEST(LanguageTest, TheFirstLanguageWithSomethingInItIsChosenElseEnglish) {
  const QProcessEnvironment env = Env({{"LANGUAGE", "pt:it:de"}, {"LANG", "fr_FR.UTF-8"}});
  const auto only = [](QStringList have) {
    return [have](const QString& language) { return have.contains(language); };
  };
  EXPECT_EQ(UiLanguage(env, only({"de", "it"})), "it");
  EXPECT_EQ(UiLanguage(env, only({"de", "fr"})), "de");
  // LANG's fr never enters the list while LANGUAGE is set, so offering fr alone still gives
  // English.
  EXPECT_EQ(UiLanguage(env, only({"fr"})), "en") << "LANG is not read while LANGUAGE is set";
  EXPECT_EQ(UiLanguage(env, nullptr), "en");
  EXPECT_EQ(UiLanguage(Env({{"LANGUAGE", "en:de"}}), only({"de"})), "en");
}

TEST(LanguageTest, NumbersAndDatesFollowTheirOwnVariables) {
  struct Case {
    Vars vars;
    const char* numbers;  // 1350 and 0.5 as the number locale writes them
    const char* half;
    QLocale::Language time;
  };
  // Numbers follow LC_ALL, then LC_NUMERIC, then LANG, and dates follow LC_ALL, then LC_TIME, then
  // LANG. LANGUAGE and LC_MESSAGES play no part, and an unknown name gives the C locale. For
  // example, LC_ALL=es_ES beats LC_NUMERIC=de_DE and writes "1350" and "0,5".
  const Case cases[] = {
      {{}, "1350", "0.5", QLocale::C},
      {{{"LANG", "C"}}, "1350", "0.5", QLocale::C},
      {{{"LANG", "POSIX"}, {"LC_NUMERIC", "C.UTF-8"}}, "1350", "0.5", QLocale::C},
      {{{"LANG", "de_DE.UTF-8"}}, "1.350", "0,5", QLocale::German},
      {{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, "1.350", "0,5", QLocale::English},
      {{{"LANG", "en_US.UTF-8"}, {"LC_TIME", "it_IT.UTF-8"}}, "1,350", "0.5", QLocale::Italian},
      {{{"LC_NUMERIC", "de_DE.UTF-8"}, {"LC_TIME", "fr_FR"}, {"LC_ALL", "es_ES.UTF-8"}},
       "1350",
       "0,5",
       QLocale::Spanish},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_NUMERIC", ""}}, "1\u202f350", "0,5", QLocale::French},
      // The texts' variables do not choose the numbers.
      {{{"LANGUAGE", "de"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "1350", "0.5", QLocale::C},
      {{{"LANG", "not a locale"}}, "1350", "0.5", QLocale::C},
  };
  for (const Case& c : cases) {
    const QProcessEnvironment env = Env(c.vars);
    const QLocale numbers = NumberLocale(env);
    EXPECT_EQ(numbers.toString(1350), QString::fromUtf8(c.numbers)) << qPrintable(Describe(c.vars));
    EXPECT_EQ(numbers.toString(0.5), QLatin1String(c.half)) << qPrintable(Describe(c.vars));
    EXPECT_EQ(TimeLocale(env).language(), c.time) << qPrintable(Describe(c.vars));
  }
}

// Without an environment argument, the functions read the process's own variables. The test sets
// two of them and puts them back afterwards.
TEST(LanguageTest, TheProgramsOwnEnvironmentIsRead) {
  const QByteArray saved = qgetenv("LANGUAGE");
  const QByteArray savedAll = qgetenv("LC_ALL");
  qputenv("LANGUAGE", "it_IT:de");
  qputenv("LC_ALL", "de_DE.UTF-8");
  EXPECT_EQ(UiLanguages(), (QStringList{"it", "de", "en"}));
  EXPECT_EQ(UiLanguage(), "it");
  EXPECT_EQ(NumberLocale().toString(1350), "1.350");
  EXPECT_EQ(TimeLocale().language(), QLocale::German);
  const auto restore = [](const char* name, const QByteArray& value) {
    // A null saved value means the variable was not set at all, so it is unset rather than
    // restored as an empty string.
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  };
  restore("LANGUAGE", saved);
  restore("LC_ALL", savedAll);
}

}  // namespace
