/*
 * Picks the program's translations and the locales of numbers and dates from the environment
 * variables. Wanted turns LANGUAGE, or else the first messages variable that is set, into a
 * best-first list of names. InstallTranslations walks that list, finds a .qm file in the
 * TranslationFolders, installs it through UseProgramTranslation, then installs Qt's own
 * translation for the same language. Each of the two translators lives in a function-local static
 * and is removed from the application before being replaced, so at most one of each is installed
 * at a time. NumberLocale and TimeLocale read their own variables through LocaleOf.
 */
#include "app/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "platform/DataFolder.h"

namespace Language {
namespace {

std::unique_ptr<QTranslator>& Program() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

std::unique_ptr<QTranslator>& QtOwn() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

// The first of the variables that is set and not empty.
QString FirstSet(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty()) return value;
  }
  return {};
}

// "de_DE.UTF-8@euro" -> "de_DE"; "C", "POSIX" and "C.UTF-8" -> "".
QString LocaleName(QString value) {
  value = value.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
  if (value == QLatin1String("C") || value == QLatin1String("POSIX")) return {};
  return value;
}

QLocale LocaleOf(const char* category) {
  const QString name = LocaleName(FirstSet({"LC_ALL", category, "LANG"}));
  if (name.isEmpty()) return QLocale(QLocale::English, QLocale::UnitedStates);
  const QLocale locale(name);
  // A name QLocale does not know gives the C locale, which also falls back to US English.
  return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : locale;
}

QString QmFile(const QString& language) {
  for (const QString& folder : TranslationFolders()) {
    const QString file =
        folder + QStringLiteral("/tarnwick-farkle_") + language + QStringLiteral(".qm");
    if (QFileInfo(file).isFile()) return file;
  }
  return {};
}

}  // namespace

QStringList Wanted() {
  // LANGUAGE may list several, "de_DE:fr"; the C locale in LC_ALL or LC_MESSAGES means English
  // whatever LANGUAGE says, as it does for every other program.
  const QString messages = FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
  if (!messages.isEmpty() && LocaleName(messages).isEmpty()) return {};
  QStringList names = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  if (names.isEmpty() && !messages.isEmpty()) names << messages;
  QStringList wanted;
  for (const QString& entry : names) {
    const QString name = LocaleName(entry);
    // An entry that names the C locale ends the list, and nothing after it is looked at: "de:C:fr"
    // gives only "de".
    if (name.isEmpty()) break;
    // Every English variant becomes "en", which InstallTranslations treats as the end of its
    // search.
    if (name.startsWith(QLatin1String("en"))) {
      wanted << QStringLiteral("en");
      continue;
    }
    wanted << name;
    // "de_DE" also adds "de" after it, so a translation for the bare language is tried next.
    if (name.contains(QLatin1Char('_'))) wanted << name.section(QLatin1Char('_'), 0, 0);
  }
  return wanted;
}

QStringList TranslationFolders() {
  QStringList folders;
  const QString chosen = qEnvironmentVariable("TARNWICK_TRANSLATIONS");
  if (!chosen.isEmpty()) folders << chosen;
  folders << DataFolderCandidates(QCoreApplication::applicationDirPath(),
                                  QStringLiteral("translations"));
  return folders;
}

QString InstallTranslations() {
  for (const QString& language : Wanted()) {
    // English ahead of a language that has a translation stops the search, so "en:de" installs
    // nothing.
    if (language == QLatin1String("en")) return {};  // the program's own texts
    const QString file = QmFile(language);
    if (file.isEmpty()) continue;
    // Qt's translation is loaded only once the program's has loaded; if no qtbase file is found,
    // the program's translation stays and the language is still returned.
    if (!UseProgramTranslation(file)) continue;
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      if (QtOwn()) QCoreApplication::removeTranslator(QtOwn().get());
      QCoreApplication::installTranslator(qt.get());
      QtOwn() = std::move(qt);
    }
    return language;
  }
  return {};
}

bool UseProgramTranslation(const QString& qmFile) {
  if (Program()) {
    QCoreApplication::removeTranslator(Program().get());
    Program().reset();
  }
  if (qmFile.isEmpty()) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(qmFile)) return false;
  QCoreApplication::installTranslator(translator.get());
  Program() = std::move(translator);
  return true;
}

const QTranslator* ProgramTranslator() { return Program().get(); }

QLocale NumberLocale() { return LocaleOf("LC_NUMERIC"); }

QLocale TimeLocale() { return LocaleOf("LC_TIME"); }

}  // namespace Language
