// The first rules of stage 13: genitive joins with "'s", the verb after the
// relative "joka", negated verbs and perfects, postpositions put in front of
// their noun, past questions with "did", and a handful of single words.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage13/stage13_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A given name that makes the subject male: matched as a whole word, so it
// never fires inside a longer word.
constexpr TextView kMaleGivenName = U"matti";

bool Names_Male_Person(TextView word) {
    const Text lower = LCase(word);
    return Replace_Word(lower, kMaleGivenName, U"") != lower;
}

// The genitive word before the current one and the current word become one
// slot, joined by "'s" or "'" and a blank; later rules see the joined slot.
void Join_Genitive_With_Noun() {
    Merge_Back(2, T(-2) + Possessive_Ending(PrevPlural) + U" " + T(0));
    Gen(0) = 0;
    Set_Tag(0, U"  ");
    Remove_Last_Code();
}

// The last word of the sentence is dropped; its closing mark moves down so
// that the shorter sentence still ends with it.
void Drop_Last_Word() {
    const Text mark = SourceWords[SourceCount];
    SourceWords[SourceCount - 1].clear();
    SourceWords[SourceCount].clear();
    SourceCount -= 2;
    SourceWords[SourceCount] = mark;
}

// A negated present auxiliary before a participle becomes that of the
// perfect; each test sees what the one before left.
void Negated_Auxiliary_To_Perfect() {
    static constexpr struct {
        TextView from, to;
    } kPerfects[] = {
        {U"do not", U"have not"}, {U"does not", U"has not"}, {U"did not", U"had not"},
        {U"is not", U"has not"},  {U"are not", U"have not"},
    };
    for (const auto& row : kPerfects)
        if (Lower_Is(T(-2), row.from)) T(-2) = Text(row.to);
}

}  // namespace

