#!/usr/bin/python3
"""Draws the simple pictures of the picture pack kept in resources/Qorvane_Bib.

Tool button glyphs, tree glyphs, the program icon, the splash picture and animation, each
drawn pixel-exact at the size it is shown. The picture hints, the flags and the design-rule
glyphs are not made here: the build draws them (src/picturepack, qorvane_picturepack). Needs
python3-pil.
"""
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Qorvane_Bib")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

BLUE = (31, 78, 140)
ORANGE = (232, 119, 34)
GREY = (90, 90, 90)
GREEN = (46, 139, 87)
RED = (190, 40, 40)


def font(size, bold=True):
    return ImageFont.truetype(FONT if bold else FONT_REGULAR, size)


def save(img, name):
    img.save(os.path.join(OUT, name))


def centred_text(d, box, text, size, fill, bold=True):
    f = font(size, bold)
    l, t, r, b = d.textbbox((0, 0), text, font=f)
    x = box[0] + (box[2] - box[0] - (r - l)) / 2 - l
    y = box[1] + (box[3] - box[1] - (b - t)) / 2 - t
    d.text((x, y), text, font=f, fill=fill)


def glyph(name, label, colour, draw_symbol):
    """A 40 x 40 tool button glyph: rounded tile, a symbol and a short word."""
    img = Image.new("RGBA", (40, 40), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((1, 1, 38, 38), radius=7, fill=colour)
    draw_symbol(d)
    if label:
        centred_text(d, (0, 27, 40, 39), label, 8, "white")
    save(img, name + ".png")


def sym_page(d):
    d.rectangle((13, 5, 27, 24), fill="white")
    d.polygon([(22, 5), (27, 10), (22, 10)], fill=(200, 200, 200))


def sym_folder(d):
    d.rectangle((8, 10, 32, 24), fill=(255, 214, 102))
    d.rectangle((8, 7, 18, 11), fill=(255, 214, 102))


def sym_disk(d):
    d.rectangle((10, 5, 30, 25), fill="white")
    d.rectangle((14, 5, 26, 12), fill=GREY)
    d.rectangle((13, 17, 27, 25), fill=(200, 200, 200))


def sym_bracket(variant):
    def draw(d):
        d.rectangle((8, 20, 32, 24), fill="white")
        if variant > 0:
            d.polygon([(12, 20), (12, 6), (16, 6), (28, 20)], fill="white")
            centred_text(d, (22, 4, 36, 16), str(variant), 9, "white")
    return draw


def sym_calc(d):
    d.rectangle((12, 4, 28, 25), fill="white")
    for r in range(3):
        for c in range(3):
            d.rectangle((14 + 5 * c, 11 + 4 * r, 17 + 5 * c, 13 + 4 * r), fill=GREY)
    d.rectangle((14, 6, 26, 9), fill=GREEN)


def sym_table(d):
    d.rectangle((8, 5, 32, 25), fill="white")
    for k in range(1, 4):
        d.line((8, 5 + 5 * k, 32, 5 + 5 * k), fill=GREY)
    d.line((16, 5, 16, 25), fill=GREY)


def sym_print(d):
    d.rectangle((8, 11, 32, 22), fill="white")
    d.rectangle((13, 5, 27, 11), fill=(220, 220, 220))
    d.rectangle((13, 18, 27, 25), fill=(240, 240, 240))


def sym_docs(d):
    d.rectangle((10, 7, 24, 25), fill=(220, 220, 220))
    d.rectangle((15, 4, 29, 22), fill="white")
    centred_text(d, (15, 8, 29, 20), "pdf", 6, RED)


def sym_cad(d):
    d.line((8, 24, 32, 6), fill="white", width=2)
    d.rectangle((9, 9, 20, 20), outline="white", width=2)
    d.ellipse((22, 12, 31, 21), outline="white", width=2)


def sym_gear(d):
    cx, cy = 20, 15
    for k in range(8):
        a = k * math.pi / 4
        d.line((cx, cy, cx + 11 * math.cos(a), cy + 11 * math.sin(a)), fill="white", width=4)
    d.ellipse((cx - 7, cy - 7, cx + 7, cy + 7), fill="white")
    d.ellipse((cx - 3, cy - 3, cx + 3, cy + 3), fill=BLUE)


def sym_update(d):
    d.arc((9, 4, 31, 26), 30, 330, fill="white", width=3)
    d.polygon([(28, 2), (33, 10), (24, 10)], fill="white")


def sym_info(d):
    d.ellipse((17, 4, 23, 10), fill="white")
    d.rectangle((17, 12, 23, 25), fill="white")


def sym_help(d):
    centred_text(d, (0, 2, 40, 28), "?", 22, "white")


def sym_web(d):
    d.ellipse((9, 4, 31, 26), outline="white", width=2)
    d.line((9, 15, 31, 15), fill="white", width=1)
    d.ellipse((15, 4, 25, 26), outline="white", width=1)


def sym_exit(d):
    d.rectangle((10, 5, 22, 25), outline="white", width=2)
    d.line((18, 15, 32, 15), fill="white", width=3)
    d.polygon([(32, 10), (36, 15), (32, 20)], fill="white")


def zoom_glyph(name, sign):
    img = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if sign in "+-":
        d.ellipse((4, 4, 22, 22), outline=BLUE, width=3)
        d.line((20, 20, 29, 29), fill=BLUE, width=4)
        d.line((9, 13, 17, 13), fill=BLUE, width=2)
        if sign == "+":
            d.line((13, 9, 13, 17), fill=BLUE, width=2)
    elif sign == "dxf":
        d.rounded_rectangle((2, 6, 30, 26), radius=4, fill=GREY)
        centred_text(d, (2, 6, 30, 26), "DXF", 9, "white")
    elif sign == "one":
        d.rectangle((5, 5, 27, 27), outline=BLUE, width=2)
    else:  # three views
        for box in ((3, 3, 19, 14), (3, 18, 19, 29), (22, 3, 29, 14)):
            d.rectangle(box, outline=BLUE, width=2)
    save(img, name + ".png")


def main():
    os.makedirs(OUT, exist_ok=True)
    glyph("01_new_QOR", "", BLUE, sym_page)
    glyph("02_open_QOR", "", BLUE, sym_folder)
    glyph("03_save_QOR", "", BLUE, sym_disk)
    glyph("04_saveas_QOR", "...", BLUE, sym_disk)
    glyph("06_table_QOR", "", GREEN, sym_table)
    for v in range(4):
        glyph("04_V%d_konsole_QOR" % v, "V%d" % v, ORANGE, sym_bracket(v))
    glyph("05_calculate_QOR", "", GREEN, sym_calc)
    glyph("06_print_QOR", "", BLUE, sym_print)
    glyph("07_docs_QOR", "", BLUE, sym_docs)
    glyph("08_cad_QOR", "CAD", BLUE, sym_cad)
    glyph("09_settings_QOR", "", GREY, sym_gear)
    glyph("11_update_QOR", "", GREEN, sym_update)
    glyph("12_info_QOR", "", BLUE, sym_info)
    glyph("13_help_QOR", "", BLUE, sym_help)
    glyph("14_web_QOR", "www", BLUE, sym_web)
    glyph("15_exitapp_QOR", "", RED, sym_exit)
    zoom_glyph("zoomin", "+")
    zoom_glyph("zoomout", "-")
    zoom_glyph("dxf", "dxf")
    zoom_glyph("expand", "one")
    zoom_glyph("collapse", "three")
    # tree glyphs (16 x 16)
    for name, pts in {
        "Tree_Expand": [(4, 3), (12, 8), (4, 13)],
        "Tree_Collapsse": [(3, 5), (13, 5), (8, 12)],
        "Tree_Rechts": [(4, 3), (12, 8), (4, 13)],
        "Tree_Links": [(12, 3), (4, 8), (12, 13)],
        "Tree_Oben": [(3, 12), (13, 12), (8, 4)],
        "Tree_Unten": [(3, 5), (13, 5), (8, 12)],
    }.items():
        img = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
        ImageDraw.Draw(img).polygon(pts, fill=BLUE)
        save(img, name + ".png")
    # program icon
    icon = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    d = ImageDraw.Draw(icon)
    d.rounded_rectangle((2, 2, 61, 61), radius=12, fill=BLUE)
    centred_text(d, (2, 2, 61, 61), "Q", 40, "white")
    save(icon, "Qorvane_Icon.png")
    # splash picture
    img = Image.new("RGB", (770, 490), "white")
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 770, 12), fill=BLUE)
    d.rectangle((0, 484, 770, 490), fill=BLUE)
    logo = Image.open(os.path.join(OUT, "Qorvane_Logo.png")).convert("RGBA")
    logo.thumbnail((360, 160))
    img.paste(logo, (60, 60), logo)
    d.rectangle((60, 260, 710, 360), fill=(225, 225, 225), outline=GREY)
    for k in range(5):
        x = 110 + k * 130
        d.rectangle((x - 20, 260, x + 20, 285), fill=(120, 120, 140))
        d.line((x, 285, x, 340), fill=(80, 80, 100), width=6)
        d.rectangle((x - 14, 336, x + 14, 344), fill=(80, 80, 100))
    save(img, "Load_Bild.png")
    # small animation for the splash window: a turning ring of dots
    frames = []
    for f in range(8):
        fr = Image.new("RGB", (32, 32), (255, 255, 255))
        d = ImageDraw.Draw(fr)
        for k in range(8):
            a = k * math.pi / 4
            x, y = 16 + 11 * math.cos(a), 16 + 11 * math.sin(a)
            shade = BLUE if k == f else (190, 200, 220)
            d.ellipse((x - 3, y - 3, x + 3, y + 3), fill=shade)
        frames.append(fr)
    frames[0].save(os.path.join(OUT, "Load_Gif.gif"), save_all=True, append_images=frames[1:], duration=100, loop=0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
