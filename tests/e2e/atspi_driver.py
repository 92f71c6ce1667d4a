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
#   atspi_driver.py watch PID SECONDS EVENT...
#                                       as watchfocus, for the AT-SPI event
#                                       types given ("object:state-changed:
#                                       focused", "object:text-changed"...):
#                                       type, detail1, role, name, place
#   atspi_driver.py table PID ROLE NAME its Table: "name", "caption", then one
#                                       "header" line per column (index,
#                                       name, description) and one "cell"
#                                       line per cell (row, column, name,
#                                       states)
#   atspi_driver.py cell PID ROLE NAME ROW COLUMN ACTION
#                                       runs that action of the table's cell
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
    interfaces = sorted(node.get_interfaces())
    return "%s\t%s\t%s\t%s" % (
        node.get_role_name(),
        node.get_name(),
        states_of(node),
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


def place_of(source):
    return "tree" if source.get_index_in_parent() >= 0 else "hidden"


def watch(pid, seconds, types):
    def on_event(event):
        try:
            source = event.source
            if source.get_process_id() != pid:
                return
            print("%s\t%d\t%s\t%s\t%s" % (event.type, event.detail1, source.get_role_name(),
                                            source.get_name(), place_of(source)), flush=True)
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(on_event)
    for t in types:
        listener.register(t)
    print("ready", flush=True)
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()
    for t in types:
        listener.deregister(t)
    return 0


def states_of(node):
    return ",".join(sorted(Atspi.StateType(s).value_nick
                           for s in node.get_state_set().get_states()))


def print_table(node):
    table = node.get_table_iface()
    if table is None:
        print("%s %r has no Table" % (node.get_role_name(), node.get_name()), file=sys.stderr)
        return 1
    print("name\t%s" % node.get_name())
    caption = table.get_caption()
    print("caption\t%s" % ("" if caption is None else caption.get_name()))
    for c in range(table.get_n_columns()):
        header = table.get_column_header(c)
        print("header\t%d\t%s\t%s" % (c, "" if header is None else header.get_name(),
                                       table.get_column_description(c)))
    for r in range(table.get_n_rows()):
        for c in range(table.get_n_columns()):
            cell = table.get_accessible_at(r, c)
            print("cell\t%d\t%d\t%s\t%s" % (r, c, cell.get_name(), states_of(cell)))
    return 0


def run_action(node, name):
    action = node.get_action_iface()
    names = [] if action is None else [action.get_action_name(i)
                                       for i in range(action.get_n_actions())]
    if name not in names:
        print("%s %r has no action %r (%s)" % (node.get_role_name(), node.get_name(), name,
                                                names), file=sys.stderr)
        return 1
    return 0 if action.do_action(names.index(name)) else 1


def watch_focus(pid, seconds):
    def on_focus(event):
        try:
            if event.detail1 == 1 and event.source.get_process_id() == pid:
                source = event.source
                print("%s\t%s\t%s" % (source.get_role_name(), source.get_name(),
                                      place_of(source)),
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
    if command == "watch":
        return watch(pid, float(argv[3]), argv[4:])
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
    if command == "actions":
        action = node.get_action_iface()
        for i in range(0 if action is None else action.get_n_actions()):
            print("%s\t%s" % (action.get_action_name(i), action.get_key_binding(i)))
        return 0
    if command == "do":
        return run_action(node, argv[5])
    if command == "states":
        print(states_of(node))
        return 0
    if command == "table":
        return print_table(node)
    if command == "cell":
        table = node.get_table_iface()
        if table is None:
            print("%s %r has no Table" % (role, name), file=sys.stderr)
            return 1
        cell = table.get_accessible_at(int(argv[5]), int(argv[6]))
        if cell is None:
            print("no cell at %s, %s" % (argv[5], argv[6]), file=sys.stderr)
            return 1
        return run_action(cell, argv[7])
    print("unknown command %s" % command, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
