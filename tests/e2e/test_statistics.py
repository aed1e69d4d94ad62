#!/usr/bin/env python3
"""The statistics window in the real program under a window manager: opened from the Game menu by
the keyboard, it stands clear of the table and the score pad on the screen, blocks neither, and
shows a game's story; its picture is kept for the README (statistics.png among the artifacts)."""

import os
import subprocess

from desktop import PAD, NEW_GAME, DesktopTest, main

STATISTICS = "Tarnwick Farkle Statistics"
HELP = "Tarnwick Farkle Help - Contents"
SCREEN = (1600, 1000)


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def inside(a, screen):
    x, y, w, h = a
    return x >= 0 and y >= 0 and x + w <= screen[0] and y + h <= screen[1]


class StatisticsWindow(DesktopTest):

    @staticmethod
    def picture(game, window):
        """The window with its frame, as PNG bytes."""
        return subprocess.run(["import", "-window", window.frame().id, "png:-"],
                              env=game.desktop.env, check=True, capture_output=True).stdout

    def settled_picture(self, game, window, before):
        """The window's picture once it differs from `before` and has stopped changing."""
        shots = [before]

        def settled():
            shots.append(self.picture(game, window))
            return shots[-1] != before and shots[-1] == shots[-2]
        game.wait(settled, "the window to show the keys' page")
        return shots[-1]

    def test_opened_by_the_keyboard_it_stands_clear_of_the_table_and_pad_and_blocks_nothing(self):
        game = self.start_game({"ComputerFast": 2})
        game.key("F2")
        game.wait_window(NEW_GAME)
        game.key("Return")
        pad = game.wait_window(PAD)
        game.write_sample_record(40)

        game.activate(game.table)
        game.key("alt+g", "t")
        stats = game.wait_window(STATISTICS)
        # Placed once the window manager has framed it; then it stays.
        table = game.table
        game.wait(lambda: stats.frame_extents() and not overlap(stats.outer_rect(),
                                                                table.outer_rect())
                  and not overlap(stats.outer_rect(), pad.outer_rect()),
                  "the statistics clear of the table and the pad")
        self.assertTrue(inside(stats.outer_rect(), SCREEN), stats.outer_rect())
        self.assertNotIn("_NET_WM_STATE_MODAL", stats.net_wm_state())

        # The table still takes its keys: F1 opens the help beside the statistics.
        game.activate(table)
        game.key("F1")
        help_window = game.wait_window(HELP)
        self.assertTrue(stats.viewable())

        # The story of a finished game, the pointer on its chart: the picture for the README.
        game.activate(stats)
        players = self.picture(game, stats)
        game.key("alt+s", "alt+g", "Down")
        x, y, w, h = stats.client_rect()
        game.desktop.pointer_to(x + int(w * 0.42), y + int(h * 0.40))
        story = self.settled_picture(game, stats, players)
        folder = os.environ.get("FARKLE_E2E_ARTIFACTS", os.path.abspath("e2e-artifacts"))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "statistics.png"), "wb") as f:
            f.write(story)
        game.key("Escape")
        game.wait_gone(STATISTICS)
        self.assertTrue(help_window.viewable())
        self.assertTrue(game.running())


if __name__ == "__main__":
    main(*SCREEN)
