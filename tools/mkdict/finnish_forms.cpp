// Candidate genitive forms of Finnish nouns. The rules below cover the common
// declension types, with consonant gradation in both directions; they
// over-generate on purpose, and the build keeps only the candidates that the
// Finnish frequency list knows as words.
#include "mkdict/mkdict_lib.h"

namespace quorva::mkdict {

namespace {

bool Is_Finnish_Vowel(Char c) {
    return c == U'a' || c == U'e' || c == U'i' || c == U'o' || c == U'u' || c == U'y' || c == U'ä' ||
           c == U'ö';
}

// Strong to weak grade of the consonants before the word's last vowel
// (kauppa -> kaupa, katu -> kadu, kenkä -> kengä, joki -> joi).
std::vector<Text> Weak_Grades(TextView word) {
    static const std::pair<TextView, TextView> pairs[] = {
        {U"kk", U"k"},  {U"pp", U"p"},  {U"tt", U"t"},  {U"nk", U"ng"}, {U"mp", U"mm"},
        {U"lt", U"ll"}, {U"nt", U"nn"}, {U"rt", U"rr"}, {U"ht", U"hd"}, {U"lk", U"l"},
        {U"lk", U"lj"}, {U"rk", U"r"},  {U"rk", U"rj"}, {U"hk", U"h"},  {U"lp", U"lv"},
        {U"rp", U"rv"}, {U"p", U"v"},   {U"t", U"d"},   {U"k", U""},    {U"k", U"v"},
    };
    std::vector<Text> out;
    if (word.size() < 3 || !Is_Finnish_Vowel(word.back())) return out;
    TextView stem = word.substr(0, word.size() - 1);
    for (auto& [strong, weak] : pairs) {
        if (stem.size() > strong.size() && stem.ends_with(strong)) {
            // A single k, p or t grades only after a vowel or h/l/r (lapsi does not become lapdi).
            if (strong.size() == 1) {
                Char before = stem[stem.size() - 2];
                if (!Is_Finnish_Vowel(before) && before != U'h') continue;
            }
            out.push_back(Text(stem.substr(0, stem.size() - strong.size())) + Text(weak) + word.back());
        }
    }
    return out;
}

// Weak to strong grade before a consonant-stem ending (rikas -> rikka-, hammas -> hampa-).
std::vector<Text> Strong_Grades(TextView stem) {
    static const std::pair<TextView, TextView> pairs[] = {
        {U"mm", U"mp"}, {U"nn", U"nt"}, {U"ll", U"lt"}, {U"rr", U"rt"}, {U"ng", U"nk"},
        {U"k", U"kk"},  {U"p", U"pp"},  {U"t", U"tt"},  {U"d", U"t"},   {U"v", U"p"},
    };
    std::vector<Text> out;
    if (stem.size() < 3 || !Is_Finnish_Vowel(stem.back())) return out;
    TextView body = stem.substr(0, stem.size() - 1);
    for (auto& [weak, strong] : pairs)
        if (body.size() > weak.size() && body.ends_with(weak))
            out.push_back(Text(body.substr(0, body.size() - weak.size())) + Text(strong) + stem.back());
    return out;
}

void Add(std::vector<Text>& out, Text c) {
    for (auto& o : out)
        if (o == c) return;
    out.push_back(std::move(c));
}

}  // namespace

std::vector<Text> Finnish_Genitive_Singular_Forms(TextView noun) {
    std::vector<Text> out = Finnish_Genitive_Candidates(noun, false);
    if (noun.size() < 2 || !Is_Finnish_Vowel(noun.back())) return out;
    Add(out, Text(noun) + U"n");
    if (noun.back() == U'i')
        for (auto& weak : Weak_Grades(noun))
            Add(out, weak + U"n");
    return out;
}

// The passive past participles that a Finnish infinitive may form (ilmoittaa:
// ilmoitettu, raportoida: raportoitu, sanoa: sanottu, tulla: tultu, haluta:
// haluttu), for the caller to judge with the spell-checker.
std::vector<Text> Finnish_Passive_Participles(TextView infinitive) {
    const Text verb(infinitive);
    std::vector<Text> out;
    const size_t n = verb.size();
    if (n < 4 || verb.find(U' ') != Text::npos) return out;
    const Char a = verb.back();
    if (a != U'a' && a != U'ä') return out;
    const Text u = a == U'a' ? U"u" : U"y";
    const Text stem = verb.substr(0, n - 1);
    const Char before = verb[n - 2];
    if (before == U'd' && Is_Finnish_Vowel(verb[n - 3])) {
        out.push_back(verb.substr(0, n - 2) + U"t" + u);  // raportoida, saada
    } else if (before == U't' && Is_Finnish_Vowel(verb[n - 3])) {
        out.push_back(stem + U"t" + u);  // haluta, pelata
    } else if ((before == U'l' || before == U'n' || before == U'r') && verb[n - 3] == before) {
        out.push_back(verb.substr(0, n - 2) + U"t" + u);  // tulla, mennä, purra
    } else if (before == U't' && verb[n - 3] == U's') {
        out.push_back(verb.substr(0, n - 1) + u);  // nousta
    } else if (Is_Finnish_Vowel(before)) {
        // A vowel stem: -aa/-ää takes "e" before the ending (ilmoittaa:
        // ilmoitettu), the others keep their vowel (sanoa: sanottu); the
        // consonant before takes its weak grade (kertoa: kerrottu).
        const bool long_a = before == a;
        std::vector<Text> stems{stem};
        for (const Text& weak : Weak_Grades(stem))
            stems.push_back(weak);
        for (Text s : stems) {
            if (long_a) s = s.substr(0, s.size() - 1) + U"e";
            out.push_back(s + U"tt" + u);
        }
    }
    return out;
}

std::vector<Text> Finnish_Case_Form_Bases(TextView form) {
    static const TextView endings[] = {U"lla", U"llä", U"lta", U"ltä", U"lle",
                                       U"ssa", U"ssä", U"sta", U"stä"};
    std::vector<Text> out;
    if (form.find(U' ') != TextView::npos || form.find(U'-') != TextView::npos) return out;
    for (TextView ending : endings) {
        if (form.size() < ending.size() + 3 || !form.ends_with(ending)) continue;
        const TextView stem = form.substr(0, form.size() - ending.size());
        if (!Is_Finnish_Vowel(stem.back())) continue;
        Add(out, Text(stem));
        for (auto& strong : Strong_Grades(stem))
            Add(out, strong);
    }
    return out;
}

std::vector<Text> Finnish_Genitive_Candidates(TextView noun, bool plural) {
    std::vector<Text> out;
    const Text w(noun);
    const size_t n = w.size();
    if (n < 2) return out;
    auto ends = [&](TextView s) { return w.ends_with(s); };
    auto cut = [&](size_t k) { return Text(TextView(w).substr(0, n - k)); };
    const Char last = w.back();
    const bool long_vowel = n >= 2 && w[n - 1] == w[n - 2] && Is_Finnish_Vowel(last);
    const bool diphthong = n >= 2 && (ends(U"uo") || ends(U"yö") || ends(U"ie"));

    if (!plural) {
        if (ends(U"nen")) Add(out, cut(3) + U"sen");
        if (ends(U"si")) {
            Add(out, cut(2) + U"den");  // vesi, käsi, vuosi
            if (n >= 3) {
                Char c = w[n - 3];
                if (c == U'n' || c == U'l' || c == U'r') Add(out, cut(2) + c + U"en");  // kansi, varsi
            }
        }
        if (last == U'i' && !ends(U"nen")) {
            Add(out, cut(1) + U"en");  // lapsi, järvi, nimi
            for (auto& weak : Weak_Grades(w))
                Add(out, weak.substr(0, weak.size() - 1) + U"en");  // lehti, joki
        }
        if (last == U'e' && !long_vowel) {
            Add(out, w + U"en");  // kirje, huone
            for (auto& strong : Strong_Grades(w))
                Add(out, strong + U"en");  // liike
        }
        if (ends(U"in") && n >= 4) {
            Add(out, cut(2) + U"imen");  // puhelin, avain
            for (auto& strong : Strong_Grades(cut(2) + U"i"))
                Add(out, strong + U"men");  // soitin
        }
        if ((ends(U"us") || ends(U"ys")) && n >= 4) {
            Add(out, cut(1) + U"den");   // rakkaus
            Add(out, cut(1) + U"ksen");  // vastaus, kysymys
        }
        if ((ends(U"os") || ends(U"ös")) && n >= 4) Add(out, cut(1) + U"ksen");  // tulos
        if ((ends(U"as") || ends(U"äs") || ends(U"es")) && n >= 4) {
            Char v = w[n - 2];
            Add(out, cut(1) + v + U"n");  // kirves, vieras
            for (auto& strong : Strong_Grades(cut(1)))
                Add(out, strong + v + U"n");  // rikas, hammas
        }
        if (Is_Finnish_Vowel(last) && last != U'i' && last != U'e' && !long_vowel && !diphthong)
            for (auto& weak : Weak_Grades(w))
                Add(out, weak + U"n");  // kauppa, katu, pöytä
        if (last == U'i' && !ends(U"si") && !ends(U"nen"))
            for (auto& weak : Weak_Grades(w))
                if (weak.size() + 1 == w.size()) Add(out, weak + U"n");  // tunti, pankki: clusters only
        return out;
    }

    if (ends(U"nen")) {
        Add(out, cut(3) + U"sten");
        Add(out, cut(3) + U"sien");
    } else if (long_vowel) {
        Add(out, cut(1) + U"iden");  // maa, puu
    } else if (diphthong) {
        Add(out, cut(2) + last + U"iden");  // työ, tie, suo
    } else if (last == U'o' || last == U'u' || last == U'y' || last == U'ö') {
        Add(out, w + U"jen");  // talo, katu
    } else if (last == U'a' || last == U'ä') {
        Char o = last == U'a' ? U'o' : U'ö';
        Add(out, cut(1) + o + U"jen");  // kissa, aika
        Add(out, cut(1) + U"ien");      // koira
        Add(out, cut(1) + U"ojen");
    } else if (last == U'i') {
        Add(out, cut(1) + U"ien");  // vesi, käsi, tunti, taksi
    } else if (last == U'e') {
        Add(out, w + U"iden");  // kirje, huone
        for (auto& strong : Strong_Grades(w))
            Add(out, strong + U"iden");
    } else if (ends(U"in") && n >= 4) {
        Add(out, cut(2) + U"imien");  // puhelin
        Add(out, w + U"ten");
    } else if ((ends(U"us") || ends(U"ys") || ends(U"os") || ends(U"ös")) && n >= 4) {
        Add(out, w + U"ten");         // vastausten
        Add(out, cut(1) + U"ksien");  // vastauksien
        Add(out, cut(1) + U"ksiin");
    } else if ((ends(U"as") || ends(U"äs") || ends(U"es")) && n >= 4) {
        Add(out, cut(1) + U"iden");
        for (auto& strong : Strong_Grades(cut(1)))
            Add(out, strong.substr(0, strong.size() - 1) + w[n - 2] + U"iden");
        Add(out, w + U"ten");
    }
    return out;
}

std::vector<Text> Finnish_Verb_Forms(TextView infinitive) {
    std::vector<Text> out;
    const Text v(infinitive);
    const size_t n = v.size();
    if (n < 4) return out;
    auto ends = [&](TextView s) { return v.ends_with(s); };
    if (ends(U"lla") || ends(U"llä") || ends(U"nna") || ends(U"nnä") || ends(U"rra") || ends(U"rrä")) {
        Text stem = v.substr(0, n - 2);
        Add(out, stem + U"en");  // tulla: tulen
        Add(out, stem + U"in");  // tulin
    } else if (ends(U"sta") || ends(U"stä")) {
        Text stem = v.substr(0, n - 2);
        Add(out, stem + U"en");  // nousta: nousen
        Add(out, stem + U"in");  // nousin
    } else if (Is_Finnish_Vowel(v[n - 2]) && (v.back() == U'a' || v.back() == U'ä')) {
        Text stem = v.substr(0, n - 1);
        Add(out, stem + U"n");                              // puhua: puhun
        Add(out, stem.substr(0, stem.size() - 1) + U"in");  // puhuin
        for (auto& weak : Weak_Grades(stem)) {
            Add(out, weak + U"n");                              // tuntea: tunnen
            Add(out, weak.substr(0, weak.size() - 1) + U"in");  // jättää: jätin
        }
    }
    return out;
}

std::vector<Text> Finnish_Past_Participle_Plurals(TextView infinitive) {
    std::vector<Text> out;
    const Text v(infinitive);
    const size_t n = v.size();
    if (n < 3) return out;
    auto ends = [&](TextView s) { return v.ends_with(s); };
    const Char a = v.back();
    if (a != U'a' && a != U'ä') return out;
    if (ends(U"lla") || ends(U"llä") || ends(U"nna") || ends(U"nnä") || ends(U"rra") || ends(U"rrä")) {
        Add(out, v.substr(0, n - 1) + U"eet");  // tulla: tulleet, mennä: menneet
    } else if (ends(U"sta") || ends(U"stä")) {
        Add(out, v.substr(0, n - 2) + U"seet");  // nousta: nousseet
    } else if (ends(U"da") || ends(U"dä")) {
        Add(out, v.substr(0, n - 2) + U"neet");  // juoda: juoneet, syödä: syöneet
    } else if (n >= 4 && (ends(U"ta") || ends(U"tä")) && Is_Finnish_Vowel(v[n - 3])) {
        Add(out, v.substr(0, n - 2) + U"nneet");  // haluta: halunneet
    } else if (Is_Finnish_Vowel(v[n - 2])) {
        Add(out, v.substr(0, n - 1) + U"neet");  // lukea: lukeneet, puhua: puhuneet
    }
    return out;
}

}  // namespace quorva::mkdict
