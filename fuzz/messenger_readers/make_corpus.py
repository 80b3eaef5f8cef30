#!/usr/bin/env python3
"""Writes the seed corpus of the messenger readers (fuzz/messenger_readers/corpus/): one valid
packet of every incoming code, byte 0 the code, byte layouts written out by hand. The seeded
mutation test reads the same files. Run from the source tree:
python3 fuzz/messenger_readers/make_corpus.py"""
import os
import struct

D = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus')


def u8(v): return bytes([v & 0xFF])
def i32(v): return struct.pack('<i', v)
def s(t):
    b = t.encode('cp1254')
    return u8(len(b)) + b


def put(name, data):
    os.makedirs(D, exist_ok=True)
    with open(os.path.join(D, name), 'wb') as f:
        f.write(bytes(data))


jpg = b'\xff\xd8\xff\xe0' + b'\x00' * 12 + b'\xff\xd9'
profile = u8(30) + u8(0) + s('Ankara') + u8(1) + u8(1)
seeds = {
    'c001_ping': u8(1),
    'c059_challenge': u8(59) + i32(123456789),
    'c053_login_failed': u8(53) + u8(1) + u8(0),
    'c053_offer_sent': u8(53) + u8(4) + u8(100),
    'c053_accept': u8(53) + u8(5) + u8(3),
    'c054_profile': u8(54) + u8(30) + u8(0) + s('İzmir') + u8(0) + u8(1),
    'c050_offline': u8(50) + s('ALI'),
    'c056_online': u8(56) + s('VELI') + profile + u8(1) + u8(0) + u8(2),
    'c057_accepted': u8(57) + s('AYSE') + u8(3) + profile + u8(0) + u8(0) + u8(4),
    'c060_friends': u8(60) + u8(3) + s('KEMAL') + s('AYSE') + s('Şule'),
    'c055_offers': u8(55) + u8(2) + s('TOLGA') + s('UMUT'),
    'c062_offer': u8(62) + s('ZEKI') + u8(40) + u8(1) + s('Bursa') + u8(0) + u8(0),
    'c064_elsewhere': u8(64) + u8(1),
    'c066_deleted': u8(66) + s('ALI'),
    'c067_picture': u8(67) + s('ALI') + u8(0) + u8(2) + i32(len(jpg)) + jpg,
    'c067_none': u8(67) + s('ALI') + u8(1) + u8(2),
    'c068_privacy': u8(68) + u8(2) + u8(1) + u8(0),
    'c070_when': u8(70) + s('ALI') + u8(0) + u8(1) + s('01.01.2026') + s('02.01.2026'),
    'c071_counts': u8(71) + i32(100) + i32(60) + i32(40) + i32(5) + i32(3),
    'c072_page': u8(72) + u8(0) + i32(21) + u8(1) + u8(1) + u8(2) + s('ECE') + u8(22) + s('Muğla') + u8(1)
                 + s('NUR') + u8(31) + s('') + u8(0),
    'c072_error': u8(72) + u8(1),
    'c073_message': u8(73) + u8(0) + s('ALI') + u8(255) + u8(0) + u8(0) + s('Merhaba, nasılsın?'),
    'c073_failed': u8(73) + u8(1) + s('ALI'),
    'c076_typing': u8(76) + s('ALI') + u8(1),
    'c077_state': u8(77) + s('VELI') + u8(4),
    'c075_offline_answer': u8(75) + s('ALI') + u8(0),
    'c074_offline_message': u8(74) + s('ALI') + s('12:30') + u8(0) + u8(0) + u8(255) + s('Selam'),
    'c078_camera': u8(78) + s('ALI') + u8(1),
    'c079_camera_offer': u8(79) + s('ALI'),
    'c080_camera_answer': u8(80) + s('ALI') + u8(1),
    'c081_camera_on': u8(81) + s('ALI') + u8(0),
    'c082_camera_cut': u8(82) + s('ALI'),
    'c083_frame_taken': u8(83),
    'c084_frame': u8(84) + s('ALI') + i32(len(jpg)) + jpg,
    'c085_line_check': u8(85),
}
for name, data in seeds.items():
    put(name, data)
