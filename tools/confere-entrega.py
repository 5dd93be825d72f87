#!/usr/bin/env python3
"""Checks a written delivery file by its check values alone, as README.md
documents them, without the program: prints "intacto" and exits 0, or prints
the first fault and exits 1."""
import sys
import zlib

TAG = b"KV38"
DIGIT_ORDER = (7, 3, 9, 1, 5, 10, 2, 8, 4, 6)


def ten(value):
    return b"%010d" % value


def cnpj_digit(text):
    total, weight = 0, 2
    for c in reversed(text):
        total += (c - 48) * weight
        weight = 2 if weight == 9 else weight + 1
    digit = 11 - total % 11
    return b"0" if digit >= 10 else bytes([48 + digit])


def fault(path):
    data = open(path, "rb").read()
    if not data.endswith(b"\r\n"):
        return "o arquivo não termina em CR LF"
    lines = data[:-2].split(b"\r\n")
    header = lines[0]
    if len(header) != 374:
        return "header de %d caracteres" % len(header)
    if ten(zlib.crc32(header[21:29] + TAG + header[:364])) != header[364:]:
        return "valor de verificação do header"
    chain, after_trailer = 0, None
    for number, line in enumerate(lines[1:], start=2):
        text, own = line[:-10], line[-10:]
        if ten(zlib.crc32(text)) != own:
            return "valor de verificação da linha %d" % number
        if line.startswith(b"R9") and (number != len(lines) or text[-10:] != ten(chain)):
            return "R9 na linha %d" % number
        chain = zlib.crc32(line, chain)
        if line.startswith(b"T9"):
            after_trailer = ten(chain)
    if not lines[-1].startswith(b"R9"):
        return "o arquivo não termina em R9"
    if after_trailer is None or header[101:111] != after_trailer:
        return "encadeamento até o trailer"
    control = b"1" + bytes(after_trailer[p - 1] for p in DIGIT_ORDER) + header[33:34]
    control += cnpj_digit(control)
    control += cnpj_digit(control)
    if header[184:198] != control:
        return "número de controle"
    return None


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("uso: confere-entrega.py ARQUIVO")
    problem = fault(sys.argv[1])
    print(problem or "intacto")
    sys.exit(1 if problem else 0)
