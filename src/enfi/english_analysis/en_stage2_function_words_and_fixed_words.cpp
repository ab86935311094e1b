// Second English-source stage: "would", "could" and "should", forms of "be",
// personal pronouns and possessive determiners passed on as English words for
// the later rule tiers, subject pronouns of a question, and a few fixed words.
#include "enfi/english_analysis/en_stage2_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva::en_stage2 {

bool Stage2_Function_Words_And_Fixed_Words() {
    if (Word() == U"would") {
        Append_As(U"olisi", 34);
        return Finish_With_Flag_2();
    }
    if (InList(Word(), U" could would should ") && Probe(0)) return Finish_With_Flag_2();

    // English words that the later tiers read by their code.
    if (InList(Word(), U" was were ")) {
        Append_As(Word(), 95);
        return Finish_Handled();
    }
    if (InList(Word(), U" i you we they he she it ") && Is_Question()) {
        Append_As(Word(), 29);
        return Finish_Handled();
    }
    if (InList(Word(), U" my your our their his her its ")) {
        Append_As(Word(), 98);
        return Finish_Handled();
    }

    // A sentence tagged "??" takes the Finnish subject pronoun.
    if (Left(SlotTags, 2) == U"??") {
        static const struct {
            const char32_t* english;
            const char32_t* finnish;
        } kSubjects[] = {{U"i", U"minä"}, {U"you", U"sinä"}, {U"we", U"me"}};
        for (const auto& subject : kSubjects) {
            if (Word() == subject.english) {
                Append_As(subject.finnish, 98);
                return Finish_With_Flag_2();
            }
        }
    }

    if (As_Written() == U"PM's") S(0) = U"Prime minister's";
    if (As_Written() == U"MPs") {
        Append_As(U"kansanedustaja", 1);
        Plural = 1;
        return Finish_With_Flag_2();
    }
    if (As_Written() == U"inflicted" && Next_Word() == U"on") S(2) = U"to";

    // From here on the rules work on the current token as it now stands.
    LookupWord = LCase(As_Written());
    Save_Word();
    RuleFired = 0;

    // An apostrophe after the word marks the slot it will take as genitive.
    if (Next_Token() == U"' ") {
        GenitiveFlags[TargetIndex + (Found() ? 0 : 1)] = 1;
        S(1) = U" ";
    }
    return false;
}

}  // namespace quorva::en_stage2
