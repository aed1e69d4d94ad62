// The player's record of games while the program runs: the recorder, writing on a thread of its
// own, hears the rules as their observer; what it has to tell the player is shown on the table's
// thread, each message once, in a box that does not stop the game; and the game left unfinished
// in an earlier run is offered for resuming until a game begins.
#pragma once

#include <QObject>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/GameObserver.h"
#include "engine/NewGame.h"
#include "record/GameRecorder.h"

class QTimer;

class PlayerRecord final : public QObject, public GameObserver {
  Q_OBJECT
 public:
  // Opens the record at path on the recorder's thread, without waiting for it, and binds this
  // as the rules' observer.
  explicit PlayerRecord(const std::string& path = RecordPath(), RecorderOptions options = {});
  // Unbinds, writes what is still queued and closes the record.
  ~PlayerRecord() override;

  // Whether the record has said if a game can be resumed.
  bool Answered() const { return answered_; }
  // The description that takes up the game offered for resuming; nothing before the record has
  // answered, when there is no such game, and once a game has begun in this run.
  const std::optional<NewGameSetup>& Offer() const { return offer_; }
  GameRecorder& Recorder() { return *recorder_; }
  const std::string& Path() const { return path_; }

  // The rules' calls, handed to the recorder. A game begun other than the one offered makes the
  // offered one abandoned.
  void GameStarted(const RecordSetUp& setUp) override;
  void StyleDrawn(const std::string& style) override;
  void Rolled(const std::vector<int>& faces) override;
  void SetAside(const std::vector<int>& faces) override;
  void TakenBack() override;
  void TurnEnded(const TurnEnd& end) override;
  void GameWon(int winner, const std::vector<std::int32_t>& scores) override;
  void GameAbandoned() override;

 signals:
  // The offer came, or went.
  void OfferChanged();
  // A turn of the game is on the disk, or the game's beginning or end: told on this object's
  // thread, never in the middle of a pause.
  void RecordChanged(qint64 game);

 private:
  void ShowMessages();
  void CheckAnswer();

  std::string path_;
  std::unique_ptr<GameRecorder> recorder_;
  std::future<std::optional<ResumableGame>> question_;
  QTimer* waitForAnswer_ = nullptr;
  bool answered_ = false;
  bool begun_ = false;  // a game has begun in this run
  std::optional<NewGameSetup> offer_;
  std::int64_t offered_ = 0;  // the offered game's id
};
