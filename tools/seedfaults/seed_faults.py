#!/usr/bin/env python3
"""Seeded faults: does any test notice when a rule is broken?

For each given C++ source file, makes one small fault at a time (a comparison
negated, a rule or a statement removed, a text literal or a word ending
changed, an integer changed by one), rebuilds what the covering tests run (as
ctest lists them, plus any --target) in an existing build folder, runs those
tests, and lists the
faults that no test caught, with file:line and the change. The file is written
back after every fault and on every way out (error, Ctrl-C, SIGTERM); a copy
of the original also waits in BUILD/seedfaults/ until the run ends, and a run
that finds one there (the previous run was killed) restores it first. Faults
that do not compile are counted apart, and a test run that exceeds --timeout
counts as caught. For developers only; not part of the test command.

Example (the build folder configured with the ccache launcher, as usual):

  tools/seedfaults/seed_faults.py --build build \\
      --label '^fianalyser_stage5$' \\
      --sample 40 --seed 1 src/fianalyser/stage5/stage5_participle_elative_and_clitic_rules.cpp

  --list              only print the faults that would be made
  --lines 40-120      only faults on these lines
  --kinds cmp,rule    only these kinds (cmp, not, rule, stmt, str, ending, int)
  --sample N --seed S a random sample of N faults, spread over the kinds
  --run 'CMD'         run this shell command instead of ctest (exit 0 = passed)
  --rerun OLD.log     only the faults that OLD.log lists as not caught (after adding tests)
"""

import argparse
import json
import bisect
import fcntl
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

KINDS = ("cmp", "not", "rule", "stmt", "str", "ending", "int")

CMP_SWAP = {"==": "!=", "!=": "==", "<": ">=", ">=": "<", ">": "<=", "<=": ">"}

NOT_STATEMENTS = {
    "return", "for", "while", "do", "switch", "case", "default", "else", "break", "continue", "goto",
    "using", "namespace", "typedef", "static_assert", "template", "struct", "class", "enum", "try",
    "catch", "throw", "co_return",
}
DECL_WORDS = {"const", "constexpr", "static", "auto", "thread_local", "inline", "extern", "volatile"}


class Fault:
    __slots__ = ("kind", "start", "end", "new", "line", "what")

    def __init__(self, kind, start, end, new, line, what):
        self.kind, self.start, self.end, self.new, self.line, self.what = kind, start, end, new, line, what


def scan(text):
    """Returns the code with comments, literal contents and preprocessor lines
    blanked (same length, newlines kept), and the spans of text literals
    (content start, content end)."""
    code = list(text)
    literals = []
    n = len(text)
    i = 0

    def blank(a, b):
        for k in range(a, b):
            if code[k] != "\n":
                code[k] = " "

    at_line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            at_line_start = True
            i += 1
            continue
        if at_line_start and c == "#":
            j = i
            while True:
                e = text.find("\n", j)
                e = n if e < 0 else e
                if e > 0 and text[e - 1] == "\\":
                    j = e + 1
                    continue
                break
            blank(i, e)
            i = e
            continue
        if not c.isspace():
            at_line_start = False
        if text.startswith("//", i):
            e = text.find("\n", i)
            e = n if e < 0 else e
            blank(i, e)
            i = e
        elif text.startswith("/*", i):
            e = text.find("*/", i + 2)
            e = n if e < 0 else e + 2
            blank(i, e)
            i = e
        elif c == '"':
            if i > 0 and text[i - 1] == "R":
                p = text.find("(", i)
                delim = text[i + 1:p]
                e = text.find(")" + delim + '"', p)
                e = n if e < 0 else e
                blank(i + 1, e + len(delim) + 1)
                i = e + len(delim) + 2
                continue
            j = i + 1
            while j < n and text[j] != '"' and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            literals.append((i + 1, j))
            blank(i + 1, j)
            i = j + 1
        elif c == "'":
            prev = text[i - 1] if i > 0 else " "
            if prev.isalnum() and not re.search(r"(?<![\w])(u8|u|U|L)$", text[max(0, i - 3):i]):
                i += 1  # digit separator
                continue
            j = i + 1
            while j < n and text[j] != "'" and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            blank(i + 1, j)
            i = j + 1
        else:
            i += 1
    return "".join(code), literals


