#!/usr/bin/env python3
"""Score the translator on the development sets with chrF.

Runs the built program's headless mode over bench/quality/fi-en.tsv and/or
en-fi.tsv (source<TAB>reference, one sentence a line), then prints the corpus
chrF of each direction, the worst-scoring sentences, and one summary line per
direction ("chrF fi-en: 41.23") that can be quoted as it stands.

chrF is the character n-gram F-score: for n = 1..6 the character n-grams of
the output and of the reference (whitespace removed) are counted, precision
and recall of each order are averaged over the orders, and the F-score with
beta = 2 (recall weighs more) is taken from the averages. Corpus chrF sums the
n-gram counts over all sentences before the division.

    bench/quality/score.py                     (both directions, 10 worst each)
    bench/quality/score.py --direction en-fi --worst 20
    bench/quality/score.py --program other/build/bin/quorva
    bench/quality/score.py --self-test
"""

import argparse
import math
import os
import re
import subprocess
import sys
from collections import Counter

MAX_ORDER = 6
BETA = 2.0

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Direction name -> (set file, extra arguments after --headless).
DIRECTIONS = {
    "fi-en": ("fi-en.tsv", []),
    "en-fi": ("en-fi.tsv", ["--en-fi"]),
}


def char_ngrams(text, n):
    """Character n-grams of text with all whitespace taken out."""
    chars = "".join(text.split())
    return Counter(chars[i:i + n] for i in range(len(chars) - n + 1))


def ngram_stats(hypothesis, reference):
    """Per order n = 1..MAX_ORDER: (hypothesis n-grams, reference n-grams,
    matching n-grams, each n-gram matched at most as often as the reference
    has it)."""
    stats = []
    for n in range(1, MAX_ORDER + 1):
        hyp = char_ngrams(hypothesis, n)
        ref = char_ngrams(reference, n)
        matches = sum(min(count, ref[gram]) for gram, count in hyp.items())
        stats.append((sum(hyp.values()), sum(ref.values()), matches))
    return stats


def add_stats(total, stats):
    return [tuple(a + b for a, b in zip(t, s)) for t, s in zip(total, stats)]


def chrf_from_stats(stats):
    """chrF (0..100) from per-order counts. Orders that neither side has (text
    shorter than n characters) are left out of the averages; an order that
    only one side has counts as a full miss. Two empty texts agree fully."""
    precisions, recalls = [], []
    for hyp_total, ref_total, matches in stats:
        if hyp_total == 0 and ref_total == 0:
            continue
        precisions.append(matches / hyp_total if hyp_total else 0.0)
        recalls.append(matches / ref_total if ref_total else 0.0)
    if not precisions:
        return 100.0
    precision = sum(precisions) / len(precisions)
    recall = sum(recalls) / len(recalls)
    if precision == 0.0 and recall == 0.0:
        return 0.0
    factor = BETA * BETA
    return 100.0 * (1 + factor) * precision * recall / (factor * precision + recall)


def sentence_chrf(hypothesis, reference):
    return chrf_from_stats(ngram_stats(hypothesis, reference))


def corpus_chrf(hypotheses, references):
    total = [(0, 0, 0)] * MAX_ORDER
    for hypothesis, reference in zip(hypotheses, references):
        total = add_stats(total, ngram_stats(hypothesis, reference))
    return chrf_from_stats(total)


BLEU_ORDER = 4


def bleu_tokens(text):
    """Tokens for BLEU: punctuation split off words, as the usual "13a"
    tokenisation of machine translation scoring does (case kept)."""
    text = re.sub(r"([\{-\~\[-\` -\&\(-\+\:-\@\/])", r" \1 ", text)
    text = re.sub(r"([^0-9])([\.,])", r"\1 \2 ", text)
    text = re.sub(r"([\.,])([^0-9])", r" \1 \2", text)
    text = re.sub(r"([0-9])(-)", r"\1 \2 ", text)
    return text.split()


