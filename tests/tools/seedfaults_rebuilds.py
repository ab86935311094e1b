#!/usr/bin/env python3
"""The fault tool rebuilds whatever a chosen test runs: for a test program that
runs the built program from inside (through the headless helpers), the program
and its data files; for a test program that only links the core, the test
program alone. Without the first, a fault seeded in the core would survive a
test that would catch it, since the test would run a program built before the
fault.

Usage: seedfaults_rebuilds.py <source dir> <build dir>"""
import os
import sys


def main():
    source, build = sys.argv[1], sys.argv[2]
    # The tool is read from the source tree, which is left as it is.
    sys.dont_write_bytecode = True
    sys.path.insert(0, os.path.join(source, "tools", "seedfaults"))
    import seed_faults as tool

    failures = []
    cases = [
        # ctest filter, what must be rebuilt, what must not
        (["-L", "^tools$", "-R", "QualitySentences"],
         ["bin/quorva", "quorva_program", "tests/tests_tools"], []),
        (["-L", "^runtime$"], ["tests/tests_runtime"], ["bin/quorva", "quorva_program"]),
    ]
    for ctest_filter, wanted, unwanted in cases:
        targets = tool.programs_of_tests(build, ctest_filter)
        for name in wanted:
            if name not in targets:
                failures.append(f"{ctest_filter}: {name} is not rebuilt (targets: {targets})")
        for name in unwanted:
            if name in targets:
                failures.append(f"{ctest_filter}: {name} is rebuilt though no chosen test runs it")
    for line in failures:
        print(line)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
