// Place names built on a word of the landscape: Pääjärvi, Oulujoki,
// Lauttasaari, Rovaniemi. Written with a capital in the middle of a sentence
// and missing from the dictionary, such a word is the name of one place, not
// "Pää Lake" or "Suvi Bay": it goes through as the name in its base form,
// with its case ending turned into the preposition before it.
#include <initializer_list>
#include <iterator>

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

}  // namespace

bool Place_Name_Compound(const UnknownWordWork& w) {
    if (SourceIndex <= 1 || !Is_Capitalised(w.Token) || Contains(w.Token, U"-")) return false;
    const Text& word = w.WholeWord;
    for (const PlaceWord& place : kPlaceWords) {
        const bool back = Back_Vowels(place.base);
        // Every form the name can take, in this order: the base form, the
        // illative and the forms on the weak stem.
        const auto try_form = [&](std::initializer_list<TextView> parts, TextView preposition) {
            // Most words end in another letter than the form: that is told
            // before the form is put together.
            const TextView last = *std::prev(parts.end());
            if (word.empty() || word.back() != last.back()) return false;
            // A form is a stem and an ending: it fits the buffer.
            Char buffer[16];
            size_t length = 0;
            for (TextView part : parts)
                for (Char c : part)
                    if (length < std::size(buffer)) buffer[length++] = c;
            const TextView letters(buffer, length);
            // The first part holds at least two letters of its own.
            if (word.size() < letters.size() + 2 || !word.ends_with(letters)) return false;
            const size_t first = word.size() - letters.size();
            Write_Slot(Left(w.Token, static_cast<long>(first)) + Text(place.base));
            WordClass = 2;
            Headword = LCase(T(0));
            if (preposition == U"'s")
                GenitiveFlags[TargetIndex] = 1;
            else if (!preposition.empty())
                PendingWord = Text(preposition);
            return true;
        };
        if (try_form({place.base}, U"")) return true;
        const Char doubled[] = {place.strong.back()};
        if (try_form({place.strong, TextView(doubled, 1), U"n"}, U"to")) return true;
        for (const CaseEnding& ending : kEndings) {
            TextView preposition = ending.preposition;
            if (preposition == U"at" && !place.water) preposition = U"in";
            if (try_form({place.weak, back ? ending.back : ending.front}, preposition)) return true;
        }
    }
    return false;
}

}  // namespace quorva
