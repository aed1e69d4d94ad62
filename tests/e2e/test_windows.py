#!/usr/bin/env python3
"""The table and its windows under a real window manager: minimising and restoring, the score
pad's close button, where each window stands (outer frames, title bars included), and the box
that says the scenery folder did not open."""

import os
import tempfile
import time

from desktop import (ABOUT, NEW_GAME, OPTIONS, OPTIONS_BUTTON, PAD, SCENERY, SCENERY_BUTTON,
                     DesktopTest, main, px)

RIDICULOUS = {"ComputerFast": 2}


class TableAndPad(DesktopTest):

    def start_two_seat_game(self, game):
        game.key("F2")
        game.wait_window(NEW_GAME)
        game.key("Return")
        return game.wait_window(PAD)

    def minimise_and_restore(self, game, pad=None):
        """Minimises the table with its title bar's button and restores it as a window list
        does; the table comes back and stays, and the pad with it where it stood."""
        table = game.table
        pad_at = pad.outer_rect() if pad else None
        table.click_screen(table.title_buttons()[0])  # iconify
        game.wait(lambda: table.wm_state() == "Iconic" and not table.viewable(),
                  "the table to be minimised")
        if pad:
            game.wait(lambda: not pad.viewable(), "the pad to hide with the table")
        game.desktop.x("xdotool", "windowactivate", table.id)
        game.wait(lambda: table.viewable() and table.wm_state() == "Normal",
                  "the table to be restored")
        if pad:
            game.wait(lambda: pad.viewable() and pad.outer_rect() == pad_at,
                      "the pad back at %s" % (pad_at,))
        # Still there once every window has settled: the pad's return takes nothing down.
        game.activate(table)
        self.assertEqual(table.wm_state(), "Normal")
        self.assertNotIn("_NET_WM_STATE_HIDDEN", table.net_wm_state())

    def test_minimise_and_restore_three_times_before_and_during_a_game(self):
        game = self.start_game(RIDICULOUS)
        for _ in range(3):
            self.minimise_and_restore(game)
        self.assertIsNone(game.shown(PAD))

        pad = self.start_two_seat_game(game)
        # The player moves the pad; restoring puts it back there.
        x, y, _, _ = pad.client_rect()
        pad.drag_title(40, 48)
        game.wait(lambda: pad.client_rect()[:2] == (x + 40, y + 48), "the pad to be dragged")
        for _ in range(3):
            self.minimise_and_restore(game, pad)

    def test_minimising_the_pad_takes_the_table_down_and_both_come_back(self):
        game = self.start_game()
        pad = self.start_two_seat_game(game)
        at = pad.outer_rect()
        pad.click_screen(pad.title_buttons()[0])  # the window manager's iconify on the pad
        game.wait(lambda: not pad.viewable(), "the pad to be minimised")
        game.desktop.x("xdotool", "windowactivate", game.table.id)
        game.wait(lambda: game.table.viewable() and pad.viewable(), "table and pad to return")
        game.activate(game.table)
        self.assertEqual(pad.outer_rect(), at)

    def test_the_pad_stays_when_its_close_button_is_clicked(self):
        game = self.start_game()
        pad = self.start_two_seat_game(game)
        pad.click_screen(pad.title_buttons()[-1])  # close, drawn by the window manager anyway
        game.activate(game.table)
        # F2's question comes after the close in the event queue: once it shows, the close
        # has been handled.
        game.key("F2")
        box = game.wait_window("Quit?")
        self.assertTrue(pad.viewable(), "the pad was closed")
        box.click_button(-1)  # No: the game goes on
        game.wait_gone("Quit?")
        self.assertTrue(pad.viewable())


