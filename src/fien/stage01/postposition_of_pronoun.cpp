// A postposition whose person is a possessive suffix ("hänen mukaansa",
// "meidän kanssamme", "kanssani") is the English preposition with the object
// pronoun of that person: "according to him", "with us", "with me". The
// genitive pronoun before it, which Finnish may leave out, names the person
// of a third person suffix; without it the suffix points back to the subject
// ("Hän otti lapset mukaansa": with him). Read word by word, the genitive
// pronoun stood as an owner with nothing to own ("His with").
#include <algorithm>
#include <array>
#include <iterator>

#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Pronoun_Postposition {
    TextView stem;     // the postposition as the suffix is added to it
    TextView english;  // "@" stands for the object pronoun, "#" for the owner word
    TextView alone;    // the English without the genitive pronoun, when it differs
    // The form is this postposition only after a genitive pronoun: alone it is
    // another word ("puolestaan": in turn, "sijaansa": to its place) or a
    // phrase with its verb ("jättää jälkeensä": leave behind).
    bool after_pronoun_only;
    // The stem ends in the long vowel of an illative-like postposition
    // (mukaan, jälkeen): its third person takes -nsa only, since the stem with
    // "n" is the bare postposition.
    bool long_vowel_stem;
};

constexpr Pronoun_Postposition kPostpositions[] = {
    {U"mukaa", U"according to @", U"with @", false, true},
    {U"kanssa", U"with @", {}, false, false},
    {U"mukana", U"with @", {}, false, false},
    {U"luona", U"with @", {}, false, false},
    {U"luokse", U"to @", {}, false, false},
    {U"luota", U"from @", {}, false, false},
    {U"takia", U"because of @", {}, false, false},
    {U"vuokse", U"because of @", {}, false, false},
    {U"jälkee", U"after @", {}, true, true},
    {U"edessä", U"in front of @", {}, false, false},
    {U"etee", U"in front of @", {}, false, true},
    {U"edestä", U"from in front of @", {}, false, false},
    {U"takana", U"behind @", {}, false, false},
    {U"taakse", U"behind @", {}, false, false},
    {U"takaa", U"from behind @", {}, false, true},
    {U"perässä", U"behind @", {}, false, false},
    {U"vieressä", U"next to @", {}, false, false},
    {U"vieree", U"next to @", {}, false, true},
    {U"vierestä", U"from beside @", {}, false, false},
    {U"vierellä", U"beside @", {}, false, false},
    {U"vierelle", U"beside @", {}, false, false},
    {U"lähellä", U"near @", {}, false, false},
    {U"lähelle", U"near @", {}, false, false},
    {U"ympärillä", U"around @", {}, false, false},
    {U"ympärille", U"around @", {}, false, false},
    {U"kautta", U"through @", {}, false, false},
    {U"ohitse", U"past @", {}, false, false},
    {U"seurassa", U"with @", {}, false, false},
    {U"tilalle", U"in # place", {}, false, false},
    {U"puolesta", U"for @", {}, true, false},
    {U"sijaa", U"instead of @", {}, true, true},
    {U"ansiosta", U"thanks to @", {}, true, false},
    {U"lisäkse", U"besides @", {}, true, false},
    {U"välillä", U"between @", {}, true, false},
    {U"keskuudessa", U"among @", {}, true, false},
    {U"joukossa", U"among @", {}, true, false},
};

// The genitive personal pronouns, whose English is an owner word.
constexpr RuleList kPersonalGenitivePronouns = U" minun sinun hänen meidän teidän heidän ";

struct Owner_And_Object {
    TextView owner;   // my, his ...
    TextView object;  // me, him ...
};

constexpr Owner_And_Object kPersons[] = {
    {U"my", U"me"},  {U"your", U"you"},   {U"his", U"him"}, {U"her", U"her"},
    {U"our", U"us"}, {U"their", U"them"}, {U"its", U"it"},
};

const Owner_And_Object* Person_Of_Owner(TextView owner) {
    for (const auto& person : kPersons)
        if (owner == person.owner) return &person;
    return nullptr;
}

// The owner word that the suffix ending `word` after `stem` names: "my" for
// -ni, "our" for -mme, the third person ("") for -nsa or a lengthened vowel
// with "n"; nullptr when the rest is no possessive suffix.
const TextView* Suffix_Owner(TextView word, const Pronoun_Postposition& row) {
    static constexpr TextView kMy = U"my", kYour = U"your", kOur = U"our", kThird = U"";
    if (word.size() <= row.stem.size() || !Starts_With(word, row.stem)) return nullptr;
    const TextView suffix = word.substr(row.stem.size());
    if (suffix == U"ni") return &kMy;
    if (suffix == U"si" || suffix == U"nne") return &kYour;
    if (suffix == U"mme") return &kOur;
    if (suffix == U"nsa" || suffix == U"nsä") return &kThird;
    // kanssa-an, vuokse-en: the stem's last vowel doubled before "n".
    if (!row.long_vowel_stem && suffix.size() == 2 && suffix[0] == row.stem.back() && suffix[1] == U'n')
        return &kThird;
    return nullptr;
}

