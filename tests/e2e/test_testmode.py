#!/usr/bin/env python3
"""The hidden test run in the real program: the Up arrow held down on the real keyboard while
"Computer Player?" is double-clicked, the question and the three answers typed into the real
boxes, ten games to the report, and the end of the program with the settings file untouched."""

import os
import time

from desktop import NEW_GAME, PAD, TABLE, DesktopTest, main

SETTINGS = {"DieColor": 100, "PlayToScore": 10000, "SoundFXOFF": 0, "ComputerFast": 0,
            "SortDice": -1, "MarkScorers": -1}


class TestRun(DesktopTest):
    settings = SETTINGS

    def double_click_label(self, game, dialog, up_held):
        # The first name box takes the focus, so that the Up arrow moves nothing in the dialog.
        dialog.click_control("txtPlayerName_0")
        if up_held:
            game.key_down("Up")
        left, top, width, height = dialog.control("lblComputer")
        cx, cy, _, _ = dialog.client_rect()
        game.desktop.pointer_to(cx + left + width // 2, cy + top + height // 2)
        game.desktop.x("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
        if up_held:
            # Released once the question is up: the key is held through the double-click.
            game.wait(lambda: game.shown("Test Mode"), "the Test Mode question")
            game.key_up("Up")

    def answer(self, game, text):
        box = game.wait_window("BriskFarkle", "an input box")
        game.activate(box)
        game.key("ctrl+a")
        game.desktop.x("xdotool", "type", "--delay", "20", text)
        game.key("Return")
        game.wait(lambda: not box.viewable(), "the input box to close")

    def test_up_arrow_and_double_click_ask_then_ten_games_reach_the_report_and_end(self):
        game = self.start_game()
        ini = os.path.join(game.folder, "config", "BriskFarkle.ini")
        game.key("F2")
        dialog = game.wait_window(NEW_GAME)
        with open(ini, "rb") as f:
            before = f.read()

        # Without the Up arrow, nothing; with it, the question, and No leaves the dialog be.
        self.double_click_label(game, dialog, up_held=False)
        time.sleep(0.5)
        self.assertIsNone(game.shown("Test Mode"))
        self.double_click_label(game, dialog, up_held=True)
        question = game.shown("Test Mode")
        question.click_button(-1)  # No
        game.wait(lambda: not question.viewable(), "the question to close")
        self.assertTrue(dialog.viewable())

        self.double_click_label(game, dialog, up_held=True)
        question = game.shown("Test Mode")
        question.click_button(0)  # Yes
        for text in ("10", "0", "5000"):
            self.answer(game, text)
        game.wait_window(PAD, "the score pad beside the table")
        self.assertFalse(dialog.viewable(), "the dialog is hidden for the run")

        report = game.wait(lambda: game.shown("BriskFarkle"), "the report", timeout=240)
        self.assertTrue(game.shown(TABLE))
        game.activate(report)
        game.key("Return")
        self.assertEqual(game.wait_ended(), 0)
        with open(ini, "rb") as f:
            self.assertEqual(f.read(), before, "nothing of the run is saved")


if __name__ == "__main__":
    main()
