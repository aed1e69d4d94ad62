// Where the Scenery dialog looks for background pictures beyond the five built-in ones.
#pragma once

#include <QString>
#include <QStringList>

// The player's own folder: "scenery" in the player's data folder (record/DataHome.h),
// $XDG_DATA_HOME/tarnwick-farkle/scenery. No trailing "/"; "" when there is no home folder.
QString PlayerSceneryFolder();

// The folders to list, in order: the program's "scenery" data folder when there is one, then
// the player's folder. A folder reached twice (an install into ~/.local) is listed once.
QStringList SceneryFolders();

// Creates the player's folder if it is missing; the folders it creates are the player's alone.
// False when it could not be made.
bool MakePlayerSceneryFolder();
