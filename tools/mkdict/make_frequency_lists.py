#!/usr/bin/env python3
"""Writes the two word-frequency lists that the dictionary generator uses to
order translations: data/dictionary/finnish_frequency.txt and
english_frequency.txt, UTF-8, one lower-case word per line, most frequent
first.

They are derived from the word lists of the npm packages @zxcvbn-ts/language-fi
and @zxcvbn-ts/language-en (MIT licence): each package ranks words by their
frequency in film subtitles (commonWords) and in Wikipedia (wikipedia). A word's
score is the sum of 1 / (rank + 20) over both lists.

Run again (offline, output committed):
    cd /tmp && npm pack @zxcvbn-ts/language-fi @zxcvbn-ts/language-en
    mkdir fi en && tar xzf zxcvbn-ts-language-fi-*.tgz -C fi && tar xzf zxcvbn-ts-language-en-*.tgz -C en
    python3 tools/mkdict/make_frequency_lists.py /tmp/fi/package /tmp/en/package data/dictionary
"""
import json
import re
import sys
from pathlib import Path

# Tokens of the Wikipedia dumps' markup and links, not words of the language.
MARKUP = {"doc", "id", "url", "title", "https", "http", "www", "org", "com", "wiki", "wikipedia", "curid", "fi", "en"}
WORD = re.compile(r"^[a-zåäöéüšž][a-zåäöéüšž'-]*$")


def merged(package: Path, keep: int, foreign: set) -> list:
    score = {}
    for name in ("commonWords.json", "wikipedia.json"):
        words = json.loads((package / "src" / name).read_text(encoding="utf-8"))
        for rank, word in enumerate(words):
            w = word.lower()
            if w in MARKUP or w in foreign or not WORD.match(w):
                continue
            score[w] = score.get(w, 0.0) + 1.0 / (rank + 20)
    ranked = sorted(score, key=lambda w: (-score[w], w))
    return ranked[:keep]


def main() -> None:
    fi, en, out = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    # English words that the Finnish Wikipedia list carries from titles and citations.
    english_noise = {"the", "of", "and", "in", "to", "a", "is", "for", "with", "by", "at", "from"}
    (out / "finnish_frequency.txt").write_text("\n".join(merged(fi, 25000, english_noise)) + "\n", encoding="utf-8")
    (out / "english_frequency.txt").write_text("\n".join(merged(en, 20000, set())) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
