#!/usr/bin/env python3
"""Draws the Okey table's pictures as SVG files into resources/images/okey/.

Our own artwork: tiles (full-size two-layer set and small set), rack parts, pile areas, the
rack value plaque and its digits, the opened-with-runs / opened-with-pairs marks, the score
sheet icon and the six side buttons (normal and pressed). Digits and caption letters are
stroked paths, so no font is needed. Run from the repository root:
python3 okey/art/generate_okey_svgs.py
"""
import os

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'resources', 'images', 'okey')

COLOURS = {1: '#D0312D', 2: '#1E1E1E', 3: '#1565C0', 4: '#E0A000'}

# Stroke glyphs in a 10 x 16 box.
DIGITS = {
    '0': 'M5,1 C8.5,1 9,4.5 9,8 C9,11.5 8.5,15 5,15 C1.5,15 1,11.5 1,8 C1,4.5 1.5,1 5,1 Z',
    '1': 'M2.4,4.2 L5.8,1 L5.8,15',
    '2': 'M1.5,4.6 C1.5,2.2 3,1 5,1 C7.4,1 8.8,2.5 8.8,4.6 C8.8,7.2 6.6,8.9 1.2,15 L9.2,15',
    '3': 'M1.4,2.6 C2.4,1.4 3.7,1 5,1 C7.4,1 8.6,2.4 8.6,4.2 C8.6,6.2 7.0,7.6 4.4,7.6 '
         'C7.4,7.6 9,9.2 9,11.3 C9,13.6 7.3,15 5,15 C3.4,15 2,14.4 1.1,13.2',
    '4': 'M7,15 L7,1 L1,10.8 L9.6,10.8',
    '5': 'M8.6,1 L2.4,1 L1.8,7.3 C2.8,6.5 3.9,6.1 5.1,6.1 C7.6,6.1 9,7.9 9,10.5 '
         'C9,13.3 7.2,15 4.8,15 C3.2,15 2,14.4 1.1,13.4',
    '6': 'M8.3,2.1 C7.5,1.3 6.5,1 5.4,1 C2.6,1 1.2,3.8 1.2,8.4 C1.2,12.8 2.7,15 5.1,15 '
         'C7.5,15 8.9,13.2 8.9,10.7 C8.9,8.3 7.5,6.6 5.2,6.6 C3.4,6.6 2,7.6 1.3,9.2',
    '7': 'M1,1 L9,1 L3.8,15',
    '8': 'M5,7.6 C2.9,7.6 1.6,6.3 1.6,4.3 C1.6,2.3 3,1 5,1 C7,1 8.4,2.3 8.4,4.3 '
         'C8.4,6.3 7.1,7.6 5,7.6 C2.6,7.6 1.1,9 1.1,11.3 C1.1,13.6 2.7,15 5,15 '
         'C7.3,15 8.9,13.6 8.9,11.3 C8.9,9 7.4,7.6 5,7.6 Z',
    '9': 'M1.7,13.9 C2.5,14.7 3.5,15 4.6,15 C7.4,15 8.8,12.2 8.8,7.6 C8.8,3.2 7.3,1 4.9,1 '
         'C2.5,1 1.1,2.8 1.1,5.3 C1.1,7.7 2.5,9.4 4.8,9.4 C6.6,9.4 8,8.4 8.7,6.8',
}


# Stroke capitals for the captions, in a box 14 high with the baseline at 14: (width, path).
# The dot of İ rises above 0 and the cedillas of Ç and Ş hang below 14.
def _cedilla(x):
    return ('M%.1f,14 L%.1f,15.6 C%.1f,15.6 %.1f,16.2 %.1f,17 C%.1f,17.8 %.1f,18.3 %.1f,18.3 '
            'C%.1f,18.3 %.1f,18.1 %.1f,17.9' % (x, x - 0.2, x + 1.3, x + 2, x + 2, x + 2, x + 1.2,
                                               x, x - 0.7, x - 1.3, x - 1.7))


