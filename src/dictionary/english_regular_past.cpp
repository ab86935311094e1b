// The final stage of the past form: the first word of the target phrase takes
// its simple past or past participle, from the irregular-verb table or by the
// English "ed" spelling rules, and the rest of the phrase stays behind it
// ("look after" becomes "looked after").
#include "dictionary/english_forms.h"
#include "dictionary/listed_past.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// One_Of(kVowels, Mid(word, pos, 1)) read in place: a position outside the
// word has no letter, which counts as found.
bool Is_Vowel_At(TextView word, long pos) {
    if (pos < 1 || static_cast<size_t>(pos) > word.size()) return true;
    return TextView(kVowels).find(word[static_cast<size_t>(pos) - 1]) != TextView::npos;
}

// The past and the participle of `base` from IrregularVerbs
// ("*base#past,participle%"); false when the table has no entry for it.
bool Irregular_Forms(TextView base, Text& past, Text& participle) {
    // The base lowered in a buffer kept from call to call.
    thread_local Text lower;
    lower.assign(base);
    Lower_Chars(lower.data(), lower.data(), lower.size());
    long q = Irregular_Base_At(lower);
    if (q == 0) return false;
    // The marks after it, found from where InStr would start: "#" after the
    // "*", then "," from the "#" on and "%" from the "," on.
    const TextView table = IrregularVerbs;
    const size_t h = table.find(U'#', static_cast<size_t>(q));
    if (h == TextView::npos) return false;
    const size_t c = table.find(U',', h);
    if (c == TextView::npos) return false;
    const size_t e = table.find(U'%', c);
    if (e == TextView::npos) return false;
    past.assign(table.substr(h + 1, c - h - 1));
    participle.assign(table.substr(c + 1, e - c - 1));
    return true;
}

}  // namespace

void Make_Regular_Or_Irregular_Past() {
    Text& W = T(0);
    // The first word and the rest from its blank on, in buffers kept from
    // call to call.
    thread_local Text first;
    thread_local Text rest;
    first.assign(W);
    rest.clear();
    const size_t blank_at = W.find(U' ');
    const bool blank = blank_at != Text::npos;
    if (blank) {
        first.resize(blank_at);
        rest.assign(W, blank_at, Text::npos);
    }
    // The word takes `ending` in its own buffer, then the rest.
    const auto write = [&W](TextView word, TextView ending) {
        W.assign(word);
        W += ending;
        W += rest;
    };

    // An auxiliary phrase ("can go") and a phrase whose first word ends in a
    // digit keep their words.
    if (blank) {
        // " first ", framed in a buffer kept from call to call.
        thread_local Text framed;
        framed.assign(U" ");
        framed += first;
        framed += U' ';
        if (Contains(AuxiliaryWords, framed)) return;
        if (Is_Digit(Char_At(first, Len(first)))) return;
    }
    // A modal has no past to build: "cannot" must not become "cannoted".
    if (InList(first,
               U" can cannot could may might must ought shall should will would can't couldn't "
               U"mustn't shouldn't won't wouldn't "))
        return;
    if (first == U"visit"sv) {
        write(U"visited", U"");
        return;
    }
    // A Finnish past that the dictionary lists whole is translated by the
    // English simple past already: a regular one in "-ed" ("loi": created,
    // not "createded"), or an irregular one of the line of the word itself
    // ("söi": ate). A past that the analysis read through its base keeps
    // the base's English, which may look like a past ("haavoittui": wound,
    // which takes its "-ed").
    if (Tense < 2 && (Ends_With(first, U"ed") || Headword == S(0)) && Is_Listed_Past(S(0), first)) return;
    Text past, participle;
    if (Irregular_Forms(first, past, participle)) {
        if (W == U"knit"sv)
            write(U"knitted", U"");
        else
            write(Tense == 1 ? past : (Tense == 2 || Tense == 3) ? participle : first, U"");
        return;
    }

    const auto doubling = [&] {
        W.assign(first);
        W.append(Right(first, 1));
        W += U"ed";
        W += rest;
    };
    long n = Len(first);

    if (Ends_With(first, U"ol")) return doubling();
    // A final consonant after a single vowel is doubled in a short word:
    // "strip", "stop", "rob". Not after c, h, j, k, v, w, x, y or z.
    if (!One_Of(U" chjkvwxyz", Right(first, 1))) {
        if (n == 5 && !Is_Vowel_At(first, 1) && !Is_Vowel_At(first, 2) && !Is_Vowel_At(first, 3) &&
            Is_Vowel_At(first, 4) && !Is_Vowel_At(first, 5))
            return doubling();
        if (n == 4 && !Is_Vowel_At(first, 1) && !Is_Vowel_At(first, 2) && Is_Vowel_At(first, 3) &&
            !Is_Vowel_At(first, 4))
            return doubling();
        if (n == 3 && !Is_Vowel_At(first, 1) && Is_Vowel_At(first, 2) && !Is_Vowel_At(first, 3))
            return doubling();
    }

    Text t = Right(first, 3);
    Text t1 = Mid(t, 1, 1), t2 = Mid(t, 2, 1), t3 = Mid(t, 3, 1);
    bool a = One_Of(kVowels, t1);
    bool b = One_Of(kVowels, t2);
    bool c = One_Of(U"aeiouxwr", t3);
    const Text original_start = Left(first, 1);

    if (!Ends_With(first, U"y") && b && !a && !c && n == 3) first += Right(first, 1);
    if (!One_Of(U"eiou", original_start) && Len(W) < 6 && !a && b && One_Of(U"ntpdgmb", t3))
        return doubling();
    if (t3 == U"e"sv) {
        write(first, U"d");
        return;
    }
    if (t3 == U"y"sv && !b) {
        write(TextView(first).substr(0, first.size() - 1), U"ied");
        return;
    }
    write(first, U"ed");
}

}  // namespace quorva
