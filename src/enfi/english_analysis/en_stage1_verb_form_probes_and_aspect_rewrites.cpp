// English-source analysis: verb forms the plain lookup did not find (-ing
// after "be", past forms in -d, -ing after a noun or an auxiliary) probed by
// their base form, with the Finnish auxiliary already written before them
// rewritten so that the verb phrase comes out right; nouns before "will" and
// after an article or "'s"; elative verbal nouns; words in "pro-".
#include "enfi/english_analysis/en_stage1_rules.h"
#include "enfi/english_analysis/english_analysis_terms.h"
#include "enfi/shared/english_form_probes.h"
#include "lexicon/word_lists.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

using namespace english_analysis;

namespace {

// The last two characters of the trail become `code`; an empty trail stays
// empty.
void Overwrite_Last_Code(TextView code) {
    Set_Code_At(Len(ClassCodes) - 1, code);
}

// The new target word gets "joka " in front: the verb opens a relative clause.
void Relative_Clause() {
    T(0) = U"joka " + T(0);
    WordClass = 8;
}

// The progressive and perfect rewrites of an -ing verb found after a Finnish
// auxiliary or an English form of "be". True when a rewrite applied.
bool Aspect_Rewrite() {
    if (!Hit()) return false;
    Text& previous = T(-2);
    const Text lower_previous = LCase(previous);
    auto pronoun = [&](TextView replacement) {
        previous = Text(replacement);
        Set_Code_At(TargetIndex - 2, U"29");
        Tense = 1;
        return true;
    };
    if (lower_previous == U"olin") return pronoun(U"i");
    if (lower_previous == U"olit") return pronoun(U"you");
    if (lower_previous == U"olimme") return pronoun(U"we");
    if (lower_previous == U"olivat") return pronoun(U"he");
    if (Previous_Word() == U"be") {
        Verb_Moves_Back();
        return true;
    }
    if (Ends_In(previous, U" was") || Ends_In(previous, U" oli")) {
        previous = Replace(previous, U" oli", U"");
        Tense = 1;
        return true;
    }
    if (Ends_In(previous, U" olimme")) return pronoun(U"we");
    if (Ends_In(previous, U" olivat")) return pronoun(U"he");
    if (previous == U"tulee olemaan") {
        Verb_Moves_Back();
        Plural = 1;
        return true;
    }
    if (Previous_Word() == U"been") {
        previous = U"on";
        Tense = 2;
        return true;
    }
    if (InList(Previous_Word(), U" is are ")) {
        Verb_Moves_Back();
        return true;
    }
    if (InList(S(-4), U" is are ")) {
        Set_Code_At(TargetIndex - 4, U"88");
        T(-4).clear();
        Plural = 1;
        return true;
    }
    if (InList(Previous_Word(), U" was were oli ")) return true;
    if (Last_Code() == U"03") {
        IngForm = 1;
        return true;
    }
    Plural = 1;
    return true;
}

}  // namespace

