// Side rules of stage 1: names of several words, nouns after their genitive,
// "and" between two genitives, prepositions that wait for their noun, the -s
// form after "hän" and "se", and the end of the list for a noun whose waiting
// word no rule placed.
#include "dictionary/listed_past.h"
#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/stage1_extra_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The previous target word stands as its source word was written.
bool Previous_Copied_Through() {
    return Same_Lower(S(-2), T(-2));
}

// The genitive before its noun in one preposition phrase. A singular one is
// the first part of a compound ("in the house roof"), and so is a counted
// measure ("in the 100 metres final"); a plural noun is an owner and takes
// the apostrophe ("from the hits' maker", "for the children's needs"), as a
// plural used as the first part would not read.
Text Genitive_Before_Noun(const Text& genitive) {
    // The Finnish word before is a genitive plural (-ien, -jen, -ten, -den).
    if (PrevPlural == 0 || Contains(genitive, U"'") || !Ending_In(LCase(S(-2)), 3, U" ien jen ten den "))
        return genitive;
    Text word;
    for (long i = 1; i <= Len(genitive) + 1; ++i) {
        const Text c = Mid(genitive, i, 1);
        if (!c.empty() && c != U" "sv) {
            word += c;
            continue;
        }
        if (Val(word) > 0 || In_List_Lower(word, NumberWords) || Lower_Is(word, U"few")) return genitive;
        if (!c.empty()) word.clear();
    }
    // `word` is the last word now.
    if (In_List_Lower(word, U" people children men women ")) return genitive + U"'s";
    const bool regular_plural = Ends_With(word, U"s") && !Ends_With(word, U"ss");
    return regular_plural ? genitive + U"'" : genitive;
}

}  // namespace

