"""The pictures that fill the screen: the wallpapers and the rear camera's view."""

import math

from PIL import Image, ImageChops, ImageColor, ImageDraw

from canvas import Canvas, faded

WIDTH, HEIGHT = SCREEN = (1024, 600)

# A wallpaper is a map of light, shown through a palette that runs from a dark to a bright colour.
# That keeps it small and quick to decode. An ordered dither hides the palette's steps.
SHADES = 64
DITHER = bytes([0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5])
FULL_LIGHT = 255 - max(DITHER)


def _light(amount):
    """The map of a smooth function (x, y) -> 0..1, sampled at every eighth pixel."""
    step = 8
    samples = Image.new("L", (WIDTH // step, HEIGHT // step))
    samples.putdata([round(FULL_LIGHT * min(max(amount(x, y), 0), 1))
                     for y in range(step // 2, HEIGHT, step)
                     for x in range(step // 2, WIDTH, step)])
    return samples.resize(SCREEN, Image.BILINEAR)


def _glow(centre, radius):
    return _light(lambda x, y: 1 - math.dist((x, y), centre) / radius)


def _cover(light, edge, amount):
    """Lays another light over all that is below the curve y = edge(x)."""
    outline = [(x, edge(x)) for x in range(0, WIDTH + 1, 4)] + [(WIDTH, HEIGHT), (0, HEIGHT)]
    light.paste(_light(amount), mask=Canvas(SCREEN).polygon("#FFFFFF", outline).image)


def _wallpaper(light, dark, bright):
    rows = (DITHER[4 * (y % 4):][:4] * (WIDTH // 4) for y in range(HEIGHT))
    dithered = ImageChops.add(light, Image.frombytes("L", SCREEN, b"".join(rows)))
    image = dithered.point(lambda value: value * SHADES // 256)
    ends = list(zip(ImageColor.getrgb(dark), ImageColor.getrgb(bright)))
    image.putpalette([round(low + (high - low) * shade / (SHADES - 1))
                      for shade in range(SHADES) for low, high in ends])
    return image


def night():
    return _wallpaper(_glow((880, 30), 915), "#070B12", "#14324C")


def waves():
    light = _light(lambda x, y: 0.1 + y / 1500)
    for index, top in enumerate((330, 420, 510)):
        _cover(light, lambda x: top + 45 * math.sin(x / 190 + 1.3 * index),
               lambda x, y: 0.5 + 0.18 * index + x / 5000 - (y - top) / 500)
    return _wallpaper(light, "#041012", "#0C4446")


def dusk():
    light = _glow((700, 500), 800)
    _cover(light, lambda x: 480 + (x - 700) ** 2 / 4200, lambda x, y: 0.25 - (y - 480) / 700)
    return _wallpaper(light, "#0A0814", "#3C2258")


def ember():
    light = _glow((0, 0), 700).point(lambda value: value // 2)
    for left in (780, 1080, 1380):
        _cover(light, lambda x: left - x, lambda x, y: left / 1380 - (x + y - left) / 900)
    return _wallpaper(light, "#10080A", "#4A1A1E")


def hills():
    light = _light(lambda x, y: y / 380)
    for index, top in enumerate((370, 450, 530)):
        _cover(light,
               lambda x: top + 34 * math.sin(x / 130 + 2.2 * index) + 12 * math.sin(x / 47 + index),
               lambda x, y: 0.6 - 0.22 * index)
    return _wallpaper(light, "#070D08", "#203C1E")


def rings():
    canvas = Canvas(SCREEN).box("#000000")
    for diameter in range(1500, 0, -280):
        canvas.disc(faded("#FFFFFF", 0.2), diameter, at=(900, 520))
    light = ImageChops.add(canvas.image.convert("L"), _glow((900, 520), 1200), scale=1.7)
    return _wallpaper(light, "#0A0B0D", "#30343A")


def rear_view():
    """A parking bay. The cone and the door stand to one side each, so that mirroring shows."""
    horizon = 190
    canvas = Canvas(SCREEN).box("#3B4046")

    def block(colour, left, top, right, bottom):
        ImageDraw.Draw(canvas.image).rectangle((left, top, right - 1, bottom - 1), colour)

    def ground(side, y):
        """The point at screen height y that lies `side` half bays from the middle."""
        return WIDTH / 2 + side * (y + 40) * 0.74, y

    block("#666D75", 0, 0, WIDTH, horizon)
    block("#4C6278", 0, 138, WIDTH, 160)
    for left in (40, 924):
        block("#798088", left, 0, left + 60, horizon)
    block("#2D3238", 0, horizon - 6, WIDTH, horizon + 4)
    block("#454C55", 170, 22, 262, horizon)
    block("#8F9BA6", 244, 108, 255, 113)

    paint, far = "#C9CDD1", 222
    for side in (-1, 1):
        canvas.polygon(paint, [ground(side - 0.03, far), ground(side + 0.03, far),
                               ground(side + 0.03, HEIGHT), ground(side - 0.03, HEIGHT)])
    block(paint, 0, far - 4, WIDTH, far + 1)

    for x in (420, 604):
        canvas.box("#24282D", (96, 16), radius=5, at=(x, 246))

    orange = "#E8702A"
    canvas.box("#B4531C", (70, 10), radius=3, at=(850, 292))
    canvas.polygon(orange, [(845, 204), (855, 204), (874, 288), (826, 288)])
    canvas.polygon("#F0F0F0", [(838, 234), (862, 234), (866.5, 254), (833.5, 254)])

    bumper = [(x, 566 + (x - WIDTH / 2) ** 2 / 6000) for x in range(0, WIDTH + 1, 16)]
    return canvas.polygon("#111418", bumper).image.convert("RGB").quantize()
