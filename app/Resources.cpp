/*
 * Copies resources compiled into the program out to files, and passes on the private temporary
 * folder.
 */
#include "app/Resources.h"

#include <QFile>

#include "app/Failure.h"
#include "platform/PrivateTemp.h"

QString ResourcePath(int id, const QString& type) {
  return QStringLiteral(":/%1/%2").arg(type).arg(id);
}

int ExtractResource(int id, const QString& type, const QString& path) {
  QFile resource(ResourcePath(id, type));
  if (!resource.open(QIODevice::ReadOnly)) return Failure::kResourceNotFound;
  // Any nonzero write result becomes kFileAccess; an unopenable resource gives kResourceNotFound.
  return WriteFileNoFollow(path, resource.readAll()) == 0 ? 0 : Failure::kFileAccess;
}

QString GetTempDir() { return PrivateTempDir(); }
