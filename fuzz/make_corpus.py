#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/<name>/corpus/): valid inputs of each entry
point, byte layouts written out by hand. The seeded mutation tests read the same files.
Run from the source tree: python3 fuzz/make_corpus.py"""
import os
import struct

ROOT = os.path.dirname(os.path.abspath(__file__))


def put(target, name, data):
    d = os.path.join(ROOT, target, 'corpus')
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), 'wb') as f:
        f.write(bytes(data))


def u8(v): return bytes([v & 0xFF])
def u16(v): return struct.pack('<H', v)
def i32(v): return struct.pack('<i', v)
def s(t):  # byte-length string in the single-byte code page
    b = t.encode('cp1254')
    return u8(len(b)) + b


# ---- remote settings: selector byte (game 101 on Mac, Windows exe, Android) and a file
lines = [
    b"BVY xxHepsi xxTumOyunlar 1 Merhaba",
    b"BVY xxHepsi xxTumOyunlar 1 Yeni  s\xfcr\xfcm geldi",
    b"OSD xxMac xx101 1", b"KAY xxHepsi xx101 1", b"FACEDIS xxHepsi xx101 0",
    b"GR xxHepsi xx101 birim", b"DU xxHepsi xxTavla https://a.example/t Tavla oyna",
    b"DU xxHepsi xxTumOyunlar https://s.example/101 Biz", b"DU xxHepsi xxTavla file:///etc/passwd Tavla",
    b"YU xxHepsi xxBatak https://a.example/b Batak", b"YU xxHepsi xx/../x https://a.example/b B",
    b"USREK xxHepsi xx101 1 https://a.example/u Metin", b"USREK xxHepsi xx101 x https://a.example/u Metin",
    b"BELES xxHepsi xx101 1", b"OnayBekliyor xx101 1.0 1",
]
for sel, tag in ((0x15, 'mac'), (0x07, 'win'), (0x4D, 'android')):
    put('remote_settings', 'all_' + tag, u8(sel) + b"\r\n".join(lines) + b"\r\n")
for n, line in enumerate(lines):
    put('remote_settings', 'line%02d' % n, u8(0x15) + line + b"\n")

# ---- settings file reader
put('ini', 'utf8', b"[Ayarlar]\nSes=1\nIsim=\xc5\x9e\xc4\xb1\xc4\x9f\n\n[Nick1]\nNick=ALI\nPw=v1:abc\nSonGiren=1\n")
put('ini', 'cp1254_crlf', b"[Ayarlar]\r\nIsim=\xde\xfd\xf0\r\nSayi=$1F\r\n")
put('ini', 'bom_comments', b"\xef\xbb\xbfust=1\n; yorum\n# yorum\n[A]\nk = v \nk=son\n[a]\nK2=0x10\n")
put('ini', 'unique', b"[Unique]\nvalue=12345678912345678912345678912345\ncont=abc\n")
# A first key without a section that starts with byte-order marks (U+FEFF), and an empty section
# ahead of the first one: a save of either must read back to itself.
put('ini', 'bom_first_key', b"\xef\xbb\xbf\xef\xbb\xbf\xef\xbb\xbfkey=1\n[A]\n\xef\xbb\xbf;x=2\n")
put('ini', 'empty_first_section', b"[]\n[A]\nk=1\n")

# ---- table readers: game, reader and flags, then the body after the command byte
bodies = {
    0: u8(1),
    1: u8(3) + s("ali") + s("veli") + u8(1) + u8(5),
    2: s("ali") + u8(2) + u8(1) + u8(1) + u8(2),
    3: s("ali") + u8(2) + u8(1) + u8(1) + u8(2),
    4: u8(3) + i32(1000) + s("kelime") + i32(10) + i32(-20) + i32(30) + i32(40) + bytes([1, 0, 0, 1]),
    5: u8(1) + u8(2) + u8(1) + u8(1) + bytes(8) + s("metin"),
    6: u8(1) + u8(0) + s("ali") + i32(5),
    7: u8(2) + u8(1) + u8(1) + u8(0) + u8(1) + u8(2) + bytes([1, 1, 0, 0]) + bytes(8) + s("x"),
    8: u8(1) + u8(2) + u8(1) + u8(0) + u8(1) + u8(2) + bytes([1, 1, 0, 0]) + bytes(8) + s("x"),
    9: b"",
    10: b"",
}
quiz = i32(2) + s("ali") + i32(5) + s("veli") + i32(7)
for game in (0, 1, 2, 4, 7, 8, 9, 11):
    for reader, body in bodies.items():
        put('table_readers', 'g%02d_r%02d' % (game, reader), u8(game) + u8(reader | 0x20) + body)
    put('table_readers', 'g%02d_quiz' % game, u8(game) + u8(4) + quiz)
    put('table_readers', 'g%02d_resume' % game, u8(game) + u8(7 | 0x10) + bodies[7])


# ---- Okey move packets: reader and variant, then the body
def tile(r, c): return u8(r) + u8(c)


cek = u8(3) + tile(5, 1) + tile(6, 1) + tile(7, 2)
atilan = b"".join(u8(1) + tile(3, k) for k in range(4))
istaka = u8(21) + b"".join(tile(1 + k % 13, k % 4) for k in range(21))
durum = u8(2) + i32(10) * 4 + i32(-5) * 4 + u8(1) + bytes([0, 1, 0, 2]) + u8(1) + u8(1) + u8(1) \
    + u8(2) + u8(1) + u8(1) + tile(4, 0) + u8(2) + u8(1) + tile(5, 0)
yana = tile(9, 3) + u8(1) + u8(0) + u8(0)
moves = {
    0: cek, 1: atilan, 2: istaka, 3: durum, 4: cek + atilan + durum, 5: istaka + cek + atilan + durum,
    6: u8(1) + istaka + cek, 7: u8(2) + cek, 8: yana, 9: u8(1), 10: tile(2, 1) + u8(0),
    11: u8(1) + u8(1) + tile(7, 2), 12: u8(0) + u8(1) + u8(1) + u8(1) + tile(8, 1) + u8(1),
    13: u8(0) + yana + u8(2) + u8(1) + u8(1) + tile(7, 2),
}
for variant in (0, 2, 3):
    for reader, body in moves.items():
        put('okey_moves', 'v%d_r%02d' % (variant, reader), u8(reader | (variant << 4)) + body)
put('okey_moves', 'v2_r05_inside', u8(5 | (2 << 4) | 0x40) + moves[5])
put('okey_moves', 'v3_r08_end', u8(8 | (3 << 4)) + tile(9, 3) + u8(1) + u8(1) + u8(0) + u8(5) + u8(1) + i32(1) * 4)


# ---- address server: game, then the reply and the list as the server sends them
def server(name, ip, port, conn=12, mx=500, ok=1):
    return s(name) + s(ip) + i32(port) + i32(conn) + i32(mx) + u8(ok)


lst = u8(234) + u8(235) + u8(236) + i32(2) + server("Sunucu 1", "10.0.0.1", 4000) + server("", "123.123.123.123", 65535)
for game in range(14):
    put('address_list', 'g%02d_list' % game, u8(game) + lst)
    put('address_list', 'g%02d_count' % game, u8(game) + u8(2) + s("a.example") + i32(4000) + s("b.example") + i32(4001))
    put('address_list', 'g%02d_host' % game, u8(game) + s("oyun.example") + i32(4000))
put('address_list', 'empty_list', u8(7) + u8(234) + u8(235) + u8(236) + i32(0))


# ---- dispatcher, every game, packets with two-byte lengths (some past 255 bytes)
def pk(code, body):
    p = u8(code) + body
    return u16(len(p)) + p


long_chat = pk(0x0f, u8(0) + s("ali") + s("10abc" + "m" * 240))
long_list = pk(0x49, u8(40) + b"".join(i32(k) + s("oda%02d" % k) for k in range(40)))
jpeg = pk(0x2c, i32(600) + bytes([0xFF, 0xD8, 0xFF]) + bytes(597))
seat = pk(0x08, s("ali") + u8(1) + u8(2) + u8(1))
scores = pk(0x29, u8(1) + i32(1) + i32(2) + i32(3) + i32(4) + bytes([1, 0, 0, 0]))
nicks = pk(0x03, s("ali") + u8(5) + bytes([1, 0, 0, 1, 0, 0, 3, 1, 0]))
for game in range(16):
    put('dispatcher_wide', 'g%02d_mix' % game, u8(game) + u8(0) + long_chat + long_list + seat + scores + nicks)
    put('dispatcher_wide', 'g%02d_seated' % game, u8(game) + u8(2) + seat + jpeg + long_chat)
put('dispatcher_wide', 'replay', u8(7) + u8(1) + long_list + long_chat)


# ---- dispatcher: flags (bit 0 chat, bit 1 replay, bit 2 seated at table 1), then packets as
# [length:1][code][body]
def pk1(code, body):
    p = u8(code) + body
    assert len(p) <= 255
    return u8(len(p)) + p


chat = pk1(0x0f, u8(0) + s("ali") + s("10abc merhaba"))
seat1 = pk1(0x08, s("ali") + u8(1) + u8(2) + u8(1))
scores1 = pk1(0x29, u8(1) + i32(1) + i32(2) + i32(3) + i32(4) + bytes([1, 0, 0, 0]))
nicks1 = pk1(0x03, s("ali") + u8(5) + bytes([1, 0, 0, 1, 0, 0, 3, 1, 0]))
rooms = pk1(0x49, u8(3) + b"".join(i32(k) + s("oda%d" % k) for k in range(3)))
frame = pk1(0xbb, s("ali") + i32(24) + bytes([0xFF, 0xD8, 0xFF, 0xE0]) + bytes(20))
cam_state = pk1(0xc5, s("\x01ali"))
put('dispatcher', 'room_mix', u8(0) + chat + rooms + nicks1)
put('dispatcher', 'chat_room_mix', u8(1) + chat + nicks1 + frame + cam_state)
put('dispatcher', 'seated', u8(4) + seat1 + scores1 + chat)
put('dispatcher', 'replay', u8(2) + rooms + chat)
put('dispatcher', 'empty_and_short', u8(0) + u8(0) + u8(1) + u8(0x0f) + u8(2) + u8(0x08) + u8(3))

# ---- wire: selector (taken modulo 6), then the bytes the chosen reader gets
put('wire', 'byte_strings', u8(0) + s("ali") + s("\u015ei\u015fli") + s(""))
put('wire', 'int_strings', u8(1) + i32(3) + b"abc" + i32(0) + i32(2) + "\u011f\u00fc".encode('cp1254'))
put('wire', 'fixed_strings', u8(2) + u8(3) + b"abc" + u8(0) + u8(4) + b"x\x00yz")
put('wire', 'with_length', u8(3) + i32(20) + bytes(range(32)))
put('wire', 'blocks', u8(4) + bytes(range(32)))
put('wire', 'blocks_counted', u8(10) + bytes(range(48)))
put('wire', 'packet_mix', u8(5) + s("ali veli") + i32(7) + i32(5) + b"hello")

# ---- camera_frames: its seeds are committed files, not written here: frames with a body of a
# nick, an Int32 length and the bytes, on the messenger's road (byte 0 = 0), its camera state
# (1) and the room connection's road (2); frame_jpeg and room_frame_jpeg carry a real 32 x 24
# JPEG that QImage::save wrote.
