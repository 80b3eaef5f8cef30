#!/usr/bin/env python3
"""Draws the login host's pictures as SVG files: the grey background, the game's artwork for
the grey frame, the OK button, the saved-nicks button and the delete icon of the saved-nicks
list. Every picture is our own. Names are written without the resolution suffix.
Run from the repository root: python3 shell/art/generate_login_svgs.py
"""
import os

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'resources', 'images', 'shell')
FONT = "font-family='DejaVu Sans, Arial, sans-serif'"


def svg(w, h, body, vb=None):
    vb = vb or f"0 0 {w} {h}"
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' viewBox='{vb}'>"
            f"{body}</svg>\n")


def write(name, text):
    with open(os.path.join(OUT, name + '.svg'), 'w', encoding='utf-8') as f:
        f.write(text)


def grad(id_, top, bottom):
    return (f"<linearGradient id='{id_}' x1='0' y1='0' x2='0' y2='1'>"
            f"<stop offset='0' stop-color='{top}'/><stop offset='1' stop-color='{bottom}'/></linearGradient>")


def text(x, y, s, size, fill='#ffffff', weight='bold'):
    return (f"<text x='{x}' y='{y}' {FONT} font-size='{size}' font-weight='{weight}' fill='{fill}' "
            f"text-anchor='middle'>{s}</text>")


def tile(x, y, w, h, n, colour):
    return (f"<rect x='{x}' y='{y}' width='{w}' height='{h}' rx='{w*0.12:.1f}' fill='#fdf8e8' stroke='#9e9e9e' "
            f"stroke-width='2'/>" + text(x + w / 2, y + h * 0.62, n, h * 0.45, colour))


def main():
    os.makedirs(OUT, exist_ok=True)
    lines = ''.join(f"<path d='M0 {y}h800' stroke='#ffffff' stroke-opacity='0.05' stroke-width='2'/>"
                    for y in range(8, 480, 16))
    write('gray_background', svg(800, 480, f"<defs>{grad('g', '#e4e6e9', '#c4c8cd')}</defs>"
                                           "<rect width='800' height='480' fill='url(#g)'/>" + lines))

    body = (f"<defs>{grad('o', '#607d8b', '#37474f')}</defs>"
            "<rect x='16' y='16' width='416' height='608' rx='36' fill='url(#o)'/>"
            "<rect x='16' y='16' width='416' height='608' rx='36' fill='none' stroke='#ffffff' "
            "stroke-opacity='0.35' stroke-width='4'/>"
            + text(224, 170, '101', 120, '#ffd54f') + text(224, 240, 'DEDO', 64, '#ffffff')
            + tile(70, 310, 70, 100, '1', '#d32f2f') + tile(150, 310, 70, 100, '0', '#1565c0')
            + tile(230, 310, 70, 100, '1', '#2e7d32') + tile(310, 310, 70, 100, '★', '#212121')
            + "<rect x='50' y='420' width='350' height='26' rx='8' fill='#5d4037'/>"
            + text(224, 530, 'Okey ve 101', 30, '#eceff1', 'normal'))
    write('oyun_gray', svg(448, 640, body))

    for name, top, bottom in (('tamam', '#43a047', '#2e7d32'), ('tamam_p', '#2e7d32', '#1b5e20')):
        b = (f"<defs>{grad('t', top, bottom)}</defs>"
             "<rect x='3' y='3' width='416' height='194' rx='40' fill='url(#t)' stroke='#1b5e20' stroke-width='4'/>"
             + text(211, 128, 'Tamam', 80))
        write(name, svg(422, 200, b))

    person = ("<circle cx='52' cy='44' r='17' fill='#fff'/>"
              "<path d='M22 104q30-52 60 0z' fill='#fff'/>")
    rows = ''.join(f"<rect x='94' y='{y}' width='40' height='9' rx='4' fill='#fff'/>" for y in (38, 60, 82))
    for name, fill in (('pro_p', '#1e88e5'), ('pro', '#0d47a1')):
        b = (f"<rect x='3' y='3' width='138' height='140' rx='22' fill='{fill}' stroke='#bbdefb' stroke-width='4'/>"
             + person + rows)
        write(name, svg(144, 146, b))

    b = ("<circle cx='56' cy='56' r='50' fill='#e53935'/>"
         "<path d='M36 40h40M48 40v-8h16v8M40 44l4 40h24l4-40z' stroke='#fff' stroke-width='6' fill='none' "
         "stroke-linejoin='round'/>")
    write('delete', svg(112, 112, b))


if __name__ == '__main__':
    main()
