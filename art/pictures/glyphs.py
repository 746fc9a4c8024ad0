"""Pictures of keys, mouse buttons and pad controls, named as the bindings name them."""

from string import ascii_uppercase, digits

from kit.canvas import Canvas, polar
from kit.files import write_texture

SIZE = 96
LIGHT, DARK, DIM = (232, 227, 214, 255), (30, 29, 28, 255), (96, 93, 88, 255)
GREEN, RED, BLUE, YELLOW, PINK = (
    (*rgb, 255) for rgb in ((120, 196, 130), (226, 106, 96), (120, 160, 230), (230, 200, 96), (220, 146, 200))
)

KEYS = {
    "None": "",
    "Space": "Space",
    "Enter": "Enter",
    "Tab": "Tab",
    "Backquote": "`",
    "Quote": "'",
    "Semicolon": ";",
    "Comma": ",",
    "Period": ".",
    "Slash": "/",
    "Backslash": "\\",
    "LeftBracket": "[",
    "RightBracket": "]",
    "Minus": "-",
    "Equals": "=",
    "LeftShift": "Shift",
    "RightShift": "Right Shift",
    "LeftAlt": "Alt",
    "RightAlt": "Right Alt",
    "LeftCtrl": "Ctrl",
    "RightCtrl": "Right Ctrl",
    "LeftMeta": "Meta",
    "RightMeta": "Right Meta",
    "ContextMenu": "Menu",
    "Escape": "Esc",
    "LeftArrow": "←",
    "RightArrow": "→",
    "UpArrow": "↑",
    "DownArrow": "↓",
    "Backspace": "Back space",
    "PageDown": "Page Down",
    "PageUp": "Page Up",
    "Home": "Home",
    "End": "End",
    "Insert": "Ins",
    "Delete": "Del",
    "CapsLock": "Caps Lock",
    "NumLock": "Num Lock",
    "PrintScreen": "Print",
    "ScrollLock": "Scroll Lock",
    "Pause": "Pause",
    "NumpadEnter": "Num Enter",
    "NumpadDivide": "Num /",
    "NumpadMultiply": "Num *",
    "NumpadPlus": "Num +",
    "NumpadMinus": "Num -",
    "NumpadPeriod": "Num .",
    "NumpadEquals": "Num =",
    "IMESelected": "IME",
    **{letter: letter for letter in ascii_uppercase},
    **{f"Digit{digit}": digit for digit in digits},
    **{f"Numpad{digit}": f"Num {digit}" for digit in digits},
    **{f"F{number}": f"F{number}" for number in range(1, 13)},
    **{f"OEM{number}": f"OEM {number}" for number in range(1, 6)},
}


def plate(left, top, right, bottom, radius):
    pen = Canvas(SIZE).box(left, top, right, bottom, radius, LIGHT)
    return pen.box(left + 4, top + 4, right - 4, bottom - 4, radius - 4, DARK)


def key(label):
    pen, lines = plate(3, 3, 97, 97, 15), label.split()
    for index, line in enumerate(lines):
        height = min(60 if len(lines) == 1 else 32, 116 / max(map(len, lines)))
        pen.text(50, 50 + (index - (len(lines) - 1) / 2) * height * 1.1, line, height, LIGHT)
    return pen


def mouse(button):
    pen = plate(19, 3, 81, 97, 29).line([(22, 48), (78, 48)], 3, LIGHT).line([(50, 6), (50, 48)], 3, LIGHT)
    if button != "Middle":
        side = -1 if button == "Left" else 1
        pen.polygon(
            [(50, 48), *(polar(50, 33, 28, side * angle) for angle in range(0, 91, 10)), (50 + side * 28, 48)], RED
        )
    return pen.box(42, 15, 58, 41, 7, RED if button == "Middle" else DIM)


def round_button():
    return Canvas(SIZE).disc(50, 50, 47, LIGHT).disc(50, 50, 43, DARK)


