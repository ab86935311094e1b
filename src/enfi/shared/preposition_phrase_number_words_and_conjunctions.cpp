// Number words after a noun, capitalised words that end in a consonant, and
// a noun right after the preposition with "or" and "and" after it.
#include "enfi/declension/acronym_endings.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/preposition_phrase_steps.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

constexpr TextView kVowels = U"aeiouyäö";

// Upper-case vowels count as consonants here: "EU" takes "EUissa". A
// number or an ordinal ("2016", "3.") ends in no letter at all: it takes
// its ending after a colon, not an "i".
bool Ends_In_Consonant(const Text& word) {
    if (word.empty() || Is_Digit(word.back()) || word.back() == U'.') return false;
    return !Contains(kVowels, Right(word, 1));
}

// A capitalised English word that the dictionary translated into a Finnish
// common noun ("Court of Appeal": Tuomioistuin) is no name: it takes the
// noun's own case forms (tuomioistuimella), not a name's "i".
bool Translated_Into_A_Noun(const Text& word) {
    return !Same_Lower(word, SourceWord) && Contains(Finnish_Headword_Classes(LCase(word)), U"1");
}

}  // namespace

bool Phrase_Number_Words_And_Conjunctions(PrepositionPhrase& phrase) {
    // A word that begins with a number takes the ending after a colon and
    // joins the noun before it ("12a:ssa"). A count with its noun ("35
    // prosenttia") or a number joined by a hyphen to a word ("1990-luku") is
    // declined as the word it ends in, in the singular after the count:
    // "35 prosentilla", "1990-luvulla".
    if (Val(T(0)) > 0 && CodesEnd(U"01")) {
        const Text word = Trim(T(0));
        const long hyphen = InStrRev(word, U"-");
        const bool ends_in_word =
            Contains(word, U" ") || (hyphen > 1 && hyphen < Len(word) && !Is_Digit(word[hyphen]));
        Text stem;
        if (ends_in_word && !phrase.CaseEnding.empty()) {
            Text last = Mid(word, InStrRev(word, U" ") + 1);
            Get_Finnish_Endings(1, last);
            // The essive takes the strong stem: "30 prosenttina".
            const bool essive = phrase.CaseEnding == U"na" || phrase.CaseEnding == U"nä";
            const bool made = essive ? Possessive_Stem(last, stem) : Finnish_Form(last, 5, stem);
            if (made && !stem.empty() && !Contains(stem, U":")) {
                // The ending takes the harmony of that word ("20 kilometrillä").
                const bool back = Last_Harmony_Vowel_Back(last) && !Ends_In_Front_Last_Part(last);
                const Text ending =
                    back ? Replace(phrase.CaseEnding, U"ä", U"a") : Replace(phrase.CaseEnding, U"a", U"ä");
                T(0) = Left(word, InStrRev(word, U" ")) + stem + ending;
                Join_Into_Previous();
                RuleFired = 1;
                return true;
            }
        }
        T(0) = word + U":" + phrase.CaseEnding;
        Join_Into_Previous();
        RuleFired = 1;
        return true;
    }

    // An acronym takes its ending after a colon ("USA:ssa", "BBC:lle").
    if (CodesEnd(U"90") && WordClass < 3 && Is_Acronym_Word(T(0)) && T(0) == SourceWord) {
        if (!phrase.IllativeFormed) T(0) = Acronym_With_Ending(phrase);
        if (No_Further_Word()) Empty_Preposition(phrase);
        Append_Code(U"01");
        RuleFired = 1;
        return true;
    }

    // A capitalised word ending in a consonant takes "i" before the ending;
    // a name that has just taken its illative ("Helsinkiin") takes nothing
    // more, and a name in the nominative plural ("Yhdysvallat") takes the
    // plural forms of its table.
    if (CodesEnd(U"90") && WordClass < 3 && Ends_In_Consonant(T(0)) && Capital_First(S(0)) &&
        !EndingsOfPlural && !Translated_Into_A_Noun(T(0))) {
        if (No_Further_Word()) Empty_Preposition(phrase);
        if (!phrase.IllativeFormed) T(0) = T(0) + U"i" + phrase.CaseEnding;
        Append_Code(U"01");
        RuleFired = 1;
        return true;
    }

    // A noun right after the preposition takes its case form; "or" and
    // "and" after it are taken along, and the preposition stays while words
    // follow, so that the next noun takes the same case.
    if (CodesEnd(U"90") && WordClass < 3) {
        Take_Form(T(0), Stem_Slot());
        Append_Code(U"01");
        if (S(2) == U"or") {
            T(0) += U" tai";
            SourceIndex += 2;
        }
        if (S(2) == U"and") {
            T(0) += U" ja";
            SourceIndex += 2;
        }
        if (No_Further_Word()) Empty_Preposition(phrase);
        RuleFired = 1;
        return true;
    }

    // The same after the preposition and a noun: the word joins the noun.
    if (CodesEnd(U"9001") && WordClass < 3 && Ends_In_Consonant(T(0)) && Capital_First(S(0)) &&
        !EndingsOfPlural && !Translated_Into_A_Noun(T(0))) {
        if (phrase.CaseEnding.empty() && T(-4) == U"to") phrase.CaseEnding = U"lle";
        if (No_Further_Word()) Empty_Preposition(phrase);
        if (phrase.IllativeFormed)
            T(-2) = T(-2) + U" " + T(0);
        else
            T(-2) = T(-2) + U" " + T(0) + U"i" + phrase.CaseEnding;
        TargetIndex -= 2;
        RuleFired = 1;
        return true;
    }
    return false;
}

}  // namespace quorva
