// Words with a possessive suffix: the frame of Check_Possessive (the entry
// guard and the ordered rule blocks) and the tables its rules share: the
// common rule form, the subject forms of the owner word, the person forms of
// the suffix and the column lookups between aligned lists.
#include "fianalyser/case_rules/possessive_suffixes.h"

#include "dictionary/lookup.h"
#include "fianalyser/case_rules/possessive_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

// ---- the common rule form -----------------------------------------------------------------

bool Ends_In_Entry(TextView list) {
    // Every entry of a list has one length: the first entry's.
    size_t start = list.find_first_not_of(U' ');
    if (start == TextView::npos) return false;
    size_t end = Find_Char(list, U' ', start);
    long n = static_cast<long>((end == TextView::npos ? list.size() : end) - start);
    return Len(LookupWord) >= n && Tail_In(n, list);
}

bool Common_Rule(TextView list, ProbeStep probe, Accepted accepted) {
    if (!Ends_In_Entry(list) || !Probe(probe.cut, probe.ending)) return false;
    switch (accepted) {
        case Accepted::Noun_Or_Name:
            return Accept_Noun();
        case Accepted::Verb:
            return Accept_Class(3);
        case Accepted::Any_Class:
            break;
    }
    return true;
}

bool Pending(TextView pending) {
    PendingWord = Text(pending);
    return true;
}

bool Plural_Pending(TextView pending) {
    Plural = 1;
    return Pending(pending);
}

// ---- person tables --------------------------------------------------------------------------

Text Third_Person_Subject(TextView possessive) {
    static constexpr TextView kSubjects[][2] = {
        {U"their", U"they"}, {U"his", U"he"}, {U"her", U"she"}, {U"its", U"it"}};
    for (const auto& row : kSubjects)
        if (possessive == row[0]) return Text(row[1]);
    return Text();
}

void Set_Pending_To_Subject_Form(TextView owner) {
    static constexpr TextView kSubjects[][2] = {{U"my", U"I"}, {U"your", U"you"}, {U"our", U"we"}};
    for (const auto& row : kSubjects) {
        if (owner == row[0]) {
            PendingWord = Text(row[1]);
            return;
        }
    }
    Text third = Third_Person_Subject(owner);
    if (third.empty()) return;
    PendingWord = third;
    // A plural owner makes a plural subject; "his" (a singular "he") does not.
    if (owner == U"their"sv) Plural = 1;
}

PersonForms Person_Of_Entry(const PossessiveCall& call) {
    Text ending = Right(call.Entry, 2);
    if (ending == U"ni"sv) return {U"i", U"my", U"i had", U"me", U"i have"};
    if (ending == U"si"sv || ending == U"ne"sv) return {U"you", U"your", U"you had", U"you", U"you have"};
    if (ending == U"me"sv) return {U"we", U"our", U"we had", U"us", U"we have"};
    if (ending == U"sa"sv || ending == U"sä"sv) {
        const Text& pronoun = PossessivePronoun;
        if (pronoun == U"their"sv) return {U"they", U"their", U"they had", U"them", U"they have"};
        if (pronoun == U"his"sv) return {U"he", U"his", U"he had", U"him", U"he has"};
        if (pronoun == U"her"sv) return {U"she", U"her", U"she had", U"her", U"she has"};
        if (pronoun == U"its"sv) return {U"it", U"its", U"it had", U"it", U"it has"};
        // Another possessive is used as it stands in every column.
        return {pronoun, pronoun, pronoun, pronoun, pronoun, false};
    }
    return {Text(), Text(), Text(), Text(), Text(), false};
}

// ---- column lookups between aligned lists -------------------------------------------------

Text Column_Text(TextView keys, TextView key, TextView values) {
    if (key.empty()) return Text();
    return Column_Text_At(values, InStr(keys, key));
}

Text Column_Text_At(TextView values, long column) {
    // Not found is no column: reading from position 1 would give the first.
    if (column <= 0) return Text();
    Text rest = Mid(values, column + 1);
    long blank = InStr(rest, U" ");
    return Trim(blank > 0 ? Left(rest, blank - 1) : rest);
}

long Possessive_Case_Column(TextView stem) {
    if (Len(stem) < 3) return 0;
    return InStr(CaseEndings, U" " + Right(stem, 3));
}

void Past_Form_Then_Present(long tense) {
    Past_Form(tense);
    Tense = 0;
}

// ---- the procedure ------------------------------------------------------------------------------

void Check_Possessive() {
    // A capitalised word after the first target word is a name: not analysed.
    if (Capital_Proof(S(0)) && TargetIndex > 1) return;

    PossessiveCall call;
    call.Entry = LookupWord;
    using Block = bool (*)(PossessiveCall&);
    static constexpr Block kBlocks[] = {
        Possessive_Genitive_And_Infinitive_Rules,
        Possessive_Past_Partitive_And_Reported_Speech_Rules,
        Possessive_General_Suffix_Rules,
        Possessive_Forms_Before_Suffix_Rules,
        Possessive_Participle_Essive_And_Person_Rules,
        Possessive_Stem_Case_And_Participle_Rules,
        Possessive_Last_Probe_Rules,
        Possessive_Illative_Essive_And_End_Rules,
    };
    for (Block block : kBlocks)
        if (block(call)) return;
}

}  // namespace quorva