bool Stage13_Group_A() {
    // a comma before the verb in the source stands before it in English.
    if (!PrevPendingWord.empty() && WordClass == 3 && CodesEnd(U"01") && S(-1) == U", "sv) T(-1) = U", ";

    // "and not ..." makes a closing "ole" redundant.
    if (Starts_With(T(0), U"and not") && SourceWords[SourceCount - 1] == U"ole"sv) Drop_Last_Word();

    // a postposition after a neutral word makes that word a noun.
    if (WordClass == 81 && CodesEnd(U"88")) Set_Code(-2, U"01");

    // fixed phrases.
    if (T(0) == U"towards"sv && PrevPendingWord == U"from"sv) return Complete(U"88");
    if (T(0) == U"is not worth"sv) return Complete(U"88");

    // a genitive noun and the noun it possesses.
    if (WordClass < 3 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"0301") &&
        InList(PendingWord, CasePrepositions) && !InList(Right(S(0), 3), CaseEndings))
        Join_Genitive_With_Noun();

    // a title opening the sentence.
    if (PendingWord.empty() && TargetIndex == 1 && Gen(0) == 0 && S(1) == U" "sv && In_Title_Words(T(0)))
        Join_Title_And_Name();

    // "to be" does not stand before a genitive.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301") && Starts_With(T(-2), U"to be ") &&
        Ends_With(S(-2), U"n")) {
        Replace_In_Place(T(-2), U"to be ", U"");
        Gen(-2) = 1;
    }

    // the genitive object of "to have".
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03") && Starts_With(T(-2), U"to have ")) {
        Set_Tag(0, U"g1");
        Restore_Word_Case();
        return Complete(U"01");
    }

    // a word the dictionary passed through unchanged, before a capitalised one.
    if (WordClass < 3 && S(1) == U" "sv && T(0) == S(0) && Capital_Proof(S(2))) Join_Title_And_Name();

    // "päällä" after a genitive word: "on" goes in front of that word.
    if (PrevWordClass < 3 && Gen(-2) > 0 && T(0) == U"on"sv && S(0) == U"päällä"sv) {
        Merge_Back(2, U"on " + T(-2));
        Set_Code(0, U"88");
        Gen(0) = 0;
        return true;
    }

    // the verb after the relative "joka" takes its "s" form; after "jotka" it stays.
    if (WordClass == 3 && TargetIndex > 2 && S(0) == Headword) {
        const Text relative = LCase(S(-2));
        if (relative == U"joka"sv) {
            Plural = 1;
            Make_Plural_Form();
            return Complete(U"03");
        }
        if (relative == U"jotka"sv) return Complete(U"03");
    }

    if (!PrevPendingWord.empty() && T(0) == U"and"sv) return Complete(U"88");
    if (T(0) == U"and does not believe"sv) return Complete(U"03");
    if (PrevPlural == 0 && PendingWord == U"were"sv) PendingWord = U"was";

    // a base-form verb after a word that took a preposition.
    if (WordClass == 3 && TargetIndex > 2 && PrevPlural == 0 && Tagged(-2, U"pr") && S(0) == Headword) {
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }

    // the negation two words back is emptied and the verb carries it.
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"7801")) {
        T(-4).clear();
        T(0) = (PrevPlural == 0 ? U"does not " : U"do not ") + T(0);
        Set_Code(-4, U"8888");
        return Complete(U"03");
    }

    // a plural verb late in a long sentence.
    if (TargetIndex > 6 && WordClass == 3 && Plural > 0 && PendingWord.empty() && Tense == 0) {
        Make_Plural_Form();
        return Complete(U"03");
    }

    if (Names_Male_Person(T(0))) PossessivePronoun = U"his";

    // "then" before a date word or "year" means "since".
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"09")) {
        if (T(-2) == U"then"sv && In_Date_Words(LCase(T(0)))) T(-2) = U"since";
        if (T(-2) == U"then"sv && Lower_Is(T(0), U"year"sv)) T(-2) = U"since";
    }

    if (DeferredVerb.empty() && WordClass == 3 && PendingWord == U"to"sv) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }

    // a participle with its agent counts as an adjective.
    if (WordClass == 3 && Tense == 2 && Gen(0) > 0 && Ends_With(T(0), U" by")) {
        Make_Past_Form();
        WordClass = 5;
        Append_Code(U"05");
        Set_Tag(0, U"g1");
        return true;
    }

    if (In_Number_Words(LCase(T(0)))) Set_Tag(0, U"Nu");

    // a past verb after a question word and a noun: the question takes
    // "did" and the verb keeps its base form.
    if (WordClass == 3 && Tense > 0 && PendingWord.empty() && Codes_Is(U"8801") &&
        In_Short_List_Lower(TargetWords[1], U" what where when why how ")) {
        if (!Has_Blank(TargetWords[3])) TargetWords[3] = U"the " + TargetWords[3];
        TargetWords[1] += U" did";
        Tense = 0;
        return Complete(U"03");
    }

    // a genitive join after an agent phrase ending in " by".
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && Gen(-2) > 0 && CodesEnd(U"0301") &&
        Ends_With(T(-4), U" by"))
        Join_Genitive_With_Noun();

    if (Starts_With(T(0), U"Eu ")) T(0) = LCase(T(0));

    // reflexives and possessives agree with a plural subject.
    if (PossessivePronoun == U"their"sv) {
        if (Ends_With(T(0), U"itself")) T(0) = Replace_Word(T(0), U"itself", U"themselves");
        if (Ends_With(T(0), U"himself")) T(0) = Replace_Word(T(0), U"himself", U"themselves");
        if (Starts_With(T(0), U"its ")) T(0) = Replace_Word(T(0), U"its ", U"their ");
        if (Starts_With(T(0), U"his ")) T(0) = Replace_Word(T(0), U"his ", U"their ");
    }

    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0)
        Negated_Auxiliary_To_Perfect();

    if (WordClass == 5 && !DeferredVerb.empty() && PendingWord.empty() && Gen(0) == 0) return Complete(U"05");

    // single words and senses.
    if (T(0) == U"i meet"sv && S(0) == U"tapaan"sv && PrevPendingWord == U"to"sv) {
        T(0) = U"way";
        WordClass = 1;
        PendingWord = U"way";
    }
    if (T(0) == U"wolves"sv) {
        T(0) = U"wolf";
        Plural = 1;
        WordClass = 1;
    }
    if (!DeferredVerb.empty() && !PendingPhrase.empty()) PendingPhrase.clear();
    if (T(0) == U"comes"sv) {
        T(0) = U"come";
        WordClass = 3;
        Plural = 1;
    }
    if (In_Short_List(T(0), U" is are ")) WordClass = 95;
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && T(0) == U"create"sv) {
        WordClass = 81;
        T(0) = U"place of";
    }

    // an adjective after a punctuated noun phrase leaves that noun neutral.
    if (WordClass == 5 && PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        Trim(T(-1)) != U""sv) {
        Set_Code(-2, U"88");
        Set_Tag(-2, U"  ");
    }

    // a negated perfect takes "has"/"have" (whole words: " down" stays).
    if (WordClass == 3 && Tense > 1 && CodesEnd(U"8878")) {
        T(-4) = Replace_Word(T(-4), U" does", U" has");
        T(-4) = Replace_Word(T(-4), U" do", U" have");
    }

    // a postposition goes in front of its noun.
    if (WordClass == 81 && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        !InList(PrevPendingWord, CasePrepositions)) {
        Merge_Back(2, T(0) + U" " + T(-2));
        Comma_After_Source_Word();
        Set_Code(0, U"88");
        return true;
    }

    if (WordClass < 3 && !PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        Ends_With(S(-2), U"n") && !InList(PrevPendingWord, CasePrepositions))
        Set_Code(-2, U"88");

    // a second adessive noun after one translated with "with" takes "with" too.
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() &&
        In_Short_List(PendingWord, U" in on with ") && In_Short_List(Right(S(0), 3), U" lla llä ") &&
        Lower_Is(Left(T(-2), 5), U"with "sv))
        PendingWord = U"with";

    // a genitive word joins the tagged possessor before it.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && !CodesEnd(U"0301") && Tagged(-2, U"g1")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Restore_Word_Case();
        return true;
    }

    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"to"sv && T(-2) == U"to other"sv) {
        Set_Code(-2, U"01");
        PrevPendingWord = U"to";
    }

    // the word tagged "pr" moves behind the two words that follow it.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") && Tagged(-4, U"pr") &&
        Tagged(-2, U"  ")) {
        Restore_Word_Case();
        Merge_Back(4, T(-2) + T(-1) + T(0) + U" " + T(-4));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        Remove_Last_Code();
        return true;
    }

    // a postposition before its noun, with "the" before a small letter.
    if (WordClass == 81 && CodesEnd(U"01")) {
        Merge_Back(2, T(0) + (Capital_Proof(T(-2)) ? U" " : U" the ") + T(-2));
        Set_Code(0, U"88");
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        Comma_After_Source_Word();
        return true;
    }
    return false;
}

}  // namespace quorva
