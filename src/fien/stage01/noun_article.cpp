// The article of a noun that a stage-1 side rule is placing: "the" for a noun
// already met in this run, for a plural and after a plural word; otherwise
// "a" or "an" by its first letter. Every noun placed is recorded in SeenNouns.
#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

bool Is_Seen_Noun(TextView word) {
    // A blank before the first noun: the first counts like every other.
    // Tested as " " & SeenNouns holding " word ", without copying the list:
    // either the list begins with "word " or it holds " word ".
    if (word.empty() || Holds_Char(word, U' ')) {
        const Text framed = U" " + Text(word) + U" ";
        return Starts_With(SeenNouns, TextView(framed).substr(1)) || Contains(SeenNouns, framed);
    }
    return In_Framed_List(SeenNouns, word) ||
           (Starts_With(SeenNouns, word) && SeenNouns.size() > word.size() && SeenNouns[word.size()] == U' ');
}

void Choose_Noun_Article(Text& noun) {
    // An inflected noun-like word is left alone and not recorded.
    if (WordClass < 3 && SourceWord != Headword) return;
    // A number word stands before the noun.
    if (CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"Nu")) return;

    const bool seen = Is_Seen_Noun(noun);
    if (!seen) SeenNouns += noun + U" ";

    Text article;
    if (Plural > 0 && WordClass < 3) article = U"the";
    if (PrevPlural > 0 || seen) article = U"the";
    // A name (or a number, or nothing) takes no article, but stays recorded.
    if (Capital_Proof(noun)) return;
    if (Joins(S(0), Headword, U"tta"sv) || Joins(S(0), Headword, U"ttä"sv)) article = U"the";
    if (article == U"the"sv) {
        noun = U"the " + noun;
        return;
    }

    article = InStr(U"aeiou", Left(noun, 1)) > 0 ? U"an" : U"a";
    if (InList(noun, U" hour honest ")) article = U"an";
    if (InList(noun, U" union university universe universal ")) article = U"a";
    if (Starts_With(noun, U"eu")) article = U"a";
    noun = article + U" " + noun;
}

}  // namespace quorva
