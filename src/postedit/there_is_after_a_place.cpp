// Finnish opens a sentence of being with the place ("Huoneessa on kaksi
// ikkunaa", "Pöydällä on kirja"); English says what is there with "there
// is" or "there are" after the place: "In the room there are two windows",
// "On the table there is a book". A determiner or quantifier that agrees
// with its noun in the case reads the case's preposition once ("in all the
// houses", "in this house"), not before each word.
#include <algorithm>
#include <iterator>

#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The word of `s` that starts at `at`, letters only.
TextView Letters_At(const Text& s, size_t at) {
    size_t end = at;
    while (end < s.size() && Is_Letter(s[end]))
        ++end;
    return TextView(s).substr(at, end - at);
}

// "in this in a house" becomes "in this house", "in all in the houses" "in
// all the houses": the second preposition and, after a demonstrative, the
// article go.
void One_Preposition_For_A_Phrase(Text& s) {
    static constexpr TextView kPrepositions[] = {U"in", U"on", U"at", U"to", U"from", U"with"};
    static constexpr TextView kDeterminers[] = {U"this", U"that",  U"these", U"those",
                                                U"all",  U"every", U"each"};
    // The determiner stands between blanks after its preposition: a
    // determiner that stands so nowhere is not looked for. Most sentences
    // hold none of them, and are left at once; the sentence stays as it was
    // read here until its lower-case copy is made, and the copy is read
    // again after every cut.
    // One pass over the words between two blanks finds them all.
    bool framed[std::size(kDeterminers)] = {};
    auto find_framed = [&](TextView text) {
        std::fill(std::begin(framed), std::end(framed), false);
        bool any = false;
        for (size_t blank = Find_Char(text, U' '); blank != TextView::npos;) {
            const size_t next = Find_Char(text, U' ', blank + 1);
            if (next == TextView::npos) break;
            const TextView word = text.substr(blank + 1, next - blank - 1);
            blank = next;
            // Every determiner has three to five letters and starts with
            // "t", "a" or "e": other words are passed over at once.
            if (word.size() < 3 || word.size() > 5 || (word[0] != U't' && word[0] != U'a' && word[0] != U'e'))
                continue;
            for (size_t d = 0; d < std::size(kDeterminers); ++d)
                if (word == kDeterminers[d]) any = framed[d] = true;
        }
        return any;
    };
    // The preposition and the determiner are words of their own: a sentence
    // that may hold no determiner is not read for them. The words are read
    // once, before the cuts, which take words away and make none.
    const Word_Filter& held = Words_Of_Sentence(s);
    if (!held.May_Hold_Any({kDeterminers[0], kDeterminers[1], kDeterminers[2], kDeterminers[3],
                            kDeterminers[4], kDeterminers[5], kDeterminers[6]}) ||
        !find_framed(s))
        return;
    // Every cut needs, in any letter case, a determiner between blanks
    // followed by a preposition and a blank: a sentence without one (most
    // that hold a determiner at all) is neither lowered nor searched.
    bool before_a_preposition = false;
    for (size_t blank = Find_Char(s, U' '); blank != Text::npos && !before_a_preposition;) {
        const size_t next = Find_Char(s, U' ', blank + 1);
        if (next == Text::npos) break;
        const TextView word = TextView(s).substr(blank + 1, next - blank - 1);
        blank = next;
        if (word.size() < 3 || word.size() > 5 ||
            std::none_of(std::begin(kDeterminers), std::end(kDeterminers),
                         [&](TextView determiner) { return Lower_Is(word, determiner); }))
            continue;
        const size_t after = Find_Char(s, U' ', next + 1);
        if (after == Text::npos) break;
        const TextView following = TextView(s).substr(next + 1, after - next - 1);
        before_a_preposition =
            std::any_of(std::begin(kPrepositions), std::end(kPrepositions),
                        [&](TextView preposition) { return Lower_Is(following, preposition); });
    }
    if (!before_a_preposition) return;
    // The sentence in lower case, made once and cut as the sentence is.
    Text lower;
    Text lower_find;
    for (TextView preposition : kPrepositions) {
        if (!held.May_Hold(preposition)) continue;
        for (size_t d = 0; d < std::size(kDeterminers); ++d) {
            const TextView determiner = kDeterminers[d];
            if (!framed[d]) continue;
            if (lower.empty()) {
                lower = LCase(s);
                find_framed(lower);
                if (!framed[d]) continue;
            }
            lower_find.assign(preposition)
                .append(U" ")
                .append(determiner)
                .append(U" ")
                .append(preposition)
                .append(U" ");
            for (size_t at = Find_Text(lower, lower_find); at != Text::npos;
                 at = Find_Text(lower, lower_find, at + 1)) {
                if (at > 0 && Is_Letter(s[at - 1])) continue;
                const size_t second = at + preposition.size() + determiner.size() + 2;
                size_t cut = preposition.size() + 1;
                const TextView article = Letters_At(s, second + cut);
                const bool drop_article = determiner != U"all"sv &&
                                          (article == U"the"sv || article == U"a"sv || article == U"an"sv);
                if (drop_article) cut += article.size() + 1;
                s.erase(second, cut);
                lower.erase(second, cut);
                find_framed(lower);
            }
        }
    }
}

