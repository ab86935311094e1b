// The head of the English-to-Finnish rule chain, run once for every word: the
// word is put on the slot that the class-code trail has reached, two code
// patterns and the headword are normalised, then the rule blocks run in their
// order of priority; a word that none of them completed goes on to tier 2.
#include "enfi/tier1/enfi_tier1.h"

#include <algorithm>

#include "enfi/declension/acronym_endings.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/preposition_phrase.h"
#include "enfi/shared/pronoun_after_preposition.h"
#include "enfi/shared/verb_government.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_rules.h"
#include "enfi/tier2/enfi_tier2.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "runtime/yield.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The subject noun or the verb of a yes/no question with a noun subject.
bool Question_Noun_Subject_Or_Verb() {
    return Question_Noun_Subject() || Make_Noun_Subject_Question() || Make_Will_Question() ||
           Make_Question_Word_Subject_Verb();
}

constexpr bool (*kTier1Blocks[])() = {
    Tier1_Leave_Without_An_Object,
    Tier1_There_Is_No,
    Tier1_Noun_Owner_Has_No,
    Tier1_Question_Word_And_Do_Before_A_Noun,
    Tier1_Never_Before_A_Verb,
    Tier1_Negated_Progressive,
    Tier1_Be_Question_With_Pronoun,
    Tier1_Passive_Of_Saying_And_To,
    Tier1_Run_Out_Of,
    Tier1_Noun_After_A_Quantity,
    Tier1_Noun_After_A_Count,
    Tier1_Day_And_Month,
    Tier1_Weekday,
    Tier1_Age_In_Years,
    Pronoun_After_Preposition,
    Language_And_Nationality_Words,
    Span_Of_Time_After_For,
    Drop_Governed_Preposition,
    Tier1_Object_Of_Opening_Ing_Clause,
    Coordinated_Object,
    Governed_Words_After_Adjective,
    Question_Noun_Subject_Or_Verb,
    Tier1_Postpositions_Word_Fixes_And_Question_Verbs,
    Tier1_Possession_Genitives_And_Subject_Pronouns,
    Tier1_Auxiliaries_Tense_And_Possession,
    Tier1_Noun_Phrases_Prepositions_And_Dates,
    Tier1_Noun_Phrase_Joins_Genitives_And_Numbers,
    Tier1_Possession_Be_Forms_And_Plurals,
    Tier1_Preposition_Phrases_Agreement_And_Ing_Forms,
    Tier1_Tense_Participles_And_Question_Verbs,
    Tier1_Auxiliaries_Participles_And_Word_Senses,
    Tier1_Genitive_Joins_Passive_Agents_And_Questions,
    Tier1_Numbers_Of_Phrases_And_Possession,
    Tier1_Class_Settling_Slot_Joins_And_Word_Fixes,
    Tier1_Pronouns_Names_And_Genitive_Phrases,
    Tier1_Prepositional_Phrases_Possessives_And_Relatives,
};

// A word slot that holds more than blanks.
bool Holds_Word(long slot) {
    return !Trim(TargetWords[slot]).empty();
}

// The rules find the current word one slot past the end of the trail. A word
// that got two codes leaves a gap: the current word moves forward onto a slot
// that only held leftovers. A word that got none would be overwritten by the
// current word; such words keep their text and take the neutral code, so the
// current word stays where it stands.
void Align_Word_With_Trail() {
    long slot = Len(ClassCodes) + 1;
    if (slot < TargetIndex && (TargetIndex - slot) % 2 == 0) {
        bool covers_word = false;
        for (long i = slot; i < TargetIndex; i += 2)
            if (Holds_Word(i)) covers_word = true;
        if (covers_word) {
            while (Len(ClassCodes) + 1 < TargetIndex)
                ClassCodes += U"88";
            slot = TargetIndex;
        }
    }
    Tier1.WorkPos = slot;
    Tier1.WorkWord = T(0);
    T(0).clear();
    TargetWords[Tier1.WorkPos] = Tier1.WorkWord;
    TargetIndex = Tier1.WorkPos;
}

