// The first analyses before the plain lookup: the English-source analysis,
// Finnish auxiliaries, two-part names, negation and "must"/"had to", English
// verbs after modals and past forms, verb phrases, English given names.
#include "analysis/analyse_rules.h"
#include "analysis/irregular_verb_list.h"
#include "dictionary/headword_index.h"
#include "dictionary/lookup.h"
#include "enfi/english_analysis/en_analyse_stage_1.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "on mentävä" is "must go", "oli mentävä" is "had to go": the participle's
// verb takes its own slot and the auxiliary's slot becomes the modal. True
// when the word is complete.
bool Translate_Must_Participle() {
    if (!InList(T(-1), U" is are was ")) return false;
    const TextView modal = T(-1) == U"was"sv ? U"had to" : U"must";
    Look_Up_Word(2, U"a");
    Look_Up_Wanted(2, U"", 0);
    Look_Up_Wanted(4, U"da", 0);
    Look_Up_Wanted(5, U"a", 0);
    Look_Up_Wanted(6, U"aa", 0);
    Look_Up_Wanted(6, U"taa", 0);
    if (Found() && WordClass == 3) {
        T(-2) = Text(modal);
        WordClass = 8;
        Set_Code_At(TargetIndex - 2, U"08");
        return true;
    }
    Undo_Hit();
    return false;
}

// An English word in -d read through its base form: a noun first, else a
// verb without "d", "ed" ("ied" as "y") or a doubled consonant and "ed". A
// verb found this way is a participle. True when a noun completed the word.
bool Find_English_Past_Form(AnalyseContext& ctx) {
    auto base_form = [&](TextView wanted, long cut, TextView ending, long accept_up_to, long accept_class) {
        if (Found()) return;
        LookupWord = ctx.SavedWord;
        Find_English_Base_Form(wanted, cut, ending);
        const bool accepted = accept_class != 0 ? WordClass == accept_class : WordClass <= accept_up_to;
        if (Found() && !accepted) Undo_Hit();
        if (!Found()) LookupWord = ctx.SavedWord;
    };
    base_form(U":1", 0, U"", 2, 0);
    if (Found()) return true;
    base_form(U":3", 1, U"", 0, 3);
    if (Ends_With(ctx.SavedWord, U"ied")) base_form(U":3", 1, U"y", 0, 3);
    base_form(U":3", 2, U"", 0, 3);
    base_form(U":3", 4, U"", 0, 3);
    if (Found()) Tense = 2;
    return false;
}

}  // namespace

