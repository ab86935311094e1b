// A Finnish allative before a passive is its English subject ("Heille
// kerrottiin": they were told). The rules make the pronoun the subject but
// leave the allative's "to" before it ("To they were told"); no preposition
// stands before a subject pronoun, so it goes.
#include "postedit/post_editing.h"

namespace quorva {

using namespace std::string_view_literals;

void No_Preposition_Before_A_Subject(Text& s) {
    static constexpr TextView kSubjects[] = {U"they", U"he", U"she", U"we", U"I"};
    for (TextView subject : kSubjects) {
        const Text head = U"To " + Text(subject) + U" ";
        if (Starts_With(s, head)) {
            s.erase(0, 3);
            s[0] = UCase_Char(s[0]);
        }
        const Text inside = U" to " + Text(subject) + U" ";
        for (size_t at = s.find(inside); at != Text::npos; at = s.find(inside, at + 1))
            s.erase(at, 3);
    }
}

}  // namespace quorva
