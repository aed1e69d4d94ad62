#!/usr/bin/env python3
"""The real program as a blind player meets it: Orca, with its default settings, on a desktop whose
screen reader is on (see orca_desktop.py), and the program started as a player starts it, with no
accessibility variable of Qt's. The tests press keys and wait for what Orca speaks, in order.

Games that must meet given rolls (a Farkle, six ones, going out) run the program with the dice
the test chooses (FARKLE_SCRIPTED_DICE, tests/e2e/ScriptedDice.cpp), the player's program but
for its dice. Orca must drop no event of a game for a full queue; how many events it queued for
each key is kept in the artifacts folder as orca-events-<test>.txt.

The suite is skipped where Orca is not installed (scripts/install-deps.sh installs it); under
CI=true it fails instead. What Orca said in each test is kept in the artifacts folder as
orca-<test>.txt, and Orca's whole debug log as orca-debug.txt when a test failed."""

import os
import re
import shutil
import sys

import desktop
from desktop import DesktopTest, main
import orca_desktop as orca

RIDICULOUS = {"ComputerFast": 2, "SoundFXOFF": -1, "PlayToScore": 10000}
NORMAL = {"ComputerFast": 0, "SoundFXOFF": -1, "PlayToScore": 5000}
TO_5000 = dict(RIDICULOUS, PlayToScore=5000)
# What the status line may say right after a roll.
AFTER_ROLL = r"^(Select Dice\.|Select Dice or Pass Dice\.|FARKLE !!!)$"


