#!/usr/bin/env python3
"""Makes the pseudo-language from a .ts file of the program's texts: every translation is its
English source lengthened by a third and marked with brackets, "Roll Dice" -> "⟦Roll Dice··⟧".
Places (%1, %n, %Ln), the accelerator's "&", line breaks and tabs stay as they are, so the
program works in it as in any language; a text left unmarked on screen is one that was never
translated.

    pseudo_language.py <in.ts> <out.ts>
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

OPEN, CLOSE, FILL = "\u27e6", "\u27e7", "\u00b7"


def pseudo(text: str) -> str:
    if not text:
        return text
    # Lengthened by a third of the visible letters, the brackets counted.
    letters = len(re.sub(r"%L?[0-9n]|&(?!&)|\s", "", text))
    fill = max(0, math.ceil(letters / 3) - 2)
    return OPEN + text + FILL * fill + CLOSE


def main() -> None:
    tree = ET.parse(sys.argv[1])
    root = tree.getroot()
    root.set("language", "xx")
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        forms = translation.findall("numerusform")
        if message.get("numerus") == "yes":
            for form in forms:
                translation.remove(form)
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
