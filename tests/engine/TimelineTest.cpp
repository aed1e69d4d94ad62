// Whole timelines of the turn's events, as the player sees and hears them.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Nesting.h"
#include "engine/Rules.h"
#include "support/EngineTest.h"

namespace {

using Events_ = std::vector<std::string>;

// Expected timelines are built by joining the shared pieces below (roll start, flashes and
// marquee) with each test's own tail.
void Append(Events_& to, const Events_& more) { to.insert(to.end(), more.begin(), more.end()); }
Events_ Repeat(const std::string& e, int n) { return Events_(n, e); }

// What the player sees and hears, leaving out the die pictures.
const std::initializer_list<std::string> kSeen = {
    "status",  "pause",  "sound", "beep",      "busy",    "button", "turnscore", "player",
    "divider", "marker", "pad",   "lastround", "message", "winner", "post",      "focus"};

// Three on/off cycles of the status text with 100 ms pauses, ending with the text shown. That
// gives 7 status events and 6 pauses, 600 ms in all.
Events_ FarkleFlashes() {
  Events_ e;
  for (int k = 0; k < 3; ++k) Append(e, {"status FARKLE !!!", "pause 100", "status ", "pause 100"});
  e.push_back("status FARKLE !!!");
  return e;
}

// Opens with a 300 ms pause, then adds one letter every 20 ms. A blank gets no step of its own, so
// "Passing t" follows "Passing" directly. The last two steps end differently in each case, so each
// test appends them itself.
Events_ Marquee() {
  Events_ e = {"pause 300"};
  for (const char* s :
       {"P", "Pa", "Pas", "Pass", "Passi", "Passin", "Passing", "Passing t", "Passing th",
        "Passing the", "Passing the d", "Passing the di", "Passing the dic"}) {
    Append(e, {std::string("status FARKLE - ") + s, "pause 20"});
  }
  return e;
}

// The divider is hidden on both sides of the "Rolling..." status. An animated roll adds the sound
// and thirty 10 ms pauses, 300 ms in all.
Events_ RollStart(bool animated) {
  Events_ e = {"divider hidden", "status Rolling...", "divider hidden"};
  if (animated) {
    e.push_back("sound 33d.wav");
    Append(e, Repeat("pause 10", 30));
  }
  return e;
}

class TimelineTest : public EngineTest {};

// At speed 0 a person's Farkle plays in full: 250 ms, the flashes, the marquee and a closing 300
// ms pause. The pass then runs inside the same Roll call, so P1 holds the dice with a fresh "r"
// when Roll returns.
TEST_F(TimelineTest, PersonsFarkleAtSpeedZeroPassesTheDice) {
  StartGame(2);
  Roll({2, 3, 4, 6, 6, 3});
  Events_ expected = RollStart(true);
  Append(expected,
         {"button roll off", "button pass off", "busy on", "pause 250", "sound bust.wav"});
  Append(expected, FarkleFlashes());
  Append(expected, Marquee());
  Append(expected, {"status FARKLE - Passing the dice", "pause 20",
                    "status FARKLE - Passing the dice.", "turnscore 0", "pause 300", "busy off",
                    // the pass
                    "divider hidden", "button pass off", "sound passem2.wav", "pause 1000",
                    "pad current 0 off", "pad current 1 on", "turnscore 0", "pad repaint",
                    "player P1", "button roll on", "status Roll the dice."});
  // Only(kSeen) drops the die pictures, so the comparison does not depend on animation frames.
  EXPECT_EQ(timeline.Only(kSeen), expected);
  EXPECT_EQ(GameState.CurrentPlayer, 1);
  EXPECT_EQ(GameState.Actions, "r");
  EXPECT_EQ(GameState.PlayerScore[0], 0);
  CheckInvariants();
}

// For a computer, the play-out stops at "busy off", without the closing 300 ms pause or the pass.
// Actions is left at "p" and player 0 keeps the dice, so the pass is left to whatever drives the
// computer's turn.
TEST_F(TimelineTest, ComputersFarkleAtSpeedZeroIsPlayedOutAndLeftForTheDriver) {
  StartGame(2, {true});
  Roll({2, 3, 4, 6, 6, 3});
  Events_ expected = RollStart(true);
  Append(expected,
         {"button roll off", "button pass off", "busy on", "pause 250", "sound bust.wav"});
  Append(expected, FarkleFlashes());
  Append(expected, Marquee());
  Append(expected, {"status FARKLE - Passing the dice", "pause 20",
                    "status FARKLE - Passing the dice.", "turnscore 0", "busy off"});
  EXPECT_EQ(timeline.Only(kSeen), expected);
  EXPECT_EQ(GameState.Actions, "p");
  EXPECT_EQ(GameState.CurrentPlayer, 0);
}

// At speeds 1 and 2 the 250 ms pause, every flash pause and the growing marquee are skipped, and
// only the last 20 ms step remains. Speed 1 still animates the roll and speed 2 does not, as
// AnimatesRoll gives for a computer.
TEST_F(TimelineTest, ComputersFarkleAtSpeedsOneAndTwoSkipsAllButTheLastPause) {
  for (int speed : {1, 2}) {
    StartGame(2, {true});
    Settings.ComputerSpeed = static_cast<std::uint8_t>(speed);
    Roll({2, 3, 4, 6, 6, 3});
    Events_ expected = RollStart(speed == 1);
    Append(expected, {"button roll off", "button pass off", "busy on", "sound bust.wav"});
    Events_ flashes = FarkleFlashes();
    for (const auto& e : flashes) {
      if (e != "pause 100") expected.push_back(e);
    }
    Append(expected, {"status FARKLE - Passing the dice", "pause 20",
                      "status FARKLE - Passing the dice.", "turnscore 0", "busy off"});
    EXPECT_EQ(timeline.Only(kSeen), expected) << "speed " << speed;
  }
}

TEST_F(TimelineTest, PassThatGoesOutAtSpeedZero) {
  StartGame(3);
  // 4700 plus the triple of threes (300) makes exactly 5000, enough to go out.
  GameState.PlayerScore[0] = 4700;
  Roll({3, 3, 3, 2, 4, 6});
  Click(0);
  ASSERT_EQ(GameState.Actions, "rp");
  // Only the pass's own events are compared, not those of the roll and the click.
  timeline.Clear();
  Pass();
  const Events_ expected = {
      "divider hidden",
      "button pass off",
      "sound passem1.wav",
      "pause 1000",
      "pad score 0 5000",
      "pad repaint",
      "sound overtop.wav",
      "lastround on",
      "message P0 has gone out.  Everybody else gets one more roll to try and beat 5000 points.",
      "pad current 0 off",
      "pad current 1 on",
      "turnscore 0",
      "pad repaint",
      "player P1",
      "button roll on",
      "status Roll the dice."};
  EXPECT_EQ(timeline.Only(kSeen), expected);
  // The going-out message is shown with an empty title.
  EXPECT_EQ(table.LastMessageTitle(), "");
  EXPECT_EQ(GameState.OutPlayer, 0);
  EXPECT_EQ(GameState.PlayerScore[0], 5000);
  CheckInvariants();
}

TEST_F(TimelineTest, TakingThreeOnesPausesSevenHundredFifty) {
  StartGame(2);
  Roll({1, 2, 1, 3, 1, 6});
  timeline.Clear();
  Click(2);
  Events_ expected;
  // Each taken die costs 50 ms, the slide sound and 200 ms, so three dice pause 3 × 250 = 750 ms.
  for (int k = 0; k < 3; ++k) Append(expected, {"pause 50", "sound moveit.wav", "pause 200"});
  EXPECT_EQ(Events({"pause", "sound"}), expected);
  EXPECT_EQ(timeline.TotalPause(), 750);
}

TEST_F(TimelineTest, TakingAStraightPausesFifteenHundredAndSortsTheHeldTray) {
  StartGame(2);
  Roll({3, 1, 6, 2, 5, 4});
  timeline.Clear();
  Click(0);
  // Six dice at 250 ms each give 1500 ms. The straight also scores 1500.
  EXPECT_EQ(timeline.TotalPause(), 1500);
  // Each die slides in from slot 15 to the first free held slot.
  const Events_ firstDie = {"die 1 0",  "die 15 1", "die 15 0", "die 14 1", "die 14 0", "die 13 1",
                            "die 13 0", "die 12 1", "die 12 0", "die 11 1", "die 11 0", "die 10 1"};
  // The first die leaves its rolled slot 1 and then steps one slot at a time from 15 down to 10,
  // the first free held slot.
  const Events_ dice = Events({"die"});
  ASSERT_GE(dice.size(), firstDie.size());
  EXPECT_EQ(Events_(dice.begin(), dice.begin() + firstDie.size()), firstDie);
  // The held tray starts at slot 10 and ends sorted by face, 1 to 6.
  for (int k = 0; k < kDice; ++k) EXPECT_EQ(table.Face(10 + k), k + 1);
  EXPECT_EQ(GameState.TurnScore, 1500);
}

TEST_F(TimelineTest, PassToAComputerPausesThenPostsItsTurn) {
  StartGame(2, {false, true});
  int turns = 0;
  // The computer's turn is never started inside the roll. The pass ends with a 1000 ms pause and a
  // post, and the hook runs only when the host runs the posted work, at nesting depth 0.
  Hooks().StartBotTurn = [&] {
    EXPECT_EQ(NestingDepth, 0);
    timeline.Add("bot turn");
    ++turns;
  };
  Roll({2, 3, 4, 6, 6, 3});
  Events_ tail = timeline.Only({"status", "pause", "post", "bot"});
  // Keeps only the last three events, the pass's closing steps.
  tail.erase(tail.begin(), tail.end() - 3);
  EXPECT_EQ(tail, (Events_{"status Roll the dice.", "pause 1000", "post"}));
  EXPECT_EQ(turns, 0);
  EXPECT_EQ(host.RunPosted(), 1);
  EXPECT_EQ(turns, 1);
  // The Farkle that passed inside the roll left the computer a fresh turn.
  EXPECT_EQ(GameState.Actions, "r");
}

TEST_F(TimelineTest, PostedTurnDoesNothingOnceItsGameIsGone) {
  int turns = 0;
  // A posted turn does nothing in three cases: a new game was started, the game is over, or the
  // player is no longer a computer. Only the fourth pass, with none of these changed, starts a
  // turn.
  Hooks().StartBotTurn = [&] { ++turns; };
  const auto passToComputer = [&] {
    StartGame(2, {false, true});
    GameState.Farkled = true;
    Pass();
  };
  passToComputer();
  StartGame(2, {false, true});  // a new game before the turn began
  host.RunPosted();
  passToComputer();
  GameState.GameOver = true;
  host.RunPosted();
  passToComputer();
  GameState.PlayerIsComputer[1] = false;
  host.RunPosted();
  EXPECT_EQ(turns, 0);
  passToComputer();
  host.RunPosted();
  EXPECT_EQ(turns, 1);
}

TEST_F(TimelineTest, ChainOfComputerTurnsStaysShallow) {
  StartGame(3, {true, true, true});
  Settings.ComputerSpeed = 2;
  int turns = 0;
  // Each computer turn Farkles and passes, which posts the next turn rather than calling it. The
  // first turn is called directly, so 2000 runs of posted work give 2001 turns, and nesting never
  // goes past depth 1.
  Hooks().StartBotTurn = [&] {
    ++turns;
    Roll({2, 3, 4, 6, 6, 3});
    GameState.TurnDone = true;
    Pass();
  };
  Hooks().StartBotTurn();
  EXPECT_EQ(host.RunPosted(2000), 2000);
  EXPECT_EQ(turns, 2001);
  EXPECT_LE(NestingMaxDepth, 1);
  CheckInvariants();
}

}  // namespace