LETTERS = {
    'A': (9, 'M0,14 L4.5,0 L9,14 M1.6,9.2 L7.4,9.2'),
    'B': (8, 'M0,7 L4.3,7 C6.3,7 7.3,5.7 7.3,3.5 C7.3,1.3 6.2,0 4.3,0 L0,0 L0,14 L4.6,14 '
             'C6.9,14 8,12.6 8,10.5 C8,8.4 6.8,7 4.6,7'),
    'C': (8.6, 'M8.6,2.8 C7.8,0.9 6.4,0 4.7,0 C1.7,0 0,2.8 0,7 C0,11.2 1.7,14 4.7,14 C6.4,14 7.8,13.1 8.6,11.2'),
    'E': (7.2, 'M7.2,0 L0,0 L0,14 L7.2,14 M0,7 L6.2,7'),
    'F': (7, 'M7,0 L0,0 L0,14 M0,7 L6,7'),
    'G': (9, 'M8.6,2.8 C7.8,0.9 6.4,0 4.7,0 C1.7,0 0,2.8 0,7 C0,11.2 1.7,14 4.7,14 C7.3,14 9,12.3 9,9.4 '
             'L9,8 L5.2,8'),
    'I': (0, 'M0,0 L0,14'),
    'K': (8, 'M0,0 L0,14 M7.8,0 L0,8.6 M2.7,5.7 L8.2,14'),
    'L': (6.8, 'M0,0 L0,14 L6.8,14'),
    'O': (9.6, 'M4.8,0 C8.1,0 9.6,3 9.6,7 C9.6,11 8.1,14 4.8,14 C1.5,14 0,11 0,7 C0,3 1.5,0 4.8,0 Z'),
    'P': (7.8, 'M0,14 L0,0 L4.4,0 C6.7,0 7.8,1.6 7.8,3.9 C7.8,6.2 6.7,7.8 4.4,7.8 L0,7.8'),
    'R': (8, 'M0,14 L0,0 L4.4,0 C6.7,0 7.8,1.5 7.8,3.7 C7.8,5.9 6.7,7.4 4.4,7.4 L0,7.4 M4.2,7.4 L8,14'),
    'S': (8, 'M7.6,2.2 C6.9,0.8 5.7,0 4,0 C1.9,0 0.4,1.3 0.4,3.4 C0.4,5.6 2.1,6.3 4,7 C6.1,7.7 8,8.5 8,10.8 '
             'C8,12.9 6.4,14 4.1,14 C2.3,14 0.8,13.2 0,11.7'),
    'T': (8.6, 'M0,0 L8.6,0 M4.3,0 L4.3,14'),
}
LETTERS['İ'] = (0, LETTERS['I'][1] + ' M0,-4.5 L0,-4.0')
LETTERS['Ç'] = (8.6, LETTERS['C'][1] + ' ' + _cedilla(4.7))
LETTERS['Ş'] = (8, LETTERS['S'][1] + ' ' + _cedilla(4.1))
WORD_SPACE = 7.0


def caption(text, cx, top, cap, colour, stroke=2.5, gap=None, narrow=1.0):
    """One line of stroke capitals centred at cx, cap height `cap` starting at `top`;
    narrow < 1 draws the letters that much narrower (for a tight space)."""
    s = cap / 14.0
    gap = stroke + 1.8 if gap is None else gap
    xs, x = [], 0.0
    for ch in text:
        if ch == ' ':
            x += WORD_SPACE
            continue
        xs.append((x, LETTERS[ch][1]))
        x += LETTERS[ch][0] * narrow + gap
    total = x - gap
    x0 = cx - total * s / 2
    sc = '%.4f' % s if narrow == 1.0 else '%.4f %.4f' % (s * narrow, s)
    parts = ['<path transform="translate(%.3f %.3f) scale(%s)" d="%s"/>' % (x0 + lx * s, top, sc, d)
             for lx, d in xs]
    return ('<g fill="none" stroke="%s" stroke-width="%.2f" stroke-linecap="round" '
            'stroke-linejoin="round">%s</g>' % (colour, stroke, ''.join(parts)))


def shadowed_caption(text, cx, top, cap, colour='#FFFFFF', stroke=2.5, gap=None, drop=0.9):
    """A caption with a soft dark copy below it, readable on any button colour."""
    return ('<g opacity="0.5">%s</g>' % caption(text, cx, top + drop, cap, '#000000', stroke, gap)
            + caption(text, cx, top, cap, colour, stroke, gap))


def number_group(text, cx, top, height, colour, stroke=2.6):
    """Stroked digits centred at cx, glyph box height `height` starting at `top`."""
    s = height / 16.0
    advance = 10.6  # glyph width plus spacing, in glyph units
    total = advance * (len(text) - 1) + 10
    x0 = cx - total * s / 2
    parts = []
    for i, ch in enumerate(text):
        parts.append('<path transform="translate(%.3f %.3f) scale(%.4f)" d="%s"/>'
                     % (x0 + i * advance * s, top, s, DIGITS[ch]))
    return ('<g fill="none" stroke="%s" stroke-width="%.2f" stroke-linecap="round" '
            'stroke-linejoin="round">%s</g>' % (colour, stroke, ''.join(parts)))