// A person's name passes through as it is: a capitalised English word that
// the dictionary turns into another given name ("Jack": Johannes) keeps its
// own spelling.
void Keep_Given_Name() {
    if (WordClass > 2 || Len(SourceWord) < 2 || UCase_Char(SourceWord[0]) != SourceWord[0] ||
        LCase_Char(SourceWord[0]) == SourceWord[0])
        return;
    const Text lower = LCase(SourceWord);
    if (T(0) == lower || Contains(T(0), U" ")) return;
    // Only a plain word: "Pekka's" is the Finnish name with a genitive.
    for (Char c : lower)
        if (UCase_Char(c) == c) return;
    if (In_Long_List(T(0), MaleNames) || In_Long_List(T(0), FemaleNames)) T(0) = lower;
}

// The word lower-cased, but for the later words of a name of several
// words that the source sentence writes with a capital ("San Francisco",
// "Rio de Janeiro"), and for the later parts of a name of hyphenated parts
// where the source word writes one ("Hewlett-Packard", "Jean-Paul",
// "Helsinki-Vantaa"): only the first letter is restored by the rules that
// read the source word's capital.
Text Lower_Case_Keeping_Later_Names(const Text& word) {
    bool hyphenated_name = false;
    for (size_t at = SourceWord.find(U'-'); at != Text::npos && !hyphenated_name;
         at = SourceWord.find(U'-', at + 1))
        hyphenated_name = at + 1 < SourceWord.size() && Is_Letter(SourceWord[at + 1]) &&
                          LCase_Char(SourceWord[at + 1]) != SourceWord[at + 1];
    auto lowered_part = [hyphenated_name](const Text& part) {
        Text lowered = LCase(part);
        if (!hyphenated_name) return lowered;
        // A part after a hyphen that opens with a capital keeps its letters
        // as they stand ("non-EU", "Jean-Paul").
        for (size_t at = part.find(U'-'); at != Text::npos; at = part.find(U'-', at + 1))
            if (at + 1 < part.size() && LCase_Char(part[at + 1]) != part[at + 1])
                for (size_t i = at + 1; i < part.size() && part[i] != U'-'; ++i)
                    lowered[i] = part[i];
        return lowered;
    };
    long blank = InStr(word, U" ");
    if (blank == 0) return lowered_part(word);
    Text lowered = lowered_part(Left(word, blank));
    while (blank > 0) {
        const long next = InStr(blank + 1, word, U" ");
        const Text part = next > 0 ? Mid(word, blank + 1, next - blank - 1) : Mid(word, blank + 1);
        bool written = false;
        if (!part.empty() && LCase_Char(part[0]) != part[0])
            for (long i = 1; i <= SourceCount && !written; ++i)
                written = SourceWords[i] == part;
        lowered += written ? part : lowered_part(part);
        if (next > 0) lowered += U" ";
        blank = next;
    }
    return lowered;
}

// An English acronym that Finnish writes with the same letters ("EU", "BBC",
// "USA", an unknown "NHS" copied as it is) keeps its capitals; lower-cased,
// the rules would give back only its first one ("Eu", "Cbsille"). Finnish
// writes a few such words in small letters ("tv", "cd").
bool Acronym_Keeps_Capitals() {
    return Is_Acronym_Word(T(0)) && T(0) == SourceWord && !In_List_Lower(T(0), U" tv cd dvd ok ");
}

// The current word is a verb of the weather after "it" ("it rains", "it was
// snowing"): Finnish says it without a subject.
bool Weather_Verb_After_It() {
    if (WordClass != 3 || !Is_Weather_Verb(T(0))) return false;
    for (long k = 2; k <= 6 && SourceIndex > k; k += 2) {
        const Text word = LCase(S(-k));
        if (word == U"it") return true;
        if (!InList(word, U" is was has had been will would do does did not ")) return false;
    }
    return false;
}

