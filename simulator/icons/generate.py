"""Writes every picture, and the icons.qrc that lists them, into the folder given."""

import sys
from pathlib import Path
from xml.etree import ElementTree

from pictures import all_pictures


def generate(folder):
    folder.mkdir(parents=True, exist_ok=True)
    qrc = ElementTree.Element("RCC")
    resources = ElementTree.SubElement(qrc, "qresource")

    # The files are numbered because some resource paths differ only in case.
    for number, (path, picture) in enumerate(all_pictures()):
        name = f"{number}{Path(path).suffix or '.png'}"
        picture.save(folder / name)
        ElementTree.SubElement(resources, "file", alias=path).text = name

    ElementTree.ElementTree(qrc).write(folder / "icons.qrc")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py FOLDER")
    generate(Path(sys.argv[1]))