def corpus_bleu(hypotheses, references):
    """Corpus BLEU (0..100): clipped n-gram precisions for n = 1..4 summed over
    all sentences, their geometric mean, times the brevity penalty."""
    matches = [0] * BLEU_ORDER
    totals = [0] * BLEU_ORDER
    hyp_length = ref_length = 0
    for hypothesis, reference in zip(hypotheses, references):
        hyp, ref = bleu_tokens(hypothesis), bleu_tokens(reference)
        hyp_length += len(hyp)
        ref_length += len(ref)
        for n in range(1, BLEU_ORDER + 1):
            hyp_grams = Counter(tuple(hyp[i:i + n]) for i in range(len(hyp) - n + 1))
            ref_grams = Counter(tuple(ref[i:i + n]) for i in range(len(ref) - n + 1))
            matches[n - 1] += sum(min(c, ref_grams[g]) for g, c in hyp_grams.items())
            totals[n - 1] += max(len(hyp) - n + 1, 0)
    if hyp_length == 0 or min(matches) == 0:
        return 0.0
    log_precision = sum(math.log(m / t) for m, t in zip(matches, totals)) / BLEU_ORDER
    brevity = 1.0 if hyp_length > ref_length else math.exp(1 - ref_length / hyp_length)
    return 100.0 * brevity * math.exp(log_precision)


def self_test():
    """Values worked out by hand; returns the number of failures."""
    cases = [
        # identical texts
        ("The dog is in the house.", "The dog is in the house.", 100.0),
        # no character in common
        ("abc", "xyz", 0.0),
        # whitespace does not count
        ("a b c", "abc", 100.0),
        # "ab" / "ba": unigrams P = R = 1, bigrams P = R = 0, averages 1/2
        ("ab", "ba", 50.0),
        # "ab" / "abc": P = (1 + 1 + 0) / 3 = 2/3, R = (2/3 + 1/2 + 0) / 3 = 7/18,
        # F = 5 P R / (4 P + R) = 630 / 1485
        ("ab", "abc", 100.0 * 630 / 1485),
        # "aa" / "a": one "a" matches of two (clipped), the bigram "aa" is a
        # miss: P = (1/2 + 0) / 2 = 1/4, R = (1 + 0) / 2 = 1/2, F = 5/12
        ("aa", "a", 100.0 * 5 / 12),
        # nothing produced for a reference
        ("", "abc", 0.0),
        ("", "", 100.0),
    ]
    failures = 0
    for hypothesis, reference, expected in cases:
        got = sentence_chrf(hypothesis, reference)
        if abs(got - expected) > 1e-9:
            failures += 1
            print(f"FAIL sentence chrF({hypothesis!r}, {reference!r}) = {got:.6f}, expected {expected:.6f}")
    # Corpus chrF sums the counts before dividing, so it is not the mean of the
    # sentence scores: "ab"/"ab" and "x"/"y" give unigrams 2/3, bigrams 1/1,
    # P = R = 5/6.
    got = corpus_chrf(["ab", "x"], ["ab", "y"])
    expected = 100.0 * 5 / 6
    if abs(got - expected) > 1e-9:
        failures += 1
        print(f"FAIL corpus chrF = {got:.6f}, expected {expected:.6f}")
    # BLEU: a text equal to its reference scores 100; one with no 4-gram in
    # common scores 0; a text half the reference's length loses exp(1 - 2).
    bleu_cases = [
        (["the cat sat on the mat ."], ["the cat sat on the mat ."], 100.0),
        (["a b c d"], ["e f g h"], 0.0),
        (["a b c d e"], ["a b c d e a b c d e"], 100.0 * math.exp(1 - 2)),
    ]
    for hypotheses, references, expected in bleu_cases:
        got = corpus_bleu(hypotheses, references)
        if abs(got - expected) > 1e-9:
            failures += 1
            print(f"FAIL corpus BLEU({hypotheses!r}, {references!r}) = {got:.6f}, expected {expected:.6f}")
    if bleu_tokens("Hello, world.") != ["Hello", ",", "world", "."]:
        failures += 1
        print("FAIL BLEU tokens of 'Hello, world.'")
    print("self-test: " + ("ok" if failures == 0 else f"{failures} failed"))
    return failures


def read_set(path):
    sources, references = [], []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip("\r")
            if not line.strip():
                continue
            parts = line.split("\t")
            if len(parts) != 2:
                sys.exit(f"{path}:{number}: expected source<TAB>reference")
            sources.append(parts[0].strip())
            references.append(parts[1].strip())
    return sources, references


