// "mielestä" with a possessive suffix is "in one's opinion", the suffix
// naming the owner: "mielestäni" in my opinion, "mielestäsi" and
// "mielestänne" in your opinion, "mielestämme" in our opinion. A genitive
// pronoun before it ("meidän mielestämme") names the same owner again, and
// "omasta" before it is "own" ("omasta mielestäni": in my own opinion); both
// go into the one phrase. Read by its parts, the word was "from your mind"
// and "omasta" "from own".
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Opinion_Suffix_Owner {
    TextView suffix;  // after "mielestä"
    TextView owner;   // empty: a third person, the owner read from the clause
};

constexpr Opinion_Suffix_Owner kSuffixOwners[] = {
    {U"ni", U"my"}, {U"si", U"your"}, {U"mme", U"our"}, {U"nne", U"your"}, {U"än", U""}, {U"nsä", U""},
};

struct Owner_Of_Genitive {
    TextView genitive;
    TextView owner;
};

constexpr Owner_Of_Genitive kGenitiveOwners[] = {
    {U"minun", U"my"},   {U"sinun", U"your"},  {U"hänen", U"his"},
    {U"meidän", U"our"}, {U"teidän", U"your"}, {U"heidän", U"their"},
};

}  // namespace

bool Opinion_Of_Person_Suffix() {
    if (SourceWord.size() < 10 || (SourceWord[0] != U'm' && SourceWord[0] != U'M')) return false;
    if (!Starts_With_Lower(SourceWord, U"mielestä")) return false;
    const Text lower = LCase(SourceWord);
    const Text suffix = Mid(lower, 9);
    const Opinion_Suffix_Owner* row = nullptr;
    for (const Opinion_Suffix_Owner& r : kSuffixOwners)
        if (suffix == r.suffix) row = &r;
    if (row == nullptr) return false;
    Text owner(row->owner);
    long width = 0;
    // A genitive pronoun right before: "meidän mielestämme", "hänen mielestään".
    if (TargetIndex > 2 && Is_Word(S(-1), U" "sv)) {
        for (const Owner_Of_Genitive& g : kGenitiveOwners)
            if (Lower_Is(S(-2), g.genitive)) {
                if (owner.empty()) owner = Text(g.owner);
                width = 2;
            }
    }
    // "omasta" before the pronoun or the word: "in my own opinion".
    const bool own =
        TargetIndex > width + 2 && Is_Word(S(-width - 1), U" "sv) && Lower_Is(S(-width - 2), U"omasta");
    if (own) width += 2;
    // A third person alone is left to the owner rule of "one's opinion".
    if (owner.empty() && width == 0) return false;
    if (owner.empty()) owner = Subject_Owner_Word();
    Text phrase = U"in " + owner + (own ? U" own" : U"") + U" opinion";
    if (SourceIndex - width == 1) Upper_Char(phrase, 1);
    PendingWord.clear();
    if (width > 0)
        Merge_Back(width, phrase);
    else
        T(0) = phrase;
    Gen(0) = 0;
    Set_Tag_At(TargetIndex, U"  ");
    return Complete(U"88");
}

}  // namespace quorva
