// The shared verb-group rule list of the Finnish-to-English stages. It settles
// the verb group that ends at the current word: it folds a participle group
// standing before a noun into one slot in English order and reports the word
// done, rewrites a word of the group and goes on, or stops for a group that
// the calling stages handle themselves. The flag is only ever set to 1, and
// only by a rule that completed the word; it is never read or cleared.
#include "fien/verb_group/verb_group_rules.h"

#include "fien/verb_group/verb_group_blocks.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace verb_group {

namespace {

constexpr Exit (*kBlocks[])() = {
    First_Folds_And_Early_Guards,
    Capital_And_Postposition_Joins,
    Progressive_And_Past_Guards,
    Relative_Clause_Folds,
    Negation_And_Pattern_Guards,
    Catch_All_Folds,
    Participle_Folds_Behind_The_Noun,
    Sentence_Start_Folds_And_Look_Ahead_Joins,
    Agreement_Fixes_And_Adjective_Join,
    Progressives_And_Adjective_Relatives,
    Sentence_Start_Relatives_And_Name_Join,
};

}  // namespace

void Fold(long n, const Text& text, long blanked, TextView code) {
    T(-n) = text;
    Drop_Code_Chars(n);
    ClassCodes += code;
    TargetIndex -= n;
    Blank_Tags(0, blanked);
}

void Fold_Before_Current_Word(long n, const Text& text) {
    const Text current = T(0);
    T(-n) = text;
    TargetIndex -= n - 2;
    T(0) = current;
    Drop_Code_Chars(n);
    ClassCodes += U"88";
    Blank_Tags(0, 6);
    T(-1) = U", ";
}

void Comma_Step() {
    if (S(1) == U" "sv) S(1) = U", ";
}

void Look_Up_Next_Word() {
    LookupWord = LCase(S(2));
    Look_Up_Word(0, U"");
}

Current_Word_Flags::Current_Word_Flags()
    : word_class_(WordClass),
      original_class_(OriginalWordClass),
      plural_(Plural),
      tense_(Tense),
      headword_(Headword),
      pending_word_(PendingWord),
      slot_(TargetIndex + 1),
      slot_mark_(GenitiveFlags[TargetIndex + 1]) {}

void Current_Word_Flags::Restore() const {
    WordClass = word_class_;
    OriginalWordClass = original_class_;
    Plural = plural_;
    Tense = tense_;
    Headword = headword_;
    PendingWord = pending_word_;
    Restore_Slot_Mark();
}

void Current_Word_Flags::Restore_Slot_Mark() const {
    GenitiveFlags[slot_] = slot_mark_;
}

}  // namespace verb_group

void Apply_Verb_Group_Rules(long& handled) {
    for (auto block : verb_group::kBlocks) {
        const verb_group::Exit exit = block();
        if (exit == verb_group::Handled) handled = 1;
        if (exit != verb_group::Go_On) return;
    }
}

}  // namespace quorva
