// The program's start: seeds the dice, writes the embedded files, reads the settings and shows
// the table window.
#pragma once

#include <QColor>
#include <QString>

#include "app/LabelColors.h"

// What start-up needs of the table window.
class StartUpTable {
 public:
  virtual ~StartUpTable() = default;
  // Shows the picture file stretched behind the table; false (and no picture) when the file is
  // missing or is not a picture.
  virtual bool SetBackground(const QString& path) = 0;
  virtual void ClearBackground() = 0;
  virtual void SetTableLabelColor(const QColor& color) = 0;
  virtual void Show() = 0;
};

// The start-up message for a failure number.
QString StartUpFailureText(int failure);

// Runs start-up to the shown table. Returns 0, or the failure's number after showing the
// failure message (the table is then not shown and the program should end).
int StartUp(StartUpTable& table);
