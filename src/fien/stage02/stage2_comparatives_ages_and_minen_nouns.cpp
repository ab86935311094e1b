// First rules of stage 2: comparatives joined with the word they compare
// with, "is" with an -ing form, "has not been" before a passive participle,
// ages in "-year-old", "no" and "indeed not", and a -minen verbal noun after
// a noun, which goes to its own routine.
#include "dictionary/lookup.h"
#include "fien/stage02/stage2_blocks.h"
#include "fien/stage02/stage2_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kGenitiveDeterminers =
    U" tämän tuon sen näiden noiden niiden minun sinun hänen meidän teidän heidän jokaisen ";

// The comparative goes in front of the word it is compared with: "bigger
// than a house" in the previous slot.
bool Comparative_Before_Previous() {
    Merge_Back(2, T(0) + U" than " + T(-2));
    return true;
}

// The current word ends its clause: a mark follows it, or a conjunction.
bool Ends_Clause_After() {
    return S(1) != U" "sv || In_List_Lower(S(2), U" ja mutta tai kun koska ");
}

// The count of an age is said with a consonant first: "a 40-year-old"
// ("an 8-year-old", "an 11-year-old" and "an eighty-year-old" are left as
// they stand, the later rules taking their "an" for a counted one's).
bool Age_Takes_A(const Text& age) {
    return !Starts_With(age, U"8") && !Starts_With(age, U"11-") && !Starts_With(age, U"18-") &&
           Vowel_Article(age) == U"a"sv;
}

// The last word of `slot` is a form of "be" ("I am", "was").
bool Last_Word_Is_Be(const Text& slot) {
    const long blank = InStrRev(slot, U" ");
    return InList(LCase(blank > 0 ? Mid(slot, blank + 1) : slot), U" is am are was were be been ");
}
}  // namespace

