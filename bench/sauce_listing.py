#!/usr/bin/env python3
"""What listing a folder of art costs a short script: the title and author
from the metadata record at the end of every file, and the names sorted."""
import os
import sys

RECORD_SIZE = 128


def describe(path):
    with open(path, "rb") as piece:
        size = piece.seek(0, os.SEEK_END)
        if size < RECORD_SIZE:
            return None
        piece.seek(size - RECORD_SIZE)
        record = piece.read(RECORD_SIZE)
    if not record.startswith(b"SAUCE"):
        return None
    return record[7:42], record[42:62]


def main(folder):
    entries = sorted((name, describe(os.path.join(folder, name))) for name in os.listdir(folder))
    print(len(entries), sum(1 for _, info in entries if info is not None))


if __name__ == "__main__":
    main(sys.argv[1])
