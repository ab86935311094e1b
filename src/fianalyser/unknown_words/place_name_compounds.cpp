// Place names built on a word of the landscape: Pääjärvi, Oulujoki,
// Lauttasaari, Rovaniemi. Written with a capital in the middle of a sentence
// and missing from the dictionary, such a word is the name of one place, not
// "Pää Lake" or "Suvi Bay": it goes through as the name in its base form,
// with its case ending turned into the preposition before it.
#include <vector>

#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// A word of the landscape that ends place names: its base form and its two
// stems, the weak one of most cases (järve-, joe-) and the strong one of the
// illative (järveen, jokeen). `water` marks a lake, a river or a strait,
// whose adessive is "at" (at Pääjärvi); the adessive of a village or a town
// on a bay, a cape or a hill is "in" (in Rovaniemi).
struct PlaceWord {
    TextView base;
    TextView weak;
    TextView strong;
    bool water;
};

constexpr PlaceWord kPlaceWords[] = {
    {U"järvi", U"järve", U"järve", true},  {U"joki", U"joe", U"joke", true},
    {U"vesi", U"vede", U"vete", true},     {U"lampi", U"lamme", U"lampe", true},
    {U"salmi", U"salme", U"salme", true},  {U"koski", U"koske", U"koske", true},
    {U"saari", U"saare", U"saare", false}, {U"lahti", U"lahde", U"lahte", false},
    {U"niemi", U"nieme", U"nieme", false}, {U"mäki", U"mäe", U"mäke", false},
};

// The endings after the weak stem, with the preposition of each case (empty:
// none; "'s" the genitive). The vowels follow the word's harmony.
struct CaseEnding {
    TextView back;
    TextView front;
    TextView preposition;
};

constexpr CaseEnding kEndings[] = {
    {U"n", U"n", U"'s"},     {U"ssa", U"ssä", U"in"},   {U"sta", U"stä", U"from"},
    {U"lla", U"llä", U"at"}, {U"lta", U"ltä", U"from"}, {U"lle", U"lle", U"to"},
};

bool Back_Vowels(TextView word) {
    return word.find_first_of(U"aou") != TextView::npos;
}

// One form a place name can end in: its letters, the place word it is a form
// of and the preposition of its case (empty: none; "'s" the genitive).
struct PlaceForm {
    Text letters;
    const PlaceWord* place;
    TextView preposition;
};

// Every form of every place word, in the order they are tried: for each
// place word the base form, the illative and the forms on the weak stem.
// Made once, so that a word is held against finished forms, each told apart
// by its last letter first.
const std::vector<PlaceForm>& Place_Forms() {
    static const std::vector<PlaceForm> forms = [] {
        std::vector<PlaceForm> made;
        for (const PlaceWord& place : kPlaceWords) {
            const bool back = Back_Vowels(place.base);
            made.push_back({Text(place.base), &place, U""});
            Text illative(place.strong);
            illative += place.strong.back();
            illative += U'n';
            made.push_back({illative, &place, U"to"});
            for (const CaseEnding& ending : kEndings) {
                TextView preposition = ending.preposition;
                if (preposition == U"at" && !place.water) preposition = U"in";
                made.push_back(
                    {Text(place.weak) + Text(back ? ending.back : ending.front), &place, preposition});
            }
        }
        return made;
    }();
    return forms;
}

}  // namespace

bool Place_Name_Compound(const UnknownWordWork& w) {
    if (SourceIndex <= 1 || !Is_Capitalised(w.Token) || Contains(w.Token, U"-")) return false;
    const Text& word = w.WholeWord;
    if (word.empty()) return false;
    for (const PlaceForm& form : Place_Forms()) {
        // The first part holds at least two letters of its own.
        if (word.back() != form.letters.back() || word.size() < form.letters.size() + 2 ||
            !TextView(word).ends_with(form.letters))
            continue;
        const size_t first = word.size() - form.letters.size();
        Write_Slot(Left(w.Token, static_cast<long>(first)) + Text(form.place->base));
        WordClass = 2;
        Headword = LCase(T(0));
        if (form.preposition == U"'s")
            GenitiveFlags[TargetIndex] = 1;
        else if (!form.preposition.empty())
            PendingWord = Text(form.preposition);
        return true;
    }
    return false;
}

}  // namespace quorva
