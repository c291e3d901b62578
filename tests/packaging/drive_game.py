#!/usr/bin/python3
"""Plays the installed game the way a player does, on the X server of
end_to_end.sh: types a name, closes the welcome, buys a computer in the shop,
saves the game and quits through the Файл menu, with real key presses and mouse clicks
(xdotool). It finds what to click, and reads what the game shows, through
the desktop's accessibility bus, as a screen reader would: that is also the
proof that the game's controls are named for one.

    drive_game.py EXEC_LINE WORK_DIR
"""
import os
import shlex
import subprocess
import sys
import time

import dbus

ACCESSIBLE = 'org.a11y.atspi.Accessible'
COMPONENT = 'org.a11y.atspi.Component'
STATE_SHOWING = 25
ROOT = '/org/a11y/atspi/accessible/root'
PATIENCE = 60.0  # seconds; a sanitizer build on a busy machine is slow, never wrong


def fail(message):
    print('FAILED: ' + message, flush=True)
    sys.exit(1)


def step(message):
    print('-- ' + message, flush=True)


class Node:
    def __init__(self, bus, name, path):
        self.bus = bus
        self.obj = bus.get_object(name, path, introspect=False)

    def prop(self, name):
        return self.obj.Get(ACCESSIBLE, name, dbus_interface='org.freedesktop.DBus.Properties')

    @property
    def name(self):
        return str(self.prop('Name'))

    @property
    def role(self):
        return str(self.obj.GetRoleName(dbus_interface=ACCESSIBLE))

    @property
    def showing(self):
        states = self.obj.GetState(dbus_interface=ACCESSIBLE)
        return bool(states[0] & (1 << STATE_SHOWING))

    def children(self):
        return [Node(self.bus, str(n), str(p)) for n, p in self.obj.GetChildren(dbus_interface=ACCESSIBLE)]

    def extents(self):
        x, y, w, h = self.obj.GetExtents(dbus.UInt32(0), dbus_interface=COMPONENT)  # screen coordinates
        return int(x), int(y), int(w), int(h)


def a11y_bus():
    session = dbus.SessionBus()
    launcher = session.get_object('org.a11y.Bus', '/org/a11y/bus')
    # What a screen reader does as it starts: tell the desktop one is listening.
    launcher.Set('org.a11y.Status', 'IsEnabled', dbus.Boolean(True),
                 dbus_interface='org.freedesktop.DBus.Properties')
    address = launcher.GetAddress(dbus_interface='org.a11y.Bus')
    return dbus.bus.BusConnection(str(address))


def walk(node, depth=0):
    """Every node on the screen under `node`, depth first."""
    try:
        if depth and not node.showing:
            return
        yield node
        for child in node.children():
            yield from walk(child, depth + 1)
    except dbus.DBusException:
        return  # a control went away while we looked


def wait_for(what, probe, timeout=PATIENCE):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = probe()
        except dbus.DBusException:
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail('waited in vain for ' + what)


def find(root, role, name):
    for n in walk(root):
        try:
            if n.role == role and n.name == name:
                return n
        except dbus.DBusException:
            continue
    return None


def window(app, name, roles=('frame', 'dialog')):
    for w in app.children():
        try:
            if w.role in roles and w.name == name and w.showing:
                return w
        except dbus.DBusException:
            continue
    return None


PRESSED_OR_TYPED = ('push button', 'text', 'entry', 'menu item', 'menu', 'check box', 'radio button',
                    'combo box', 'list', 'page tab', 'link')


def expect_named(window_node, what):
    """What a screen reader meets on a window: every control it can press or type into has a name."""
    nameless = []
    for n in walk(window_node):
        try:
            if n.role in PRESSED_OR_TYPED and not n.name.strip():
                nameless.append(n.role)
        except dbus.DBusException:
            continue
    if nameless:
        fail('%s: nameless %s' % (what, ', '.join(nameless)))


def xdotool(*args):
    subprocess.run(['xdotool', *args], check=True)


