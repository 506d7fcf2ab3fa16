#!/usr/bin/env python3
"""Cuts a font to the letters the browser build carries it for (cmake/Web.cmake).

Usage: cutfont.py <font> <output> <letters> [<font-in-front>]
  letters: Unicode ranges as fontTools takes them ("U+0000-017F,U+0259,...").
  font-in-front: a font that is asked first for every letter (the font is its fallback): the
  letters it has are left out, as this font never draws them.
The cut keeps the hints, the names, the Unicode ranges and every layout table, so that a letter
is drawn as from the whole font.
"""
import sys

from fontTools.subset import main as subset
from fontTools.ttLib import TTFont


def letters_of(ranges):
    letters = set()
    for part in ranges.split(","):
        part = part.strip().upper().removeprefix("U+")
        if not part:
            continue
        first, _, last = part.partition("-")
        letters.update(range(int(first, 16), int(last or first, 16) + 1))
    return letters


def main(argv):
    if len(argv) not in (4, 5):
        sys.exit(__doc__)
    font, output, ranges = argv[1:4]
    letters = letters_of(ranges)
    if len(argv) == 5:
        letters -= set(TTFont(argv[4]).getBestCmap())
    if not letters:
        sys.exit(f"{font}: no letter left to carry")
    return subset([font, f"--output-file={output}",
                   "--unicodes=" + ",".join(f"{c:04X}" for c in sorted(letters)),
                   "--hinting", "--layout-features=*", "--name-IDs=*", "--name-legacy",
                   "--name-languages=*", "--legacy-kern", "--notdef-outline", "--glyph-names",
                   "--no-prune-unicode-ranges"])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
