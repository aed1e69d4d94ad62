#!/usr/bin/env python3
"""The pauses of a game, as the screen and a screen reader meet them. A pause blocks the game,
not the screen: what was shown before it is on the screen during it. And a screen reader's
questions are answered during it, not after.

A person, played by keys through a small screen reader (pyatspi on the desktop's own bus), plays
against a Normal computer. A thread reads the table's status line, its labels and the held tray
from the screen every few milliseconds; at the moments worth a look the program is stopped
(SIGSTOP) inside its pause, the screen is checked and a screenshot kept in the artifacts folder
(pause-*.png), and the program goes on (SIGCONT).

At Normal speed: the person's Farkle display, a question answered inside the pause of the person's
pass, the hand-over to the computer and the divider after the computer's roll. At Ridiculous
speed, the computer plays to the goal while the person farkles: the last round's "(Last Roll)"
during the person's last Farkle, and the winner window's plaque during its engraving."""

import os
import re
import signal
import threading
import time

from desktop import NEW_GAME, PAD, WINNER, DesktopTest, ScreenGrabber, main, px, save_png
from screenreader import A11Y_ON, ScreenReader, listen_on

NORMAL = {"ComputerFast": 0, "SoundFXOFF": -1, "PlayToScore": 5000}
RIDICULOUS = {"ComputerFast": 2, "SoundFXOFF": -1, "PlayToScore": 5000}
FACES = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6}

# The table's controls, in twips (left, top, width, height).
STATUS = (120, 2700, 3615, 255)
STATUS_LAST_ROUND = (120, 2545, 3615, 255)
LAST_ROLL = (120, 2760, 3615, 255)
PLAYER = (1920, 3360, 1695, 255)
TURN_SCORE = (1920, 3600, 615, 255)
HELD_TRAY = (100, 840, 3645, 630)
DIVIDER_LEFT = {n: 545 + 600 * (n - 1) for n in range(1, 6)}  # in the held tray, by dice held
# The divider's four columns across its middle.
DIVIDER = [(120, 120, 124), (236, 236, 240), (184, 184, 190), (80, 80, 86)]
TRAY_GREEN = (0, 128, 0)
# The winner window: its client area, and the plaque's second line.
WINNER_SIZE = (4245, 6540)
WINNER_TROPHY_HEIGHT = 393 * 15  # the picture, above Continue (drawn anew when it takes the focus)
WINNER_NAME = (1185, 5010, 1965, 375)


class Band:
    """Rows of the table's client area across its whole width, as read from the screen."""

    def __init__(self, top_twips, bottom_twips):
        self.top = px(top_twips)
        self.height = px(bottom_twips) - self.top

    def rows(self, pixels, width, top_twips, height_twips):
        """The rows of a control within this band's pixels."""
        top, bottom = px(top_twips) - self.top, px(top_twips + height_twips) - self.top
        return pixels[top * width * 4:bottom * width * 4]


# The status line at both its places and "(Last Roll)"; the current player and the turn's points;
# the held tray with its divider.
STATUS_BAND = Band(STATUS_LAST_ROUND[1], LAST_ROLL[1] + LAST_ROLL[3])
LABEL_BAND = Band(PLAYER[1], TURN_SCORE[1] + TURN_SCORE[3])
TRAY_BAND = Band(HELD_TRAY[1], HELD_TRAY[1] + HELD_TRAY[3])
BANDS = {"status": STATUS_BAND, "labels": LABEL_BAND, "tray": TRAY_BAND}


