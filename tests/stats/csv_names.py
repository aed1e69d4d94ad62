#!/usr/bin/env python3
"""Reads one column of a CSV file, as a script reads CSV and as a spreadsheet reads it, and prints
each row's field (the header left out) as its UTF-8 bytes in hex, one line a row.

    csv_names.py csv FILE COLUMN              Python's csv module, strict
    csv_names.py sheet FILE COLUMN SSCONVERT  Gnumeric opens the file and saves what its cells
                                              show as CSV of its own, read as above
"""
import csv
import os
import subprocess
import sys
import tempfile


def column(path, index):
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, strict=True))
    return [row[index] for row in rows[1:]]


def main():
    mode, path, index = sys.argv[1], sys.argv[2], int(sys.argv[3])
    if mode == "sheet":
        with tempfile.TemporaryDirectory() as folder:
            shown = os.path.join(folder, "shown.csv")
            subprocess.run([sys.argv[4], path, shown], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            fields = column(shown, index)
    else:
        fields = column(path, index)
    for field in fields:
        print(field.encode("utf-8").hex())


main()
