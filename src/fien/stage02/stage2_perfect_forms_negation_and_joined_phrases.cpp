// Stage 2: perfect forms of "be" ("has been", "had been"), "does not" before
// a present verb, the negation met earlier in the sentence, "about" with a
// figure, phrases with "with" joined into one slot, and possessives after
// number words.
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
constexpr Short_List kHasHaveHad = U" has have had ";

// The negation word at slot n is taken into the current word: its slot is
// emptied and neutral.
constexpr Short_List kNegativeVerbs = U" en et ei emme ette eivät ";
constexpr Short_List kOllaParts = U" ole ollut olleet ";

void Take_Negation(long n) {
    TargetWords[n].clear();
    Set_Code_At(n, U"88");
}

// The perfect auxiliary for a form of "be": "has", "have", "had", or the
// word unchanged.
Text Perfect_Auxiliary(const Text& be) {
    if (be == U"is"sv) return U"has";
    if (be == U"are"sv || be == U"am"sv) return U"have";
    if (In_Short_List(be, kWasWere)) return U"had";
    return be;
}

// The current participle follows a negative verb of the clause with no form
// of "olla" between them ("en syönyt", "ei vielä tullut"), and the participle
// is a plain past, not a word of its own that the dictionary gave whole.
// The negative verb, or the empty text where there is none.
Text Negated_Simple_Past() {
    // "ei ollut", "eivät olleet" are "was not", "were not", said elsewhere.
    if (Headword == SourceWord || Headword == U"olla"sv || Starts_With_Lower(SourceWord, U"oll")) return {};
    for (long k = SourceIndex - 2; k >= 1 && k >= SourceIndex - 8; k -= 2) {
        const Text word = LCase(SourceWords[k]);
        if (In_Short_List(word, kNegativeVerbs)) return word;
        if (In_Short_List(word, kOllaParts) || Trimmed(SourceWords[k + 1]) != U""sv) return {};
    }
    return {};
}

}  // namespace