class Watcher(threading.Thread):
    """Reads the bands of the table from the screen every few milliseconds and keeps every
    change, with the time it was seen."""

    def __init__(self, desktop, game):
        super().__init__(daemon=True)
        self.grabber = ScreenGrabber(desktop)
        self.x, self.y = self.grabber.origin(game.table)
        self.y += game.menu_bar_height()
        self.width = game.table.client_rect()[2]
        self.seen = []  # (time, {band name: pixels}) at every change
        self.stopping = False

    def grab(self):
        return {name: self.grabber.grab(self.x, self.y + b.top, self.width, b.height)
                for name, b in BANDS.items()}

    def run(self):
        last = None
        while not self.stopping:
            now = time.monotonic()
            bands = self.grab()
            if bands != last:
                self.seen.append((now, bands))
                last = bands
            time.sleep(0.004)

    def states(self, name, since, until=None):
        """The band's states seen from since on (until: to then), repeats merged."""
        out = []
        for t, bands in list(self.seen):
            if t >= since and (until is None or t <= until) and (not out or out[-1] != bands[name]):
                out.append(bands[name])
        return out

    def stop(self):
        self.stopping = True
        self.join()
        self.grabber.close()


def pixel(pixels, width, x, y):
    i = (y * width + x) * 4
    return pixels[i + 2], pixels[i + 1], pixels[i]


