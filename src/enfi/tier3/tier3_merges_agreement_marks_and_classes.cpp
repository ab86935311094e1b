// Third-tier rules that merge a noun into the slot of a genitive adjective,
// a number or "ja"/"tai" before it, reorder an auxiliary and an adjective
// before a verb, put "to" after "hyökätä", repair tenses after negated and
// perfect auxiliaries, mark plurals and set the class of a few Finnish
// words. None of them ends the tier.
#include <utility>

#include "enfi/tier3/tier3_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier3_Merges_Agreement_Marks_And_Classes() {
    // A genitive adjective + a genitive noun: one slot, flagged genitive.
    if (Last_Code() == U"05" && WordClass < 3 && Gen(0) > 0 && Ends_With(T(-2), U"n")) {
        Merge_Into_Previous();
        WordClass = 1;
        Gen(0) = 1;
        Gen(2) = 0;
    }
    if (Last_Code() == U"05" && WordClass < 3 && Gen(0) > 0) {
        Set_Code(-2, U"01");
        Set_Tag(-2, U"g1");
    }

    // Auxiliary + adjective before a verb change places.
    if (CodesEnd(U"9505") && WordClass == 3) {
        std::swap(T(-2), T(-4));
        Set_Code(-4, U"0595");
    }

    // "hyökätä" + noun: "to" goes between them.
    if (Last_Code() == U"03" && WordClass < 3 && T(-2) == U"hyökätä") {
        ++TargetIndex;
        T(0) = U" ";
        ++TargetIndex;
        T(0) = T(-2);
        T(-2) = U"to";
        Append_Code(U"90");
    }

    if (S(2) == U"for" && Ends_With(S(0), U"ble") && WordClass == 5) {
        Consume(2);
        WordClass = 61;
    }

    if (Last_Code() == U"88" && WordClass == 3 && Tense == 1) {
        if (Starts_With(T(-2), U"ei ole")) Tense = 2;
        if (Ends_With(T(-2), U" on")) Tense = 2;
        if (Ends_With(T(-2), U" oli")) Tense = 2;
    }

    if (CodesEnd(U"0188") && WordClass < 3 && InList(T(-2), U" ja tai ")) {
        Merge_Into_Previous();
        WordClass = 1;
    }

    if (WordClass < 3 && Plural > 0) Set_Tag(0, U"pl");

    if (Last_Code() == U"02" && Tag(-2) == U"Nu") Set_Code(-2, U"05");

    if (Ends_In(T(0), 2, U" va vä ") && WordClass == 5 && TargetIndex > 2 && T(-2) == U"olevan")
        T(-2).clear();

    // A number after a verb joins the noun after it.
    if (WordClass < 3 && (CodesEnd(U"0302") || CodesEnd(U"0301")) && Number_Of(T(-2)) > 0) {
        Merge_Into_Previous();
        if (Tag(0) == U"Nu") Set_Tag(0, U"  ");
        if (Gen(2) > 0) {
            Set_Tag(0, U"g1");
            Gen(2) = 0;
        }
        WordClass = 1;
    }

    if (CodesEnd(U"0188") && WordClass < 3 && InList(T(-2), U" ja tai ")) Merge_Into_Previous();

    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"että") {
        T(-2) = U"joka";
        Plural = 1;
    }

    if (WordClass == 3 && Plural == 1) Set_Tag(0, U"pl");

    if (Last_Code() == U"03" && WordClass == 3 && Tense == 1) Tense = 2;

    if (T(0) == U"is" && S(0) == U"on") {
        T(0) = U"on";
        WordClass = 95;
    }

    if (InList(T(0), U" ei eivät ")) WordClass = 78;

    if (InList(SourceToken, NumberWords) && WordClass < 3) WordClass = 5;
    return false;
}

}  // namespace quorva
