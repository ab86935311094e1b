// A verb phrase that the dictionary reads whole ("tulla mukaan": come along,
// "mennä kotiin": go home) ends at its last source word, so the current
// token is not the infinitive that opens it. The phrase is an infinitive
// after a verb that takes one where its first source word is the headword's
// own first word, as written: "haluan mennä kotiin" (want to go home), not
// "hän menee kotiin" nor a third person that looks like the infinitive
// ("että näyttää siltä": that looks like).
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

bool Verb_Before_Infinitive() {
    const TextView before = Trimmed(T(-2));
    const size_t blank = before.rfind(U' ');
    const TextView last = blank == TextView::npos ? before : before.substr(blank + 1);
    return InList(
        LCase(last),
        U" want wants wanted wanting try tries tried trying begin begins began beginning start starts "
        U"started starting "
        U"need needs needed like likes liked love loves loved hope hopes hoped "
        U"plan plans planned decide decides decided intend intends intended "
        U"promise promises promised learn learns learned refuse refuses refused ");
}

bool Infinitive_Opens_Phrase() {
    const long blank = First_Blank(Headword);
    if (blank == 0 || !Verb_Before_Infinitive()) return false;
    long words = 1;
    for (const Char c : Headword)
        if (c == U' ') ++words;
    return Lower_Is(S(-2 * (words - 1)), TextView(Headword).substr(0, blank - 1));
}

}  // namespace quorva
