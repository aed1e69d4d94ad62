#include "app/PlayerRecord.h"

#include <QTimer>
#include <chrono>

#include "app/Words.h"
#include "computer/ResumeGame.h"
#include "engine/Seams.h"
#include "platform/Boxes.h"
#include "platform/QtHost.h"

namespace {
// How often the table looks whether the record has answered; opening takes a few milliseconds.
constexpr int kAnswerPollMs = 10;
}  // namespace

PlayerRecord::PlayerRecord(const std::string& path, RecorderOptions options) : path_(path) {
  // Called on the writer's thread: the messages are taken and shown on this object's, and like
  // any other work of the program not in the middle of a pause (a queued call is served there).
  options.onMessage = [this] {
    QMetaObject::invokeMethod(
        this, [this] { QtHost::Later(this, [this] { ShowMessages(); }); }, Qt::QueuedConnection);
  };
  // Likewise a turn on the disk, or a game begun or ended.
  auto changed = [this](std::int64_t game) {
    QMetaObject::invokeMethod(
        this, [this, game] { QtHost::Later(this, [this, game] { emit RecordChanged(game); }); },
        Qt::QueuedConnection);
  };
  options.onCommitted = [changed](std::int64_t game, int) { changed(game); };
  options.onGameChanged = changed;
  recorder_ = std::make_unique<GameRecorder>(path, std::move(options));
  question_ = recorder_->FindResumable();
  waitForAnswer_ = new QTimer(this);
  waitForAnswer_->setInterval(kAnswerPollMs);
  connect(waitForAnswer_, &QTimer::timeout, this, [this] { CheckAnswer(); });
  waitForAnswer_->start();
  BindObserver(this);
}

PlayerRecord::~PlayerRecord() {
  BindObserver(nullptr);
  recorder_.reset();
}

void PlayerRecord::CheckAnswer() {
  if (question_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  waitForAnswer_->stop();
  const std::optional<ResumableGame> left = question_.get();
  answered_ = true;
  // A game this program cannot play (a later version's) is left as it is.
  std::optional<NewGameSetup> setup = left ? SetUpToResume(left->setUp) : std::nullopt;
  if (setup && begun_) {
    // A game began before the answer came: it was begun instead of this one.
    recorder_->Abandon(left->id);
  } else if (setup) {
    offer_ = std::move(setup);
    offered_ = left->id;
  }
  emit OfferChanged();
}

void PlayerRecord::ShowMessages() {
  for (const Message& message : recorder_->TakeMessages()) {
    if (!QtHost::Ending()) Boxes().Notice(Words(message));
  }
}

void PlayerRecord::GameStarted(const RecordSetUp& setUp) {
  begun_ = true;
  if (offer_) {
    if (setUp.continues != offered_) recorder_->Abandon(offered_);
    offer_.reset();
    emit OfferChanged();
  }
  recorder_->GameStarted(setUp);
}

void PlayerRecord::StyleDrawn(const std::string& style) { recorder_->StyleDrawn(style); }
void PlayerRecord::Rolled(const std::vector<int>& faces) { recorder_->Rolled(faces); }
void PlayerRecord::SetAside(const std::vector<int>& faces) { recorder_->SetAside(faces); }
void PlayerRecord::TakenBack() { recorder_->TakenBack(); }
void PlayerRecord::TurnEnded(const TurnEnd& end) { recorder_->TurnEnded(end); }
void PlayerRecord::GameWon(int winner, const std::vector<std::int32_t>& scores) {
  recorder_->GameWon(winner, scores);
}
void PlayerRecord::GameAbandoned() { recorder_->GameAbandoned(); }
