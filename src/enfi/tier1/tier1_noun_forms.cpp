// The case forms that an English construction demands of a Finnish noun: the
// genitive at a slot, the genitive after a -minen noun, the partitive plural,
// the adessive owner of has/have/had, and the -lainen compound.
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier1/tier1_routines.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// Declines `word` in mode 1 and makes it form k (as it stands when the form
// cannot be built).
void Make_Noun_Form(Text& word, long k) {
    Get_Finnish_Endings(1, word);
    Finnish_Form(word, k, word);
}

// The slot of the auxiliary that the caller found: right before the current word or
// one word earlier; any other trail falls back to the first auxiliary.
long Possession_Auxiliary_Slot() {
    if (CodeAt(TargetIndex - 2) == U"95") return TargetIndex - 2;
    if (CodeAt(TargetIndex - 4) == U"95") return TargetIndex - 4;
    return Find_Code(U"95");
}

// The -lainen adjective with a case ending, and the stem it takes in a compound.
struct LainenRow {
    const char32_t* ending;
    const char32_t* stem;
};
constexpr LainenRow kLainenRows[] = {
    {U"laineniksi", U"lais"}, {U"läineniksi", U"läis"}, {U"lainenissa", U"lais"}, {U"läinenissä", U"läis"},
    {U"lainenista", U"lais"}, {U"läinenistä", U"läis"}, {U"lainenille", U"lais"}, {U"läinenille", U"läis"},
};

}  // namespace

void Make_Genitive_At(long& slot) {
    Text& word = TargetWords[slot];
    // An adverb in -sti has no genitive.
    if (Right(word, 3) == U"sti" && WordClass == 5) return;
    Make_Noun_Form(word, Plural + 1);
    Set_Tag_At(slot, Plural > 0 ? U"pl" : U"g1");
}

void Make_Minen_Genitive() {
    Make_Noun_Form(T(0), Plural + 1);
    // After a noun that follows the -minen noun: one slot with that noun.
    if (CodesEnd(U"0101") && TagAt(TargetIndex - 4) == U"ng") {
        Merge_Back(2, T(-2) + U" " + T(0));
        return;
    }
    if (CodesEnd(U"01") && TagAt(TargetIndex - 2) == U"ng") {
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"g1");
    }
}

void Make_Partitive_Plural() {
    if (Plural > 0) Make_Noun_Form(T(0), 4);
    // The English word's capital carries over, for singular words too.
    if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
}

long Form_After_Quantity(long back) {
    const Text& number = T(-back);
    const Text& source = S(-back);
    if (!number.empty() && InStr(number, U" ") == 0 && Val(number) > 0) {
        // "1" counts one thing and an ordinal ("17.") counts nothing: the noun
        // stays as it is; a decimal or anything above one takes the
        // partitive singular, as Finnish does.
        if (number == U"1" || Right(number, 1) == U".") return 0;
        return 7;
    }
    // A number joined to its adjective ("2 uutta") still counts the noun.
    const long blank = InStr(number, U" ");
    if (blank > 1 && TagAt(TargetIndex - back) == U"pl" && InStr(Mid(number, blank + 1), U" ") == 0) {
        const Text count = Left(number, blank - 1);
        if (Val(count) > 1 && Right(count, 1) != U".") return 7;
    }
    if (Lower_Is(source, U"one")) return 0;
    if (In_List_Lower(
            source,
            U" two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
            U"sixteen seventeen eighteen nineteen twenty thirty forty fifty sixty seventy eighty "
            U"ninety hundred thousand million billion "))
        return 7;
    return 4;
}

void Make_Adessive_Possession() {
    RuleFired = 0;
    const long p = Possession_Auxiliary_Slot();
    if (p > 0) TargetWords[p] = TargetWords[p] == U"had" ? U"oli" : U"on";
    // The owner takes "lla" or "llä" on its singular stem, by the vowel of
    // its partitive plural or, for a word without endings, by its own vowels.
    if (p > 2) {
        Text& owner = TargetWords[p - 2];
        Get_Finnish_Endings(1, owner);
        Text vowel = Right(FinnishEndings[4], 1);
        if (vowel.empty())
            vowel = InStr(owner, U"ä") || InStr(owner, U"ö") || InStr(owner, U"y") ? U"ä" : U"a";
        if (EndingCut <= Len(owner))
            owner = Left(owner, Len(owner) - EndingCut) + FinnishEndings[5] + U"ll" + vowel;
    }
    // A plural thing owned takes the partitive plural.
    if (Plural > 0) Make_Noun_Form(T(0), 4);
    Set_Code_At(p, U"88");
    Append_Code(U"88");
    RuleFired = 1;
}

void Join_Lainen_Compound() {
    for (const LainenRow& row : kLainenRows) {
        if (Right(T(-2), 10) != row.ending) continue;
        Merge_Back(2, Replace(T(-2), row.ending, row.stem) + T(0));
        Drop_Code_Chars(2);
        return;
    }
}

}  // namespace quorva
