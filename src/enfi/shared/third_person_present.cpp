#include "enfi/shared/third_person_present.h"

#include "enfi/declension/finnish_endings.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

constexpr TextView kLongVowelsAndDiphthongs =
    U" aa ee ii oo uu yy ää öö ai ei oi ui yi äi öi au eu ou iu ey äy öy ie uo yö ";

}  // namespace

bool Third_Person_Stem(const Text& verb, Text& stem) {
    const long n = Len(verb);
    const Text lower = LCase(verb);
    // An infinitive in two vowels (lukea, ottaa, puhua, tietää) is in the
    // strong grade already: the stem is the infinitive without its last vowel.
    if (n >= 3 && Is_Vowel(lower[n - 1]) && Is_Vowel(lower[n - 2])) {
        stem = Left(verb, n - 1);
        return true;
    }
    // tehdä and nähdä (and their compounds) take "k" in the third person.
    if (Ends_With(lower, U"ehdä")) {
        stem = Left(verb, n - 4) + U"eke";
        return true;
    }
    if (Ends_With(lower, U"ähdä")) {
        stem = Left(verb, n - 4) + U"äke";
        return true;
    }
    return Finnish_Form(verb, 1, stem);
}

bool Third_Person_Singular(const Text& verb, Text& form) {
    if (Lower_Is(verb, U"olla")) {
        form = Left(verb, 1) + U"n";
        return true;
    }
    Text stem;
    if (!Third_Person_Stem(verb, stem)) return false;
    form = stem;
    // A stem in a long vowel or a diphthong is the form as it stands; a
    // short final vowel is written twice, also after another vowel that
    // makes no diphthong with it (halua: haluaa).
    const Text last = LCase(Right(stem, 1));
    if (last.empty() || !Is_Vowel(last[0])) return true;
    const Text pair = LCase(Right(stem, 2));
    if (Len(pair) == 2 && InStr(kLongVowelsAndDiphthongs, U" " + pair + U" ") > 0) return true;
    form += Right(stem, 1);
    return true;
}

}  // namespace quorva

namespace quorva {

Text Negation_Verb(const Text& person_ending) {
    if (person_ending == U"n") return U"en";
    if (person_ending == U"t") return U"et";
    if (person_ending == U"mme") return U"emme";
    if (person_ending == U"tte") return U"ette";
    if (person_ending == U"vat" || person_ending == U"vät") return U"eivät";
    return U"ei";
}

Text Negated_Rest(const Text& person_ending, const Text& rest) {
    if (!InList(person_ending, U" mme tte vat vät ")) return rest;
    const long blank = InStr(2, rest, U" ");
    const Text first = blank == 0 ? rest : Left(rest, blank - 1);
    if (Len(first) < 5 || !InList(Right(first, 3), U" nut nyt lut lyt rut ryt sut syt ")) return rest;
    return Left(first, Len(first) - 2) + U"eet" + (blank == 0 ? Text() : Mid(rest, blank));
}

bool Is_Impersonal_Modal(const Text& word) {
    return In_List_Lower(word, U" täytyy täytyisi täytyi pitäisi tarvitsee tarvitsisi ");
}

Text Genitive_Subject(const Text& pronoun) {
    static const struct {
        const char32_t* pronoun;
        const char32_t* genitive;
    } kGenitives[] = {{U"minä", U"minun"}, {U"sinä", U"sinun"}, {U"hän", U"hänen"}, {U"me", U"meidän"},
                      {U"te", U"teidän"},  {U"he", U"heidän"},  {U"se", U"sen"}};
    const Text lower = LCase(pronoun);
    for (const auto& row : kGenitives)
        if (lower == row.pronoun) {
            Text genitive = row.genitive;
            if (!pronoun.empty() && pronoun != lower) genitive = UCase(Left(genitive, 1)) + Mid(genitive, 2);
            return genitive;
        }
    return Text();
}

Text Present_Passive(const Text& past_passive, bool back) {
    const Text vowels = back ? U"aa" : U"ää";
    if (!Ends_With(past_passive, U"tiin") || Len(past_passive) < 5) {
        if (!Ends_With(past_passive, U"iin")) return past_passive;
        return Left(past_passive, Len(past_passive) - 3) + vowels + U"n";
    }
    const Text stem = Left(past_passive, Len(past_passive) - 4);
    const Char last = stem.back();
    // "ttiin" keeps one "t" ("sanottiin": sanotaan).
    Text consonant = last == U't' ? Text() : Text(U"t");
    if (Is_Vowel(last) || last == U'h')
        consonant = U"d";
    else if (last == U'l' || last == U'r' || last == U'n')
        consonant = Text(1, last);
    return stem + consonant + vowels + U"n";
}

void Set_Present_Passive_Ending(const Text& verb, bool back) {
    Text past;
    const Text vowels = back ? U"aa" : U"ää";
    if (Finnish_Form(verb, 6, past) && EndingCut <= Len(verb)) {
        const Text stem = Left(verb, Len(verb) - EndingCut);
        const Text present = Present_Passive(past, back);
        if (Starts_With(present, stem)) {
            FinnishEndings[6] = Mid(present, Len(stem) + 1);
            return;
        }
    }
    FinnishEndings[6] = Replace(FinnishEndings[6], U"ii", vowels);
}

Text Past_Stem_For_Ending(const Text& past_stem, const Text& person_ending) {
    if (!InList(person_ending, U" n t mme tte ")) return past_stem;
    const Text lower = LCase(past_stem);
    const long n = Len(lower);
    if (n < 3 || lower.back() != U'i') return past_stem;
    // The consonant that opens the last syllable: before the final "i", or
    // before the vowel of a final diphthong ("antoi", "nukkui").
    long q = n - 1;  // 1-based position of the character before the "i"
    const bool diphthong = Is_Vowel(lower[q - 1]);
    if (diphthong) --q;
    if (q < 2) return past_stem;
    const Char c = lower[q - 1];
    const Char before = lower[q - 2];
    const Text head = Left(past_stem, q - 2);
    const Text tail = Mid(past_stem, q + 1);
    // A double stop is made single: "yritti" yriti-, "nukkui" nukui-.
    if (before == c && (c == U'k' || c == U'p' || c == U't')) return Left(past_stem, q - 1) + tail;
    if (c == U't') {
        if (before == U'h' || Is_Vowel(before)) return head + Text(1, past_stem[q - 2]) + U"d" + tail;
        if (before == U'n' || before == U'l' || before == U'r')
            return head + Text(1, past_stem[q - 2]) + Text(1, before) + tail;
        return past_stem;
    }
    if (c == U'k') {
        if (before == U'n') return head + Text(1, past_stem[q - 2]) + U"g" + tail;
        // "luki" lui-, "aikoi" aioi-; "alkoi" aloi-, but "kulki" stays.
        if (Is_Vowel(before) || (before == U'l' && diphthong)) return head + Text(1, past_stem[q - 2]) + tail;
        return past_stem;
    }
    if (c == U'p') {
        if (before == U'm') return head + Text(1, past_stem[q - 2]) + U"m" + tail;
        if (Is_Vowel(before)) return head + Text(1, past_stem[q - 2]) + U"v" + tail;
    }
    return past_stem;
}

}  // namespace quorva
