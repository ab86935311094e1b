// The entry steps of the first English-source stage and its first context
// rules: fixed words and kept names, "will" and "up into" passed over,
// hyphenated words, irregular verb forms, and the class of the word chosen
// from the auxiliaries, modals, prepositions and codes before it.
#include "dictionary/lookup.h"
#include "enfi/english_analysis/en_stage1_rules.h"
#include "enfi/english_analysis/english_analysis_terms.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/english_affix_blocks.h"
#include "enfi/shared/english_source_words.h"
#include "lexicon/names_config.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace english_analysis;

namespace {

// The previous word's headword may carry line feeds from its entry.
void Clean_Previous_Headword() {
    PrevHeadword = Replace(PrevHeadword, Chr(10), U"");
}

// A word written with a capital and then small letters.
bool Is_Capitalised_Word(const Text& word) {
    return Len(word) > 1 && UCase_Char(word[0]) == word[0] && LCase_Char(word[0]) != word[0] &&
           LCase_Char(word[1]) == word[1];
}

// A capitalised word of the English given-name lists.
bool Is_Listed_English_Given_Name(const Text& word) {
    if (!Is_Capitalised_Word(word)) return false;
    const Text lower = LCase(word);
    return In_Long_List(lower, EnglishMaleNames) || In_Long_List(lower, EnglishFemaleNames);
}

// English nouns whose plural is no "-s" form, with their singulars.
struct IrregularPlural {
    const char32_t* plural;
    const char32_t* singular;
};
constexpr IrregularPlural kIrregularPlurals[] = {
    {U"children", U"child"}, {U"men", U"man"},    {U"women", U"woman"}, {U"feet", U"foot"},
    {U"teeth", U"tooth"},    {U"mice", U"mouse"}, {U"geese", U"goose"},
};

// The current word as the plural of its singular. True when the noun was
// found.
bool Irregular_Plural_Noun() {
    for (const auto& row : kIrregularPlurals) {
        if (Word() != row.plural) continue;
        LookupWord = row.singular;
        Class_Lookup(U":1");
        if (Hit() && WordClass < 3) {
            Plural = 1;
            return true;
        }
        Undo_Unless_Class(1);
        LookupWord = row.plural;
        return false;
    }
    return false;
}

// The fixed words and names at the head of the rules, and the words passed
// over ("up" of "up into", "will"). True when the stage ends.
bool Fixed_Words_And_Skips() {
    // A preceding "olla" is the auxiliary of this word.
    if (TargetIndex > 1 && Last_Code() != U"95" && Previous_Target_Word() == U"olla")
        Set_Code_At(TargetIndex - 1, U"95");

    // "up into" is read as "to"; "up" gets no slot of its own.
    if (Word() == U"up" && Next_Word() == U"into") {
        SourceIndex += 2;
        S(0) = U"to";
        LookupWord = U"to";
    }
    if (Word() == U"including") {
        Emit(U"mukaan lukien", 8);
        return true;
    }
    // A noun with an irregular plural is read through its singular, as a
    // plural: the dictionary's line for the plural gives the singular's
    // translation ("children": lapsi) and would be read as one child.
    if (Irregular_Plural_Noun()) return true;

    // A given name stays itself, whatever an English word of the same
    // spelling means ("James" is no plural of "jam"); after an article it is
    // the common word ("the Finn").
    if ((InList(As_Written(), EnglishWordGivenNames) || Is_Listed_English_Given_Name(As_Written())) &&
        !InList(LCase(Previous_Word()), U" a an the ")) {
        Emit(As_Written(), 2);
        return true;
    }
    // "will" gets no slot: the verb after it is analysed in its place. At the
    // end of the sentence there is no verb to pass on to, and "will" stays.
    if (Word() == U"will" && Word_Follows()) {
        SourceIndex += 2;
        LookupWord = LCase(S(0));
    }
    return false;
}

// An irregular past form is looked up through its base form. True when the
// verb was found.
bool Irregular_Verb() {
    long& tense = EnStage1.IrregularVerbTense;
    if (Irregular_Past_At(Word()) > 0) Find_Irregular_Verb(tense);
    // The first search may have put the base form in place of the word.
    if (Irregular_Participle_At(Word()) > 0) Find_Irregular_Verb(tense);
    if (tense > 0 && Class_Lookup(U":3")) {
        Tense = tense;
        return true;
    }
    return false;
}

// The class of the word from the auxiliaries, modals and prepositions before
// it and from the codes of the words before. True when the stage ends.
bool Context_Rules(long& result) {
    const Text& previous = Previous_Word();

    // Right after a subject pronoun a word with a verb reading is that verb
    // ("I like", "she lives", "they can"), not its noun or preposition.
    // Adverbs that also have a verb reading ("she still lives"), and a word
    // before an auxiliary or a negation ("she still doesn't"), are no verbs.
    if (SourceIndex > 2 && Next_Token() != U"'" && InList(LCase(previous), U" i you we they he she ") &&
        !InList(Word(),
                U" is am are was were has have had will would shall should may might must do did can ") &&
        !InList(Word(), U" still just even well back down up out off over right fast hard long only ") &&
        !InList(LCase(Next_Word()),
                U" is am are was were has have had will would shall should may might must do "
                U"does did not don't doesn't didn't can't won't cannot ")) {
        if (Word() == U"does") {
            // "does" as a verb of its own is "do", not a plural of "doe".
            if (!InList(Next_Word(), U" not n't ")) {
                LookupWord = U"do";
                const bool verb = Verb_Reading_Lookup();
                LookupWord = U"does";
                if (verb) return true;
            }
        } else if (Verb_Reading_Lookup()) {
            return true;
        }
    }

    // A verb in -ing after the auxiliary "olla" or before an article.
    if (Last_Code() == U"95" || InList(Next_Word(), U" a an the some any ")) {
        if (!Hit() && Ends_In(Word(), U"ing")) {
            Plain_Lookup(3);
            if (Hit() && WordClass != 3) Take_Back_Hit();
        }
        if (!Hit() && Ends_In(Word(), U"ing")) {
            Plain_Lookup(3, U"e");
            if (Hit() && WordClass != 3) Take_Back_Hit();
        }
        if (Hit()) return Report_Handled(result);
    }
    if (Next_Word() == U"of" && Class_Lookup(U":1")) return Report_Handled(result);
    if (Last_Code() == U"61" && Class_Lookup(U":1")) return Report_Handled(result);

    // After an adjective, "base" is the military base.
    if (Last_Code() == U"05" && (Word() == U"base" || Word() == U"bases")) {
        Emit(U"tukikohta", 1);
        if (Word() == U"bases") Plural = 1;
        return true;
    }

    // A progressive after "olla": the verb itself, the tense from "was" or "is".
    if (Last_Code() == U"95" && Ends_In(Word(), U"ing")) {
        if (InList(previous, U" was were ") && Class_Lookup(U":3", 3)) {
            Tense = 1;
            IngForm = 0;
            return Report_Handled(result);
        }
        if (InList(previous, U" am is are ") && Class_Lookup(U":3", 3)) {
            IngForm = 0;
            return Report_Handled(result);
        }
    }

    if (SourceIndex > 2 && previous == U"of" && Class_Lookup(U":1")) return Report_Handled(result);
    if (SourceIndex > 2 && previous == U"is" && Plain_Lookup()) return Report_Handled(result);
    if (SourceIndex > 2 && previous == U"will" && Class_Lookup(U":3")) return Report_Handled(result);

    // After the Finnish "must" words a verb.
    if (TargetIndex > 1) {
        const Text& before = Previous_Target_Word();
        if ((InList(LCase(before), U" täytyä täytyy pakko ") || Ends_In(before, U" täytyä") ||
             Ends_In(before, U" täytyy") || Ends_In(before, U" pakko")) &&
            Class_Lookup(U":3"))
            return Report_Handled(result);
    }

    if (SourceIndex > 2 && Ends_In(Word(), U"s") && LCase(previous) == U"this" && Class_Lookup(U":3"))
        return Report_Handled(result);
    if (SourceIndex > 2 && Ends_In(Word(), U"ing") && InList(previous, U" is am are ") && Class_Lookup(U":3"))
        return Report_Handled(result);
    if (SourceIndex > 2 && Ends_In(Word(), U"ing") && InList(previous, U" becoming ") && Class_Lookup(U":5"))
        return Report_Handled(result);
    if (TargetIndex > 1 && Capitalised(As_Written()) && Class_Lookup(U":1")) return Report_Handled(result);
    if (TargetIndex > 1 && Ends_In(Previous_Target_Word(), U"voisi") && Class_Lookup(U":3"))
        return Report_Handled(result);
    if (TargetIndex > 1 && Ends_In(Previous_Target_Word(), U"on pakko") && Class_Lookup(U":3"))
        return Report_Handled(result);
    if (TargetIndex > 1 && Ends_In(Word(), U"ing") && Previous_Target_Word() == U"ei ole" &&
        Class_Lookup(U":3"))
        return Report_Handled(result);
    // A noun after a verb and its object pronoun. Only a word found is handled:
    // a missed word goes on to the later rules and stage 2.
    if (Last_Codes(2) == U"0388" && InList(previous, U" me us them him ") && Class_Lookup(U":1"))
        return Report_Handled(result);

    // "olla" and a verb in -ing: the verb takes the place of "olla".
    if (Last_Code() == U"95" && Ends_In(Word(), U"ing") && Previous_Target_Word() == U"olla" &&
        Class_Lookup(U":3")) {
        T(-2) = T(0);
        TargetIndex -= 2;
        Remove_Last_Code();
        return true;
    }
    // "olla" and a past form: "is" and the simple past.
    if (Last_Code() == U"95" && Ends_In(Word(), U"d") && Previous_Target_Word() == U"olla" &&
        Class_Lookup(U":3")) {
        T(-2) = U"is";
        Tense = 1;
        return Report_Handled(result);
    }

    if (TargetIndex > 1 && InList(previous, U" is are am was were be been ") && Class_Lookup(U":5"))
        return Report_Handled(result);
    if (Last_Code() == U"01" && Is_Question() && LCase(TargetWords[1]) == U"tehdä" && Class_Lookup(U":3"))
        return Report_Handled(result);
    if (Last_Code() == U"01" && PrevPlural == 0 && !Ends_In(Word(), U"s") && !Is_Question() &&
        Class_Lookup(U":1"))
        return Report_Handled(result);
    if (Last_Code() == U"90" && InList(previous, U" a an the ") &&
        (Class_Lookup(U":5") || Class_Lookup(U":1")))
        return Report_Handled(result);
    if (TargetIndex > 1) {
        if (InList(previous, U" as ") && (Class_Lookup(U":5") || Class_Lookup(U":1")))
            return Report_Handled(result);
        if ((Ends_In(previous, U"'s") || Ends_In(previous, U"s'")) && Class_Lookup(U":1"))
            return Report_Handled(result);
        if (PrevWordClass < 3 && PrevPlural == 0 && !Ends_In(Word(), U"s") && Class_Lookup(U":1"))
            return Report_Handled(result);
        if (PrevWordClass == 5 && Class_Lookup(U":1")) return Report_Handled(result);
    }

    // A noun and a verb in -ing: a relative clause, "joka" and the verb.
    if (Last_Code() == U"01" && Ends_In(Word(), U"ing") && Class_Lookup(U":3")) {
        if (WordClass == 3) {
            T(0) = U"joka " + T(0);
            WordClass = 8;
            return Report_Handled(result);
        }
        Take_Back_Hit();
    }
    if (Last_Code() == U"01" && PrevPlural > 0 && Class_Lookup(U":3")) return Report_Handled(result);
    return false;
}

// Words before a pronoun "one".
constexpr TextView kDeterminers = U" a an the each every any this that which no another ";

// English cardinal number words.
constexpr TextView kCardinalWords =
    U" one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
    U"seventeen eighteen nineteen twenty thirty forty fifty sixty seventy eighty ninety hundred thousand ";

}  // namespace

