// Numbers in digits after a preposition, and adjectives in -inen that agree
// with the noun after them in the genitive-stem form.
#include "enfi/declension/case_ending.h"
#include "enfi/shared/preposition_phrase_steps.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// Words after a number that end its phrase: the number is the head and
// takes the ending itself ("40:een", "vuonna 2014"). No noun after a count
// starts with an article or a determiner, and "onwards" closes a time
// ("from 2018 the rules", "from 2018 onwards": "2018:sta").
constexpr TextView kAfterNumberPhrase =
    U" and or but in on at to from with by for of than as when while because if after before since until "
    U"that which who where ja tai the a an this these those its his her their our my your onwards onward "
    U"forwards forward ";

bool Number_Ends_Phrase() {
    if (S(1) != U" ") return true;
    const Text next = S(2);
    if (next.empty()) return true;
    const Char first = next[0];
    if (Is_Digit(first) || UCase_Char(first) == first) return true;
    return In_List_Lower(next, kAfterNumberPhrase);
}

// The last number word as Finnish reads a number in digits: its vowel
// harmony and its illative ending (5: viisi, viiteen; 40: -kymmentä,
// -kymmeneen; 100: sata, sataan).
struct NumberReading {
    bool front;
    const char32_t* illative;
};

NumberReading Read_Number(const Text& number) {
    Text digits;
    for (Char c : number) {
        if (Is_Digit(c))
            digits += c;
        else if (c == U',' || c == U'.')
            digits.clear();  // the decimals are read last
    }
    static constexpr NumberReading kDigits[] = {
        {false, U"aan"}, {true, U"een"},  {false, U"een"}, {true, U"een"},  {true, U"ään"},
        {true, U"een"},  {false, U"een"}, {true, U"ään"},  {false, U"aan"}, {true, U"ään"}};
    long zeros = 0;
    for (long i = Len(digits); i >= 1 && digits[i - 1] == U'0'; --i)
        ++zeros;
    if (digits.empty() || zeros == Len(digits)) return kDigits[0];
    if (zeros == 0) return kDigits[digits.back() - U'0'];
    if (zeros == 1) return {true, U"een"};   // kymmenen
    if (zeros == 2) return {false, U"aan"};  // sata
    if (zeros < 6) return {false, U"een"};   // tuhat: tuhanteen
    return {false, U"aan"};                  // miljoona
}

// The phrase closes at the current word: the preposition's slot empties.
bool Close_At_Number(const PrepositionPhrase& phrase) {
    RuleFired = 2;
    if (CodesEnd(U"90")) {
        Set_Code_At(TargetIndex - 2, U"88");
        Empty_Preposition(phrase);
        Append_Code(U"88");
    } else {
        Append_Code(U"05");
    }
    return true;
}

}  // namespace

bool Phrase_Numbers_And_Agreeing_Adjectives(PrepositionPhrase& phrase) {
    if (!T(0).empty() && InStr(U"0123456789", Right(T(0), 1)) > 0) {
        const Text preposition = TargetWords[phrase.PrepSlot];
        // A time of day: "kello" says "at", also where "at" after a form of
        // "be" reads as "on" ("is at 10 o'clock").
        if (Starts_With_Lower(T(0), U"kello ")) {
            T(0) = U"kello" + Mid(T(0), 6);
            if (preposition == U"at" || preposition == U"on") return Close_At_Number(phrase);
            Append_Code(U"05");
            RuleFired = 2;
            return true;
        }
        // A count before its noun stays as it is; the noun takes the case.
        if (!Number_Ends_Phrase() || !CodesEnd(U"90")) {
            Append_Code(U"05");
            RuleFired = 2;
            return true;
        }
        // A whole hour after "at" is the time of day.
        if (preposition == U"at" && Len(T(0)) <= 2 && Val(T(0)) >= 1 && Val(T(0)) <= 24) {
            T(0) = U"kello " + T(0);
            return Close_At_Number(phrase);
        }
        // A year after "in" is "vuonna" and the year.
        if (preposition == U"in" && Len(T(0)) == 4 && Val(T(0)) >= 1000 && Val(T(0)) <= 2100) {
            T(0) = U"vuonna " + T(0);
            return Close_At_Number(phrase);
        }
        // The number itself takes the ending after a colon ("1995:ssä",
        // "40:een"), in the harmony of the number as it is read.
        Text ending;
        Text copy = T(0);
        Text unused_suffix;
        Get_Case_Ending(copy, ending, phrase.PrepSlot, unused_suffix);
        const NumberReading reading = Read_Number(T(0));
        if (preposition == U"to" && ending == U"lle")
            ending = reading.illative;
        else
            ending = reading.front ? Replace(ending, U"a", U"ä") : Replace(ending, U"ä", U"a");
        if (ending.empty()) return Close_At_Number(phrase);
        T(0) += U":" + ending;
        return Close_At_Number(phrase);
    }

    if (WordClass != 5) return false;
    // An adjective in -inen before its noun (a lower-case word that is no
    // function word) takes the noun's case as any adjective does, by the
    // steps that follow ("punaisista autoista", "kansainvälisestä
    // tilanteesta"); the genitive stem alone is no case form.
    if (S(1) == U" " && !S(2).empty() && Is_Letter(S(2)[0]) && LCase_Char(S(2)[0]) == S(2)[0] &&
        !InList(S(2),
                U" this that these those the a an and or but of to in on at for with by from as than is are "
                U"was were ") &&
        Ends_With(T(0), U"inen"))
        return false;
    // The adjective stands before its noun in the form the noun's case
    // builds on: "suomalaisen", "kielellisen".
    bool agreed = false;
    if (Ends_With(T(0), U"ainen")) {
        T(0) = Replace(T(0), U"ainen", U"aisen");
        agreed = true;
    }
    if (Ends_With(T(0), U"äinen")) {
        T(0) = Replace(T(0), U"äinen", U"äisen");
        agreed = true;
    }
    if (Ends_With(T(0), U"linen")) {
        T(0) = Replace(T(0), U"linen", U"lisen");
        agreed = true;
    }
    // Only this word's own agreement completes it; a flag left from an
    // earlier word does not.
    if (agreed) {
        RuleFired = 2;
        Append_Code(U"05");
        return true;
    }
    return false;
}

}  // namespace quorva
