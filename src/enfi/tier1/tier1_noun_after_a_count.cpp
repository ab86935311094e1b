// A noun right after a count above one stands in the partitive singular, as
// Finnish counts: "70 percent" is "70 prosenttia", "ten people" "kymmenen
// ihmistä", "18 feet" "18 jalkaa". The noun's English form is singular
// ("percent"), an irregular plural ("feet", "men") or a plural in "-s". After
// a preposition the noun takes the preposition's case instead.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/tier1/tier1_rules.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// English cardinals above one, and the words of large round numbers.
constexpr TextView kCountWords =
    U" two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
    U"seventeen eighteen nineteen twenty thirty forty fifty sixty seventy eighty ninety hundred thousand "
    U"million billion ";

// The slot before holds a count above one: digits other than "1" (a
// decimal counts: "1,5"), or the Finnish word of an English cardinal. A
// whole number of four digits from 1900 to 2099 is read as a year ("in 2016
// police said"), and an ordinal ("17.") counts nothing. The count may close
// a slot that an earlier rule joined ("korkea (18"): its last word counts.
bool Count_Above_One_Before() {
    Text number = Trim(T(-2));
    const size_t start = number.find_last_of(U" (");
    if (start != Text::npos) number = number.substr(start + 1);
    if (number.empty()) return false;
    if (In_List_Lower(S(-2), kCountWords)) return true;
    // The source word before is the count too, so the slot before is its
    // own (an article before the noun has none).
    if (!Is_Digit(Char_At(Trim(S(-2)), 1)) || number == U"1" || !Is_Digit(number.back())) return false;
    for (Char c : number)
        if (!Is_Digit(c) && c != U',') return false;
    const double value = Val(Replace(number, U",", U"."));
    return value > 0 && !(Len(number) == 4 && value >= 1900 && value <= 2099);
}

// Prepositions whose case the counted noun takes in the singular instead
// ("in 20 cities": 20 kaupungissa), by the rules of preposition phrases.
constexpr TextView kPrepositions =
    U" in into on at from to with without for by of about after before under over between among "
    U"through during within across against ";

// Words that may stand between a preposition and its count ("with his two
// brothers", "from a hundred metres", "to about 28.1 million").
constexpr TextView kBeforeCount =
    U" a the his her its their my our your some about around nearly almost over under than more less past "
    U"next "
    U"last first ";

// Auxiliaries and "be" forms, which an earlier reading may have left as nouns
// ("Three men are ..."), and the verbs of possession, whose owner the rules of
// possession put in the adessive ("140,000 people have": ihmisellä on).
constexpr TextView kNoCountedNoun =
    U" are is was were be been am have has had do does did will would can could may might must shall should ";

// A preposition opens the phrase of the count before the current word, or
// the phrase that the count follows within three words, whose case the
// count takes along ("in the evening 70 kilos": illassa 70 kilossa).
bool Count_After_Preposition() {
    long k = 4;
    while (SourceIndex > k && (Is_Digit(Char_At(Trim(S(-k)), 1)) || In_List_Lower(S(-k), kCountWords) ||
                               In_List_Lower(S(-k), kBeforeCount)))
        k += 2;
    for (long words = 0; words < 3 && SourceIndex > k; ++words, k += 2) {
        if (In_List_Lower(S(-k), kPrepositions)) return true;
        if (S(-k + 1) != U" ") return false;
    }
    return false;
}

}  // namespace

bool Tier1_Noun_After_A_Count() {
    if (WordClass != 1 || TargetIndex <= 2 || Gen(0) > 0 || S(-1) != U" " || Contains(T(0), U" ") ||
        T(0).empty() || S(0).empty() || !Is_Lower(S(0)[0]) || In_List_Lower(S(0), kNoCountedNoun) ||
        (S(1) == U" " && In_List_Lower(S(2), U" have has had ")) || !Count_Above_One_Before() ||
        Count_After_Preposition())
        return false;
    // A main sense that is a Finnish plural of its own (people: ihmiset) is
    // counted in its singular: kymmenen ihmistä, not "ihmisiä". A plural
    // without a singular headword ("housut") keeps its plural partitive.
    Text counted = T(0);
    Get_Finnish_Endings(1, counted);
    if (EndingsOfPlural) {
        const Text singular = Singular_Of_Nominative_Plural(counted);
        if (!singular.empty()) {
            counted = singular;
            Get_Finnish_Endings(1, counted);
        }
    }
    const Text partitive = Form_Or_Word(counted, 7);
    if (partitive.empty() || partitive == counted) return false;
    T(0) = partitive;
    Plural = 0;
    return Complete(U"01");
}

}  // namespace quorva
