// A pending preposition joined with a genitive noun, the code of a sentence's
// first word, the possessive pronoun from the nouns and pronouns around,
// "would", "times", and translative "to be the " phrases.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage11/stage11_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Rules that read the word before the previous one: only past the first
// two words.
void After_Two_Words_Possessives() {
    if (Tagged(-2, U"pr") && PrevPendingWord == U"as"sv) Set_Tag(-2, U"  ");
    // A pair already joined in one slot, such as "cats and dogs", counts as plural for the verb
    // after it.
    if (WordClass == 3 && Holds(T(-2), U" or ")) PrevPlural = 1;
    if (WordClass == 3 && Holds(T(-2), U" and ")) PrevPlural = 1;
}

// A later match overwrites an earlier one. The blank in " men" keeps "the women" from setting
// "his".
void Possessive_From_Words_Around() {
    if (Ends_With(T(-2), U" men")) PossessivePronoun = U"his";
    if (Ends_With(T(-2), U" women")) PossessivePronoun = U"her";
    if (Ends_With(T(0), U" they")) PossessivePronoun = U"their";
    if (WordClass == 5 && T(-2) == U"is kept"sv) T(-2) = U"is considered";
}

// Compares the last letter but one, so the final vowel is ignored: "talossa" and "metsässä" both
// give "s", while "talolla" gives "l" and differs.
bool Pending_Marker_Differs(TextView a, TextView b) {
    return Mid(a, Len(a) - 1, 1) != Mid(b, Len(b) - 1, 1);
}

}  // namespace

