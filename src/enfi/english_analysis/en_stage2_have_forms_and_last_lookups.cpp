// The last rules of the second English-source stage: "has", "have" and
// "had", the plain lookup that also takes a hit still standing, and the last
// resorts for a word the dictionary does not hold as written: the word
// without its "-s", "-d" or "-ing", read as noun or verb by its neighbours.
#include "enfi/english_analysis/en_stage2_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva::en_stage2 {

namespace {

// A verb by the probe with `cut`, given up unless it is a verb; found: plural.
bool Plural_Verb(long cut) {
    Verb_Probe(cut);
    Undo_Unless(WordClass == 3);
    if (!Found()) return false;
    Plural = 1;
    return Finish_Handled();
}

// A noun after an article, plural when found only without its "s".
bool Noun_After_Article() {
    if (!Noun_Probe(0) && Word_Ends(U"s") && Probe(1)) Plural = 1;
    return Found() && Finish_Handled();
}

// The word read from the words just before it, well into the sentence.
bool Word_By_Previous_Words() {
    if (!(SourceIndex > 2)) return false;
    const bool after_article = Lower_In(Previous_Word(), U" a an the ");
    if (after_article) {
        if (!Noun_Probe(0) && Word_Ends(U"s")) {
            if (Probe(1)) {
                Plural = 1;
                return Finish_Handled();
            }
        } else if (!Verb_Probe(0) && Word_Ends(U"d") && Probe(1)) {
            Tense = 1;
            return Finish_Handled();
        }
    }
    if (Word_Ends(U"s") && PrevPlural > 0 && PrevWordClass < 3 && Plural_Verb(1)) return true;
    if (CodesEnd(U"29") && Word_Ends(U"s") && InList(Previous_Word(), U" he she it ") && Plural_Verb(1))
        return true;
    if (CodesEnd(U"01") && PrevPlural == 0 && Word_Ends(U"s") && Plural_Verb(1)) return true;
    if (InList(Previous_Word(), U" anyone everyone ")) {
        Verb_Probe(0);
        Undo_Unless(WordClass == 3);
        if (!Found() && Probe(1) && WordClass == 3) Plural = 1;
        Undo_Unless(WordClass == 3);
        if (Found()) return Finish_Handled();
    }
    if (CodesEnd(U"01") &&
        ((Ends_With(Previous_Word(), U"s") && Len(Previous_Word()) > 5) || PrevPlural > 0) && Verb_Probe(0))
        return Finish_Handled();
    if (Ends_With(As_Written(), U"ing") && S(-1) != U" " && Noun_Probe(0)) return Finish_Handled();
    if (after_article && Noun_After_Article()) return true;
    if (S(-1) == U", " && Word_Ends(U"ing") && Ing_Verb_Probes()) return Finish_With_Flag_2();
    return false;
}

// After an auxiliary code: the -ing verb through its stem; after "am", "is",
// "are", "was" or "were" it takes the auxiliary's slot.
bool Ing_Verb_After_Auxiliary() {
    if (!(CodesEnd(U"95") && Word_Ends(U"ing") && !Found())) return false;
    PreferNoun = 0;
    Restore_Word();
    Probe(3);
    Undo_Unless(WordClass == 3);
    if (!Found()) {
        Probe(4, U"e");
        Undo_Unless(WordClass == 3);
    }
    if (!Found()) {
        Probe(4);
        Undo_Unless(WordClass == 3);
    }
    if (!Found()) return false;
    bool merge = false;
    if (InList(T(-2), U" am is are ")) merge = true;
    if (InList(T(-2), U" was were ")) {
        merge = true;
        Tense = 1;
    }
    if (merge) {
        Merge_Back(2, T(0));
        Remove_Last_Code();
    }
    return Finish_With_Flag_2();
}

}  // namespace

bool Stage2_Have_Forms_And_Last_Lookups() {
    if (Word() == U"has" || Word() == U"have") {
        Append_As(U"on", 95);
        return Finish_Handled();
    }
    if (Word() == U"had") {
        Append_As(U"oli", 95);
        return Finish_Handled();
    }

    // After a name (a capitalised entry that is not a number): a verb.
    if (CodesEnd(U"01") && CapitalisedWord == 0 && Capitalised(Previous_Target_Word()) &&
        Number_Of(Previous_Target_Word()) == 0 && Verb_Probe(0))
        return Finish_Handled();

    // The plain lookup; a hit an earlier rule left standing is taken too.
    if (!Found()) Probe(0);
    if (Found()) return Finish_Handled();

    // "... to be": a verb, as written or without its last letter.
    if (Next_Word() == U"to" && Word_After_Next() == U"be") {
        Verb_Probe(0);
        Undo_Unless(WordClass == 3);
        if (!Found()) {
            Probe(1);
            Undo_Unless(WordClass == 3);
        }
        if (Found()) return Finish_With_Flag_2();
    }

    if (Word_By_Previous_Words()) return true;

    // After an adjective: a noun, plural when found only without its "s".
    if (CodesEnd(U"05")) {
        PreferNoun = 1;
        if (Word_Ends(U"s") && Probe(1)) Plural = 1;
        if (!Found()) Probe(0);
        if (Found() && WordClass < 3) return Finish_With_Flag_2();
        Undo();
    }
    // A pronoun and an adjective before the word: a verb.
    if (CodesEnd(U"2905")) {
        if (!Verb_Probe(0)) Probe(1);
        if (Found() && WordClass == 3) return Finish_Handled();
        Undo();
    }
    // After a noun of a plural subject: a plural noun.
    if (CodesEnd(U"01") && Word_Ends(U"s") && PrevPlural > 0) {
        if (Noun_Probe(1) && WordClass < 3) {
            Plural = 1;
            Tense = 0;
            return Finish_With_Flag_2();
        }
        Undo();
    }
    if (SourceIndex > 2 && Lower_In(Previous_Word(), U" a an the some any ") && !Found()) {
        if (Noun_Probe(0) && WordClass < 3) return Finish_Handled();
        Undo();
    }
    if (InList(Next_Word(), U" of ") && !Found()) {
        if (Noun_Probe(0) && WordClass != 3) return Finish_Handled();
        Undo();
    }
    if (Word_Ends(U"ing") && Next_Word() == U"to" && !Found() && Ing_Verb_Probes())
        return Finish_With_Flag_2();
    if (SourceIndex > 2 && (Ends_With(Previous_Word(), U"'s") || Ends_With(Previous_Word(), U"s'"))) {
        if (Noun_Probe(0) && WordClass != 3) return Finish_Handled();
        Undo();
    }
    // After "pakko": a verb.
    if (TargetIndex > 1 && Ends_With(Previous_Target_Word(), U"pakko") && !Found()) {
        if (Verb_Probe(0) && WordClass == 3) return Finish_Handled();
        Undo();
    }
    if (Ing_Verb_After_Auxiliary()) return true;

    // The first word of a sentence in "-s": a genitive noun or name.
    if (SourceIndex == 1 && Word_Ends(U"s")) {
        if (Noun_Probe(1) && WordClass < 3) {
            GenitiveFlags[TargetIndex] = 1;
            return Finish_With_Flag_2();
        }
        Undo();
    }
    return false;
}

}  // namespace quorva::en_stage2
