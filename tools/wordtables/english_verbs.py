"""English irregular verbs: base, simple past and past participle, from the
english-verbs-irregular list, supplemented by WordNet's verb exceptions."""

import json

# Verbs the program appends itself after the file's entries; the file leaves
# them out, so that their built-in forms are the ones found.
BUILT_IN = set("""abide bereave beseech browbeat deepfreeze fit forecast forego forgo hamstring heave inset knit
miscast misgive mishear mislead misread misspend mow outbid outfight outgrow outrun outsell overbear overcast
overeat overfeed overhang overhear overpay override overshoot prepay prove quit rebind recast reread resell
restring retake rethink rid shave shear shit shred shrive smite sweat swell thrive thrust typeset unbind
undercut underwrite unfreeze unmake wed wet""".split())


def _regular(base, form):
    if form.endswith("ing"):
        return True
    stem = base[:-1] if base.endswith("e") else base
    regular = {base + "ed", base + "d", stem + "ed", base[:-1] + "ied", base + base[-1:] + "ed", base + "ked"}
    # "awakened" and the like: the base itself, lengthened, then -ed.
    return form in regular or (form.endswith("ed") and form[:-2].startswith(base))


def _clean(word):
    return word.isalpha() and word == word.lower()


def _package(path):
    with open(path, encoding="utf-8") as f:
        return {b: [tuple(v) for v in vs] for b, vs in json.load(f).items() if _clean(b) and vs}


def from_package(data):
    """{base: (past, participle)} by the first variant, the form in current
    use; a verb whose first variant is regular is left to the regular past."""
    out = {}
    for base, variants in data.items():
        past, part = variants[0]
        if _clean(past) and _clean(part) and not (_regular(base, past) and _regular(base, part)):
            out[base] = (past, part)
    return out


def wordnet_forms(path):
    """{base: set of irregular forms} of the exception list."""
    forms = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2 and all(_clean(p) for p in parts) and not _regular(parts[1], parts[0]):
                forms.setdefault(parts[1], set()).add(parts[0])
    return forms


def derived_from_wordnet(data, path):
    """Verbs of the exception list that the package lacks and that are an
    irregular verb of the package with a prefix ("overgrow", "behold"):
    they take the prefix and a variant of that verb's forms that the list
    confirms in full.
    Other entries of the list mix archaic and regular forms ("wrought",
    "gasses") and are left out."""
    out = {}
    for base, fs in wordnet_forms(path).items():
        if base in data:
            continue
        for k in range(1, len(base) - 1):
            head, prefix = base[k:], base[:k]
            if head not in data:
                continue
            confirmed = [(prefix + p, prefix + pp) for p, pp in data[head]
                         if not (_regular(head, p) and _regular(head, pp)) and {prefix + p, prefix + pp} <= fs]
            if confirmed:
                out[base] = confirmed[0]
                break
    return out


def irregular_verbs(package_path, wordnet_path):
    data = _package(package_path)
    verbs = from_package(data)
    for base, forms in derived_from_wordnet(data, wordnet_path).items():
        verbs.setdefault(base, forms)
    return {b: f for b, f in sorted(verbs.items()) if b not in BUILT_IN}


def render(verbs):
    return ["*%s#%s,%s%%" % (b, p, pp) for b, (p, pp) in sorted(verbs.items())] + ["***"]