// The completed verb of the weather loses the "se" that stood for "it",
// whether the conjugation put it in the verb's slot or left it before.
void Drop_Subject_Of_Weather_Verb() {
    if (Lower_Is(Left(T(0), 3), U"se ")) {
        T(0) = Mid(T(0), 4);
    } else if (TargetIndex > 2 && Lower_Is(T(-2), U"se")) {
        T(-2).clear();
        if (T(-3) == U" ") T(-3).clear();
    } else if (TargetIndex > 4 && In_List_Lower(T(-2), U" ei on oli ") && Lower_Is(T(-4), U"se")) {
        // "it does not rain": ei sada; "it has rained": on satanut.
        T(-4).clear();
        if (T(-5) == U" ") T(-5).clear();
    }
}

// The English word after the current one is a plural noun by its form: a
// noun plural in "-s" ("houses", "cars", "companies") or one of the
// irregular plurals. Words in "-s" that are no plural nouns are left out:
// "-ss", "-us", "-is", "-ous", "-ics", adverbs in "-ways", "-wards",
// "-times" and a few verbs and function words.
constexpr const char32_t* kEnglishCardinals =
    U" one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
    U"seventeen eighteen nineteen twenty thirty forty fifty sixty seventy eighty ninety hundred thousand "
    U"million billion several few many both ";

bool Next_Word_Is_Plural_Noun() {
    if (S(1) != U" ") return false;
    const Text& next = S(2);
    if (next.empty() || LCase_Char(next[0]) != next[0]) return false;
    if (InList(next, U" children men women people feet teeth mice geese ")) return true;
    if (Len(next) < 4 || !Ends_With(next, U"s") || Contains(next, U"'")) return false;
    for (const char32_t* ending :
         {U"ss", U"us", U"is", U"ics", U"ways", U"wards", U"times", U"news", U"series"})
        if (Ends_With(next, ending)) return false;
    return !InList(next, U" does goes has was always perhaps besides unless thanks whereas nevertheless ");
}

// Adverbs that may stand between "do not" and its verb ("I don't even know").
constexpr TextView kAdverbsAfterNot =
    U" even really always usually often ever yet actually necessarily quite fully just still also "
    U"exactly completely entirely particularly normally generally simply ";

// The Finnish word of such an adverb where a negation gives it another one:
// "even" is "edes", "also" "myöskään" ("En edes tiedä").
Text Adverb_Under_Negation(const Text& english, const Text& finnish) {
    const Text word = LCase(english);
    if (word == U"even") return U"edes";
    if (word == U"ever") return U"koskaan";
    if (word == U"also") return U"myöskään";
    if (word == U"yet") return U"vielä";
    return finnish;
}

// A word put aside while the verb after it is conjugated: its slot in both
// sentences, and for an adverb its Finnish word and the slot of the
// negation verb it comes back after.
struct WordAside {
    long sourceSlot = 0;
    long negationSlot = 0;
    Text source;
    Text separator;
    Text finnish;
    Text ingForm;
};

// The source word before the current one and its separator leave the
// source sentence.
void Take_Previous_Source_Word_Aside(WordAside& aside) {
    aside.sourceSlot = SourceIndex - 2;
    aside.source = S(-2);
    aside.separator = S(-1);
    for (long i = aside.sourceSlot; i <= SourceCount; ++i)
        SourceWords[i] = SourceWords[i + 2];
    SourceCount -= 2;
    SourceIndex -= 2;
}

// The word before the current one leaves the source sentence and its target
// slot; the current word moves into that slot.
void Take_Previous_Word_Aside(WordAside& aside) {
    Take_Previous_Source_Word_Aside(aside);
    T(-2) = T(0);
    T(0).clear();
    T(-1).clear();
    TargetIndex -= 2;
    Drop_Code_Chars(2);
}

