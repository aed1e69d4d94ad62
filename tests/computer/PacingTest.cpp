// The computer's pauses at each speed, against the recording clock: the pauses of 100 ms and more
// with the status texts that place them (the roll's frames and the 50 ms before each die moves
// belong to the rules of the roll and the selection).
#include <map>
#include <string>
#include <vector>

#include "tests/computer/ComputerTest.h"

namespace {

// Each test scripts the dice of one computer turn, plays it at every speed, and compares the
// pauses and status texts it records with the script expanded for that speed. Call Script after
// StartComputerGame and before the bot's turn, so that only that turn's events are compared.
class PacingTest : public ComputerTest {
 protected:
  // The scripted turn's events, with the pauses written as L (top of the loop), R (after a roll),
  // C (after a click) and P (after the pass sound), expanded for the speed.
  std::vector<std::string> Expected(const std::vector<std::string>& script, int speed) {
    // Milliseconds of each marked pause at one speed.
    struct Pauses {
      int loop, roll, click, pass;
    };
    // Indexed by Settings.ComputerSpeed. Speed 0 pauses longest, speed 1 drops the pause after a
    // roll and halves the one after a click, and speed 2 pauses nowhere.
    const Pauses table[] = {{100, 1000, 200, 1000}, {100, 0, 100, 1000}, {0, 0, 0, 0}};
    const Pauses& p = table[speed];
    const std::map<std::string, int> ms = {
        {"L", p.loop}, {"R", p.roll}, {"C", p.click}, {"P", p.pass}};
    std::vector<std::string> out;
    for (const std::string& e : script) {
      const auto it = ms.find(e);
      // Entries that are not markers are copied as they are. A marker whose pause is 0 at this
      // speed is dropped, so at speed 2 only the status texts remain. For example, "C" becomes
      // "pause 200" at speed 0, "pause 100" at speed 1, and nothing at speed 2.
      if (it == ms.end()) {
        out.push_back(e);
      } else if (it->second > 0) {
        out.push_back("pause " + std::to_string(it->second));
      }
    }
    return out;
  }

  std::vector<std::string> Seen() const {
    std::vector<std::string> out;
    for (const std::string& e : timeline.Only({"pause", "status"})) {
      // "pause " is six characters, so the rest is the length. Pauses under 100 ms are skipped:
      // the roll's frames and the 50 ms die moves.
      if (e.rfind("pause ", 0) == 0 && std::stoi(e.substr(6)) < 100) continue;
      out.push_back(e);
    }
    return out;
  }

