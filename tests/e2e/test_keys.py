#!/usr/bin/env python3
"""A key acts in the table only when the table had its press: an Esc that closes a dialog, a menu
or a message box must not end the program when its release reaches the table. The top row's digit
keys take their dice by their place on the keyboard, on the layouts of German, French, Spanish,
Italian and US keyboards, whatever they type there."""

import os

from desktop import NEW_GAME, PAD, DesktopTest, die_face, main


class KeyMeantForAnotherWindow(DesktopTest):

    def esc_held_until_closed(self, game, closes):
        """Presses Esc, waits for what it closes to go, then releases it over the table."""
        game.key_down("Escape")
        game.wait(closes, "Esc to close it")
        game.key_up("Escape")

    def assert_still_running(self, game):
        # Events arrive in order: once F2's dialog shows, the Esc release before it was handled.
        game.key("F2")
        game.wait_window(NEW_GAME)
        self.assertTrue(game.running())
        game.key("Escape")
        game.wait_gone(NEW_GAME)
        self.assertTrue(game.running())

    def test_esc_that_closes_the_new_game_dialog_leaves_the_program_running(self):
        game = self.start_game()
        game.key("F2")
        dialog = game.wait_window(NEW_GAME)
        self.esc_held_until_closed(game, lambda: not dialog.viewable())
        self.assert_still_running(game)

    def test_esc_that_closes_the_game_menu_leaves_the_program_running(self):
        game = self.start_game()
        game.table.click(15, game.menu_bar_height() // 2)
        game.wait(game.popup, "the Game menu to open")
        self.esc_held_until_closed(game, lambda: not game.popup())
        self.assert_still_running(game)

    def test_esc_that_answers_the_quit_question_keeps_the_game(self):
        game = self.start_game()
        game.key("F2")
        game.wait_window(NEW_GAME)
        game.key("Return")
        pad = game.wait_window(PAD)
        game.key("F2")
        box = game.wait_window("Quit?")
        self.esc_held_until_closed(game, lambda: not box.viewable())
        self.assertTrue(game.running())
        # The game goes on: F2 asks again, and No keeps it.
        game.key("F2")
        box = game.wait_window("Quit?")
        game.key("n")
        game.wait(lambda: not box.viewable(), "the question to close")
        self.assertTrue(game.running())
        self.assertTrue(pad.viewable())

    def test_esc_in_the_table_ends_the_program_at_once(self):
        game = self.start_game()
        game.key("Escape")
        self.assertEqual(game.wait_ended(), 0)


class TopRowOnEachLayout(DesktopTest):
    """One roll, 5 2 1 2 2 6 from the left, and three keys of the top row on each layout: the 1,
    the 5 and the 2 (the three 2s together), as xdotool types their keysyms there (with Shift
    where the layout needs it)."""

    ROLL = [5, 2, 1, 2, 2, 6]
    # layout: the keysym typed by the top row's 1, its 5 and its 2
    LAYOUTS = [
        ("fr", ["ampersand", "parenleft", "eacute"]),  # unshifted: & ( é
        ("de", ["exclam", "percent", "quotedbl"]),  # Shift: ! % "
        ("es", ["1", "percent", "quotedbl"]),
        ("it", ["exclam", "5", "quotedbl"]),
        ("us", ["1", "5", "at"]),
    ]

    def tearDown(self):
        super().tearDown()
        self.desktop.x("setxkbmap", "us")

    def empty_slots(self, game, empty):
        return [i for i in range(6) if die_face(game.table, i) == empty[i]]

    def test_the_top_rows_1_5_and_2_take_their_dice_on_each_layout(self):
        path = os.path.join(self.desktop.folder, "dice-top-row.txt")
        with open(path, "w") as f:
            f.write((" ".join(str(face) for face in self.ROLL) + "\n") * len(self.LAYOUTS))
        for layout, keys in self.LAYOUTS:
            with self.subTest(layout=layout):
                self.desktop.x("setxkbmap", layout)
                game = self.start_game({"ComputerFast": 2}, extra_env={"FARKLE_DICE": path},
                                       exe=os.environ["FARKLE_SCRIPTED_DICE"])
                game.key("F2")
                game.wait_window(NEW_GAME)
                game.key("Return")
                game.wait_window(PAD)
                game.activate(game.table)
                # The empty roll tray, slot by slot, before the roll fills it.
                empty = [die_face(game.table, i) for i in range(6)]
                game.key("r")
                game.wait(lambda: self.empty_slots(game, empty) == [], "the roll to show")
                gone = set()
                for key, slots in zip(keys, [{2}, {0}, {1, 3, 4}]):
                    game.key(key)
                    gone |= slots
                    game.wait(lambda: set(self.empty_slots(game, empty)) == gone,
                              "%s on the %s layout to take slots %s" % (key, layout, sorted(gone)))
                game.key("Escape")
                self.assertEqual(game.wait_ended(), 0)
                self.game.close()
                self.game = None


if __name__ == "__main__":
    main()