// The word back in the source sentence.
void Restore_Source_Word(const WordAside& aside) {
    if (!aside.ingForm.empty()) {
        if (SourceWords[aside.sourceSlot] == SourceWord) SourceWords[aside.sourceSlot] = aside.ingForm;
        SourceWord = aside.ingForm;
    }
    for (long i = SourceCount + 2; i >= aside.sourceSlot + 2; --i)
        SourceWords[i] = SourceWords[i - 2];
    SourceWords[aside.sourceSlot] = aside.source;
    SourceWords[aside.sourceSlot + 1] = aside.separator;
    SourceCount += 2;
    SourceIndex += 2;
}

// The verb after "do not", "does not" or "did not" and one adverb is
// conjugated as if it followed the negation verb directly; the adverb comes
// back after the negation verb ("Minä en edes tiedä", "Hän ei aina tule").
// True when the adverb was put aside.
bool Put_Adverb_After_Negation_Aside(WordAside& aside) {
    if (WordClass != 3 || TargetIndex <= 4 || SourceIndex <= 6 || CodeAt(TargetIndex - 2) != U"88" ||
        !Lower_Is(T(-4), U"ei") || !Lower_Is(S(-4), U"not") || !In_List_Lower(S(-6), U" do does did ") ||
        !In_List_Lower(S(-2), kAdverbsAfterNot) || S(-1) != U" ")
        return false;
    aside.negationSlot = TargetIndex - 4;
    aside.finnish = Adverb_Under_Negation(S(-2), Trim(T(-2)));
    Take_Previous_Word_Aside(aside);
    return true;
}

// The adverb after the negation verb, or before the verb where the rules
// moved the negation verb away.
void Restore_Adverb_After_Negation(const WordAside& aside) {
    Text& negation = TargetWords[aside.negationSlot];
    if (In_List_Lower(Trim(negation), U" en et ei emme ette eivät "))
        negation = Trim(negation) + U" " + aside.finnish;
    else
        TargetWords[aside.negationSlot + 2] =
            aside.finnish + U" " + Trim(TargetWords[aside.negationSlot + 2]);
}

// An adverb of frequency between the subject and its verb ("Minä aina
// syön", "Hinnat usein nousevat"): the verb is conjugated as if it followed
// its subject directly, and the adverb goes back before it. True when the
// adverb was put aside.
bool Put_Adverb_After_Subject_Aside(WordAside& aside) {
    if (WordClass != 3 || TargetIndex <= 4 || CodeAt(TargetIndex - 2) != U"88" ||
        !InList(CodeAt(TargetIndex - 4), U" 01 29 ") || S(-1) != U" " || S(-3) != U" " ||
        !In_List_Lower(S(-2), U" always often usually sometimes rarely seldom also still ") ||
        Trim(T(-2)).empty() || Contains(Trim(T(-2)), U" "))
        return false;
    aside.negationSlot = TargetIndex - 4;
    aside.finnish = Trim(T(-2));
    Take_Previous_Word_Aside(aside);
    return true;
}

// The adverb after the subject, or before the verb where the rules took
// the subject into the verb's slot.
void Restore_Adverb_After_Subject(const WordAside& aside) {
    Text& subject = TargetWords[aside.negationSlot];
    if (!Trim(subject).empty())
        subject = Trim(subject) + U" " + aside.finnish;
    else
        TargetWords[aside.negationSlot + 2] =
            aside.finnish + U" " + Trim(TargetWords[aside.negationSlot + 2]);
}

