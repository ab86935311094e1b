// The English article for a target word, Finnish to English: "the", "a",
// "an", or no article ("" or a single blank). A noun gets "a" or "an" only the
// first time in a run; later it goes without.
#include "dictionary/lookup.h"
#include "lexicon/word_lists.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Is_In(TextView word, TextView list) {
    return InStr(list, U" " + Text(word) + U" ") > 0;
}

bool Begins_Capitalised(const Text& s) {
    return Left(s, 1) == UCase(Left(s, 1));
}

Text Decide_Article(const Text& word) {
    const Text& source = SourceWords[SourceIndex];

    if (PrevPlural > 0) return U"the";
    if (Is_In(word, NumberWords)) return U"";
    if (Is_In(word, U" this that these those about over some any ")) return U"";
    if (word == U"one"sv) return U"";
    // After a passive participle.
    if (PrevWordClass == 3 && PrevTense == 3) return U"";
    // A capitalised source word (the start of a sentence, a name) or target word.
    if (Begins_Capitalised(source)) return U" ";
    if (Begins_Capitalised(word)) return U" ";
    if (Ends_With(word, U"ly")) return U"";
    for (TextView determiner :
         {U"a "sv, U"an "sv, U"the "sv, U"this "sv, U"that "sv, U"these "sv, U"those "sv})
        if (Starts_With(word, determiner)) return U"";

    // A superlative takes "the": "the longest bridge", "the most beautiful
    // day". The source's -in ending and the English form must both say so
    // (pisin: longest; but honest, interest).
    if (WordClass == 5 && Is_Superlative_Slot(source, word)) return U"the";

    // After "but" or "if" the source word's headword tells nothing.
    if (TargetIndex > 2 && Is_In(TargetWords[TargetIndex - 2], U" but if ")) Headword.clear();

    const Text first = Left(word, 1);
    if (CodesEnd(U"05") && InStr(U"aeiou", first) > 0) return U"an";
    if (!Headword.empty() && source == Headword) return U"the";
    if (Ends_With(source, U"ta") || Ends_With(source, U"tä")) return U"the";
    if (Contains(word, U" and ")) return U"the";
    if (CodesEnd(U"0301")) {
        const Text& previous = SourceWords[SourceIndex - 2];
        if (previous == PrevHeadword + U"ta" || previous == PrevHeadword + U"tä") return U"the";
    }
    long blank = InStr(word, U" ");
    if (blank > 0) {
        Text first_word = LCase(Left(word, blank - 1));
        if (Is_In(first_word, NumberWords) || Is_In(first_word, CasePrepositions)) return U"";
    }
    if (Find_Between(NounsWithArticle, U'*', word, U'*') > 0 || OriginalWordClass == 2 || Plural > 0)
        return U"";

    Text article = InStr(U"aeiou", first) > 0 ? U"an" : U"a";
    if (word == U"hour"sv || word == U"honest"sv) article = U"an";
    if (word == U"union"sv || word == U"university"sv || word == U"universe"sv || word == U"universal"sv)
        article = U"a";
    NounsWithArticle += word + U"*";
    return article;
}

}  // namespace

bool Is_Superlative_Slot(TextView finnish, TextView english) {
    const Text source = LCase(finnish);
    const bool finnish_superlative =
        Ends_With(source, U"in") || Ends_With(source, U"immat") || Ends_With(source, U"immät") ||
        source == U"paras"sv || source == U"parhaat"sv;
    return finnish_superlative && (Starts_With(english, U"most "sv) || Ends_With(english, U"est"sv) ||
                                                 Is_In(english, U" best worst least "));
}

void Get_Article(const Text& word, Text& article) {
    // The word is often a target slot that a caller also passes as the result.
    const Text copy = word;
    article = Decide_Article(copy);
}

}  // namespace quorva