class PausesOfAGame(DesktopTest):

    @classmethod
    def setUpClass(cls):
        listen_on(cls.desktop)

    def setUp(self):
        super().setUp()
        self.watcher = None
        self.folder = os.path.dirname(self.shot_path())

    def tearDown(self):
        if self.watcher:
            self.watcher.stop()
        if self.game and self.game.running():
            os.kill(self.game.proc.pid, signal.SIGCONT)
        super().tearDown()

    # What the test looks at
    def wait_for_band(self, name, condition, what):
        """Reads the screen until the band satisfies condition; its pixels."""
        def check():
            bands = self.watcher.grab()
            return bands if condition(bands[name]) else None
        return self.game.wait(check, what, timeout=5)[name]

    def stopped(self, shot):
        """Stops the program, keeps a screenshot, and returns the bands of the table as they are
        on the screen; the caller resumes it."""
        os.kill(self.game.proc.pid, signal.SIGSTOP)
        self.desktop.screenshot(os.path.join(self.folder, "pause-%s.png" % shot))
        return self.watcher.grab()

    def resume(self):
        os.kill(self.game.proc.pid, signal.SIGCONT)

    def save_band(self, pixels, band, shot):
        save_png(os.path.join(self.folder, "pause-%s.png" % shot), self.watcher.width,
                 band.height, pixels)

    def held_dice(self, tray):
        """The held tray's slots that show a die, from the tray band."""
        y = px(HELD_TRAY[3]) // 2
        return sum(1 for k in range(6)
                   if pixel(tray, self.watcher.width, px(HELD_TRAY[0] + 60 + 600 * k + 247), y)
                   != TRAY_GREEN)

    def divider_at(self, tray):
        """The left edge of the divider in the tray band, or None where none shows."""
        w = self.watcher.width
        y = px(HELD_TRAY[3]) // 2
        row = [pixel(tray, w, x, y) for x in range(w)]
        for x in range(w - 3):
            if row[x:x + 4] == DIVIDER:
                return x
        return None

    # The screen reader
    def said_since(self, index, pattern):
        """The first text said at or after heard[index] that matches; (its index, text) or None."""
        heard = self.reader.heard
        for i in range(index, len(heard)):
            if heard[i][0] == "said" and re.search(pattern, heard[i][2]):
                return i, heard[i][2]
        return None

    def wait_said(self, pattern, since=None, timeout=60):
        """Waits until a text matching pattern is said at or after heard[since] (default: from
        what was waited for last on); returns its index and text, and moves on past it."""
        start = self.reader.listened if since is None else since
        found = self.reader.wait(lambda: self.said_since(start, pattern),
                                 "to hear %r" % pattern, timeout)
        self.reader.listened = found[0] + 1
        return found

    def dice(self):
        """The roll tray's dice as (slot, face or 0, scores), read by their names."""
        out = []
        for die in self.reader.find_all(self.app, lambda a: a.name.startswith("Roll tray, die ")):
            m = re.match(r"Roll tray, die (\d): (\w+)(, scores)?$", die.name)
            out.append((int(m.group(1)), FACES.get(m.group(2), 0), bool(m.group(3))))
        return sorted(out)

    # The person's turns
    def person_turn(self, bank):
        """Plays the person's turn by keys: with bank, every scoring die is set aside and the dice
        are passed once the turn holds 500; without, one scoring die a roll (all where all must
        be taken) until the dice farkle. Returns "pass", or "farkle" with the index in heard of
        the Farkle's first text."""
        while True:
            self.rolled_at = time.monotonic()
            self.game.key("r")
            index, status = self.wait_said(r"^(Select Dice|FARKLE !!!$)")
            if status.startswith("FARKLE"):
                return "farkle", index
            while True:
                scoring = [face for _, face, scores in self.dice() if scores]
                if not scoring:
                    break
                self.game.key(str(scoring[0]))
                self.wait_said(r"^Score this Turn: ")
                if not bank and self.status.getText(0, -1) != "Select Dice.":
                    break
            if bank and self.turn_score() >= 500 and "pass" in self.status.getText(0, -1).lower():
                return "pass", None

    def turn_score(self):
        text = self.turn_label.getText(0, -1)
        return int(text.split(": ")[1].replace(",", ""))

    # The checks, each at its moment
    def check_farkle_display(self, references):
        """The person's Farkle: three flashes of its text, held once more through the pause
        before the marquee, the marquee, and its last text held through the pause before the
        pass (where the program is stopped and looked at)."""
        self.wait_said(r"^FARKLE - Passing the dice\.$")
        time.sleep(0.05)  # well inside the pause of 300 ms that follows the text
        bands = self.stopped("farkle-passing-the-dice")
        final = bands["status"]
        try:
            self.assertEqual(LABEL_BAND.rows(bands["labels"], self.watcher.width, *TURN_SCORE[1::2]),
                             references["zero"], "the turn's points read 0 through the pause")
        finally:
            self.resume()
        # What the status line showed from the roll on.
        states = self.watcher.states("status", self.rolled_at)
        flashes = next((i for i in range(len(states) - 6)
                        if states[i] != states[i + 1]
                        and states[i:i + 7] == [states[i], states[i + 1]] * 3 + [states[i]]), None)
        self.assertIsNotNone(flashes, "the text, a blank, three times, and the text held")
        self.save_band(states[flashes], STATUS_BAND, "farkle-held-before-the-marquee")
        marquee = states[flashes + 7:]
        self.assertIn(final, marquee)
        steps = marquee[:marquee.index(final)]
        self.assertGreaterEqual(len(steps), 3, "the marquee's letters, one by one")
        self.assertNotIn(states[flashes], steps)

    def check_question_in_the_pass(self):
        """Presses P with the turn's points to bank; once the pass has begun (Pass Dice goes
        grey before the pass pauses for its sound), asks for the turn's points. A program that
        answers in the pause still has them; one that answers after it has set them to 0."""
        before = self.turn_label.getText(0, -1)
        disabled = []

        def pass_greyed(event):
            if event.detail1 == 0:
                disabled.append(event.source.name)
        registry = self.reader.pyatspi.Registry
        self.reader.pump()  # what came before the key is not heard by the listener
        registry.registerEventListener(pass_greyed, "object:state-changed:sensitive")
        try:
            self.game.key("p")
            self.reader.wait(lambda: "Pass Dice" in disabled, "Pass Dice to go grey")
            answer = self.turn_label.getText(0, -1)
        finally:
            registry.deregisterEventListener(pass_greyed, "object:state-changed:sensitive")
        self.assertNotEqual(before, "Score this Turn: 0")
        self.assertEqual(answer, before, "the question was answered inside the pause of the pass")

    def check_hand_over(self, references):
        """The pass to the computer: "Roll the dice.", the computer's name and 0 points on the
        screen through the pause before its turn."""
        self.wait_said(r"^Current Player: Computer")
        self.wait_said(r"^Roll the dice\.$")
        self.wait_for_band("status", lambda s: s == references["status"], "Roll the dice.")
        bands = self.stopped("hand-over")
        try:
            w = self.watcher.width
            self.assertEqual(bands["status"], references["status"])
            self.assertEqual(LABEL_BAND.rows(bands["labels"], w, *TURN_SCORE[1::2]),
                             references["zero"])
            player = LABEL_BAND.rows(bands["labels"], w, *PLAYER[1::2])
            self.assertNotEqual(player, references["person"], "the computer's name")
        finally:
            self.resume()

    def computer_turn(self):
        """Waits for the computer's turn to end; at a roll made with dice held, checks the
        divider through the pause after it. Whether a divider was checked."""
        checked = False
        while True:
            index, text = self.wait_said(r"^(Rolled |Current Player: Player1)")
            if text.startswith("Current"):
                return checked
            if checked:
                continue
            tray = self.watcher.grab()["tray"]
            held = self.held_dice(tray)
            if not 1 <= held <= 5:
                continue
            bands = self.stopped("divider")
            try:
                expected = px(HELD_TRAY[0]) + px(DIVIDER_LEFT[self.held_dice(bands["tray"])])
                self.assertEqual(self.divider_at(bands["tray"]), expected,
                                 "the divider right of the dice held before the roll")
                checked = True
            finally:
                self.resume()

    def check_last_round(self, farkle, references):
        """The person's last turn: "(Last Roll)" stands below the status line, moved up, through
        the pause before the Farkle passes the dice."""
        self.wait_said(r"^FARKLE - Passing the dice\.$", since=farkle)
        time.sleep(0.05)  # well inside the pause of 300 ms that follows the text
        bands = self.stopped("last-round")
        try:
            # The rows below the moved status line: "(Last Roll)" alone.
            first = (px(STATUS_LAST_ROUND[1] + STATUS_LAST_ROUND[3]) - STATUS_BAND.top)
            below = lambda pixels: pixels[first * self.watcher.width * 4:]
            self.assertEqual(below(bands["status"]), below(references["last round"]),
                             "(Last Roll) as the idle last round shows it")
            self.assertNotEqual(below(bands["status"]), below(references["status"]),
                                "not what the rounds before showed there")
        finally:
            self.resume()

    def check_engraving(self):
        """The winner window, from its first picture on: the trophy with "Engraving..." on the
        plaque through the pause, then the name."""
        winner = self.game.wait_window(WINNER)
        grabber = ScreenGrabber(self.desktop)
        w, h = px(WINNER_SIZE[0]), px(WINNER_SIZE[1])
        frames = []
        try:
            end = time.monotonic() + 3
            while time.monotonic() < end:
                x, y = grabber.origin(winner)
                frames.append(grabber.grab(x, y, w, h))
        finally:
            grabber.close()
        final = frames[-1]
        left, top = px(WINNER_NAME[0]), px(WINNER_NAME[1])
        right, bottom = left + px(WINNER_NAME[2]), top + px(WINNER_NAME[3])

        def split(frame):
            """The plaque's second line, and the rest of the trophy's picture."""
            inside, outside = bytearray(), bytearray()
            for row in range(px(WINNER_TROPHY_HEIGHT)):
                line = frame[row * w * 4:(row + 1) * w * 4]
                if top <= row < bottom:
                    inside += line[left * 4:right * 4]
                    outside += line[:left * 4] + line[right * 4:]
                else:
                    outside += line
            return bytes(inside), bytes(outside)

        final_name, final_rest = split(final)
        engraving = None
        for frame in frames:
            name, rest = split(frame)
            if rest == final_rest and name != final_name:
                engraving = frame
                break
        save_png(os.path.join(self.folder, "pause-winner-engraved.png"), w, h, final)
        self.assertIsNotNone(engraving,
                             "the trophy and its plaque on the screen before the name")
        save_png(os.path.join(self.folder, "pause-winner-engraving.png"), w, h, engraving)
        name, _ = split(engraving)
        reds = sum(1 for i in range(0, len(name), 4) if name[i + 2] > 200 > name[i + 1])
        self.assertGreater(reds, 20, "red letters on the plaque: Engraving...")
        return winner

    def begin(self, settings):
        """A game of the person against the computer, the screen reader listening and the screen
        watched; what the table's controls show at rest in the person's first turn."""
        self.reader = ScreenReader(ask=False)
        from gi.repository import Atspi
        Atspi.set_timeout(10000, 10000)  # a late answer is an answer, checked by its content
        game = self.start_game(settings, extra_env=A11Y_ON)
        self.app = self.reader.app("Tarnwick Farkle")
        game.key("F2")
        game.wait_window(NEW_GAME)
        game.key("Return")  # OK: one person against a Normal computer
        game.wait_window(PAD)
        self.wait_said(r"^Roll the dice\.$")
        self.turn_label = self.reader.find_all(
            self.app, lambda a: a.name.startswith("Score this Turn: "))[0].queryText()
        self.status = self.reader.find_all(
            self.app, lambda a: a.getRoleName() == "status bar")[0].queryText()
        self.watcher = Watcher(self.desktop, game)
        self.watcher.start()
        time.sleep(0.3)  # at rest
        rest = self.watcher.grab()
        w = self.watcher.width
        return {
            "status": rest["status"],
            "zero": LABEL_BAND.rows(rest["labels"], w, *TURN_SCORE[1::2]),
            "person": LABEL_BAND.rows(rest["labels"], w, *PLAYER[1::2]),
        }

    def test_at_normal_speed_the_screen_shows_each_text_and_questions_are_answered_in_pauses(self):
        references = self.begin(NORMAL)
        # A bank and a Farkle of the person, each passed to the computer; a roll of the
        # computer with dice held.
        banked = farkled = divider = False
        for _ in range(12):
            outcome, _ = self.person_turn(bank=not banked)
            if outcome == "pass":
                self.check_question_in_the_pass()
                banked = True
            else:
                self.check_farkle_display(references)
                farkled = True
            self.check_hand_over(references)
            divider = self.computer_turn() or divider
            if banked and farkled and divider:
                break
        self.assertTrue(banked and farkled and divider, (banked, farkled, divider))
        self.game.key("Escape")
        self.assertEqual(self.game.wait_ended(), 0)

    def test_the_last_round_and_the_winners_plaque_are_on_the_screen_in_their_pauses(self):
        references = self.begin(RIDICULOUS)
        game = self.game
        # The computer plays to the goal while the person farkles.
        gone_out = None
        for _ in range(200):
            _, farkle = self.person_turn(bank=False)
            found = self.reader.wait(
                lambda: game.shown("BriskFarkle")
                or self.said_since(farkle + 1, r"^Current Player: Player1"),
                "the person's next turn, or the computer gone out", timeout=60)
            if not isinstance(found, tuple):
                gone_out = found
                break
            self.reader.listened = found[0] + 1
        self.assertIsNotNone(gone_out, "the computer went out")
        gone_out.click_button(-1)  # OK
        game.wait(lambda: not gone_out.viewable(), "the message to close")
        self.wait_said(r"^Roll the dice\.$")
        time.sleep(0.3)  # at rest
        references["last round"] = self.watcher.grab()["status"]
        _, farkle = self.person_turn(bank=False)
        self.check_last_round(farkle, references)

        winner = self.check_engraving()
        winner.click_twips(600, 6000, 3135, 375)  # Continue
        game.wait_window("So ???").click_button(-1)  # No
        game.wait_gone(WINNER)
        game.key("Escape")
        self.assertEqual(game.wait_ended(), 0)


if __name__ == "__main__":
    main()
