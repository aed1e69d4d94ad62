"""A real X desktop for end-to-end tests of tarnwick-farkle.

Each test module gets its own Xvfb (a free display chosen by the server itself) with openbox as
its window manager. Each test starts the real program with fresh home, configuration and
temporary folders, drives it with real key and mouse events (xdotool), and reads what the X
server knows about its windows (xprop, xwininfo). When a test fails, a screenshot of the whole
screen is kept under $FARKLE_E2E_ARTIFACTS (default: e2e-artifacts in the current folder).

Nothing here sleeps for a fixed time where it can wait for a condition instead: every wait polls
the X server until what it waits for is true, with a generous limit for a loaded machine.

Controls are found by their window's class and their objectName, in the control map that the
program's own windows give (FARKLE_CONTROL_MAP names the program that prints it, ControlMap.cpp):
never by places copied from a layout, and never by their texts, which will be translated.

Environment: FARKLE_EXE, the program to start (required); FARKLE_CONTROL_MAP, the program that
prints the control map (required); FARKLE_E2E_TIMEOUT, the longest wait in seconds (30);
FARKLE_SCRIPTED_DICE, the program with dice a test chooses (the Orca suite).
Run one file:  FARKLE_EXE=build-test/tarnwick-farkle \
               FARKLE_CONTROL_MAP=build-test/tests/e2e/farkle-control-map \
               python3 tests/e2e/test_keys.py -v
One test:      ... python3 tests/e2e/test_windows.py TableAndPad.test_the_pad_stays_when_...

A new suite is a file test_<name>.py whose test cases derive from DesktopTest, call
self.start_game(settings) and end with `if __name__ == "__main__": main()`; add <name> to the
list in CMakeLists.txt beside this file.
"""

import ctypes
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# Exit code that tells CTest the suite was skipped (set as SKIP_RETURN_CODE).
SKIP = 77
TOOLS = ["Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import", "setxkbmap"]
TWIPS_PER_PIXEL = 15
TIMEOUT = float(os.environ.get("FARKLE_E2E_TIMEOUT", "30"))

TABLE = " Tarnwick Farkle"
PAD = " Score Pad"
NEW_GAME = " Start New Game"
WINNER = " Congratulations !!!"
OPTIONS = " Game Options"
SCENERY = "Scenery"
ABOUT = " About Tarnwick Farkle"

# The class of the window of each title, as the control map names it.
FORMS = {TABLE: "frmMain", PAD: "frmScorePad", NEW_GAME: "frmNewGame", WINNER: "frmCongrats",
         OPTIONS: "frmOptions", SCENERY: "frmScenery", ABOUT: "frmAbout"}


def px(twips):
    """Twips to pixels, rounded as the program rounds them."""
    return (twips * 2 + TWIPS_PER_PIXEL) // (2 * TWIPS_PER_PIXEL)


def ere_escape(text):
    """Text as a POSIX extended regular expression that matches it alone."""
    return re.sub(r"([.\[\]()*+?{}|^$\\])", r"\\\1", text)


def wait_until(condition, what, timeout=TIMEOUT):
    """Polls condition() until it returns something true, which is returned."""
    deadline = time.monotonic() + timeout
    delay = 0.01
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(delay)
        delay = min(delay * 2, 0.1)