// "have been" before an -ing form says what has gone on until now: Finnish
// says it with the perfect of the verb ("It has been raining": On satanut,
// "She has been waiting": Hän on odottanut). "been" is put aside and the
// verb is conjugated as the participle after "have". True when "been" was
// put aside.
bool Put_Been_Before_Ing_Aside(WordAside& aside) {
    if (WordClass != 3 || TargetIndex <= 2 || !Ends_With_Lower(SourceWord, U"ing") ||
        !Lower_Is(S(-2), U"been") || S(-1) != U" " || CodeAt(TargetIndex - 2) != U"95")
        return false;
    // "been" in a slot of its own after "have", or with no slot, "have"
    // right before the verb.
    // In a question "have" opens it and the subject stands between ("Have
    // you been waiting?").
    const bool question = SourceIndex == 7 && SourceWords[SourceCount] == U"?" &&
                          In_List_Lower(SourceWords[1], U" has have had ");
    const bool own_slot =
        TargetIndex > 4 && T(-2) == U"olla" && (question || In_List_Lower(T(-4), U" has have had "));
    if (!own_slot && !In_List_Lower(T(-2), U" has have had ")) return false;
    if (own_slot)
        Take_Previous_Word_Aside(aside);
    else
        Take_Previous_Source_Word_Aside(aside);
    // The rules read the verb as the participle after "have": a past form
    // of the English word ("waited"), which they test only for its ending.
    aside.ingForm = SourceWord;
    SourceWord = Left(SourceWord, Len(SourceWord) - 3) + U"ed";
    S(0) = SourceWord;
    Tense = 1;
    IngForm = 0;
    return true;
}

// "be" after the negation verb, before a word that is no verb ("It was not
// unusual", "They were not happy"): the negative form of "olla", "ollut" or
// "olleet" in the past and "ole" in the present ("Se ei ollut", "He eivät
// olleet"), never a finite form beside the negation verb; the negation verb
// agrees with a plural noun subject.
void Be_After_The_Negation_Verb() {
    if (WordClass == 3 || TargetIndex <= 4) return;
    // Every form of the negation verb begins with "e".
    const Text& before = T(-4);
    const size_t first = before.find_first_not_of(U' ');
    if (first == Text::npos || LCase_Char(before[first]) != U'e') return;
    Text negation = LCase(Trim(before));
    if (!InList(negation, U" en et ei emme ette eivät ")) return;
    const Text be = LCase(Trim(T(-2)));
    const bool past = InList(be, U" was were oli olivat olin olit olimme olitte ollut olleet ");
    if (!past && !InList(be, U" is are am on ovat olen olet olemme olette ole ")) return;
    // A noun subject in the nominative plural takes "eivät" ("Hyökkäykset
    // eivät ole", "Isot talot eivät ole"), also one after a determiner that
    // left it a neutral slot ("Nämä työntekijät eivät ole").
    if (negation == U"ei" && TargetIndex > 6 &&
        ((InList(CodeAt(TargetIndex - 6), U" 01 88 ") && TagAt(TargetIndex - 6) == U"pl" &&
          Ends_With(Trim(T(-6)), U"t")) ||
         Nominative_Plural_Subject_At(TargetIndex - 6))) {
        negation = U"eivät";
        T(-4) = negation;
    }
    const bool plural = InList(negation, U" emme ette eivät ");
    T(-2) = past ? (plural ? U"olleet" : U"ollut") : U"ole";
}

// "Don't" opening a sentence that is no question is the negative
// imperative: "älä" before the verb's negative form ("Älä unohda
// avaimiasi!").
void Negative_Imperative() {
    if (WordClass != 3 || TargetIndex != 3 || !Lower_Is(Trim(T(-2)), U"ei") ||
        SourceWords[SourceCount] == U"?" || !Lower_Is(SourceWords[1], U"do") ||
        !In_List_Lower(SourceWords[3], U" not n't ") || SuggestionOpening)
        return;
    T(-2) = U"älä";
}

// The present passive after "ei" is its negative form, without the
// passive's last vowel and "n" ("ei vähennetä", "ei estetä"): a verb
// completed in the present passive right after the negation verb.
void Passive_After_Ei() {
    if (WordClass != 3 || TargetIndex <= 2 || !Lower_Is(Trim(T(-2)), U"ei") || InStr(T(0), U" ") > 0) return;
    const Text& verb = T(0);
    if (Len(verb) < 6 || !Ends_In(verb, 4, U" taan tään daan dään laan lään naan nään raan rään ")) return;
    T(0) = Left(verb, Len(verb) - 2);
}

