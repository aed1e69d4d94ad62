// Writing out the files the program carries inside itself (their table: assets/Catalogue.h).
#pragma once

#include <QString>

// The resource (type, id) as the bytes of the Qt resource ":/<type>/<id>".
QString ResourcePath(int id, const QString& type);

// Writes the resource's bytes as the whole content of the file at path (never through a link).
// Returns 0, or the failure's number; never raises.
int ExtractResource(int id, const QString& type, const QString& path);

// The program's private temporary folder with its trailing "/", or "" when there is none.
QString GetTempDir();