bool En_Stage1_Entry_And_First_Rules(long& result) {
    Clean_Previous_Headword();
    if (Fixed_Words_And_Skips()) return true;

    SourceWord = S(0);
    LookupWord = LCase(SourceWord);
    IrregularTense = 0;

    // An ordinal or a decade in digits ("21st", "3rd", "1990s") is written
    // the Finnish way wherever it stands, also where a later rule would take
    // it as an unknown noun before it reaches the affix rules. A date's day
    // before "of" ("the 3rd of May") is left to the rules of dates, and a
    // word after a preposition to the rules of preposition phrases, which
    // reach the affix rules themselves.
    if (LCase(Next_Word()) != U"of" && !CodesEnd(U"90") && !CodesEnd(U"91") &&
        Affix_Digit_Ordinals_And_Decades())
        return true;

    if (Contains(Word(), U"-")) {
        Translate_English_Hyphen_Word();
        if (Hit()) return true;
    }
    // A cardinal number word counts things wherever it stands: its number
    // reading, never a noun for the digit ("kolmonen") that the place of an
    // object or a subject would pick.
    // "one" after a determiner or an adjective ("each one", "a good one")
    // is the pronoun, left to the other rules.
    const bool pronoun_one = Word() == U"one" && TargetIndex > 1 &&
                             (PrevWordClass == 5 || InList(LCase(Previous_Word()), kDeterminers));
    if (!pronoun_one && InList(Word(), kCardinalWords) && Class_Lookup(U":5")) {
        if (WordClass == 5) return Report_Handled(result);
        Take_Back_Hit();
    }

    // A name code before the word counts as a noun code here; only whole
    // codes change, never a pair across two of them.
    Replace_Code(U"02", U"01");
    if (InList(As_Written(), EnglishWordNames)) {
        Emit(As_Written(), 1);
        return true;
    }
    if (Irregular_Verb()) return Report_Handled(result);
    // The thing owned after a possessive "have", right after it or after an
    // article or a determiner, is a noun or an adjective where the word has
    // such a reading ("If you have time", "She has blue eyes", "I have some
    // bread").
    const auto possessive_have = [](long k) {
        return SourceIndex + k > 0 && InList(LCase(S(k)), U" has have had ") && Have_Is_Possession(k);
    };
    const bool owned =
        possessive_have(-2) ||
        (InList(LCase(S(-2)), U" a an the some any no many much few several ") && possessive_have(-4));
    // Before another word of the phrase the adjective reading comes first
    // ("a red car"), at its end the noun ("time, ...", "fun at").
    const bool phrase_goes_on = S(1) == U" " && !S(2).empty() &&
                                !InList(LCase(S(2)), U" at in on of for with to from by and or but ");
    if (owned) {
        // Only a word with a verb reading needs this: the others are read
        // by the rules below.
        english_analysis::Plain_Lookup(0);
        const bool verb_reading = Hit() && Contains(RawEntryList, U":3");
        if (verb_reading && (Hit_Below_3() || Hit_Of(5))) return Report_Handled(result);
        Withdraw_Standing_Hit();
        if (verb_reading &&
            (phrase_goes_on
                 ? First_Accepted({{U":5", 0, U"", Accept::Class_5}, {U":1", 0, U"", Accept::Below_3}})
                 : First_Accepted({{U":1", 0, U"", Accept::Below_3}, {U":5", 0, U"", Accept::Class_5}})) > 0)
            return Report_Handled(result);
    }
    return Context_Rules(result);
}

}  // namespace quorva
