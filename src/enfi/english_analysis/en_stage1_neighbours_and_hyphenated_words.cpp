// Rules of the first English-source stage on the word's neighbours:
// determiners and possessives before it, auxiliaries and pronouns around it,
// the codes and tags of the word before, plural agreement, questions, a few
// fixed words, and hyphenated words translated part by part.
#include "dictionary/entry_file.h"
#include "dictionary/lookup.h"
#include "enfi/english_analysis/en_stage1_rules.h"
#include "enfi/english_analysis/english_analysis_terms.h"
#include "enfi/shared/english_source_words.h"
#include "enfi/shared/strip_english_affixes.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace english_analysis;

namespace {

const Text kTwoBlanks = U"  ";

// The tag of the slot before the word ("g1" genitive, "pl" plural, two blanks
// for none).
Text Previous_Tag() {
    return TagAt(TargetIndex - 1);
}

// The word ends in a plural or verb "s". A genitive "'s" does not count: the
// genitive rules of the stage take it, with its genitive mark, instead of
// these rules taking it for a plural.
bool Ends_In_S() {
    return Ends_In(Word(), U"s") && !Ends_In(Word(), U"'s");
}

// The position of the first translation of the function-word group of the
// matched index line that its adjective group gives too, in the order of
// the function-word group, whose words say how someone is ("myöhässä");
// empty when there is none.
Text Adjective_Shared_With_Function_Word() {
    const size_t semicolon = RawEntryList.find(U';');
    const TextView line = TextView(RawEntryList).substr(semicolon == Text::npos ? 0 : semicolon + 1);
    // Each group is its positions, blank-framed, before its ":" and digit.
    Text adjective, function_word;
    for (size_t start = 0; start < line.size();) {
        const size_t colon = line.find(U':', start);
        if (colon == TextView::npos || colon + 1 >= line.size()) break;
        Text positions = U" " + Replace(Text(line.substr(start, colon - start)), U",", U" ") + U" ";
        if (line[colon + 1] == U'5' && adjective.empty()) adjective = std::move(positions);
        if (line[colon + 1] == U'9' && function_word.empty()) function_word = std::move(positions);
        start = colon + 2;
    }
    for (size_t at = 1; at < function_word.size();) {
        const size_t end = function_word.find(U' ', at);
        if (end == Text::npos) break;
        const Text position = function_word.substr(at, end - at);
        if (!position.empty() && InList(position, adjective)) return position;
        at = end + 1;
    }
    return Text();
}

// After a form of "be" a word whose index line reads first as an adjective
// is that adjective, not the verb or the function word of its other groups
// ("I am sorry": pahoillaan, not anteeksi; "I am sure": varma, not toki).
// A translation that the function-word group gives as well fits both
// readings and goes first ("you are late": myöhässä). True when the
// adjective was taken.
bool Adjective_After_Be() {
    if (First_Group_Class() != U'5') return false;
    if (!Class_Lookup(U":5") || !Hit_Of(5)) {
        Withdraw_Standing_Hit();
        return false;
    }
    const Text shared = Adjective_Shared_With_Function_Word();
    Text entry;
    if (!shared.empty() && Read_Entry_Line(shared, entry)) T(0) = entry;
    return true;
}

// Determiners, plural agreement and number before the word. True when the
// stage ends.
bool Determiners_And_Agreement(long& result) {
    const Text& previous = Previous_Word();
    if (SourceIndex > 2) {
        // The word before repeats the previous headword: a singular noun.
        if (Last_Code() == U"01" && PrevHeadword == previous) PrevPlural = 0;
        if (In_List_Lower(previous, U" a an the no ") && (Class_Lookup(U":1") || Class_Lookup(U":5")))
            return Report_Handled(result);
        if (Last_Code() == U"01" && PrevPlural == 0 && Ends_In_S() && Next_Word() == U"to" &&
            Class_Lookup(U":3")) {
            Plural = 1;
            return Report_Handled(result);
        }
        // A plural noun after a plural noun: the one before becomes its
        // attribute ("88"); a word found unchanged is not taken.
        if (PrevWordClass < 3 && PrevPlural > 0 && Ends_In_S() && Class_Lookup(U":1")) {
            if (Plural > 0) {
                Set_Code_At(TargetIndex - 2, U"88");
                return Report_Handled(result);
            }
            Take_Back_Hit();
        }
    }

    if (Last_Codes(2) == U"9001" && PrevWordClass == 5 && Class_Lookup(U":1")) return Report_Handled(result);
    if (Last_Code() == U"01" && Ends_In_S() && Next_Token() != U" " && Class_Lookup(U":1")) {
        Plural = 1;
        return Report_Handled(result);
    }
    if (Last_Codes(2) == U"9101" && InList(previous, U" and or ") && Class_Lookup(U":1"))
        return Report_Handled(result);
    if (Last_Code() == U"90" && Previous_Target_Word() != U"to" && Class_Lookup(U":1"))
        return Report_Handled(result);
    if (Last_Code() == U"95" && Adjective_After_Be()) return Report_Handled(result);
    if (Last_Code() == U"95" && Class_Lookup(U":3")) return Report_Handled(result);
    if (SourceIndex == 1 && Ends_In_S() && Previous_Target_Word() != U"to" && Class_Lookup(U":1"))
        return Report_Handled(result);
    if (InList(Next_Word(), U" a an the some any many ") && Ends_In(Word(), U"ing") && Class_Lookup(U":3")) {
        IngForm = 1;
        return Report_Handled(result);
    }
    if (Last_Code() == U"29" && Ends_In(Word(), U"ing") && Class_Lookup(U":3")) {
        IngForm = 1;
        return Report_Handled(result);
    }
    // A plural noun after a possessive determiner; the past an irregular
    // verb of the same stem gave the word ("thoughts": thought) is no tense
    // of it.
    if (Last_Code() == U"98" && Ends_In_S() && Class_Lookup(U":1")) {
        Plural = 1;
        if (WordClass < 3) Tense = 0;
        return Report_Handled(result);
    }
    // A verb in -ing before an object with a determiner, in a sentence with
    // no auxiliary "olla" yet (searched code by code).
    if (!Has_Code(U"95") && Ends_In(Word(), U"ing") &&
        In_List_Lower(Next_Word(), U" a an the my your our their his her its ") && Plain_Lookup())
        return Report_Handled(result);
    if (Last_Code() == U"01" && !Ends_In_S() && Previous_Tag() == kTwoBlanks && Class_Lookup(U":1"))
        return Report_Handled(result);
    // A word before an auxiliary is its subject, a noun; a modal itself
    // ("must be", "may be") is none.
    if (Next_Token() == U" " &&
        InList(Next_Word(), U" is are am was were be been will can must could would should ") &&
        !In_List_Lower(Word(), U" must may might can could will would shall should ") && Class_Lookup(U":1"))
        return Report_Handled(result);
    return false;
}

// The word after a noun: a genitive before it, a plural tag, a relative verb
// in -ing. True when the stage ends.
bool After_A_Noun(long& result) {
    if (Last_Code() != U"01") return false;
    EnStage1.AfterGenitiveNoun = 0;
    if (Previous_Tag() == U"g1") {
        EnStage1.AfterGenitiveNoun = 1;
        if (Class_Lookup(U":5") || Class_Lookup(U":1")) return Report_Handled(result);
    }
    if (Previous_Tag() == U"pl" && Class_Lookup(U":3")) return Report_Handled(result);
    if (TargetIndex == 2 && Previous_Tag() == kTwoBlanks && Ends_In(Word(), U"ing") && Class_Lookup(U":3")) {
        T(0) = U"joka " + T(0);
        WordClass = 8;
        return Report_Handled(result);
    }
    if (!Ends_In_S() && PrevPlural == 0 && Class_Lookup(U":1")) return Report_Handled(result);
    return false;
}

// The class from the codes, tags and words around the word. True when the
// stage ends.
bool Codes_And_Neighbours(long& result) {
    const Text& previous = Previous_Word();

    if (Last_Code() == U"05" && (Class_Lookup(U":1") || Class_Lookup(U":5"))) return Report_Handled(result);
    // A capital in mid-sentence marks a name or a noun. The first word of a
    // question has its capital whatever it is, and is read as a verb or a
    // function word before a noun ("Can you ...?").
    const bool question_opening =
        SourceIndex <= 2 && SourceWords[SourceCount] == U"?" &&
        (In_List_Lower(Next_Word(),
                       U" i you we they he she it the a an this that there my your his her our their ") ||
         (In_List_Lower(As_Written(), U" can could will would should must ") && Capitalised(Next_Word())));
    if (Capitalised(As_Written()) && Class_Lookup(question_opening ? U":3" : U":1"))
        return Report_Handled(result);
    if (TargetIndex > 3 && EnStage1.AfterGenitiveNoun == 0 && Last_Code() == U"01" &&
        Begins_Lower(As_Written()) && Capitalised(previous) && Class_Lookup(U":3"))
        return Report_Handled(result);
    if (TargetIndex > 2 && InList(Next_Word(), U" a an the ") && Previous_Target_Word() != U" " &&
        PrevWordClass != 3 && Class_Lookup(U":3"))
        return Report_Handled(result);
    if (Last_Code() == U"01" && PrevPlural > 0 && Ends_In_S() && Class_Lookup(U":1"))
        return Report_Handled(result);
    if (Last_Code() == U"05" && Next_Token() == U" " && InList(Next_Word(), U" a an the ") &&
        Ends_In(Previous_Target_Word(), U"sti") && Class_Lookup(U":3"))
        return Report_Handled(result);
    if (Next_Word() == U"do" && Class_Lookup(U":1")) return Report_Handled(result);

    if (Last_Code() == U"88" && PrevWordClass == 3 && Class_Lookup(U":1")) return Report_Handled(result);
    if (Last_Code() == U"03" && Ends_In(Word(), U"ing") && Class_Lookup(U":1")) return Report_Handled(result);
    if (TargetIndex == 0 && Ends_In(Word(), U"ing") && Class_Lookup(U":1")) return Report_Handled(result);
    if (Last_Codes(2) == U"9001" && Ends_In_S() && PrevPlural == 0 && Class_Lookup(U":1"))
        return Report_Handled(result);
    if (Last_Code() == U"01" && Ends_In_S() && PrevPlural == 0 && Class_Lookup(U":3")) {
        Plural = 1;
        return Report_Handled(result);
    }
    if (Last_Code() == U"01" && Ends_In(Word(), U"ing") && Class_Lookup(U":3")) return Report_Handled(result);
    if (Last_Code() != U"95" && Ends_In(Word(), U"ing") && Class_Lookup(U":5")) return Report_Handled(result);
    if (Last_Code() == U"08" && Next_Token() == U" " && InList(Next_Word(), CasePrepositions) &&
        Ends_In_S() && Class_Lookup(U":3")) {
        Plural = 1;
        return Report_Handled(result);
    }
    if (Last_Code() == U"61" && Class_Lookup(U":5")) return Report_Handled(result);

    // Questions, plural subjects and the Finnish modals before a verb.
    if (Last_Codes(2) == U"0301" && Is_Question() && Class_Lookup(U":3")) return Report_Handled(result);
    // A word after a determiner is its noun ("Is my brother here?").
    if (TargetIndex == 4 && Is_Question() && PrevHeadword != TargetWords[TargetIndex - 2] &&
        !In_List_Lower(S(-2), U" my your his her its our their the a an ") && Class_Lookup(U":3"))
        return Report_Handled(result);
    if (Ends_In(Word(), U"ing") && Next_Token() == U" " && InList(Next_Word(), U" is are am was were ") &&
        Class_Lookup(U":1"))
        return Report_Handled(result);
    if (Last_Code() == U"91" && Ends_In(Word(), U"ing") && Class_Lookup(U":5")) return Report_Handled(result);
    if (Last_Code() == U"01" && (Previous_Tag() == U"pl" || PrevPlural > 0) && Class_Lookup(U":3"))
        return Report_Handled(result);
    if (TargetIndex > 2) {
        const Text& before = Previous_Target_Word();
        if ((Ends_In(before, U"voisi") || Ends_In(before, U"olisi") || Ends_In(before, U"pitäisi")) &&
            Class_Lookup(U":3"))
            return Report_Handled(result);
    }
    return false;
}

// "people" after a word that counts or points at persons is their plural,
// "ihmiset", not the verb of peopling a land nor "kansa", a nation: "Many
// people came": Monet ihmiset tulivat. True when the stage ends.
bool People_After_A_Quantity() {
    if (SourceIndex <= 2 || Word() != U"people" || S(-1) != U" ") return false;
    if (English_Leading_Number(Previous_Word()) == 0 &&
        !In_List_Lower(Previous_Word(),
                       U" many several few some most all both these those other two three four five "
                       U"six seven eight nine ten hundred hundreds thousand thousands million "
                       U"millions "))
        return false;
    Emit(U"ihminen", 1);
    Plural = 1;
    return true;
}

// "so", "and", "or" and a few words after pronouns and "will". True when the
// stage ends.
bool Fixed_Words_And_Subjects() {
    if (Word() == U"so") {
        Emit(U"niin", 8);
        return true;
    }
    if (SourceIndex <= 2) return false;
    if (Previous_Word() == U"people") PrevPlural = 1;
    if (As_Written() == U"Plains") {
        Emit(U"Plains", 1);
        return true;
    }
    if (As_Written() == U"and") {
        Emit(U"ja", 8);
        return true;
    }
    if (As_Written() == U"or") {
        Emit(U"tai", 8);
        return true;
    }
    const Text previous = LCase(Previous_Word());
    // "right" before a place or a time and after no determiner is the
    // adverb of degree ("fit right at home": aivan kotona, "right after the
    // game": juuri pelin jälkeen), not the noun "oikeus"; after "turn" it is
    // the direction.
    if (Word() == U"right" && Next_Token() == U" " &&
        !InList(previous,
                U" the a an my your his her its our their no any every this that human equal "
                U"turn turns turned turning ") &&
        !Capitalised(Previous_Word())) {
        const Text next = LCase(Next_Word());
        if (InList(next, U" after before here there ")) {
            Emit(U"juuri", 8);
            return true;
        }
        if (InList(next, U" at in on into outside inside across behind under over through ")) {
            Emit(U"aivan", 8);
            return true;
        }
    }
    if (previous == U"will" && Class_Lookup(U":3")) return true;
    if (InList(previous, U" i you we they he she it ") && Class_Lookup(U":3")) return true;
    return false;
}

// A hyphenated word: whole, then part by part, the two translations joined
// by a hyphen in one slot. True when the word was found; otherwise the slots
// and the word are as before.
bool Hyphenated_Word() {
    EnStage1.HyphenPos = InStr(Word(), U"-");
    const long hyphen = EnStage1.HyphenPos;
    if (hyphen == 0) return false;
    if (Plain_Lookup()) return true;
    if (Ends_In_S() && Plain_Lookup(1)) {
        Plural = 1;
        return true;
    }

    // The first part as a noun, else as written.
    EnStage1.HyphenWord = Word();
    LookupWord = Left(EnStage1.HyphenWord, hyphen - 1);
    if (!Class_Lookup(U":1")) {
        LookupFound = 1;
        TargetIndex += 1;
        T(0) = Left(SourceWord, hyphen - 1);
    }

    // The second part in a slot of its own; the first part's slot stays.
    LookupWord = Mid(EnStage1.HyphenWord, hyphen + 1);
    LookupFound = 0;
    Class_Lookup(U":1");
    // "-like" is the adjective ending "-mainen" when "like" is no noun here.
    if (!Hit() && LookupWord == U"like") {
        LookupFound = 1;
        TargetIndex += 1;
        T(0) = U"mainen";
    }
    if (!Hit()) Plain_Lookup();
    if (!Hit()) Strip_English_Affixes();
    if (Hit()) {
        T(-1) = T(-1) + U"-" + T(0);
        TargetIndex -= 1;
        Gen(0) = Gen(1);
        return true;
    }
    LookupWord = LCase(S(0));
    TargetIndex -= 1;
    return false;
}

}  // namespace

bool En_Stage1_Neighbours_And_Hyphenated_Words(long& result) {
    PrevHeadword = Replace(PrevHeadword, Chr(10), U"");
    if (People_After_A_Quantity()) return true;
    if (Determiners_And_Agreement(result)) return true;
    if (After_A_Noun(result)) return true;
    if (Codes_And_Neighbours(result)) return true;
    if (Fixed_Words_And_Subjects()) return true;
    if (Hyphenated_Word()) return true;

    if (SourceIndex > 2 && PrevWordClass == 5 && Ends_In(Previous_Word(), U"ly") && Class_Lookup(U":3"))
        return Report_Handled(result);
    if (Last_Code() == U"05" && Ends_In(Previous_Target_Word(), U"sesti") && Class_Lookup(U":3"))
        return Report_Handled(result);
    if (Last_Code() == U"01" && !Ends_In_S() && Class_Lookup(U":1")) return Report_Handled(result);
    return false;
}

}  // namespace quorva
