#!/usr/bin/env python3
"""Draws the two 16x16 icons of the HTML export (file.gif, folder.gif).

Writes them into resources/images; the pictures are the character maps below.
"""
import os
import struct

TARGET = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")

PALETTE = [
    (0xFF, 0x00, 0xFF),  # . transparent
    (0x00, 0x00, 0x00),  # k outline
    (0xFF, 0xFF, 0xFF),  # w paper
    (0xC0, 0xC0, 0xC0),  # g fold and shade
    (0x80, 0x80, 0x80),  # d text lines
    (0xF6, 0xC8, 0x4A),  # y folder face
    (0xD9, 0x9E, 0x1E),  # o folder back
    (0xFF, 0xE8, 0x9A),  # l folder highlight
]
KEYS = ".kwgdyol"

FILE = [
    "................",
    "..kkkkkkkk......",
    "..kwwwwwwkk.....",
    "..kwwwwwwkgk....",
    "..kwddddwkggk...",
    "..kwwwwwwkkkkk..",
    "..kwddddddddwk..",
    "..kwwwwwwwwwwk..",
    "..kwddddddddwk..",
    "..kwwwwwwwwwwk..",
    "..kwddddddwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwddddddddwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
]

FOLDER = [
    "................",
    "................",
    "..kkkkk.........",
    ".koooook........",
    "kooooooookkkkkk.",
    "kollllllllllllk.",
    "kolyyyyyyyyyyyk.",
    "kolyyyyyyyyyyyk.",
    "kolyyyyyyyyyyyk.",
    "kolyyyyyyyyyyyk.",
    "kolyyyyyyyyyyyk.",
    "kolyyyyyyyyyyyk.",
    "koyyyyyyyyyyyyk.",
    "kkkkkkkkkkkkkkk.",
    "................",
    "................",
]


def lzw(indices, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    table = {(i,): i for i in range(clear)}
    next_code, width = end + 1, min_code_size + 1
    bits, nbits, out = 0, 0, bytearray()

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    emit(clear)
    run = (indices[0],)
    for value in indices[1:]:
        longer = run + (value,)
        if longer in table:
            run = longer
            continue
        emit(table[run])
        if next_code < 4096:
            table[longer] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear)
            table = {(i,): i for i in range(clear)}
            next_code, width = end + 1, min_code_size + 1
        run = (value,)
    emit(table[run])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def gif(rows):
    assert len(rows) == 16 and all(len(r) == 16 for r in rows)
    pixels = [KEYS.index(c) for row in rows for c in row]
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", 16, 16, 0xF2, 0, 0)  # global table of 8 colours
    for rgb in PALETTE:
        data += bytes(rgb)
    data += b"\x21\xF9\x04\x01\x00\x00\x00\x00"  # index 0 is transparent
    data += b"\x2C" + struct.pack("<HHHHB", 0, 0, 16, 16, 0)
    data += b"\x03"  # LZW minimum code size for 8 colours
    body = lzw(pixels, 3)
    for i in range(0, len(body), 255):
        block = body[i:i + 255]
        data += bytes([len(block)]) + block
    data += b"\x00\x3B"
    return bytes(data)


if __name__ == "__main__":
    for name, rows in (("file.gif", FILE), ("folder.gif", FOLDER)):
        with open(os.path.join(TARGET, name), "wb") as f:
            f.write(gif(rows))
