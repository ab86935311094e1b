// A preposition, a possessive determiner and a noun in Finnish: the
// preposition goes, the determiner becomes the genitive pronoun, and the noun
// takes the preposition's case ending and the possessive suffix ("in my
// house": "minun talossani"). A noun with "'s" or "s'" takes its genitive.
#include "enfi/declension/case_ending.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier2/tier2_routines.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The possessive suffix and the genitive pronoun of a determiner; the third
// person's suffix echoes the case ending, so it is filled in per phrase.
struct Possessor {
    const char32_t* words;
    const char32_t* suffix;
    const char32_t* pronoun;
};
constexpr Possessor kPossessors[] = {
    {U" my minun ", U"ni", U"minun"},        {U" your sinun ", U"si", U"sinun"},
    {U" our meidän ", U"mme", U"meidän"},    {U" their heidän ", nullptr, U"heidän"},
    {U" his her hänen ", nullptr, U"hänen"}, {U" its sen ", nullptr, U"sen"},
};

// The case ending in the vowel harmony of the noun: that of its last vowel
// with a harmony (virheistään, häiriöajassaan), front where it has none or
// where the last part of a compound holds only "e" and "i"
// (sanomalehdessään). A word before the noun in the same text has no say.
Text Harmonised(Text ending, const Text& phrase) {
    // Only the noun, the last word, counts: "oman merkeistään".
    const Text noun = Mid(phrase, InStrRev(phrase, U" ") + 1);
    const Text lower = LCase(noun);
    bool back = false;
    for (auto c = lower.rbegin(); c != lower.rend(); ++c) {
        if (*c == U'a' || *c == U'o' || *c == U'u') {
            back = true;
            break;
        }
        if (*c == U'ä' || *c == U'ö' || *c == U'y') break;
    }
    if (back && Ends_In_Front_Last_Part(noun)) back = false;
    return back ? Replace(ending, U"ä", U"a") : Replace(ending, U"a", U"ä");
}

}  // namespace

void Make_Genitive_Possessive(long& /*flag*/) {
    if (WordClass == 5) {
        Append_Code(U"05");
        return;
    }
    // A noun with "'s" or "s'" is a possessor in the genitive.
    if (WordClass < 3 && (Right(SourceWord, 2) == U"'s" || Right(SourceWord, 2) == U"s'")) {
        Decline(T(0), 1, Right(SourceWord, 2) == U"'s" ? 1 : 2);
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return;
    }

    // A word between the determiner and the current word joins it.
    Text between_code;
    if (CodesEnd(U"909805") || CodesEnd(U"909801")) {
        between_code = Last_Code();
        Merge_Back(2, T(-2) + U" " + T(0));
        Remove_Last_Code();
    }
    if (!(CodesEnd(U"9098") && WordClass < 3)) {
        // The joined slot keeps the code of the word it joined, so no word
        // is left without one.
        ClassCodes += between_code;
        return;
    }

    // "for my" is "to my".
    if (T(-4) == U"for") T(-4) = U"to";
    Text case_ending;
    Text unused_stem;
    Get_Case_Ending(T(0), case_ending, TargetIndex - 4, unused_stem);
    case_ending = Harmonised(case_ending, T(0));
    const Text third_person = Right(case_ending, 1) + U"n";

    Text suffix;
    Text pronoun;
    for (const auto& row : kPossessors) {
        if (InList(T(-2), row.words)) {
            suffix = row.suffix ? Text(row.suffix) : third_person;
            pronoun = row.pronoun;
            break;
        }
    }

    Get_Finnish_Endings(1, T(0));
    const long stem_slot = (TagAt(TargetIndex) == U"pl" || Plural > 0) ? 6 : 5;
    Text stem;
    const bool suffixed = Finnish_Form(T(0), stem_slot, stem);
    if (suffixed) T(0) = stem + case_ending + suffix;
    // An adjective joined before the noun (here or by an earlier rule)
    // takes the same case and number
    // without the suffix: "hänen omassa talossaan", "omista merkeistään",
    // also one in -nen ("paikallisella radallaan"); a word that is already a
    // genitive in -n stays one.
    const long blank = InStrRev(T(0), U" ");
    if ((between_code == U"05" || between_code.empty()) && blank > 1) {
        Text adjectives;
        for (Text rest = Left(T(0), blank - 1); !rest.empty();) {
            const long next = InStr(rest, U" ");
            Text word = next > 0 ? Left(rest, next - 1) : rest;
            rest = next > 0 ? Mid(rest, next + 1) : Text();
            Text adjective_stem;
            Get_Finnish_Endings(1, word);
            if ((!Ends_With(word, U"n") || Ends_With(word, U"nen")) && Val(word) == 0 &&
                Finnish_Form(word, stem_slot, adjective_stem) && !adjective_stem.empty())
                word = adjective_stem + Harmonised(case_ending, adjective_stem);
            adjectives += word + U" ";
        }
        T(0) = adjectives + Mid(T(0), blank + 1);
    }

    // After a verb the suffix alone says the owner of the first and second
    // person and the owner who is the verb's subject ("Hän kertoi
    // matkastaan", "Hän puhui suunnitelmistani").
    if (suffixed && Owner_Said_By_Suffix_Alone(-2, -6)) pronoun.clear();
    Set_Code_At(TargetIndex - 4, U"8888");
    T(-4) = pronoun;
    Merge_Back(2, T(0));
}

}  // namespace quorva
