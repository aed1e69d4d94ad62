#!/usr/bin/env python3
"""What Orca speaks over one whole game: a person against a Normal computer, to 5000, the
computer at Normal speed. Not a test of the suite: run by hand, it plays the person's turns from
what Orca says alone (the roll and what scores in it, the status line), and writes every utterance
of the game, in order, to the file named as its argument.

The person sets aside every scoring die of each roll, and banks once the turn holds 300 points
and the status line allows it; in the first turn it also asks for the hint, presses P before it
may pass, and takes back the first die it sets aside. Same desktop and screen reader as the Orca suite
(orca_desktop.py); the real program (FARKLE_EXE) with its own random dice.

    FARKLE_EXE=build-test/tarnwick-farkle \\
    FARKLE_CONTROL_MAP=build-test/tests/e2e/farkle-control-map \\
        python3 tests/e2e/transcript.py transcript.txt
"""

import re
import sys

import desktop
import orca_desktop as orca

SETTINGS = {"ComputerFast": 0, "SoundFXOFF": -1, "PlayToScore": 5000}
ROLLED = re.compile(r"^Rolled ([\d, ]+); (.*) scores?\.$")
STATUS = re.compile(r"^(Select Dice|Select dice or roll|Roll the dice|Roll or pass the dice|"
                    r"Roll, select, or pass the dice|All dice score - You must roll|"
                    r"FARKLE - Passing the dice)\.$")


def keys_for(faces, scoring):
    """The digit keys that set aside every scoring die of a roll, from what Orca said of it."""
    keys = []
    for item in re.split(r", | and ", scoring):
        if item in ("a straight", "three pairs"):
            return [str(faces[0])]
        sets = re.match(r"^(three|four|five|six) (\d)s$", item)
        if sets:
            keys.append(sets.group(2))
        elif re.match(r"^\ds$", item):
            keys += [item[0]] * faces.count(int(item[0]))
        elif re.match(r"^\d$", item):
            keys.append(item)
    return keys


def main(path):
    d = desktop.Desktop()
    reader = orca.Orca(d)
    game = None
    try:
        game = desktop.Game(d, SETTINGS)
        start = reader.mark()
        reader.wait_quiet(0.5)
        game.key("F2")
        reader.wait_spoken(r"Start New Game dialog")
        reader.wait_quiet(0.3)
        game.key("Return")  # One: the person against a Normal computer
        turn = 0
        while True:
            said = reader.wait_spoken(r"^(Current Player: Player1\.|alert .* has gone out|"
                                      r"Farkle Champion: .*Final scores)", timeout=120)
            if said.startswith("alert"):
                reader.wait_quiet(0.5)
                game.key("Return")
                continue
            if said.startswith("Farkle Champion"):
                break
            # The person's turn, or the end of the game when the person went out.
            said = reader.wait_spoken(r"^(Roll the dice\.|Farkle Champion: .*Final scores)")
            if said.startswith("Farkle Champion"):
                break
            points = 0
            if turn == 0:
                # The first turn also asks for the hint and for a pass that is not allowed yet.
                for key, answer in (("h", r"^Roll 6 dice\.$"), ("p", r"^No pass: ")):
                    reader.wait_quiet(0.3)
                    game.key(key)
                    reader.wait_spoken(answer)
            while True:  # the person's turn
                reader.wait_quiet(0.3)
                game.key("r")
                rolled = reader.wait_spoken(r"^Rolled ")
                if "nothing scores" in rolled:
                    break
                m = ROLLED.match(rolled)
                faces = [int(f) for f in m.group(1).split(", ")]
                status = None
                keys = keys_for(faces, m.group(2))
                if turn == 0 and points == 0:
                    # ... and takes back the first die it sets aside, then sets it aside again.
                    keys = keys[:1] + ["BackSpace"] + keys
                for key in keys:
                    reader.wait_quiet(0.3)
                    game.key(key)
                    got = reader.wait_spoken(r"^(Set aside|Taken back) .*Score this Turn: "
                                             r"([\d,]+)\.$")
                    points = int(got.rsplit(": ", 1)[1].rstrip(".").replace(",", ""))
                reader.wait_quiet(0.5)
                status = [s for s in reader.spoken_since(start) if STATUS.match(s)][-1]
                if "pass" in status.lower() and points >= 300:
                    reader.wait_quiet(0.3)
                    game.key("p")
                    reader.wait_spoken(r"^Player1 banks ")
                    break
            turn += 1
            if turn > 60:
                raise AssertionError("the game did not end")
        reader.wait_quiet(1.0)
        game.key("Return")  # Continue
        reader.wait_spoken(r"^alert Play Again")
        reader.wait_quiet(0.3)
        game.key("Escape")  # No
        reader.wait_quiet(1.0)
        spoken = reader.spoken_since(start)
        with open(path, "w") as f:
            f.write("".join(s + "\n" for s in spoken))
        print("%d utterances, %d person's turns, written to %s" % (len(spoken), turn, path))
        game.key("Escape")
        game.wait_ended()
    finally:
        if game:
            game.close()
        reader.close()
        d.close()


if __name__ == "__main__":
    main(sys.argv[1])
