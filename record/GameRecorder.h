// The record of games as the program keeps it: every game, seat, turn and roll in an SQLite file
// (RecordPath()), written by a thread of its own so that the table never waits on the disk.
//
// The observer's calls only note what happened and return: a turn is queued whole at its pass
// and committed by the writer thread in one transaction. The first roll of the next turn waits
// for that commit, so that a game on the disk is never more than the turn in progress behind;
// only a disk that hangs (commitWaitMs) lets the game go on without it, and the turns queued
// meanwhile then go to the disk in one commit. Opening (and any repair of the file) happens on
// the writer thread too: constructing a recorder never waits for the disk, and what is played
// meanwhile is written once the file is open.
//
// The game always goes on: when a write fails, the record says so once and stops until the next
// start of the program; the game it was writing is marked as stopped (as soon as the file takes
// that mark), so that it is never offered for resuming older than it was. A running copy marks
// the game it plays as live (LiveMarks), so that no other copy offers it. Call the observer,
// FindResumable, Abandon and TakeMessages from one thread (the table's).
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObserver.h"
#include "record/OpenRecord.h"
#include "record/RecordFile.h"
#include "record/RecordReader.h"

enum class RecordState {
  Opening,    // the file is being opened; events are kept until it is
  Recording,  // every turn is written
  Off,        // nothing more is written this run (TakeMessages says why)
};

struct RecorderOptions {
  int busyTimeoutMs = 2000;  // how long a write waits for another copy that holds the file
  // The longest a turn's first roll waits for the last turn's commit: a bound against a disk that
  // hangs, far beyond what a commit takes (a fraction of a millisecond to a few on a slow disk).
  // Past it the game goes on, and the turns queued meanwhile are written in one commit.
  int commitWaitMs = 500;
  JournalChoice journal = JournalChoice::ByFileSystem;
  // Called on the writer thread when a message is ready for TakeMessages.
  std::function<void()> onMessage;
  // Called on the writer thread once a turn is on the disk: the game's id and the turn's number.
  std::function<void(std::int64_t game, int turn)> onCommitted;
  // Called on the writer thread once a game's beginning (new or resumed) or its end (won or
  // abandoned) is on the disk: the game's id.
  std::function<void(std::int64_t game)> onGameChanged;
};

class GameRecorder final : public GameObserver {
 public:
  explicit GameRecorder(std::string path = RecordPath(), RecorderOptions options = {});
  // Writes what is still queued, then closes the file.
  ~GameRecorder() override;
  GameRecorder(const GameRecorder&) = delete;
  GameRecorder& operator=(const GameRecorder&) = delete;

  void GameStarted(const RecordSetUp& setUp) override;
  void StyleDrawn(const std::string& style) override;
  void Rolled(const std::vector<int>& faces) override;
  void SetAside(const std::vector<int>& faces) override;
  void TakenBack() override;
  void TurnEnded(const TurnEnd& end) override;
  void GameWon(int winner, const std::vector<std::int32_t>& scores) override;
  void GameAbandoned() override;

  // The game left unfinished last (Esc, Exit, a kill, a crash) that can be resumed: not one
  // another running copy is playing, nor one whose recording stopped part-way, nor one whose
  // last round is over. Answered once the file is open; nothing when the record is off.
  std::future<std::optional<ResumableGame>> FindResumable();
  // A new game is begun instead of resuming `game`: it, and any older game left open that no
  // running copy plays, become abandoned.
  void Abandon(std::int64_t game);

  RecordState State() const;
  // The record's id of the game being recorded, once its beginning is on the disk; 0 before,
  // between games and when the record is off. Safe from any thread.
  std::int64_t GameInProgress() const;
  // The messages for the player since the last call, each to be shown once in a box: a file
  // moved aside, or why the record is off for this run (at most one such message a run).
  std::vector<Message> TakeMessages();
  // Waits until everything told so far is on the disk or dropped. For the end of the program
  // and for tests; the table never needs it.
  void Flush();

 private:
  struct Job;
  struct Impl;
  // Queues a job for the writer; false when the record is off and it was dropped.
  bool Send(std::unique_ptr<Job> job);

  std::unique_ptr<Impl> impl_;
  // The table's side: the game and the turn in progress.
  bool inGame_ = false;
  RecordedTurn draft_;
  std::uint64_t turnsSent_ = 0;
};
