#!/usr/bin/env python3
"""The real program under a German locale (LANG and LC_ALL de_DE.UTF-8): the table at start, the
New Game dialog, a roll with its status line and the help window, each kept as a picture for the
README (de-table.png, de-new-game.png, de-turn.png, de-help.png among the artifacts; copied to
docs/screenshots to show them). What the German translation has finished, in
translations/tarnwick-farkle_de.ts, and is built into the program's translations folder, is
asserted in German; the rest in English. And the options a player makes the default under German
read back the same in a run under English.

The windows are found as the other suites find them: by title where the title is known in the
language shown, else as the one new window of the program."""

import os
import re
import subprocess
import xml.etree.ElementTree as ET

from desktop import (FORMS, NEW_GAME, OPTIONS, OPTIONS_BUTTON, PAD, ROLL, DesktopTest, Window,
                     die_face, main)

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GERMAN = {"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8", "LANGUAGE": ""}
ENGLISH = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": ""}
ROLL_FACES = [1, 5, 2, 3, 3, 6]


def german_built(exe):
    """Whether the German translation is built beside the program."""
    return os.path.exists(os.path.join(os.path.dirname(exe), "translations",
                                       "tarnwick-farkle_de.qm"))


def translated(exe, text):
    """The text as the program shows it in German: its finished translation where the German
    translation is built and has one, else the English text itself."""
    if not german_built(exe):
        return text
    for message in ET.parse(os.path.join(SOURCE, "translations",
                                         "tarnwick-farkle_de.ts")).iter("message"):
        translation = message.find("translation")
        if (message.findtext("source") == text and translation is not None
                and translation.get("type") not in ("unfinished", "vanished", "obsolete")
                and translation.text):
            return translation.text
    return text


def page_title(path):
    with open(path, encoding="utf-8") as f:
        return re.search(r"<title>([^<]*)</title>", f.read()).group(1)


