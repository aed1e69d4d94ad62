/*
 * Builds the translated texts shown to the player when the settings file could not be saved or
 * read.
 */
#include "app/SaveFailure.h"

#include <QCoreApplication>

QString SaveFailureText(const QString& reason) {
  const QString headline =
      QCoreApplication::translate("SaveFailure", "Your settings could not be saved.");
  // A reason of only whitespace counts as empty, so no blank line dangles after the headline.
  if (reason.trimmed().isEmpty()) return headline;
  // The blank-line separator goes through translation too.
  return headline + QCoreApplication::translate("SaveFailure", "\n\n") + reason.trimmed();
}

QString SettingsUnreadableText(const QString& reason, const QString& path) {
  return QCoreApplication::translate(
             "SaveFailure",
             "Your settings could not be read from %1\n\n%2\n\nThe game starts with its "
             "standard settings and will not save any settings until it is started again, so "
             "the file stays as it is.")
      .arg(path, reason.trimmed());
}
