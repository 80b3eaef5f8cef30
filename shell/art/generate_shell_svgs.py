#!/usr/bin/env python3
"""Draws the shell's and the start screen's pictures as SVG files.

Every picture is our own. Names are written without the resolution suffix; the shell's
resource lookup finds "<name>_960_640" and "<name>_480_320" under "<name>".
Run from the repository root: python3 shell/art/generate_shell_svgs.py
"""
import colorsys
import math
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


def grad(id_, top, bottom, vertical=True):
    x2, y2 = ('0', '1') if vertical else ('1', '0')
    return (f"<linearGradient id='{id_}' x1='0' y1='0' x2='{x2}' y2='{y2}'>"
            f"<stop offset='0' stop-color='{top}'/><stop offset='1' stop-color='{bottom}'/></linearGradient>")


def hsl(h, s, l):
    r, g, b = colorsys.hls_to_rgb(h % 1.0, l, s)
    return '#%02x%02x%02x' % (int(r * 255), int(g * 255), int(b * 255))


def text(x, y, s, size, fill='#ffffff', weight='bold', anchor='middle'):
    return (f"<text x='{x}' y='{y}' {FONT} font-size='{size}' font-weight='{weight}' fill='{fill}' "
            f"text-anchor='{anchor}'>{s}</text>")


def tile(x, y, w, h, n, colour):
    return (f"<rect x='{x}' y='{y}' width='{w}' height='{h}' rx='{w*0.12:.1f}' fill='#fdf8e8' stroke='#b9ae8a' "
            f"stroke-width='2'/>" + text(x + w / 2, y + h * 0.62, n, h * 0.45, colour))


