#!/usr/bin/env python3
"""A key acts in the table only when the table had its press: an Esc that closes a dialog, a menu
or a message box must not end the program when its release reaches the table."""

from desktop import NEW_GAME, PAD, DesktopTest, main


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


if __name__ == "__main__":
    main()