def click(node, what):
    x, y, w, h = node.extents()
    if w <= 0 or h <= 0:
        fail(what + ' has no place on the screen')
    xdotool('mousemove', '--sync', str(x + w // 2), str(y + h // 2))
    xdotool('click', '1')


def main():
    exec_line, work = sys.argv[1], sys.argv[2]
    bus = a11y_bus()
    registry = Node(bus, 'org.a11y.atspi.Registry', ROOT)

    step('starting ' + exec_line + ' from ' + os.getcwd())
    log = open(os.path.join(work, 'game.log'), 'w')
    game = subprocess.Popen(shlex.split(exec_line), stdout=log, stderr=subprocess.STDOUT)
    try:
        play(registry, game)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
        log.close()
        with open(os.path.join(work, 'game.log')) as f:
            text = f.read().strip()
        if text:
            print('the game said:\n' + text, flush=True)
    if game.returncode != 0:
        fail('the game ended with exit code %d' % game.returncode)


def play(registry, game):
    def app_node():
        for a in registry.children():
            try:
                if a.name == 'Битоплав':
                    return a
            except dbus.DBusException:
                pass
        return None

    app = wait_for('the game on the accessibility bus', app_node)
    main = wait_for('the name entry', lambda: window(app, 'Nerovox: The Computer Game!'))

    expect_named(main, 'the name entry')
    step('typing a name')
    name_box = wait_for('the name box', lambda: find(main, 'text', 'Введите своё имя'))
    click(name_box, 'the name box')
    xdotool('type', '--delay', '60', 'Vasya')
    xdotool('key', 'Return')

    step('closing the welcome')
    welcome = wait_for('the welcome', lambda: window(app, 'Добро пожаловать в игру Nerovox: TCG!'))
    # The keyboard's way: the welcome opens on "Okey", and Enter presses it.
    wait_for('"Okey"', lambda: find(welcome, 'push button', 'Okey'))
    xdotool('key', 'Return')
    main = wait_for('the game screen', lambda: window(app, 'Битоплав Vasya'))
    wait_for('the welcome to close', lambda: window(app, 'Добро пожаловать в игру Nerovox: TCG!') is None)
    if not find(main, 'label', '250$'):
        fail('the game screen does not show 250$')
    expect_named(main, 'the game screen')

    step('going shopping')
    shop = None
    for attempt in range(12):
        activity = wait_for('"Компьютерные дела"', lambda: find(main, 'push button', 'Компьютерные дела'))
        click(activity, '"Компьютерные дела"')

        def outcome():
            s = window(app, 'Компьютерные дела', roles=('dialog',))
            if s:
                return ('shop', s)
            n = window(app, 'Поиск предложений закончен', roles=('dialog',))
            return ('nothing', n) if n else None

        kind, dialog = wait_for('the offer search to end', outcome)
        if kind == 'shop':
            shop = dialog
            break
        step('nothing found this time; searching again')
        click(wait_for('"Выход"', lambda: find(dialog, 'push button', 'Выход')), '"Выход"')
        wait_for('the search to close', lambda: window(app, 'Поиск предложений закончен', roles=('dialog',)) is None)
    if not shop:
        fail('the offer search never found the shop')

    expect_named(shop, 'the shop')
    step('buying a computer')
    buy = wait_for('"Купить компьютер"', lambda: find(shop, 'push button', 'Купить компьютер'))
    click(buy, '"Купить компьютер"')
    wait_for('the computer on the game screen', lambda: find(main, 'label', 'Pentium 100'))
    wait_for('the money after the purchase', lambda: find(main, 'label', '118$'))
    click(wait_for('"Вернуться"', lambda: find(shop, 'push button', 'Вернуться')), '"Вернуться"')
    wait_for('the shop to close', lambda: window(app, 'Компьютерные дела', roles=('dialog',)) is None)

    def menu_item(name):
        for w in walk(app):
            try:
                if w.role == 'menu item' and w.name == name and w.showing:
                    return w
            except dbus.DBusException:
                pass
        return None

    def open_file_menu():
        file_menu = wait_for('the Файл menu', lambda: find(main, 'menu', 'Файл') or find(main, 'menu item', 'Файл'))
        click(file_menu, 'the Файл menu')

    step('saving the game')
    open_file_menu()
    click(wait_for('"Сохранить игру" in the menu', lambda: menu_item('Сохранить игру')), '"Сохранить игру"')
    wait_for('the save dialog', lambda: window(app, 'Сохранить игру', roles=('dialog', 'file chooser')))
    # The name box has the focus with the proposed name selected: typing replaces it.
    xdotool('type', '--delay', '30', os.path.join(os.environ['HOME'], 'game'))
    xdotool('key', 'Return')
    wait_for('the notice of the save', lambda: find(main, 'label', 'Вам повезло - игра '))
    if not os.path.isfile(os.path.join(os.environ['HOME'], 'game.sav')):
        fail('no game.sav after saving')

    step('quitting through the menu')
    open_file_menu()
    click(wait_for('"Выход" in the menu', lambda: menu_item('Выход')), '"Выход"')
    deadline = time.monotonic() + PATIENCE
    while game.poll() is None and time.monotonic() < deadline:
        time.sleep(0.2)
    if game.poll() is None:
        fail('the game did not end after Файл / Выход')
    step('the game ended')


if __name__ == '__main__':
    main()
