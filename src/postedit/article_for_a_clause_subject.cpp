// A Finnish subject noun carries no article; at the head of a sentence the
// rules give it "the" ("Peli oli hyvä": the game was good), after a
// conjunction they do not ("Hän sanoi, että peli oli hyvä": said that game
// was good). A lower-case noun between a conjunction and "is", "was", "has"
// or "had" is the known subject of its clause and takes "the".
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr RuleList kConjunctions = U" that when because if although while but since until ";
constexpr RuleList kVerbs = U" is was has had ";

// `word` is one of kConjunctions: asked for every word of a sentence, so the
// few words of its length are compared, not the whole list searched.
bool Is_Conjunction(TextView word) {
    switch (word.size()) {
        case 2:
            return word == U"if"sv;
        case 3:
            return word == U"but"sv;
        case 4:
            return word == U"that"sv || word == U"when"sv;
        case 5:
            return word == U"while"sv || word == U"since"sv || word == U"until"sv;
        case 7:
            return word == U"because"sv;
        case 8:
            return word == U"although"sv;
        default:
            return false;
    }
}

// Words that never take an article as a subject: pronouns, determiners,
// quantifiers, adverbs and the like.
constexpr RuleList kNoArticle =
    U" i you he she it we they this that these those there here which who whom what how why where when "
    U"his her its their our my your the a an all some every each no any many much more most one none "
    U"nothing everything something anything nobody everyone someone anyone everybody somebody anybody "
    U"both either neither today yesterday tomorrow now then still also already soon never always often "
    U"really present only forward to with from in on at by for of not so such another other after before "
    U"mother father ";

}  // namespace

void Article_For_A_Clause_Subject(Text& s) {
    // A sentence without one of the conjunctions and one of the verbs as
    // words of their own is left without reading its words.
    static const Word_Set conjunctions{kConjunctions.view};
    const Word_Filter& held = Words_Of_Sentence(s);
    if (!held.May_Hold_Any({U"is", U"was", U"has", U"had"}) || !held.May_Hold_Any_Of(conjunctions)) return;
    // From word to word: a word that is no match is passed over whole, its
    // letters never asked whether a word starts there.
    for (size_t at = 0; at < s.size();) {
        if (!Is_Letter(s[at]) || (at > 0 && Is_Letter(s[at - 1]))) {
            ++at;
            continue;
        }
        const TextView conjunction = Word_At(s, at);
        const size_t word_end = at + conjunction.size();
        const size_t noun_at = word_end + 1;
        if (!Is_Conjunction(conjunction) || noun_at >= s.size() || s[noun_at - 1] != U' ') {
            at = word_end;
            continue;
        }
        // "of that man": after a preposition "that" is the demonstrative.
        if (at >= 2 && s[at - 1] == U' ') {
            size_t before = at - 1;
            while (before > 0 && Is_Letter(s[before - 1]))
                --before;
            if (InList(Word_At(s, before), U" of in on at to from with by for about into than ")) {
                at = word_end;
                continue;
            }
        }
        const TextView noun = Word_At(s, noun_at);
        const size_t verb_at = noun_at + noun.size() + 1;
        at = word_end;
        if (noun.size() < 3 || verb_at >= s.size() || s[verb_at - 1] != U' ') continue;
        if (UCase_Char(noun[0]) == noun[0] || InList(noun, kNoArticle) || Ends_With(noun, U"ly") ||
            Ends_With(noun, U"ing") || (Ends_With(noun, U"s") && !Ends_With(noun, U"ss")))
            continue;
        if (!InList(Word_At(s, verb_at), kVerbs)) continue;
        s.insert(noun_at, U"the ");
        // On behind the verb's first letter, where it now stands.
        at = verb_at + 5;
    }
}

}  // namespace quorva