void Run_Tier1_Blocks() {
    const bool weather = Weather_Verb_After_It();
    for (auto block : kTier1Blocks) {
        if (block()) {
            if (weather) Drop_Subject_Of_Weather_Verb();
            return;
        }
    }
    EnFi_Tier_2();
}

}  // namespace

void EnFi_Tier_1() {
    Yield_To_Window();
    Tier1 = {};
    // A held plural noun belongs to its own sentence.
    if (ClassCodes.empty()) HeldPluralNoun.clear();
    // A word beyond the last slot pair of the arrays is left as it stands, to
    // the driver's default code.
    if (Len(ClassCodes) + 2 > TargetWords.UBound()) return;

    // Words fixed by an earlier rule are neutral slots from now on.
    Replace_Code(U"08", U"88");
    // A word without a capital is already as the lowering would leave it.
    const Text& written = T(0);
    const bool capital =
        std::any_of(written.begin(), written.end(), [](Char c) { return LCase_Char(c) != c; });
    if (capital && !Acronym_Keeps_Capitals()) T(0) = Lower_Case_Keeping_Later_Names(T(0));
    Align_Word_With_Trail();
    Replace_Code(U"9888", U"8888");
    Plural_Subject_Before_Verb();
    Headword = Replace(Headword, U"\n", U"");
    Keep_Given_Name();
    // A new sentence forgets the verb and the "into" of the one before.
    if (ClassCodes.empty()) {
        Forget_Governing_Verb();
        if (IntoSourceIndex != SourceIndex) IntoSourceIndex = 0;
    }
    Verb_Sense_Without_Object();
    Verb_Sense_Before_Place();
    Calling_By_Telephone();
    Ordering_A_Thing();
    State_After_Be();
    Adverb_Of_Place();
    Case_Of_Topic_And_Place();
    Relative_Clause();
    Question_Word_Clause();
    Direction_After_Motion_Verb();
    Party_As_Celebration();
    if (WordClass == 3) Note_Governing_Verb();
    // An adjective right after a case preposition or a verb takes the number
    // of the noun it stands before: "isoissa taloissa", "isoja taloja".
    // After a count the noun is in the partitive singular and so is the
    // adjective ("kaksi isoa koiraa").
    // A count itself is no such adjective ("kuudessa iskussa").
    if (WordClass == 5 && Plural == 0 && (CodesEnd(U"90") || CodesEnd(U"03")) && Next_Word_Is_Plural_Noun() &&
        !In_List_Lower(S(-2), NumberWords) && Val(S(-2)) == 0 && !Ends_In_Count_In_Any_Case(T(0)) &&
        !In_List_Lower(SourceWord, kEnglishCardinals))
        Plural = 1;

    Be_After_The_Negation_Verb();
    WordAside aside;
    const bool adverb = Put_Adverb_After_Negation_Aside(aside);
    const bool frequency = !adverb && Put_Adverb_After_Subject_Aside(aside);
    if (adverb || frequency || Put_Been_Before_Ing_Aside(aside)) {
        const long codes = Len(ClassCodes);
        Run_Tier1_Blocks();
        // A verb that no rule coded takes its class code here: the driver
        // no longer sees it as uncoded.
        if (Len(ClassCodes) == codes && Len(ClassCodes) + 1 == TargetIndex)
            Append_Code(Class_Code(WordClass));
        Restore_Source_Word(aside);
        if (adverb) Restore_Adverb_After_Negation(aside);
        if (frequency) Restore_Adverb_After_Subject(aside);
        return;
    }
    Run_Tier1_Blocks();
    Passive_After_Ei();
    Negative_Imperative();
}

}  // namespace quorva
