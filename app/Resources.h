// The fourteen files the program carries inside itself and writes out at every start, and the
// routines that write them.
#pragma once

#include <QString>

struct EmbeddedFile {
  int id;            // resource id of type "CUSTOM"
  const char* name;  // file name in the temporary folder
};

// In the order start-up writes them: the nine sounds (101..109), then the five pictures.
constexpr EmbeddedFile kEmbeddedFiles[] = {
    {101, "11d.wav"},    {102, "33d.wav"},    {103, "moveit.wav"}, {104, "passem1.wav"},
    {105, "passem2.wav"}, {106, "bust.wav"},  {107, "undo.wav"},   {108, "gameover.wav"},
    {109, "overtop.wav"}, {201, "tbksk1.jpg"}, {202, "tbksk2.jpg"}, {203, "tbksk3.jpg"},
    {204, "tbksk4.jpg"}, {205, "tbksk5.jpg"},
};
constexpr int kEmbeddedSounds = 9;  // the first nine of kEmbeddedFiles

// The resource (type, id) as the bytes of the Qt resource ":/<type>/<id>".
QString ResourcePath(int id, const QString& type);

// Writes the resource's bytes as the whole content of the file at path (never through a link).
// Returns 0, or the failure's number; never raises.
int ExtractResource(int id, const QString& type, const QString& path);

// The program's private temporary folder with its trailing "/", or "" when there is none.
QString GetTempDir();
