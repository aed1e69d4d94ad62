#!/usr/bin/env python3
"""A game left with Esc and taken up again: two persons play three turns (more, until a score is
banked) by mouse, Esc ends the program at the start of a turn, and the program started again
offers Game -> Resume Game, which brings back the score pad and the turn as they were; the game
goes on in its own rows of the record. A screen reader (screenreader.py) reads the pad, the
status line and the labels by their names; the record is read with SQLite."""

import os
import re
import sqlite3

from desktop import NEW_GAME, PAD, PASS, ROLL, DesktopTest, button_enabled, main, roll_die
from screenreader import A11Y_ON, ScreenReader, listen_on


def on_record(path, query):
    """The first row of a query of the record, read-only beside the program; None while there
    is no record to read."""
    try:
        db = sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=10)
    except sqlite3.Error:
        return None
    try:
        return db.execute(query).fetchone()
    except sqlite3.Error:
        return None
    finally:
        db.close()


def turns_on_record(game):
    row = on_record(game.record_path, "SELECT count(*) FROM turns")
    return row[0] if row else 0


def play_turn(game):
    """A person's whole turn by mouse: roll, click every die (the scoring ones are set aside),
    pass as soon as the turn may be banked; a Farkle passes by itself. Returns once the turn is
    on record."""
    before = turns_on_record(game)
    over = lambda: turns_on_record(game) > before
    for _ in range(60):
        game.wait(lambda: button_enabled(game, ROLL) or over(), "the person's move", timeout=60)
        if over():
            return
        if button_enabled(game, PASS):
            game.click_table(PASS)
            game.wait(over, "the banked turn on record")
            return
        game.click_table(ROLL)
        game.wait(lambda: not button_enabled(game, ROLL) or over(), "the roll")
        for i in range(6):
            game.click_table(roll_die(i))
    raise AssertionError("a turn of 60 rolls")


def table_now(game, reader, app):
    """The pad's rows, the status line, whose turn, the turn's points and the dice, as a screen
    reader reads them by name, and the two buttons as the screen shows them."""
    showing = reader.pyatspi.STATE_SHOWING
    names = lambda pattern: sorted(a.name for a in reader.find_all(
        app, lambda a: a is not None and re.match(pattern, a.name or "")
        and a.getState().contains(showing)))
    return {
        "pad": names(r"^Player\d, [\d,]+ points"),
        "status": [a.name for a in reader.find_all(app, lambda a: a.getRoleName() == "status bar")
                   if a.name],
        "player": names(r"^Current Player: "),
        "turn": names(r"^Score this Turn: "),
        "dice": names(r"^(Roll|Held) tray, die \d: "),
        "roll": button_enabled(game, ROLL),
        "pass": button_enabled(game, PASS),
    }


def resume_item(reader, app):
    """The Game menu's Resume Game item as the screen reader finds it, or None."""
    found = reader.find_all(app, lambda a: a is not None and a.getRoleName() == "menu item"
                            and a.name == "Resume Game")
    return found[0] if found else None


def enabled(reader, item):
    return item is not None and item.getState().contains(reader.pyatspi.STATE_ENABLED)


class ResumeGame(DesktopTest):
    settings = {"SoundFXOFF": -1, "SortDice": 0}

    @classmethod
    def setUpClass(cls):
        listen_on(cls.desktop)

    def test_three_turns_then_esc_and_resume_game_brings_back_the_pad_and_the_turn(self):
        reader = ScreenReader()
        game = self.start_game(extra_env=A11Y_ON)
        app = reader.app("Tarnwick Farkle", game.proc.pid)
        item = reader.wait(lambda: resume_item(reader, app), "the Game menu's Resume Game")
        self.assertFalse(enabled(reader, item), "nothing to resume yet")
        game.key("F2")
        dialog = game.wait_window(NEW_GAME)
        dialog.click_control("optNumPlayers_1")  # Two persons
        dialog.click_control("cmdPlay")  # OK
        game.wait_window(PAD)

        banked = lambda: on_record(game.record_path,
                                   "SELECT count(*) FROM turns WHERE outcome = 'bank'")[0]
        while turns_on_record(game) < 3 or (not banked() and turns_on_record(game) < 12):
            play_turn(game)
        game.wait(lambda: button_enabled(game, ROLL), "the next person's turn")
        before = table_now(game, reader, app)
        self.assertEqual(before["status"], ["Roll the dice."])
        self.assertTrue(before["roll"] and not before["pass"])
        self.assertEqual(len(before["pad"]), 2, before["pad"])
        self.assertTrue(any(not re.match(r"^Player\d, 0 points", row) for row in before["pad"]),
                        before["pad"])
        turns = turns_on_record(game)
        # Beside the record, the side file through which running copies mark their games.
        self.assertTrue(os.path.isfile(game.record_path + ".live"))

        game.key("Escape")
        self.assertEqual(game.wait_ended(), 0)

        game = self.start_game(extra_env=A11Y_ON, folder=game.folder)
        app = reader.app("Tarnwick Farkle", game.proc.pid)
        reader.wait(lambda: enabled(reader, resume_item(reader, app)), "Resume Game enabled")
        game.key("alt+g", "r")  # Game, Resume Game
        game.wait_window(PAD)
        after = reader.wait(lambda: (lambda t: t if t == before else None)(
            table_now(game, reader, app)), "the pad and the turn as they were: %s" % before)
        self.assertEqual(after, before)
        self.assertFalse(enabled(reader, resume_item(reader, app)), "resumed once")

        # The game goes on in its own rows: the next turn is the game's next on record.
        play_turn(game)
        self.assertEqual(on_record(game.record_path, "SELECT count(*) FROM games")[0], 1)
        self.assertEqual(turns_on_record(game), turns + 1)
        game.key("Escape")
        self.assertEqual(game.wait_ended(), 0)


if __name__ == "__main__":
    main()