class Placement(DesktopTest):
    """Every distance between two windows is measured between their outer frames."""

    def test_new_game_dialog_and_pad_stand_where_the_layout_puts_them(self):
        game = self.start_game(RIDICULOUS)
        table = game.table.outer_rect()
        screen_w, _ = game.desktop.size

        game.key("F2")
        dialog = game.wait_window(NEW_GAME)
        width = dialog.outer_rect()[2]
        expected = ((screen_w - width) // 2 + px(500), table[1] + px(350))
        game.wait(lambda: dialog.outer_rect()[:2] == expected,
                  "the dialog 500 twips right of the screen's centre, its top 350 below the "
                  "table's, outer frames: %s" % (expected,))

        game.key("Return")
        pad = game.wait_window(PAD)
        expected = (table[0] + table[2] + px(175), table[1] - px(350))
        game.wait(lambda: pad.outer_rect()[:2] == expected,
                  "the pad 175 twips right of the table, its top 350 above the table's, "
                  "outer frames: %s" % (expected,))

    def test_a_table_at_the_right_edge_of_the_screen_has_the_pad_on_its_left(self):
        game = self.start_game()
        screen_w, _ = game.desktop.size
        table = game.table.outer_rect()
        game.table.drag_title(screen_w - (table[0] + table[2]), 0)
        game.wait(lambda: game.table.outer_rect()[0] + table[2] == screen_w,
                  "the table dragged to the right edge")
        table = game.table.outer_rect()
        game.activate(game.table)
        game.key("F2")
        game.wait_window(NEW_GAME)
        game.key("Return")
        pad = game.wait_window(PAD)
        game.wait(lambda: pad.outer_rect()[:2] == (table[0] - px(175) - pad.outer_rect()[2],
                                                   table[1] - px(350)),
                  "the pad 175 twips left of the table")

    def assert_fixed_dialog(self, dialog):
        """A dialog of fixed size asks the window manager for no minimise or maximise button."""
        functions, decorations = dialog.motif_hints() or (None, None)
        self.assertIsNotNone(functions, "the dialog names the functions it allows")
        self.assertEqual(functions & (0x08 | 0x10), 0, "minimise or maximise allowed")
        self.assertEqual((decorations or 0) & (0x20 | 0x40), 0, "minimise or maximise drawn")

    def test_options_scenery_and_about_stand_where_the_layout_puts_them(self):
        game = self.start_game()
        tx, ty, tw, _ = game.table.outer_rect()
        centred = lambda w: tx - int((w - tw) / 2)

        # Options: its top 350 twips below the table's, left where the window system centres it.
        game.click_table(OPTIONS_BUTTON)
        options = game.wait_window(OPTIONS)
        game.wait(lambda: options.outer_rect()[1] == ty + px(350)
                  and abs(options.outer_rect()[0] - centred(options.outer_rect()[2])) <= 2,
                  "Options centred over the table, its top 350 twips below the table's: %s"
                  % (options.outer_rect(),))
        self.assert_fixed_dialog(options)
        options.click_control("cmdCancel")
        game.wait_gone(OPTIONS)

        # Scenery: level with the table's top, centred over it.
        game.click_table(SCENERY_BUTTON)
        scenery = game.wait_window(SCENERY)
        game.wait(lambda: scenery.outer_rect()[:2] == (centred(scenery.outer_rect()[2]), ty),
                  "Scenery centred over the table, level with its top: %s"
                  % (scenery.outer_rect(),))
        self.assert_fixed_dialog(scenery)
        game.key("Escape")
        game.wait_gone(SCENERY)

        # About: its top 350 twips above the table's, centred over it.
        game.activate(game.table)
        game.key("alt+h", "a")
        about = game.wait_window(ABOUT)
        game.wait(lambda: about.outer_rect()[:2] == (centred(about.outer_rect()[2]),
                                                     ty - px(350)),
                  "About centred over the table, its top 350 twips above the table's: %s"
                  % (about.outer_rect(),))
        self.assert_fixed_dialog(about)
        game.key("Escape")
        game.wait_gone(ABOUT)
        # The Esc releases that closed Scenery and About were handled before F2: the table
        # ignored them.
        game.key("F2")
        game.wait_window(NEW_GAME)
        self.assertTrue(game.running())


class OpenFolder(DesktopTest):

    def stand_in_opener(self, part):
        """A folder for the front of PATH with an xdg-open that writes down its arguments, one a
        line after their count, into the file returned, then does part (sh)."""
        folder = tempfile.mkdtemp(prefix="opener-", dir=self.desktop.folder)
        calls = os.path.join(folder, "calls")
        script = os.path.join(folder, "xdg-open")
        with open(script, "w") as f:
            f.write("#!/bin/sh\nprintf '%%s\\n' \"$#\" \"$@\" > '%s'\n%s\n" % (calls, part))
        os.chmod(script, 0o755)
        return folder, calls

    def open_folder(self, game, scenery):
        """More..., then its Open Folder (the button right of OK); the box that says it failed."""
        scenery.click_control("cmdMoreSkins")  # More...
        more = game.wait_window("BriskFarkle")
        more.click_button(-1)  # Open Folder
        game.wait(lambda: not more.viewable(), "the More box to close")
        return game.wait_window("Open Folder", "the box saying that the folder did not open")

    def test_an_opener_that_fails_is_told_in_a_box_that_leaves_the_table_playing(self):
        folder, calls = self.stand_in_opener("exit 3")
        game = self.start_game(extra_env={"PATH": folder + os.pathsep + os.environ["PATH"]})
        game.click_table(SCENERY_BUTTON)
        scenery = game.wait_window(SCENERY)
        notice = self.open_folder(game, scenery)
        with open(calls) as f:
            called = f.read().split("\n")
        scenery_folder = os.path.join(game.folder, "home", ".local/share/tarnwick-farkle/scenery")
        self.assertEqual(called[:2], ["1", scenery_folder])
        # Over the Scenery dialog, which still waits, the box takes its OK.
        self.assertTrue(scenery.viewable())
        notice.click_button(-1)
        game.wait(lambda: not notice.viewable(), "the box's OK to close it")

        # Again; this time the Scenery dialog closes first and the box stays, over a table that
        # goes on: F2 opens the New Game dialog.
        notice = self.open_folder(game, scenery)
        scenery.click_control("cmdCancel")
        game.wait(lambda: not scenery.viewable(), "the Scenery dialog to close")
        self.assertTrue(notice.viewable())
        game.activate(game.table)
        game.key("F2")
        new_game = game.wait_window(NEW_GAME)
        game.key("Escape")
        game.wait(lambda: not new_game.viewable(), "the New Game dialog to close")
        self.assertTrue(notice.viewable())
        notice.click_button(-1)
        game.wait(lambda: not notice.viewable(), "the box's OK to close it")
        self.assertTrue(game.running())

    def test_the_about_boxs_links_stay_silent_when_the_opener_fails(self):
        folder, calls = self.stand_in_opener("exit 3")
        game = self.start_game(extra_env={"PATH": folder + os.pathsep + os.environ["PATH"]})
        game.key("alt+h", "a")
        about = game.wait_window(ABOUT)
        about.click_control("lblURL")  # the web site's address
        game.wait(lambda: os.path.exists(calls), "the opener to be started")
        # The opener has failed; nothing is said of it.
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            self.assertIsNone(game.shown("Open Folder"))
            self.assertIsNone(game.shown("BriskFarkle"))
            time.sleep(0.1)
        self.assertTrue(about.viewable())


if __name__ == "__main__":
    main()