def match_close(code, i):
    """Index just past the bracket matching the one at i."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    stack = []
    n = len(code)
    while i < n:
        c = code[i]
        if c in pairs:
            stack.append(pairs[c])
        elif c in ")]}":
            if not stack or stack.pop() != c:
                return -1
            if not stack:
                return i + 1
        i += 1
    return -1


def skip_ws(code, i):
    while i < len(code) and code[i].isspace():
        i += 1
    return i


def word_at(code, i):
    m = re.match(r"[A-Za-z_]\w*", code[i:])
    return m.group(0) if m else ""


def statement_end(code, i):
    """Index just past the simple statement starting at i (its ';'), or -1."""
    depth = 0
    n = len(code)
    while i < n:
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth < 0:
                return -1
        elif c == ";" and depth == 0:
            return i + 1
        i += 1
    return -1


def parse_if(code, i):
    """For an if statement at i, the end of the whole statement, or -1 when it
    has an else (removing half of an if-else is not a single rule)."""
    j = skip_ws(code, i + 2)
    if code.startswith("constexpr", j):
        return -1
    if j >= len(code) or code[j] != "(":
        return -1
    j = match_close(code, j)
    if j < 0:
        return -1
    b = skip_ws(code, j)
    if b < len(code) and code[b] == "{":
        end = match_close(code, b)
    elif word_at(code, b) == "if":
        end = parse_if(code, b)
    else:
        end = statement_end(code, b)
    if end < 0:
        return -1
    if word_at(code, skip_ws(code, end)) == "else":
        return -1
    return end


def is_effect_statement(stmt):
    """A call or an assignment, not a declaration."""
    s = " ".join(stmt.split())
    w = word_at(s, 0)
    if not w or w in NOT_STATEMENTS or w in DECL_WORDS:
        return False
    depth = 0
    assign = -1
    for k, c in enumerate(s):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0 and c == "=" and assign < 0:
            prev = s[k - 1] if k else ""
            nxt = s[k + 1] if k + 1 < len(s) else ""
            if nxt != "=" and prev not in "=!<>":
                assign = k
    head = s[:assign] if assign >= 0 else s
    # "Type name = ...", "Type name(...)", "Type& name{...}": a declaration.
    if re.match(r"^[A-Za-z_][\w:]*(<[^;]*>)?[\s&*]+[A-Za-z_]\w*\s*($|[({\[])", head.strip()):
        return False
    return assign >= 0 or "(" in s or "++" in s or "--" in s


def code_block_starts(code):
    """Positions where a statement may start inside a function body."""
    starts = []
    stack = []  # True for a block of statements
    depth_paren = 0
    n = len(code)
    i = 0
    while i < n:
        c = code[i]
        if c in "([":
            depth_paren += 1
        elif c in ")]":
            depth_paren -= 1
        elif c == "{":
            k = i - 1
            while k >= 0 and code[k].isspace():
                k -= 1
            prev = code[k] if k >= 0 else ""
            m = re.search(r"(\w+)\s*$", code[:i])
            prev_word = m.group(1) if m else ""
            in_code = bool(stack) and stack[-1]
            is_code = (
                (prev == ")" and depth_paren == 0)
                or prev_word in ("else", "do", "try", "const", "noexcept", "override", "mutable")
                or (in_code and prev in ";{}")
            )
            stack.append(is_code)
            if is_code:
                starts.append(i + 1)
        elif c == "}":
            was_code = stack.pop() if stack else False
            if was_code and stack and stack[-1]:
                starts.append(i + 1)
        elif c == ";" and depth_paren == 0 and stack and stack[-1]:
            starts.append(i + 1)
        i += 1
    return starts


def short(s, limit=70):
    s = " ".join(s.split())
    return s if len(s) <= limit else s[: limit - 3] + "..."


def make_faults(text):
    code, literals = scan(text)
    faults = []
    newlines = [k for k, ch in enumerate(text) if ch == "\n"]

    def add(kind, a, b, new, what):
        faults.append(Fault(kind, a, b, new, bisect.bisect_right(newlines, a - 1) + 1, what))

    # Comparisons negated: only binary operators written with a blank on each side.
    for m in re.finditer(r"(?<=\s)(==|!=|<=|>=|<|>)(?=\s)", code):
        a, b = m.span(1)
        if code[a - 2:a] in ("<<", ">>") or code[b:b + 2] in ("<<", ">>"):
            continue
        op = m.group(1)
        add("cmp", a, b, CMP_SWAP[op], f"'{op}' -> '{CMP_SWAP[op]}'")
    # A logical not dropped.
    for m in re.finditer(r"!(?!=)(?=[\w(])", code):
        a = m.start()
        add("not", a, a + 1, "", "'!' dropped")

    # Rules (whole if statements) and effect statements removed.
    seen = set()
    for s in code_block_starts(code):
        s = skip_ws(code, s)
        if s in seen or s >= len(code):
            continue
        seen.add(s)
        w = word_at(code, s)
        if w == "if":
            e = parse_if(code, s)
            if e > 0:
                add("rule", s, e, "", "rule removed: " + short(text[s:e]))
                # A braceless body that is an effect statement.
                j = match_close(code, skip_ws(code, s + 2))
                b = skip_ws(code, j)
                if code[b:b + 1] != "{" and word_at(code, b) != "if":
                    be = statement_end(code, b)
                    if be > 0 and is_effect_statement(code[b:be - 1]):
                        add("stmt", b, be, ";", "statement removed: " + short(text[b:be]))
            continue
        if code[s] in "{}":
            continue
        e = statement_end(code, s)
        if e > 0 and is_effect_statement(code[s:e - 1]):
            add("stmt", s, e, ";", "statement removed: " + short(text[s:e]))

    # Text literals: emptied, one word of a list dropped; word endings cut.
    for a, b in literals:
        content = text[a:b]
        if "\\" in content:
            continue
        if content.strip():
            add("str", a, b, "", f'"{content}" -> ""')
        words = [(m.start(), m.end()) for m in re.finditer(r"\S+", content)]
        if len(words) >= 2:
            for wa, wb in words:
                new = content[:wa] + content[wb:].lstrip(" ") if wa == 0 else content[:wa].rstrip(" ") + content[wb:]
                if content.startswith(" ") and not new.startswith(" "):
                    new = " " + new
                if content.endswith(" ") and not new.endswith(" "):
                    new = new + " "
                add("str", a, b, new, f'"{content}": word "{content[wa:wb]}" dropped')
        for wa, wb in words:
            word = content[wa:wb]
            if len(word) >= 2 and word[-1].isalpha():
                new = content[:wb - 1] + content[wb:]
                add("ending", a, b, new, f'"{content}" -> "{new}"')

    # Integers changed by one.
    for m in re.finditer(r"(?<![\w.'])\d+(?![\w.'])", code):
        v = int(m.group(0))
        for nv in (v + 1, v - 1):
            if nv < 0:
                continue
            add("int", m.start(), m.end(), str(nv), f"{v} -> {nv}")

    faults.sort(key=lambda f: (f.start, f.kind))
    return faults


def parse_lines(line_range):
    if not line_range:
        return None
    a, _, b = line_range.partition("-")
    return int(a), int(b) if b else int(a)


def sample_spread(faults, n, seed):
    """n faults, spread evenly over the kinds, in file order."""
    rng = random.Random(seed)
    by_kind = {}
    for f in faults:
        by_kind.setdefault(f.kind, []).append(f)
    for v in by_kind.values():
        rng.shuffle(v)
    picked = []
    while len(picked) < n and any(by_kind.values()):
        for k in sorted(by_kind):
            if by_kind[k] and len(picked) < n:
                picked.append(by_kind[k].pop())
    picked.sort(key=lambda f: (f.start, f.kind))
    return picked


def run(cmd, timeout, shell=False):
    """(exit code or None on timeout, output tail)."""
    try:
        p = subprocess.Popen(cmd, shell=shell, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             start_new_session=True)
        out, _ = p.communicate(timeout=timeout)
        return p.returncode, out.decode("utf-8", "replace")
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        p.communicate()
        return None, ""
    except BaseException:
        # Ctrl-C or SIGTERM: no build or test run of a fault goes on after us.
        os.killpg(p.pid, signal.SIGKILL)
        raise


def write_file(path, data):
    with open(path, "wb") as f:
        f.write(data)


def files_of_test(test):
    """The paths a ctest test names: the words of its command and the files it
    says it requires (a test program that runs the built program from inside
    requires the program and its data files)."""
    words = list(test.get("command", []))
    for prop in test.get("properties", []):
        if prop.get("name") == "REQUIRED_FILES":
            value = prop.get("value", [])
            words += value if isinstance(value, list) else [value]
    return words


def programs_of_tests(build, ctest_filter):
    """The build outputs that the chosen tests run or read: every argument of
    their commands and every file they require that the build folder's Ninja
    file makes (a test program, the program that a script is given or that a
    test program runs, a data file). Rebuilding these after a fault means that
    no test runs a program built before the fault."""
    code, out = run(["ctest", "--test-dir", build, "--show-only=json-v1"] + ctest_filter, 120)
    if code != 0:
        sys.exit(f"ctest cannot list the chosen tests:\n{out[-2000:]}")
    listed = json.loads(out[out.index("{"):])
    code, out = run(["ninja", "-C", build, "-t", "targets", "all"], 120)
    if code != 0:
        sys.exit(f"the build folder has no Ninja file to read its targets from:\n{out[-2000:]}")
    outputs = {line.rsplit(": ", 1)[0] for line in out.splitlines() if ": " in line}
    root = os.path.realpath(build)
    found = set()
    for test in listed.get("tests", []):
        for word in files_of_test(test):
            path = os.path.realpath(word)
            if path.startswith(root + os.sep) and os.path.relpath(path, root) in outputs:
                found.add(os.path.relpath(path, root))
    # A test that runs the program reads its data files too: the target that
    # makes the program makes them.
    if any(t.startswith("bin" + os.sep) for t in found) and "quorva_program" in outputs:
        found.add("quorva_program")
    return sorted(found)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("files", nargs="+")
    ap.add_argument("--build", default="build")
    ap.add_argument("--target", action="append", default=[], help="test target(s) to rebuild")
    ap.add_argument("--ctest", help="ctest -R pattern of the covering tests")
    ap.add_argument("--label", help="ctest -L pattern (test labels are the test programs' folders)")
    ap.add_argument("--run", help="shell command that runs the tests instead (exit 0 = passed)")
    ap.add_argument("--lines")
    ap.add_argument("--kinds", default=",".join(KINDS))
    ap.add_argument("--sample", type=int, default=0)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--timeout", type=int, default=300, help="seconds for one test run")
    ap.add_argument("--build-timeout", type=int, default=600)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--rerun", help="a saved output of an earlier run: run again only the faults it lists as not caught")
    ap.add_argument("--quiet", action="store_true")
    args = ap.parse_args()

    kinds = set(args.kinds.split(","))
    bad = kinds - set(KINDS)
    if bad:
        ap.error("unknown kinds: " + ",".join(sorted(bad)))
    if not args.list and not (args.ctest or args.label or args.run):
        ap.error("--ctest, --label or --run is needed unless --list")
    if not args.list and args.run and not args.target:
        ap.error("--run needs --target: the programs that the command runs")
    lines = parse_lines(args.lines)

    backup_dir = os.path.join(args.build, "seedfaults")
    os.makedirs(backup_dir, exist_ok=True)
    # One run at a time per build folder: two runs would break each other's files.
    lock = open(os.path.join(backup_dir, "lock"), "w")
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except OSError:
        sys.exit(f"another run is using {args.build}")
    ctest_filter = (["-R", args.ctest] if args.ctest else []) + (["-L", args.label] if args.label else [])
    targets = list(args.target)
    if not args.run and not args.list:
        # Whatever the chosen tests run is rebuilt too, so that a test that
        # runs the program sees the fault and not a program built before it.
        targets += [t for t in programs_of_tests(args.build, ctest_filter) if t not in targets]
        if not targets:
            sys.exit("the chosen tests run nothing that the build makes; give --target")
    build_cmd = ["cmake", "--build", args.build, "-j", str(args.jobs), "--target"] + targets
    if args.run:
        test_cmd, shell = args.run, True
    else:
        test_cmd = ["ctest", "--test-dir", args.build, "-j", str(args.jobs), "--timeout", str(args.timeout),
                    "--stop-on-failure"]
        test_cmd += ctest_filter
        shell = False

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    totals = {"made": 0, "compiled": 0, "killed": 0, "survived": 0, "nocompile": 0}
    survivors = []

    for path in args.files:
        backup = os.path.join(backup_dir, os.path.basename(path) + ".orig")
        if os.path.exists(backup):
            print(f"restoring {path} from {backup} (an earlier run was stopped)")
            shutil.copyfile(backup, path)
            os.remove(backup)
        with open(path, "rb") as f:
            original = f.read()
        text = original.decode("utf-8")
        faults = [f for f in make_faults(text) if f.kind in kinds]
        if lines:
            faults = [f for f in faults if lines[0] <= f.line <= lines[1]]
        if args.rerun:
            with open(args.rerun, encoding="utf-8") as f:
                wanted = set(re.findall(r"^\s+(\S+?):(\d+): \[(\w+)\] (.*)$", f.read(), re.M))
            faults = [f for f in faults if (path, str(f.line), f.kind, f.what) in wanted]
        total = len(faults)
        if args.sample and args.sample < len(faults):
            faults = sample_spread(faults, args.sample, args.seed)
        print(f"== {path}: {total} faults possible, {len(faults)} to run")
        if args.list:
            for f in faults:
                print(f"{path}:{f.line}: [{f.kind}] {f.what}")
            continue

        # The tests must pass on the unchanged file first.
        code, out = run(build_cmd, args.build_timeout)
        if code != 0:
            sys.exit(f"build of the unchanged file fails:\n{out[-3000:]}")
        code, out = run(test_cmd, args.timeout * 4, shell)
        if code != 0:
            sys.exit(f"the tests fail on the unchanged file:\n{out[-3000:]}")

        counts = dict.fromkeys(totals, 0)
        shutil.copyfile(path, backup)
        try:
            for k, f in enumerate(faults, 1):
                mutated = text[:f.start] + f.new + text[f.end:]
                write_file(path, mutated.encode("utf-8"))
                counts["made"] += 1
                t0 = time.time()
                code, _ = run(build_cmd, args.build_timeout)
                if code != 0:
                    counts["nocompile"] += 1
                    verdict = "does not compile"
                else:
                    counts["compiled"] += 1
                    code, _ = run(test_cmd, args.timeout * 4, shell)
                    if code == 0:
                        counts["survived"] += 1
                        survivors.append((path, f))
                        verdict = "SURVIVED"
                    else:
                        counts["killed"] += 1
                        verdict = "caught" if code is not None else "caught (timeout)"
                if not args.quiet:
                    print(f"[{k}/{len(faults)}] {path}:{f.line}: [{f.kind}] {f.what}: {verdict}"
                          f" ({time.time() - t0:.0f}s)", flush=True)
        finally:
            write_file(path, original)
            os.remove(backup)
        # Leave the build matching the restored file.
        run(build_cmd, args.build_timeout)
        print(f"-- {path}: made {counts['made']}, compiled {counts['compiled']}, killed {counts['killed']},"
              f" survived {counts['survived']}, did not compile {counts['nocompile']}")
        for key in totals:
            totals[key] += counts[key]

    if not args.list:
        if len(args.files) > 1:
            print(f"-- all: made {totals['made']}, compiled {totals['compiled']}, killed {totals['killed']},"
                  f" survived {totals['survived']}, did not compile {totals['nocompile']}")
        if survivors:
            print("Faults no test caught:")
            for path, f in survivors:
                print(f"  {path}:{f.line}: [{f.kind}] {f.what}")


if __name__ == "__main__":
    main()
