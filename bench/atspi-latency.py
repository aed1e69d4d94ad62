#!/usr/bin/env python3
"""How long a screen reader waits for the table to answer while the computer plays.

The real program runs under Xvfb with openbox, its accessibility on, on a session bus of its own.
Two computer seats play at Normal speed; a small AT-SPI client (pyatspi, the e2e suites' screen
reader) asks the status line for its text over and over, one question as soon as the last was
answered, from the start of the first computer turn until TURNS turns have been handed on. Each
question is one round trip on the accessibility bus (the text is never cached by the client).
Prints the number of questions and the latency percentiles of each turn and of all of them.

Usage:  bench/atspi-latency.py [BUILD_DIR] [TURNS]      (default: build, 2)
Needs what the e2e suites need (scripts/install-deps.sh); run it with the system's python3,
which sees Debian's pyatspi.
"""

import os
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from desktop import NEW_GAME, PAD, Desktop, Game  # noqa: E402
from screenreader import A11Y_ON, ScreenReader, listen_on  # noqa: E402
from test_game import computer_seats  # noqa: E402

NORMAL = {"ComputerFast": 0, "SoundFXOFF": -1, "PlayToScore": 10000}


def percentile(values, p):
    """The p-th percentile (nearest rank) of values, in the same unit."""
    ordered = sorted(values)
    rank = max(1, -(-len(ordered) * p // 100))
    return ordered[int(rank) - 1]


def report(what, latencies):
    ms = [v * 1000 for v in latencies]
    print("%-12s %5d questions  p50 %7.2f ms  p90 %7.2f ms  p99 %7.2f ms  max %7.1f ms"
          % (what, len(ms), percentile(ms, 50), percentile(ms, 90), percentile(ms, 99), max(ms)))


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build")
    turns = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    exe = os.path.join(os.path.abspath(build), "tarnwick-farkle")
    if not os.access(exe, os.X_OK):
        sys.exit("atspi-latency: %s is not built (make bench)" % exe)
    os.environ["FARKLE_EXE"] = exe

    desktop = Desktop()
    game = None
    try:
        listen_on(desktop)
        # What the live regions say, from the events alone: a listener that asked the program
        # about each event would wait in line with the questions measured.
        reader = ScreenReader(ask=False)
        # libatspi gives up on a question after 800 ms by default; here every answer is waited
        # for, however late, so that the latency is measured rather than cut off.
        from gi.repository import Atspi
        Atspi.set_timeout(60000, 60000)
        game = Game(desktop, NORMAL, extra_env=A11Y_ON)
        app = reader.app("Tarnwick Farkle")
        status = reader.find_all(app, lambda a: a.getRoleName() == "status bar")[0].queryText()
        game.key("F2")
        computer_seats(game.wait_window(NEW_GAME), [True, True])
        game.wait_window(PAD)

        # Every question from the first hand-over heard on: one list per turn.
        per_turn = []
        handovers = 0
        while handovers <= turns:
            reader.pump()
            while reader.listened < len(reader.heard):
                _, _, text = reader.heard[reader.listened]
                reader.listened += 1
                if text.startswith("Current Player: ") and text != "Current Player: none":
                    handovers += 1
                    if handovers <= turns:
                        per_turn.append([])
            if not per_turn:
                time.sleep(0.005)
                continue
            if handovers > turns:
                break
            asked = time.perf_counter()
            status.getText(0, -1)
            per_turn[-1].append(time.perf_counter() - asked)
            if not game.running():
                sys.exit("atspi-latency: the program ended")

        print("AT-SPI round trips while two computers play at Normal speed (%s)" % exe)
        for i, latencies in enumerate(per_turn):
            report("turn %d" % (i + 1), latencies)
        report("all", [v for t in per_turn for v in t])
    finally:
        if game:
            game.close()
        desktop.close()


if __name__ == "__main__":
    main()
