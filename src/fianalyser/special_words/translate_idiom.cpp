// Numbers that nothing translated, two words in a fixed context, and the
// idiom of taking to the streets, whose word in between is moved after it.
#include "fianalyser/special_words/hyphen_word_steps.h"
#include "fianalyser/special_words/special_words.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Idiom_Rules(long& result) {
    const Text& W = LookupWord;
    if (Is_Digit(Char_At(W, Len(W)))) {
        // A number a lookup found stays as found; else it stands as written.
        if (LookupFound > 0) return false;
        return Fill(result, W, 5);
    }
    if (W == U"valtaa"sv && PrevWordClass == 5) return Fill(result, U"power", 2);
    if (W == U"kartan"sv && PrevWordClass == 3) {
        Fill(result, U"map", 1);
        GenitiveFlags[TargetIndex] = 1;
        return true;
    }
    // "lähteä X kaduille": the idiom in one slot, and X moves into the place
    // of "kaduille" so that it is translated after the idiom.
    const struct {
        const char32_t* verb;
        const char32_t* english;
        long word_class;
    } streets[] = {{U"lähteä", U"take to the streets", 3}, {U"lähtivät", U"took to the streets", 8}};
    for (const auto& idiom : streets) {
        if (W != idiom.verb || S(4) != U"kaduille"sv) continue;
        Fill(result, idiom.english, idiom.word_class);
        S(4) = S(2);
        SourceIndex += 2;
        return true;
    }
    return false;
}

}  // namespace

void Translate_Idiom(long& result) {
    Idiom_Rules(result);
}

}  // namespace quorva
