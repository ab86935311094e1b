// Second English-source stage: "who", nouns after a genitive or a possessive
// determiner, progressive forms merged into the auxiliary's slot, "by" with
// an -ing verb as a verbal noun, verbs after a personal pronoun, irregular
// past forms through their base verb, and plural nouns before "has".
#include "enfi/declension/finnish_endings.h"
#include "enfi/english_analysis/en_stage2_rules.h"
#include "enfi/shared/english_source_words.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva::en_stage2 {

namespace {

// After a noun in "'s" or "'": the noun through its base form, marked
// genitive in its slot; the word itself goes on unchanged.
bool Noun_After_Genitive_Noun() {
    if (!CodesEnd(U"01")) return false;
    static const struct {
        const char32_t* ending;
        long cut;
    } kGenitives[] = {{U"'s", 2}, {U"'", 1}};
    for (const auto& genitive : kGenitives) {
        if (!Ends_With(Previous_Word(), genitive.ending)) continue;
        Base_Probe(1, genitive.cut);
        Restore_Word();
        if (Found()) {
            GenitiveFlags[TargetIndex] = 1;
            return Finish_Handled();
        }
    }
    return false;
}

// "is running" with "is" already in the target: the verb's entry takes the
// auxiliary's slot, with the code "03" and the tag "pl" (present) or "p3".
bool Progressive_Into_Auxiliary_Slot() {
    if (!(TargetIndex > 1 && Lower_In(Previous_Target_Word(), U" am is are ovat was were ") &&
          Word_Ends(U"ing")))
        return false;
    if (!Ing_Verb_Probes()) return false;
    Merge_Back(2, T(0));
    Set_Code_At(TargetIndex, U"03");
    Set_Tag_At(TargetIndex, InList(Previous_Word(), U" is am are ovat ") ? U"pl" : U"p3");
    LookupFound = 333;
    return Finish_With_Flag_2();
}

// The auxiliary as the current word and an -ing verb after it: one verb entry
// for both tokens.
bool Auxiliary_And_Ing_Verb() {
    if (!(Lower_In(As_Written(), U" am is are was were ovat ") && Ends_With(Next_Word(), U"ing")))
        return false;
    LookupWord = LCase(Next_Word());
    if (!Ing_Verb_Probes()) {
        Restore_Word();
        return false;
    }
    if (InList(As_Written(), U" is am are "))
        Plural = 1;
    else
        Tense = 1;
    SourceIndex += 2;
    LookupFound = 333;
    return Finish_With_Flag_2();
}

// "by swimming": the Finnish verb becomes its verbal noun in "-minen".
bool Verbal_Noun_After_By() {
    if (!(CodesEnd(U"90") && Word_Ends(U"ing") && Previous_Target_Word() == U"by")) return false;
    if (!Ing_Verb_Probes()) return false;
    WordClass = 61;
    Get_Finnish_Endings(2, T(0));
    T(0) = Left(T(0), Len(T(0)) - EndingCut) + FinnishEndings[1] + U"minen";
    return Finish();
}

// After a personal pronoun: a verb as written, or without its "d" (a simple
// past) or its "s".
bool Verb_After_Pronoun() {
    if (!CodesEnd(U"29")) return false;
    if (Verb_Probe(0)) return Finish();
    Probe(1);
    Undo_Unless(WordClass == 3);
    if (Found() && Word_Ends(U"d")) {
        Tense = 1;
        return Finish();
    }
    if (Found() && Word_Ends(U"s")) {
        Plural = 1;
        return Finish();
    }
    return false;
}

// An irregular past form or participle, looked up as its base verb. The
// source token shows the base form only when the verb is found; otherwise
// the user's word stays as written.
bool Irregular_Verb() {
    Tense = 0;
    long irregular_tense = 0;
    Find_Irregular_Verb(irregular_tense);
    if (!(Tense > 0)) return false;
    const Text written = As_Written();
    S(0) = LookupWord;
    if (Verb_Probe(0) && WordClass == 3) return Finish_With_Flag_2();
    if (Found()) {
        Tense = 0;
        Undo();
    }
    S(0) = written;
    return false;
}

// "olisi" and an -ing verb: the verb takes the slot of "olisi".
bool Ing_Verb_After_Conditional() {
    if (!(Word_Ends(U"ing") && TargetIndex > 1 && Previous_Target_Word() == U"olisi")) return false;
    if (!Ing_Verb_Probes()) return false;
    Merge_Back(2, T(0));
    Remove_Last_Code();
    Plural = 1;
    return Finish_With_Flag_2();
}

// A noun in "-s" before "has", "have" or "had": a plural noun or name.
bool Plural_Noun_Before_Have() {
    if (!(CodesEnd(U"01") && InList(Next_Word(), U" has have had ") && Word_Ends(U"s"))) return false;
    if (Noun_Probe(1) && WordClass > 2) Undo();
    if (!Found() && Probe(2) && WordClass > 2) Undo();
    if (!Found() && Word_Ends(U"ies") && Probe(3, U"y") && WordClass > 2) Undo();
    if (!Found()) return false;
    Plural = 1;
    return Finish_With_Flag_2();
}

}  // namespace

bool Stage2_Who_Genitives_Progressives_And_Irregular_Verbs() {
    if (SourceWord == U"who") {
        Append_As(U"kuka", 8);
        return Finish_Handled();
    }
    if (Noun_After_Genitive_Noun()) return true;
    if (CodesEnd(U"01") && InList(Word_After_Next(), U" a an the ") && Word_Ends(U"s") && Base_Probe(1, 0))
        return Finish_Handled();
    // After a possessive determiner: a noun.
    if (CodesEnd(U"98") && Base_Probe(1, 0)) return Finish_Handled();
    if (Progressive_Into_Auxiliary_Slot()) return true;
    if (Auxiliary_And_Ing_Verb()) return true;
    if (Verbal_Noun_After_By()) return true;
    if (Verb_After_Pronoun()) return true;
    if (Irregular_Verb()) return true;
    if (Ing_Verb_After_Conditional()) return true;
    // An adjective and a noun before the word, an article after it: a verb.
    if (CodesEnd(U"0501") && InList(Next_Word(), U" a an the ") && Verb_Probe(0)) return Finish_Handled();
    return Plural_Noun_Before_Have();
}

}  // namespace quorva::en_stage2
