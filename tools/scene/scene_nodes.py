"""Builders for the objects of assets/scene.json.

Each builder returns a plain dict whose keys are already in the order the scene file uses, and leaves
out every value that equals the engine's default, so the written scene stays small and a change to one
object is a change of a few lines.
"""

# The engine's defaults (platform/engine/widgets.h); a value equal to one of these is not written.
_IMAGE_DEFAULTS = {"sprite": None, "color": "#FFFFFF", "fill": 1, "raycast": True, "preserveAspect": False}
_TEXT_DEFAULTS = {"text": "", "color": "#FFFFFF", "size": 48, "bold": False, "align": "center",
                  "valign": "middle", "wrap": True, "raycast": False}
_OUTLINE_DEFAULTS = {"enabled": True, "color": "#000000", "width": 3}


def _without_defaults(values, defaults):
    out = {}
    for key in defaults:  # the defaults' order is the file's order
        value = values.get(key, defaults[key])
        if value != defaults[key] and value is not None:
            out[key] = value
    return out


def colour(hex_text):
    """'#rrggbb' or '#rrggbbaa' in the upper case the scene file uses; a plain alpha of FF is dropped."""
    text = hex_text.upper()
    if len(text) == 9 and text.endswith("FF"):
        text = text[:7]
    assert len(text) in (7, 9) and text[0] == "#", hex_text
    return text


def image(sprite=None, color="#FFFFFF", fill=1, raycast=True, preserve_aspect=False):
    return _without_defaults({"sprite": sprite, "color": colour(color), "fill": fill, "raycast": raycast,
                              "preserveAspect": preserve_aspect}, _IMAGE_DEFAULTS)


def text(content="", color="#FFFFFF", size=48, bold=False, align="center", valign="middle", wrap=True,
         raycast=False):
    return _without_defaults({"text": content, "color": colour(color), "size": size, "bold": bold,
                              "align": align, "valign": valign, "wrap": wrap, "raycast": raycast},
                             _TEXT_DEFAULTS)


def outline(enabled=True, color="#000000", width=3):
    return _without_defaults({"enabled": enabled, "color": colour(color), "width": width}, _OUTLINE_DEFAULTS)


def call(component, handler, arg=None):
    """A binding that runs a controller's handler, with an integer or true/false argument or none."""
    binding = {"component": component, "handler": handler}
    if arg is not None:
        binding["arg"] = arg
    return binding


def set_active(path, value):
    """A binding that shows or hides the object at `path`: the scene's own way to close a pop-up."""
    return {"object": path, "SetActive": value}


# The sound of a tap on a button that names no other.
PRESS_SOUND = "Efekt/Tus"


def button(*bindings, interactable=True, keys=(), primary=False, press_sound=PRESS_SOUND, label=None,
           switch_on=None):
    """A button with its bindings; `keys` are the key names that press it (SDL's names), `primary`
    marks where the keyboard's focus lands when its screen comes up, and `press_sound` is the one-shot
    sound a tap that reaches it starts (None for none). `label` is what a screen reader calls it where
    its own text does not say it: "{}" stands for that text, "{../Ad}" for the text of an object found
    from the button. `switch_on` makes it the on (True) or off (False) face of a switch."""
    out = {}
    if not interactable:
        out["interactable"] = False
    if press_sound:
        out["pressSound"] = press_sound
    if bindings:
        out["onClick"] = list(bindings)
    if keys:
        out["keys"] = list(keys)
    if primary:
        out["primary"] = True
    if label:
        out["label"] = label
    if switch_on is not None:
        out["switchOn"] = switch_on
    return out


def sound(clip, on_show=True):
    """A one-shot sound: plays each time its object is shown, or with on_show=False when the game says."""
    out = {"clip": clip}
    if not on_show:
        out["onShow"] = False
    return out


def motion(ease_in=False, sink=False, pulse_on_sprite=None):
    """How an object moves when it is drawn; never where it takes taps."""
    out = {}
    if ease_in:
        out["easeIn"] = True
    if sink:
        out["sink"] = True
    if pulse_on_sprite:
        out["pulseOnSprite"] = pulse_on_sprite
    return out


EASE_IN = motion(ease_in=True)


# The keys of the controls every screen has: Enter presses the screen's or pop-up's primary control;
# Escape and the Android or browser back key its back or close control.
ENTER = ("Return", "Keypad Enter")
BACK = ("Escape", "AC Back")


def option_keys(number):
    """1, A and the keypad's 1 answer with the first option, and so on."""
    return (str(number), "ABC"[number - 1], "Keypad %d" % number)


def component(type_name, **fields):
    out = {"type": type_name}
    if fields:
        out["fields"] = dict(fields)
    return out


def node(name, rect=None, *, active=True, image=None, text=None, outline=None, button=None, music=None,
         sound=None, motion=None, components=None, children=()):
    """One scene object. `rect` is [x, y, width, height] relative to the parent; None fills the parent.
    A button that can be pressed sinks when pressed, unless `motion` says otherwise."""
    out = {"name": name}
    if not active:
        out["active"] = False
    if rect is not None:
        out["rect"] = list(rect)
    if image is not None:
        out["image"] = image
    if text is not None:
        out["text"] = text
    if outline is not None:
        out["outline"] = outline
    if button is not None:
        out["button"] = button
    if music is not None:
        out["music"] = {"clip": music}
    if sound is not None:
        out["sound"] = sound
    if motion is None and button is not None and button.get("onClick"):
        motion = {"sink": True}
    if motion:
        out["motion"] = motion
    if components:
        out["components"] = list(components)
    if children:
        out["children"] = list(children)
    return out


def centred(width, height, parent_width, y):
    """A rect of the given size centred horizontally in a parent of `parent_width`."""
    return [(parent_width - width) // 2, y, width, height]