TEST_F(TimelineTest, TheMarqueeStepsThroughEachLetterOfTheTablesLanguage) {
  // Only the marquee's text is replaced; other messages still render as usual, which is why the
  // closing "Passing the dice." appears unchanged.
  table.words = [](const Message& m) {
    return m.id == MessageId::FarkleMarquee ? std::string("FARKLE - W\u00fcrfel weiter")
                                            : Render(m);
  };
  StartGame(2, {true});
  Roll({2, 3, 4, 6, 6, 3});
  Events_ expected = {"pause 300"};
  // One step of 20 ms a letter, "ü" one letter though two bytes; the blank gets no step.
  for (const char* s :
       {"W", "W\u00fc", "W\u00fcr", "W\u00fcrf", "W\u00fcrfe", "W\u00fcrfel", "W\u00fcrfel w",
        "W\u00fcrfel we", "W\u00fcrfel wei", "W\u00fcrfel weit", "W\u00fcrfel weite"}) {
    Append(expected, {std::string("status FARKLE - ") + s, "pause 20"});
  }
  Append(expected, {"status FARKLE - W\u00fcrfel weiter", "pause 20",
                    "status FARKLE - Passing the dice.", "turnscore 0", "busy off"});
  Events_ seen = timeline.Only(kSeen);
  // The comparison starts at the marquee's opening 300 ms pause, past the roll and the flashes.
  const auto from = std::find(seen.begin(), seen.end(), "pause 300");
  ASSERT_NE(from, seen.end());
  EXPECT_EQ(Events_(from, seen.end()), expected);
}
