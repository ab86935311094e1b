// A day and a month: Finnish writes the day as an ordinal before the month
// in the partitive, with no preposition ("on the 17th of May", "on 17 May",
// "on May 17": 17. toukokuuta; "the sixth of December": 6. joulukuuta).
#include <iterator>

#include "enfi/tier1/tier1_rules.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

constexpr const char32_t* kFinnishMonths =
    U" tammikuu helmikuu maaliskuu huhtikuu toukokuu kesäkuu heinäkuu elokuu syyskuu lokakuu "
    U"marraskuu joulukuu ";

// A day of a month in digits, as the source wrote it ("17") or as an
// ordinal already made Finnish ("17."): the digits, else "".
Text Day_Of(const Text& word) {
    Text digits = Ends_With(word, U".") ? Left(word, Len(word) - 1) : word;
    if (digits.empty() || Len(digits) > 2) return Text();
    for (const Char c : digits)
        if (c < U'0' || c > U'9') return Text();
    const double day = Val(digits);
    return day >= 1 && day <= 31 ? digits : Text();
}

// A day of a month written as an English ordinal word ("the sixth of
// December"): its digits, else "".
Text Day_Of_Ordinal_Word(const Text& word) {
    static constexpr const char32_t* kOrdinals[] = {
        U"first",        U"second",         U"third",         U"fourth",        U"fifth",
        U"sixth",        U"seventh",        U"eighth",        U"ninth",         U"tenth",
        U"eleventh",     U"twelfth",        U"thirteenth",    U"fourteenth",    U"fifteenth",
        U"sixteenth",    U"seventeenth",    U"eighteenth",    U"nineteenth",    U"twentieth",
        U"twenty-first", U"twenty-second",  U"twenty-third",  U"twenty-fourth", U"twenty-fifth",
        U"twenty-sixth", U"twenty-seventh", U"twenty-eighth", U"twenty-ninth",  U"thirtieth",
        U"thirty-first"};
    const Text lowered = LCase(word);
    for (size_t k = 0; k < std::size(kOrdinals); ++k) {
        if (lowered != kOrdinals[k]) continue;
        const size_t day = k + 1;
        Text digits;
        if (day >= 10) digits += static_cast<Char>(U'0' + day / 10);
        digits += static_cast<Char>(U'0' + day % 10);
        return digits;
    }
    return Text();
}

// A month after "by", with or without its year, is the time limit: the
// illative and "mennessä" ("by May 2017": toukokuuhun 2017 mennessä).
bool By_Month() {
    if (TargetIndex <= 2 || S(-1) != U" " || !Lower_Is(S(-2), U"by") || Trim(T(-2)) != U"by") return false;
    Text limit = T(0) + U"hun";
    if (S(1) == U" " && Len(S(2)) == 4 && Val(S(2)) >= 1000) {
        limit += U" " + S(2);
        Consume(2);
    }
    Merge_Back(2, limit + U" mennessä");
    if (Len(ClassCodes) >= TargetIndex) Drop_Code_Chars(Len(ClassCodes) - TargetIndex + 1);
    return Complete(U"01");
}

}  // namespace

bool Tier1_Day_And_Month() {
    if (WordClass != 1 || !InList(T(0), kFinnishMonths)) return false;
    // The day before the month, right before it or before "of"; else the
    // day after it ("May 17").
    long back = 0;
    Text day;
    if (TargetIndex > 2 && S(-1) == U" " && !(day = Day_Of(Trim(T(-2)))).empty()) {
        back = 2;
    } else if (TargetIndex > 4 && Lower_Is(S(-2), U"of") && (Trim(T(-2)).empty() || Lower_Is(T(-2), U"of")) &&
               !(day = Day_Of(Trim(T(-4)))).empty()) {
        back = 4;
    } else if (TargetIndex > 4 && In_List_Lower(S(-2), U" of from ") &&
               (Trim(T(-2)).empty() || In_List_Lower(T(-2), U" of from ")) &&
               !(day = Day_Of_Ordinal_Word(S(-4))).empty() &&
               !In_List_Lower(Trim(T(-4)), U" on oli ensiksi toiseksi ")) {
        // An ordinal word has had its "of" read as "from" ("sixth of"). As
        // the subject or predicate it stays a word ("Today is the sixth of
        // December": kuudes joulukuuta); after a preposition, whose case
        // it took, the date is written in digits (6. joulukuuta).
        back = 4;
        const bool after_preposition = SourceIndex > 6 && In_List_Lower(S(-6), U" the ") &&
                                       In_List_Lower(S(-8), U" on by from until till since before after ");
        if (!after_preposition && !Trim(T(-4)).empty() && Val(T(-4)) == 0) day = T(-4);
    } else if (S(1) == U" " && !(day = Day_Of(S(2))).empty() && !Ends_With(S(2), U".") && S(3) != U":") {
        Consume(2);
    } else {
        return By_Month();
    }
    // The English preposition before the date, still untranslated, says
    // nothing of its own.
    if (TargetIndex - back > 2 && InList(Trim(T(-back - 2)), U" on On in In ")) back += 2;
    const Text date = day + (Val(day) > 0 ? U". " : U" ") + T(0) + U"ta";
    if (back > 0)
        Merge_Back(back, date);
    else
        T(0) = date;
    if (Len(ClassCodes) >= TargetIndex) Drop_Code_Chars(Len(ClassCodes) - TargetIndex + 1);
    return Complete(U"01");
}

}  // namespace quorva
