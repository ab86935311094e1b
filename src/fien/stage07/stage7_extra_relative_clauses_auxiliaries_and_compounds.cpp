// Side rules of stage 7, fourth block: "being" made a "which is" clause,
// "is"/"are"/"was"/"were" made perfect auxiliaries before a past participle,
// possessive determiners and object pronouns before "is" made subjects, word
// senses from the source word, a capitalised name joined to a capitalised
// genitive, -tu/-ty participles as adjectives, and a suspended compound
// ("kone- ja laitetekniikka") joined after a look-up of its second part.
#include "dictionary/lookup.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/stage07/stage7_extra_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Word_Swap {
    TextView from;
    TextView to;
};

constexpr Word_Swap kDeterminerSubjects[] = {
    {U"my", U"i"},   {U"your", U"you"}, {U"our", U"we"}, {U"their", U"they"},
    {U"his", U"he"}, {U"her", U"she"},  {U"its", U"it"},
};

struct Object_Pronoun_Subject {
    TextView object;
    TextView subject;
    TextView verb;
};

constexpr Object_Pronoun_Subject kObjectSubjects[] = {
    {U"me", U"i", U"am"},       {U"you", U"you", U"are"}, {U"us", U"we", U"are"},
    {U"them", U"they", U"are"}, {U"him", U"he", U"is"},
};

constexpr Word_Swap kPerfectEndings[] = {
    {U" am", U" have"}, {U" are", U" have"}, {U" is", U" has"}, {U" was", U" had"}, {U" were", U" had"},
};

// What a look-up changes of the current word, kept so that a look-ahead that
// finds nothing to join leaves the word as it was.
struct Word_Snapshot {
    long word_class, original_class, plural, tense, ing_form, found, rule_fired, target_index, source_index;
    Text headword, pending, codes, tags, next_slot;
    long next_genitive;

    static Word_Snapshot Take() {
        return {WordClass,   OriginalWordClass, Plural,      Tense,       IngForm,
                LookupFound, RuleFired,         TargetIndex, SourceIndex, Headword,
                PendingWord, ClassCodes,        SlotTags,    T(1),        Gen(1)};
    }
    void Restore_Lookup() const {
        WordClass = word_class;
        OriginalWordClass = original_class;
        Plural = plural;
        Tense = tense;
        IngForm = ing_form;
        Headword = headword;
        PendingWord = pending;
        LookupFound = found;
    }
    void Restore_Trail() const {
        ClassCodes = codes;
        SlotTags = tags;
        RuleFired = rule_fired;
        TargetWords[target_index + 1] = next_slot;
        GenitiveFlags[target_index + 1] = next_genitive;
    }
};

// "kone- ja laitetekniikka": the second part after "ja"/"tai" is looked up
// and joined into the current slot with the conjunction. Only a real "ja" or
// "tai" with a word after it in this sentence is taken; when nothing is
// joined the current word keeps its own class, flags and look-up results,
// and the slot the look-up appended is given up.
bool Join_Suspended_Compound(Stage7_Extra_Locals& v) {
    if (S(2) == U"tai"sv) v.ConjunctionWord = U"or";
    if (S(2) == U"ja"sv) v.ConjunctionWord = U"and";
    if (v.ConjunctionWord.empty() || SourceIndex + 4 > SourceCount || Trim(S(4)).empty()) return false;
    const Word_Snapshot before = Word_Snapshot::Take();
    LookupWord = LCase(S(4));
    Look_Up_Word(0, U"");
    if (LookupFound == 0) Fi_Analyse_Stage_1();
    const bool appended = LookupFound > 0 && TargetIndex == before.target_index + 1;
    if (WordClass > 2 && WordClass != 9 && appended) {
        LookupFound = 0;
        TargetIndex = before.target_index;
    }
    if (WordClass == 9 && appended && LookupFound > 0 && Has_Blank(T(0))) {
        // The "to be" rules work on the found phrase as the current word;
        // what they would write into the trail belongs to no slot yet.
        Apply_To_Be_Rules();
    }
    if (!(LookupFound > 0 && TargetIndex == before.target_index + 1)) {
        TargetIndex = before.target_index;
        before.Restore_Lookup();
        before.Restore_Trail();
        return false;
    }
    if (Starts_With(T(0), U"to be the ")) {
        Remove_Words(T(0), U"to be the ");
        PendingWord = U"to be";
    }
    const long genitive = Gen(0);
    T(-1) = T(-1) + U" " + v.ConjunctionWord + U" " + T(0);
    TargetIndex -= 1;
    SourceIndex += 4;
    ClassCodes = before.codes;
    SlotTags = before.tags;
    RuleFired = before.rule_fired;
    TargetWords[TargetIndex + 1] = before.next_slot;
    Gen(0) = genitive;
    Gen(1) = before.next_genitive;
    return true;
}

}  // namespace

