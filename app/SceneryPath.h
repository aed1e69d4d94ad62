// The files of the background pictures a "Scenery" value names.
#pragma once

#include <QString>

// The file of the built-in scene (an index of Assets::kScenes) in the folder tempDir, which ends
// in its separator.
QString BuiltInSceneFile(int scene, const QString& tempDir);

// The built-in scene (an index of Assets::kScenes) whose file has the base name of the value;
// -1 for a value that names none.
int BuiltInSceneOf(const QString& stored);

// The picture file to read for a stored "Scenery" value. A built-in picture (BuiltInSceneOf)
// stored with a path into one of this program's temporary folders (one
// of an earlier run, or one refused as another user's) is read from this run's folder tempDir,
// never from the stored folder: it is the same picture, and the stored folder may now hold
// someone else's file. Any other value is returned as it is.
QString SceneryFileToRead(const QString& stored, const QString& tempDir);
