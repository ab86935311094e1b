// Article choice for an English target word, and stripping a leading article.
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/proper_adjectives.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// Words that begin with a vowel letter but take "a". The misspelt entries are
// kept beside the right spellings they were meant to be.
constexpr RuleList kAWords =
    U" ukraine use used univeral universal university uncorn unicorn universe union unilateral un ";
// Words that begin with a silent "h" and take "an".
constexpr RuleList kAnWords = U" honary honorary honest hour ";
// The English personal pronouns, subject and object forms.
constexpr RuleList kPersonalPronouns =
    U" i me you he him she her it we us they them myself yourself himself herself itself ourselves "
    U"themselves ";

// A following "ja"/"tai" and a singular noun are joined into T[0]
// ("X and Y"); the conjunction and the noun are consumed.
void Join_Coordinated_Noun() {
    if (!In_Short_List(S(2), U" ja tai ") || S(3) != U" "sv) return;
    LookupWord = LCase(S(4));
    const long before = TargetIndex;
    Look_Up_Word(0, U"");
    if (WordClass > 2 && LookupFound > 0) LookupFound = 0;
    if (!PendingWord.empty() && LookupFound > 0) LookupFound = 0;
    if (Plural > 0 && LookupFound > 0) LookupFound = 0;
    if (Gen(0) > 0 && Gen(-1) == 0 && LookupFound > 0) LookupFound = 0;
    if (TargetIndex != before) TargetIndex = before;
    if (LookupFound > 0) {
        T(0) += (S(2) == U"ja"sv ? U" and " : U" or ") + T(1);
        Consume(4);
    }
}

// The word in the sentence's first slot is a common noun whose source word
// is capitalised only because it starts the sentence: small letters after the
// first, no proper-name reading, and a dictionary line for this very word
// whose translation begins with a small letter. The translation in the slot
// has taken the source word's capital by now, so the line is what tells
// "dog" from "Finnish".
bool Capital_Only_For_Sentence_Start(long index) {
    if (index != 1 || TargetIndex != 1 || OriginalWordClass == 2 || Len(SourceWord) < 2) return false;
    if (!Lower_Proof(Mid(SourceWord, 2)) || Headword.empty()) return false;
    const long brace = Len(Headword) + 1;
    if (Left(WordEntry, brace) != Headword + U"{") return false;
    const long close = InStr(brace, WordEntry, U"}");
    const Text first = Mid(WordEntry, close + 1, 1);
    return close > 0 && !Capital_Proof(first);
}

}  // namespace

// "an" before a vowel letter, "a" otherwise, with the exceptions of both lists.
Text Vowel_Article(const Text& w) {
    Text article = Occurs(Left(LCase(w), 1), U"aeiou") && !w.empty() ? U"an" : U"a";
    if (InList(w, kAnWords) || Starts_With(w, U"honour")) article = U"an";
    if (Starts_With(w, U"euro")) article = U"a";
    if (In_List_Lower(w, kAWords)) article = U"a";
    return article;
}

void Choose_Article(long& index, Text& article) {
    article.clear();
    const Text w = TargetWords[index];
    if (w == U"cash"sv) return;
    // A personal pronoun takes no article, whatever case brought it here.
    if (In_List_Lower(w, kPersonalPronouns)) return;
    // A noun with a possessive suffix waits for its possessive ("kirjani":
    // my book, "talossamme": in our house), which stands in place of any
    // article.
    const long owner_at = InStrRev(PendingWord, U" ");
    if (In_Short_List(owner_at > 0 ? Mid(PendingWord, owner_at + 1) : PendingWord, kPossessives)) return;
    if (Plural > 0) {
        article = U"the";
        return;
    }
    // Names, words in capitals and numbers take no article. The first word of
    // a sentence is read in small letters when only its place capitalises it.
    const bool sentence_start = Capital_Only_For_Sentence_Start(index);
    const Text lowered = sentence_start ? LCase(SourceWord) : Text();
    const Text& source = sentence_start ? lowered : SourceWord;
    if ((Capital_Proof(w) && !sentence_start) || Capital_Proof(source)) return;
    // A language as the object takes none either.
    if (Is_Language_Partitive(source) && !Has_Blank(w)) return;
    // First mention: "a" or "an".
    if (FirstMention > 0) {
        article = Vowel_Article(w);
        return;
    }
    // The Finnish word in its dictionary form names a known thing.
    if (source == Headword) {
        article = U"the";
        return;
    }
    if (PrevWordClass == 2 && TargetIndex == index + 2) return;
    if (PendingWord == U"as"sv) return;
    if (CodesEnd(U"03") && Has_Blank(T(-2))) return;
    if (Starts_With(w, U"the ") || Starts_With(w, U"as ")) return;
    // A partitive of the headword.
    if ((Joins(source, Headword, U"ta") || Joins(source, Headword, U"tä")) && TargetIndex == index) {
        article = U"the";
        return;
    }
    if (OriginalWordClass == 2 && TargetIndex == index) return;
    // After a passive participle.
    constexpr Short_List kPassiveEndings = U" ttu tty ltu lty ";
    if (PrevTense > 0 && CodesEnd(U"03")) {
        if (Starts_With(T(-2), U"was ") || Starts_With(T(-2), U"were ")) return;
        if (Ending_In(S(-2), 3, kPassiveEndings)) return;
    }
    if (index > 2 && Ending_In(SourceWords[index], 3, kPassiveEndings)) return;

    Join_Coordinated_Noun();

    if (In_Kept_List(w, NumberWords)) return;
    if (Ending_In(Headword, 3, U" uus yys ")) {
        article = U"the";
        return;
    }
    if (Holds(T(0), U" or ") || Holds(T(0), U" and ")) {
        article = U"the";
        return;
    }
    if (Starts_With(w, U"eu") || Starts_With(w, U"uni")) {
        article = U"a";
        return;
    }
    if (!sentence_start && Capital_Proof(S(0)) && TargetIndex == index) return;
    article = Vowel_Article(w);
}

void Strip_Article(long& index) {
    Text& w = TargetWords[index];
    if (!Has_Blank(w)) return;
    if (!Occurs(U" " + Left(w, First_Blank(w)), U" a an the A An The ")) return;
    for (TextView article : {U"a ", U"an ", U"the ", U"A ", U"An ", U"The "})
        Remove_Leading(w, article);
}

}  // namespace quorva
