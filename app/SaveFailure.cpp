#include "app/SaveFailure.h"

QString SaveFailureText(const QString& reason) {
  const QString headline = QStringLiteral("Your settings could not be saved.");
  if (reason.trimmed().isEmpty()) return headline;
  return headline + QStringLiteral("\n\n") + reason.trimmed();
}
