"""Smooth shapes and glyphs on top of Pillow. Lengths are pixels, colours "#RRGGBB[AA]"."""

import sys
from functools import lru_cache
from pathlib import Path

from PIL import Image, ImageColor, ImageDraw, ImageFont

FONT = Path("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf")

# Pillow's shapes have hard edges, so each is drawn this many times too large and then reduced.
SCALE = 4


@lru_cache(maxsize=None)
def _font(size):
    if not FONT.is_file():
        sys.exit(f"{FONT} is missing: install fonts-material-design-icons-iconfont")
    return ImageFont.truetype(str(FONT), size * SCALE)


def _enlarged(values):
    return [round(value * SCALE) for value in values]


def faded(colour, opacity):
    return f"{colour}{round(opacity * 255):02X}"


class Canvas:
    """A picture that starts transparent. Each shape goes on top and returns the canvas.

    A shape lies in the middle unless `at` gives its centre, and is filled unless `stroke` gives
    the width of its outline.
    """

    def __init__(self, size):
        self.image = Image.new("RGBA", size)
        self.size = size
        self.centre = (size[0] / 2, size[1] / 2)

    def box(self, colour, size=None, radius=0, at=None, stroke=0):
        corners = self._corners(size or self.size, at)
        # Pillow cannot round a box by a full half of its side.
        radius = min(radius * SCALE, min(size or self.size) * SCALE // 2 - 2)
        return self._paint(colour, lambda pen: pen.rounded_rectangle(
            corners, radius, **self._style(stroke)))

    def disc(self, colour, diameter, at=None, stroke=0):
        corners = self._corners((diameter, diameter), at)
        return self._paint(colour, lambda pen: pen.ellipse(corners, **self._style(stroke)))

    def polygon(self, colour, points):
        points = [tuple(_enlarged(point)) for point in points]
        return self._paint(colour, lambda pen: pen.polygon(points, fill=255))

    def glyph(self, colour, name, size, at=None):
        """The font's icon of that name: a ligature that fills a square of `size`."""
        font = _font(size)
        if round(font.getlength(name)) != font.size:
            sys.exit(f"{FONT.name} has no glyph '{name}', or Pillow was built without libraqm")
        left, _, _, bottom = self._corners((size, size), at)
        return self._paint(colour, lambda pen: pen.text(
            (left, bottom + 1), name, fill=255, font=font, anchor="ls"))

    def save(self, path):
        self.image.save(path)

    def _corners(self, size, at):
        (x, y), (width, height) = at or self.centre, size
        left, top, right, bottom = _enlarged(
            (x - width / 2, y - height / 2, x + width / 2, y + height / 2))
        return left, top, right - 1, bottom - 1

    @staticmethod
    def _style(stroke):
        return {"outline": 255, "width": round(stroke * SCALE)} if stroke else {"fill": 255}

    def _paint(self, colour, draw):
        *rgb, alpha = ImageColor.getcolor(colour, "RGBA")
        shape = Image.new("L", _enlarged(self.size))
        draw(ImageDraw.Draw(shape))
        layer = Image.new("RGB", self.size, tuple(rgb))
        layer.putalpha(shape.reduce(SCALE).point(lambda cover: cover * alpha // 255))
        self.image.alpha_composite(layer)
        return self


class Animation:
    """An endless GIF. A GIF's pixel is opaque or clear, so edges are blended with `backdrop`."""

    CLEAR = 63  # the palette's last entry

    def __init__(self, canvases, frame_ms, backdrop):
        self.frames = [self._indexed(canvas.image, backdrop) for canvas in canvases]
        self.frame_ms = frame_ms

    def save(self, path):
        self.frames[0].save(path, save_all=True, append_images=self.frames[1:], loop=0,
                            duration=self.frame_ms, transparency=self.CLEAR, disposal=2,
                            optimize=False)

    def _indexed(self, image, backdrop):
        blended = Image.alpha_composite(Image.new("RGBA", image.size, backdrop), image)
        frame = blended.convert("RGB").quantize(self.CLEAR)
        frame.putpalette((frame.getpalette() + [0] * 768)[:3 * (self.CLEAR + 1)])
        frame.paste(self.CLEAR, mask=image.getchannel("A").point(lambda a: 255 * (a < 16)))
        return frame
