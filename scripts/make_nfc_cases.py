#!/usr/bin/env python3
"""Writes the cases that the unit test checks our composing of text
(Normalization Form C) against, taken from Python's unicodedata, a normalizer
independent of the library the program uses:

  scripts/make_nfc_cases.py > tests/fixtures/text/nfc_cases.txt

One case a line, "input ; expected", code points in hexadecimal.
"""
import sys
import unicodedata

MAX = 0x110000


def is_hangul_syllable(cp):
    return 0xAC00 <= cp <= 0xD7A3


def cases():
    import random
    rng = random.Random(28)
    out = sys.stdout
    out.write('# NFC by Python %d.%d unicodedata (Unicode %s): input ; expected\n'
              % (sys.version_info[0], sys.version_info[1], unicodedata.unidata_version))

    def line(text):
        out.write('%s ; %s\n' % (' '.join('%X' % ord(c) for c in text),
                                  ' '.join('%X' % ord(c) for c in unicodedata.normalize('NFC', text))))

    marks = [chr(cp) for cp in range(MAX) if unicodedata.combining(chr(cp))]
    decomposable = []
    for cp in range(MAX):
        d = unicodedata.decomposition(chr(cp))
        if d and not d.startswith('<') or is_hangul_syllable(cp) and cp % 97 == 0:
            decomposable.append(chr(cp))
    for c in decomposable:
        line(c)
        nfd = unicodedata.normalize('NFD', c)
        if nfd != c:
            line(nfd)
    # Letters, Hangul jamo and a few starters that compose with each other,
    # followed by marks in any order, some of the same class.
    starters = ([chr(c) for c in range(0x41, 0x7B) if chr(c).isalpha()] +
                [chr(c) for c in (0x3B1, 0x3C9, 0x415, 0x438, 0x627, 0x915, 0xB47, 0xCC6,
                                  0x1100, 0x1112, 0x1161, 0x1175, 0x11A8, 0x11C2, 0xAC00,
                                  0x3046, 0x30AB)])
    common = [chr(c) for c in (0x300, 0x301, 0x302, 0x303, 0x308, 0x30A, 0x30C, 0x323,
                               0x327, 0x328, 0x331, 0x345, 0x3099, 0x309A, 0xB3E, 0xCD5,
                               0x1161, 0x11A8, 0x34F)]
    for _ in range(1500):
        text = ''
        for _ in range(rng.randint(1, 3)):
            text += rng.choice(starters)
            for _ in range(rng.randint(0, 4)):
                text += rng.choice(common) if rng.random() < 0.8 else rng.choice(marks)
        if rng.random() < 0.1:
            text = rng.choice(common) + text
        line(text)


if __name__ == '__main__':
    cases()
