#!/usr/bin/python3
# Drives a running program through the desktop accessibility bus (AT-SPI), the
# way a screen reader does. Used by the end-to-end tests (atspi.h).
#   atspi_driver.py tree PID            the accessible tree, one object a line:
#                                       depth, role, name, states, interfaces
#   atspi_driver.py press PID ROLE NAME runs the first action of the object
#   atspi_driver.py settext PID ROLE NAME TEXT
#                                       replaces its text through EditableText
#   atspi_driver.py text PID ROLE NAME  prints its text through Text
#   atspi_driver.py actions PID ROLE NAME
#                                       its actions, one a line: name, key binding
#   atspi_driver.py do PID ROLE NAME ACTION
#                                       runs the action of that name
#   atspi_driver.py states PID ROLE NAME
#                                       its states, comma-separated
#   atspi_driver.py watchfocus PID SECONDS
#                                       prints "ready", then for SECONDS every
#                                       object of the program that gains the
#                                       focus: role, name, and "tree" when it
#                                       is its parent's child (else "hidden")
# ROLE is AT-SPI's role name ("push button", "text"); NAME the accessible
# name. Waits up to 10 s for the program and the object to appear. Exit code
# 0 on success, 1 when the object or the interface is missing.
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue
    return None


def walk(node, depth=0):
    yield depth, node
    try:
        count = node.get_child_count()
    except GLib.Error:
        return
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    states = node.get_state_set().get_states()
    state_names = sorted(Atspi.StateType(s).value_nick for s in states)
    interfaces = sorted(node.get_interfaces())
    return "%s\t%s\t%s\t%s" % (
        node.get_role_name(),
        node.get_name(),
        ",".join(state_names),
        ",".join(interfaces),
    )


def find(pid, role, name, timeout=10.0):
    deadline = time.monotonic() + timeout
    while True:
        app = application(pid)
        if app is not None:
            for _, node in walk(app):
                try:
                    if node.get_role_name() == role and node.get_name() == name:
                        return node
                except GLib.Error:
                    continue
        if time.monotonic() > deadline:
            return None
        time.sleep(0.1)


def watch_focus(pid, seconds):
    def on_focus(event):
        try:
            if event.detail1 == 1 and event.source.get_process_id() == pid:
                source = event.source
                place = "tree" if source.get_index_in_parent() >= 0 else "hidden"
                print("%s\t%s\t%s" % (source.get_role_name(), source.get_name(), place),
                      flush=True)
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")
    print("ready", flush=True)
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()
    listener.deregister("object:state-changed:focused")
    return 0


def main(argv):
    command, pid = argv[1], int(argv[2])
    if command == "tree":
        deadline = time.monotonic() + 10.0
        app = application(pid)
        while app is None and time.monotonic() < deadline:
            time.sleep(0.1)
            app = application(pid)
        if app is None:
            print("no application with pid %d on the bus" % pid, file=sys.stderr)
            return 1
        for depth, node in walk(app):
            print("%d\t%s" % (depth, describe(node)))
        return 0
    if command == "watchfocus":
        return watch_focus(pid, float(argv[3]))
    role, name = argv[3], argv[4]
    node = find(pid, role, name)
    if node is None:
        print("no %s named %r" % (role, name), file=sys.stderr)
        return 1
    if command == "press":
        action = node.get_action_iface()
        if action is None or action.get_n_actions() == 0:
            print("%s %r has no action" % (role, name), file=sys.stderr)
            return 1
        return 0 if action.do_action(0) else 1
    if command == "settext":
        editable = node.get_editable_text_iface()
        if editable is None:
            print("%s %r has no EditableText" % (role, name), file=sys.stderr)
            return 1
        return 0 if editable.set_text_contents(argv[5]) else 1
    if command == "text":
        text = node.get_text_iface()
        if text is None:
            print("%s %r has no Text" % (role, name), file=sys.stderr)
            return 1
        print(text.get_text(0, text.get_character_count()))
        return 0
    if command in ("actions", "do"):
        action = node.get_action_iface()
        names = [] if action is None else [action.get_action_name(i)
                                           for i in range(action.get_n_actions())]
        if command == "actions":
            for i, n in enumerate(names):
                print("%s\t%s" % (n, action.get_key_binding(i)))
            return 0
        if argv[5] not in names:
            print("%s %r has no action %r (%s)" % (role, name, argv[5], names), file=sys.stderr)
            return 1
        return 0 if action.do_action(names.index(argv[5])) else 1
    if command == "states":
        print(describe(node).split("\t")[2])
        return 0
    print("unknown command %s" % command, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