// True means a rule has settled the word. Rules without a return change text, codes or the pending
// word and fall through, so their order counts. The current word's code is not in the trail yet:
// CodesEnd looks at the words before it.
bool Stage11_Genitive_Joins_First_Words_And_Possessives() {
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Ends_With(SourceWord, U"n") && Capital_Proof(T(-2))) {
        // The text is built before TargetIndex steps back, because T, Gen and Set_Tag count from
        // it. With "to" pending, "Helsinki" and "centre" become "to the Helsinki centre", and the
        // trail's last "01" now stands for the whole phrase.
        T(-2) = PendingWord + U" the " + T(-2) + T(-1) + T(0);
        TargetIndex -= 2;
        Set_Tag(0, U"pr");
        Gen(0) = 0;
        return true;
    }
    // The first word of a sentence, followed by a word in lower case, is a noun.
    if (TargetIndex == 1 && WordClass < 3 && PendingWord.empty() && !Capital_Proof(S(2))) {
        if (Gen(0) > 0) Set_Tag(0, U"g1");
        Restore_Word_Case();
        ClassCodes = U"01";
        return true;
    }
    // A word's two tag letters start at its slot number, since separators take every other slot.
    // With TargetIndex 5, the four letters from 1 cover slots 1 and 3: "g1" for the genitive, "pp"
    // for the participle.
    if (WordClass < 3 && CodesEnd(U"0103") && PendingWord == U"to"sv &&
        Ending_In(SourceWord, 3, U" aan ään een iin oon uun lle ") &&
        TagAt(TargetIndex - 4, 4) == U"g1pp"sv && Ends_With(T(-2), U" by")) {
        T(0) = U"to the " + T(0);
        // The preposition is in the text now, and the rules below still run, so it must not stay
        // pending.
        PendingWord.clear();
    }
    if (T(0) == U"want"sv && SourceWord == U"haluaa"sv) Plural = 1;
    if (T(0) == U"a studio"sv) T(0) = U"A-studio";
    if (In_Short_List(T(0), U" man boy uncle father gradfather grandfather grandad brother "))
        PossessivePronoun = U"his";
    if (PossessivePronoun == U"their"sv && Ends_With(PendingWord, U"his")) PossessivePronoun = U"his";
    // Tag "pp" and the closing " by" are what the "to the" rule above looks for when the next word
    // comes.
    if (WordClass == 3 && Tense == 0 && Ends_With(T(0), U" by")) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (!DeferredVerb.empty()) PendingPhrase.clear();
    if (In_Short_List(T(0), U" and or ")) return Complete(U"88");
    if (WordClass == 9 && T(0) == U"from the second"sv) {
        WordClass = 5;
        Append_Code(U"05");
        Set_Tag(0, U"pr");
        PendingWord = U"from";
        return true;
    }
    if (T(0) == U"hopes for"sv && Ends_With(S(0), U"oo")) {
        WordClass = 3;
        Plural = 1;
        T(0) = U"hope for";
    }
    if (PendingWord == U"he"sv && PossessivePronoun == U"her"sv) PendingWord = U"she";
    if (T(0) == U"he"sv && PossessivePronoun == U"her"sv) T(0) = U"she";
    // Finnish "he" means "they". This comes after the swap to "she" and so overrides it.
    if (Lower_Is(SourceWord, U"he"sv)) T(0) = U"they";
    if (TargetIndex == 1 && WordClass == 1 && PendingWord.empty() && Gen(0) == 0 &&
        Lower_Is(SourceWord, Headword))
        return Complete(U"01");
    // Punctuation follows, so "for" has no noun to govern: "waits for" becomes "waits".
    if (S(1) != U" "sv && Ends_With(T(0), U" for")) Remove_All(T(0), U" for");
    if (WordClass == 9 && Starts_With(T(0), U"by ") && Ends_With(T(0), U"ing")) WordClass = 8;
    if (TargetIndex > 2 && WordClass == 3 && Plural == 0 && PendingWord.empty() && Tense == 0 &&
        (Ends_With(T(-2), U" be") || Ends_With(T(-2), U" have")))
        Tense = 2;
    // "prNu" at the head: the number phrase moves in front of the first word.
    if (WordClass < 3 && Codes_Is(U"0105") && Starts_With(SlotTags, U"prNu")) {
        Plural = 1;
        Restore_Word_Case();
        // All three slots are read before the trail shrinks to one: "in Finland", "three",
        // "houses" become "three houses in Finland". The four blanks below clear the tags of both
        // earlier words.
        TargetWords[1] = T(-2) + T(-1) + T(0) + U" " + TargetWords[1];
        TargetIndex = 1;
        ClassCodes = U"88";
        Mid_Set(SlotTags, 1, 4, U"    ");
        return true;
    }
    if (WordClass > 5 && CodesEnd(U"05") && Starts_With(T(-2), U"the "))
        T(-2) = Replace_Word(T(-2), U"the ", U"");
    if (WordClass == 3 && Tense == 0 && PendingWord == U"would"sv) {
        T(0) = U"would " + T(0);
        return Complete(U"03");
    }
    // Past punctuation the previous noun turns neutral, so the rules below that ask for "01"
    // cannot join across it.
    if (WordClass < 3 && PendingWord.empty() && !PrevPendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        T(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (TargetIndex == 1 && WordClass == 2 && PendingWord.empty()) {
        if (Gen(0) > 0) Mid_Set(SlotTags, 1, 2, U"g1");
        ClassCodes = U"01";
        return true;
    }
    if (TargetIndex > 2) {
        After_Two_Words_Possessives();
        if (WordClass == 3 && Tense == 0 && PendingWord.empty() && SourceToken == Headword &&
            In_Short_List(T(-2), U" but "))
            return Complete(U"03");
        Possessive_From_Words_Around();
    }
    // Two adjectives under the same preposition share one slot, so the preposition is needed only
    // once: "big" and "red", both with "in" pending, become "big red". The trail keeps a single
    // "05".
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"05") && PrevPendingWord == PendingWord) {
        T(-2) = T(-2) + T(-1) + T(0);
        TargetIndex -= 2;
        return true;
    }
    if (!PrevPendingWord.empty() && WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") &&
        T(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (T(0) == U"time"sv && S(0) == U"kertaa"sv) {
        T(0) = U"times";
        WordClass = 2;
    }
    if (Starts_With(T(0), U"its ") && PossessivePronoun == U"her"sv)
        Replace_At_Word_Start(T(0), U"its ", U"her ");
    if (TargetIndex > 2) {
        if (Gen(-2) > 0 && T(0) == U"avoid"sv && PendingWord == U"i"sv) {
            T(0) = U"map";
            WordClass = 1;
            Gen(0) = 1;
            PendingWord.clear();
        }
        if (Starts_With(T(0), U"is ") && PluralDoneSourcePos == TargetIndex)
            Replace_At_Word_Start(T(0), U"is ", U"are ");
        if (Starts_With(T(0), U"is ") && PluralDoneSourcePos == TargetIndex - 2)
            Replace_At_Word_Start(T(0), U"is ", U"are ");
        if (Starts_With(T(-2), U"were ") && Ends_With(PendingWord, U" his")) {
            PossessivePronoun = U"their";
            PendingWord = Replace_Word(PendingWord, U" his", U" their");
        }
    }
    // At most one pass changes anything: "0301" becomes "0388", which no longer ends in "8801".
    for (TextView codes : {TextView(U"0301"), TextView(U"8801")})
        if (WordClass < 3 && !PendingWord.empty() && Tagged(-2, U"g1") && PendingWord == U"to"sv &&
            CodesEnd(codes) && Ends_With(S(0), U"n"))
            Set_Code(-2, U"88");
    // The joined slot keeps its "g1" tag and "05" code, so a further genitive adjective can join
    // it too.
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        T(-2) = T(-2) + T(-1) + T(0);
        TargetIndex -= 2;
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && Plural > 0 && PrevPlural == 0 && CodesEnd(U"030101") &&
        TagAt(TargetIndex - 4, 4) == U"prg1"sv) {
        // The genitive moves in front of the noun before it. Its own slot stays, empty, because
        // TargetIndex does not move; code "88" and tag "xx" keep it from passing as a noun or
        // genitive.
        T(-4) = T(-2) + U" " + T(-4);
        T(-2).clear();
        Set_Code(-2, U"88");
        Set_Tag(-2, U"xx");
        Make_Plural_Form();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"at"sv && Starts_With_Lower(T(-2), U"with "))
        Replace_At_Word_Start(T(-2), U"with ", U"at ");
    // Tag "g1" with code "05" is what lets a following genitive adjective join this one in the
    // rule above.
    if (WordClass == 5 && Gen(0) > 0 && !CodesEnd(U"01")) {
        Set_Tag(0, U"g1");
        return Complete(U"05");
    }
    // Translative after a genitive: "to be the city's ...".
    if (CodesEnd(U"01") && Tagged(-2, U"g1") && Starts_With_Lower(T(0), U"to be ") &&
        Ends_With(SourceToken, U"ksi")) {
        Remove_All(T(0), U"to be ");
        T(-2) = U"to be the " + T(-2) + T(-1) + T(0);
        TargetIndex -= 2;
        Set_Tag(0, U"  ");
        Set_Code(0, U"88");
        return true;
    }
    if (Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") && Capital_Proof(S(0)) && Lower_Proof(T(-2)))
        Set_Code(-2, U"88");
    if (CodesEnd(U"01") && Tagged(-2, U"g1") && Starts_With(T(0), U"to be ") && Ends_With(S(0), U"ksi")) {
        T(-2) = T(0) + U" the " + T(-2);
        TargetIndex -= 2;
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0188") &&
        Starts_With(T(-4), PendingWord + U" ") && In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        // The first phrase already has the preposition, so the second noun joins without it: "in
        // Finland", "and", "Sweden" become "in Finland and Sweden". Dropping four characters
        // removes the codes "01" and "88" of the two slots given up, and one "88" covers the
        // result.
        T(-4) = T(-4) + U" " + T(-2) + T(-1) + T(0);
        TargetIndex -= 4;
        Drop_Code_Chars(4);
        Append_Code(U"88");
        return true;
    }
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        S(1) != U" "sv && Tagged(-2, U"pr")) {
        Make_Past_Form();
        // The participle goes before the phrase that depends on it: "in Helsinki" and "built"
        // become "built in Helsinki".
        T(-2) = T(0) + U" " + T(-2);
        TargetIndex -= 2;
        Set_Code(0, U"88");
        return true;
    }
    // Finnish "elämään" can be "to the life" or "to live". The trail's "0101" becomes "0301",
    // which the next rule tests.
    if (!PendingWord.empty() && CodesEnd(U"0101") && T(-4) == U"to the life"sv) {
        T(-4) = U"to live";
        Set_Code(-4, U"03");
        Set_Tag(-4, U"  ");
    }
    if (Gen(0) > 0 && Plural == 0 && PrevPlural == 0 && CodesEnd(U"0301")) {
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    // The same English preposition can come from different Finnish endings; then the two nouns do
    // not belong together, and the earlier one turns neutral.
    if (CodesEnd(U"01") && !PrevPendingWord.empty() && WordClass < 3 && !PendingWord.empty() &&
        PendingWord == PrevPendingWord && Pending_Marker_Differs(S(-2), SourceToken))
        Set_Code(-2, U"88");
    return false;
}

}  // namespace quorva
