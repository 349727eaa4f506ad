"""The look of keys, switches and panels."""

import math
from typing import NamedTuple

from canvas import Animation, Canvas, faded

WHITE = "#FFFFFF"
SECONDARY = "#A9B8C8"
GREYED = "#5E6E80"
SURFACE = "#1C2836"
ACCENT = "#0094DE"
WARNING = "#FFB020"
POPUP = "#0D1722"
SHADE = faded("#000000", 0.25)
LINE = faded(SECONDARY, 0.22)
FAINT_LINE = faded(SECONDARY, 0.12)


class State(NamedTuple):
    """The colours of a key."""

    surface: str
    edge: str
    ink: str


NORMAL = State(SURFACE, FAINT_LINE, WHITE)
PRESSED = State(ACCENT, ACCENT, WHITE)
DISABLED = State(faded(SURFACE, 0.5), faded(SURFACE, 0.5), GREYED)
LIGHT = State(SECONDARY, SECONDARY, SURFACE)  # carries black text


def symbol(size, glyph, glyph_size, colour=SECONDARY):
    return Canvas(size).glyph(colour, glyph, glyph_size)


def key(state, size, glyph=None, glyph_size=36):
    """Without a glyph, the surface for a caption that the form lays over it."""
    canvas = Canvas(size).box(state.surface, radius=10).box(state.edge, radius=10, stroke=1)
    return canvas.glyph(state.ink, glyph, glyph_size) if glyph else canvas


def round_key(state, size, glyph, diameter=50):
    return Canvas(size).disc(state.surface, diameter).glyph(state.ink, glyph, 32)


def flat_key(state, size, glyph, glyph_size=44, colour=SECONDARY):
    """A bare glyph, which gets a surface only while it is pressed or checked."""
    if state != PRESSED:
        return symbol(size, glyph, glyph_size, colour)
    surface = Canvas(size).box(ACCENT, (size[0] - 12, size[1] - 10), radius=14)
    return surface.glyph(WHITE, glyph, glyph_size)


def wheel_key(state, glyphs):
    """A steering-wheel function. Its caption covers all but the left 47 pixels."""
    canvas = key(state, (163, 42))
    for index, glyph in enumerate(glyphs):
        x = 27 + 14 * (index - (len(glyphs) - 1) / 2)
        canvas.glyph(state.ink, glyph, 26, at=(x, 21))
    return canvas


def colour_key(state, colour):
    canvas = Canvas((56, 56)).disc(faded(colour, 0.25 if state == DISABLED else 1), 36)
    return canvas.disc(WHITE, 52, stroke=3) if state == PRESSED else canvas


def switch(on, size=(80, 40), track=(72, 36)):
    canvas = Canvas(size).box(ACCENT if on else LINE, track, radius=track[1] // 2)
    x, y = canvas.centre
    travel = (track[0] - track[1]) / 2
    return canvas.disc(WHITE if on else SECONDARY, track[1] - 8,
                       at=(x + travel if on else x - travel, y))


def row(state, height=89):
    canvas = Canvas((599, height))
    if state == PRESSED:
        return canvas.box(ACCENT)
    # One pixel up, for some forms show the picture in a label that is one pixel shorter.
    return canvas.box(LINE, (599, 1), at=(599 / 2, height - 1.5))


def handle(state, size):
    """A point that the finger drags."""
    halo = Canvas((size, size)).disc(faded(state.surface, 0.6), size)
    return halo.disc(WHITE, size * 0.7).disc(state.surface, size * 0.7 - 6)


def panel(size, radius=16):
    return Canvas(size).box(SHADE, radius=radius).box(FAINT_LINE, radius=radius, stroke=1)


def popup():
    return Canvas((480, 297)).box(POPUP, radius=16).box(LINE, radius=16, stroke=1)


def steering_wheel():
    """Faint, because the learning page's prompt runs across it."""
    colour = "#22303F"
    return (Canvas((49, 49)).disc(colour, 46, stroke=5).disc(colour, 16)
            .box(colour, (40, 6)).box(colour, (6, 20), at=(24.5, 35)))


def cabin():
    """The balance pad: the seats from above, and a cross through the neutral point."""
    canvas = panel((253, 253)).box(LINE, (225, 1)).box(LINE, (1, 225))
    for x in (78, 175):
        for y in (72, 173):
            canvas.box(SURFACE, (52, 46), radius=12, at=(x, y - 4))
            canvas.box("#2C3B4D", (58, 16), radius=7, at=(x, y + 29))
    return canvas


def spinner():
    dots = 12

    def frame(head):
        canvas = Canvas((64, 64))
        for age in range(dots):
            angle = 2 * math.pi * (head - age) / dots
            canvas.disc(faded(ACCENT, 1 - 0.07 * age), 10 - 0.4 * age,
                        at=(32 + 25 * math.sin(angle), 32 - 25 * math.cos(angle)))
        return canvas

    return Animation([frame(head) for head in range(dots)], frame_ms=80, backdrop=POPUP)
