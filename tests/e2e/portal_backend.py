#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
"""A stand-in for a desktop's portal backend, for xdg-desktop-portal to pass PickColor to.

    portal_backend.py BUS_NAME MODE_FILE LOG_FILE

It owns BUS_NAME on the session bus and offers org.freedesktop.impl.portal.Screenshot (version 2)
and org.freedesktop.impl.portal.Access, without which the frontend offers no Screenshot. Each
PickColor reads MODE_FILE, appends "PickColor PARENT_WINDOW" to LOG_FILE, and answers as the mode
says; "hang" never answers.
"""

import math
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

PATH = "/org/freedesktop/portal/desktop"
SCREENSHOT = "org.freedesktop.impl.portal.Screenshot"
ACCESS = "org.freedesktop.impl.portal.Access"
PROPERTIES = "org.freedesktop.DBus.Properties"


def colour(red, green, blue):
    return {"color": dbus.Struct((dbus.Double(red), dbus.Double(green), dbus.Double(blue)),
                                 signature="ddd")}


# Response code and results for each mode.
ANSWERS = {
    "colour": (0, colour(0.2, 0.5, 0.9)),
    "other colour": (0, colour(1.0, 0.0, 0.25)),
    "cancel": (1, {}),
    "cannot": (2, {}),
    "no colour": (0, {}),
    "out of range": (0, colour(1.5, 0.0, 0.0)),
    "negative": (0, colour(0.5, -0.1, 0.5)),
    "nan": (0, colour(math.nan, 0.0, 0.0)),
}


class Backend(dbus.service.Object):
    def __init__(self, bus, mode_file, log_file):
        super().__init__(bus, PATH)
        self.mode_file, self.log_file = mode_file, log_file
        self.hanging = []  # replies never sent, kept so that nothing answers them

    @dbus.service.method(SCREENSHOT, in_signature="ossa{sv}", out_signature="ua{sv}",
                         async_callbacks=("reply", "error"))
    def PickColor(self, handle, app_id, parent_window, options, reply, error):
        with open(self.mode_file) as f:
            mode = f.read().strip()
        with open(self.log_file, "a") as f:
            f.write(f"PickColor {parent_window}\n")
        if mode == "hang":
            self.hanging.append(reply)
            return
        response, results = ANSWERS[mode]
        reply(dbus.UInt32(response), dbus.Dictionary(results, signature="sv"))

    @dbus.service.method(SCREENSHOT, in_signature="ossa{sv}", out_signature="ua{sv}")
    def Screenshot(self, handle, app_id, parent_window, options):
        return dbus.UInt32(2), dbus.Dictionary({}, signature="sv")

    @dbus.service.method(ACCESS, in_signature="osssssa{sv}", out_signature="ua{sv}")
    def AccessDialog(self, handle, app_id, parent_window, title, subtitle, body, options):
        return dbus.UInt32(2), dbus.Dictionary({}, signature="sv")

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.GetAll(interface)[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"version": dbus.UInt32(2)} if interface == SCREENSHOT else {}


def main():
    name, mode_file, log_file = sys.argv[1:4]
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    backend = Backend(bus, mode_file, log_file)
    owned = dbus.service.BusName(name, bus, do_not_queue=True)
    loop = GLib.MainLoop()
    # Gone with the bus.
    bus.add_signal_receiver(loop.quit, signal_name="Disconnected",
                            dbus_interface="org.freedesktop.DBus.Local")
    loop.run()
    del backend, owned


if __name__ == "__main__":
    main()
