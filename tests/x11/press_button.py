#!/usr/bin/python3
"""Presses a button of a running program over the accessibility bus, as a screen reader
would: press_button.py APPLICATION BUTTON_NAME [ROLE] (ROLE by default "push button";
"menu item" for a menu's). Exit status 1 when it is not found."""
import sys
import time

import pyatspi


def find(node, role, name, depth=0):
    if depth > 40 or node is None:
        return None
    try:
        if node.getRoleName() == role and node.name == name:
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), role, name, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def main():
    application, button_name = sys.argv[1], sys.argv[2]
    role = sys.argv[3] if len(sys.argv) > 3 else "push button"
    deadline = time.time() + 10
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == application:
                button = find(app, role, button_name)
                if button is not None:
                    button.queryAction().doAction(0)
                    return 0
        time.sleep(0.2)
    print(f"no button {button_name!r} in {application!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
