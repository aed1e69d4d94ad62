#!/usr/bin/env python3
"""Whole games as a person plays them: by mouse only against a Normal computer to the winner
window and "Play Again ???", a person's keys and clicks while two computers play, and leaving the
program in the middle of things."""

import os
import time

from desktop import (EXIT, NEW_GAME, PAD, PASS, ROLL, WINNER, DesktopTest, button_enabled,
                     main, px, roll_die)

RIDICULOUS = {"ComputerFast": 2}
SLOW = {"ComputerFast": 0}
# The trays, from the top of the roll tray to the bottom of the held tray.


def open_new_game_by_menu(game):
    """Game menu, then its first item, "New Game   (F2)"."""
    game.table.click(15, game.menu_bar_height() // 2)
    menu = game.wait(game.popup, "the Game menu")
    menu.click(30, 12)
    return game.wait_window(NEW_GAME)


def computer_seats(dialog, rows):
    """Chooses as many seats as rows, and has the computer play the given rows."""
    dialog.click_control("optNumPlayers_%d" % (len(rows) - 1))
    for row, computer in enumerate(rows):
        if computer:
            dialog.click_control("chkComputer_%d" % row)
    dialog.click_control("cmdPlay")  # OK


class WholeGame(DesktopTest):

    def test_one_person_against_a_normal_computer_by_mouse_to_the_winner_and_play_again(self):
        game = self.start_game(RIDICULOUS)
        # The audio system is loaded with the sound module when the first game is set up, not
        # before the table shows.
        audio = lambda: {lib for lib in game.mapped_libraries()
                         if "libQt6Multimedia" in lib or "tarnwick-farkle-sound" in lib}
        self.assertEqual(audio(), set())
        dialog = open_new_game_by_menu(game)
        sound_module = os.path.join(os.path.dirname(os.environ["FARKLE_EXE"]),
                                    "libtarnwick-farkle-sound.so")
        game.wait(lambda: os.path.realpath(sound_module) in audio(), "the sound module loaded")
        # "One" is chosen and the computer's style is Normal, as the dialog opens.
        dialog.click_control("cmdPlay")  # OK
        game.wait_window(PAD)

        roll = lambda: button_enabled(game, ROLL)
        passing = lambda: button_enabled(game, PASS)
        winner = None
        for _ in range(400):
            # The person's turn: Roll Dice is enabled (also after a roll whose dice were taken).
            game.wait(lambda: roll() or game.shown(WINNER) or game.shown("BriskFarkle"),
                      "the person's turn or the winner", timeout=120)
            winner = game.shown(WINNER)
            if winner:
                break
            gone_out = game.shown("BriskFarkle")  # "... has gone out.  Everybody else ..."
            if gone_out:
                gone_out.click_button(-1)  # OK
                game.wait(lambda: not gone_out.viewable(), "the message to close")
                continue
            if passing():
                game.click_table(PASS)
                game.wait(lambda: not passing() or game.shown(WINNER), "the pass")
                continue
            game.click_table(ROLL)
            game.wait(lambda: not roll() or game.shown(WINNER), "the roll")
            # Every scoring die of the roll goes into the held tray; a click on any other die
            # does nothing. After a Farkle the turn passes on by itself.
            for i in range(6):
                game.click_table(roll_die(i))
        self.assertIsNotNone(winner, "no winner after 400 moves")

        # Where the winner window stands: centred over the table, its top 350 twips above.
        table = game.table.outer_rect()
        expected = (table[0] - (winner.outer_rect()[2] - table[2]) // 2, table[1] - px(350))
        game.wait(lambda: winner.outer_rect()[:2] == expected,
                  "the winner window at %s (outer frames)" % (expected,))

        winner.click_control("cmdOK")  # Continue
        game.wait_window("So ???").click_button(0)  # Yes
        game.wait_gone(WINNER)
        dialog = game.wait_window(NEW_GAME, "the New Game dialog for the next game")

        # After the game, too, the table minimises and comes back with its pad.
        dialog.click_screen(dialog.title_buttons()[-1])  # the dialog's close box
        game.wait_gone(NEW_GAME)
        pad = game.shown(PAD)
        table = game.table
        for _ in range(3):
            table.click_screen(table.title_buttons()[0])
            game.wait(lambda: table.wm_state() == "Iconic" and not pad.viewable(),
                      "table and pad to be minimised")
            game.desktop.x("xdotool", "windowactivate", table.id)
            game.wait(lambda: table.viewable() and pad.viewable(), "table and pad back")
            game.activate(table)


def banked(pad, seat):
    """Whether the score pad shows points banked by a seat: its score is wider than "0"."""
    _, _, width, _ = pad.control("lblScore_%d" % seat)
    text = [i % width for i, rgb in enumerate(pad.control_pixels("lblScore_%d" % seat))
            if sum(rgb) < 450]  # navy or red on pale yellow
    return len(set(text)) > 14


def trays(table):
    """The pixels of both trays, from the top of the roll tray to the bottom of the held tray."""
    left, top, width, _ = table.control("picTray1")
    _, held_top, _, held_height = table.control("picTray2")
    return table.pixels(left, top, width, held_top + held_height - top)


class ComputersDice(DesktopTest):

    def test_keys_and_clicks_while_two_computers_play_leave_them_their_dice(self):
        # Normal speed, as a person watches; to 10000, so that nobody goes out meanwhile and no box
        # of the game itself comes up.
        game = self.start_game({"ComputerFast": 0, "PlayToScore": 10000})
        game.key("F2")
        computer_seats(game.wait_window(NEW_GAME), [True, True])
        pad = game.wait_window(PAD)
        # A computer whose dice a person takes away farkles or passes before it has banked
        # anything; the dice it has to count are those of a computer with points banked.
        game.wait(lambda: banked(pad, 0) or banked(pad, 1), "a computer to bank points",
                  timeout=120)
        # The six dice of the roll tray on the screen, clicked one after the other by one xdotool.
        x, y, _, _ = game.table.client_rect()
        clicks = []
        for i in range(6):
            left, top, width, height = game.table.control(roll_die(i))
            clicks += ["mousemove", str(x + left + width // 2), str(y + top + height // 2),
                       "click", "1"]
        shown = set()
        rounds = 0
        deadline = time.monotonic() + 45
        while time.monotonic() < deadline:
            # Digits and clicks on the roll tray (Backspace or a click on the held tray would take
            # back what they set aside).
            game.key("1", "2", "3", "4", "5", "6")
            game.desktop.x("xdotool", *clicks)
            rounds += 1
            # A box here is the computer finding its dice moved: "NumDiceUp = 6", "This Shouldn't
            # Happen."; its OK would bank the turn as it stands.
            self.assertIsNone(game.shown("BriskFarkle"),
                              "a box came up over the computers' game in round %d" % rounds)
            shown.add(tuple(trays(game.table)))
        self.assertTrue(game.running())
        # The computers went on rolling and setting dice aside all along.
        self.assertGreater(len(shown), rounds // 3, "the trays changed %d times in %d rounds"
                           % (len(shown), rounds))
        self.assertGreater(rounds, 10)


class Leaving(DesktopTest):

    def start_computer_turn(self, game):
        """Two computer seats at Normal speed: the first computer turn is under way."""
        game.key("F2")
        computer_seats(game.wait_window(NEW_GAME), [True, True])
        game.wait_window(PAD)
        self.assertFalse(button_enabled(game, ROLL))

    def test_esc_in_the_middle_of_a_computer_turn_ends_the_program_at_once(self):
        game = self.start_game(SLOW)
        self.start_computer_turn(game)
        game.key("Escape")
        self.assertEqual(game.wait_ended(timeout=10), 0)

    def test_exit_in_the_middle_of_a_computer_turn_asks_and_yes_ends_the_program(self):
        game = self.start_game(SLOW)
        self.start_computer_turn(game)
        game.click_table(EXIT)
        game.wait_window("Quit?").click_button(0)  # Yes
        self.assertEqual(game.wait_ended(timeout=10), 0)

    def test_the_close_box_waits_for_the_new_game_dialog_then_asks_and_yes_ends(self):
        game = self.start_game()
        game.key("F2")
        game.wait_window(NEW_GAME)
        game.key("Return")
        game.wait_window(PAD)
        game.key("F2")
        game.wait_window("Quit?").click_button(0)  # Yes: the dialog opens, the game goes on
        dialog = game.wait_window(NEW_GAME)
        close_box = game.table.title_buttons()[-1]
        # The dialog takes all input while it is up, the table's close box included.
        game.table.click_screen(close_box)
        game.key("Escape")
        game.wait(lambda: not dialog.viewable(), "Esc to close the dialog")
        self.assertTrue(game.running())
        self.assertIsNone(game.shown("Quit?"))
        game.table.click_screen(close_box)
        game.wait_window("Quit?").click_button(0)  # Yes
        self.assertEqual(game.wait_ended(timeout=10), 0)


if __name__ == "__main__":
    main()
