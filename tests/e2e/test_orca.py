#!/usr/bin/env python3
"""The real program as a blind player meets it: Orca, with its default settings, on a desktop whose
screen reader is on (see orca_desktop.py), and the program started as a player starts it, with no
accessibility variable of Qt's. The tests press keys and wait for what Orca speaks, in order.

The suite is skipped where Orca is not installed (scripts/install-deps.sh installs it); under
CI=true it fails instead. What Orca said in each test is kept in the artifacts folder as
orca-<test>.txt, and Orca's whole debug log as orca-debug.txt when a test failed."""

import os
import shutil
import sys

import desktop
from desktop import DesktopTest, main
import orca_desktop as orca

RIDICULOUS = {"ComputerFast": 2, "SoundFXOFF": -1, "PlayToScore": 10000}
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
