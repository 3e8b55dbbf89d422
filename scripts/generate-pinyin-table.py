#!/usr/bin/env python3
"""Writes src/resources/pinyin.txt from the Unihan readings (Debian's unicode-data).

Format: UTF-8 with a byte-order mark, CR LF lines, an empty first line, then
one line per character: four upper-case hex digits, TAB, its readings
(lower-case syllables with a tone digit 1 to 5), TAB-separated.

usage: generate-pinyin-table.py [Unihan_Readings.txt[.bz2]] [output]
"""
import bz2
import pathlib
import sys
import unicodedata

DEFAULT_SOURCE = "/usr/share/unicode/Unihan_Readings.txt.bz2"
FIRST, LAST = 0x3007, 0xFF09
TONES = {"\u0304": "1", "\u0301": "2", "\u030C": "3", "\u0300": "4"}


def numbered(syllable):
    tone = "5"
    plain = []
    for ch in unicodedata.normalize("NFD", syllable.lower()):
        if ch in TONES:
            tone = TONES[ch]
        elif ch == "\u0308":  # the umlaut of u is written v
            plain[-1] = "v"
        else:
            plain.append(ch)
    return "".join(plain) + tone


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_SOURCE
    out = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else
                       pathlib.Path(__file__).resolve().parent.parent / "src/resources/pinyin.txt")
    opener = bz2.open if source.endswith(".bz2") else open
    readings = {}
    with opener(source, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or "\tkMandarin\t" not in line:
                continue
            code, _, value = line.rstrip("\n").split("\t")
            cp = int(code[2:], 16)
            if FIRST <= cp <= LAST:
                readings[cp] = [numbered(s) for s in value.split()]
    lines = [""] + ["%04X\t%s" % (cp, "\t".join(r)) for cp, r in sorted(readings.items())]
    out.write_bytes(("\ufeff" + "\r\n".join(lines) + "\r\n").encode("utf-8"))
    print("%d characters written to %s" % (len(readings), out))


if __name__ == "__main__":
    main()
