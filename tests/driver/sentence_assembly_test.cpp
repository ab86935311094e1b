// Sentence assembly: the join of the target slots, the word fixes of an
// English-to-Finnish sentence, the phrase fixes and the first letter.
#include <gtest/gtest.h>

#include <vector>

#include "driver/translate.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

Text Assemble(const std::vector<Text>& slots, const Text& direction, const Text& previous_last = U".") {
    Direction = direction;
    Reset_Run_Arrays();
    TargetIndex = 0;
    for (const Text& slot : slots)
        Add_Target_Slot(slot);
    PrevSentenceLastChar = previous_last;
    Build_Sentence();
    return OutputSentence;
}

}  // namespace

TEST(SentenceAssembly, JoinsAndFixesTheSlots) {
    struct Case {
        std::vector<Text> slots;
        Text direction;
        Text sentence;
    };
    const Case cases[] = {
        {{U"", U" ", U"cat", U" ", U"eats", U"."}, U"QUORVA_SE", U"Cat eats."},
        {{U"the", U" ", U"the", U" ", U"cat", U"."}, U"QUORVA_SE", U"The the cat."},
        {{U"it", U" ", U"has", U" ", U"be", U" ", U"done", U"."}, U"QUORVA_SE", U"It has to be done."},
        {{U"Are", U" ", U"you", U" ", U"ready", U"?"}, U"QUORVA_ES", U"Onko you ready?"},
        {{U"kissa", U" ", U"has", U" ", U"the", U" ", U"talo", U"."}, U"QUORVA_ES", U"Kissa on talo."},
        {{U"he", U" ", U"olla", U" ", U"kotona", U"."}, U"QUORVA_ES", U"He ovat kotona."},
        {{U"He", U" ", U"olla", U"."}, U"QUORVA_ES", U"He olla."},
        {{U"hän", U" ", U"tei", U"."}, U"QUORVA_SE", U"Hän teki."},
        // The fixes read a slot in lower case and, for the misformed verbs,
        // without its blanks.
        {{U"Kissa", U" ", U" lukki", U" ", U"The", U" ", U"kirjan", U"."}, U"QUORVA_ES", U"Kissa luki kirjan."},
        {{U"Nämät", U" ", U"Have", U" ", U"hyviä", U"."}, U"QUORVA_ES", U"Näitä on hyviä."},
        {{U"", U" ", U""}, U"QUORVA_SE", U" "},
        {{U".", U" ", U"x"}, U"QUORVA_SE", U""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Assemble(c.slots, c.direction), c.sentence) << To_Utf8(c.sentence);
    }
}

TEST(SentenceAssembly, FirstLetterFollowsThePreviousSentence) {
    EXPECT_EQ(Assemble({U"cat", U" ", U"eats", U","}, U"QUORVA_SE", U","), U"cat eats,");
    EXPECT_EQ(PrevSentenceLastChar, U",");
    EXPECT_EQ(Assemble({U"cat", U"."}, U"QUORVA_SE", U"?"), U"Cat.");
    // An empty sentence leaves the previous last character.
    Assemble({U" "}, U"QUORVA_SE", U",");
    EXPECT_EQ(PrevSentenceLastChar, U",");
}

}  // namespace quorva