bool Extra_Names_Noun_Groups_And_Waiting_Prepositions(long& handled) {
    using namespace side_rules;
    // Names and noun groups: every rule of this run asks for a noun after a noun.
    if (Noun_After_Noun()) {
        // A capitalised word with a waiting word after a name copied through.
        if (Last_Code_Is(U"01") && WordClass < 3 && Capital_Proof(SourceWord) && !PendingWord.empty() &&
            Previous_Copied_Through()) {
            Restore_Word_Case();
            Join_Previous();
            Remove_Last_Code();
        }
        if (WordClass < 3 && Last_Code_Is(U"01") && Tagged(-2, U"pr") && Capital_Proof(SourceWord) &&
            Same_Lower(T(0), SourceWord) && Capital_Proof(S(2)))
            Set_Code(-2, U"88");
        if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && Tagged(-2, U"  ") &&
            Capital_Proof(SourceWord) && Capital_Proof(S(-2))) {
            Restore_Word_Case();
            Join_Previous();
            Remove_Last_Code();
            Gen(0) = Gen(2);
        }
        // An untranslated capitalised word: joined to a capitalised word before it.
        if (WordClass < 3 && Last_Code_Is(U"01") && Lower_Is(SourceWord, T(0)) && Capital_Proof(SourceWord)) {
            if (PrevPendingWord.empty() && Gen(-2) == 0 && Capital_Proof(S(-2))) {
                Restore_Word_Case();
                Join_Previous();
            }
            handled = 1;
            return true;
        }
        if (WordClass < 3 && Gen(0) == 0 && Last_Codes_Are(U"0301") && Tagged(-2, U"g1") &&
            Lower_Proof(S(-2)) && Capital_Proof(S(0))) {
            Set_Code(-4, U"8888");
            Set_Tag(-4, U"    ");
        }
        if (WordClass < 3 && Last_Code_Is(U"01") && Capital_Proof(SourceWord) &&
            Same_Lower(T(0), SourceWord) && Capital_Proof(S(-2))) {
            Restore_Word_Case();
            Join_Previous();
            handled = 1;
            return true;
        }
        if (WordClass < 3 && Last_Code_Is(U"01") && Tagged(-2, U"  ") && Lower_Is(S(-2), PrevHeadword) &&
            Capital_Proof(SourceWord) && Capital_Proof(S(-2))) {
            Join_Previous();
            Gen(0) = Gen(2);
            Remove_Last_Code();
            return true;
        }
    }
    if (WordClass < 3 && Gen(0) > 0 && Last_Codes_Are(U"0103") && Tagged(-4, U"pr")) Set_Code(-2, U"88");
    // Every rule of this run asks for a trail that ends in "01".
    if (Last_Code_Is(U"01")) {
        if (Last_Code_Is(U"01") && Starts_With(T(0), U"to be ") && Ends_With(SourceWord, U"n")) {
            Append_Code(U"03");
            handled = 1;
            return true;
        }
        // The second word of a name, after a blank: after a comma it is a
        // word of its own.
        if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Plural == 0 && Last_Code_Is(U"01") &&
            S(-1) == U" "sv && Capital_Proof(SourceWord) && Lower_Is(S(-2), PrevHeadword)) {
            Restore_Word_Case();
            Join_Previous();
            handled = 1;
            return true;
        }
        if (Last_Code_Is(U"01") && WordClass < 3 && PendingWord.empty() && Plural == 0 &&
            Capital_Proof(SourceWord) && Previous_Copied_Through()) {
            Restore_Word_Case();
            T(-2) = T(-2) + U" " + T(0);
            if (Gen(0) > 0) Set_Tag(-2, U"g1");
            TargetIndex -= 2;
            handled = 1;
            return true;
        }
    }

    // "X-in Y": the joint becomes a waiting "in".
    if (Contains_Part(T(0), U"-in ")) {
        Replace_In_Place(T(0), U"-in ", U" ");
        PendingWord = U"in";
        WordClass = 1;
    }
    if (WordClass == 3 && Last_Codes_Are(U"8801") && Headword == SourceWord &&
        (Contains(T(-4), U"does not have") || Contains(T(-4), U"do not have")))
        Set_Code(-2, U"88");

    // A case preposition waits for its noun; asked only by the rules that need it.
    const auto case_preposition_waits = [] {
        return !PendingWord.empty() && InList(PendingWord, CasePrepositions);
    };

    // Every rule of this run asks for a word of class 1 or 2.
    if (WordClass < 3) {
        // "A and B" between two genitives.
        if (WordClass < 3 && Gen(0) > 0 && Last_Codes_Are(U"0188") && T(-2) == U"and"sv &&
            Tagged(-4, U"g1")) {
            Restore_Word_Case();
            T(-4) = T(-4) + U" and " + T(0);
            TargetIndex -= 4;
            Remove_Last_Code();
            handled = 1;
            return true;
        }
        if (Last_Code_Is(U"01")) {
            if (WordClass < 3 && Gen(0) > 0 && Last_Codes_Are(U"950301") && Tagged(-2, U"g1")) {
                Restore_Word_Case();
                Join_Previous();
                handled = 1;
                return true;
            }

            // A case preposition waiting for its noun after a genitive: "in the G N".
            if (Last_Code_Is(U"01") && WordClass < 3 && case_preposition_waits() &&
                PrevPendingWord != PendingWord && Tagged(-2, U"g1")) {
                Restore_Word_Case();
                T(-2) = PendingWord + U" the " + Genitive_Before_Noun(T(-2)) + U" " + T(0);
                TargetIndex -= 2;
                Set_Tag(0, U"pr");
                handled = 1;
                return true;
            }
        }
        if (Codes_Is(U"05") && WordClass < 3 && case_preposition_waits() && Tagged(-2, U"g1")) {
            T(-2) = PendingWord + U" the " + Genitive_Before_Noun(T(-2)) + U" " + T(0);
            TargetIndex -= 2;
            Set_Tag(0, U"pr");
            handled = 1;
            return true;
        }

        if (Last_Code_Is(U"01") && WordClass == 2 && !PendingWord.empty() && Capital_Proof(SourceWord) &&
            Previous_Copied_Through()) {
            Restore_Word_Case();
            Join_Previous();
            Remove_Last_Code();
            return true;
        }
        // A possessive determiner and the noun that waited for it.
        if (WordClass < 3 && !PendingWord.empty() && Last_Code_Is(U"98") && Lower_Is(T(-2), PendingWord)) {
            Restore_Word_Case();
            Join_Previous();
            Set_Code(0, U"88");
            handled = 1;
            return true;
        }
    }
    // A verb in its base form after "hän" or "se" takes its -s form: a
    // present that reads as the infinitive ("nauraa") or as the bare stem
    // ("syö").
    if (Last_Code_Is(U"29") && WordClass == 3 &&
        (Headword == SourceWord || (Tense == 0 && Is_Bare_Stem_Present(SourceWord, Headword))) &&
        In_List_Lower(S(-2), U" hän se ")) {
        Plural = 1;
        Make_Plural_Form();
        Append_Code(U"03");
        handled = 1;
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && Last_Code_Is(U"01") && Tagged(-2, U"  ") &&
        Has_Blank(PendingWord)) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        handled = 1;
        return true;
    }
    // A noun whose waiting word no rule placed is left to stage 1.
    return WordClass < 3 && !PendingWord.empty();
}

}  // namespace quorva
