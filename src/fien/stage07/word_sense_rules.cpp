// The word-sense rules of stage 7. A rule that completes the word sets the
// flag and ends the list (stage 7 then ends the word); a rule that only gives
// the word its code ends the list without the flag, and stage 7 goes on with
// the same word.
#include "fien/stage07/word_sense_rules.h"

#include "fien/stage07/stage7_blocks.h"
#include "fien/stage07/stage7_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Finnish common words that are also names of people: when the source word
// is written as the name, the dictionary's common-word sense is taken back.
constexpr TextView kLastedSurname = U"Kesti";
constexpr TextView kWhichGivenName = U"Kumpi";
constexpr TextView kStonySurname = U"Kivinen";
constexpr TextView kFlameSurname = U"Loimu";

constexpr RuleList kFinnishDegreeWords =
    U" viime koko melkein lähes yli eri ensi jo yhä myös taas nyt jälleen ";

// The rules up to the first one that ends the list. Returns 1 when a rule
// completed the word, 0 when one ended the list without completing it, and
// -1 when none ended it.
int Word_Sense_Rules() {
    constexpr int kExit = 1;
    constexpr int kReturn = 0;
    constexpr int kGoOn = -1;

    // The Finnish verb of obligation before a base form: "should".
    if (WordClass == 3 && Tense == 0 && CodesEnd(U"03")) {
        if (S(-2) == U"piti"sv || T(-2) == U"to hold"sv || T(-2) == U"hold"sv || T(-2) == U"holds"sv)
            T(-2) = U"should";
        if (T(-2) == U"should"sv) {
            Append_Code(U"03");
            return kReturn;
        }
    }
    if (Headword == U"nähty"sv) {
        T(0) = U"see";
        WordClass = 3;
        Tense = 2;
        PendingWord = U"has been";
    }
    if (Headword == U"koettu"sv) {
        T(0) = U"experience";
        WordClass = 3;
        Tense = 2;
    }
    if (T(0) == U"lark"sv && Starts_With(S(0), U"K")) {
        T(0) = Text(kLarkSurname);
        WordClass = 2;
        Tense = 0;
    }
    if (T(0) == U"last"sv && SourceToken == kLastedSurname) {
        T(0) = Text(kLastedSurname);
        WordClass = 2;
        Tense = 0;
    }
    if (T(0) == U"last"sv && S(0) == U"kestävät"sv) {
        WordClass = 3;
        Tense = 0;
    }
    if (T(0) == U"pieces"sv && SourceToken == U"palasivat"sv) {
        T(0) = U"return";
        WordClass = 3;
        Tense = 1;
    }
    if (T(0) == U"be"sv && SourceToken == U"olivat"sv) {
        WordClass = 95;
        T(0) = U"were";
    }
    if (Gen(-2) == 0 && T(0) == U"under"sv && SourceToken == U"alle"sv) {
        Append_Code(U"05");
        return kReturn;
    }
    if (T(0) == U"bring"sv && SourceToken == U"tuovat"sv) WordClass = 3;
    if (T(0) == U"which"sv && SourceToken == kWhichGivenName) {
        WordClass = 2;
        T(0) = Text(kWhichGivenName);
    }
    if (T(0) == U"goes"sv) {
        T(0) = U"is going";
        WordClass = 3;
        Plural = 1;
        Append_Code(U"03");
        return kReturn;
    }
    if (S(1) != U" "sv && Ends_With(T(0), U" for")) Remove_Words(T(0), U" for");
    if (PrevPlural > 0 && CodesEnd(U"01") && Starts_With(T(0), U"is ")) {
        Replace_Words(T(0), U"is ", U"are ");
        Append_Code(U"88");
        return kExit;
    }
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && PrevPendingWord.empty() && Gen(-2) == 0 &&
        CodesEnd(U"01") && Ending_In(Headword, 2, U" va vä ") && Ends_With(T(0), U"ing")) {
        Set_Tag(0, U"va");
        Append_Code(U"05");
        return kReturn;
    }
    // A genitive after a Finnish degree word: the degree word is a genitive noun.
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && PrevWordClass != 3 && !CodesEnd(U"88") &&
        In_List_Lower(S(-2), kFinnishDegreeWords)) {
        Set_Tag(-2, U"g1");
        Set_Code(-2, U"01");
        Gen(-2) = 1;
    }
    if (CodesEnd(U"01") && T(0) == U"increase"sv && Capital_Proof(S(-2))) T(0) = U"add";
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && T(-2) == U"time"sv &&
        S(-2) == U"aika"sv) {
        T(-2) = U"quite";
        Set_Code(0, U"05");
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && In_Short_List(S(2), U" ja tai ") &&
        Numeric_Value(S(-2)) > 0)
        Plural = 1;
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Plural == 0 && CodesEnd(U"05") &&
        Numeric_Value(S(-2)) > 0)
        Plural = 1;
    // "X- ja Y" after an adjective: the word and " and" join the previous slot.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"05") && S(1) == U"- "sv &&
        S(2) == U"ja"sv) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0) + U" and");
        Consume(2);
        return kExit;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && S(-1) == U" -"sv) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Tag(0, U"g1");
        Gen(0) = 1;
        return kExit;
    }
    if (WordClass == 3 && CodesEnd(U"01") && SourceToken == Headword &&
        (S(-2) == PrevHeadword + U"a" || S(-2) == PrevHeadword + U"ä"))
        Set_Code(-2, U"88");
    // A noun after "being" and a preposition-tagged word: "X which is being ...".
    if (WordClass < 3 && Gen(0) == 0 && CodesEnd(U"0188")) {
        if (In_Short_List(PendingWord, kPossessives)) {
            T(0) = PendingWord + U" " + T(0);
            PendingWord.clear();
        }
        if (PendingWord.empty() && Tagged(-4, U"pr") && T(-2) == U"being"sv) {
            const Text which = Plural > 0 ? U"which are" : U"which is";
            Restore_Word_Case();
            Merge_Back(4, T(0) + U" " + which + U" " + T(-4));
            Drop_Code_Chars(4);
            Append_Code(U"88");
            Set_Tag(0, U"  ");
            return kExit;
        }
    }
    if (PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && Tagged(-2, U"g1") && Capital_Proof(S(0)))
        Set_Code(-2, U"88");
    if (Starts_With(T(0), U"his ") && PossessivePronoun == U"their"sv) {
        Replace_Words(T(0), U"his ", U"their ");
        Append_Code(U"88");
        return kExit;
    }
    // The noun already carries its possessive: the determiner before it goes.
    if (CodesEnd(U"98") && (Holds(T(0), U" his ") || Holds(T(0), U" their ") || Holds(T(0), U" its ")))
        T(-2).clear();
    if (T(0) == U"people"sv) PossessivePronoun = U"their";
    if (TargetIndex > 2 && WordClass == 9 && Starts_With(T(0), U"by ") && Starts_With(T(-2), U"with "))
        Replace_Words(T(-2), U"with ", U"by ");
    if (TargetIndex > 2 && WordClass != 3 && T(-2) == U"must not"sv) {
        T(-2) = U" does not get";
        Set_Code(-2, U"88");
    }
    if (T(0) == U"bead"sv && S(1) == U"- "sv) T(0) = U"February";
    if (T(0) == U"his"sv && PossessivePronoun == U"her"sv) T(0) = U"her";
    if (Gen(0) > 0 && T(0) == U"carried out"sv) {
        Gen(0) = 1;
        WordClass = 5;
    }
    if (T(0) == U"were"sv) WordClass = 95;
    if (T(0) == U"conductor"sv && SourceToken == U"Johdin"sv) {
        T(0) = U"I led";
        WordClass = 8;
    }
    if (WordClass < 3 && Ends_With(T(0), U" more")) Replace_Words(T(0), U" more", U" addition");
    if (PrevWordClass < 3 && T(0) == U"ice"sv && SourceToken == U"jää"sv) {
        WordClass = 3;
        T(0) = U"leave";
        Plural = 1;
    }
    if (T(0) == U"fill"sv && S(4) == U"vuotta"sv && Numeric_Value(S(2)) > 0) T(0) = U"become";
    if (T(0) == U"stony"sv && Starts_With(S(0), U"K")) {
        WordClass = 1;
        T(0) = Text(kStonySurname);
    }
    if (Gen(0) > 0) {
        WordClass = 1;
        Gen(0) = 1;
    }
    if (TargetIndex == 1) LCase_Char(T(0), 1);
    if (WordClass == 5 && Starts_With(T(0), U"to be ")) WordClass = 9;
    if (T(0) == U"hurt"sv && Starts_With(S(4), U"ilma")) T(0) = U"infringe";
    if (WordClass == 3 && Gen(-2) > 0 && CodesEnd(U"01") && S(0) == U"uskoa"sv) {
        T(0) = U"belief";
        WordClass = 2;
    }
    if (T(0) == U"did"sv && Starts_With(PendingPhrase, U"be ")) {
        T(0) = U"was";
        Remove_Words(PendingPhrase, U"be ");
        Append_Code(U"88");
        return kExit;
    }
    if (TargetIndex > 2 && !PendingPhrase.empty() && !PendingWord.empty()) {
        T(-2) = T(-2) + U" " + PendingPhrase;
        PendingPhrase.clear();
        DeferredVerb.clear();
    }
    if (WordClass == 3 && Ending_In(Headword, 2, U" aa ää ")) Plural = 1;
    if (WordClass < 3 && S(2) == U"sekä"sv) S(2) = U"ja";
    if (WordClass == 3 && Ending_In(SourceToken, 2, U" aa ee ii oo uu ää öö yy ") && Headword != SourceToken)
        Plural = 1;
    if (PossessivePronoun == U"her"sv && Holds(T(0), U" his ")) Replace_All(T(0), U" his ", U" her ");
    if (T(0) == U"shop"sv && S(1) == U"- "sv) T(0) = U"business";
    if (T(0) == U"killed"sv) {
        T(0) = U"kill";
        WordClass = 3;
        Tense = 1;
    }
    if (T(0) == U"threatens"sv) {
        T(0) = U"threaten";
        WordClass = 3;
        Plural = 1;
    }
    if (T(0) == U"flame"sv && S(0) == kFlameSurname) T(0) = Text(kFlameSurname);
    if (T(0) == U"while starting"sv && S(0) == U"alkaen"sv) {
        T(0) = U"starting";
        PendingWord.clear();
        WordClass = 81;
        if (Starts_With_Lower(T(-2), U"at ")) {
            Merge_Back(2, U"starting " + T(-2));
            return kExit;
        }
    }
    // "could have got": "päästä" two words on is taken into the verb. When it
    // is the sentence's last word the sentence ends two slots earlier, and its
    // final mark moves into the new last separator slot so that it is kept.
    if (T(0) == U"could have"sv && S(4) == U"päästä"sv) {
        T(0) = U"could have got";
        S(4).clear();
        if (SourceIndex + 5 >= SourceCount) {
            if (SourceCount % 2 == 0) SourceWords[SourceCount - 2] = SourceWords[SourceCount];
            SourceCount -= 2;
        }
    }
    return kGoOn;
}

}  // namespace

void Apply_Word_Sense_Rules(long& flag) {
    if (Word_Sense_Rules() > 0) flag = 1;
}

}  // namespace quorva
