// A clause led by a word of time: the word is an adverbial of its own, said
// where it stands ("Kesällä lapset uivat": in the summer the children swim),
// never an owner or a subject; and "on" with an adjective of the weather or
// the temperature and no subject takes the dummy "it" ("Talvella on kylmä":
// in the winter it is cold, "On pimeää": it is dark).
#include "fien/stage01/time_adverbials.h"

#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr RuleList kSeasonAdessives = U" talvella kesällä keväällä syksyllä ";
constexpr RuleList kDayPartAdessives =
    U" aamulla illalla yöllä päivällä iltapäivällä aamupäivällä keskipäivällä keskiyöllä ";
constexpr RuleList kRecurringAdverbs =
    U" talvisin kesäisin keväisin syksyisin aamuisin iltaisin öisin päivisin arkisin viikonloppuisin "
    U"maanantaisin tiistaisin keskiviikkoisin torstaisin perjantaisin lauantaisin sunnuntaisin ";
constexpr RuleList kFrequencyWords = U" usein aina joskus harvoin yleensä tavallisesti toisinaan ";

// Words of time and place that may stand before the verb in a clause of its
// own.
constexpr RuleList kTimeAndPlaceAdverbs =
    U" ulkona sisällä täällä siellä tuolla nyt taas vielä yhä jo huomenna ylihuomenna eilen tänään usein "
    U"aina joskus harvoin yleensä kovaa kovasti paljon myöhemmin pian silloin sitten nykyään ";

// The words of the future that turn a present into "will".
constexpr RuleList kFutureTimeWords = U" huomenna ylihuomenna myöhemmin pian ";

// Words that open a clause of their own before the verb.
constexpr RuleList kOpenersBeforeTimeWords = U" ja mutta kun jos että koska vaikka ";

// The adjectives of the weather and the temperature, in the nominative and
// the partitive, that "on" takes with no subject.
constexpr RuleList kWeatherAdjectives =
    U" kylmä kylmää lämmin lämmintä kuuma kuumaa viileä viileää kolea koleaa pimeä pimeää valoisa "
    U"valoisaa hämärä hämärää aurinkoista pilvistä sateista tuulista sumuista kosteaa kuivaa helle "
    U"pakkasta liukasta ";

// Degree words that may stand between "on" and the adjective.
constexpr RuleList kWeatherDegreeWords =
    U" tosi todella hyvin kovin aika melko liian niin erittäin jo vielä ";

struct Weather_Be_Form {
    TextView finnish;  // the token, joined with "ei" where the joining gives one
    TextView english;
    TextView future;  // after a word of the future, or empty
};
constexpr Weather_Be_Form kWeatherBeForms[] = {
    {U"on", U"it is", U"it will be"},
    {U"oli", U"it was", U""},
    {U"ei ole", U"it is not", U"it will not be"},
    {U"ei ollut", U"it was not", U""},
    {U"ei oli", U"it was not", U""},
    {U"on ollut", U"it has been", U""},
    {U"oli ollut", U"it had been", U""},
};

// The first letters of the forms, as bits (c % 64): a word that begins with
// none of them is no form of the table.
constexpr uint64_t kWeatherBeFirstLetters = [] {
    uint64_t bits = 0;
    for (const Weather_Be_Form& row : kWeatherBeForms)
        bits |= uint64_t{1} << (row.finnish[0] % 64);
    return bits;
}();

// The clause ends after the word at source slot `k`: a mark follows it, or
// nothing, or a word that opens a clause of its own.
bool Clause_Ends_After(long k) {
    if (S(k + 1) != U" "sv || S(k + 2).empty()) return true;
    return In_List_Lower(S(k + 2), U" mutta koska kun että eikä jos vaikka ");
}

}  // namespace

bool Is_Time_Adverbial(TextView word) {
    const LowerCaseWord lower(word);
    return InList(lower, kSeasonAdessives) || InList(lower, kDayPartAdessives) ||
           InList(lower, kRecurringAdverbs);
}

bool Is_Habitual_Time_Word(TextView word) {
    const LowerCaseWord lower(word);
    return InList(lower, kSeasonAdessives) || InList(lower, kRecurringAdverbs) ||
           InList(lower, kFrequencyWords);
}

bool Only_Time_And_Place_Before(long first, TextView place_endings, bool& future, bool& habitual) {
    future = false;
    habitual = false;
    for (long k = first; k >= 1; k -= 2) {
        if (!Trim(SourceWords[k + 1]).empty()) return true;
        const Text word = LCase(SourceWords[k]);
        if (InList(word, kOpenersBeforeTimeWords)) return true;
        if (InList(word, kFutureTimeWords)) future = true;
        if (Is_Habitual_Time_Word(word)) habitual = true;
        if (InList(word, kTimeAndPlaceAdverbs) || Is_Time_Adverbial(word)) continue;
        if (!place_endings.empty() && Len(word) > 4 && Ends_In(word, 3, place_endings)) continue;
        return false;
    }
    return true;
}

bool Time_Adverbial_Opening() {
    // The phrase lists give each word its English ("in the winter"); left to
    // the rules of prepositional phrases it would wait for a noun to follow
    // it, and the noun would go before it.
    if (WordClass != 9 || !PendingWord.empty() || !Has_Blank(T(0)) || !Is_Time_Adverbial(S(0))) return false;
    return Complete(U"88");
}

bool Weather_Adjective_Subject() {
    if (S(0).empty() || !((kWeatherBeFirstLetters >> (LCase_Char(S(0)[0]) % 64)) & 1)) return false;
    const Weather_Be_Form* form = nullptr;
    for (const Weather_Be_Form& row : kWeatherBeForms)
        if (Lower_Is(S(0), row.finnish)) form = &row;
    if (form == nullptr || S(1) != U" "sv) return false;
    long adjective = 2;
    if (S(3) == U" "sv && In_List_Lower(S(2), kWeatherDegreeWords)) adjective = 4;
    if (!In_List_Lower(S(adjective), kWeatherAdjectives) || !Clause_Ends_After(adjective)) return false;
    bool future = false, habitual = false;
    // A place in a case keeps the order of the rules of places: "Suomessa on
    // kylmä" it is cold in Finland.
    if (!Only_Time_And_Place_Before(SourceIndex - 2, U"", future, habitual)) return false;
    T(0) = Text(future && !form->future.empty() ? form->future : form->english);
    PendingWord.clear();
    return Complete(U"03");
}

}  // namespace quorva
