// Fourth rules of stage 6: the subject's possessive pronoun, neutral words
// completed as they stand, forms of "be" as auxiliaries, verbs completed
// after "and", "which" and "could be", the negation moved onto its verb
// ("is not", "has not", "does not"), "be" turned "have"/"had" before a past
// participle, inhabitant words in "-lainen", and a few word senses.
#include "dictionary/lookup.h"
#include "fien/stage06/stage6_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The source word, lower-cased, is `stem` followed by `ending`: compared in
// place, without the lower-case copy and the joined text.
bool Lower_Source_Is(TextView source, TextView stem, TextView ending) {
    if (source.size() != stem.size() + ending.size()) return false;
    for (size_t i = 0; i < source.size(); ++i) {
        const Char wanted = i < stem.size() ? stem[i] : ending[i - stem.size()];
        if (LCase_Char(source[i]) != wanted) return false;
    }
    return true;
}

// The negation at slot `pos` has moved onto the verb: its slot is emptied
// and becomes neutral.
void Clear_Negation_Slot(long pos) {
    TargetWords[pos].clear();
    Set_Code_At(pos, U"88");
}

}  // namespace

bool Stage6_Pronouns_Negation_Auxiliaries_And_Residents(Stage6_Locals& v) {
    if (T(0) == U"man"sv) PossessivePronoun = U"his";
    // (The blank is read only by the next rule, which asks for a phrase word.)
    if (WordClass == 9) v.BlankPos = First_Blank(T(0));
    if (WordClass == 9 && v.BlankPos > 0 && In_List_Lower(First_Word(T(0)), CasePrepositions))
        LCase_Char(T(0), 1);
    if (T(0) == U"and"sv || T(0) == U"left unpaid"sv) return Complete(U"88");
    if (In_Short_List(T(0), U" is are am was were ")) WordClass = 95;
    if (WordClass < 3 && Plural == 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) Plural = 1;
    if (T(0) == U"then"sv && S(0) == U"sitten"sv && S(4) == U"alun"sv && SourceIndex + 4 <= SourceCount) {
        T(0) = U"since the start of";
        S(4).clear();
        WordClass = 8;
    }
    // A verb after a sign is a verb of its own.
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && T(-1) != U" "sv &&
        Headword == S(0) && First_Code(U"78") == 0)
        return Complete(U"03");
    if (TargetIndex > 2 && WordClass < 3 && Headword == S(0) && Ends_With(T(-2), U" be")) {
        Choose_Article(TargetIndex, v.Article);
        T(0) = v.Article + U" " + T(0);
        return Complete(U"01");
    }
    if (TargetIndex > 2 && WordClass == 3 && Headword == S(0) && Ends_With(T(-2), U" have")) Tense = 2;
    // A participle with a case preposition waiting is an adjective.
    if (WordClass == 3 && Tense > 1 && !PendingWord.empty() && First_Code(U"78") == 0 &&
        InList(PendingWord, CasePrepositions)) {
        Make_Past_Form();
        Tense = 0;
        WordClass = 5;
    }
    if (TargetIndex > 2 && WordClass == 3 && SourceToken == Headword && First_Code(U"78") == 0) {
        if (Ends_With(T(-2), U" and")) return Complete(U"03");
        if (T(-2) == U"which"sv) {
            Plural = 1;
            Make_Plural_Form();
            return Complete(U"03");
        }
        if (T(-2) == U"could be"sv) {
            Tense = 2;
            Make_Past_Form();
            return Complete(U"03");
        }
    }
    // "X ja Y": the "ja" goes into this word as " and".
    if (WordClass < 3 && Plural == 0 && PendingWord.empty() && !CodesEnd(U"01") && S(2) == U"ja"sv &&
        SourceIndex + 2 <= SourceCount) {
        T(0) += U" and";
        Consume(2);
    }
    if (WordClass < 3 && CodesEnd(U"29") && T(-2) == U"they"sv) T(-2) = U"those";
    if (T(0) == U"is not"sv) return Complete(U"78");
    if (T(0) == U"being"sv && S(0) == U"olevaa"sv) {
        Drop_Current_Word();
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 &&
        T(-2) == U"have experienced"sv) {
        T(-2) = U"is an experienced";
        Set_Tag(-2, U"05");
    }
    if (T(0) == U"i lived"sv && S(1) == U"- "sv) {
        T(0) = U"residence";
        WordClass = 1;
    }
    // "helsinkiläinen": "Helsinki resident".
    if (!Has_Blank(T(0)) && Lower_Source_Is(S(0), T(0), U"lainen"sv)) T(0) += U" resident";
    if (CodesEnd(U"0103") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Tagged(-4, U"g1") &&
        Tagged(-2, U"pp") && Fired(Apply_Verb_Group_Rules))
        return true;

    // The negation moves onto the verb after it. Its slot is read only by
    // the rules below for "more" and for a verb (no later block reads it).
    v.NegationPos = WordClass == 3 || T(0) == U"more"sv ? First_Code(U"78") : 0;
    if (T(0) == U"more"sv && v.NegationPos > 0 && SourceToken == U"enää"sv) {
        T(0) = U"no longer";
        Clear_Negation_Slot(v.NegationPos);
        return Complete(U"88");
    }
    if (WordClass == 3 && Tense == 2 && PendingWord == U"is"sv && v.NegationPos > 0) {
        Clear_Negation_Slot(v.NegationPos);
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        T(0) = U"is not " + T(0);
        return true;
    }
    if (WordClass == 3 && Tense > 1 && v.NegationPos > 0) {
        Text& negation = TargetWords[v.NegationPos];
        const Text perfect = negation == U"is not"sv                                 ? U"has not"
                             : (negation == U"are not"sv || negation == U"am not"sv) ? U"have not"
                                                                                     : U"";
        if (!perfect.empty()) {
            negation = perfect;
            Set_Code_At(v.NegationPos, U"88");
            v.NegationPos = 0;
        }
        if (PendingWord.empty() && v.NegationPos == 0) {
            Make_Past_Form();
            return Complete_Tagged(U"03", U"pp");
        }
    }
    if (TargetIndex > 2 && !PrevPendingWord.empty() && WordClass < 3 && CodesEnd(U"05") &&
        PrevPendingWord == PendingWord) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        return true;
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && v.NegationPos > 0) {
        v.BlankPos = First_Blank(T(0));
        v.InsertWord.clear();
        if (v.BlankPos > 0 && In_Short_List(First_Word(T(0)), U" am is are was were ")) {
            v.InsertWord = Left(T(0), v.BlankPos) + U"not";
            Clear_Negation_Slot(v.NegationPos);
            T(0) = v.InsertWord + U" " + Mid(T(0), v.BlankPos + 1);
            return Complete(U"03");
        }
        v.InsertWord = PrevPlural == 0 ? U"does not " : U"do not ";
        T(0) = v.InsertWord + T(0);
        Append_Code(U"03");
        Clear_Negation_Slot(v.NegationPos);
        v.NegationPos = 0;
        return true;
    }
    if (S(1) == U" "sv && Capital_Proof(S(2)) &&
        (In_Long_List(LowerCaseWord(T(0)), MaleNames) || In_Long_List(LowerCaseWord(T(0)), FemaleNames)))
        Join_Title_And_Name();
    if (TargetIndex == 1 && T(0) == U"space"sv && S(0) == U"tilaa"sv) {
        T(0) = U"order";
        WordClass = 3;
        return Complete(U"03");
    }
    if (Ends_With(T(0), U"woman")) PossessivePronoun = U"her";
    if (Gen(0) > 0 && T(0) == U"week ago"sv) {
        WordClass = 5;
        Gen(0) = 1;
    }
    if (T(0) == U"for example"sv || T(0) == U"until"sv) return Complete(U"88");
    if (T(0) == U"got"sv) {
        T(0) = U"get";
        Tense = 1;
        WordClass = 3;
    }
    if (T(0) == U"don't"sv) {
        T(0) = U"not";
        WordClass = 78;
    }
    if (T(0) == U"are"sv) PossessivePronoun = U"their";
    if (WordClass == 3 && Tense == 2 && T(0) == U"hear"sv && PrevPendingWord == U"to"sv) T(0) = U"belong";
    if (T(0) == U"decide"sv && Occurs(U"vierailu", S(2))) T(0) = U"end";
    // "viimeiset 10": "last 10".
    if (T(0) == U"last"sv && SourceIndex + 2 <= SourceCount && Number_Of(S(2)) > 0) {
        T(0) = U"last " + S(2);
        Consume(2);
    }
    if (T(0) == U"spread"sv && S(0) == U"levisi"sv) return Complete_Tagged(U"03", U"pt");
    if (T(0) == U"collision"sv && Starts_With(S(0), U"K")) T(0) = U"kolari";
    if (T(0) == U"in kolari"sv && Starts_With(S(0), U"k")) T(0) = U"in an accident";
    if (S(1) != U" "sv && Ends_With(T(0), U" by")) {
        T(0) = Replace_Word(T(0), U" by", U"");
        WordClass = 8;
    }
    if (PrevPlural > 0 && CodesEnd(U"01") && Starts_With(T(0), U"was "))
        T(0) = Replace_Word(T(0), U"was ", U"were ");
    // Each form stands between two blanks: a slot of one word holds none.
    if (Holds_Char(T(0), U' ') && (Occurs(U" am ", T(0)) || Occurs(U" are ", T(0)) ||
                                   Occurs(U" was ", T(0)) || Occurs(U" were ", T(0))))
        return Complete(U"95");

    // "was" of an earlier auxiliary phrase before a past participle: "had".
    // (Read only by this rule, for a past participle.)
    v.AuxPos = WordClass == 3 && Tense == 2 ? First_Code(U"95") : 0;
    if (WordClass == 3 && Tense == 2 && v.AuxPos > 0) {
        Text& aux = TargetWords[v.AuxPos];
        Replace_All(aux, U" am ", U" have ");
        Replace_All(aux, U" are ", U" have ");
        Replace_All(aux, U" was ", U" had ");
        Replace_All(aux, U" were ", U" had ");
    }
    // An inhabitant word before a noun that names no person loses "resident".
    if (TargetIndex > 2 && WordClass < 3) {
        v.WorkNumber = In_Short_List(Left(S(-2), 3), U" ihm hen asu ") ? 1 : 0;
        if (v.WorkNumber == 0 && Ends_With(T(-2), U" resident"))
            T(-2) = Replace_Word(T(-2), U" resident", U"");
        if (Ends_With(S(-2), U"lainen")) Set_Code(-2, U"05");
    }
    if (WordClass == 3 && Tense == 2 && !PrevPendingWord.empty() && PendingWord.empty() && CodesEnd(U"01") &&
        First_Code(U"78") == 0) {
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pp");
    }
    return false;
}

}  // namespace quorva
