"""Finnish word forms generated from the voikko-fi morphology.

The voikko-fi source, rebuilt with foma, is a transducer whose lower side is
the analysis: "[Ln][Xp]talo[X]talo[Sg][Ny]n". Composing it with a pattern of
analyses (lemma, case, number) and reading the lower words gives every form
the morphology allows; the text after "[X]" with its tags removed is the
surface form. One foma run handles one pattern for a whole batch of lemmas."""

import os
import re
import subprocess
import tempfile

TAG = re.compile(r"\[[^\]]*\]")

# Tags that lead away from plain inflection: productive compounding,
# derivation, clitics, possessive suffixes, comparison.
_EXCLUDED = ['"[Xp]"', '"[Xj]"', '"[Bc]"', '"[Bh]"', '"[Fkin]"', '"[Fkaan]"', '"[Fko]"',
             '"[O1y]"', '"[O2y]"', '"[O1m]"', '"[O2m]"', '"[O3]"', '"[Cc]"', '"[Cs]"', '"[Ef]"']


def _lemma_regex(lemma):
    # Every character quoted: lemmas hold '=' at compound seams.
    return " ".join('"%s"' % ch for ch in lemma)


NOUN_CLASSES = '["[Ln]"|"[Ll]"|"[Lnl]"]'
VERB_CLASSES = '"[Lt]"'

# The noun forms the tables need, by (case tag, number tag).
NOUN_FORMS = {
    "nom_sg": ("[Sn]", "[Ny]"),
    "gen_sg": ("[Sg]", "[Ny]"),
    "gen_pl": ("[Sg]", "[Nm]"),
    "nom_pl": ("[Sn]", "[Nm]"),
    "par_pl": ("[Sp]", "[Nm]"),
    "ine_sg": ("[Sine]", "[Ny]"),
    "ine_pl": ("[Sine]", "[Nm]"),
    "par_sg": ("[Sp]", "[Ny]"),
    "ill_sg": ("[Sill]", "[Ny]"),
    "ill_pl": ("[Sill]", "[Nm]"),
    "ade_sg": ("[Sade]", "[Ny]"),
    "ela_sg": ("[Sela]", "[Ny]"),
    "ess_sg": ("[Ses]", "[Ny]"),
}


class Generator:
    def __init__(self, net_path):
        self.net = net_path

    def _run(self, lemmas, classes, body):
        """Runs one composition; returns {lemma: set of surface forms} for the
        analyses whose first lemma is one of the batch."""
        out = {}
        if not lemmas:
            return out
        lem = "[" + " | ".join("[" + _lemma_regex(l) + "]" for l in lemmas) + "]"
        script = "\n".join([
            "load stack %s" % self.net,
            "define V;",
            "define NoT \\[%s];" % "|".join(_EXCLUDED),
            "define NoXp \\[\"[Xp]\"|\"[X]\"];",
            "define Lem %s;" % lem,
            "regex V .o. [ %s NoXp* \"[Xp]\" Lem \"[X]\" %s ];" % (classes, body),
            "print lower-words 100000000",
            "",
        ])
        with tempfile.NamedTemporaryFile("w", suffix=".foma", delete=False, encoding="utf-8") as f:
            f.write(script)
            path = f.name
        try:
            res = subprocess.run(["foma", "-q", "-f", path], capture_output=True, text=True,
                                 encoding="utf-8", check=True)
        finally:
            os.unlink(path)
        for line in res.stdout.splitlines():
            if "[Xp]" not in line or "[X]" not in line:
                continue
            head, _, rest = line.partition("[X]")
            lemma = head.split("[Xp]", 1)[1]
            surface = TAG.sub("", rest)
            out.setdefault(lemma, set()).add(surface)
        return out

    def noun_forms(self, lemmas, batch=3000):
        """{lemma: {form name: set of surfaces}} for nouns and adjectives."""
        result = {l: {} for l in lemmas}
        lemmas = sorted(lemmas)
        for i in range(0, len(lemmas), batch):
            part = lemmas[i:i + batch]
            for name, (case, number) in NOUN_FORMS.items():
                body = 'NoT* "%s" "%s" NoT*' % (case, number)
                for lemma, forms in self._run(part, NOUN_CLASSES, body).items():
                    if lemma in result:
                        result[lemma][name] = forms
        return result

    def verb_forms(self, lemmas, batch=2000):
        """{lemma: {form name: set of surfaces}} for verbs: the first person
        singular present, past and conditional, the third person singular past
        and the passive past."""
        pats = {
            "pres1": '"[Tt]" "[Ap]" "[P1]" "[Ny]"',
            "past1": '"[Tt]" "[Ai]" "[P1]" "[Ny]"',
            "past3": '"[Tt]" "[Ai]" "[P3]" "[Ny]"',
            "cond1": '"[Te]" "[Ap]" "[P1]" "[Ny]"',
            "pass_past": '"[Tt]" "[Ai]" "[P4]"',
        }
        result = {l: {} for l in lemmas}
        lemmas = sorted(lemmas)
        for i in range(0, len(lemmas), batch):
            part = lemmas[i:i + batch]
            for name, pat in pats.items():
                body = "NoT* %s \"[Ef]\" NoT*" % pat
                for lemma, forms in self._run(part, VERB_CLASSES, body).items():
                    if lemma in result:
                        result[lemma][name] = forms
        return result


def without_clitics(forms):
    """Drops forms that another form of the set begins (clitics -han, -pa)."""
    return {f for f in forms if not any(g != f and f.startswith(g) for g in forms)}
