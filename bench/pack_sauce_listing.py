#!/usr/bin/env python3
"""What entering an art pack costs a short script: every member unpacked
for the metadata record in its last 128 bytes, the titles and authors
taken, and the names sorted."""
import sys
import zipfile

RECORD_SIZE = 128


def main(path):
    entries = []
    with zipfile.ZipFile(path) as pack:
        for info in pack.infolist():
            with pack.open(info) as member:
                record = member.read()[-RECORD_SIZE:]
            described = len(record) == RECORD_SIZE and record.startswith(b"SAUCE")
            entries.append((info.filename, (record[7:42], record[42:62]) if described else None))
    entries.sort()
    print(len(entries), sum(1 for _, info in entries if info is not None))


if __name__ == "__main__":
    main(sys.argv[1])