def direction_pad(angle):
    pen = Canvas(SIZE).box(32, 3, 68, 97, 6, LIGHT).box(3, 32, 97, 68, 6, LIGHT)
    pen.box(36, 7, 64, 93, 3, DARK).box(7, 36, 93, 64, 3, DARK)
    return pen.line([polar(50, 50, 20, angle), polar(50, 50, 32, angle)], 22, YELLOW)


def whole_pad(stick):
    pen = Canvas(SIZE * 3, SIZE * 2)
    for ink, width in ((LIGHT, 36), (DARK, 32)):
        pen.line([(22, 76), (34, 32), (116, 32), (128, 76)], width, ink).line([(40, 52), (110, 52)], width, ink)
    cross = (37, 36) if stick[1] > 50 else (58, 55)
    for angle in range(0, 360, 90):
        pen.disc(*polar(113, 36, 9, angle), 3.8, LIGHT).line([cross, polar(*cross, 7, angle)], 5, LIGHT)
    return pen.arc(*stick, 7, 3, ink=LIGHT).arc(92, 55, 7, 3, ink=LIGHT).box(64, 28, 86, 33, 2, DIM)


def shared_controls(shoulders, triggers):
    controls = {f"Dpad{way}": direction_pad(90 * turn) for turn, way in enumerate(("Up", "Right", "Down", "Left"))}
    for side, shoulder, trigger in zip(("Left", "Right"), shoulders, triggers):
        controls[f"{side}Shoulder"] = plate(3, 22, 97, 78, 18).text(50, 50, shoulder, 42, LIGHT)
        controls[f"{side}Trigger"] = plate(12, 5, 88, 95, 24).text(50, 50, trigger, 42, LIGHT)
        controls[f"{side}Stick"] = round_button().arc(50, 50, 33, 4, ink=DIM).text(50, 50, side[0], 44, LIGHT)
    controls["Start"] = round_button()
    for y in (36, 50, 64):
        controls["Start"].line([(31, y), (69, y)], 6, LIGHT)
    return controls


def shape_pad():
    return shared_controls(("L1", "R1"), ("L2", "R2")) | {
        "FaceUp": round_button().line([polar(50, 52, 27, angle) for angle in (0, 120, 240, 0)], 7, GREEN),
        "FaceRight": round_button().arc(50, 50, 23, 7, ink=RED),
        "FaceDown": round_button().line([(31, 31), (69, 69)], 7, BLUE).line([(69, 31), (31, 69)], 7, BLUE),
        "FaceLeft": round_button().line([polar(50, 50, 28, angle) for angle in range(45, 406, 90)], 7, PINK),
        "Select": plate(3, 26, 97, 74, 20).text(50, 50, "Share", 25, LIGHT),
        "PS4TouchpadButton": plate(3, 22, 97, 78, 10).box(15, 34, 85, 66, 4, DIM),
        "Gamepad": whole_pad((58, 55)),
    }


def letter_pad():
    faces = {"FaceUp": ("Y", YELLOW), "FaceRight": ("B", RED), "FaceDown": ("A", GREEN), "FaceLeft": ("X", BLUE)}
    return shared_controls(("LB", "RB"), ("LT", "RT")) | {
        **{name: round_button().text(50, 50, letter, 58, ink) for name, (letter, ink) in faces.items()},
        "Select": round_button().box(28, 31, 58, 55, 2, DIM).box(42, 45, 72, 69, 2, LIGHT),
        "Gamepad": whole_pad((37, 36)),
    }


def build():
    keys = {name: key(label) for name, label in KEYS.items()}
    keys |= {f"Mouse{button}": mouse(button) for button in ("Left", "Middle", "Right")}
    for folder, glyphs in (("keys", keys), ("ps4", shape_pad()), ("xbox", letter_pad())):
        for name, pen in glyphs.items():
            write_texture(f"glyphs/{folder}/{name}", pen.image())
