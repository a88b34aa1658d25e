"""Reads back the texts that texts.vbs drew, as the PNG shows them and as outside readers draw the SVG and the PDF,
and checks the ink: how many pieces each word makes, in which order its letters stand, where its marks sit.
    ink.py FOLDER"""
import subprocess
import sys
from pathlib import Path

folder = Path(sys.argv[1])
failures = []


def gray(path):
    """The picture as rows of grey levels, through ImageMagick's PGM."""
    data = subprocess.run(["convert", str(path), "-colorspace", "Gray", "-depth", "8", "pgm:-"], check=True,
                          capture_output=True).stdout
    fields, rest = [], data
    while len(fields) < 4:
        rest = rest.lstrip()
        if rest.startswith(b"#"):
            rest = rest.split(b"\n", 1)[1]
            continue
        field, rest = rest.split(maxsplit=1) if len(fields) < 3 else (rest.split(maxsplit=1)[0], rest.split(b"\n", 1)[1])
        fields.append(field)
    width, height = int(fields[1]), int(fields[2])
    return [rest[y * width:(y + 1) * width] for y in range(height)]


class Piece:
    def __init__(self, points):
        xs, ys = [x for x, _ in points], [y for _, y in points]
        self.left, self.right, self.top, self.bottom = min(xs), max(xs), min(ys), max(ys)
        self.area = len(points)
        self.width, self.height = self.right - self.left + 1, self.bottom - self.top + 1
        self.middle = (self.left + self.right) / 2

    def __repr__(self):
        return f"[{self.left}-{self.right} x {self.top}-{self.bottom}]"


def pieces(rows):
    """The connected pieces of ink, from left to right; specks of a few pixels are left out."""
    height, width = len(rows), len(rows[0])
    seen = [[False] * width for _ in range(height)]
    found = []
    for y in range(height):
        for x in range(width):
            if rows[y][x] >= 128 or seen[y][x]:
                continue
            seen[y][x] = True
            points, stack = [], [(x, y)]
            while stack:
                px, py = stack.pop()
                points.append((px, py))
                for nx in (px - 1, px, px + 1):
                    for ny in (py - 1, py, py + 1):
                        if 0 <= nx < width and 0 <= ny < height and not seen[ny][nx] and rows[ny][nx] < 128:
                            seen[ny][nx] = True
                            stack.append((nx, ny))
            if len(points) >= 6:
                found.append(Piece(points))
    return sorted(found, key=lambda piece: piece.left)


def tall(piece):
    return piece.height > 3 * piece.width


# Each case: how many pieces, and what must hold of them, from left to right as the reader sees them.
def joined(p):
    return len(p) == 1


def alef(p):  # the two seens join, the alef stands alone at the right
    return len(p) == 2 and tall(p[1]) and p[0].width > 2 * p[1].width


def title(p):  # T, then the Arabic word as in the case before
    return len(p) == 3 and not tall(p[0]) and p[0].left == min(q.left for q in p) and tall(p[2])


def hebrew_word(p):  # final nun, vav, lamed: the nun reaches below, the lamed above the others
    nun, vav, lamed = p
    return nun.bottom > vav.bottom + 8 and lamed.top < vav.top - 4


def hebrew(p):
    return len(p) == 3 and hebrew_word(p)


def mixed(p):
    return len(p) == 4 and p[0].bottom < p[1].bottom - 8 and hebrew_word(p[1:])


def digits(p):  # 1 and 7 from left to right, to the left of the Hebrew word
    return len(p) == 5 and p[0].width < p[1].width and hebrew_word(p[2:])


def qamats(p):  # vav at the left, bet at the right with the qamats under it
    if len(p) != 3:
        return False
    mark = max(p, key=lambda piece: piece.top)
    vav, bet = [piece for piece in p if piece is not mark]
    return mark.top > bet.bottom - 2 and bet.left <= mark.middle <= bet.right and vav.right < bet.left


def fatha(p):  # one stroke of beh and alef, the beh at the right with its dot under it and the fatha over it
    if len(p) != 3:
        return False
    body = max(p, key=lambda piece: piece.area)
    mark, dot = sorted((piece for piece in p if piece is not body), key=lambda piece: piece.top)
    return mark.middle > body.middle and dot.middle > body.middle and mark.bottom < dot.top


