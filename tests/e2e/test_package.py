#!/usr/bin/env python3
"""The Debian package as a player installs it: unpacked by the package test into a scratch root
(FARKLE_PACKAGE_ROOT), the installed program starts on a real desktop and plays a roll, and finds
its help book and its scenery folder in the root's /usr/share/tarnwick-farkle, not in the build
tree; the game it played is in the player's record. A screen reader (screenreader.py) reads the
help page and the scenery list."""

import os
import shutil
import sqlite3

from desktop import NEW_GAME, PAD, SCENERY_BUTTON, DesktopTest, main
from screenreader import A11Y_ON, ScreenReader, listen_on

ROOT = os.environ.get("FARKLE_PACKAGE_ROOT", "")
INSTALLED = os.path.join(ROOT, "usr", "bin", "tarnwick-farkle")
SCENERY = os.path.join(ROOT, "usr", "share", "tarnwick-farkle", "scenery")
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
HELP = "Tarnwick Farkle Help - Contents"  # the window at its first page


class InstalledGame(DesktopTest):
    settings = {"ComputerFast": 2, "SoundFXOFF": -1}

    @classmethod
    def setUpClass(cls):
        listen_on(cls.desktop)
        # A picture shipped in the program's own scenery folder, as a packager may add them.
        shutil.copy(os.path.join(ASSETS, "scenery", "tbksk3.jpg"),
                    os.path.join(SCENERY, "harbour.jpg"))

    @classmethod
    def tearDownClass(cls):
        os.remove(os.path.join(SCENERY, "harbour.jpg"))

    def test_the_installed_program_starts_and_finds_its_help_and_scenery(self):
        self.assertTrue(os.access(INSTALLED, os.X_OK), "no installed program at %s" % INSTALLED)
        reader = ScreenReader()
        game = self.start_game(extra_env=A11Y_ON, exe=INSTALLED)
        app = reader.app("Tarnwick Farkle")

        game.key("F1")
        game.wait_window(HELP)
        page = reader.wait(lambda: reader.find_all(app, lambda a: a.name == "Help page"),
                           "the help page")[0]
        text = reader.text_of(page)
        self.assertNotIn("Help is not available", text)
        self.assertIn("Farkle", text)

        game.activate(game.table)
        game.click_table(SCENERY_BUTTON)
        game.wait_window("Scenery")
        items = reader.wait(
            lambda: [a.name for a in reader.find_all(app, lambda a: a.getRoleName() == "list item")
                     if a.name in ("Water", "harbour")], "the scenery list")
        self.assertEqual(sorted(items), ["Water", "harbour"])
        game.key("Escape")  # Cancel
        game.wait_gone("Scenery")

        game.key("F2")
        game.wait_window(NEW_GAME)
        # The sound module, loaded as the game is set up, from the package's own library folder.
        sound = lambda: [lib for lib in game.mapped_libraries() if "tarnwick-farkle-sound" in lib]
        game.wait(sound, "the sound module loaded")
        self.assertTrue(all(lib.startswith(os.path.realpath(ROOT) + "/usr/lib/") for lib in sound()),
                        sound())
        game.key("Return")
        game.wait_window(PAD)
        game.activate(game.table)
        game.key("r")
        reader.wait_said(r"^Rolled ")
        game.key("Escape")
        self.assertEqual(game.wait_ended(), 0)

        # The game is on record, left open to be resumed.
        db = sqlite3.connect("file:%s?mode=ro" % game.record_path, uri=True)
        try:
            games = db.execute("SELECT id, state FROM games").fetchall()
            self.assertEqual([state for _, state in games], ["open"])
            seats = db.execute("SELECT name, computer, style FROM seats WHERE game_id = ? "
                               "ORDER BY seat", (games[0][0],)).fetchall()
            self.assertEqual(seats, [("Player1", 0, None), ("Computer", 1, "Normal")])
        finally:
            db.close()


if __name__ == "__main__":
    main()