bool Stage7_Extra_Relative_Clauses_Auxiliaries_And_Compounds(Stage7_Extra_Locals& v) {
    // "being" after a slot tagged with its preposition: "which is".
    if (CodesEnd(U"018801") && T(-4) == U"being"sv && Tagged(-6, U"pr") && Tagged(-4, U"  ") &&
        Tagged(-2, U"  ") && (WordClass > 2 || !PendingWord.empty() || Gen(0) > 0)) {
        T(-6) = T(-2) + U" which is " + T(-6);
        T(-1) = U", ";
        T(-4).clear();
        T(-2).clear();
        Set_Code(-6, U"888888");
    }
    if (Ends_With(T(0), U" company") && Ends_With(S(0), U"yritykset"))
        Replace_Words(T(0), U" company", U" attempt");
    if (PrevPlural > 0 && !CodesEnd(U"03") && Starts_With(T(0), U"is ")) Replace_Words(T(0), U"is ", U"are ");
    if (Gen(-2) > 0 && CodesEnd(U"01") && T(0) == U"appeal"sv && S(0) == U"kannella"sv) {
        WordClass = 1;
        PendingWord = U"on";
        T(0) = U"deck";
    }
    if (Gen(-2) > 0 && CodesEnd(U"01") && T(0) == U"make war on"sv) {
        WordClass = 1;
        Plural = 1;
        T(0) = U"war";
    }
    // A capitalised word after a capitalised genitive: one name.
    if (!PendingWord.empty() && WordClass < 3 && Gen(-2) > 0 && CodesEnd(U"01") && Capital_Proof(T(0)) &&
        Capital_Proof(T(-2))) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
        return true;
    }
    if (PendingWord.empty() && WordClass < 3 && Gen(0) == 0 && CodesEnd(U"0103") &&
        Ending_In(S(-2), 2, U" tu ty ")) {
        Set_Code(-2, U"05");
        return true;
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"0305") && S(-4) == U"pitää"sv &&
        Ends_With(T(-2), U"ly"))
        T(-4) = U"should";
    if (TargetIndex > 2 && CodesEnd(U"98") && (PendingWord == U"is"sv || Starts_With(PendingWord, U"is "))) {
        for (const auto& row : kDeterminerSubjects)
            if (T(-2) == row.from) T(-2) = Text(row.to);
    }
    if (WordClass == 9 && !PendingWord.empty() && Starts_With(T(0), PendingWord + U" ")) PendingWord.clear();
    if (TargetIndex > 2 && T(0) == U"collecting"sv && Headword == U"hakeminen"sv &&
        PrevPendingWord == U"to"sv)
        T(0) = U"applying";
    if (WordClass == 3 && TargetIndex > 2 && T(-2) == U"does not support"sv && S(0) == Headword)
        T(-2) = U"not worth";
    if (PendingWord.empty() && Tense == 2 && WordClass == 3 && TargetIndex > 2 && Gen(0) == 0 &&
        Ends_With(T(-2), U" be"))
        Replace_Words(T(-2), U" be", U" have");
    if (PendingWord.empty() && Tense == 2 && WordClass == 3 && TargetIndex > 4 && Gen(0) == 0) {
        if (Starts_With(T(-4), U"is ") && !Ends_With(T(-4), U"ing")) Replace_Words(T(-4), U"is ", U"has ");
        if (Starts_With(T(-4), U"are ") && !Ends_With(T(-4), U"ing")) Replace_Words(T(-4), U"are ", U"have ");
    }
    if (TargetIndex > 2 && T(-2) == U"must not"sv && (WordClass == 5 || WordClass < 3)) T(-2) = U"do not get";
    if (Tense == 2 && WordClass == 3 && TargetIndex > 4) {
        for (const auto& row : kPerfectEndings)
            if (Ends_With(T(-4), row.from)) Replace_Final(T(-4), row.from, row.to);
    }
    if (T(0) == U"belong"sv) WordClass = 3;
    if (T(0) == U"can"sv && S(0) == U"Saako"sv) {
        T(0) = U"does";
        DeferredVerb = U"get";
    }
    if (T(0) == U"other"sv && S(0) == U"muita"sv && S(1) != U" "sv) T(0) = U"others";
    if (T(0) == U"Finland"sv && S(0) == U"Suomen"sv) Gen(0) = 1;
    if (WordClass == 3 && TargetIndex > 2 && PendingWord == U"would"sv && T(-2) == U"only"sv) {
        PendingWord = U"would only";
        T(-2).clear();
    }
    if (Tense == 2 && WordClass == 3 && TargetIndex > 2 && PendingWord == U"is"sv) {
        for (const auto& row : kObjectSubjects) {
            if (!Lower_Is(T(-2), row.object)) continue;
            T(-2) = Text(row.subject);
            PendingWord = Text(row.verb);
        }
    }
    if (TargetIndex > 2 && Starts_With(T(0), U"to be ") && Starts_With(T(-2), U"to be ")) {
        Remove_Words(T(0), U"to be ");
        Strip_Article(TargetIndex);
        WordClass = 1;
    }
    if (WordClass < 3 && S(2) == U"palaa"sv && Lower_Is(S(0), Headword)) {
        T(0) += U" is burning";
        WordClass = 8;
        Consume(2);
    }
    if (S(1) == U"- "sv && Lower_Is(S(0), Headword) && WordClass < 3 && SourceIndex + 2 < SourceCount &&
        Join_Suspended_Compound(v))
        return true;
    return false;
}

}  // namespace quorva
