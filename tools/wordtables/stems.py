"""Stem-change pairs for the base-form probes of the Finnish analyser.

A probe of mode m takes the form it was given (C), and for n from the mode's
shortest to its longest window replaces the last n letters of C by the base
ending of every pair "/" + those letters + "#" + base ending, looking each
candidate up. The pairs here are read off real forms: for each word and mode
the shortest replacement within the window that turns the form into the base
form, kept when it decides enough words, each checked to build a real base
form."""

import re

LETTERS = re.compile(r"^[a-zåäö]+$")

# (mode, form kind, window) for the noun and the verb probes.
NOUN_MODES = {
    1: ("gen_sg", 2, 6),
    2: ("gen_pl", 2, 9),
    3: ("nom_pl", 2, 6),
    4: ("par_pl", 2, 7),
    5: ("ine_sg", 1, 5),  # singular stem: the inessive less its ending
    6: ("ine_pl", 1, 6),  # plural stem
    7: ("par_sg", 1, 6),
    8: ("ill_sg", 3, 8),
    9: ("ill_pl", 3, 9),
}
VERB_MODES = {
    1: ("pres", 1, 4),  # present stem
    2: ("past", 1, 5),  # past stem
    3: ("cond", 1, 9),  # conditional stem
    4: ("pp_sg", 1, 7),  # active past participle
    5: ("pp_pl", 1, 7),  # its plural
    6: ("pass_past", 1, 7),  # passive past
}

# Pairs the program puts in front of the file's, per table and mode.
FIXED_NOUN = {
    1: "/on#ko/hen#s/an#ka/an#e/un#ku/nan#ta/un#u/vun#ku/den#si/paan#pi/ärjin#ärki",
    2: "/intä#innöi/sten#sa/ojen#a/min#mä/sin#nen/teiden#de/eiden#eä/si#nen/kein#kki/iden#a/sten#nen/isin#inen"
       "/tein#tti/piin#pi",
    3: "/let#li/nit#ti/nat#ta/ot#to/kot#kko",
    4: "/liä#l/eja#i/ksiä#s/sia#nen/eniä#en/köjä#kö/koita#kko/teisia#te",
    5: "/gö#kö/da#de/lo#to/di#ti/he#s/e#i/oi#ointi/öi#öinti/i#ki/ne#n/ni#ti/o#to/ääne#ääni/ubi#ub/pi#ppi"
       "/semm#nen/mis#minen/mma#mpi/mmä#mpi",
    6: "/oi#to/vi#pä/oi#ka/göi#kö/hi#s/ni#n/oi#o/oi#ka/ubei#ub/ki#kkä/lai#las/oi#po/poi#ppo/semm#nen/ehi#es"
       "/mmi#n/impa#empi/uvi#uva/avi#ava/ävi#ävä/oisi#oinen/mmi#mpi/köi#kkä/keide#e/koi#kka/goi#ka/koi#kka"
       "/anoi#ana",
    7: "/ita#s/tia#tti/aa#a/ää#ä/otta#o/öttä#ö/",
    8: "/yyn#y/teen#si/neen#nen/yöhön#yö/",
    9: "/teisiin#ne/oihin#a/",
    10: "",
}
FIXED_VERB = {
    1: "/io#ikoa/ne#ä/pele#ella/taa#nata/o#koa/me#meä/se#sta/lpa#lvata/ene#entää/pää#vätä/tele#nellä",
    2: "/peli#ella/peli#ellä/pusi#vuta/udui#utua/iesi#iedä/teli#dellä/di#tää/ui#kua/di#teä/ki#kea/ni#ntää"
       "/eni#enna/dyi#tyä/eni#ennä/dutti#tua/tti#ttaa/tui#ta/epi#epiä/itui#ida/tasi#ata/teni#dentää/eni#entää",
    3: "/keaisi#eta/käisi#ätä/telisi#nellä/äisi#äädä/isi#ä/lisi#lla/paisi#vata",
    4: "/ennyt#entää/iennyt#ietää/inut#ata/tänyt#dä/oitunut#oida",
    5: "/visi#ydä",
    6: "/dettiin#taa",
    7: "/oisi#oa",
}


def _pairs_of(table):
    return {tuple(p.split("#", 1)) for p in table.split("/") if "#" in p}


def pair_for(form, base, lo, hi):
    """The shortest (form ending, base ending) within the window that turns
    form into base, or None."""
    if form == base:
        return None
    cp = 0
    while cp < min(len(form), len(base)) and form[cp] == base[cp]:
        cp += 1
    n = max(lo, len(form) - cp)
    if n > hi or n >= len(form):
        return None
    x, y = form[-n:], base[len(form) - n:]
    if x == y:
        return None
    return x, y


def apply_pair(form, x, y):
    return form[:len(form) - len(x)] + y


def noun_mode_forms(word, kind):
    fs = word.forms.get(kind, set())
    if kind in ("ine_sg", "ine_pl"):
        return {f[:-3] for f in fs if f.endswith(("ssa", "ssä"))}
    return set(fs)


def verb_mode_forms(verb, kind):
    ok = verb.ok
    if kind == "pres":
        return ok[1]
    if kind == "past":
        return ok[2]
    if kind == "cond":
        return ok[7]
    if kind == "pp_sg":
        return ok[4]
    if kind == "pp_pl":
        return ok[5]
    return ok[6]


def choose_pairs(items, modes, forms_of, fixed, is_base, min_support=2, min_weight=0.02, limit=400):
    """{mode: [(x, y), ...]} ordered by support. items: {base: object with
    .weight}; forms_of(item, kind) gives the forms of a kind."""
    out = {}
    for mode, (kind, lo, hi) in modes.items():
        support = {}
        count = {}
        examples = {}
        for base, it in items.items():
            for f in forms_of(it, kind):
                p = pair_for(f, base, lo, hi)
                if p is None:
                    continue
                support[p] = support.get(p, 0.0) + it.weight
                count[p] = count.get(p, 0) + 1
                examples.setdefault(p, []).append((f, base))
        have = _pairs_of(fixed.get(mode, ""))
        keep = [p for p in support if p not in have and LETTERS.match(p[0]) and LETTERS.match(p[1] or "a")
                and (count[p] >= min_support or support[p] >= min_weight)]
        # Every base a pair builds from its own forms must be a real base form.
        keep = [p for p in keep if all(is_base(apply_pair(f, *p)) for f, _ in examples[p][:5])]
        keep.sort(key=lambda p: (-support[p], p))
        out[mode] = keep[:limit]
    return out


def render(pairs, leading_slash=True, per_line=12):
    """Lines of one part: the pairs, then the terminator."""
    text = ["/%s#%s" % p for p in pairs]
    lines = []
    for i in range(0, len(text), per_line):
        lines.append("".join(text[i:i + per_line]))
    if lines:
        if not leading_slash:
            lines[0] = lines[0][1:]
        lines[-1] += "/"
    return lines + ["***"]