bool Stage2_Comparatives_Ages_And_Minen_Nouns() {
    // The current slot, looked up once: every rule of the block that moves
    // TargetIndex returns, and the slot is read anew after an -ing form.
    Text& english = T(0);
    // Two comparatives, or a comparative after a noun before a mark.
    if (WordClass == 5 && CodesEnd(U"05") && Ends_With(PrevHeadword, U"mpi") && Ends_With(Headword, U"mpi"))
        return Comparative_Before_Previous();
    if (WordClass == 5 && CodesEnd(U"01") && S(1) != U" "sv && Ends_With(Headword, U"mpi"))
        return Comparative_Before_Previous();
    // A base-form verb after an adjective, not after a plain blank: "is ...ing".
    if (CodesEnd(U"05") && WordClass == 3 && Headword == SourceWord && !Listed_Finite_Form() &&
        T(-1) != U" "sv) {
        IngForm = 1;
        Make_Ing_Form();
        T(0) = U"is " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 3 && IngForm == 1) {
        Make_Ing_Form();
        return Complete(U"03");
    }
    // A comparative after a superlative.
    if (WordClass == 5 && CodesEnd(U"05") && Ends_With(PrevHeadword, U"min") && Ends_With(Headword, U"mpi"))
        return Comparative_Before_Previous();
    // A noun after ", and" is no list member of the previous noun.
    if (WordClass < 3 && CodesEnd(U"0188") && T(-2) == U"and"sv && T(-3) == U", "sv)
        Set_Code_At(TargetIndex - 4, U"88");
    // A passive participle after a negated "be": "has not been".
    if (WordClass == 3 && TargetIndex > 2 && Tense == 3) {
        const Text been = Has_Blank(english) ? Text() : Text(U"been");
        if (T(-2) == U"is not"sv)
            T(-2) = U"has not " + been;
        else if (T(-2) == U"are not"sv || T(-2) == U"am not"sv)
            T(-2) = U"have not " + been;
    }
    // A sentence that opens with a translative in -n: the word alone, as a modifier.
    if (TargetIndex == 1 && Starts_With(TargetWords[1], U"to be ") && Ends_With(SourceWord, U"n")) {
        Apply_To_Be_Rules();
        ClassCodes = U"05";
        Set_Tag_At(1, U"g1");
        return true;
    }
    // A -minen noun in front of the genitive it governs. A lone singular
    // common noun is a definite object: "building the house"; a plural,
    // a name or a noun with its own determiner or adjective takes none.
    if (PendingWord.empty() && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
        Ends_With(Headword, U"minen")) {
        const bool own_modifier = TargetIndex > 4 && (In_Short_List(LCase(S(-4)), kGenitiveDeterminers) ||
                                                      CodeAt(TargetIndex - 4) == U"05"sv);
        const bool definite = PrevPlural == 0 && Lower_Proof(T(-2)) && !Has_Blank(T(-2)) && !own_modifier;
        Merge_Back(2, U" " + english + (definite ? U" the " : U" ") + T(-2));
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    // A base-form verb after a word with a waiting preposition: an infinitive.
    if (CodesEnd(U"88") && WordClass == 3 && Headword == SourceWord && !Listed_Finite_Form() &&
        Tag_Is(TargetIndex - 2, U"pr")) {
        english = U"to " + english;
        return Complete(U"03");
    }
    // Number words of the dictionary's rare class.
    if (OriginalWordClass == 4 && In_Kept_List(english, NumberWords)) {
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (!PrevPendingWord.empty() && OriginalWordClass == 4 && CodesEnd(U"01") && Capital_Proof(SourceWord)) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (english == U"after"sv && SourceWord == U"jälkeen"sv) WordClass = 81;
    // An age before its noun after a form of "be" takes the noun's article:
    // "Hän on 30-vuotias opettaja" he is a 30-year-old teacher.
    if (TargetIndex > 2 && PendingWord.empty() && Ends_With(english, U"-year-old") && !Has_Blank(english) &&
        !Ends_Clause_After() && Last_Word_Is_Be(T(-2)) && Lower_Proof(S(2)) && Age_Takes_A(english))
        english = U"a " + english;
    // An age and the noun after it in one slot: "a 5-year-old man".
    if (S(2) == U"mies"sv && Ends_With(english, U"-year-old")) {
        english += U" man";
        Consume(2);
    }
    if (S(2) == U"nainen"sv && Ends_With(english, U"-year-old")) {
        english += U" woman";
        Consume(2);
    }
    // An age that ends its clause after a form of "be" is said in years:
    // "Olen 40-vuotias." I am 40 years old; before its noun it stays "a
    // 40-year-old man".
    if (TargetIndex > 2 && PendingWord.empty() && Ends_With(english, U"-year-old") && Ends_Clause_After() &&
        Last_Word_Is_Be(T(-2))) {
        const Text count = Left(english, Len(english) - 9);
        english = count + (InList(count, U" 1 one ") ? U" year old" : U" years old");
        return Complete(U"88");
    }
    if (!PendingWord.empty() && Ends_With(english, U"-year-old")) {
        english = PendingWord + U" the " + english;
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    if (english == U"no"sv) return Complete(U"78");
    // A noun after the auxiliary of a question, with its waiting preposition.
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && !PendingPhrase.empty() &&
        In_Short_List_Lower(T(-2), kDoDoesDid)) {
        Restore_Word_Case();
        english = PendingWord + U" the " + english;
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    // "indeed not": "indeed" and the negation in slots of their own.
    if (english == U"indeed not"sv) {
        english = U"indeed";
        Split_Off(U"not");
        Append_Code(U"8878");
        return true;
    }
    if (TargetIndex > 4 && WordClass == 3 && T(-4) == U"hold"sv && SourceWord == Headword) T(-4) = U"should";
    if (TargetIndex > 2 && WordClass == 3 && Tense > 1 && Holds(T(-2), U" are ")) {
        Replace_In_Place(T(-2), U" are ", U" have ");
        Set_Code_At(TargetIndex - 2, U"88");
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        T(-2) == U"does not consider"sv)
        T(-2) = U"should not";
    // A -minen verbal noun after a noun.
    if (CodesEnd(U"01") && WordClass < 3 && Ends_With(Headword, U"minen") && Ends_With(english, U"ing") &&
        Fired(Translate_Minen_Noun))
        return true;
    return false;
}

}  // namespace quorva