// "ovat" or "olivat": the verb agrees with a plural subject.
bool Is_Plural_Verb(const Text& word) {
    return Lower_Is(word, U"ovat") || Lower_Is(word, U"olivat");
}

// A Finnish word in the inessive or adessive, the cases of a place.
bool Is_Place_Case(const Text& word) {
    for (TextView ending : {U"ssa"sv, U"ssä"sv, U"lla"sv, U"llä"sv})
        if (word.size() > 4 && Ends_With_Lower(word, ending)) return true;
    return false;
}

// Words that open an English phrase that is no bare thing: articles,
// determiners, pronouns, adverbs and verb words.
constexpr RuleList kNotABareThing =
    U" the a an this that these those it he she they we i you his her its their my our your not no also "
    U"still always now then very too so being been to be is are was were has have had here there today "
    U"yesterday tomorrow only even already again with of in on at from for by about into ";

// What follows the verb of a place-first sentence when it has no article
// or number: a single word that ends the sentence says how the place is
// ("Suomessa on kylmä.": It is cold in Finland); a bare noun phrase is what
// is there, counted by its head noun ("Kulhoissa on ruskeaa riisiä.": In the
// bowls there is brown rice, "Kadulla oli hylsyjä.": On the street there
// were cases).
void Bare_Thing_At_A_Place(Text& s, size_t verb_at, TextView found, long verb, TextView place) {
    // An adessive before the verb names an owner as often as a place ("Uudella
    // sijainnilla on etuja": the new location has advantages); only one that
    // the English already reads as a surface ("On the street") is a place.
    if (Ends_With_Lower(SourceWords[verb - 2], U"lla") || Ends_With_Lower(SourceWords[verb - 2], U"llä"))
        if (!Starts_With(place, U"On ")) return;
    const Text next = LCase(SourceWords[verb + 2]);
    const bool finnish_plural = Is_Plural_Verb(SourceWords[verb]);
    const size_t after = verb_at + found.size();
    // The English phrase after the verb, up to a comma or the end.
    size_t end = after;
    while (end < s.size() && s[end] != U',' && s[end] != U'.' && s[end] != U'!' && s[end] != U'?' &&
           s[end] != U';' && s[end] != U':')
        ++end;
    const Text phrase = Trim(s.substr(after, end - after));
    // A name ("In Turku is Aura") or a sign is no bare thing.
    if (phrase.empty() || !Is_Letter(phrase[0]) || LCase_Char(phrase[0]) != phrase[0]) return;
    const bool single = !Holds_Char(phrase, U' ');
    const Text first = single ? phrase : phrase.substr(0, Find_Char(phrase, U' '));
    if (InList(first, kNotABareThing) || Ends_With(first, U"ing") || Ends_With(first, U"ly") ||
        Ends_With(first, U"ed"))
        return;
    // The Finnish word after the verb is the last word: punctuation or
    // nothing follows it.
    const Text& following = SourceWords[verb + 3];
    const bool last_of_sentence =
        verb + 3 > SourceCount || (!following.empty() && !Is_Letter(following[0]) && following != U" "sv);
    const bool past = found == U" was "sv || found == U" were "sv || found == U" had "sv;
    // A plural ("hylsyjä", "hiiriä") counts things, never says how the place is.
    const bool plural_shape = Ends_With(next, U"t") || Ends_With(next, U"ia") || Ends_With(next, U"iä") ||
                              Ends_With(next, U"ja") || Ends_With(next, U"jä") || Ends_With(phrase, U"s");
    if (single && last_of_sentence && end < s.size() && !finnish_plural && !plural_shape &&
        (found == U" is "sv || found == U" was "sv)) {
        // "In Finland is cold." becomes "It is cold in Finland."
        Text place_text(place);
        if (!place_text.empty()) place_text[0] = LCase_Char(place_text[0]);
        s = Text(past ? U"It was " : U"It is ") + phrase + U" " + place_text + s.substr(end);
        return;
    }
    // A bare noun phrase: the Finnish word after the verb is a partitive or
    // a plural, the thing whose amount the sentence gives.
    if (!(Ends_With(next, U"a") || Ends_With(next, U"ä") || Ends_With(next, U"t"))) return;
    // The head is the last word before a preposition that opens what
    // follows it ("cases with the sidewalk": cases).
    Text head;
    for (size_t at = 0; at < phrase.size();) {
        size_t blank = Find_Char(phrase, U' ', at);
        if (blank == Text::npos) blank = phrase.size();
        const Text word = phrase.substr(at, blank - at);
        if (!head.empty() && InList(word, U" with of in on at from to for by about ")) break;
        head = word;
        at = blank + 1;
    }
    const bool plural = finnish_plural || (Ends_With(head, U"s") && !Ends_With(head, U"ss"));
    const TextView there = past ? (plural ? U" there were "sv : U" there was "sv)
                                : (plural ? U" there are "sv : U" there is "sv);
    s.replace(verb_at, found.size(), there);
}

}  // namespace

