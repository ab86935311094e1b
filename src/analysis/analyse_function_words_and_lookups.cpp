// Function words that keep their own form and class, noun retries of an
// English word after a quantity word, Finnish verbs in -paa/-pää, the plain
// dictionary lookup of the word, and acronyms with the genitive ":n".
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "enfi/shared/strip_english_affixes.h"
#include "fianalyser/special_words/list_entry_gate.h"
#include "lexicon/word_lists.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// After an adjective or a quantity word ("more", "some" ...) an English word
// is tried as a noun: through its base form, without a final "s", through its
// affixes. True when a noun or a name was found.
bool Retry_As_Noun(AnalyseContext& ctx) {
    Find_English_Base_Form(U":1", 0, U"");
    if (Found() && WordClass < 3) {
        RuleFired = 2;
        return true;
    }
    Undo_Hit();
    LookupWord = ctx.SavedWord;

    if (Right(LookupWord, 1) == U"s"sv) {
        Look_Up_Word(1, U"");
        if (Found() && WordClass < 3) {
            Plural = 1;
            RuleFired = 2;
            return true;
        }
        Undo_Hit();
    }

    Strip_English_Affixes();
    if (Found() && WordClass < 3) {
        RuleFired = 2;
        return true;
    }
    Undo_Hit();
    LookupWord = ctx.SavedWord;
    return false;
}

// After a negation verb ("en", "ei", "eivät" ...) a word is first the
// verb's negative form, which is its infinitive without the last vowel:
// "en pysty" is "I cannot", not the adjective "pysty" (vertical). A hit of
// another class gives way to a verb whose infinitive is the word and "a" or
// "ä"; the first hit stands where there is none.
void Prefer_Verb_After_Negation() {
    Text& W = LookupWord;
    if (SourceIndex <= 2 || Len(W) < 4 || !InList(LowerCaseWord(S(-2)), U" en et ei emme ette eivät "))
        return;
    if (InStr(U"aeiouyäö", Right(W, 1)) == 0) return;
    const Text word = W;
    const bool back = word.find_first_of(U"aou") != Text::npos;
    Undo_Hit();
    Look_Up_Word(0, back ? U"a" : U"ä");
    if (Found() && WordClass == 3) return;
    Undo_Hit();
    W = word;
    Look_Up_Word(0, U"");
}

}  // namespace

namespace {

ListEntryGate CasePrepositionGate;

}  // namespace

AnalyseFlow Function_Words_And_Lookups(AnalyseContext& ctx) {
    const Text& W = LookupWord;

    // Asked of every word; the gate turns most away before the search.
    if (CasePrepositionGate.May_Hold(CasePrepositions, ListEntryGate::Shape_Of(W)) &&
        InList(W, CasePrepositions)) {
        Emit(W, 90);
        RuleFired = 2;
        return AnalyseFlow::End;
    }
    // The pronouns are words of five letters or fewer.
    if (W.size() <= 5 && InList(W, U" my your our their his her its ")) {
        Emit(W, 98);
        RuleFired = 2;
        return AnalyseFlow::End;
    }
    if (W.size() <= 4 && InList(W, U" i you we they he she it ")) {
        Emit(W, 29);
        RuleFired = 2;
        return AnalyseFlow::End;
    }

    if (English_Source() && TargetIndex > 2 &&
        (Last_Code() == U"05"sv || InList(S(-2), U" more much some few ")) && Retry_As_Noun(ctx))
        return AnalyseFlow::End;

    // A Finnish verb in -paa/-pää after a noun that is not a genitive: its
    // infinitive ends in -vata/-vätä.
    if (Last_Code() == U"01"sv && Finnish_Source() && Last_Letters_In(W, 3, U" paa pää ")) {
        if (Gen(-1) == 0) {
            Look_Up_Word(3, U"vata");
            if (Found() && WordClass == 3) {
                RuleFired = 2;
                return AnalyseFlow::End;
            }
        }
        Undo_Hit();
    }

    // The plain lookup. Genitive classes of the index (7 also plural) are
    // nouns with the genitive mark.
    if (!Found()) Look_Up_Word(0, U"");
    if (Found() && WordClass != 3 && Finnish_Source()) Prefer_Verb_After_Negation();
    if (Found()) {
        if (WordClass == 6) {
            WordClass = 1;
            Gen(0) = 1;
        } else if (WordClass == 7) {
            WordClass = 1;
            Gen(0) = 1;
            Plural = 1;
        }
        RuleFired = 1;
        return AnalyseFlow::End;
    }

    // An acronym in the genitive keeps its capitals: "EU:n".
    if (Right(W, 2) == U":n"sv) {
        Emit(Left(SourceWord, Len(SourceWord) - 2), 2);
        Gen(0) = 1;
        RuleFired = 1;
        return AnalyseFlow::End;
    }
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
