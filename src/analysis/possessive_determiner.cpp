// An English word that nothing has translated yet: a possessive determiner
// becomes its Finnish genitive pronoun (class 98); any other word is looked
// up again with a class preference or a cut chosen from its context.
//
// The result is the caller's RuleFired: 2 when the word is complete, 1 when
// it is complete and the caller's closing steps are to run; left as it came
// otherwise.
#include "analysis/irregular_verb_list.h"
#include "dictionary/lookup.h"
#include "enfi/shared/english_source_words.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Hit() {
    return LookupFound > 0;
}

// A lookup with the noun reading (prefer_noun 1) or the verb reading (0).
void Look_Up_Preferring(long prefer_noun, long cut = 0) {
    PreferNoun = prefer_noun;
    Look_Up_Word(cut, U"");
}

// A hit of another class than a verb is taken back.
void Keep_Only_Verb() {
    if (Hit() && WordClass != 3) {
        LookupFound = 0;
        TargetIndex -= 1;
    }
}

// The noun reading, or the plural of a noun: 1 for the first, 2 for the
// second, 0 when neither stands.
long Noun_Or_Plural() {
    Look_Up_Preferring(1);
    if (Hit() && WordClass > 2) {
        LookupFound = 0;
        TargetIndex -= 1;
    }
    if (Hit()) return 1;
    if (Ends_With(LookupWord, U"s")) {
        Look_Up_Word(1, U"");
        if (Hit()) {
            Plural = 1;
            return 2;
        }
    }
    return 0;
}

// An irregular past form or participle looked up as its verb. The token and
// the tense change only when the verb is found.
void Irregular_Verb_Retry() {
    long pos = Irregular_Past_At(LookupWord);
    if (pos == 0) pos = Irregular_Participle_At(LookupWord);
    if (pos == 0 || LookupWord.empty() || InStrRev(IrregularVerbs, U"*", pos) == 0) return;
    Text base = Irregular_Base_Form_At(pos);
    if (base.empty()) return;
    const Text word = LookupWord;
    LookupWord = base;
    Look_Up_Preferring(0);
    Keep_Only_Verb();
    if (Hit()) {
        S(0) = base;
        Tense = 1;
    } else {
        LookupWord = word;
    }
}

}  // namespace

void Translate_Possessive_Determiner(long& result) {
    // In a question of one verb and one noun so far, the verb reading.
    if (Codes_Is(U"0301") && SourceWords[SourceCount] == U"?"sv) {
        Look_Up_Preferring(0);
        if (Hit() && WordClass == 3) return;
        if (Hit()) {
            LookupFound = 0;
            TargetIndex -= 1;
        }
    }

    // A conjunction has no word of its own here: the word after it is taken.
    for (const char32_t* conjunction : {U"and", U"or"}) {
        if (LookupWord == conjunction && !Trim(S(2)).empty()) {
            SourceIndex += 2;
            LookupWord = LCase(S(0));
        }
    }

    struct Determiner {
        const char32_t* english;
        const char32_t* finnish;
    };
    static const Determiner determiners[] = {
        {U"my", U"minun"},  {U"your", U"sinun"}, {U"our", U"meidän"}, {U"their", U"heidän"},
        {U"his", U"hänen"}, {U"her", U"hänen"},  {U"its", U"sen"},
    };
    for (const Determiner& d : determiners) {
        if (LookupWord != d.english) continue;
        Add_Target_Slot(d.finnish);
        WordClass = 98;
        LookupFound = 1;
        result = 1;
        return;
    }

    // After a singular noun, the noun reading; a word in "s" is left to the
    // plural retries below.
    if (CodesEnd(U"01") && PrevPlural == 0 && Right(LookupWord, 1) != U"s"sv) {
        Look_Up_Preferring(1);
        if (Hit()) {
            result = 1;
            return;
        }
    }

    // A plural genitive ("workers'"): the noun, marked as a genitive.
    if (Ends_With(LookupWord, U"s'")) {
        Look_Up_Word(2, U"");
        if (Hit()) {
            Set_Tag_At(TargetIndex, U"g1");
            result = 2;
            return;
        }
    }

    // An -ing form after a verb, or before a pronoun or a determiner.
    if (Ends_With(LookupWord, U"ing") &&
        (CodesEnd(U"03") || InList(S(2), U" I you we they he she it a an the more many much "))) {
        Look_Up_Preferring(0, 3);
        Keep_Only_Verb();
        if (Hit()) {
            Plural = 1;
            result = 1;
            return;
        }
    }

    // A capitalised word inside the sentence is a name when the dictionary
    // does not know it: copied as written.
    if (!S(0).empty() && Capital_Proof(S(0)) && TargetIndex > 1) {
        Look_Up_Preferring(1);
        if (!Hit()) {
            Add_Target_Slot(S(0));
            WordClass = 2;
            LookupFound = 1;
        }
        result = 1;
        return;
    }

    // Before a form of "be" or "have", a noun or the plural of one.
    if (InList(S(2), U" is are was were be been has have had ")) {
        Look_Up_Preferring(1);
        if (Hit()) {
            result = 1;
            return;
        }
        if (Ends_With(LookupWord, U"s")) {
            Look_Up_Word(1, U"");
            if (Hit()) {
                Plural = 1;
                result = 2;
                return;
            }
        }
    }

    // After an adverb in -sti, the verb reading.
    if (CodesEnd(U"05") && Ends_With(T(-1), U"sti")) {
        Look_Up_Preferring(0);
        Keep_Only_Verb();
        if (Hit()) {
            result = 1;
            return;
        }
    }

    // Before an article, the verb reading.
    if (InList(S(2), U" a an the ")) {
        Look_Up_Preferring(0);
        Keep_Only_Verb();
        if (Hit()) {
            result = 1;
            return;
        }
    }

    Irregular_Verb_Retry();
    if (Hit()) {
        result = 1;
        return;
    }

    // After a postposition without a blank after the word, after a
    // possessive determiner or after an adjective: a noun or its plural.
    if ((CodesEnd(U"6101") && S(1) != U" "sv) || CodesEnd(U"98") || CodesEnd(U"05")) {
        long found = Noun_Or_Plural();
        if (found > 0) {
            result = found;
            return;
        }
    }

    // After the preposition "to", only the verb reading stands.
    if (CodesEnd(U"90") && S(-2) == U"to"sv) {
        Look_Up_Preferring(0);
        if (Hit() && WordClass == 3) {
            result = 1;
            return;
        }
        if (Hit()) {
            LookupFound = 0;
            TargetIndex -= 1;
        }
    }
}

}  // namespace quorva
