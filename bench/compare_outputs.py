#!/usr/bin/env python3
"""Byte comparison of a translator's output with saved outputs of a baseline.

Run by hand (not part of the test suite): it feeds the news corpus of
../shared/corpus (newstest2017.fi Finnish to English, newstest2017.en English
to Finnish) and the source sides of bench/quality/fi-en.tsv and en-fi.tsv
through `quorva --headless`, each as one text, and either saves the outputs
(--save DIR, with the baseline program) or compares them byte for byte with
the outputs saved before (--against DIR), listing the lines that differ.

    bench/compare_outputs.py --program /base/bin/quorva --save /tmp/base   # once, baseline
    bench/compare_outputs.py --against /tmp/base                           # this build
    bench/compare_outputs.py --against /tmp/base --program other/bin/quorva --show 20

Exit status: 0 when every output is the same, 1 when any differs or is missing.
"""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
CORPUS_DIR = os.path.join(os.path.dirname(ROOT), "shared", "corpus")
QUALITY_DIR = os.path.join(HERE, "quality")


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def tsv_sources(path):
    """The source column of a development set, one sentence a line."""
    lines = read_bytes(path).decode("utf-8").splitlines()
    return "".join(line.split("\t", 1)[0] + "\n" for line in lines if line.strip()).encode("utf-8")


def inputs(corpus_dir):
    """(name, extra arguments, input bytes) of every text that is there."""
    found = []
    for lang, name, args in (("fi", "corpus.fi-en", []), ("en", "corpus.en-fi", ["--en-fi"])):
        path = os.path.join(corpus_dir, f"newstest2017.{lang}")
        if os.path.exists(path):
            found.append((name, args, read_bytes(path)))
        else:
            print(f"note: {path} is missing; the corpus is left out", file=sys.stderr)
    for file_name, name, args in (("fi-en.tsv", "dev.fi-en", []), ("en-fi.tsv", "dev.en-fi", ["--en-fi"])):
        found.append((name, args, tsv_sources(os.path.join(QUALITY_DIR, file_name))))
    return found


def translate(program, args, data):
    result = subprocess.run([program, "--headless", *args], input=data, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, timeout=1800)
    if result.returncode != 0:
        sys.exit(f"{program} --headless {' '.join(args)} exited with {result.returncode}:\n"
                 f"{result.stderr.decode('utf-8', 'replace')}")
    return result.stdout


def compare(name, saved, output, show):
    """Prints the lines that differ; True when the outputs are the same bytes."""
    if saved == output:
        print(f"{name}: same ({len(output)} bytes)")
        return True
    old, new = saved.split(b"\n"), output.split(b"\n")
    differing = [i for i in range(max(len(old), len(new)))
                 if (old[i] if i < len(old) else None) != (new[i] if i < len(new) else None)]
    print(f"{name}: DIFFERS on {len(differing)} lines (saved {len(old)} lines, now {len(new)})")
    for i in differing[:show]:
        before = old[i].decode("utf-8", "replace") if i < len(old) else "(no line)"
        after = new[i].decode("utf-8", "replace") if i < len(new) else "(no line)"
        print(f"  line {i + 1}\n    was: {before}\n    now: {after}")
    if len(differing) > show:
        print(f"  ... and {len(differing) - show} more")
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "bin", "quorva"))
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--save", metavar="DIR", help="save the program's outputs into DIR")
    mode.add_argument("--against", metavar="DIR", help="compare with the outputs saved in DIR")
    parser.add_argument("--corpus-dir", default=CORPUS_DIR)
    parser.add_argument("--show", type=int, default=10, help="differing lines shown per text")
    options = parser.parse_args()

    same = True
    for name, args, data in inputs(options.corpus_dir):
        output = translate(options.program, args, data)
        if options.save:
            os.makedirs(options.save, exist_ok=True)
            with open(os.path.join(options.save, name), "wb") as f:
                f.write(output)
            print(f"{name}: saved ({len(output)} bytes)")
            continue
        path = os.path.join(options.against, name)
        if not os.path.exists(path):
            print(f"{name}: no saved output {path}")
            same = False
            continue
        same = compare(name, read_bytes(path), output, options.show) and same
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