class Desktop:
    """Xvfb on a display of its own choosing, with openbox managing its windows."""

    def __init__(self, width=1024, height=768):
        self.folder = tempfile.mkdtemp(prefix="farkle-e2e-")
        self.procs = []
        self.bus_address = None  # the session bus of start_session_bus
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % (width, height),
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        self.procs.append(xvfb)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            self.close()
            raise OSError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        wm_home = os.path.join(self.folder, "wm-home")
        os.makedirs(wm_home)
        self.procs.append(subprocess.Popen(
            ["openbox", "--sm-disable"] + self.openbox_config(), env=dict(self.env, HOME=wm_home),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_until(self.wm_running, "openbox to manage the screen")
        self.size = (width, height)

    def openbox_config(self):
        """openbox's own settings, without the animation of minimising, which only costs time."""
        try:
            with open("/etc/xdg/openbox/rc.xml") as f:
                rc = f.read()
        except OSError:
            return []
        path = os.path.join(self.folder, "rc.xml")
        with open(path, "w") as f:
            f.write(rc.replace("<animateIconify>yes</animateIconify>",
                               "<animateIconify>no</animateIconify>"))
        return ["--config-file", path]

    def controls(self):
        """The control map: for each window class, its client size and the place of each named
        control in its client area, in logical pixels, read once per desktop."""
        if getattr(self, "_controls", None) is None:
            home = tempfile.mkdtemp(prefix="control-map-", dir=self.folder)
            env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_DATA_HOME=home,
                       XDG_RUNTIME_DIR=home, TMPDIR=home, QT_QPA_PLATFORM="offscreen")
            env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"),
                                                          "detect_leaks=0"]))
            out = subprocess.run([os.environ["FARKLE_CONTROL_MAP"]], env=env, check=True,
                                 capture_output=True, text=True).stdout
            self._controls = json.loads(out)
        return self._controls

    def x(self, *args, check=True):
        """Runs an X client program against this display; its standard output."""
        return subprocess.run(args, env=self.env, check=check, capture_output=True,
                              text=True).stdout

    def wm_running(self):
        out = self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
        return "window id" in out

    def pointer_to(self, x, y):
        """Moves the pointer, and waits until it is there (xdotool's own wait would hang if the
        pointer were there already)."""
        at = re.search(r"x:(-?\d+) y:(-?\d+)", self.x("xdotool", "getmouselocation"))
        if at and (int(at.group(1)), int(at.group(2))) == (x, y):
            return
        self.x("xdotool", "mousemove", "--sync", str(x), str(y))

    def screenshot(self, path):
        self.x("import", "-window", "root", path, check=False)

    def start_session_bus(self):
        """A D-Bus session bus of this desktop's own, for programs started on it from now on (the
        accessibility bus, AT-SPI, is started on it when a program first asks for it)."""
        # The bus starts the accessibility bus's programs itself; when it ends they are left to
        # this process, which ends them with the desktop rather than leaving them to init.
        PR_SET_CHILD_SUBREAPER = 36
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        read_fd, write_fd = os.pipe()
        self.procs.append(subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             "--print-address=%d" % write_fd],
            pass_fds=[write_fd], env=self.env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL))
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            address = f.readline().strip()
        if not address:
            raise OSError("dbus-daemon did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address = address
        return address

    def close(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        self.reap_orphans()
        shutil.rmtree(self.folder, ignore_errors=True)

    @staticmethod
    def reap_orphans(timeout=5):
        """Waits for the programs left to this process (see start_session_bus) to end, as they do
        once their bus is gone, and ends any that do not."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid:
                continue
            if time.monotonic() > deadline:
                for child in Desktop.children():
                    os.kill(child, signal.SIGKILL)
                deadline = time.monotonic() + timeout
            time.sleep(0.05)

    @staticmethod
    def children():
        """The process ids whose parent is this process."""
        found = []
        for entry in os.listdir("/proc"):
            try:
                with open("/proc/%s/stat" % entry) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
            except (OSError, IndexError):
                continue
            if entry.isdigit() and int(fields[1]) == os.getpid():
                found.append(int(entry))
        return found


class ScreenGrabber:
    """Reads rectangles of the screen straight from the X server, one request each (a few
    milliseconds), for tests that watch what the screen shows from moment to moment. Its own
    connection: one grabber for each thread that grabs."""

    class _Iterator(ctypes.Structure):
        _fields_ = [("data", ctypes.c_void_p), ("rem", ctypes.c_int), ("index", ctypes.c_int)]

    class _Cookie(ctypes.Structure):
        _fields_ = [("sequence", ctypes.c_uint)]

    class _Translated(ctypes.Structure):
        _fields_ = [("response_type", ctypes.c_uint8), ("same_screen", ctypes.c_uint8),
                    ("sequence", ctypes.c_uint16), ("length", ctypes.c_uint32),
                    ("child", ctypes.c_uint32), ("dst_x", ctypes.c_int16),
                    ("dst_y", ctypes.c_int16)]

    def __init__(self, desktop):
        xcb = ctypes.CDLL("libxcb.so.1")
        xcb.xcb_connect.restype = ctypes.c_void_p
        xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
        xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
        xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
        xcb.xcb_get_setup.restype = ctypes.c_void_p
        xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
        xcb.xcb_setup_roots_iterator.restype = self._Iterator
        xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
        xcb.xcb_get_image.restype = self._Cookie
        xcb.xcb_get_image.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32,
                                      ctypes.c_int16, ctypes.c_int16, ctypes.c_uint16,
                                      ctypes.c_uint16, ctypes.c_uint32]
        xcb.xcb_get_image_reply.restype = ctypes.c_void_p
        xcb.xcb_get_image_reply.argtypes = [ctypes.c_void_p, self._Cookie, ctypes.c_void_p]
        xcb.xcb_get_image_data.restype = ctypes.c_void_p
        xcb.xcb_get_image_data.argtypes = [ctypes.c_void_p]
        xcb.xcb_get_image_data_length.argtypes = [ctypes.c_void_p]
        xcb.xcb_translate_coordinates.restype = self._Cookie
        xcb.xcb_translate_coordinates.argtypes = [ctypes.c_void_p, ctypes.c_uint32,
                                                  ctypes.c_uint32, ctypes.c_int16,
                                                  ctypes.c_int16]
        xcb.xcb_translate_coordinates_reply.restype = ctypes.POINTER(self._Translated)
        xcb.xcb_translate_coordinates_reply.argtypes = [ctypes.c_void_p, self._Cookie,
                                                        ctypes.c_void_p]
        self.libc = ctypes.CDLL(None)
        self.libc.free.argtypes = [ctypes.c_void_p]
        self.xcb = xcb
        self.conn = xcb.xcb_connect(desktop.display.encode(), None)
        if not self.conn or xcb.xcb_connection_has_error(self.conn):
            raise OSError("cannot connect to the X server at %s" % desktop.display)
        roots = xcb.xcb_setup_roots_iterator(xcb.xcb_get_setup(self.conn))
        self.root = ctypes.c_uint32.from_address(roots.data).value  # xcb_screen_t starts with it

    def grab(self, x, y, w, h):
        """The screen's pixels in (x, y, w, h), row by row, four bytes each: blue, green, red
        and one unused (the server's order on this machine's 24-bit screen)."""
        cookie = self.xcb.xcb_get_image(self.conn, 2, self.root, x, y, w, h, 0xFFFFFFFF)
        reply = self.xcb.xcb_get_image_reply(self.conn, cookie, None)
        if not reply:
            raise OSError("the X server sent no image of %s" % ((x, y, w, h),))
        try:
            return ctypes.string_at(self.xcb.xcb_get_image_data(reply),
                                    self.xcb.xcb_get_image_data_length(reply))
        finally:
            self.libc.free(reply)

    def origin(self, window):
        """Where the client area of a Window has its top-left corner on the screen now."""
        cookie = self.xcb.xcb_translate_coordinates(self.conn, int(window.id, 0), self.root, 0, 0)
        reply = self.xcb.xcb_translate_coordinates_reply(self.conn, cookie, None)
        if not reply:
            raise OSError("the window %s is gone" % window.id)
        try:
            return reply.contents.dst_x, reply.contents.dst_y
        finally:
            self.libc.free(ctypes.cast(reply, ctypes.c_void_p))

    def close(self):
        if self.conn:
            self.xcb.xcb_disconnect(self.conn)
            self.conn = None


def rgb(pixels):
    """Four-byte pixels as ScreenGrabber gives them, as three bytes red, green, blue each."""
    out = bytearray(len(pixels) // 4 * 3)
    out[0::3] = pixels[2::4]
    out[1::3] = pixels[1::4]
    out[2::3] = pixels[0::4]
    return bytes(out)


def save_png(path, width, height, pixels):
    """Saves ScreenGrabber pixels as a PNG (with ImageMagick), to look at."""
    subprocess.run(["convert", "-size", "%dx%d" % (width, height), "-depth", "8", "rgb:-", path],
                   input=rgb(pixels), check=True)


class Window:
    """One top-level X window, as the X server and the window manager see it."""

    def __init__(self, desktop, wid, form=None, scale=1):
        self.desktop = desktop
        self.id = wid
        self.form = form  # the window's class in the control map, when known
        self.scale = scale  # device pixels to a logical pixel

    def __repr__(self):
        return "Window(%s)" % self.id

    def _xwininfo(self):
        return self.desktop.x("xwininfo", "-id", self.id, check=False)

    def _prop(self, name):
        return self.desktop.x("xprop", "-id", self.id, name, check=False)

    def map_state(self):
        """IsViewable, IsUnMapped or IsUnviewable; None once the window is gone."""
        m = re.search(r"Map State: (\w+)", self._xwininfo())
        return m.group(1) if m else None

    def viewable(self):
        return self.map_state() == "IsViewable"

    def wm_state(self):
        """The ICCCM WM_STATE: Normal, Iconic, Withdrawn, or None when not set."""
        m = re.search(r"window state: (\w+)", self._prop("WM_STATE"))
        return m.group(1) if m else None

    def net_wm_state(self):
        out = self._prop("_NET_WM_STATE")
        return set(re.findall(r"_NET_WM_STATE_\w+", out))

    def client_rect(self):
        """(x, y, width, height) of the client area on the screen."""
        info = self._xwininfo()
        get = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        return (get("Absolute upper-left X"), get("Absolute upper-left Y"),
                get("Width"), get("Height"))

    def frame_extents(self):
        """(left, right, top, bottom) that the window manager's frame adds, or None."""
        m = re.search(r"=\s*(\d+), (\d+), (\d+), (\d+)", self._prop("_NET_FRAME_EXTENTS"))
        return tuple(int(v) for v in m.groups()) if m else None

    def outer_rect(self):
        """(x, y, width, height) of the outer frame: title bar and borders included."""
        x, y, w, h = self.client_rect()
        left, right, top, bottom = self.frame_extents() or (0, 0, 0, 0)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def motif_hints(self):
        """(functions, decorations) asked of the window manager in _MOTIF_WM_HINTS, or None."""
        m = re.search(r"=\s*(0x[0-9a-f]+|\d+), (0x[0-9a-f]+|\d+), (0x[0-9a-f]+|\d+)",
                      self._prop("_MOTIF_WM_HINTS"))
        if not m:
            return None
        flags, functions, decorations = (int(v, 0) for v in m.groups())
        return (functions if flags & 1 else None, decorations if flags & 2 else None)

    def override_redirect(self):
        return "Override Redirect State: yes" in self._xwininfo()

    def frame(self):
        """The window manager's frame around this window (itself when it has none)."""
        wid = self.id
        while True:
            tree = self.desktop.x("xwininfo", "-tree", "-id", wid, check=False)
            root = re.search(r"Root window id: (0x[0-9a-f]+)", tree)
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
            if not root or not parent or parent.group(1) == root.group(1):
                return Window(self.desktop, wid)
            wid = parent.group(1)

    def title_buttons(self):
        """The frame's title bar buttons right of the title, left to right, as screen rects
        (openbox's layout puts iconify first and close last)."""
        frame = self.frame()
        fx, fy, fw, _ = frame.client_rect()
        tree = self.desktop.x("xwininfo", "-tree", "-id", frame.id, check=False)
        buttons = []
        for w in re.findall(r"^\s+(0x[0-9a-f]+) ", tree, re.M):
            x, y, w_, h = Window(self.desktop, w).client_rect()
            if 6 <= w_ == h <= 30 and y < fy + 40 and x > fx + fw // 2:
                buttons.append((x, y, w_, h))
        return sorted(set(buttons))

    def click_screen(self, rect):
        x, y, w, h = rect
        self.desktop.pointer_to(x + w // 2, y + h // 2)
        self.desktop.x("xdotool", "click", "1")

    def drag_title(self, dx, dy):
        """Drags the window by its title bar, as a person moves a window."""
        x, y, w, _ = self.client_rect()
        _, _, top, _ = self.frame_extents() or (0, 0, 0, 0)
        sx, sy = x + w // 3, y - max(top // 2, 1)
        self.desktop.pointer_to(sx, sy)
        self.desktop.x("xdotool", "mousedown", "1")
        for i in range(1, 6):
            self.desktop.pointer_to(sx + dx * i // 5, sy + dy * i // 5)
        self.desktop.x("xdotool", "mouseup", "1")

    def click(self, x, y, button=1):
        """Clicks at (x, y) in client coordinates, with the real pointer."""
        cx, cy, _, _ = self.client_rect()
        self.desktop.pointer_to(cx + x, cy + y)
        self.desktop.x("xdotool", "click", str(button))

    def click_twips(self, left, top, width, height, y_offset=0):
        """Clicks the middle of a place given in twips in the client area: for the tests of where
        the layout puts things; a control is clicked by its name (click_control)."""
        self.click(px(left + width // 2), y_offset + px(top + height // 2))

    def control(self, name):
        """(x, y, width, height) in the client area of the control with this objectName, from
        the control map of the window's class."""
        try:
            place = self.desktop.controls()[self.form]["controls"][name]
        except KeyError:
            raise AssertionError("no control %r in the control map of %s" % (name, self.form))
        return tuple(int(v * self.scale) for v in place)

    def click_control(self, name):
        """Clicks the middle of the control with this objectName."""
        x, y, w, h = self.control(name)
        self.click(x + w // 2, y + h // 2)

    def control_pixels(self, name):
        """The RGB pixels of the control with this objectName, as read from the screen."""
        return self.pixels(*self.control(name))

    def check_control_map(self):
        """Fails unless the window's client area has the size the control map gives it, so that
        a place read from the map is the place on this screen."""
        w, h = self.desktop.controls()[self.form]["client"]
        expected = (int(w * self.scale), int(h * self.scale))
        actual = tuple(self.client_rect()[2:])
        if actual != expected:
            raise AssertionError("%s is %s on the screen but %s in the control map"
                                 % (self.form, actual, expected))

    def pixels(self, x, y, w, h):
        """The RGB pixels of a client-area rectangle, row by row, as read from the screen."""
        cx, cy, _, _ = self.client_rect()
        out = subprocess.run(
            ["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, cx + x, cy + y),
             "-depth", "8", "rgb:-"], env=self.desktop.env, check=True,
            capture_output=True).stdout
        return [tuple(out[i:i + 3]) for i in range(0, len(out) - 2, 3)]

    def buttons(self):
        """Push buttons along the lower half of the window (a message box's Yes, No, OK), left
        to right, as client rects: each is framed by a dark line at least 40 pixels long."""
        _, _, w, h = self.client_rect()
        pix = self.pixels(0, 0, w, h)
        dark = lambda x, y: sum(pix[y * w + x]) < 600
        found = []
        for y in range(h // 2, h):
            x = 0
            while x < w:
                if not dark(x, y):
                    x += 1
                    continue
                start = x
                while x < w and dark(x, y):
                    x += 1
                if x - start < 40 or any(b[0] <= start < b[0] + b[2] for b in found):
                    continue
                bottom = next((yy for yy in range(y + 8, h)
                               if all(dark(xx, yy) for xx in range(start + 4, x - 4))), None)
                if bottom is not None:
                    found.append((start, y, x - start, bottom - y + 1))
        return sorted(found)

    def click_button(self, index):
        """Clicks the index-th button of buttons() (0: leftmost, -1: rightmost)."""
        x, y, w, h = self.buttons()[index]
        self.click(x + w // 2, y + h // 2)


class Game:
    """The real program on a desktop, with fresh folders and an optional settings file; extra_env
    adds to its environment, exe names another program than FARKLE_EXE (an installed copy), and
    folder the folders of an earlier game to start again with (its settings and data kept)."""

    def __init__(self, desktop, settings=None, extra_env=None, exe=None, folder=None):
        self.desktop = desktop
        self.folder = folder or tempfile.mkdtemp(prefix="game-", dir=desktop.folder)
        dirs = {k: os.path.join(self.folder, k) for k in ("home", "config", "tmp")}
        for d in dirs.values():
            os.makedirs(d, exist_ok=True)
        if settings:
            with open(os.path.join(dirs["config"], "BriskFarkle.ini"), "w") as f:
                f.write("[Info]\n" + "".join("%s=%s\n" % kv for kv in settings.items()))
        env = dict(desktop.env, HOME=dirs["home"], XDG_CONFIG_HOME=dirs["config"],
                   TMPDIR=dirs["tmp"], QT_QPA_PLATFORM="xcb")
        # The player's data (the record of games, scenery of one's own) goes where it goes
        # without $XDG_DATA_HOME: into the fresh home.
        env.pop("XDG_DATA_HOME", None)
        self.record_path = os.path.join(dirs["home"], ".local", "share", "tarnwick-farkle",
                                        "games.sqlite")
        env.pop("QT_SCALE_FACTOR", None)
        # Under the sanitizers, memory errors still end the program with a report; the leak check
        # at exit is left to the unit tests: with the audio and D-Bus threads of the real program
        # it reports leaks inside system libraries and now and then crashes its own tracer.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        env.update(extra_env or {})
        self.env = env
        self.scale = float(env.get("QT_SCALE_FACTOR", 1))
        self.log_path = os.path.join(self.folder, "output.txt")
        self.log = open(self.log_path, "a")
        self.proc = subprocess.Popen([exe or os.environ["FARKLE_EXE"]], env=env, stdout=self.log,
                                     stderr=subprocess.STDOUT)
        self.table = self.wait_window(TABLE, "the table window to be shown")
        self.activate(self.table)
        self.table.check_control_map()

    def write_sample_record(self, games, seed=11):
        """A record of real computer games (farkle-sample-record) where the program keeps the
        player's record of games."""
        data = self.env.get("XDG_DATA_HOME") or os.path.join(self.env["HOME"], ".local", "share")
        folder = os.path.join(data, "tarnwick-farkle")
        os.makedirs(folder, mode=0o700, exist_ok=True)
        subprocess.run([os.environ["FARKLE_SAMPLE_RECORD"], os.path.join(folder, "games.sqlite"),
                        str(games), str(seed)], check=True, stdout=subprocess.DEVNULL)

    # Finding windows
    def windows(self, title):
        """Every top-level window of this program with this exact title."""
        out = self.desktop.x("xdotool", "search", "--all", "--pid", str(self.proc.pid),
                             "--name", "^" + ere_escape(title) + "$", check=False)
        return [Window(self.desktop, w, FORMS.get(title), self.scale) for w in out.split()]

    def window(self, title):
        found = self.windows(title)
        return found[0] if found else None

    def shown(self, title):
        """The viewable window with this title, or None."""
        return next((w for w in self.windows(title) if w.viewable()), None)

    def wait(self, condition, what, timeout=TIMEOUT):
        """As wait_until, and fails at once when the program ends meanwhile."""
        def check():
            value = condition()
            if not value and not self.running():
                raise AssertionError("the program ended (exit code %s) while waiting for %s"
                                     % (self.proc.returncode, what))
            return value
        return wait_until(check, what, timeout)

    def wait_window(self, title, what=None):
        """Waits until a window with this title is viewable; returns it."""
        return self.wait(lambda: self.shown(title), what or "window %r" % title)

    def popup(self):
        """A viewable menu popup of this program, or None."""
        out = self.desktop.x("xdotool", "search", "--all", "--pid", str(self.proc.pid), "--onlyvisible",
                             "--name", "^$", check=False)
        return next((w for w in (Window(self.desktop, i) for i in out.split())
                     if w.override_redirect() and w.viewable() and w.client_rect()[2] > 1),
                    None)

    def wait_gone(self, title):
        self.wait(lambda: not self.shown(title), "window %r to go" % title)

    def activate(self, window):
        self.desktop.x("xdotool", "windowactivate", "--sync", window.id, check=False)
        wait_until(lambda: self.active() == window.id, "%r to be active" % window)

    def active(self):
        return self.desktop.x("xdotool", "getactivewindow", check=False).strip()

    # Input
    def key(self, *keys):
        """Presses and releases each key (xdotool names: F2, Escape, r, KP_0, ...)."""
        self.desktop.x("xdotool", "key", "--delay", "30", *keys)

    def key_down(self, key):
        self.desktop.x("xdotool", "keydown", key)

    def key_up(self, key):
        self.desktop.x("xdotool", "keyup", key)

    # The table's controls
    def menu_bar_height(self):
        return self.table.control("menuBar")[3]

    def click_table(self, name):
        self.table.click_control(name)

    # The program's life
    def running(self):
        return self.proc.poll() is None

    def mapped_libraries(self):
        """The files of the shared libraries the program has loaded, from /proc."""
        with open("/proc/%d/maps" % self.proc.pid) as maps:
            fields = (line.split(None, 5) for line in maps)
            return {f[5].strip() for f in fields if len(f) == 6 and ".so" in f[5]}

    def wait_ended(self, timeout=TIMEOUT):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end within %.0f s" % timeout)

    def output(self):
        """What the program wrote on its standard output and error."""
        if not self.log.closed:
            self.log.flush()
        with open(self.log_path) as f:
            return f.read()

    def close(self):
        if self.running():
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()


# Buttons and controls of the table, by objectName.
ROLL = "cmdRoll"
PASS = "cmdPassDice"
EXIT = "cmdExit"
OPTIONS_BUTTON = "cmdOptions"
SCENERY_BUTTON = "cmdSkins"


def roll_die(i):
    """The die picture of roll-tray slot i (0..5)."""
    return "Picture1_%d" % i


def die_face(window, slot):
    """The pixels of a die picture (roll_die(slot), or the held tray's by its own name) above the
    dotted line that marks the die with the keyboard's focus."""
    name = roll_die(slot) if isinstance(slot, int) else slot
    x, y, w, h = window.control(name)
    return window.pixels(x, y, w, h * 3 // 4)


def button_enabled(game, button):
    """Whether a table button is enabled, read from the screen: its label is drawn in black."""
    dark = sum(1 for r, g, b in game.table.control_pixels(button) if r + g + b < 120)
    return dark > 20


class DesktopTest(unittest.TestCase):
    """A test case with a desktop for its module and a fresh game for each test."""

    desktop = None  # set by main(): one desktop for every test of the module
    settings = None

    def setUp(self):
        self.game = None

    def start_game(self, settings=None, **options):
        """The program with these settings (or the class's); options as Game takes them."""
        self.game = Game(self.desktop, settings if settings is not None else self.settings,
                         **options)
        return self.game

    def tearDown(self):
        # The screen as the test left it; run() keeps the picture only when the test failed.
        self.desktop.screenshot(self.shot_path())
        if self.game:
            self.game.close()

    def shot_path(self):
        folder = os.environ.get("FARKLE_E2E_ARTIFACTS", os.path.abspath("e2e-artifacts"))
        os.makedirs(folder, exist_ok=True)
        return os.path.join(folder, self.id().split(".", 1)[-1] + ".png")

    def run(self, result=None):
        result = result or self.defaultTestResult()
        problems = len(result.failures) + len(result.errors)
        super().run(result)
        shot = self.shot_path()
        if len(result.failures) + len(result.errors) > problems:
            print("\nscreenshot: %s" % shot, file=sys.stderr)
            if self.game:
                print("program output:\n" + self.game.output(), file=sys.stderr)
        elif os.path.exists(shot):
            os.remove(shot)
        return result


def main(width=1024, height=768):
    """Runs the tests of the calling module on a screen of this size; skips them all when X
    cannot start here."""
    missing = [t for t in TOOLS if not shutil.which(t)]
    if missing:
        print("e2e: missing tools: %s (scripts/install-deps.sh installs them)" % " ".join(missing))
        sys.exit(1)
    for variable in ("FARKLE_EXE", "FARKLE_CONTROL_MAP"):
        if not os.environ.get(variable):
            print("e2e: %s must name a program (see the top of desktop.py)" % variable)
            sys.exit(1)
    try:
        DesktopTest.desktop = Desktop(width, height)
    except OSError as e:
        print("e2e: SKIPPED, an X server cannot be started here (%s)" % e)
        sys.exit(SKIP)
    try:
        program = unittest.main(module="__main__", verbosity=2, exit=False)
    finally:
        DesktopTest.desktop.close()
    sys.exit(0 if program.result.wasSuccessful() else 1)
