// The record as CSV files for a spreadsheet or a script:
//   games.csv    one row for each seat of each game: the game (number, start and end in ISO 8601
//                UTC, goal, state), the seat (its place, name, person or computer, style, score at
//                the start and at the end, whether it went out and whether it won);
//   turns.csv    one row for each turn: the game, the turn's number, the seat and its name, the
//                style a Random seat drew, the faces of each roll and the dice set aside from it
//                (rolls apart by " | "), bank or Farkle, the points and the seat's score after;
//   players.csv  the figures of each player, as the statistics show them.
#pragma once

#include <string>

#include "record/RecordReader.h"

struct CsvFiles {
  std::string games;
  std::string turns;
  std::string players;
};

// The whole record, read in one pass; false when it could not be read to the end (the reader's
// Error() says why) and the files are not to be written.
bool ExportCsv(RecordReader& reader, CsvFiles& files);