class OrcaReads(DesktopTest):
    settings = RIDICULOUS
    reader = None
    failed = False

    @classmethod
    def setUpClass(cls):
        cls.reader = orca.Orca(cls.desktop)

    @classmethod
    def tearDownClass(cls):
        cls.reader.close()
        if cls.failed:
            folder = os.environ.get("FARKLE_E2E_ARTIFACTS", os.path.abspath("e2e-artifacts"))
            os.makedirs(folder, exist_ok=True)
            shutil.copy(cls.reader.log_path, os.path.join(folder, "orca-debug.txt"))

    def setUp(self):
        super().setUp()
        self.reader.skip_to_end()
        self.first = self.reader.mark()

    def tearDown(self):
        name = self.id().rsplit(".", 1)[-1]
        with open(os.path.join(os.path.dirname(self.shot_path()), "orca-%s.txt" % name), "w") as f:
            f.write(self.reader.transcript(self.first) + "\n")
        super().tearDown()

    def run(self, result=None):
        result = result or self.defaultTestResult()
        problems = len(result.failures) + len(result.errors)
        result = super().run(result)
        if len(result.failures) + len(result.errors) > problems:
            OrcaReads.failed = True
            print("Orca said:\n" + self.reader.transcript(self.first), file=sys.stderr)
        return result

    def said(self, pattern, **kwargs):
        return self.reader.wait_spoken(pattern, **kwargs)

    def start_table(self):
        game = self.start_game()
        self.said(r"^Options push button\.$")
        return game

    def test_the_status_line_is_said_as_it_changes_and_a_question_read_by_its_text(self):
        game = self.start_table()
        game.key("F2")
        self.said(r"Start New Game dialog")
        mark = self.reader.mark()
        game.key("Return")  # OK: a person and a Normal computer
        game.wait_window(desktop.PAD)
        # Nobody has the focus on the status line: Orca says its messages unprompted, in order,
        # and the table's window as it comes back, before or after.
        self.reader.wait_all(mark, [r"^Roll the dice\.$", r"^ ?Tarnwick Farkle frame\.$"])
        game.key("r")
        self.said(r"^Rolling\.\.\.$")
        self.said(AFTER_ROLL)

        # F2 in a game asks whether to quit it: the box is read by its question, and keeps its
        # title.
        mark = self.reader.mark()
        game.key("F2")
        question = self.said(r"^alert Are you sure you want to quit the current game\?")
        self.assertTrue(game.wait_window("Quit?"), "the box keeps its title")
        before = self.reader.spoken_since(mark)
        before = before[:before.index(question)]
        self.assertFalse([s for s in before if "Quit?" in s],
                         "the title is not read before the question: %r" % before)
        self.said(r"^Yes push button\.$")
        game.key("Escape")  # No
        game.wait_gone("Quit?")
        game.key("Escape")
        self.assertEqual(game.wait_ended(), 0)

    # Games with chosen dice
    def start_scripted(self, settings, rolls):
        """The program with dice chosen by the test (tests/e2e/ScriptedDice.cpp): each roll takes
        the next of rolls, the faces of its dice as thrown."""
        path = os.path.join(self.desktop.folder, "dice-%s.txt" % self.id().rsplit(".", 1)[-1])
        with open(path, "w") as f:
            f.write("\n".join(" ".join(str(face) for face in roll) for roll in rolls) + "\n")
        game = self.start_game(settings, extra_env={"FARKLE_DICE": path},
                               exe=os.environ["FARKLE_SCRIPTED_DICE"])
        self.reader.wait_quiet(0.5)
        return game

    def new_game(self, game):
        """F2 and OK: one person against a Normal computer. The table comes back with the focus on
        Roll Dice."""
        self.key_when_idle(game, "F2")
        self.said(r"Start New Game dialog")
        self.key_when_idle(game, "Return")
        game.wait_window(desktop.PAD)
        self.said(r"^Current Player: Player1\.$")
        self.said(r"^Roll Dice push button\.$")
        self.game_started = self.reader.log_mark()

    def step(self, game, keys, *lines, settle=0.3):
        """Presses keys once Orca is idle; Orca then says these lines, in this order (others may
        come between them). The number of events Orca queued for the step is kept."""
        mark = self.reader.log_mark()
        self.key_when_idle(game, *keys.split())
        for line in lines:
            self.said(r"^%s\.?$" % re.escape(line))
        self.reader.wait_quiet(settle)
        self.budget.append((keys, self.reader.queued_since(mark)))

    def no_flood(self):
        """Orca dropped no event of the game for a full queue, and the events of each step."""
        floods = self.reader.floods_since(self.game_started)
        self.assertEqual(floods, [], "Orca's queue stayed under 50 events")
        name = self.id().rsplit(".", 1)[-1]
        with open(os.path.join(os.path.dirname(self.shot_path()), "orca-events-%s.txt" % name),
                  "w") as f:
            f.write("".join("%-12s %3d\n" % step for step in self.budget))

    def test_a_persons_turn_a_farkle_going_out_and_the_winner_at_ridiculous_speed(self):
        game = self.start_scripted(TO_5000, [
            [1, 5, 2, 3, 3, 6], [1, 1, 1, 4],  # the person's first turn
            [2, 2, 3, 4, 6, 6],                # the computer farkles
            [1, 1, 1, 1, 1, 1], [5, 2, 3, 4, 6, 6],  # six ones, then hot dice: the person goes out
            [2, 2, 3, 4, 6, 6]])               # the computer's last turn
        self.budget = []
        self.new_game(game)
        # The roll is read, the keyboard on the first scoring die (Roll Dice went grey).
        self.step(game, "r", "Rolling...", "Roll tray, die 1: one, scores image",
                  "Rolled 1, 2, 3, 3, 5, 6; 1 and 5 score", "Select Dice")
        self.step(game, "p", "No pass: you need 500 points in this turn to bank your first "
                  "points, and this turn has 0")
        self.step(game, "r", "No roll: set aside at least one scoring die first")
        # The arrow keys move along the dice, Space sets the die aside.
        self.step(game, "Right", "Roll tray, die 2: five, scores image")
        self.step(game, "space", "Set aside 5. Score this Turn: 50", "Select dice or roll")
        self.step(game, "1", "Set aside 1. Score this Turn: 150", "Roll the dice")
        self.step(game, "BackSpace", "Taken back 1, 5. Score this Turn: 0", "Select Dice. (Undo)")
        self.step(game, "1", "Set aside 1. Score this Turn: 100")
        self.step(game, "5", "Set aside 5. Score this Turn: 150", "Roll the dice")
        self.step(game, "r", "Rolling...", "Rolled 1, 1, 1, 4; three 1s score", "Select Dice")
        self.step(game, "1", "Set aside 1, 1, 1. Score this Turn: 1,150", "Roll or pass the dice")
        # The bank, and the computer's whole turn in one sentence.
        self.step(game, "p", "Player1 banks 1,150 points: 1,150 in all",
                  "Current Player: Computer, computer player",
                  "Computer rolled once, and farkled: no points",
                  "Current Player: Player1", "Roll the dice")
        self.step(game, "r", "Rolled 1, 1, 1, 1, 1, 1; six 1s score", "Select Dice")
        self.step(game, "1", "Set aside 1, 1, 1, 1, 1, 1. Score this Turn: 8,000",
                  "All dice score - You must roll")
        self.step(game, "p", "No pass: all six dice are set aside, you must roll them again")
        self.step(game, "r", "Rolled 2, 3, 4, 5, 6, 6; 5 scores", "Select Dice")
        self.step(game, "5", "Set aside 5. Score this Turn: 8,050", "Roll or pass the dice")
        mark = self.reader.mark()
        self.key_when_idle(game, "p")
        self.said(r"^Player1 banks 8,050 points: 9,200 in all\.$")
        self.said(r"^alert Player1 has gone out\.  Everybody else gets one more roll to try and "
                  r"beat 9200 points\.")
        self.said(r"^OK push button\.$")
        # The last round: the computer's turn, then the winner and every score.
        self.step(game, "Return", "Current Player: Computer, computer player",
                  "Computer rolled once, and farkled: no points",
                  "Farkle Champion: Player1. Final scores: Player1, 9,200 points; Computer, 0 "
                  "points")
        spoken = self.reader.spoken_since(mark)
        self.assertFalse([s for s in spoken if "Options" in s],
                         "the focus never went to Options: %r" % spoken)
        self.no_flood()
        self.key_when_idle(game, "Return")  # Continue
        self.said(r"^alert Play Again \?\?\?")
        self.key_when_idle(game, "Escape")  # No
        game.wait_gone(desktop.WINNER)
        game.key("Escape")
        self.assertEqual(game.wait_ended(), 0)

    def test_a_computer_turn_at_normal_speed_is_said_step_by_step(self):
        game = self.start_scripted(NORMAL, [
            [2, 2, 3, 4, 6, 6],                      # the person farkles
            [1, 5, 2, 3, 3, 6], [1, 1, 1, 5, 2]])    # the computer keeps a 1, rolls on, banks
        self.budget = []
        self.new_game(game)
        self.step(game, "r", "Rolling...", "Rolled 2, 2, 3, 4, 6, 6; nothing scores",
                  "FARKLE !!!", "FARKLE - Passing the dice",
                  "Current Player: Computer, computer player",
                  "Computer rolled 1, 2, 3, 3, 5, 6; 1 and 5 score",
                  "Computer set aside 1. Score this Turn: 100",
                  "Computer rolls on: 1, 1, 1, 2, 5; three 1s and 5 score",
                  "Computer set aside 1, 1, 1. Score this Turn: 1,100",
                  "Computer set aside 5. Score this Turn: 1,150",
                  "Computer banks 1,150 points: 1,150 in all",
                  "Current Player: Player1", "Roll the dice", settle=1.0)
        # The status line's words are the person's: not said while the computer plays.
        spoken = self.reader.spoken_since(self.first)
        computer = spoken[spoken.index("Current Player: Computer, computer player."):]
        self.assertFalse([s for s in computer if s.startswith(("Select", "Roll,", "Rolling"))],
                         computer)
        self.step(game, "h", "Roll 6 dice")  # the hint
        self.step(game, "h", "Roll 6 dice")  # said again, though the status line stays
        self.no_flood()

    def test_the_fields_of_the_dialogs_are_read_with_their_labels_and_values(self):
        game = self.start_table()
        # Options: the dice colour list by its label and value, and each new value.
        self.key_when_idle(game, "alt+g", "o")
        self.said(r"Game Options dialog")
        self.said(r"^Dice Color: combo box\.$")
        self.said(r"^Blue\.$")
        self.key_when_idle(game, "Down")
        self.said(r"^Red\.$")
        self.key_when_idle(game, "Tab")
        self.said(r"^Computer Speed:$")
        self.key_when_idle(game, "Tab")
        self.said(r"^Sort Dice Ascending check box not checked\.$")
        self.key_when_idle(game, "Tab", "Tab", "Tab", "Tab", "space")  # Cancel
        game.wait_gone(desktop.OPTIONS)
        # New Game: the names by their values, the computer's style list by its label and value.
        self.key_when_idle(game, "F2")
        self.said(r"Start New Game dialog")
        self.key_when_idle(game, "Tab", "Tab", "Tab")
        self.said(r"^Name of player 1 text\.$")
        self.said(r"^Player1 selected\.$")
        self.key_when_idle(game, "Tab")
        self.said(r"^Player 1 is a computer player check box not checked\.$")
        self.key_when_idle(game, "Tab")
        self.said(r"^Computer style of player 2 combo box\.$")
        self.said(r"^Normal\.$")
        self.key_when_idle(game, "Down")
        self.said(r"^Cautious\.$")
        self.key_when_idle(game, "Escape")
        game.wait_gone(desktop.NEW_GAME)
        # Scenery: the list by its name, and each row the arrows reach.
        self.key_when_idle(game, "alt+g", "s")
        self.said(r"^Scenery\.$")
        self.key_when_idle(game, "Home")
        self.said(r"^\(None\)$")

    def key_when_idle(self, game, *keys):
        """Presses keys once Orca has handled what came before. A key goes to Orca before the
        program; when Orca is still busy the key reaches the program first, and Orca, not knowing
        the key, does not read the line the caret moved to."""
        self.reader.wait_quiet(0.3)
        game.key(*keys)

    def test_the_help_is_read_as_a_document_with_its_links_and_pictures(self):
        game = self.start_table()
        game.key("F1")
        self.said(r"^Help page .*document")
        # Say-all reads the page, the dice pictures by their words.
        self.key_when_idle(game, "KP_Add")
        self.said(r"^Tarnwick Farkle is the dice game of Farkle")
        self.said(r"^a one scores 100 and a five scores 50; three of a kind score")
        self.said(r"^The first player to reach the goal goes out")
        # Line by line under the arrow keys, from the top.
        self.key_when_idle(game, "ctrl+Home")
        self.key_when_idle(game, "Down")
        self.said(r"^Tarnwick Farkle is the dice game of Farkle")
        self.key_when_idle(game, "Down")
        self.said(r"^one table\. Any seat can be played by the computer")
        # Tab reaches the links one by one, and back.
        game.key("Tab")
        self.said(r"^Starting a game, link\.$")
        game.key("Tab")
        self.said(r"^How to play a turn, link\.$")
        game.key("shift+Tab")
        self.said(r"^Starting a game, link\.$")

        # The scoring page, opened from its link, is said by its title and reads its rows of
        # dice in words.
        game.key("Tab", "Tab")
        self.said(r"^Scoring, link\.$")
        game.key("Return")
        self.said(r"^Scoring\.$")
        game.wait_window("Tarnwick Farkle Help - Scoring")
        self.key_when_idle(game, "KP_Add")
        self.said(r"^three fives\n")
        self.said(r"^two twos, two fours, two sixes\n")
        spoken = self.reader.spoken_since(self.first)
        self.assertFalse([s for s in spoken if "[OBJ]" in s or "\ufffc" in s],
                         "no picture is read as an object")


    def test_the_statistics_chart_says_each_round_the_arrow_keys_reach(self):
        game = self.start_table()
        game.write_sample_record(3, seed=5)
        game.key("alt+g", "t")
        game.wait_window("Tarnwick Farkle Statistics")
        self.said(r"Tarnwick Farkle Statistics")
        self.key_when_idle(game, "alt+s")
        self.key_when_idle(game, "Tab")
        self.said(r"^Game: combo box")
        self.key_when_idle(game, "Tab")
        self.said(r"^Chart of the banked scores after each round")
        # The chart stands at the game's last round: Home goes to the start, Right to round 1.
        self.key_when_idle(game, "Home")
        self.said(r"^Start: \w+ 0; Computer 2 \(\w+\) 0")
        self.key_when_idle(game, "Right")
        self.said(r"^Round 1: \w+ [0-9,]+(, a Farkle)?; Computer 2 ")

def run():
    ci = os.environ.get("CI") == "true"
    if not orca.installed():
        print("orca: %s, Orca is not installed (scripts/install-deps.sh installs it)"
              % ("FAILED: under CI the suite may not be skipped" if ci else "SKIPPED"))
        sys.exit(1 if ci else desktop.SKIP)
    try:
        main()
    except SystemExit as end:
        # Under CI the screen reader's suite runs or fails: a skip there hides that it never ran.
        if ci and end.code == desktop.SKIP:
            print("orca: an end-to-end suite may not be skipped under CI")
            sys.exit(1)
        raise


if __name__ == "__main__":
    run()
