// Side rules of stage 7, last block: the number and gender of English
// pronouns by the possessor, Finnish words that stay names, a held-back verb
// placed after a personal pronoun, word senses fixed by the source word,
// "is" after a plural subject, and last a possessive determiner split off
// the word into the waiting word.
#include "fien/stage06/leading_word_test.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/stage07/stage7_extra_blocks.h"
#include "fien/stage07/stage7_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Finnish common words that are also names; when the source writes them as
// names they stay as they are.
constexpr TextView kFieldSurname = U"Pelto";
constexpr TextView kFieldGenitiveGivenName = U"Alan";

// The last word of the sentence is taken into the current word: the
// sentence ends earlier, and its final mark moves to the new end so that
// it is kept.
void End_Sentence_Before_Last_Word() {
    const Text final_mark = SourceWords[SourceCount];
    SourceCount -= 2;
    if (Trim(SourceWords[SourceCount]).empty()) SourceCount -= 1;
    const long mark_slot = SourceCount % 2 == 0 ? SourceCount : SourceCount + 1;
    if (!Trim(final_mark).empty()) SourceWords[mark_slot] = final_mark;
}

}  // namespace

bool Stage7_Extra_Pronoun_Gender_Names_And_Possessive_Split(Stage7_Extra_Locals& v) {
    if (T(0) == U"he"sv && S(0) == U"he"sv) T(0) = U"they";
    if (T(0) == U"he"sv && PossessivePronoun == U"her"sv) T(0) = U"she";
    if (PossessivePronoun == U"her"sv && Holds(T(0), U" his ")) Replace_All(T(0), U" his ", U" her ");
    if (T(0) == U"she"sv && PossessivePronoun == U"his"sv) T(0) = U"he";
    if (Ends_With(T(0), U" needle")) Replace_Words(T(0), U" needle", U" spike");
    if (TargetIndex > 2 && T(0) == U"drive"sv && S(0) == U"Aja"sv) {
        T(0) = U"Aja";
        WordClass = 2;
    }
    if (PrevWordClass == 5 && T(0) == U"concern"sv && S(0) == U"huolia"sv) {
        WordClass = 1;
        Plural = 1;
    }
    if (T(0) == U"in the traffic accident"sv && Starts_With(S(0), U"K")) {
        T(0) = U"Kolari";
        PendingWord = U"in";
        WordClass = 2;
    }
    if (TargetIndex > 2 && T(0) == U"Strike"sv && Starts_With(S(0), U"I")) T(0) = U"Isku";
    if (T(0) == U"lark"sv && Capital_Proof(S(0))) T(0) = Text(kLarkSurname);
    if (In_Short_List(T(0), U" i you we they he she it ")) WordClass = 29;
    if (T(0) == U"belongs"sv) {
        T(0) = U"involve";
        Plural = 1;
        WordClass = 3;
    }
    if (!DeferredVerb.empty() && WordClass == 29) {
        T(0) = T(0) + U" " + DeferredVerb;
        DeferredVerb.clear();
        PendingPhrase.clear();
        WordClass = 8;
    }
    if (WordClass < 3 && CodesEnd(U"01") && S(-2) == U"Rauha"sv && Capital_Proof(S(0))) T(-2) = U"Rauha";
    if (WordClass < 3 && Plural > 0 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        Ends_With(T(-2), U" residents"))
        Remove_Words(T(-2), U" residents");
    if (PrevWordClass < 3 && !PrevPendingWord.empty() && CodesEnd(U"01") && S(0) == U"sinkoa"sv) {
        T(0) = U"rocket propelled gun";
        WordClass = 1;
    }
    if (S(0) == U"jätti"sv) {
        T(0) = U"leave";
        Tense = 1;
        WordClass = 3;
    }
    if (Ends_With(PendingWord, U" his") && PossessivePronoun == U"their"sv)
        Replace_Words(PendingWord, U" his", U" their");
    if (Starts_With(T(0), U"were ")) PossessivePronoun = U"their";
    if (T(0) == U"it"sv && SourceWords[SourceCount - 1] == U"oli"sv) {
        T(0) = U"it was";
        WordClass = 8;
        SourceWords[SourceCount - 1].clear();
    }
    if (T(0) == U"trade"sv && S(0) == kFieldGenitiveGivenName && Capital_Proof(S(2))) {
        T(0) = S(0);
        Gen(0) = 0;
    }
    if (T(0) == U"person"sv && S(0) == U"hengen"sv) {
        WordClass = 2;
        Gen(0) = 1;
    }
    if (T(0) == U"plunged"sv) {
        T(0) = U"plunge";
        WordClass = 3;
        Tense = 1;
    }
    if (T(0) == U"fires"sv && S(0) == U"palojen"sv) {
        T(0) = U"fire";
        WordClass = 1;
        Plural = 1;
        Gen(0) = 1;
    }
    if (T(0) == U"for long"sv) {
        T(0) = U"long";
        WordClass = 5;
        PendingWord = U"for";
    }
    // "take ... vastaan" at the end of the sentence: "accept", and the last
    // word is taken in.
    if (T(0) == U"take"sv && SourceWords[SourceCount - 1] == U"vastaan"sv) {
        T(0) = U"accept";
        End_Sentence_Before_Last_Word();
    }
    if (T(0) == U"park"sv && Starts_With(S(0), U"P")) T(0) = U"Puisto";
    if (T(0) == U"valtaako"sv) {
        T(0) = U"does";
        DeferredVerb = U"overpower";
        WordClass = 8;
    }
    if (T(0) == U"person and van"sv) T(0) = U"private car and van";
    if (T(0) == U"take"sv && S(4) == U"huomioon"sv) {
        S(4).clear();
        T(0) = U"take notice of";
    }
    if (T(0) == U"take"sv && SourceWords[SourceCount - 1] == U"huomioon"sv) {
        SourceWords[SourceCount - 1].clear();
        T(0) = U"take into account";
    }
    if (WordClass == 8 && PrevPlural > 0 && CodesEnd(U"01") && Starts_With(T(0), U"is "))
        Replace_Words(T(0), U"is ", U"are ");
    if (Gen(0) > 1) {
        Gen(0) = 1;
        WordClass = 2;
    }
    if (PendingWord == U"to"sv && Ends_With(S(0), U"koneen")) {
        PendingWord.clear();
        Gen(0) = 1;
    }
    if (PrevWordClass == 3 && T(0) == U"regret"sv && S(0) == U"katua"sv) {
        T(0) = U"street";
        WordClass = 1;
        Plural = 1;
    }
    if (PrevWordClass == 5 && T(0) == U"support"sv && S(0) == U"tukea"sv) WordClass = 2;
    if (T(0) == U"american"sv && Lower_Is(SourceToken, U"yhdysvaltain"sv)) Gen(0) = 1;
    // "sitä" before "että": "it" is dropped and the list ends; stage 7 goes
    // on. At the first word there is no slot to step back to: the word is
    // emptied where it stands with a neutral code.
    if (T(0) == U"it"sv && S(0) == U"sitä"sv && S(2) == U"että"sv) {
        if (TargetIndex > 2) {
            TargetIndex -= 2;
        } else {
            T(0).clear();
            Append_Code(U"88");
        }
        return true;
    }
    if (T(0) == U"field"sv && SourceToken == kFieldSurname) T(0) = SourceToken;
    if (T(0) == U"pondweed"sv && SourceToken == U"Vita"sv) T(0) = U"Vita";
    if (Ends_With(T(0), U" him") && PossessivePronoun == U"her"sv) Replace_Words(T(0), U" him", U" her");
    // A possessive determiner leading a function-word phrase waits for the noun.
    // (The blank is read only by the next rule, which asks for a phrase word.)
    if (WordClass == 9) v.BlankPos = First_Blank(T(0));
    if (WordClass == 9 && v.BlankPos > 0 && Leads_In_List(Left(T(0), v.BlankPos), kPossessives.text)) {
        PendingWord = Left(T(0), v.BlankPos - 1);
        T(0) = Right(T(0), Len(T(0)) - v.BlankPos);
        WordClass = 1;
    }
    return true;
}

}  // namespace quorva