  // Rolls are queued as animated only below speed 2. Clearing the timeline last keeps the game's
  // set-up out of Seen.
  void Script(const std::vector<std::vector<int>>& rolls, int speed) {
    Settings.ComputerSpeed = static_cast<std::uint8_t>(speed);
    for (const auto& faces : rolls) random.PushRoll(faces, speed < 2);
    timeline.Clear();
  }
};

TEST_F(PacingTest, WeighingDriverPausesByTheSpeedTable) {
  // Cautious, 1000 banked: keeps a 1 and rolls five; keeps a 1, then both 5s, and banks 300.
  const std::vector<std::string> script = {"L",
                                           "status Rolling...",
                                           "status Select Dice.",
                                           "R",
                                           "L",
                                           "status Roll, select, or pass the dice.",
                                           "C",
                                           "L",
                                           "status Rolling...",
                                           "status Select Dice or Pass Dice.",
                                           "R",
                                           "L",
                                           "status Roll, select, or pass the dice.",
                                           "C",
                                           "L",
                                           "status Roll, select, or pass the dice.",
                                           "C",
                                           "status Roll or pass the dice.",
                                           "C",
                                           "L",
                                           "P",
                                           "status Roll the dice."};
  // The same script holds at each speed, and the score is the same each time: 1000 banked plus the
  // 300 the turn banks.
  for (int speed : {0, 1, 2}) {
    StartComputerGame(kCautious, 1000);
    Script({{1, 1, 5, 5, 2, 3}, {1, 5, 5, 2, 3}}, speed);
    Bot_Cautious();
    EXPECT_EQ(Seen(), Expected(script, speed)) << "speed " << speed;
    EXPECT_EQ(GameState.PlayerScore[0], 1300);
    if (speed == 2) {
      // At speed 2 not even the short pauses of the roll and the selection are recorded.
      EXPECT_TRUE(timeline.Only({"pause"}).empty());
    }
  }
}

TEST_F(PacingTest, SimplePausesAfterEveryClickIncludingEmptySlots) {
  // Simple, 1000 banked: takes the 1 and the 5 (150) and rolls four; takes 1, 1, 5 and clicks
  // the two empty slots; 400 banks.
  const std::vector<std::string> script = {"L",
                                           "status Rolling...",
                                           "status Select Dice.",
                                           "R",
                                           "L",
                                           "status Roll, select, or pass the dice.",
                                           "C",
                                           "status Roll or pass the dice.",
                                           "C",
                                           "L",
                                           "status Rolling...",
                                           "status Select Dice or Pass Dice.",
                                           "R",
                                           "L",
                                           "status Roll, select, or pass the dice.",
                                           "C",
                                           "status Roll, select, or pass the dice.",
                                           "C",
                                           "status Roll or pass the dice.",
                                           "C",
                                           "C",
                                           "C",
                                           "L",
                                           "P",
                                           "status Roll the dice."};
  for (int speed : {0, 1, 2}) {
    StartComputerGame(kSimple, 1000);
    // The first roll scores 150 for the 1 and the 5. The second, four dice, adds 250 for 1, 1 and
    // 5. 1000 + 400 = 1400.
    Script({{1, 5, 2, 3, 4, 4}, {1, 1, 5, 2}}, speed);
    Bot_Simple();
    EXPECT_EQ(Seen(), Expected(script, speed)) << "speed " << speed;
    EXPECT_EQ(GameState.PlayerScore[0], 1400);
  }
}

TEST_F(PacingTest, TheNextComputerTurnFollowsThePassAndItsPauses) {
  const std::vector<std::string> script = {
      "sound passem1.wav", "P", "status Roll the dice.", "B", "post", "L", "status Rolling..."};
  for (int speed : {0, 1, 2}) {
    StartComputerGame(kSimple, 1000, /*secondIsComputer=*/true);
    InstallComputerPlayers();
    // The first roll holds a 1 and three 5s, 600 at once, enough for Simple to bank. The second
    // roll is left for seat 1's first roll.
    Script({{1, 5, 5, 5, 2, 3}, {1, 1, 5, 5, 2, 3}}, speed);  // 600 at once: Simple banks
    Bot_Simple();
    EXPECT_EQ(GameState.CurrentPlayer, 1);
    // The mark lets StopWhen halt seat 1's posted turn at the first roll recorded after seat 0's
    // turn ended.
    const std::size_t mark = timeline.All().size();
    StopWhen([this, mark] { return RolledSince(mark); });
    EXPECT_EQ(host.RunPosted(), 1);  // seat 1's turn, stopped after its first roll
    std::vector<std::string> seen;
    bool fromPass = false;
    for (const std::string& e : timeline.Only({"pause", "status", "post", "sound"})) {
      // Everything before the pass sound is seat 0's turn and is ignored. From there on, the
      // filter keeps statuses, posts, sounds other than those starting "sound 33d", and pauses of
      // 100 ms or more, up to seat 1's first "Rolling...".
      fromPass = fromPass || e == "sound passem1.wav";
      if (fromPass && e.rfind("sound 33d", 0) != 0 &&
          (e.rfind("pause ", 0) != 0 || std::stoi(e.substr(6)) >= 100)) {
        seen.push_back(e);
      }
      if (e == "status Rolling..." && fromPass) break;
    }
    std::vector<std::string> expected;
    for (const std::string& e : script) {
      // "B" expands only at speed 0, to a 1000 ms pause between the status after the pass and the
      // post of seat 1's turn. The markers that remain are expanded by Expected.
      if (e == "B") {
        if (speed == 0) expected.push_back("pause 1000");
      } else {
        expected.push_back(e);
      }
    }
    EXPECT_EQ(seen, Expected(expected, speed)) << "speed " << speed;
  }
}

}  // namespace
