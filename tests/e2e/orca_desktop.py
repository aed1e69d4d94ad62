"""Orca, the screen reader, on a desktop of the end-to-end suites, and what it speaks. (Not named
orca.py: Orca's own package is called orca.)

The desktop gets what a player's desktop has when its screen reader is on: a D-Bus session bus,
GNOME's accessibility setting (org.gnome.desktop.interface toolkit-accessibility, stored by dconf
in a folder of this run), the accessibility bus with its screen-reader status set, and Orca with
its default settings (a fresh settings folder each time). Programs started on it afterwards get
no accessibility variable of Qt's: they must find the screen reader as they would at home.

Orca speaks nothing here (speech-dispatcher has no sound device to speak on) but writes every
utterance to its debug log as a line "SPEECH OUTPUT: '...'". The log goes to a pseudo-terminal
read by a thread of this process: Python writes a file that is a terminal a line at a time, so
every utterance arrives as soon as Orca says it, where a plain file would hold it in a buffer.
The whole log stays in the desktop's folder (log_path) while the desktop lives.

Qt hands every key the program gets to the screen reader first and waits for its answer: while
Orca is busy (say-all), keys reach the program late, and the program prints
"QSpiApplication::keyEventError" when the wait runs out.

Orca refuses to start while another Orca of the same user runs (it looks for one by name), so it
runs in a process namespace of its own where unshare(1) allows one: a developer's own screen
reader then neither stops the suite nor is stopped by it, and whatever Orca starts ends with it.

Orca and pyatspi need Debian's own Python (/usr/bin/python3), whatever python3 comes first on
the path; Orca is started with it and without the caller's PYTHON* variables.

    desktop = Desktop()
    reader = Orca(desktop)          # bus, settings, accessibility bus, Orca; "Screen reader on."
    game = Game(desktop)            # the program, as a player starts it
    reader.wait_spoken(r"^Options push button\.$")    # the focus, as Orca says it
    reader.close(); desktop.close()
"""

import os
import pty
import re
import shutil
import signal
import subprocess
import threading
import time
import tty

from desktop import TIMEOUT

SYSTEM_PYTHON = "/usr/bin/python3"
# An utterance as the log has it: the text, maybe the voice's name, then the voice's settings. A
# text with line breaks goes on over the next lines, each indented by CONTINUED.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?(?: ?\{.*\})?$", re.S)
CONTINUED = " " * 18


def installed():
    """Whether Orca can run here: the program, and the system Python with its pyatspi."""
    return shutil.which("orca") is not None and os.path.exists(SYSTEM_PYTHON)