bool Stage2_Perfect_Forms_Negation_And_Joined_Phrases() {
    // The current slot, looked up once for the rules up to the "to be" rules
    // below: every rule before them that moves TargetIndex returns. The "to
    // be" rules may join the slot back without completing it, so the rules
    // after them read the slot anew.
    Text& word = T(0);
    // "vuodesta X alkaen": "as X"; the word "starting" goes.
    if (TargetIndex > 2 && SourceIndex > 4 && word == U"starting"sv && S(-4) == U"vuodesta"sv &&
        SourceWord == U"alkaen"sv) {
        Merge_Back(2, U"as " + T(-2));
        return true;
    }
    // Before a postposition the previous word drops its genitive "'s".
    if (WordClass == 81 && TargetIndex > 2) Replace_In_Place(T(-2), U"'s ", U" ");
    // A "be" phrase after a form of "be": "has been ...".
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && Gen(0) == 0 && PendingWord.empty() &&
        Starts_With(word, U"be ")) {
        T(-2) = Perfect_Auxiliary(T(-2));
        if (In_Short_List(T(-2), kHasHaveHad)) {
            word = Replace_Word(word, U"be ", U"been ");
            return Complete(U"03");
        }
    }
    if (In_Short_List(word, kWasWere)) return Complete(U"95");
    if (word == U"stuck"sv) {
        word = U"stick";
        WordClass = 3;
        Tense = 2;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        Starts_With(T(-2), U"is not ")) {
        T(-2) = Replace_Word(T(-2), U"is not ", U"does not ");
        return Complete(U"03");
    }
    // "oli" and "olivat" before a participle: "had".
    if (WordClass == 3 && IngForm == 0 && Tense > 1 && CodesEnd(U"95")) {
        if (S(-2) == U"oli"sv && !Ends_With(SourceWord, U"iin")) {
            T(-2) = U"had";
            Set_Code_At(TargetIndex - 2, U"88");
        }
        if (S(-2) == U"olivat"sv && !Ends_With(SourceWord, U"iin")) {
            T(-2) = U"had";
            Set_Code_At(TargetIndex - 2, U"88");
        }
    }
    if (TargetIndex > 4 && WordClass == 3 && Tense == 2 && PendingWord.empty() && Holds(T(-4), U" is "))
        Replace_In_Place(T(-4), U" is ", U" has ");
    // A genitive noun after an adjective marked as a possessor: one noun slot.
    // A count before it has made it plural ("kahden lapsen": two children).
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"g1")) {
        if (Plural > 0) Make_Plural_Form();
        Restore_Word_Case();
        Set_Code_At(TargetIndex - 2, U"01");
        Merge_Back(2, T(-2) + U" " + word);
        return true;
    }
    if (WordClass == 3 && Tense == 3 && CodesEnd(U"05") && PendingWord == U"when"sv) {
        Make_Past_Form();
        Merge_Back(2, U"when " + T(-2) + U" " + word);
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    // "about" takes the figure after it.
    if (word == U"about"sv && Ends_In_Digit(S(2))) {
        word = U"about " + S(2);
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"Nu");
        Consume(2);
        return true;
    }

    // The negation word earlier in the sentence, on the grid. The three rules
    // that read it take only "gets" or a verb in Tense 2, so the trail is
    // searched for those alone; the first makes its word a function word, so
    // the other two never see the trail it changed.
    if (word == U"gets"sv) {
        if (const long negation_pos = First_Code(U"78"); negation_pos > 0) {
            word = U"must not get";
            Take_Negation(negation_pos);
            WordClass = 8;
        }
    }
    if (WordClass == 3 && Tense == 2) {
        const long negation_pos = First_Code(U"78");
        if (negation_pos > 0) {
            if (const Text negative = Negated_Simple_Past(); !negative.empty()) {
                // A negative verb with the participle and no "ole" between is the
                // simple past: "En syönyt" "I did not eat", not "I have not eaten".
                // A "be" phrase takes the "not" on its "be" in the negative verb's
                // person: "Se ei löytynyt" "It was not found", "Emme nolostuneet"
                // "We were not embarrassed".
                if (Starts_With(word, U"be "))
                    word = (In_Short_List(negative, U" et emme ette eivät ") ? U"were not" : U"was not") +
                           Mid(word, 3);
                else
                    word = U"did not " + word;
                Take_Negation(negation_pos);
                if (negation_pos > 2 &&
                    Perfect_Auxiliary(TargetWords[negation_pos - 2]) != TargetWords[negation_pos - 2])
                    Take_Negation(negation_pos - 2);
                return Complete(U"03");
            }
            // Otherwise the participle is a perfect with "not".
            Make_Past_Form();
            Take_Negation(negation_pos);
            // A form of "be" left standing before a negation that came apart
            // ("are" + "not") gives the perfect its person and goes, so that
            // "They are not" does not end up as "They are has not".
            Text auxiliary = U"has";
            if (negation_pos > 2) {
                // A form of "be", or the auxiliary an earlier rule made of it.
                const Text be = Perfect_Auxiliary(TargetWords[negation_pos - 2]);
                if (be != TargetWords[negation_pos - 2] || In_Short_List(be, kHasHaveHad)) {
                    auxiliary = be;
                    Take_Negation(negation_pos - 2);
                }
            }
            // "koskaan" between the negation and the participle: "has never seen".
            Text negation = U" not ";
            if (negation_pos + 4 == TargetIndex && TargetWords[negation_pos + 2] == U"ever"sv) {
                negation = U" never ";
                Take_Negation(negation_pos + 2);
            }
            word = auxiliary + negation + word;
            Append_Code(U"03");
            Set_Tag_At(TargetIndex, U"pp");
            return true;
        }
    }
    if (TargetIndex > 2 && T(-2) == U"about"sv && In_Kept_List(word, NumberWords))
        Set_Code_At(TargetIndex - 2, U"05");
    // A passive participle opening the sentence is an adjective.
    if (TargetIndex == 1 && WordClass == 3 && Tense == 3 && PendingWord.empty() && Gen(0) == 0) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && Ends_With(T(-2), U" not"))
        return Complete(U"03");
    if (WordClass == 8 && CodesEnd(U"88")) return Complete(U"88");
    // Two "with" phrases in one slot.
    if (WordClass == 9 && CodesEnd(U"01") && Starts_With(word, U"with ") && Starts_With(T(-2), U"with ")) {
        // The "to be" rules completed the phrase with a code of its own: no join.
        if (To_Be_Rules_Fired()) return true;
        // The "to be" rules may have joined the slot back: it is read anew.
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    if (CodesEnd(U"05") && word == U"i will order"sv && PrevPendingWord == U"to"sv) {
        WordClass = 1;
        word = U"condition";
        PendingWord = U"to";
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") &&
        Tag_Is(TargetIndex - 4, U"pr") && T(-3) != U" "sv)
        Set_Code_At(TargetIndex - 4, U"88");
    if (WordClass < 3 && Gen(0) == 0 && CodesEnd(U"0188") && Tag_Is(TargetIndex - 4, U"g1") &&
        In_Short_List(T(-2), kAndOr))
        Set_Code_At(TargetIndex - 4, U"88");
    // "with A and with B": one slot.
    if (WordClass == 9 && CodesEnd(U"0188") && Starts_With(word, U"with ") && In_Short_List(T(-2), kAndOr) &&
        Starts_With(T(-4), U"with ")) {
        Merge_Back(4, T(-4) + U" " + T(-2) + U" " + word);
        Drop_Code_Chars(2);
        return true;
    }
    // A noun after a joined noun with "'s " inside: one slot without it.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && Holds(T(-2), U"'s ") &&
        !Ends_With(T(-2), U"'s")) {
        Restore_Word_Case();
        Merge_Back(2, Replace(T(-2), U"'s ", U" ") + T(-1) + word);
        Set_Tag_At(TargetIndex - 2, U"  ");
        return true;
    }
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        Tag_Is(TargetIndex - 2, U"pr")) {
        Restore_Word_Case();
        return Complete(U"05");
    }
    if (TargetIndex > 2 && WordClass == 9 && T(-2) == U"to others"sv) T(-2) = U"to other";
    if (WordClass == 9 && CodesEnd(U"01") && Starts_With(word, U"in ") && Starts_With(T(-2), U"on "))
        T(-2) = Replace_Word(T(-2), U"on ", U"in ");
    // Two "to" phrases: the "to be" rules take the second one apart.
    if (CodesEnd(U"01") && WordClass == 9 && Starts_With(word, U"to ") && Starts_With(T(-2), U"to ") &&
        To_Be_Rules_Fired())
        return true;
    // A participle in -tta/-ttä is an adjective.
    if (WordClass == 3 && Tense == 2 && Ending_In(SourceWord, 3, kTtaEndings)) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    // A possessor after a number word: "two boys'", "one man's".
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && S(-2) == PrevHeadword &&
        In_Kept_List(T(-2), NumberWords)) {
        if (Plural == 0) T(0) += U"'s";
        if (Plural > 0) {
            Make_Plural_Form();
            T(0) += U"'";
        }
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    // "five-year-olds children": "five-year-old children".
    if (WordClass < 3 && Plural > 0 && CodesEnd(U"05") && Ends_With(T(-2), U"-olds")) {
        Replace_In_Place(T(-2), U"-olds", U"-old");
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code_At(TargetIndex, U"01");
        return true;
    }
    // A participle after a postposition phrase: the auxiliary two words back.
    if (TargetIndex > 4 && WordClass == 3 && Tense == 2 && PrevWordClass == 81) {
        if (T(-4) == U"is"sv)
            T(-4) = U"has";
        else if (T(-4) == U"are"sv || T(-4) == U"am"sv)
            T(-4) = U"have";
    }
    return false;
}

}  // namespace quorva
