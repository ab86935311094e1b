// English-source analysis, the last rules: noun, verb or adjective readings
// that no earlier rule settled (-ing forms after "be" or a Finnish auxiliary,
// words in -s, -ren and -ed by the trail and their neighbours), then the last
// lookups with the noun preferred, the affix analysis, and stage 2.
#include "enfi/english_analysis/en_analyse_stage_2.h"
#include "enfi/english_analysis/en_stage1_rules.h"
#include "enfi/english_analysis/english_analysis_terms.h"
#include "enfi/shared/strip_english_affixes.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/slots.h"

namespace quorva {

using namespace english_analysis;

namespace {

// A class lookup whose hit is accepted by `accept`, reported handled.
bool Reported(long& result, TextView wanted, long cut, bool accept_noun) {
    Class_Lookup(wanted, cut);
    const bool accepted = accept_noun ? Hit_Below_3() : Hit_Of(wanted == U":5" ? 5 : 3);
    return accepted && Report_Handled(result);
}

// The last lookup with the noun preferred, then the affix analysis.
void Noun_Preferred_Lookup(long cut) {
    PreferNoun = 1;
    Plain_Lookup(cut);
    if (!Hit()) Strip_English_Affixes();
}

// Quantity words before a noun: "more time", "some water", "enough food".
constexpr const char32_t* kQuantityWords = U" more some any much enough less no ";

// The word stands where a noun is wanted by its neighbours: after a
// quantity word inside the sentence (at its start "Some say ..." has a
// pronoun subject), or as the last member of a list of nouns after "and" or "or"
// ("milk, bread and butter", "I need bread and butter.").
bool Noun_By_Its_Neighbours() {
    if (SourceIndex < 3 || S(-1) != U" ") return false;
    const Text& before = Previous_Word();
    if (before.empty()) return false;
    if (SourceIndex > 3 && In_List_Lower(before, kQuantityWords)) return true;
    if (SourceIndex < 7 || !In_List_Lower(before, U" and or ") || Last_Codes(2) != U"0188") return false;
    // A comma list of nouns before the "and".
    if (Contains(S(-5), U",") && Last_Codes(3) == U"010188") return true;
    // Two nouns, the second ending the clause and no verb form by its
    // ending ("bought bread and left").
    const Text& word = Word();
    return Last_Codes(3) == U"030188" && (Next_Token() != U" " || Next_Word().empty()) &&
           !Ends_In(word, U"s") && !Ends_In(word, U"ed") && Irregular_Past_At(word) == 0;
}

}  // namespace

bool En_Stage1_Last_Probes_Fallbacks_And_Hand_Over(long& result) {
    const Text& word = Word();

    if (word == U"following") {
        Emit(U"jälkeen", 61);
        return Report_Handled(result);
    }

    // After a possessive determiner: an adjective, else a noun.
    if (Last_Code() == U"98") {
        Class_Lookup(U":5");
        Undo_Unless_Class(5);
        if (!Hit()) {
            Class_Lookup(U":1");
            Undo_Unless_Class(1);
        }
        if (Hit()) return true;
    }

    // A noun where its neighbours want one.
    if (Noun_By_Its_Neighbours()) {
        Class_Lookup(U":1");
        Undo_Unless_Class(1);
        if (Hit()) return Report_Handled(result);
    }

    // An -ing adjective after "they are", "he was" ...: the adjective takes
    // the possessive suffix and the subject's translation goes.
    if (TargetIndex > 1 && Ends_In(word, U"ing") &&
        InStr(U"*they are*they were*he is*he was*it is*it was*", U"*" + PrevHeadword + U"*") > 0) {
        Class_Lookup(U":5");
        Undo_Unless_Class(5);
        const Text suffix = Right(TargetWords[TargetIndex], 1) == U"a" ? U"nsa" : U"nsä";
        if (Hit()) {
            TargetWords[TargetIndex] += suffix;
            TargetWords[TargetIndex - 2].clear();
            return true;
        }
    }

    // An -ing verb after a Finnish "on", "oli" or "ovat": the auxiliary is cut
    // off the previous word's translation.
    if (TargetIndex > 1 && Ends_In(word, U"ing")) {
        Plain_Lookup(0);
        if (Hit() && WordClass > 7) return true;
        const Text& before = TargetWords[TargetIndex - 1];
        long be_length = 0;
        if (Right(before, 3) == U" on") be_length = 3;
        if (Right(before, 4) == U" oli") be_length = 4;
        if (Right(before, 5) == U" ovat") be_length = 5;
        if (be_length > 0) {
            Class_Lookup(U":3", 4);
            Undo_Unless_Class(3);
            if (!Hit()) {
                Class_Lookup(U":3", 3);
                Undo_Unless_Class(3);
            }
            if (!Hit()) {
                Class_Lookup(U":3", 0, U"e");
                Undo_Unless_Class(3);
            }
            if (Hit()) {
                if (be_length == 4)
                    Tense = 1;
                else
                    Plural = 1;
                Text& previous = TargetWords[TargetIndex - 2];
                previous = Left(previous, Len(previous) - be_length);
                return Report_Handled(result);
            }
        }
    }

    // A verb after a noun before an article is a simple past.
    if (Last_Code() == U"01" && Next_Token() == U" " && InList(Next_Word(), U" a an the ")) {
        Class_Lookup(U":3");
        if (Hit_Of(3)) {
            Tense = 1;
            return Report_Handled(result);
        }
    }

    // An -ing word after an article (adjective, else noun) or after
    // "menossa" (a verb).
    if (TargetIndex > 1 && Ends_In(word, U"ing")) {
        const long article =
            Previous_Word().empty() ? 0 : InStr(U" a an the ", U" " + Previous_Word() + U" ");
        if (article == 0 && Previous_Target_Word() == U"menossa" && Begins_Lower(SourceWord) &&
            Reported(result, U":3", 0, false))
            return true;
        if (article > 0) {
            if (Reported(result, U":5", 0, false)) return true;
            if (Reported(result, U":1", 0, true)) return true;
        }
    }

    // The first word of a sentence in -s: an adjective, else a plural noun.
    if (SourceIndex == 1 && Ends_In(word, U"s")) {
        if (Reported(result, U":5", 0, false)) return true;
        Class_Lookup(U":1");
        if (Hit_Below_3()) {
            Plural = 1;
            return Report_Handled(result);
        }
    }
    // Plurals in -ren (children).
    if (Ends_In(word, U"ren")) {
        Class_Lookup(U":1", 3);
        if (Hit_Below_3()) {
            Plural = 1;
            return Report_Handled(result);
        }
    }
    // A word in -s after a noun before a number: the verb lookup may give
    // the noun.
    if (Last_Code() == U"01" && Ends_In(word, U"s") && Val(Next_Word()) > 0) {
        Class_Lookup(U":3");
        if (Hit_Below_3()) return Report_Handled(result);
    }
    // A verb in -s after "joka" or "että".
    if (TargetIndex > 1 && Ends_In(word, U"s") && InList(Previous_Target_Word(), U" että joka ")) {
        Class_Lookup(U":3", 1);
        if (Hit_Of(3) && TargetWords[TargetIndex - 2] == U"joka") {
            TargetWords[TargetIndex - 2] = U"jotka";
            return Report_Handled(result);
        }
        if (Hit_Of(3) && TargetWords[TargetIndex - 2] == U"että") {
            Plural = 1;
            return Report_Handled(result);
        }
    }
    if (SourceIndex > 4 && Last_Code() == U"01" && Ends_In(word, U"s") &&
        In_List_Lower(S(-4), U" a an the ")) {
        Class_Lookup(U":3");
        if (Hit_Below_3()) return Report_Handled(result);
    }
    if (Last_Code() == U"01" && PrevPlural == 0 && Reported(result, U":1", 0, true)) return true;
    if (SourceIndex > 2 && InList(Previous_Word(), U" to can will must could would should might ") &&
        Reported(result, U":3", 0, false))
        return true;

    // A word in -s after a preposition still waiting for its case.
    if (Last_Code() == U"90" && Ends_In(word, U"s")) {
        if (InList(Next_Word(), U" a an the ") && Previous_Target_Word() == U"to" &&
            Reported(result, U":3", 0, false))
            return true;
        if (Reported(result, U":1", 0, true)) return true;
        if (!Hit()) {
            Class_Lookup(U":1", 1);
            Undo_Above_2();
        }
        LookupWord = EnStage1.HyphenWord;
        if (Hit()) {
            Plural = 1;
            return Report_Handled(result);
        }
    }

    // Before "by" after an auxiliary only a noun reading stands.
    if (Last_Code() == U"95" && Next_Word() == U"by") {
        Class_Lookup(U":3");
        Undo_Above_2();
        if (Hit()) {
            Tense = 0;
            return Report_Handled(result);
        }
    }
    if (Ends_In(word, U"ed")) {
        Plain_Lookup(2);
        Undo_Unless_Class(3);
        if (Hit()) {
            Tense = 3;
            return Report_Handled(result);
        }
    }
    if (SourceIndex > 2 && Capitalised(SourceWord) && Reported(result, U":1", 0, true)) return true;
    if (Last_Codes(3) == U"030190" && Previous_Target_Word() == U"to" && Reported(result, U":3", 0, false))
        return true;
    if (Last_Codes(2) == U"0191") {
        Class_Lookup(U":5");
        Undo_Unless_Class(5);
        if (Hit()) return Report_Handled(result);
    }
    if (SourceIndex > 2 && ((!Previous_Word().empty() && InList(Previous_Word(), U" one no ")) ||
                            Right(Previous_Word(), 3) == U" no")) {
        Class_Lookup(U":1");
        Undo_Above_2();
        if (Hit()) return Report_Handled(result);
    }
    if (SourceIndex > 2 && Ends_In(word, U"s") &&
        (TagAt(TargetIndex - 1) == U"g1" || OriginalWordClass == 5 || InList(Previous_Word(), NumberWords))) {
        Class_Lookup(U":1", 1);
        Undo_Above_2();
        if (Hit()) {
            Plural = 1;
            return Report_Handled(result);
        }
    }
    if (SourceIndex > 2 && Ends_In(word, U"ed") &&
        InList(Previous_Word(), U" a an the some many much few ")) {
        Class_Lookup(U":3", 2);
        Undo_Unless_Class(3);
        if (!Hit()) {
            Class_Lookup(U":3", 1);
            Undo_Unless_Class(3);
        }
        if (Hit()) {
            Tense = 3;
            return Report_Handled(result);
        }
    }

    // The end: the last lookups with the noun preferred after an article,
    // "that" or a genitive, then stage 2.
    WordClass = 0;
    if (SourceIndex > 2 && InList(Previous_Word(), U" that a an the ")) {
        Noun_Preferred_Lookup(0);
        if (Hit_Below_3()) return Report_Handled(result);
    }
    if (SourceIndex > 2 && Ends_In(Previous_Word(), U"'s")) {
        Noun_Preferred_Lookup(1);
        if (Hit_Below_3()) return Report_Handled(result);
    }
    if (SourceIndex > 2 && Ends_In(word, U"s") &&
        InList(Previous_Word(), U" A An The a an the some many much ")) {
        Noun_Preferred_Lookup(1);
        if (Hit_Below_3()) {
            Plural = 1;
            return Report_Handled(result);
        }
        Withdraw_Standing_Hit();
    }
    En_Analyse_Stage_2();
    return true;
}

}  // namespace quorva