class GermanDesktop(DesktopTest):

    def setUp(self):
        super().setUp()
        self.exe = os.environ["FARKLE_SCRIPTED_DICE"]
        locales = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
        self.assertIn("de_DE.utf8", locales, "scripts/install-deps.sh generates the locale")
        self.dice = os.path.join(self.desktop.folder, "dice-german.txt")
        with open(self.dice, "w") as f:
            f.write(" ".join(str(face) for face in ROLL_FACES) + "\n")

    def start(self, language, folder=None):
        game = self.start_game({"ComputerFast": 2} if folder is None else None,
                               extra_env=dict(language, FARKLE_DICE=self.dice), exe=self.exe,
                               folder=folder)
        # A locale the system lacks would have Qt fall back to C, and say so.
        self.assertNotIn("Detected locale", game.output())
        return game

    @staticmethod
    def picture(game, window):
        """The window with its frame, as PNG bytes."""
        return subprocess.run(["import", "-window", window.frame().id, "png:-"],
                              env=game.desktop.env, check=True, capture_output=True).stdout

    def keep(self, game, window, name):
        """Keeps the window's picture among the artifacts once it has stopped changing."""
        shots = [self.picture(game, window)]

        def settled():
            shots.append(self.picture(game, window))
            return shots[-1] == shots[-2]
        game.wait(settled, "%s to stop changing" % name)
        folder = os.environ.get("FARKLE_E2E_ARTIFACTS", os.path.abspath("e2e-artifacts"))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(shots[-1])

    def new_window(self, game, known):
        """The one viewable window of the program whose id is not among known."""
        out = game.desktop.x("xdotool", "search", "--all", "--pid", str(game.proc.pid),
                             "--onlyvisible", "--name", ".", check=False)
        fresh = [Window(game.desktop, w) for w in out.split() if w not in known]
        fresh = [w for w in fresh if w.viewable() and not w.override_redirect()]
        return fresh[0] if len(fresh) == 1 else None

    def roll_shown(self, game, empty):
        return all(die_face(game.table, i) != empty[i] for i in range(6))

    def test_the_table_the_new_game_dialog_a_roll_and_the_help(self):
        game = self.start(GERMAN)
        self.keep(game, game.table, "de-table.png")

        game.key("F2")
        dialog = game.wait_window(translated(self.exe, NEW_GAME))
        self.keep(game, dialog, "de-new-game.png")
        game.key("Return")
        pad = game.wait_window(translated(self.exe, PAD))
        game.activate(game.table)

        # One roll, and its 1 set aside: the status line tells the turn.
        empty = [die_face(game.table, i) for i in range(6)]
        game.click_table(ROLL)
        game.wait(lambda: self.roll_shown(game, empty), "the roll to show")
        game.key("1")
        game.wait(lambda: die_face(game.table, 0) == empty[0], "the 1 set aside")
        self.keep(game, game.table, "de-turn.png")

        game.key("F1")
        known = {game.table.id, pad.id}
        help_window = game.wait(lambda: self.new_window(game, known), "the help window")
        german_contents = os.path.join(os.path.dirname(self.exe), "help", "de", "index.html")
        contents = (page_title(german_contents) if os.path.exists(german_contents)
                    else "Contents")
        title = game.desktop.x("xdotool", "getwindowname", help_window.id).strip()
        self.assertTrue(title.endswith(contents), "the help shows %r" % title)
        self.assertIn("Tarnwick Farkle", title)  # the product's name stays in every language
        self.keep(game, help_window, "de-help.png")
        self.assertTrue(game.running())

    def test_options_made_default_under_german_read_back_the_same_under_english(self):
        game = self.start(GERMAN)
        game.click_table(OPTIONS_BUTTON)
        options = game.wait_window(translated(self.exe, OPTIONS))
        options.form = FORMS[OPTIONS]  # its controls as the map names them, whatever its title
        options.click_control("cboDiceColor")
        game.key("Down", "Return")
        options.click_control("chkSortDice")
        options.click_control("optComputerSpeed_1")
        options.click_control("cmdMakeDefault")
        saved = game.wait_window("BriskFarkle")  # "Current Settings Saved."
        game.key("Return")
        game.wait(lambda: not saved.viewable(), "the message to close")
        options.click_control("cmdDone")
        game.wait(lambda: not options.viewable(), "the options to close")
        settings = os.path.join(game.folder, "config", "BriskFarkle.ini")
        with open(settings, "rb") as f:
            written = f.read()
        self.assertRegex(written, rb"\nDieColor=(?!100\r?\n)\d+\r?\n")
        self.assertIn(b"\nSortDice=-1", written)
        self.assertIn(b"\nComputerFast=1", written)

        game.key("Escape")
        self.assertEqual(game.wait_ended(), 0)
        game.close()

        # The next start under each language: the same roll shows the dice in the chosen colour,
        # sorted, alike; and the file is left as it was.
        german = self.start(GERMAN, folder=game.folder)
        dice_in_german = self.rolled(german, lambda title: translated(self.exe, title))
        german.key("Escape")
        self.assertEqual(german.wait_ended(), 0)
        german.close()
        english = self.start(ENGLISH, folder=game.folder)
        self.assertEqual(self.rolled(english, lambda title: title), dice_in_german)
        with open(settings, "rb") as f:
            self.assertEqual(f.read(), written)

    def rolled(self, game, shown):
        """A new game's first roll: the roll tray's pixels, slot by slot. shown gives a window's
        title as it is shown in the program's language."""
        game.key("F2")
        game.wait_window(shown(NEW_GAME))
        game.key("Return")
        game.wait_window(shown(PAD))
        game.activate(game.table)
        empty = [die_face(game.table, i) for i in range(6)]
        game.click_table(ROLL)
        game.wait(lambda: self.roll_shown(game, empty), "the roll to show")
        # Once the dice have come to rest.
        shots = [None]

        def resting():
            shots.append([die_face(game.table, i) for i in range(6)])
            return shots[-1] == shots[-2]
        game.wait(resting, "the dice to come to rest")
        return shots[-1]


if __name__ == "__main__":
    main()