def star(cx, cy, r, fill, stroke):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append('%.2f,%.2f' % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % (
        ' '.join(pts), fill, stroke)


def svg(w, h, body, stretch=False):
    par = ' preserveAspectRatio="none"' if stretch else ''
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g"%s>\n%s\n</svg>\n'
            % (w, h, w, h, par, body))


def tile_body(w, h, face='#FBF5E6', edge='#BDB39A', tint=None):
    r = w * 0.12
    g = ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="%s"/></linearGradient></defs>' % face)
    body = g
    # the tile's thickness: a darker band at the bottom
    body += '<rect x="0.8" y="0.8" width="%.2f" height="%.2f" rx="%.2f" fill="#D9CFB4" stroke="%s" stroke-width="1.4"/>' % (
        w - 1.6, h - 1.6, r, edge)
    body += '<rect x="1.6" y="1.6" width="%.2f" height="%.2f" rx="%.2f" fill="url(#g)"/>' % (w - 3.2, h * 0.9 - 2, r * 0.9)
    if tint:
        body += '<rect x="1.6" y="1.6" width="%.2f" height="%.2f" rx="%.2f" fill="%s" fill-opacity="0.22"/>' % (
            w - 3.2, h * 0.9 - 2, r * 0.9, tint)
    return body


def emblem(cx, cy, r, colour):
    return ('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="none" stroke="%s" stroke-width="%.2f"/>'
            '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (cx, cy, r, colour, r * 0.32, cx, cy, r * 0.35, colour))


def mark(w, h, text, light, dark, edge, cap, gap=None, narrow=1.0):
    """A small rounded tag with a caption: the mark beside a seat's score badge."""
    body = ('<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
            % (light, dark))
    body += ('<rect x="0.6" y="0.6" width="%.2f" height="%.2f" rx="3.2" fill="url(#t)" stroke="%s" '
             'stroke-width="1.2"/>' % (w - 1.2, h - 1.2, edge))
    body += ('<rect x="1.8" y="1.6" width="%.2f" height="%.2f" rx="2.4" fill="#FFFFFF" fill-opacity="0.2"/>'
             % (w - 3.6, h * 0.36))
    top = (h - cap) / 2 + 0.2
    body += caption(text, w / 2, top, cap, '#FFFFFF', 2.6, gap, narrow)
    return svg(w, h, body)


# Side buttons: colour family (light, mid, dark, outline) and caption lines.
BUTTON_COLOURS = {
    'geri': ('#6AA8E0', '#2F6EB5', '#1C4777', '#102C4C'),
    'ac': ('#74C877', '#2E8B3E', '#1C5A27', '#113A18'),
    'isle': ('#F6BC5A', '#D9822B', '#93540F', '#5C3208'),
}
BUTTONS = {
    1: ('geri', ['GERİ', 'TOPLA']),
    2: ('geri', ['GERİ', 'AL']),
    3: ('geri', ['GERİ', 'BIRAK']),
    4: ('ac', ['SERİ AÇ']),
    5: ('ac', ['ÇİFT AÇ']),
    6: ('isle', ['İŞLE']),
}


def button(family, lines, pressed):
    """A 60 x 35 side button; pressed: pushed in, darker, with an inner shadow at the top."""
    light, mid, dark, outline = BUTTON_COLOURS[family]
    W, H = 60, 35
    top, bottom = (light, mid) if not pressed else (dark, mid)
    body = ('<defs><linearGradient id="f" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
            % (top, bottom))
    # the button's thickness: its darker edge shows below the face
    body += ('<rect x="0.75" y="0.75" width="58.5" height="33.5" rx="6" fill="%s" stroke="%s" stroke-width="1.5"/>'
             % (dark, outline))
    push = 2.0 if pressed else 0.0
    body += ('<rect x="1.75" y="%.2f" width="56.5" height="29.5" rx="5" fill="url(#f)"/>' % (1.75 + push))
    if pressed:
        # the inner shadow under the top edge
        body += ('<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1">'
                 '<stop offset="0" stop-color="#000000" stop-opacity="0.5"/>'
                 '<stop offset="0.25" stop-color="#000000" stop-opacity="0.08"/>'
                 '<stop offset="1" stop-color="#000000" stop-opacity="0.12"/></linearGradient></defs>')
        body += '<rect x="1.75" y="3.75" width="56.5" height="29.5" rx="5" fill="url(#s)"/>'
    else:
        body += '<rect x="3.2" y="2.6" width="53.6" height="11" rx="4" fill="#FFFFFF" fill-opacity="0.22"/>'
        body += '<rect x="1.75" y="30.4" width="56.5" height="0.9" fill="#000000" fill-opacity="0.25"/>'
    colour = '#FFFFFF' if not pressed else '#E4E4E4'
    if len(lines) == 2:
        cap, gapv = 8.6, 4.0
        t1 = 16.5 - (2 * cap + gapv) / 2 + 0.6 + push
        body += shadowed_caption(lines[0], 30, t1, cap, colour)
        body += shadowed_caption(lines[1], 30, t1 + cap + gapv, cap, colour)
    else:
        cap = 10.0 if len(lines[0]) > 4 else 11.5
        t = 16.5 - cap / 2 + push
        body += shadowed_caption(lines[0], 30, t, cap, colour)
    return svg(W, H, body)


def score_sheet():
    """The score table's icon: a clipboard holding a ruled score sheet (40 x 43)."""
    body = ('<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#B07A43"/><stop offset="1" stop-color="#7A4E26"/></linearGradient>'
            '<linearGradient id="m" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#E8E8E8"/><stop offset="1" stop-color="#8E8E8E"/></linearGradient></defs>')
    body += '<rect x="3" y="4.5" width="34" height="37.5" rx="4" fill="url(#b)" stroke="#4A2A12" stroke-width="1.5"/>'
    body += '<rect x="7" y="10" width="26" height="29" rx="1.5" fill="#FBF8EE" stroke="#C9BFA5" stroke-width="0.8"/>'
    # the sheet: a header band, a column rule and four rows of scores
    body += '<rect x="7.4" y="10.4" width="25.2" height="5" fill="#2F6EB5"/>'
    body += '<line x1="19" y1="15.4" x2="19" y2="38.6" stroke="#B8AE94" stroke-width="0.8"/>'
    for i, (a, b, col) in enumerate([(8, 6, '#D0312D'), (6, 9, '#1E1E1E'), (9, 5, '#1565C0'), (7, 8, '#E0A000')]):
        y = 19.5 + i * 5.2
        body += '<line x1="9.5" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#8C8472" stroke-width="1.4" stroke-linecap="round"/>' % (
            y, 9.5 + a, y)
        body += '<line x1="21.5" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % (
            y, 21.5 + b, y, col)
        if i < 3:
            body += '<line x1="7.8" y1="%.1f" x2="32.2" y2="%.1f" stroke="#E2DAC4" stroke-width="0.6"/>' % (y + 2.6, y + 2.6)
    # the clip
    body += '<rect x="12.5" y="1.5" width="15" height="7" rx="2" fill="url(#m)" stroke="#4D4D4D" stroke-width="1.1"/>'
    body += '<circle cx="20" cy="4.3" r="1.4" fill="#4D4D4D"/>'
    return svg(40, 43, body)


