/*
 * Reads the locale variables of an environment to choose the language of the texts and the locales
 * of numbers and dates. Names reduce to a lower-case language code, or to the C locale for C,
 * POSIX, unknown or unset names. Each function also has a form that reads the process's own
 * environment.
 */
#include "platform/Language.h"

#include <QRegularExpression>

namespace {

// The value of the first of these variables that is set and not empty; "" when none is.
QString FirstSet(const QProcessEnvironment& env, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const QString value = env.value(QLatin1String(name));
    if (!value.isEmpty()) return value;
  }
  return {};
}

bool IsPosixLocale(const QString& name) {
  // Cuts codeset and modifier: "C.UTF-8" becomes "C", and "" stays "", both POSIX.
  const QString bare = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  return bare.isEmpty() || bare == QLatin1String("C") || bare == QLatin1String("POSIX");
}

// language[_territory][.codeset][@modifier], as the C library reads a locale name.
QLocale LocaleOf(const QString& name) {
  if (IsPosixLocale(name)) return QLocale::c();
  const QString bare = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  // A name without a leading language code never reaches Qt.
  if (LanguageOfLocaleName(bare).isEmpty()) return QLocale::c();
  const QLocale locale(bare);
  // A name Qt does not know gives the C locale, as it does for the C library.
  return locale.language() == QLocale::C ? QLocale::c() : locale;
}

}  // namespace

QString LanguageOfLocaleName(const QString& name) {
  if (IsPosixLocale(name)) return QStringLiteral("en");
  // Two or three letters, then a separator or the end: "de_DE.UTF-8" gives "de", "german" gives
  // nothing.
  static const QRegularExpression language(QStringLiteral("^([A-Za-z]{2,3})(?:[_.@-]|$)"));
  const QRegularExpressionMatch match = language.match(name);
  return match.hasMatch() ? match.captured(1).toLower() : QString();
}

QStringList UiLanguages(const QProcessEnvironment& env) {
  QStringList names;
  const QString list = env.value(QStringLiteral("LANGUAGE"));
  if (!list.isEmpty())
    names = list.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  else
    names = QStringList{FirstSet(env, {"LC_ALL", "LC_MESSAGES", "LANG"})};
  // When nothing is set, the one empty name reads as POSIX and gives "en"; "de_DE:de_AT" keeps a
  // single "de".
  QStringList languages;
  for (const QString& name : names) {
    const QString language = LanguageOfLocaleName(name);
    if (!language.isEmpty() && !languages.contains(language)) languages.append(language);
  }
  if (!languages.contains(QLatin1String("en"))) languages.append(QStringLiteral("en"));
  return languages;
}

QStringList UiLanguages() { return UiLanguages(QProcessEnvironment::systemEnvironment()); }

QString UiLanguage(const QProcessEnvironment& env,
                   const std::function<bool(const QString&)>& available) {
  // English always qualifies, so the search ends there at the latest.
  for (const QString& language : UiLanguages(env))
    if (language == QLatin1String("en") || (available && available(language))) return language;
  return QStringLiteral("en");
}

// The list is never empty, since "en" is always in it.
QString UiLanguage() { return UiLanguages().constFirst(); }

QLocale NumberLocale(const QProcessEnvironment& env) {
  return LocaleOf(FirstSet(env, {"LC_ALL", "LC_NUMERIC", "LANG"}));
}

QLocale NumberLocale() { return NumberLocale(QProcessEnvironment::systemEnvironment()); }

QLocale TimeLocale(const QProcessEnvironment& env) {
  return LocaleOf(FirstSet(env, {"LC_ALL", "LC_TIME", "LANG"}));
}

QLocale TimeLocale() { return TimeLocale(QProcessEnvironment::systemEnvironment()); }