def namespace_prefix():
    """The command that runs a program in a process namespace of its own that ends with it, as
    far as this machine allows one; [] where it allows none."""
    for prefix in (["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"],
                   ["unshare", "--user", "--map-current-user", "--pid", "--fork", "--mount-proc",
                    "--kill-child"]):
        if not shutil.which(prefix[0]):
            return []
        if subprocess.run(prefix + ["true"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            return prefix
    return []


class Orca:
    """Orca on this desktop, from a fresh settings folder; the lines it speaks, in order."""

    def __init__(self, desktop, log_path=None):
        self.desktop = desktop
        self.proc = None
        self.reader = None
        self.lines = []  # every line of the debug log so far
        self.spoken = []  # the utterances, in order
        self.heard = 0  # how many of spoken wait_spoken has looked through
        self.lock = threading.Condition()
        self.folder = os.path.join(desktop.folder, "orca")
        self.log_path = log_path or os.path.join(self.folder, "orca-debug.txt")
        try:
            self.prepare_desktop()
            self.start()
        except BaseException:
            self.close()
            raise

    # The desktop
    def prepare_desktop(self):
        """Session bus, accessibility setting and accessibility bus, as a desktop with its screen
        reader on has them."""
        d = self.desktop
        if d.bus_address:
            raise RuntimeError("Orca needs a desktop whose session bus it starts itself")
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        for folder in (home, runtime):
            os.makedirs(folder, mode=0o700)
        # dconf and the accessibility bus are started by the session bus, with its environment.
        for name in [n for n in d.env if n.startswith("PYTHON")]:
            del d.env[name]
        d.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                     XDG_CACHE_HOME=os.path.join(home, ".cache"),
                     XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                     XDG_RUNTIME_DIR=runtime, GSETTINGS_BACKEND="dconf")
        d.env.pop("AT_SPI_BUS_ADDRESS", None)
        d.start_session_bus()
        self.run("gsettings", "set", "org.gnome.desktop.interface", "toolkit-accessibility",
                 "true")
        got = self.run("gsettings", "get", "org.gnome.desktop.interface",
                       "toolkit-accessibility").strip()
        if got != "true":
            raise OSError("the accessibility setting did not stick (gsettings says %r)" % got)
        # Asking for its address starts the accessibility bus; the desktop then says that a
        # screen reader is on, which is what toolkits wait for.
        self.bus_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
        for prop in ("IsEnabled", "ScreenReaderEnabled"):
            self.bus_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                          "org.a11y.Status", prop, "<true>")
        status = self.bus_call("org.a11y.Bus", "/org/a11y/bus",
                               "org.freedesktop.DBus.Properties.GetAll", "org.a11y.Status")
        if status.count("true") != 2:
            raise OSError("the accessibility bus's status is %s" % status.strip())

    def run(self, *args):
        return subprocess.run(args, env=self.desktop.env, check=True, capture_output=True,
                              text=True, timeout=TIMEOUT).stdout

    def bus_call(self, dest, path, method, *args):
        return self.run("gdbus", "call", "--session", "--dest", dest, "--object-path", path,
                        "--method", method, *args)

    # Orca
    def start(self):
        prefs = os.path.join(self.folder, "settings")
        os.makedirs(prefs)
        master, slave = pty.openpty()
        tty.setraw(slave)  # no echo, no line editing, no carriage returns added
        slave_path = os.ttyname(slave)
        # This side stays open until Orca has ended: a terminal whose every side is closed goes,
        # and Orca may not have opened it yet.
        self.slave = slave
        self.log = open(self.log_path, "w")
        self.output = open(os.path.join(self.folder, "orca-output.txt"), "w")
        self.reader = threading.Thread(target=self.read_log, args=(master,), daemon=True)
        self.reader.start()
        env = dict(self.desktop.env)
        self.proc = subprocess.Popen(
            namespace_prefix() + [SYSTEM_PYTHON, shutil.which("orca"), "--user-prefs", prefs,
                                  "--debug-file", slave_path],
            env=env, stdin=subprocess.DEVNULL, stdout=self.output, stderr=subprocess.STDOUT,
            start_new_session=True)
        self.wait_spoken(r"^Screen reader on\.$", what="Orca to start")

    def read_log(self, master):
        """Reads Orca's debug log line by line until Orca closes it."""
        pending = b""
        utterance = None  # the lines so far of an utterance that goes on
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:  # the terminal's other side is closed: Orca ended
                chunk = b""
            if not chunk:
                break
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self.lock:
                for raw in complete:
                    line = raw.decode("utf-8", "replace").rstrip("\r")
                    self.lines.append(line)
                    self.log.write(line + "\n")
                    if utterance is not None and line.startswith(CONTINUED):
                        utterance += "\n" + line[len(CONTINUED):]
                    elif "SPEECH OUTPUT: '" in line:
                        utterance = line
                    else:
                        utterance = None
                        continue
                    found = SPEECH.search(utterance)
                    if found:
                        self.spoken.append(found.group(1))
                        utterance = None
                self.lock.notify_all()
        os.close(master)
        with self.lock:
            self.lock.notify_all()

    def running(self):
        return self.proc is not None and self.proc.poll() is None

    def wait_spoken(self, pattern, timeout=TIMEOUT, what=None):
        """The next utterance (after those waited for before) that matches pattern; every one
        skipped on the way is passed over for good."""
        deadline = time.monotonic() + timeout
        with self.lock:
            while True:
                while self.heard < len(self.spoken):
                    said = self.spoken[self.heard]
                    self.heard += 1
                    if re.search(pattern, said):
                        return said
                left = deadline - time.monotonic()
                if left <= 0 or not self.running():
                    raise AssertionError(
                        "%s waiting for %s; Orca said:\n%s" % (
                            "timed out after %.0f s" % timeout if left <= 0 else
                            "Orca ended (exit code %s)" % self.proc.returncode,
                            what or "Orca to say %r" % pattern, self.transcript()))
                self.lock.wait(min(left, 0.2))

    def wait_all(self, mark, patterns, timeout=TIMEOUT):
        """Waits until every pattern matches an utterance said since mark, in any order (what
        Orca says of a window that comes and of a message said meanwhile comes either way round);
        what was said so far is then passed over."""
        def missing():
            said = self.spoken_since(mark)
            return [p for p in patterns if not any(re.search(p, s) for s in said)]
        deadline = time.monotonic() + timeout
        with self.lock:
            while missing():
                if time.monotonic() > deadline or not self.running():
                    raise AssertionError("waited for Orca to say %r; Orca said:\n%s"
                                         % (missing(), self.transcript(mark)))
                self.lock.wait(0.2)
            self.heard = len(self.spoken)

    def wait_quiet(self, seconds=1.0, timeout=TIMEOUT):
        """Waits until Orca has written nothing for this long: the events it had are handled."""
        deadline = time.monotonic() + timeout
        with self.lock:
            while True:
                count = len(self.lines)
                self.lock.wait(seconds)
                if len(self.lines) == count:
                    return
                if time.monotonic() > deadline:
                    raise AssertionError("Orca did not go quiet within %.0f s" % timeout)

    def mark(self):
        """Where the utterances stand now: spoken_since(mark) gives those after it."""
        with self.lock:
            return len(self.spoken)

    def spoken_since(self, mark):
        with self.lock:
            return list(self.spoken[mark:])

    def log_mark(self):
        """Where Orca's debug log stands now, for queued_since and floods_since."""
        with self.lock:
            return len(self.lines)

    def queued_since(self, mark, app="Tarnwick Farkle"):
        """How many events of the application Orca queued since the log mark."""
        with self.lock:
            lines = self.lines[mark:]
        return sum(1 for l in lines if "EVENT MANAGER: Queueing" in l and "[application | %s]" % app in l)

    def floods_since(self, mark):
        """The lines where Orca, its queue past 50 events, dropped events, since the log mark."""
        with self.lock:
            return [l for l in self.lines[mark:] if "Not processing this event due to flood" in l]

    def skip_to_end(self):
        """Passes over everything said so far."""
        with self.lock:
            self.heard = len(self.spoken)

    def transcript(self, start=0):
        with self.lock:
            return "\n".join("  %r" % s for s in self.spoken[start:])

    def close(self):
        if self.proc is not None and self.proc.poll() is None:
            # The process group: unshare and, should it not pass the signal on, Orca.
            try:
                os.killpg(self.proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait()
        if getattr(self, "slave", None) is not None:
            os.close(self.slave)  # the reader's next read fails: the log has ended
            self.slave = None
        if self.reader is not None:
            self.reader.join(10)
        for f in (getattr(self, "log", None), getattr(self, "output", None)):
            if f:
                f.close()