void There_Is_After_A_Place(Text& s) {
    One_Preposition_For_A_Phrase(s);
    // The source: one to three words in a place case, then "on" or "oli".
    long verb = 0;
    for (long k = 1; k <= 5 && k <= SourceCount; k += 2) {
        const TextView word = SourceWords[k];
        if (Lower_Is(word, U"on") || Lower_Is(word, U"oli") || Lower_Is(word, U"ovat") ||
            Lower_Is(word, U"olivat")) {
            verb = k;
            break;
        }
        if (!Is_Place_Case(SourceWords[k]) || (k + 1 <= SourceCount && SourceWords[k + 1] != U" "sv)) return;
    }
    if (verb <= 1 || verb + 2 > SourceCount || SourceWords[verb + 1] != U" "sv) return;
    // The next word is what is there: a noun, a number or a quantifier, not
    // an adjective or a participle that says how the place is.
    const Text next = LCase(SourceWords[verb + 2]);
    if (next.empty() || !(Is_Letter(next[0]) || Is_Digit(next[0])) || Ends_With(next, U"ut") ||
        Ends_With(next, U"yt"))
        return;

    // The English: a place phrase of at most five words, then the verb.
    static constexpr TextView kPlacePrepositions[] = {U"In ", U"On ", U"At "};
    bool place_first = false;
    for (TextView preposition : kPlacePrepositions)
        if (Starts_With(s, preposition)) place_first = true;
    if (!place_first) return;
    struct Verb_Row {
        TextView found;
        TextView singular;
        TextView plural;
    };
    static constexpr Verb_Row kVerbs[] = {
        {U" is ", U" there is ", U" there are "},    {U" are ", U" there is ", U" there are "},
        {U" has ", U" there is ", U" there are "},   {U" have ", U" there is ", U" there are "},
        {U" was ", U" there was ", U" there were "}, {U" were ", U" there was ", U" there were "},
        {U" had ", U" there was ", U" there were "},
    };
    size_t best = Text::npos;
    const Verb_Row* row = nullptr;
    for (const auto& candidate : kVerbs) {
        const size_t at = Find_Text(s, candidate.found);
        if (at != Text::npos && at < best) {
            best = at;
            row = &candidate;
        }
    }
    if (row == nullptr) return;
    const TextView place = TextView(s).substr(0, best);
    if (Holds_Char(place, U',') || std::count(place.begin(), place.end(), U' ') > 4) return;
    // The number of what follows: one thing after "a"/"an" or a mass noun,
    // more after a plural.
    const size_t after = best + row->found.size();
    const TextView first = Letters_At(s, after);
    // A thing that the English marks as counted or measured is sure; what
    // has no such mark is read from its own shape below.
    static constexpr RuleList kOne = U" a an one ";
    static constexpr RuleList kMore =
        U" many several some few lots two three four five six seven eight nine ten hundreds thousands ";
    const bool one = Find_Framed(kOne, first, U' ');
    const bool more = Find_Framed(kMore, first, U' ') || (after < s.size() && Is_Digit(s[after]));
    if (one || more) {
        s.replace(best, row->found.size(), more ? row->plural : row->singular);
        return;
    }
    Bare_Thing_At_A_Place(s, best, row->found, verb, place);
}

}  // namespace quorva