def main():
    os.makedirs(OUT, exist_ok=True)
    # ---- start screen
    dots = ''.join(f"<circle cx='{x}' cy='{y}' r='1.6'/>" for x in range(20, 800, 40) for y in range(20, 480, 40))
    body = (f"<defs>{grad('g', '#0f5a32', '#06301a')}</defs>"
            "<rect width='800' height='480' fill='url(#g)'/>"
            f"<g fill='#ffffff' fill-opacity='0.08'>{dots}</g>")
    write('background', svg(800, 480, body))

    body = (f"<defs>{grad('o', '#f6d365', '#fda085')}</defs>"
            "<rect x='8' y='8' width='432' height='624' rx='36' fill='#000' fill-opacity='0.25'/>"
            + text(224, 150, '101', 120, '#ffd54f') + text(224, 220, 'DEDO', 64, '#ffffff')
            + tile(70, 300, 70, 100, '1', '#d32f2f') + tile(150, 300, 70, 100, '0', '#1565c0')
            + tile(230, 300, 70, 100, '1', '#2e7d32') + tile(310, 300, 70, 100, '★', '#212121')
            + "<rect x='50' y='410' width='350' height='26' rx='8' fill='#8d5524'/>"
            + text(224, 520, 'Okey ve 101', 30, '#e8f5e9', 'normal'))
    write('oyun', svg(448, 640, body))

    body = (f"<defs>{grad('b', '#1e88e5', '#0d47a1')}</defs>"
            "<circle cx='118' cy='160' r='112' fill='#000' fill-opacity='0.25'/>"
            "<circle cx='118' cy='160' r='104' fill='url(#b)' stroke='#bbdefb' stroke-width='3'/>"
            "<circle cx='118' cy='176' r='13' fill='#0d47a1' stroke='#bbdefb' stroke-width='1.5'/>"
            "<path d='M112.5 171.5a7.5 7.5 0 1 0 11 0M118 166v9' stroke='#ffffff' stroke-width='2' fill='none'/>")
    write('buton', svg(512, 640, body, '0 0 256 320'))

    def plate(name, w, h, label, fill, stroke, icon=''):
        size = 10 if len(label) <= 11 else 8
        b = (f"<rect x='2' y='2' width='{w-4}' height='{h-4}' rx='12' fill='{fill}' stroke='{stroke}' "
             f"stroke-width='2'/>{icon}" + text(w / 2, h - 10, label, size, '#ffffff'))
        write(name, svg(w * 2, h * 2, b, f'0 0 {w} {h}'))

    person = "<circle cx='{cx}' cy='{cy}' r='9' fill='#fff'/><path d='M{x0} {y1} q{hw} -26 {w2} 0' fill='#fff'/>"

    def icon_person(cx, cy):
        return person.format(cx=cx, cy=cy, x0=cx - 16, y1=cy + 28, hw=16, w2=32)

    plate('oyuncu', 84, 64, 'Üye Girişi', '#43a047', '#c8e6c9', icon_person(42, 18))
    plate('oyuncu_p', 84, 64, 'Üye Girişi', '#1b5e20', '#ffeb3b', icon_person(42, 18))
    plus = "<path d='M36 14h12v10h10v12h-10v10h-12v-10h-10v-12h10z' fill='#fff'/>"
    plate('yeni_hesap', 84, 64, 'Yeni Hesap', '#fb8c00', '#ffe0b2', plus)
    plate('yeni_hesap_p', 84, 64, 'Yeni Hesap', '#e65100', '#ffeb3b', plus)
    pen = "<path d='M24 44l4-12 18-18 8 8-18 18z' fill='#fff'/>"
    plate('kayit_guncelle', 76, 80, 'Kayıt Güncelle', '#8e24aa', '#e1bee7', pen)
    plate('kayit_guncelle_p', 76, 80, 'Kayıt Güncelle', '#4a148c', '#ffeb3b', pen)
    plate('misafir', 76, 80, 'Misafir', '#00897b', '#b2dfdb', icon_person(38, 22))
    plate('misafir_p', 76, 80, 'Misafir', '#004d40', '#ffeb3b', icon_person(38, 22))
    for name, on in (('hatirla_unc', False), ('hatirla_c', True)):
        mark = "<path d='M14 26l6 6 12-14' stroke='#2e7d32' stroke-width='4' fill='none'/>" if on else ''
        b = ("<rect x='2' y='2' width='80' height='48' rx='10' fill='#263238' fill-opacity='0.85'/>"
             "<rect x='10' y='14' width='26' height='24' rx='4' fill='#fff'/>" + mark
             + text(60, 24, 'Beni', 10) + text(60, 38, 'Hatırla', 10))
        write(name, svg(168, 104, b, '0 0 84 52'))
    write('halka', svg(136, 128, "<circle cx='34' cy='32' r='27' fill='none' stroke='#ffeb3b' stroke-width='5'/>",
                        '0 0 68 64'))
    for name, fill in (('geri_i', '#37474f'), ('geri_i_p', '#102027')):
        b = (f"<rect x='1' y='1' width='78' height='60' rx='12' fill='{fill}' stroke='#cfd8dc' stroke-width='2'/>"
             "<path d='M50 14L24 31l26 17z' fill='#fff'/>")
        write(name, svg(80, 62, b))

    # ---- colour points
    points = {'gray': '#9e9e9e', 'blue': '#1e88e5', 'green': '#43a047', 'orange': '#fb8c00',
              'darkorange': '#e65100', 'darkred': '#b71c1c', 'purple': '#8e24aa', 'darkpurple': '#4a148c',
              'red': '#e53935'}
    for k, c in points.items():
        write('color_point_' + k, svg(16, 16, f"<circle cx='8' cy='8' r='6.5' fill='{c}' stroke='#fff' stroke-width='1'/>"))

    # ---- chat icons (white corner made transparent by the cache)
    chat = {'chatkamera': "<rect x='5' y='10' width='16' height='12' rx='2' fill='#424242'/><path d='M21 14l6-4v12l-6-4z' fill='#424242'/>",
            'chatses': "<path d='M6 12h6l7-6v20l-7-6H6z' fill='#424242'/>",
            'chatmesagul': "<path d='M5 6h22v15H14l-6 5v-5H5z' fill='#1e88e5'/>",
            'chatdisarida': "<circle cx='16' cy='16' r='9' fill='#fb8c00'/>",
            'chatperkek': "<circle cx='16' cy='11' r='6' fill='#1e88e5'/><path d='M6 28q10-16 20 0z' fill='#1e88e5'/>",
            'chatpbayan': "<circle cx='16' cy='11' r='6' fill='#d81b60'/><path d='M6 28q10-16 20 0z' fill='#d81b60'/>"}
    for k, b in chat.items():
        write(k, svg(32, 32, "<rect width='32' height='32' fill='#ffffff'/>" + b))

    # ---- score badges and table parts
    puan = {'puan_kirmizi': '#e53935', 'puan_mavi': '#1e88e5', 'puan_turuncu': '#fb8c00', 'puan_yesil': '#43a047',
            'puan_mor': '#8e24aa'}
    for k, c in puan.items():
        write(k, svg(40, 40, f"<circle cx='20' cy='20' r='17' fill='{c}' stroke='#fff' stroke-width='2'/>"))
    for k, c in (('puan_K_mor', '#8e24aa'), ('puan_K_kirmizi', '#e53935'), ('puan_K_turuncu', '#fb8c00')):
        write(k, svg(40, 40, f"<circle cx='20' cy='20' r='17' fill='{c}' stroke='#fff' stroke-width='2'/>"
                     + text(20, 27, 'K', 18)))
    write('masa_bilgi', svg(40, 40, "<circle cx='20' cy='20' r='17' fill='#0277bd'/>" + text(20, 27, 'i', 20)))
    for k, c in (('masa_otur', '#43a047'), ('masa_otur_p', '#1b5e20')):
        write(k, svg(80, 40, f"<rect x='1' y='1' width='78' height='38' rx='8' fill='{c}' stroke='#fff'/>"
                     + text(40, 26, 'Otur', 16)))
    write('masa_sag_etiket', svg(60, 24, "<path d='M0 0h48l12 12-12 12H0z' fill='#546e7a'/>"))
    write('masa_sol_etiket', svg(60, 24, "<path d='M60 0H12L0 12l12 12h48z' fill='#546e7a'/>"))
    # The table's state colour only: the table number is drawn over it by the table list, and a
    # digit of the picture's own would contradict it.
    for i in range(1, 5):
        write(f'mg_{i}', svg(40, 40, f"<rect x='2' y='2' width='36' height='36' rx='6' fill='{hsl(i/5, .6, .45)}'/>"))
    write('konusma_yok', svg(32, 32, "<path d='M4 6h24v15H14l-6 5v-5H4z' fill='#90a4ae'/>"
                                     "<path d='M4 28L28 4' stroke='#e53935' stroke-width='3'/>"))
    for k in ('kucuk_istaka', 'kucuk_istaka_2'):
        write(k, svg(120, 24, "<rect x='1' y='1' width='118' height='22' rx='4' fill='#8d5524' stroke='#5d3a17'/>"))
    for k, c in (('menu_icon_b', '#1e88e5'), ('menu_icon_g', '#43a047'), ('menu_icon_r', '#e53935')):
        write(k, svg(40, 40, f"<rect x='1' y='1' width='38' height='38' rx='8' fill='{c}'/>"
                     "<path d='M10 13h20M10 20h20M10 27h20' stroke='#fff' stroke-width='3'/>"))
    for k, c in (('kapat', '#c62828'), ('kapat_p', '#7f0000')):
        write(k, svg(40, 40, f"<circle cx='20' cy='20' r='18' fill='{c}'/>"
                     "<path d='M13 13l14 14M27 13L13 27' stroke='#fff' stroke-width='4'/>"))
    for k, c in (('ayar', '#546e7a'), ('ayar_p', '#263238')):
        teeth = ''.join(f"<rect x='18' y='3' width='4' height='8' fill='#fff' transform='rotate({a} 20 20)'/>"
                        for a in range(0, 360, 45))
        write(k, svg(40, 40, f"<circle cx='20' cy='20' r='18' fill='{c}'/>{teeth}"
                     "<circle cx='20' cy='20' r='8' fill='none' stroke='#fff' stroke-width='4'/>"))
    write('sohbetegec', svg(40, 40, "<path d='M4 6h32v22H18l-8 7v-7H4z' fill='#0288d1'/>"))
    write('bos_ikon', svg(64, 64, "<circle cx='32' cy='32' r='28' fill='#b0bec5'/>"))
    for k, c in (('izleyici', '#455a64'), ('izleyici_p', '#1c313a')):
        write(k, svg(48, 32, f"<path d='M2 16q22-20 44 0q-22 20-44 0z' fill='{c}'/><circle cx='24' cy='16' r='6' fill='#fff'/>"))
    write('background_pattern', svg(64, 64, "<rect width='64' height='64' fill='#0b4d2a'/>"
                                            "<path d='M0 32h64M32 0v64' stroke='#ffffff' stroke-opacity='0.06'/>"))

    # ---- form parts
    write('cins_c', svg(40, 40, "<circle cx='20' cy='20' r='16' fill='#fff' stroke='#1e88e5' stroke-width='3'/>"
                                "<circle cx='20' cy='20' r='8' fill='#1e88e5'/>"))
    write('cins_unc', svg(40, 40, "<circle cx='20' cy='20' r='16' fill='#fff' stroke='#90a4ae' stroke-width='3'/>"))
    write('cbc_sozlesme', svg(40, 40, "<rect x='4' y='4' width='32' height='32' rx='5' fill='#fff' stroke='#1e88e5' stroke-width='3'/>"
                                      "<path d='M11 20l6 6 12-13' stroke='#1e88e5' stroke-width='4' fill='none'/>"))
    write('cbu_sozlesme', svg(40, 40, "<rect x='4' y='4' width='32' height='32' rx='5' fill='#fff' stroke='#90a4ae' stroke-width='3'/>"))
    star = ' '.join(f"{20+17*math.cos(math.radians(-90+i*36))*(1 if i%2==0 else .45):.1f},"
                    f"{21+17*math.sin(math.radians(-90+i*36))*(1 if i%2==0 else .45):.1f}" for i in range(10))
    write('yildiz', svg(40, 40, f"<polygon points='{star}' fill='#ffc107' stroke='#ff8f00'/>"))
    write('color_p', svg(40, 40, ''.join(f"<circle cx='{10+(i%2)*20}' cy='{10+(i//2)*20}' r='8' fill='{c}'/>"
                                         for i, c in enumerate(('#e53935', '#43a047', '#1e88e5', '#fb8c00')))))
    write('gonder', svg(40, 40, "<path d='M4 20L36 6 28 36 20 24z' fill='#1e88e5'/>"))
    write('kelvoz', svg(40, 40, "<circle cx='20' cy='20' r='18' fill='#ffca28'/><circle cx='14' cy='16' r='3'/>"
                                "<circle cx='26' cy='16' r='3'/><path d='M12 26q8 7 16 0' stroke='#000' stroke-width='2' fill='none'/>"))
    write('exit', svg(40, 40, "<rect x='6' y='4' width='18' height='32' rx='3' fill='#78909c'/>"
                              "<path d='M20 20h16M30 14l6 6-6 6' stroke='#e53935' stroke-width='3' fill='none'/>"))
    write('menu', svg(40, 40, "<path d='M8 12h24M8 20h24M8 28h24' stroke='#37474f' stroke-width='4'/>"))

    # ---- avatars 1..135
    for i in range(1, 136):
        hue = (i * 0.618034) % 1.0
        bg = hsl(hue, 0.55, 0.55)
        skin = ['#f1c27d', '#e0ac69', '#c68642', '#8d5524', '#ffdbac'][i % 5]
        hair = hsl(hue + 0.5, 0.4, 0.25)
        eyes = 3 if i % 3 else 2
        mouth = ["<path d='M24 42q8 6 16 0' stroke='#5d4037' stroke-width='2.5' fill='none'/>",
                 "<path d='M25 43h14' stroke='#5d4037' stroke-width='2.5'/>",
                 "<circle cx='32' cy='43' r='3.5' fill='#5d4037'/>"][i % 3]
        b = (f"<circle cx='32' cy='32' r='31' fill='{bg}'/>"
             f"<circle cx='32' cy='34' r='19' fill='{skin}'/>"
             f"<path d='M13 30q2-20 19-20t19 20q-8-9-19-9t-19 9z' fill='{hair}'/>"
             f"<circle cx='25' cy='33' r='{eyes}' fill='#263238'/><circle cx='39' cy='33' r='{eyes}' fill='#263238'/>"
             + mouth)
        write(f'i{i}', svg(64, 64, b))

    # ---- reaction animations 1..27: frame 0 is also the animation's button; the later frames
    # swing the tile, pulse it and run a ring of sparks round it, so a run visibly moves.
    frames = [0, 5, 8, 5, 8, 2, 8, 2, 4, 4, 6, 8, 5, 8, 4, 3, 2, 2, 2, 11, 2, 4, 4, 15, 6, 2, 4, 3]
    for i in range(1, 28):
        c = hsl(i / 27.0, 0.65, 0.5)
        for k in range(frames[i]):
            if k == 0:
                write(f'gg{i}_0', svg(48, 48, f"<rect x='2' y='2' width='44' height='44' rx='10' fill='{c}' "
                                              f"stroke='#fff' stroke-width='2'/>" + text(24, 31, str(i), 18)))
                continue
            phase = k / frames[i]
            angle = 12 * math.sin(2 * math.pi * phase)
            scale = 0.86 + 0.1 * math.cos(2 * math.pi * phase)
            sparks = ''.join(
                f"<circle cx='{24 + 21 * math.cos(2 * math.pi * (phase + j / 6)):.2f}' "
                f"cy='{24 + 21 * math.sin(2 * math.pi * (phase + j / 6)):.2f}' r='2.2' fill='#ffeb3b' "
                f"stroke='#f57f17' stroke-width='0.8'/>" for j in range(6))
            body = (f"<g transform='translate(24 24) rotate({angle:.1f}) scale({scale:.3f}) translate(-24 -24)'>"
                    f"<rect x='2' y='2' width='44' height='44' rx='10' fill='{c}' stroke='#fff' stroke-width='2'/>"
                    + text(24, 31, str(i), 18) + "</g>" + sparks)
            write(f'gg{i}_{k}', svg(48, 48, body))


if __name__ == '__main__':
    main()
