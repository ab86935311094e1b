// An age in years: Finnish says "17 years old" as one adjective of the
// number and "vuotias" ("Hän on 17-vuotias"), as it says "a 17-year-old".
#include "enfi/tier1/tier1_rules.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

constexpr const char32_t* kAgeCountWords =
    U" one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
    U"seventeen eighteen nineteen twenty thirty forty fifty sixty seventy eighty ninety hundred ";

}  // namespace

bool Tier1_Age_In_Years() {
    if (!Lower_Is(SourceWord, U"old") || SourceIndex < 3 || S(-1) != U" ") return false;
    // A count in digits and its unit written as one word ("25-years old")
    // stand in one slot ("25-vuosi").
    const Text hyphened = LCase(S(-2));
    const long hyphen = InStr(hyphened, U"-");
    if (hyphen > 1 && InList(Mid(hyphened, hyphen + 1), U" year years ") &&
        Ends_In_Digit(Left(hyphened, hyphen - 1)) && Val(Left(hyphened, hyphen - 1)) > 0) {
        const Text count = Left(hyphened, hyphen - 1);
        if (TargetIndex <= 2 || !Starts_With(Trim(T(-2)), count + U"-vuo")) return false;
        Merge_Back(2, count + U"-vuotias");
        if (Len(ClassCodes) >= TargetIndex) Drop_Code_Chars(Len(ClassCodes) - TargetIndex + 1);
        WordClass = 5;
        return Complete(U"05");
    }
    if (SourceIndex < 5 || S(-3) != U" ") return false;
    const Text unit = LCase(S(-2));
    const Text& count = S(-4);
    if (!InList(unit, U" year years ")) return false;
    // A count in digits joins with a hyphen ("17-vuotias"), a count in words
    // is written as one word with it ("kaksivuotias").
    const bool digits = Val(count) > 0 && Ends_In_Digit(count);
    if (!digits && !In_List_Lower(count, kAgeCountWords)) return false;
    // The count and its unit in one slot ("17 vuotta") or in two.
    long back = 0;
    Text finnish;
    const Text joined = Trim(T(-2));
    const long blank = InStr(joined, U" ");
    if (TargetIndex > 2 && blank > 0 && Starts_With(Mid(joined, blank + 1), U"vuo")) {
        back = 2;
        finnish = Left(joined, blank - 1);
    } else if (TargetIndex > 4 && Starts_With(joined, U"vuo") && !Contains(Trim(T(-4)), U" ")) {
        back = 4;
        finnish = Trim(T(-4));
    } else {
        return false;
    }
    if (digits && finnish != count) return false;
    Merge_Back(back, digits ? count + U"-vuotias" : LCase(finnish) + U"vuotias");
    if (Len(ClassCodes) >= TargetIndex) Drop_Code_Chars(Len(ClassCodes) - TargetIndex + 1);
    WordClass = 5;
    return Complete(U"05");
}

}  // namespace quorva
