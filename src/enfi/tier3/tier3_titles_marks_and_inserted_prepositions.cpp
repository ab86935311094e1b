// The last third-tier rules: a name merged into the slot of "rouva" or
// "herra", plural and tense marks, codes before "of" and after a
// preposition, the word brought back to the slot after the last code,
// classes of pronouns and "on", and an English "to" or "from" put next to
// the word after "menossa", after a form of "leave" and after "puhua" or
// "kertoa". None of them ends the tier.
#include "enfi/tier3/tier3_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// `word` goes in front of the current word in a slot of its own, with code
// `code`; the current word moves two slots on.
void Put_Before(TextView word, TextView code) {
    const Text current = T(0);
    T(0) = Text(word);
    ++TargetIndex;
    T(0) = U" ";
    ++TargetIndex;
    T(0) = current;
    Append_Code(code);
}

}  // namespace

bool Tier3_Titles_Marks_And_Inserted_Prepositions() {
    if (TargetIndex > 2 && WordClass < 3 && CapitalisedWord > 0 && InList(T(-2), U" rouva herra ")) {
        Upper_Char(T(0), 1);
        Upper_Char(T(-2), 1);
        Merge_Into_Previous();
        WordClass = 1;
    }

    if (Last_Code() == U"01" && WordClass < 3 && Gen(0) == 0 && Plural > 0) {
        Set_Tag(0, U"pl");
        WordClass = 1;
    }

    if (CodesEnd(U"9001") && WordClass == 3 && Tense == 1) {
        Tense = 3;
        Set_Tag(0, U"p3");
    }

    if (CodesEnd(U"900505") && WordClass < 3) Last_Code_To_Noun();

    // A word standing beyond the slot after the last code moves back to it,
    // its old slot emptied so it is not printed twice.
    const long slot = Len(ClassCodes) + 1;
    if (TargetIndex > slot) {
        TargetWords[slot] = T(0);
        T(0).clear();
        TargetIndex = slot;
    }

    if (TargetIndex > 4 && Mid(ClassCodes, TargetIndex - 4, 4) == U"0190" && T(-2) == U"of" &&
        (WordClass < 3 || WordClass == 5))
        Set_Code(-2, U"91");

    if (Last_Code() == U"01" && WordClass < 3 && Plural > 0) Set_Tag(-2, U"pl");
    if (Last_Code() == U"05" && WordClass < 3 && Plural > 0 && Tag(-2) != U"Nu") Set_Tag(-2, U"pl");

    if (InList(T(0), U" minun sinun meidän heidän hänen sen ")) WordClass = 98;
    if (InList(T(0), U" minä sinä me he hän se ")) WordClass = 29;
    if (T(0) == U"on") WordClass = 90;

    // A noun after "menossa": "to" after it.
    if (SourceIndex > 2 && TargetIndex > 2 && WordClass < 3 && Lower_Is(T(-2), U"menossa")) {
        ++TargetIndex;
        T(0) = U" ";
        ++TargetIndex;
        T(0) = U"to";
        Append_Code(U"88");
        WordClass = 90;
    }

    if (InList(S(-2), U" leave leaves leaving left ")) Put_Before(U"from", U"90");

    if (Last_Code() == U"03" && WordClass < 3 && InList(T(-2), U" puhua kertoa ")) Put_Before(U"to", U"90");
    return false;
}

}  // namespace quorva
