#!/usr/bin/env python3
"""The real program on a screen of twice the density (QT_SCALE_FACTOR=2): every die on the screen
is its bitmap at exactly twice its size, pixel for pixel, and screenshots of the New Game dialog,
the table after a roll and the Options dialog are kept in the artifacts folder as scale2-*.png,
to be looked at."""

import os
import subprocess
import time

from desktop import NEW_GAME, OPTIONS_BUTTON, PAD, DesktopTest, main, roll_die, wait_until

SCALE = 2
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
OPTIONS = " Game Options"


def face_pixels(face):
    """The blue die showing face, enlarged SCALE times pixel for pixel, as RGB rows."""
    path = os.path.join(ASSETS, "dice", "blue-%d.bmp" % face)
    out = subprocess.run(["convert", path, "-scale", "%d%%" % (100 * SCALE), "-depth", "8",
                          "rgb:-"], check=True, capture_output=True).stdout
    return [tuple(out[i:i + 3]) for i in range(0, len(out) - 2, 3)]


class TwiceTheDensity(DesktopTest):
    settings = {"MarkScorers": -1, "SoundFXOFF": -1}

    def shoot(self, window, name):
        x, y, w, h = window.outer_rect()
        path = os.path.join(os.path.dirname(self.shot_path()), "scale2-%s.png" % name)
        self.desktop.x("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), path)
        self.assertTrue(os.path.getsize(path) > 0)

    def test_dice_are_crisp_and_the_windows_are_shot_at_twice_the_density(self):
        game = self.start_game(extra_env={"QT_SCALE_FACTOR": str(SCALE)})
        table = game.table  # its size at twice the density is checked against the control map

        game.key("F2")
        dialog = game.wait_window(NEW_GAME)
        self.shoot(dialog, "new-game")
        game.key("Return")
        game.wait_window(PAD)
        game.activate(table)
        game.key("r")

        faces = {face: face_pixels(face) for face in range(1, 7)}
        size = (SCALE * 29, SCALE * 31)

        def die(slot):
            """The face whose doubled bitmap the slot shows exactly, or None."""
            x, y, _, _ = table.control(roll_die(slot))
            shown = table.pixels(x, y, *size)
            return next((f for f, pixels in faces.items() if pixels == shown), None)

        def settled():
            first = [die(slot) for slot in range(6)]
            time.sleep(0.2)  # the roll's tumbling frames come faster than this
            return None not in first and [die(slot) for slot in range(6)] == first and first

        rolled = wait_until(settled, "six crisp dice at rest after the roll")
        self.assertEqual(len(rolled), 6)
        self.shoot(table, "table")

        table.click_control(OPTIONS_BUTTON)
        options = game.wait_window(OPTIONS)
        self.shoot(options, "options")
        game.key("Return")  # Done
        game.wait_gone(OPTIONS)
        game.key("Escape")
        self.assertEqual(game.wait_ended(), 0)


if __name__ == "__main__":
    main(2048, 1536)
