// The first rules of the second English-source analysis stage: the number and
// tense of the word from the code of the previous word and from the auxiliary
// or pronoun before it, "will" after a question word, and possessive forms.
#include "enfi/english_analysis/en_stage2_rules.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva::en_stage2 {

namespace {

// After a postposition the word is read as a noun, plural when it is found
// only without its "s" or through its affixes.
bool Noun_After_Postposition() {
    if (!CodesEnd(U"61")) return false;
    PreferNoun = 1;
    if (Word_Ends(U"s") && Probe(1) && WordClass < 3) Plural = 1;
    if (!Found()) Probe(0);
    if (!Found() && Affix_Analysis() && WordClass < 3) Plural = 1;
    if (Found() && WordClass < 3) return Finish_With_Flag_2();
    Undo();
    return false;
}

// A word in "-'s" or "-s'": the noun without the two letters, else what the
// affix analysis finds; "children's" and "childrens'" have fixed forms.
bool Possessive_Form() {
    if (!Word_Ends(U"'s") && !Word_Ends(U"s'")) return false;
    if (Word() == U"children's" && !Found()) {
        Append_As(U"lapsen", 8);
        return Finish_With_Flag_2();
    }
    if (Word() == U"childrens'" && !Found()) {
        Append_As(U"lasten", 8);
        return Finish_With_Flag_2();
    }
    if (Noun_Probe(2) && WordClass > 2) Undo();
    if (!Found()) {
        Affix_Analysis();
        // The word goes on without its possessive ending.
        LookupWord = Left(LookupWord, Len(LookupWord) - 2);
        if (Found() && WordClass > 2) Undo();
    }
    if (Found()) return Finish_With_Flag_2();
    Restore_Word();
    return false;
}

}  // namespace

bool Stage2_Number_Tense_And_Verbs_After_Auxiliaries() {
    if (Noun_After_Postposition()) return true;

    // After a verb's noun object and "and" or "or", a word that ends the
    // phrase (a mark, "and" or "or" after it) is a second object joined to
    // the first ("bought milk or bread"), not a verb of its own.
    if (CodesEnd(U"030188") && SourceIndex > 4 && Lower_In(Previous_Word(), U" and or ") &&
        (S(1) != U" " || Lower_In(S(2), U" and or "))) {
        if (Noun_Probe(0) && WordClass < 3) return Finish_With_Flag_2();
        Undo();
        if (Word_Ends(U"s") && Noun_Probe(1) && WordClass < 3) {
            Plural = 1;
            return Finish_With_Flag_2();
        }
        Undo();
    }

    // A past form after a form of "have" or "be" is the verb less its "d".
    if (Word_Ends(U"d") && SourceIndex > 2 &&
        InList(Previous_Word(), U" has have had was were be been am are is ")) {
        if (Verb_Probe(1) && WordClass == 3) return Finish_With_Flag_2();
        Undo();
    }

    // After an adjective, a noun.
    if (CodesEnd(U"05") && Noun_Probe(0) && WordClass < 3) return Finish();

    // "-ing" after a noun that begins with a capital: a verb of a plural subject.
    if (CodesEnd(U"01") && Word_Ends(U"ing") && Capitalised(Previous_Word()) &&
        english_analysis::Begins_Lower(SourceWord)) {
        if (Verb_Probe(3) && WordClass == 3) {
            Plural = 1;
            return Finish();
        }
        Undo();
    }

    // A verb in "-s" after a noun, well into the sentence.
    if (SourceIndex > 6 && CodesEnd(U"01") && Word_Ends(U"s")) {
        if (Verb_Probe(1) && WordClass == 3) {
            Plural = 1;
            return Finish_With_Flag_2();
        }
        Undo();
    }

    // A past form in "-d" through its base verb: a participle after a
    // preposition code, a simple past after a noun.
    static const struct {
        const char32_t* code;
        long tense;
    } kPastAfter[] = {{U"91", 3}, {U"90", 3}, {U"01", 1}};
    for (const auto& past : kPastAfter) {
        if (Word_Ends(U"d") && CodesEnd(past.code) && Base_Probe(3, 1) && WordClass == 3) {
            Tense = past.tense;
            return Finish_With_Flag_2();
        }
    }

    // "what will ...": "will" gives way to the word after it.
    if (Word() == U"will" && SourceIndex > 2 && Lower_In(Previous_Word(), U" what where when why how ") &&
        Has_Next_Word()) {
        Undo();
        Consume_Two_Tokens();
    }

    // After a neutral slot: a verb, but not as the thing owned after "have"
    // or after "have" and a determiner ("I do not have time", "I have some
    // bread").
    const bool owned = (In_List_Lower(S(-2), U" has have had ") && Have_Is_Possession(-2)) ||
                       (SourceIndex > 4 && In_List_Lower(S(-4), U" has have had ") && Have_Is_Possession(-4));
    if (CodesEnd(U"88") && !owned && Base_Probe(3, 0) && WordClass == 3) return Finish_With_Flag_2();

    if (Possessive_Form()) return true;

    // After a subject pronoun or a modal verb, the base verb.
    if (SourceIndex > 2 &&
        InList(Previous_Word(), U" I you we they he she it can could would should must cannot ") &&
        Base_Probe(3, 0) && WordClass == 3)
        return Finish_With_Flag_2();

    // A plural noun after "ollut".
    if (Word_Ends(U"s") && SourceIndex > 2 && Ends_With(Previous_Target_Word(), U"ollut")) {
        if (Noun_Probe(1) && WordClass < 3) {
            Plural = 1;
            return Finish_With_Flag_2();
        }
        Undo();
    }

    // An adverb in "-ly", then the word, then an article: a verb.
    if (CodesEnd(U"05") && InList(Next_Word(), U" a an the ") && Ends_With(Previous_Word(), U"ly")) {
        if (Verb_Probe(0) && WordClass == 3) return Finish_With_Flag_2();
        Undo();
    }
    return false;
}

}  // namespace quorva::en_stage2
