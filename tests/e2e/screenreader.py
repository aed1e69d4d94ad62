"""A small screen reader for the end-to-end suites: an AT-SPI client (pyatspi, from Debian's
python3-pyatspi) on the desktop's own session bus. A program started with A11Y_ON in its
environment (Qt's accessibility forced on) shows its windows to it."""

import os
import re
import time

from desktop import TIMEOUT

A11Y_ON = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}


def listen_on(desktop):
    """Gives the desktop a session bus, and this process (the client) the desktop's display and
    bus; call before the first ScreenReader and before starting a program."""
    desktop.start_session_bus()
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = desktop.env["DBUS_SESSION_BUS_ADDRESS"]
    os.environ["DISPLAY"] = desktop.display


class ScreenReader:
    """An AT-SPI client: what live regions say (text inserted) and names that change, in the
    order they arrive, and the program's accessible objects read by their names.

    With ask=False it takes what live regions say from the events alone and asks the program
    nothing about them (no role, no names that change): a client that asks about every event
    waits in line behind its own questions whenever the program is slow to answer."""

    def __init__(self, ask=True):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.heard = []  # (kind, role, text) in order: "said", "name", or "read" by a test
        self.listened = 0  # how much of heard wait_said has looked through
        if ask:
            pyatspi.Registry.registerEventListener(
                self._event, "object:text-changed:insert",
                "object:property-change:accessible-name")
        else:
            pyatspi.Registry.registerEventListener(self._said, "object:text-changed:insert")

    def _said(self, event):
        self.heard.append(("said", "", str(event.any_data)))

    def _event(self, event):
        try:
            role = event.source.getRoleName()
            if event.type.startswith("object:text-changed:insert"):
                self.heard.append(("said", role, str(event.any_data)))
            else:
                self.heard.append(("name", role, event.source.name))
        except Exception as e:  # an object gone meanwhile
            self.heard.append(("lost", "", str(e)))

    def pump(self):
        while self.context.iteration(False):
            pass

    def wait(self, condition, what, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("timed out after %.0f s waiting for %s; heard:\n%s"
                                     % (timeout, what, self.transcript()))
            time.sleep(0.02)

    def wait_said(self, pattern, timeout=TIMEOUT):
        """The next text said (after what was waited for before) that matches pattern."""
        def find():
            while self.listened < len(self.heard):
                kind, _, text = self.heard[self.listened]
                self.listened += 1
                if kind == "said" and re.search(pattern, text):
                    return text
            return None
        return self.wait(find, "to hear %r" % pattern, timeout)

    def app(self, name, pid=None):
        """The application of this name (and of this process, when given)."""
        def find():
            desktop = self.pyatspi.Registry.getDesktop(0)
            return next((a for a in desktop if a is not None and a.name == name
                         and (pid is None or a.get_process_id() == pid)), None)
        return self.wait(find, "the application %r on the accessibility bus" % name)

    def find_all(self, root, predicate):
        return self.pyatspi.findAllDescendants(root, predicate)

    def transcript(self):
        return "\n".join("%-5s %-12s %s" % entry for entry in self.heard)

    def text_of(self, accessible):
        """The whole text of an object that has text (a help page, a line edit)."""
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