bool En_Stage1_Verb_Form_Probes_And_Aspect_Rewrites(long& result) {
    const Text& word = Word();

    // A form of "be" before an -ing word: the -ing word's verb is taken in
    // its place and the -ing word is consumed.
    if (InList(word, U" am is are was were ") && Ends_In(Next_Word(), U"ing")) {
        const Text look_ahead = Next_Word();
        bool found = false;
        for (const Probe probe : {Probe{3, U""}, Probe{4, U""}, Probe{3, U"e"}, Probe{3, U""}}) {
            LookupWord = look_ahead;
            if (Verb_Probes({probe})) {
                found = true;
                break;
            }
        }
        if (found) {
            SourceIndex += 2;
            return true;
        }
        LookupWord = EnStage1.HyphenWord;
    }

    // A past form in -ed; a word that only ends in "d" is no past of its
    // own ("friend", "stand": the irregular pasts are found before).
    Yield_To_Window();
    if (Ends_In(word, U"ed") && Verb_Probes({{1, U""}, {2, U""}, {3, U""}, {3, U"e"}, {3, U"y"}, {3, U""}})) {
        Tense = 1;
        return true;
    }

    // An -ing verb after a noun: a relative clause, or a plural verb after a
    // noun tagged plural.
    if (Last_Code() == U"01" && Ends_In(word, U"ing") && TagAt(TargetIndex - 1) == U"pr" &&
        Verb_Probes({{3, U"e"}, {3, U""}, {4, U""}})) {
        Relative_Clause();
        return true;
    }
    if (Last_Code() == U"01" && Ends_In(word, U"ing")) {
        if (Verb_Probes({{3, U""}, {4, U""}, {3, U"e"}})) {
            if (TagAt(TargetIndex - 2) == U"pl") {
                Plural = 1;
                return true;
            }
            Relative_Clause();
            return true;
        }
        LookupWord = EnStage1.HyphenWord;
    }

    // An -ing noun before a form of "be".
    if (Ends_In(word, U"ing") && InList(Next_Word(), U" is are was were ")) {
        Class_Lookup(U":1");
        if (Hit_Below_3()) return true;
    }

    // Finnish auxiliaries before an -ing word become auxiliary codes.
    if (TargetIndex > 1 && Ends_In(word, U"ing")) {
        if (Previous_Target_Word() == U"on ollut") {
            Overwrite_Last_Code(U"95");
            TargetWords[TargetIndex - (Hit() ? 2 : 1)] = U"has";
        }
        if (Ends_In(Previous_Target_Word(), U"olisi")) Overwrite_Last_Code(U"95");
    }

    // An -ing verb after an auxiliary is a participle.
    if (Last_Code() == U"95" && Ends_In(word, U"ing")) {
        LookupWord = LCase(S(0));
        if (Verb_Probes({{3, U""}, {4, U""}, {3, U"e"}})) {
            Tense = 2;
            return true;
        }
        LookupWord = LCase(S(0));
    }

    // An -ing word before an article: the elative of its verbal noun.
    if (Ends_In(word, U"ing") && InList(Next_Word(), U" a an the ") && Next_Token() == U" ") {
        Class_Lookup(U":1");
        if (Hit() && !Ends_In(T(0), U"minen")) Take_Back_Hit();
        if (Hit()) {
            // Back vowels anywhere before the ending take "mista", front
            // vowels alone "mistä".
            const Text stem = Left(T(0), Len(T(0)) - 5);
            const bool back = InStr(stem, U"a") > 0 || InStr(stem, U"o") > 0 || InStr(stem, U"u") > 0;
            T(0) = Replace(T(0), U"minen", back ? U"mista" : U"mistä");
            WordClass = 61;
            return Report_Handled(result);
        }
    }

    if (Last_Code() == U"90" && Ends_In(word, U"ing")) {
        Class_Lookup(U":5");
        if (Hit_Of(5)) return true;
        Class_Lookup(U":1");
        if (Hit_Of(1)) return true;
    }
    if (Last_Code() == U"05" && Ends_In(word, U"ing")) {
        Class_Lookup(U":1");
        if (Hit()) return true;
    }
    // Superlatives in -iest: the Finnish superlative of the adjective
    // (happiest: onnellisin), else the word's first reading.
    if (Ends_In(word, U"iest")) {
        const Text saved = LookupWord;
        LookupWord = Left(saved, Len(saved) - 4) + U"y";
        if (Class_Lookup(U":5") && WordClass == 5) {
            LookupWord = saved;
            T(0) = Finnish_Superlative(T(0));
            return true;
        }
        Withdraw_Standing_Hit();
        LookupWord = saved;
        if (Plain_Lookup(4, U"y")) return true;
    }
    // A possessive "'s" marks the owner.
    if (Ends_In(word, U"'s")) {
        Class_Lookup(U":1", 2);
        if (Hit_Below_3()) {
            GenitiveFlags[TargetIndex] = 1;
            return Report_Handled(result);
        }
    }
    // The word after a possessive.
    if (SourceIndex > 2 && Ends_In(Previous_Word(), U"'s")) {
        Class_Lookup(U":1");
        if (Hit_Below_3()) return Report_Handled(result);
    }
    // A perfect with "ollut".
    if (TargetIndex > 1 && Ends_In(word, U"ing") && Ends_In(Previous_Target_Word(), U" ollut")) {
        if (Verb_Probes({{3, U""}, {3, U"e"}})) {
            Tense = 2;
            T(-2) = Replace(T(-2), U" ollut", U"");
            return true;
        }
        LookupWord = EnStage1.HyphenWord;
    }

    // Progressive and perfect forms after "be" or a Finnish auxiliary.
    EnStage1.HyphenWord = LookupWord;
    if (TargetIndex > 1 && Ends_In(word, U"ing")) {
        const bool odd_separator = S(-1) != U" ";
        const Text previous_target = LCase(Previous_Target_Word());
        const bool progressive =
            InList(Previous_Word(), U" is are be been ") || odd_separator || InList(S(-4), U" is are ") ||
            InList(Previous_Word(), U" was were ") || InList(Next_Word(), U" a an the ") ||
            InList(previous_target, U" olin olit olemme ") || Previous_Target_Word() == U"tulee olemaan" ||
            Ends_In(Previous_Target_Word(), U" was") || Ends_In(Previous_Target_Word(), U" oli") ||
            Ends_In(Previous_Target_Word(), U" olivat") || (PrevWordClass == 3 && PrevTense == 1);
        if (progressive) {
            Class_Lookup(U":3", 4);
            Undo_Unless_Class(3);
            if (!Hit()) {
                Class_Lookup(U":3", 3);
                Undo_Unless_Class(3);
                LookupWord = EnStage1.HyphenWord;
            }
            if (!Hit()) {
                Class_Lookup(U":3", 3, U"e");
                Undo_Unless_Class(3);
                LookupWord = EnStage1.HyphenWord;
            }
            if (Aspect_Rewrite()) return true;
        }
    }

    // A noun before "will".
    if (Next_Word() == U"will") {
        Class_Lookup(U":1");
        if (Hit_Below_3()) return Report_Handled(result);
    }
    // After an article: a noun, else an adjective.
    if (SourceIndex > 2 && In_List_Lower(Previous_Word(), U" a an the ")) {
        Class_Lookup(U":1");
        if (Hit_Below_3()) return Report_Handled(result);
        Class_Lookup(U":5");
        if (Hit_Of(5)) return Report_Handled(result);
    }
    // "pro-" before an adjective or a noun is "-mielinen".
    if (Left(word, 4) == U"pro-") {
        LookupWord = Mid(LookupWord, 5);
        Class_Lookup(U":5");
        if (Hit_Of(5)) {
            T(0) = T(0) + U"-mielinen";
            return Report_Handled(result);
        }
        Class_Lookup(U":1");
        if (Hit_Below_3()) {
            T(0) = T(0) + U"-mielinen";
            return Report_Handled(result);
        }
    }
    return false;
}

}  // namespace quorva