// A third person suffix with no pronoun before it points back to the
// subject: "their" where a verb of the sentence so far is plural ("He
// ottivat lapset mukaansa": with them), else a person in the singular, "her"
// where the stages took the subject for a woman. Postpositions with a suffix
// speak of persons far more often than of things.
TextView Subject_Owner() {
    for (long k = SourceIndex - 2; k >= 1; --k) {
        const Text word = LCase(SourceWords[k]);
        if (Len(word) > 4 && (Ends_With(word, U"vat") || Ends_With(word, U"vät") || Ends_With(word, U"neet")))
            return U"their";
    }
    return PossessivePronoun == U"her"sv ? TextView(U"her") : TextView(U"his");
}

}  // namespace

// The longest form a row can give: its stem and a suffix of three letters
// ("keskuudessansa"). A longer word is none of them and is not lowered.
constexpr size_t kLongestForm = [] {
    size_t longest = 0;
    for (const auto& row : kPostpositions)
        longest = std::max(longest, row.stem.size() + 3);
    return longest;
}();

// The rows by the first letter of their stem (every stem begins with a
// letter a-z), in the table's order: a word is compared with the few rows of
// its own first letter only, and one whose first letter begins no stem is
// none of the forms.
struct Rows_Of_Letter {
    size_t count = 0;
    size_t rows[8] = {};
};

constexpr std::array<Rows_Of_Letter, 26> kRowsByFirstLetter = [] {
    std::array<Rows_Of_Letter, 26> by_letter{};
    for (size_t i = 0; i < std::size(kPostpositions); ++i) {
        Rows_Of_Letter& letter = by_letter[kPostpositions[i].stem[0] - U'a'];
        letter.rows[letter.count++] = i;
    }
    return by_letter;
}();

// Every possessive suffix ("-ni", "-si", "-nne", "-mme", "-nsa", "-nsä" and
// the lengthened vowel with "n") ends in one of these letters.
constexpr bool May_End_A_Suffix(Char c) {
    return c == U'i' || c == U'e' || c == U'a' || c == U'\u00e4' || c == U'n';
}

bool Postposition_Of_Pronoun() {
    const TextView source = S(0);
    if (Len(source) < 6 || source.size() > kLongestForm) return false;
    // Most words are turned away by their first and last letters, before
    // the blank is looked for and the word is lowered.
    const Char first = LCase_Char(source.front());
    if (first < U'a' || first > U'z') return false;
    const Rows_Of_Letter& candidates = kRowsByFirstLetter[first - U'a'];
    if (candidates.count == 0) return false;
    if (!May_End_A_Suffix(LCase_Char(source.back())) || Has_Blank(source)) return false;
    // Nor does a word go on past its first letter as no stem of the letter does.
    const Char second = LCase_Char(source[1]);
    bool stem_goes_on = false;
    for (size_t i = 0; i < candidates.count; ++i)
        if (kPostpositions[candidates.rows[i]].stem[1] == second) stem_goes_on = true;
    if (!stem_goes_on) return false;
    Char lowered[kLongestForm];
    Lower_Chars(source.data(), lowered, source.size());
    const TextView word(lowered, source.size());
    const Pronoun_Postposition* found = nullptr;
    const TextView* owner = nullptr;
    for (size_t i = 0; i < candidates.count; ++i) {
        const Pronoun_Postposition& row = kPostpositions[candidates.rows[i]];
        owner = Suffix_Owner(word, row);
        if (owner != nullptr) {
            found = &row;
            break;
        }
    }
    if (found == nullptr) return false;

    // The genitive pronoun of the same person before it goes into the phrase.
    const bool after_pronoun = TargetIndex > 2 && Is_Word(S(-1), U" "sv) &&
                               In_List_Lower(S(-2), kPersonalGenitivePronouns) && !Has_Blank(Trim(T(-2)));
    const Owner_And_Object* person = after_pronoun ? Person_Of_Owner(LCase(Trim(T(-2)))) : nullptr;
    // A pronoun of another person is no owner of this suffix.
    if (person != nullptr &&
        (owner->empty() ? InList(person->owner, U" my your our ") : person->owner != *owner))
        person = nullptr;
    const bool merge = person != nullptr;
    if (person == nullptr) {
        if (found->after_pronoun_only) return false;
        person = Person_Of_Owner(owner->empty() ? Subject_Owner() : *owner);
        if (person == nullptr) return false;
    }

    const TextView pattern = !merge && !found->alone.empty() ? found->alone : found->english;
    Text english = Replace(Text(pattern), U"@", Text(person->object));
    Replace_In_Place(english, U"#", Text(person->owner));
    if (merge)
        Merge_Back(2, english);
    else
        T(0) = english;
    PendingWord.clear();
    Plural = 0;
    Gen(0) = 0;
    Set_Tag_At(TargetIndex, U"  ");
    WordClass = 81;
    // At the head of the sentence "according to him" is set off by a comma.
    if (TargetIndex == 1 && S(1) == U" "sv && Starts_With(english, U"according to ")) S(1) = U", ";
    return Complete(U"88");
}

}  // namespace quorva
