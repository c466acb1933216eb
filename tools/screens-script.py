#!/usr/bin/env python3
"""Turns tools/screens.play into a script for one language: reads it on standard input, writes it on standard output.

The texts of the script are English. For another language each quoted text is replaced by that language's text for the
same key, placeholders included, and the language is chosen in the settings at the line "# choose the language"."""
import json
import pathlib
import re
import sys

strings = pathlib.Path(__file__).resolve().parent.parent / "assets" / "strings"
language = sys.argv[1] if len(sys.argv) > 1 else "en"
english = json.loads((strings / "en.json").read_text())
chosen = json.loads((strings / f"{language}.json").read_text())
native = {"en": "English", "ru": "Русский"}[language]


def Pattern(text):
    """A regular expression for a text with {placeholders}, and the names of its placeholders in order."""
    names = re.findall(r"\{(\w+)\}", text)
    pattern = re.escape(text)
    for name in names:
        pattern = pattern.replace(re.escape("{" + name + "}"), r"(.+?)", 1)
    return re.compile("^" + pattern + "$"), names


whole = {}
templates = []
for key, text in english.items():
    if key not in chosen:
        continue
    if "{" in text:
        if re.sub(r"\{\w+\}", "", text).strip():
            templates.append((*Pattern(text), chosen[key]))
    else:
        whole.setdefault(text, chosen[key])


def Translate(text, depth=0):
    if text in whole:
        return whole[text]
    for pattern, names, target in templates if depth < 2 else []:
        if match := pattern.match(text):
            for name, value in zip(names, match.groups()):
                target = target.replace("{" + name + "}", Translate(value, depth + 1))
            return target
    # A piece of a text with placeholders, such as the unit after a figure.
    for key, template in english.items():
        if "{" in template and re.sub(r"\{\w+\}", "", template) == text and key in chosen:
            return re.sub(r"\{\w+\}", "", chosen[key])
    # A name followed by a figure, such as a place and how many of its rivals are beaten.
    for space in [index for index, letter in enumerate(text) if letter == " "]:
        if text[:space] in whole:
            return whole[text[:space]] + text[space:]
    stripped = text.strip()
    if stripped != text and stripped in whole:
        return text.replace(stripped, whole[stripped])
    return text


def Line(line):
    line = re.sub(r"^(shot) (\S+)$", r"\1 \2.png", line)
    if language == "en" or line.startswith("#") or line.endswith("# name"):
        return line
    return re.sub(r'"([^"]*)"', lambda quoted: '"' + Translate(quoted.group(1)) + '"', line)


for line in sys.stdin.read().splitlines():
    print(Line(line))
    if line == "# choose the language":
        if language != "en":
            print(f'wait 1\ntap "{english["settings.title"]}"\nwait 0.5\ntap "{english["settings.language"]}"\nwait 0.3')
            print(f'tap "{native}"\nwait 0.5\ntap "{chosen["settings.controls"]}"\ntap "{chosen["shell.back"]}"')