AnalyseFlow First_Analyses(AnalyseContext& ctx) {
    if (LookupWord == U"jo"sv) {
        Emit(U"already", 8);
        return AnalyseFlow::End;
    }

    // The English-source analysis runs before the plain lookup; a verb it
    // finds may head a longer phrase, and keeps its tense and number. A word
    // of the user's own database is left to the plain lookup, which takes the
    // user's translation first (the analysis looks words up in the dictionary
    // index only).
    if (English_Source() && !Found() && !In_User_Database(LookupWord)) {
        En_Analyse_Stage_1(RuleFired);
        if (Found() && WordClass == 3) {
            const long tense = Tense;
            const long plural = Plural;
            // An irregular past or participle heads the phrases of its base
            // form ("ran out": run out).
            long at = Irregular_Past_At(LCase(Headword));
            if (at == 0) at = Irregular_Participle_At(LCase(Headword));
            const Text headword = Headword;
            // "ran out of the house" goes out of a place: no phrase.
            const bool out_of_a_place = LCase(S(2)) == U"out" && LCase(S(4)) == U"of" &&
                                        In_List_Lower(S(6), U" the a an his her their my your our its ");
            if (at > 0 && !out_of_a_place && !Irregular_Base_Form_At(at).empty()) {
                Headword = Irregular_Base_Form_At(at);
                Load_Index_Block(Headword);
            }
            LookupWord = Headword;
            Look_Up_Longest_Phrase(RuleFired);
            if (RuleFired == 0) Headword = headword;
            Tense = tense;
            Plural = plural;
        }
        if (Found()) return AnalyseFlow::End;
    }

    if (Finnish_Source() && RuleFired > 0 && InList(T(0), U" is are was were be been ")) {
        WordClass = 95;
        return AnalyseFlow::End;
    }
    // A verb in a long vowel after an adjective. A word of three letters is
    // a one-syllable word (maa, pää, jää) and no stem with an ending: "hyvä
    // maa" is good land, not the abbreviation "ma" with a vowel added.
    // Where the shorter stem is no verb but the whole word is, the whole word
    // is read ("hyvä tietää": good to know, not the partitive of "tie").
    if (Finnish_Source() && PrevWordClass == 5 && Len(LookupWord) > 3 && Ends_In_Long_A(LookupWord)) {
        Look_Up_Word(1, U"");
        if (Found() && WordClass != 3) {
            Undo_Hit();
            if (!Look_Up_Wanted(0, U"", 3)) Look_Up_Word(1, U"");
        }
        if (Found()) return AnalyseFlow::End;
    }
    // The first part of a two-part name: a capitalised word without a case
    // ending before another capitalised word that is not a number. The
    // ablative is such an ending as the others ("Tampereelta Helsinkiin":
    // from Tampere to Helsinki).
    if (Finnish_Source() && TargetIndex > 1 && Unchanged_By_Upper(SourceWord, 1) && S(1) == U" "sv &&
        !S(2).empty() && Unchanged_By_Upper(S(2), 1) && Numeric_Value(S(2)) == 0 &&
        !Last_Letters_In(LookupWord, 3, U" ssa ssä lla llä lle sta stä lta ltä ksi ")) {
        Emit(SourceWord, 2);
        return AnalyseFlow::End;
    }
    if (LookupWord == U"ei"sv) {
        Emit(U"no", 78);
        return AnalyseFlow::End;
    }
    if (LookupWord == U"ei ole"sv) {
        Emit(U"is not", 78);
        return AnalyseFlow::End;
    }
    if (!Found() && InList(LookupWord, U" sta stä ")) {
        Look_Up_Word(0, U"a");
        if (Found()) return AnalyseFlow::End;
    }
    if (Finnish_Source() && Last_Code() == U"95"sv && !Found() &&
        Last_Letters_In(LookupWord, 2, U" va vä ") && Translate_Must_Participle())
        return AnalyseFlow::End;

    // A verb after a modal.
    if (SourceIndex > 2 && InList(S(-2), U" will not could would should must ")) {
        const Text word = LookupWord;
        Find_English_Base_Form(U":3", 0, U"");
        if (Found() && WordClass == 3) {
            RuleFired = 2;
            return AnalyseFlow::End;
        }
        Undo_Hit();
        LookupWord = word;
    }

    ctx.SavedWord = LookupWord;
    if (English_Source() && !Found() && Ends_With(LookupWord, U"d") && Find_English_Past_Form(ctx))
        return AnalyseFlow::End;

    // A verb found so far may head a longer dictionary phrase.
    if (Found() && WordClass == 3) {
        if (Headword != SourceWord) LookupWord = Headword;
        Look_Up_Longest_Phrase(RuleFired);
        return AnalyseFlow::End;
    }
    if (Found()) return AnalyseFlow::End;

    Rederive_Word_Fully(ctx);

    if (English_Source() && In_Long_List(LookupWord, EnglishMaleNames)) {
        Emit(LookupWord, 2);
        RuleFired = 2;
        return AnalyseFlow::End;
    }
    if (English_Source() && In_Long_List(LookupWord, EnglishFemaleNames)) {
        Emit(LookupWord, 2);
        RuleFired = 2;
        return AnalyseFlow::End;
    }
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