def run_program(command, text):
    result = subprocess.run(command, input=text.encode("utf-8"), stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, timeout=600)
    if result.returncode != 0:
        sys.stderr.write(result.stderr.decode("utf-8", "replace"))
        sys.exit(f"{' '.join(command)} exited with {result.returncode}")
    return result.stdout.decode("utf-8", "replace").splitlines()


def translate(program, extra, sources):
    """All sentences through one run; one run per sentence when the output
    does not line up with the input."""
    command = [program, "--headless"] + extra
    lines = run_program(command, "".join(s + "\n" for s in sources))
    if len(lines) == len(sources):
        return [line.strip() for line in lines]
    print(f"note: {len(lines)} lines out for {len(sources)} in; translating one sentence per run",
          file=sys.stderr)
    outputs = []
    for source in sources:
        lines = run_program(command, source + "\n")
        outputs.append(" ".join(line.strip() for line in lines if line.strip()))
    return outputs


CORPUS_DIR = os.path.join(os.path.dirname(ROOT), "shared", "corpus")


def read_corpus(direction, corpus_dir):
    """The news corpus as (sources, references): line N of one language's file
    translates line N of the other's."""
    source_lang, target_lang = direction.split("-")
    paths = [os.path.join(corpus_dir, f"newstest2017.{lang}") for lang in (source_lang, target_lang)]
    for path in paths:
        if not os.path.exists(path):
            sys.exit(f"no corpus file {path}: give --corpus-dir")
    with open(paths[0], encoding="utf-8") as f:
        sources = [line.rstrip("\r\n") for line in f]
    with open(paths[1], encoding="utf-8") as f:
        references = [line.rstrip("\r\n") for line in f]
    if len(sources) != len(references):
        sys.exit(f"{paths[0]} and {paths[1]} differ in their number of lines")
    return sources, references


def score_direction(program, direction, worst, corpus_dir=None, save=None):
    file_name, extra = DIRECTIONS[direction]
    if corpus_dir:
        sources, references = read_corpus(direction, corpus_dir)
    else:
        sources, references = read_set(os.path.join(HERE, file_name))
    outputs = translate(program, extra, sources)
    if save:
        with open(f"{save}.{direction}", "w", encoding="utf-8") as f:
            f.writelines(o + "\n" for o in outputs)
    score = corpus_chrf(outputs, references)
    bleu = corpus_bleu(outputs, references)
    print(f"== {direction}: {len(sources)} sentences, corpus chrF {score:.2f}, BLEU {bleu:.2f}")
    scored = sorted(
        ((sentence_chrf(o, r), s, o, r) for s, o, r in zip(sources, outputs, references)),
        key=lambda item: item[0])
    if worst > 0:
        print(f"-- {min(worst, len(scored))} worst:")
    for value, source, output, reference in scored[:worst]:
        print(f"{value:6.2f}  source:    {source}")
        print(f"        output:    {output}")
        print(f"        reference: {reference}")
    print()
    return score, bleu


def main():
    parser = argparse.ArgumentParser(description="chrF of the translator on the development sets")
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "bin", "quorva"),
                        help="the built program (default: build/bin/quorva)")
    parser.add_argument("--direction", choices=["fi-en", "en-fi", "both"], default="both")
    parser.add_argument("--worst", type=int, default=10, help="how many worst sentences to show")
    parser.add_argument("--corpus", action="store_true",
                        help="score on the news corpus (../shared/corpus) in place of the development sets")
    parser.add_argument("--corpus-dir", default=CORPUS_DIR, help="folder of newstest2017.fi and .en")
    parser.add_argument("--save", metavar="PREFIX", help="write each direction's output to PREFIX.fi-en / PREFIX.en-fi")
    parser.add_argument("--self-test", action="store_true", help="check the chrF and BLEU functions and stop")
    args = parser.parse_args()

    if args.self_test:
        return 1 if self_test() else 0
    if not os.access(args.program, os.X_OK):
        sys.exit(f"no program at {args.program}: build first or give --program")

    directions = ["fi-en", "en-fi"] if args.direction == "both" else [args.direction]
    corpus_dir = args.corpus_dir if args.corpus else None
    scores = [(d, score_direction(args.program, d, args.worst, corpus_dir, args.save)) for d in directions]
    for direction, (score, bleu) in scores:
        print(f"chrF {direction}: {score:.2f}  BLEU {direction}: {bleu:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
