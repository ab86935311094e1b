// A Finnish allative before a passive is its English subject ("Heille
// kerrottiin": they were told). The rules make the pronoun the subject but
// leave the allative's "to" before it ("To they were told"); no preposition
// stands before a subject pronoun, so it goes.
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"

namespace quorva {

using namespace std::string_view_literals;

void No_Preposition_Before_A_Subject(Text& s) {
    // Each subject pronoun as it stands at the head ("To they ") and inside
    // the sentence (" to they ").
    static constexpr TextView kSubjects[][2] = {{U"To they ", U" to they "},
                                                {U"To he ", U" to he "},
                                                {U"To she ", U" to she "},
                                                {U"To we ", U" to we "},
                                                {U"To I ", U" to I "}};
    // Every pronoun inside the sentence follows " to ": a sentence without
    // it is searched for none of them (taking "To " off its head makes no
    // new " to ").
    // "to" and the pronoun are words of their own wherever one goes.
    const Word_Filter& held = Words_Of_Sentence(s);
    if (!held.May_Hold(U"to") || !held.May_Hold_Any({U"they", U"he", U"she", U"we", U"i"})) return;
    const bool to_inside = Find_Text(s, U" to ") != Text::npos;
    for (const auto& [head, inside] : kSubjects) {
        if (Starts_With(s, head)) {
            s.erase(0, 3);
            s[0] = UCase_Char(s[0]);
        }
        if (!to_inside) continue;
        for (size_t at = Find_Text(s, inside); at != Text::npos; at = Find_Text(s, inside, at + 1))
            s.erase(at, 3);
    }
}

}  // namespace quorva
