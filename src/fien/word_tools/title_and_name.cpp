// Names: "ja"/"tai" between capitalised words, a held-back phrase placed after
// the word, and a title joined with the name after it.
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "runtime/yield.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

constexpr TextView kTitles =
    U"*lieutenant general*commander*politician*director*leader*professor*inspector*minister*teacher*director*"
    U"commodore*organisation*president*governor*judge*actor*";

// A conjunction before a capitalised word goes into T[0] and is consumed.
void Join_Conjunction(TextView finnish, TextView english) {
    if (S(3) == U" "sv && S(2) == finnish && Capital_Proof(S(4))) {
        T(0) += english;
        Consume(2);
    }
}

}  // namespace

void Join_Title_And_Name() {
    Yield_To_Window();
    if (WordClass > 2 || T(0) == U"destruction"sv || Contains(S(0), U"-")) return;
    Join_Conjunction(U"ja", U" and");
    Join_Conjunction(U"tai", U" or");
    if (S(1) != U" "sv || !PendingWord.empty()) return;
    // A word carried over untranslated is a name, never a plural.
    if (Same_Lower(T(0), SourceWord)) Plural = 0;
    if (Plural > 0 || OriginalWordClass == 9) return;
    // A held-back phrase or verb stands after the word.
    if (!PendingPhrase.empty() || !DeferredVerb.empty()) {
        T(0) += U" " + (PendingPhrase.empty() ? DeferredVerb : PendingPhrase);
        PendingPhrase.clear();
        DeferredVerb.clear();
        return;
    }
    // Only before a capitalised word does a name of several words go on.
    if (Lower_Proof(S(2))) return;
    if (Lower_Proof(S(0)) && SourceWord != Headword) return;
    if (Gen(0) > 0 || Ends_With(S(2), U":n")) return;
    if (Capital_Proof(S(0))) Upper_Char(T(0), 1);
    // Before a capitalised word the noun "satu" is the given name.
    if (T(0) == U"story"sv && S(0) == U"satu"sv) T(0) = U"Satu";
    // A title at the end of the previous slot is merged with the name.
    if (TargetIndex > 2) {
        Text candidate = T(-2);
        if (Has_Blank(candidate)) candidate = Mid(candidate, First_Blank(candidate) + 1);
        if (InList(LCase(candidate), kTitles, U'*')) {
            Merge_Back(2, T(-2) + U" " + T(0));
            Remove_Last_Code();
        }
    }
}

}  // namespace quorva
