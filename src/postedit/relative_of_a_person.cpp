// A Finnish relative pronoun ("joka", "jonka", "jolle", ...) reads "which",
// the English relative of a thing; after a person English says "who", or
// "whom" as an object or after a preposition: "The man, who lives here",
// "the woman to whom I gave the book". The person is the word before the
// comma that opens the clause: a noun of the list below, or a given name.
#include "lexicon/word_tables.h"
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// English nouns that name a person, singular and plural, lower case.
constexpr RuleList kPersonNouns =
    U" man men woman women boy boys girl girls child children kid kids person persons people human humans"
    U" mother mothers father fathers parent parents brother brothers sister sisters son sons daughter"
    U" daughters wife wives husband husbands friend friends neighbour neighbours neighbor neighbors baby"
    U" babies grandmother grandfather grandparents uncle aunt cousin cousins family relative relatives"
    U" doctor doctors teacher teachers student students pupil pupils nurse nurses driver drivers worker"
    U" workers employee employees colleague colleagues boss manager managers leader leaders member members"
    U" president minister ministers king queen prince princess soldier soldiers officer officers policeman"
    U" police lawyer lawyers writer writers author authors artist artists singer singers player players"
    U" actor actors actress customer customers client clients patient patients guest guests visitor"
    U" visitors tourist tourists resident residents citizen citizens owner owners farmer farmers priest"
    U" guy guys lady ladies gentleman gentlemen boyfriend girlfriend partner partners researcher"
    U" researchers scientist scientists journalist journalists politician politicians expert experts"
    U" chairman director coach judge victim victims suspect suspects witness witnesses stranger strangers"
    U" passenger passengers reader readers speaker speakers winner winners candidate candidates someone"
    U" somebody everyone everybody anyone anybody ";

bool Is_Person_Word(const Text& word) {
    if (word.empty()) return false;
    const Text lower = LCase(word);
    if (InList(lower, kPersonNouns)) return true;
    // A given name: a capital, and the name lists hold it.
    if (word[0] == lower[0]) return false;
    for (const ListText* names : {&MaleNames, &FemaleNames, &EnglishMaleNames, &EnglishFemaleNames})
        if (InList(lower, *names)) return true;
    return false;
}

// The word that ends at `end` (exclusive), letters only.
Text Word_Before(const Text& s, size_t end) {
    size_t start = end;
    while (start > 0 && Is_Letter(s[start - 1]))
        --start;
    return s.substr(start, end - start);
}

bool Is_Letter_At(const Text& s, size_t at) {
    return at < s.size() && Is_Letter(s[at]);
}

// The source holds a relative pronoun: a form of "joka" or "jotka".
bool Source_Has_Relative() {
    for (long k = 1; k <= SourceCount; ++k) {
        const LowerCaseWord lower(SourceWords[k]);
        const TextView word = lower;
        if (Starts_With(word, U"jo") &&
            (word == U"joka"sv || word == U"jotka"sv || Starts_With(word, U"jon") ||
             Starts_With(word, U"jot") || Starts_With(word, U"joi") || Starts_With(word, U"jol") ||
             Starts_With(word, U"joh") || Starts_With(word, U"jos")))
            return true;
    }
    return false;
}

constexpr RuleList kPrepositionsBeforeTheRelative = U" to from with of in on for about by at ";
constexpr RuleList kSubjectPronouns = U" i you he she it we they ";

}  // namespace

void Who_For_Persons(Text& s) {
    // Only "which" as a word of its own changes.
    if (!Words_Of_Sentence(s).May_Hold(U"which") || Find_Text(s, U"which") == Text::npos || !Source_Has_Relative())
        return;
    for (size_t at = Find_Text(s, U"which"); at != Text::npos; at = Find_Text(s, U"which", at + 5)) {
        if (at == 0 || s[at - 1] != U' ' || Is_Letter_At(s, at + 5)) continue;
        // The comma that opens the clause, with one preposition between.
        size_t before = at - 1;
        const Text preposition = Word_Before(s, before);
        const bool after_preposition =
            !preposition.empty() && Find_Framed(kPrepositionsBeforeTheRelative, LowerCaseWord(preposition), U' ');
        if (after_preposition) {
            before -= preposition.size();
            if (before == 0 || s[before - 1] != U' ') continue;
            --before;
        }
        if (before == 0 || s[before - 1] != U',') continue;
        if (!Is_Person_Word(Word_Before(s, before - 1))) continue;
        // "whom" after a preposition and where a subject follows ("the man
        // whom I met"); "who" where the relative is the subject.
        size_t next = at + 6;
        size_t next_end = next;
        while (next_end < s.size() && Is_Letter(s[next_end]))
            ++next_end;
        const Text next_word = next < s.size() ? LCase(s.substr(next, next_end - next)) : Text();
        const bool object =
            after_preposition || (!next_word.empty() && Find_Framed(kSubjectPronouns, next_word, U' '));
        s.replace(at, 5, object ? U"whom" : U"who");
    }
}

}  // namespace quorva
