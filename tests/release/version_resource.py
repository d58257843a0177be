#!/usr/bin/env python3
"""Checks that napwell.exe's version resource carries the project's version.

usage: version_resource.py EXE VERSION     (VERSION as MAJOR.MINOR.PATCH)

Reads the fixed file information (FILEVERSION, PRODUCTVERSION) and the "FileVersion" and
"ProductVersion" strings, prints them, and exits 1 when one of them is not VERSION.
"""
import struct
import sys

FIXED_FILE_INFO_SIGNATURE = struct.pack("<I", 0xFEEF04BD)


def fixed_versions(image):
    """(file version, product version) of VS_FIXEDFILEINFO, each as four numbers."""
    at = image.find(FIXED_FILE_INFO_SIGNATURE)
    if at < 0:
        return None
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", image, at + 8)

    def four(ms, ls):
        return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)

    return four(file_ms, file_ls), four(product_ms, product_ls)


def version_string(image, key):
    """The value of the StringFileInfo entry KEY: after the key's UTF-16 text and its padding."""
    at = image.find((key + "\0").encode("utf-16-le"))
    if at < 0:
        return None
    at += 2 * (len(key) + 1)
    while image[at:at + 2] == b"\0\0":
        at += 2
    end = at
    while image[end:end + 2] != b"\0\0":
        end += 2
    return image[at:end].decode("utf-16-le")


def main():
    exe, version = sys.argv[1], sys.argv[2]
    image = open(exe, "rb").read()
    expected = tuple(int(part) for part in version.split(".")) + (0,)
    problems = []
    fixed = fixed_versions(image)
    if fixed is None:
        problems.append("no VS_FIXEDFILEINFO")
    else:
        for name, numbers in zip(("FILEVERSION", "PRODUCTVERSION"), fixed):
            print(f"{name} {', '.join(map(str, numbers))}")
            if numbers != expected:
                problems.append(f"{name} is {numbers}, not {expected}")
    for key in ("FileVersion", "ProductVersion"):
        text = version_string(image, key)
        print(f'"{key}" {text!r}')
        if text != version:
            problems.append(f'"{key}" is {text!r}, not {version!r}')
    for problem in problems:
        print(f"{exe}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
