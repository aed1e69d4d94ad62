// Which file a stored "Scenery" value is read from.
#pragma once

#include <QString>

// The picture file to read for a stored "Scenery" value. A built-in picture ("tbksk1" to
// "tbksk5" by base name) stored with a path into one of this program's temporary folders (one
// of an earlier run, or one refused as another user's) is read from this run's folder tempDir,
// never from the stored folder: it is the same picture, and the stored folder may now hold
// someone else's file. Any other value is returned as it is.
QString SceneryFileToRead(const QString& stored, const QString& tempDir);