def write(name, text):
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    W, H = 68, 98
    # Full-size grounds: the colour's emblem in the lower half.
    for c, col in COLOURS.items():
        write('z%d_960_640' % c, svg(W, H, tile_body(W, H) + emblem(34, 68, 9, col)))
    # Warning ground: a red cross in place of the emblem.
    cross = ('<g stroke="#E01010" stroke-width="4.2" stroke-linecap="round">'
             '<line x1="25" y1="59" x2="43" y2="77"/><line x1="43" y1="59" x2="25" y2="77"/></g>')
    write('isler_960_640', svg(W, H, tile_body(W, H, tint='#FF4040') + cross))
    # Face down: a blank tile.
    write('bos_tas_960_640', svg(W, H, tile_body(W, H, face='#EDE3C8')))
    # Faces: only the number, in its colour (drawn over a ground).
    for c, col in COLOURS.items():
        for n in range(1, 14):
            t = str(n)
            hgt = 34 if len(t) == 1 else 30
            write('s%d_%d_960_640' % (c, n), svg(W, H, number_group(t, 34, 11, hgt, col, 2.7)))
    write('s0_0_960_640', svg(W, H, star(34, 29, 17, '#2E7D32', '#1B4D1F')))

    # Small set (opening area): whole tiles.
    w, h = 32, 39
    for c, col in COLOURS.items():
        for n in range(1, 14):
            t = str(n)
            body = tile_body(w, h) + number_group(t, 16, 5, 19 if len(t) == 1 else 16, col, 2.9)
            body += '<circle cx="16" cy="30.5" r="2.3" fill="%s"/>' % col
            write('aa%d_%d' % (c, n), svg(w, h, body))
    write('aa0_0', svg(w, h, tile_body(w, h) + star(16, 16, 10, '#2E7D32', '#1B4D1F')))
    # Face down in the opening area is always a laid okey: it carries the okey's mark (a gold
    # star in a red ring), never a blank face.
    okey_mark = ('<circle cx="16" cy="16.5" r="11" fill="#FFF3D6" stroke="#C62828" stroke-width="2.2"/>'
                 + star(16, 16.5, 8, '#F9A825', '#B26A00'))
    write('kucuk_bos_tas', svg(w, h, tile_body(w, h, face='#EDE3C8') + okey_mark))

    # The rack: body with two shelves, bottom strip, ends. Stretched to the rack's parts.
    wood = ('<defs><linearGradient id="w" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#9C6B3C"/><stop offset="1" stop-color="#7A4E26"/></linearGradient></defs>')
    shelf = lambda y: ('<rect x="0" y="%d" width="1000" height="6" fill="#5B3517"/>'
                       '<rect x="0" y="%d" width="1000" height="2" fill="#C08A55"/>' % (y, y - 2))
    body = wood + '<rect x="0" y="0" width="1000" height="100" fill="url(#w)"/>'
    body += '<rect x="0" y="0" width="1000" height="2" fill="#C9955F"/>'
    body += shelf(44) + shelf(94)
    write('istaka_960_640', svg(1000, 100, body, stretch=True))
    write('istakaalt_960_640', svg(1000, 10, '<rect x="0" y="0" width="1000" height="10" fill="#4A2A12"/>'
                                   '<rect x="0" y="0" width="1000" height="2" fill="#6B4220"/>', stretch=True))
    end = lambda flip: svg(20, 100, wood + (
        '<path d="%s" fill="url(#w)" stroke="#4A2A12" stroke-width="1.5"/>' %
        ('M20,0 L8,0 Q0,0 0,10 L0,100 L20,100 Z' if not flip else 'M0,0 L12,0 Q20,0 20,10 L20,100 L0,100 Z')),
        stretch=True)
    write('istakasol_960_640', end(False))
    write('istakasag_960_640', end(True))

    # Pile areas: the draw-pile / indicator slot and the discard area.
    write('orta_alan_back_960_640', svg(68, 98,
        '<rect x="2" y="2" width="64" height="94" rx="8" fill="#000000" fill-opacity="0.22" '
        'stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="2" stroke-dasharray="6 4"/>', stretch=True))
    write('tas_atma_alan_back_960_640', svg(74, 104,
        '<rect x="2" y="2" width="70" height="100" rx="9" fill="#000000" fill-opacity="0.28" '
        'stroke="#F2D27A" stroke-opacity="0.8" stroke-width="2.5"/>', stretch=True))

    # The rack value plaque and its digits.
    write('istaka_puanim', svg(59, 31,
        '<rect x="1" y="1" width="57" height="29" rx="6" fill="#2B1A0C" stroke="#E8C45C" stroke-width="2"/>'
        '<rect x="3.5" y="3" width="52" height="19" rx="3" fill="#000000" fill-opacity="0.35"/>', stretch=True))
    for d in '0123456789':
        write('grakam' + d, svg(17, 21, number_group(d, 8.5, 2.5, 16, '#FFE08A', 2.4)))

    # The marks of a seat that opened its hand: with runs (blue) or with pairs (orange).
    write('seriacti', mark(32, 16.66, 'SERİ', '#4A98E2', '#1D5EA6', '#0D335E', 7.4))
    write('ciftacti', mark(21.33, 16.66, 'ÇİFT', '#F08A4B', '#BF4B19', '#6A230A', 6.8, gap=4.4, narrow=0.8))
    # The score table's icon in the table's top-right corner.
    write('puandurumu', score_sheet())
    # The side buttons b<n>_1 (normal) and b<n>_2 (pressed).
    for n, (family, lines) in BUTTONS.items():
        for state in (1, 2):
            write('b%d_%d' % (n, state), button(family, lines, state == 2))


if __name__ == '__main__':
    main()
