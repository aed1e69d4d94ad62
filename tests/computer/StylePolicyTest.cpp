// The styles as the solver weighs them (StyleMoveFor) against the real drivers: for every roll of
// a set of states, the driver plays from the roll on through the real rules until it rolls again
// or banks, and both must end alike.
#include <string>
#include <vector>

#include "computer/StyleValues.h"
#include "engine/Rules.h"
#include "tests/computer/ComputerTest.h"

namespace {

// The host of the fixture, with dice drawn cheaply: the random numbers of one roll of the given
// faces, made on the fly as the computer's unanimated roll draws them (RandomDie keeps the last
// of its 750 draws, GetDie2's first swap picks the face), then any faces.
class RollHost final : public Host {
 public:
  explicit RollHost(FakeHost& inner) : inner_(inner) {}
  void Script(const std::vector<int>& faces) {
    faces_ = faces;
    slot_ = draw_ = 0;
  }

  double Random() override {
    if (slot_ >= faces_.size()) return 0.5;
    const int face = faces_[slot_];
    const bool randomDie = slot_ % 2 == 0;
    const int draws = randomDie ? ScriptedRandom::kRandomDieDraws : ScriptedRandom::kGetDie2Draws;
    const int k = draw_;
    if (++draw_ == draws) {
      draw_ = 0;
      ++slot_;
    }
    const int value = randomDie || k == 0 ? face : k % 5 + 1;
    return (value - 0.5) / 6;
  }
  void Pause(int ms) override { inner_.Pause(ms); }
  void Yield() override { inner_.Yield(); }
  void Post(std::function<void()> work) override { inner_.Post(std::move(work)); }
  bool PlayWave(const std::string& path) override { return inner_.PlayWave(path); }
  void Beep() override { inner_.Beep(); }
  void EndProgram() override { inner_.EndProgram(); }

 private:
  FakeHost& inner_;
  std::vector<int> faces_;
  std::size_t slot_ = 0;
  int draw_ = 0;
};

class StylePolicyTest : public ComputerTest {
 protected:
  void SetUp() override {
    ComputerTest::SetUp();
    BindHost(&rollHost);
  }
  RollHost rollHost{host};

  // What the driver did: "bank T", "roll T n" (n dice thrown) or "farkle".
  std::string Drive(int style, std::int32_t banked, int held, std::int32_t turnScore,
                    const RollClass& roll) {
    StartComputerGame(style, banked);
    for (int k = 0; k < held; ++k) {
      GameState.HeldFilled[k] = true;
      GameState.HeldValue[k] = 2;
      table.SetDie(10 + k, 2);
    }
    GameState.TurnScore = turnScore;
    rollHost.Script(std::vector<int>(roll.face.begin(), roll.face.begin() + roll.thrown));
    GameState.BotPicked.fill(false);
    cmdRoll_Click();
    if (GameState.Farkled) return "farkle";

    std::string out;
    const std::size_t mark = timeline.All().size();
    host.OnYield = [&] {
      if (GameState.CurrentPlayer != 0) {
        out = "bank " + std::to_string(GameState.PlayerScore[0] - banked);
      } else if (RolledSince(mark)) {
        out = "roll " + std::to_string(GameState.TurnScore) + " " + std::to_string(Thrown());
      } else {
        return;
      }
      AbandonGame();
    };
    RunDriver(style);
    host.OnYield = nullptr;
    return out;
  }

  static std::string Expected(const StyleMove& m) {
    if (m.farkle) return "farkle";
    if (m.bank) return "bank " + std::to_string(m.turnScore);
    return "roll " + std::to_string(m.turnScore) + " " +
           std::to_string(m.diceLeft == 0 ? kDice : m.diceLeft);
  }
};

TEST_F(StylePolicyTest, EveryStyleEndsEveryRollAsItsDriverDoes) {
  struct State {
    int held;
    std::int32_t turnScore;
  };
  // A fresh turn, six again after six set aside, and one to five dice left.
  const State states[] = {{0, 0}, {0, 600}, {1, 450}, {2, 300}, {3, 400}, {4, 250}, {5, 600}};
  for (int style = kNormal; style <= kSimple; ++style) {
    for (std::int32_t banked : {0, 1000}) {
      for (const State& s : states) {
        for (const RollClass& roll : RollsOf(kDice - s.held)) {
          const std::string want = Expected(StyleMoveFor(style, s.turnScore, banked > 0, roll));
          const std::string got = Drive(style, banked, s.held, s.turnScore, roll);
          if (got != want) {
            std::string faces;
            for (int i = 0; i < roll.thrown; ++i) faces += std::to_string(roll.face[i]);
            ADD_FAILURE() << StyleName(style) << " banked " << banked << " turn " << s.turnScore
                          << " roll " << faces << ": driver " << got << ", model " << want;
          }
        }
      }
    }
  }
}

}  // namespace
