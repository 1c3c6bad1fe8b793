# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

"""Reading a running tintaro the way a screen reader does: through AT-SPI, on buses of its own.

A script calls reexec_on_private_bus() before its X server starts: that runs the script again
under dbus-run-session, so that the accessibility bus, the program and pyatspi meet on a session
bus no desktop shares. Once the X server runs, start_bus() starts the accessibility bus for it and
only then imports pyatspi, whose import connects to that bus.
"""

import importlib
import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import warnings

import x11

BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
ON_PRIVATE_BUS = "TINTARO_E2E_PRIVATE_BUS"

# Qt only talks to the accessibility bus when a screen reader says it runs, or when told to.
APP_ENV = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

pyatspi = None  # the module, once start_bus() has imported it


def bus_launcher():
    return next((path for path in BUS_LAUNCHERS if os.access(path, os.X_OK)), None)


def missing():
    """The names of what AT-SPI needs and is not installed; empty when it can be used."""
    gone = []
    if shutil.which("dbus-run-session") is None:
        gone.append("dbus-run-session")
    if bus_launcher() is None:
        gone.append("at-spi-bus-launcher")
    if importlib.util.find_spec("pyatspi") is None:
        gone.append("pyatspi")
    return gone


def reexec_on_private_bus():
    if os.environ.get(ON_PRIVATE_BUS) == "1":
        # dbus-run-session is the parent now. Should it be killed, stop too, so the clean-up runs.
        x11.die_with_parent(signal.SIGTERM)()
        return
    os.environ[ON_PRIVATE_BUS] = "1"
    sys.stdout.flush()
    sys.stderr.flush()
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])


def start_bus():
    """Starts the accessibility bus for the session's display; programs started later use it."""
    global pyatspi
    session = x11.session
    log = session.stack.enter_context(open(os.path.join(session.root, "a11y-bus.log"), "w+b"))
    proc = subprocess.Popen([bus_launcher(), "--launch-immediately"], env=session.env,
                            stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                            preexec_fn=x11.die_with_parent(signal.SIGTERM))
    session.stack.callback(x11.stop, proc)

    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def call(name, path, interface, method, args, reply):
        return bus.call_sync(name, path, interface, method, args, GLib.VariantType(reply),
                             Gio.DBusCallFlags.NO_AUTO_START, 2000, None).unpack()[0]

    # Asking before the launcher owns its name would have D-Bus start a second one, without the
    # display.
    def launched():
        if proc.poll() is not None:
            log.seek(0)
            raise AssertionError(f"at-spi-bus-launcher exited with {proc.returncode}: "
                                 f"{log.read().decode(errors='replace')[-2000:]}")
        return call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                    "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), "(b)")
    x11.wait_for("the accessibility bus launcher", launched)
    address = call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, "(s)")
    # Named outright for pyatspi, so that it cannot find a desktop's own bus through some X
    # server. Not for the program: Qt 6.4 connects to a bus named this way before its bridge
    # listens, and the program then never shows up. It asks org.a11y.Bus, which is ours.
    os.environ["AT_SPI_BUS_ADDRESS"] = address
    pyatspi = importlib.import_module("pyatspi")


def pump():
    """Delivers the events that have arrived to the listeners."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, timeout=15.0):
    """x11.wait_for, delivering events before each try."""
    def pumped():
        pump()
        return probe()
    return x11.wait_for(what, pumped, timeout)


def window_of(app, timeout=20.0):
    """The top-level accessible of a running App, once it has registered on the bus."""
    # pyatspi calls libatspi functions that libatspi itself has deprecated; that is no news to a
    # test. Set here, because the test runner resets the filters before each test class.
    warnings.filterwarnings("ignore", category=DeprecationWarning, module=r"pyatspi\.")
    def registered():
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == app.proc.pid:
                return application
        return None
    application = wait_for("tintaro to register on the accessibility bus", registered, timeout)
    return wait_for("its window to appear on the accessibility bus",
                    lambda: next((c for c in application if c is not None), None), timeout)


def children(window):
    return [child for child in window if child is not None]


def named(window, name):
    """The one child called `name`."""
    found = [child for child in children(window) if child.name == name]
    if len(found) != 1:
        raise AssertionError(f"{len(found)} accessibles named {name!r}, expected 1")
    return found[0]


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def focused(window):
    return [child.name for child in children(window)
            if child.getState().contains(pyatspi.STATE_FOCUSED)]


def related(accessible, relation):
    """The targets of one relation type."""
    return [r.getTarget(i) for r in accessible.getRelationSet()
            if r.getRelationType() == relation for i in range(r.getNTargets())]


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def label_beside(window, control):
    """The label on the control's row just right of it: how a sighted user pairs them."""
    left, top, width, height = extents(control)
    middle = top + height / 2
    beside = []
    for child in children(window):
        if child.getRoleName() == "label":
            x, y, w, h = extents(child)
            if y <= middle <= y + h and x >= left + width:
                beside.append((x, child))
    if not beside:
        raise AssertionError(f"no label beside {control.name!r}")
    return min(beside, key=lambda pair: pair[0])[1]


class Events:
    """Records the events of the given types, as (type, name of the source)."""

    def __init__(self, *types):
        self.types = types
        self.seen = []
        pyatspi.Registry.registerEventListener(self._record, *types)

    def _record(self, event):
        self.seen.append((event.type, event.source.name if event.source else None))

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, *self.types)