def lines(p):
    """The pieces in rows that overlap, from the top."""
    rows = []
    for piece in sorted(p, key=lambda piece: piece.top):
        row = next((row for row in rows if any(piece.top <= q.bottom and q.top <= piece.bottom for q in row)), None)
        row.append(piece) if row else rows.append([piece])
    return [sorted(row, key=lambda piece: piece.left) for row in rows]


def wrapped(p):  # the first word above the second
    rows = lines(p)
    return len(rows) == 2 and len(rows[0]) == 3 and hebrew_word(rows[0]) and len(rows[1]) == 3


def shortened(p):  # three dots at the left, where the word ends in reading order
    rows = lines(p)
    return len(rows) == 1 and len(rows[0]) == 6 and all(q.width < 8 for q in rows[0][:3]) and hebrew_word(rows[0][3:])


cases = {"joined": joined, "alef": alef, "title": title, "hebrew": hebrew, "mixed": mixed, "digits": digits,
         "qamats": qamats, "fatha": fatha,
         "wrapped": wrapped, "shortened": shortened,
         "file": hebrew}
widths = dict(line.split() for line in (folder / "widths.txt").read_text(encoding="utf-8-sig").splitlines())
words = {"joined": ["سسس"], "alef": ["اسس"], "title": ["T", "اسس"], "hebrew": ["לון"], "mixed": ["T", "לון"],
         "digits": ["לון", "17"], "qamats": ["בָו"], "fatha": ["بَا"],
         "wrapped": ["לון", "ווו"], "shortened": ["לון"],
         "file": ["לון"]}
# Poppler sets a Hebrew point apart, on a line of its own: the letters must read in order, and the point be there.
pdf_words = dict(words, qamats=["בו", "ָ"])

for name, holds in cases.items():
    subprocess.run(["rsvg-convert", str(folder / f"{name}.svg"), "-o", str(folder / f"{name}-svg.png")], check=True)
    subprocess.run(["pdftoppm", "-r", "96", "-png", "-singlefile", str(folder / f"{name}.pdf"),
                    str(folder / f"{name}-pdf")], check=True)
    shown = {}
    for kind, file in (("PNG", f"{name}.png"), ("SVG", f"{name}-svg.png"), ("PDF", f"{name}-pdf.png")):
        shown[kind] = pieces(gray(folder / file))
        if not holds(shown[kind]):
            failures.append(f"{name} in {kind}: pieces {shown[kind]}")
    # The measured width of joined letters is that of their shaped forms, so about that of their ink.
    ink = max(q.right for q in shown["PNG"]) - min(q.left for q in shown["PNG"]) + 1
    if name in ("joined", "alef", "title", "fatha") and abs(int(widths[name]) - ink) > 8:
        failures.append(f"{name}: width {widths[name]}, ink {ink} pixels wide")
    # Both files hold the words in the order in which they are read.
    svg = (folder / f"{name}.svg").read_text(encoding="utf-8")
    pdf = subprocess.run(["pdftotext", str(folder / f"{name}.pdf"), "-"], check=True, capture_output=True,
                         text=True).stdout
    for word in words[name]:
        if word not in svg:
            failures.append(f"{name}: the SVG lacks {word}")
        elif "textLength" in next(line for line in svg.splitlines() if word in line) and not word.isascii():
            failures.append(f"{name}: the SVG spreads {word} to a length")
    for word in pdf_words[name]:
        if word not in pdf:
            failures.append(f"{name}: the PDF reads {pdf.strip()!r}, not {word}")

# Tool tips hold the labels as they are read.
tips = (folder / "map.txt").read_text(encoding="utf-16")
for tip in ("title='طلبات תל אביב'", "title='طلبات Paris'"):
    if tip not in tips:
        failures.append(f"the image map lacks {tip}: {tips}")

for failure in failures:
    print("FAILED", failure)
if not failures:
    print("all checks passed")
sys.exit(1 if failures else 0)
