// An English object pronoun in the previous slot, from a Finnish object
// pronoun before the verb, becomes a subject with "was"/"were"; in the
// present only the pronoun stays.
#include "fien/stage10/fien_stage10_extra.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"

namespace quorva {

void Pronoun_To_Subject_Was() {
    const struct {
        TextView object;
        TextView subject;
    } pronouns[] = {
        {U"me", U"I was"},   {U"you", U"you were"}, {U"us", U"we were"}, {U"them", U"they were"},
        {U"him", U"he was"}, {U"her", U"she was"},  {U"its", U"it was"},
    };
    for (const auto& p : pronouns)
        if (T(-2) == p.object) T(-2) = Text(p.subject);
    if (Tense == 0 && Has_Blank(T(-2))) T(-2) = Left(T(-2), First_Blank(T(-2)) - 1);
}

}  // namespace quorva
