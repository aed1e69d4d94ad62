#!/usr/bin/env python3
"""The real program as a screen reader meets it: a small AT-SPI client (pyatspi) on the desktop's
own session bus, with Qt's accessibility forced on, plays a person's whole turn by keys against a
computer. After every roll it reads the dice by their names; it hears the status line, each roll,
the turn's points and whose turn it is, and then the computer's turn. What it heard is kept in
the artifacts folder as atspi-transcript.txt."""

import os
import re

from desktop import NEW_GAME, PAD, DesktopTest, main
from screenreader import A11Y_ON, ScreenReader, listen_on

RIDICULOUS = {"ComputerFast": 2, "SoundFXOFF": -1, "PlayToScore": 10000}
FACES = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6}


def roll_tray(reader, app):
    """The roll tray's dice as (slot, face or 0, scores), read by their names."""
    dice = []
    for die in reader.find_all(app, lambda a: a.name.startswith("Roll tray, die ")):
        reader.heard.append(("read", die.getRoleName(), die.name))
        m = re.match(r"Roll tray, die (\d): (\w+)(, scores)?$", die.name)
        assert m, "a die's name: %r" % die.name
        dice.append((int(m.group(1)), FACES.get(m.group(2), 0), bool(m.group(3))))
    return sorted(dice)


class ScreenReaderPlays(DesktopTest):
    settings = RIDICULOUS

    @classmethod
    def setUpClass(cls):
        listen_on(cls.desktop)

    def test_a_whole_turn_of_a_person_and_of_the_computer_is_heard(self):
        reader = ScreenReader()
        game = self.start_game(extra_env=A11Y_ON)
        try:
            self.play(reader, game)
        finally:
            folder = os.path.dirname(self.shot_path())
            with open(os.path.join(folder, "atspi-transcript.txt"), "w") as f:
                f.write(reader.transcript() + "\n")

    def person_turn(self, reader, game, app):
        """Rolls, sets aside every scoring die by its key, and passes from 500 points on when it
        may, until the turn ends; how many rolls' dice were read by their names."""
        turn = read = 0
        for _ in range(30):
            game.key("r")
            rolled = reader.wait_said(r"^Rolled ")
            faces = sorted(int(f) for f in re.match(r"Rolled ([\d, ]+);", rolled).group(1).split(", "))
            status = reader.wait_said(r"^(Select|FARKLE|All dice)")
            if status.startswith("FARKLE"):
                reader.wait_said(r"^FARKLE - Passing the dice\.$")
                return read
            # The dice, read one by one by their names, are the ones the roll was told with.
            dice = roll_tray(reader, app)
            self.assertEqual(sorted(face for _, face, _ in dice if face), faces, dice)
            self.assertTrue(any(scores for _, _, scores in dice), dice)
            read += 1
            # Every scoring die is set aside, by the key of its face.
            while True:
                scoring = [face for _, face, scores in roll_tray(reader, app) if scores]
                if not scoring:
                    break
                game.key(str(scoring[0]))
                turn = int(reader.wait_said(r"^Score this Turn: ").split(": ")[1].replace(",", ""))
            # The status line, read by its name, says whether the dice may be passed.
            status = reader.find_all(app, lambda a: a.getRoleName() == "status bar")[0].name
            if turn >= 500 and "pass" in status:
                game.key("p")
                return read
        return read

    def play(self, reader, game):
        app = reader.app("Tarnwick Farkle")
        game.key("F2")
        game.wait_window(NEW_GAME)
        game.key("Return")  # OK: one person against a Normal computer
        game.wait_window(PAD)
        reader.wait_said(r"^Roll the dice\.$")
        rows = reader.find_all(app, lambda a: a.name.startswith("Player1, 0 points"))
        self.assertEqual([r.name for r in rows], ["Player1, 0 points, current player"])
        self.assertTrue(reader.find_all(
            app, lambda a: a.name == "Computer, 0 points, computer player"))

        # A person's turn, then the computer's, until the dice were read after a roll (the dice of
        # a roll that farkles are not read: the turn waits for the Farkle to pass the dice).
        read = 0
        for _ in range(5):
            read += self.person_turn(reader, game, app)
            reader.wait_said(r"^Current Player: Computer, computer player$")
            # The computer's roll (at Ridiculous speed the regions tell its turn once it is over).
            reader.wait_said(r"^Rolled ", timeout=60)
            reader.wait_said(r"^Current Player: Player1$", timeout=60)
            if read:
                break
        self.assertGreater(read, 0)

        said = [(role, text) for kind, role, text in reader.heard if kind == "said"]
        self.assertIn(("status bar", "Roll the dice."), said)
        names = [(role, text) for kind, role, text in reader.heard if kind == "name"]
        self.assertIn(("status bar", "Roll the dice."), names,
                      "a client that keeps names hears the status line's new name")
        game.key("Escape")
        self.assertEqual(game.wait_ended(), 0)


if __name__ == "__main__":
    main()
