// First names and surnames: a first name gives the subject's possessive
// pronoun, and names spelled like ordinary Finnish words are kept as names
// before a lookup can read them as those words.
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "enfi/shared/clock_hour.h"
#include "enfi/shared/english_source_words.h"
#include "fianalyser/special_words/list_entry_gate.h"
#include "lexicon/names_config.h"
#include "lexicon/word_tables.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

AnalyseFlow Name_Gender_And_Kept_Names(AnalyseContext&) {
    const Text& token = S(0);
    // The name lists are lower case; a name in both lists ends as "her".
    // Every word is asked, and most are turned away by the gates.
    const LowerCaseWord lower(token);
    const ListEntryGate::Shape shape = ListEntryGate::Shape_Of(lower);
    if (MaleNameGate.May_Hold(MaleNames, shape) && In_Long_List(lower, MaleNames)) PossessivePronoun = U"his";
    if (FemaleNameGate.May_Hold(FemaleNames, shape) && In_Long_List(lower, FemaleNames))
        PossessivePronoun = U"her";

    if (token == AdjectiveFemaleName) {
        Emit(LCase(token), 2);
        return AnalyseFlow::End;
    }
    if (token == U"Ankara"sv) {
        Emit(U"Ankara", 2);
        return AnalyseFlow::End;
    }
    if (token == U"Ankaran"sv) {
        Emit(U"Ankara", 2);
        Gen(0) = 1;
        return AnalyseFlow::End;
    }
    if (token == AdverbMaleName) {
        Emit(token, 2);
        return AnalyseFlow::End;
    }
    return AnalyseFlow::GoOn;
}

AnalyseFlow Fixed_Names_And_Capitals(AnalyseContext& ctx) {
    const Text& token = S(0);
    // A country or a union written as its capitals, before a noun, is the
    // noun's owner ("US families", "UN troops"): it reads as the name's
    // English genitive, which the genitive rules put into the Finnish one
    // (Yhdysvaltain perheet, YK:n joukot).
    if (English_Source()) {
        static constexpr TextView kOwnersInCapitals[][2] = {
            {U"US", U"USA's"},  {U"United States", U"USA's"},
            {U"USA", U"USA's"}, {U"UK", U"Britain's"},
            {U"UN", U"UN's"},   {U"EU", U"EU's"},
        };
        for (const auto& owner : kOwnersInCapitals) {
            if (token != owner[0]) continue;
            if (!Next_Word_Is_Noun_Headword()) break;
            S(0) = owner[1];
            Rederive_Word_Fully(ctx);
            return AnalyseFlow::GoOn;
        }
    }
    if (token == U"PM"sv) {
        Emit(U"pääministeri", 2);
        return AnalyseFlow::End;
    }
    if (token == NounSurname) {
        Emit(token, 2);
        return AnalyseFlow::End;
    }
    if (token == U"patient's"sv) {
        Emit(U"potilas", 1);
        Gen(0) = 1;
        return AnalyseFlow::End;
    }
    if (token == NounSurnameGenitive) {
        Emit(Left(token, Len(token) - 1), 2);
        Gen(0) = 1;
        return AnalyseFlow::End;
    }
    if (token == NounSurname2 || (token == NounSurname3 && TargetIndex > 1) || token == FourLetterSurname) {
        Emit(token, 2);
        return AnalyseFlow::End;
    }
    if (SourceWord == U"EV"sv) {
        Emit(U"sähköauto", 1);
        return AnalyseFlow::End;
    }
    // A token without lower-case letters (capitals, digits, signs) is copied
    // as a name; "I" is a word. An English number is written the Finnish way
    // ("3,000": 3000, "3.5": 3,5), and before "am" or "pm" it is the time of
    // day, which takes that word along, as it takes "o'clock".
    if (LookupWord != U"i"sv && Equals_Upper_Of(token, LookupWord)) {
        if (English_Source() && !token.empty() && Is_Digit(token.back())) {
            const Text after = S(1) == U" "sv ? LCase(S(2)) : Text();
            const Text number = Finnish_Number_Text(token, LCase(S(-2)), after);
            if (Starts_With(number, U"kello "sv)) {
                // "at" has no place before "kello".
                if (TargetIndex > 1 && Lower_Is(T(-1), U"at")) {
                    T(-1).clear();
                    Set_Code_At(TargetIndex - 1, U"99");
                }
                Emit(number, 8);
                // The source word no longer reads as a capital to the rules.
                if (InList(after, U" am pm ") || Is_O_Clock(after))
                    SourceIndex += 2;
                else
                    S(0) = number;
                return AnalyseFlow::End;
            }
            Emit(number, 2);
            return AnalyseFlow::End;
        }
        if (Finnish_Source() && !token.empty() && Is_Digit(token.back())) {
            // A span in figures ("3 viikkoa sitten") ends on a word in
            // lower case, which the rules after read as the word.
            if (Time_Expression()) {
                SourceToken = S(0);
                SourceWord = S(0);
                return AnalyseFlow::End;
            }
            Emit(Finnish_Number_In_English(token), 2);
            return AnalyseFlow::End;
        }
        Emit(token, 2);
        return AnalyseFlow::End;
    }
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
