// The entry steps of the first English-source stage and its first context
// rules: fixed words and kept names, "will" and "up into" passed over,
// hyphenated words, irregular verb forms, and the class of the word chosen
// from the auxiliaries, modals, prepositions and codes before it.
#include <algorithm>

#include "dictionary/lookup.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/english_analysis/en_stage1_rules.h"
#include "enfi/english_analysis/english_analysis_terms.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/english_affix_blocks.h"
#include "enfi/shared/english_source_words.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/shared/verb_government.h"
#include "enfi/shared/word_alone.h"
#include "lexicon/names_config.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/literal_equality.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace english_analysis;

namespace {

// The previous word's headword may carry line feeds from its entry.
void Clean_Previous_Headword() {
    PrevHeadword = Replace(PrevHeadword, Chr(10), U"");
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

// Latin and Greek plural endings with their singular endings: criteria,
// phenomena (-on), bacteria (-um), algae (-a), cacti (-us), analyses (-is),
// indices (-ex), matrices (-ix).
constexpr std::pair<TextView, TextView> kClassicalPlurals[] = {
    {U"a", U"on"},    {U"a", U"um"},    {U"ae", U"a"},    {U"i", U"us"},
    {U"ses", U"sis"}, {U"ices", U"ex"}, {U"ices", U"ix"},
};

// The word looked up as a noun under `word`: true when a noun or name
// reading stands; no hit is left otherwise.
bool Noun_Lookup(const Text& word) {
    LookupWord = word;
    Class_Lookup(U":1");
    if (Hit() && WordClass < 3) return true;
    Withdraw_Standing_Hit();
    return false;
}

// A word in a classical plural ending that the dictionary lacks, and whose
// "-s" or "-es" singular it lacks too, read as the plural of the noun with
// the singular ending ("criteria": criterion). True when the noun was found.
bool Classical_Plural_Noun() {
    // The endings are tried before the letters are read, and the word is
    // copied only when one of them fits.
    const Text& word = Word();
    if (Len(word) < 5) return false;
    bool candidate = false;
    for (auto [ending, singular] : kClassicalPlurals)
        if (Ends_With(word, ending)) candidate = true;
    if (!candidate || !std::all_of(word.begin(), word.end(), Is_Lower)) return false;
    const Text plural = word;
    Withdraw_Standing_Hit();
    Look_Up_Word(0, U"");
    const bool own_line = Hit();
    Withdraw_Standing_Hit();
    if (own_line) return false;
    if (Ends_With(plural, U"s") &&
        (Noun_Lookup(Left(plural, Len(plural) - 1)) || Noun_Lookup(Left(plural, Len(plural) - 2)))) {
        Withdraw_Standing_Hit();
        LookupWord = plural;
        return false;
    }
    for (auto [ending, singular] : kClassicalPlurals) {
        if (!Ends_With(plural, ending)) continue;
        if (Noun_Lookup(Left(plural, Len(plural) - Len(ending)) + Text(singular))) {
            Plural = 1;
            return true;
        }
    }
    LookupWord = plural;
    return false;
}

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
    return Classical_Plural_Noun();
}

// An English name of a month or a weekday and its Finnish word.
struct EnglishAndFinnishName {
    const char32_t* english;
    const char32_t* finnish;
};

// The fixed words and names at the head of the rules, and the words passed
// over ("up" of "up into", "will"). True when the stage ends.
// A month's name, written with a capital, is the Finnish month ("May":
// toukokuu, never the modal or a name made Finnish). "May" is the month only
// beside a number or after a word that opens a time ("in May", "17 May",
// "May 17"): else it is the modal ("May I ...?") or a surname ("Theresa
// May"); "March" and "August" at the head of a sentence are so only before
// a number.
bool Month_Name() {
    static constexpr EnglishAndFinnishName kMonths[] = {
        {U"January", U"tammikuu"}, {U"February", U"helmikuu"},  {U"March", U"maaliskuu"},
        {U"April", U"huhtikuu"},   {U"May", U"toukokuu"},       {U"June", U"kesäkuu"},
        {U"July", U"heinäkuu"},    {U"August", U"elokuu"},      {U"September", U"syyskuu"},
        {U"October", U"lokakuu"},  {U"November", U"marraskuu"}, {U"December", U"joulukuu"},
    };
    const Text& written = As_Written();
    // The names run from three letters to nine, each with its capital.
    if (written.size() < 3 || written.size() > 9 || TextView(U"JFMASOND").find(written[0]) == TextView::npos)
        return false;
    for (const auto& row : kMonths) {
        if (written != row.english) continue;
        const Text previous = LCase(Previous_Word());
        const bool number_before = SourceIndex > 2 && Val(Previous_Word()) > 0;
        const bool number_after = Next_Token() == U" " && Val(Next_Word()) > 0;
        const bool time_word_before =
            SourceIndex > 2 &&
            InList(previous, U" of in on since until till by from to early late mid last next this every ");
        if (written == U"May" && !number_before && !number_after && !time_word_before) return false;
        if (SourceIndex <= 2 && !number_after) return false;
        // The word is no name: the rules of names leave it in lower case.
        S(0) = LCase(S(0));
        SourceWord = S(0);
        Emit(row.finnish, 1);
        return true;
    }
    return false;
}

// Words before a weekday that make it a time, whatever capitalised word
// follows ("On Sunday Trump said", "last Friday Jack left").
constexpr TextView kTimeWordsBeforeAWeekday =
    U" on last next this every by until till since from before after early late ";

// The weekday is a word of a title in capitals ("The Sunday Telegraph",
// "the Sunday Times", "Sunday Mirror reported"): a capitalised "The" stands
// before it inside the sentence, or a capitalised word follows it that is no
// given name, and no word of time before it makes it the day.
bool Weekday_In_A_Name() {
    if (SourceIndex > 2 && Previous_Word() == U"The") return true;
    if (Next_Token() != U" " || !Is_Name_Shaped(Next_Word())) return false;
    if (SourceIndex > 2 && In_List_Lower(Previous_Word(), kTimeWordsBeforeAWeekday)) return false;
    const Text next = LCase(Next_Word());
    return !InList(Next_Word(), EnglishWordGivenNames) && !InList(Next_Word(), EnglishWordGivenNamesInside) &&
           !In_Long_List(next, EnglishMaleNames) && !In_Long_List(next, EnglishFemaleNames);
}

// A weekday's name is the Finnish weekday, written in lower case
// ("Monday": maanantai); its plural ("on Mondays") is the plural noun, which
// the tier rules make the adverb of repetition. Inside a title it is a word
// of the name, kept as written with the capitalised words after it.
bool Weekday_Name() {
    static constexpr EnglishAndFinnishName kWeekdays[] = {
        {U"monday", U"maanantai"}, {U"tuesday", U"tiistai"},  {U"wednesday", U"keskiviikko"},
        {U"thursday", U"torstai"}, {U"friday", U"perjantai"}, {U"saturday", U"lauantai"},
        {U"sunday", U"sunnuntai"},
    };
    // The names run from six letters ("monday") to eleven with a plural or
    // a possessive mark ("wednesdays", "wednesday's").
    const Text& written = As_Written();
    if (written.size() < 6 || written.size() > 11) return false;
    const LowerCaseWord lowered(written);
    TextView lower = lowered;
    // A possessive mark marks the slot's genitive ("Friday's game":
    // perjantain).
    const bool possessive = lower.ends_with(TextView(U"'s")) || lower.ends_with(TextView(U"\u2019s"));
    if (possessive) lower.remove_suffix(2);
    for (const auto& row : kWeekdays) {
        const TextView english = row.english;
        const bool plural = !possessive && lower.size() == english.size() + 1 && lower.back() == U's' &&
                            lower.starts_with(english);
        if (lower != english && !plural) continue;
        if (!plural && Weekday_In_A_Name()) {
            if (Next_Token() == U" " && Is_Name_Shaped(Next_Word())) NamesOfText.insert(LCase(Next_Word()));
            if (possessive) Gen(1) = 1;
            Emit(possessive ? Left(As_Written(), Len(As_Written()) - 2) : As_Written(), 2);
            return true;
        }
        // The word is no name: the rules of names leave it in lower case.
        S(0) = LCase(S(0));
        SourceWord = S(0);
        if (plural) Plural = 1;
        if (possessive) Gen(1) = 1;
        Emit(row.finnish, 1);
        return true;
    }
    return false;
}

// Words before "please" that make it the verb: "to please", a subject
// ("You please me.", "as you please") or an auxiliary ("It will please
// him.").
constexpr TextView kBeforeTheVerbPlease =
    U" to i you he she we they who will would can could may might must shall should does do did "
    U"don't doesn't didn't won't ";

// "please" in a request is the politeness word wherever it stands ("Please
// don't go.", "Help me, please.", "Yes, please."): "kiitos", and a plea of
// its own ("Please!") "ole kiltti". (Inside a question the preparation takes
// it out: the Finnish conditional says it.) Only where a subject, "to" or an
// auxiliary stands right before it is it the verb. True when the word was
// emitted.
bool Politeness_Please() {
    if (Word() != U"please") return false;
    if (SourceIndex > 2 && In_List_Lower(Previous_Word(), kBeforeTheVerbPlease)) return false;
    Emit(Word_Is_Whole_Sentence() ? U"ole kiltti" : U"kiitos", 8);
    return true;
}

// "long" between an auxiliary and a participle ("has long insisted", "had
// long been", "was long considered") is the adverb of time, no adjective.
bool Long_As_Adverb_Of_Time() {
    if (Word() != U"long" || SourceIndex <= 2 || Next_Token() != U" ") return false;
    if (!In_List_Lower(Previous_Word(), U" has have had 've 's is are was were ")) return false;
    const Text& next = Next_Word();
    if (!Begins_Lower(next)) return false;
    if (next != U"been" && next != U"since" && !Ends_With(next, U"ed") && Irregular_Participle_At(next) == 0)
        return false;
    return true;
}

// English abbreviations of Latin phrases and the Finnish ones for them; the
// split has taken the last dot off the English ("e.g").
constexpr EnglishAndFinnishName kLatinAbbreviations[] = {
    {U"e.g", U"esim."}, {U"i.e", U"eli"}, {U"etc", U"jne."}, {U"cf", U"vrt."}, {U"viz", U"nimittäin"},
};

// An English abbreviation of that list, emitted as its Finnish. True when
// it was.
bool Latin_Abbreviation() {
    const Text& word = Word();
    if (word.size() > 3 || word.size() < 2) return false;
    for (const auto& row : kLatinAbbreviations) {
        if (word != row.english) continue;
        Emit(row.finnish, 9);
        return true;
    }
    return false;
}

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
    if (Politeness_Please() || Latin_Abbreviation()) return true;
    if (Word() == U"including") {
        Emit(U"mukaan lukien", 8);
        return true;
    }
    // A noun with an irregular plural is read through its singular, as a
    // plural: the dictionary's line for the plural gives the singular's
    // translation ("children": lapsi) and would be read as one child.
    if (Irregular_Plural_Noun()) return true;
    // "the" and an adjective that "are" or "were" follows is the people of
    // that kind ("The young are restless.": nuoret): the adjective's
    // nominative plural as the subject.
    if (SourceIndex > 2 && Lower_Is(Previous_Word(), U"the") && Next_Token() == U" " &&
        In_List_Lower(Next_Word(), U" are were ") && Begins_Lower(As_Written()) && Class_Lookup(U":5")) {
        // Only a word whose main reading is the adjective ("young", not
        // "key" or "female").
        const bool adjective_first = Mid(RawEntryList, InStr(RawEntryList, U":") + 1, 1) == U"5";
        if (WordClass == 5 && adjective_first && !Contains(T(0), U" ")) {
            Get_Finnish_Endings(1, T(0));
            Finnish_Form(T(0), 3, T(0));
            WordClass = 1;
            Plural = 1;
            return true;
        }
        Withdraw_Standing_Hit();
    }

    if (Month_Name() || Weekday_Name() || Opening_Ing_Clause()) return true;
    // A given name stays itself, whatever an English word of the same
    // spelling means ("James" is no plural of "jam"); after an article it is
    // the common word ("the Finn").
    if (Listed_English_Name()) return true;
    // A surname or a name that is also a word stays the name where a title
    // or a given name stands before it. A possessive mark marks the slot's
    // genitive and stays out of the name (Trump's: Trumpin).
    if (Name_By_Neighbour()) {
        Text name = As_Written();
        if (Ends_With(name, U"'s") || Ends_With(name, U"\u2019s")) {
            name = Left(name, Len(name) - 2);
            Gen(1) = 1;
        } else if (Ends_With(name, U"'") || Ends_With(name, U"\u2019")) {
            name = Left(name, Len(name) - 1);
            Gen(1) = 1;
        }
        Emit(name, 1);
        return true;
    }
    // "will" gets no slot: the verb after it is analysed in its place. At the
    // end of the sentence there is no verb to pass on to, and "will" stays.
    // "shall" is the same future.
    if ((Word() == U"will" || Word() == U"shall") && Word_Follows()) {
        SourceIndex += 2;
        LookupWord = LCase(S(0));
    }
    return false;
}

// Words after which a simple past form is a noun of the same spelling ("a
// rose", "the saw").
constexpr TextView kIrregularPastNotAfter =
    U" a an the this that these those my your his her its our their some any no every each another of "
    U"in on at to for with from by ";

// An irregular past form is looked up through its base form. True when the
// verb was found.
bool Irregular_Verb() {
    long& tense = EnStage1.IrregularVerbTense;
    const long past = Irregular_Past_At(Word());
    if (past > 0) Find_Irregular_Verb(tense);
    // The first search may have put the base form in place of the word.
    if (Irregular_Participle_At(Word()) > 0) Find_Irregular_Verb(tense);
    // A participle spelt as its base form ("come", "run", "become") with
    // nothing before it in its sentence is the base form: the imperative,
    // or the verb looked up on its own. "by" after it shows the participle
    // ("Run by volunteers, ...").
    if (tense == 2 && TargetIndex == 0 && Word() == LCase(S(0)) && !Lower_Is(Next_Word(), U"by")) {
        tense = 0;
        IrregularTense = 0;
        if (Class_Lookup(U":3") && WordClass == 3) {
            Tense = 0;
            return true;
        }
        Withdraw_Standing_Hit();
        Tense = 0;
    }
    if (tense > 0 && Class_Lookup(U":3")) {
        Tense = tense;
        return true;
    }
    // A form that is only a simple past keeps its spelling through the
    // search, so its verb is looked up by the base form here where a word
    // stands before it and no determiner or preposition does: "The man
    // rose." is rise, "fell" and "drove" fall and drive, not the flower, the
    // hill and the herd.
    if (past > 0 && tense == 0 && Irregular_Participle_At(Word()) == 0 && TargetIndex > 0 &&
        !In_List_Lower(Previous_Word(), kIrregularPastNotAfter)) {
        const Text form = LookupWord;
        // Only a form that the dictionary also knows as a noun: the others
        // find their verb, and their phrasal verbs, through the later rules.
        Plain_Lookup();
        const bool noun_homograph = Hit() && Contains(RawEntryList, U":1");
        Withdraw_Standing_Hit();
        LookupWord = form;
        if (!noun_homograph) return false;
        const long star = InStrRev(IrregularVerbs, U"*", past);
        LookupWord = star > 0 ? Mid(IrregularVerbs, star + 1, past - star - 1) : Text();
        if (!LookupWord.empty() && Class_Lookup(U":3") && WordClass == 3) {
            tense = 1;
            Tense = 1;
            return true;
        }
        Withdraw_Standing_Hit();
        LookupWord = form;
    }
    return false;
}

// A word that is the whole sentence has no neighbour to choose its reading
// by: it is read in the first group of its index line, the main sense that
// the dictionary lists first, not in the group the lookup would choose for a
// word that ends a sentence. True when the word was found.
bool Whole_Sentence_In_Main_Sense() {
    if (!Word_Is_Whole_Sentence()) return false;
    const Char first = First_Group_Class();
    if (first == U'\0') return false;
    // An exclamation of one word is said as an interjection or an adverb
    // where the word has such a reading ("Sure!": toki, "Great!": mahtavaa),
    // not as the adjective or the noun that its main sense is.
    if ((first == U'1' || first == U'5') && SourceWords[SourceCount] == U"!") {
        if (Class_Lookup(U":9") && WordClass == 9) return true;
        Withdraw_Standing_Hit();
    }
    if (TextView(U"1359").find(first) != TextView::npos && Class_Lookup(Text(U":") + first) &&
        WordClass == first - U'0')
        return true;
    return Plain_Lookup();
}

// Words after an imperative that opens the sentence: its object or the
// place it goes to, or the count of its object or of its time ("Wait five
// minutes.", "Take two pills.").
constexpr TextView kAfterAnImperative =
    U" me us him them it this that these those here there the a an my your his her its our their some "
    U"another every each both two three four five six seven eight nine ten eleven twelve fifteen twenty "
    U"thirty forty fifty hundred ";

// The word after the opening word is one of kAfterAnImperative, or a count
// in digits ("Wait 10 minutes.").
bool Imperative_Object_Follows() {
    const Text& next = Next_Word();
    return In_List_Lower(next, kAfterAnImperative) || (!next.empty() && Is_Digit(next[0]));
}

// A word whose index line reads first as a noun but also has a verb group
// ("order", "book") is the imperative there too, in its base form before a
// word that only an object opens: an article, a count or an object pronoun
// ("Order two beers.", "Book a table."). A word in "-s", "-ing" or "-ed"
// and one before a demonstrative may be a subject noun ("Reports that
// ...", "Data this year ...").
bool Noun_First_Verb_Before_An_Object() {
    const Text& word = Word();
    if ((Ends_With(word, U"s") && !Ends_With(word, U"ss")) || Ends_With(word, U"ing") ||
        Ends_With(word, U"ed"))
        return false;
    if (In_List_Lower(Next_Word(), U" this that these those here there ")) return false;
    return true;
}

// The English prepositions that a verb's government may swallow ("wait
// for", "listen to", "look at", "believe in").
bool Preposition_Marking_An_Object(const Text& word) {
    return In_List_Lower(word, U" for to at about of on in upon with ");
}

// A word whose index line reads first as a verb, opening a statement before
// an object pronoun, a determiner or "here" or "there", is the imperative
// ("Help me.", "Wait here.", "Take the money."), not the noun a capitalised
// word is read as. The word that opened after "Let's" is a verb whatever
// follows it ("Let's go to the cinema.", "Let's talk about it."). True when
// the verb was found.
bool Imperative_Opening_The_Sentence() {
    if (TargetIndex != 0 || SourceIndex != 1 || Is_Question()) return false;
    // Before a preposition that only marks the object of the verb's main
    // sense ("Wait for me.": Odota minua, "Listen to him.": Kuuntele häntä)
    // the word is that verb, whatever its index line reads first; a word in
    // "-s", "-ing" or "-ed" opens a noun phrase there ("Rowing in itself",
    // "Based on").
    const bool governed_preposition = Next_Token() == U" " && Preposition_Marking_An_Object(Next_Word()) &&
                                      Noun_First_Verb_Before_An_Object();
    if (!SuggestionOpening && !governed_preposition) {
        if (Next_Token() != U" " || !Imperative_Object_Follows()) return false;
        const Char first = First_Group_Class();
        if (first != U'3' && !(first == U'1' && Noun_First_Verb_Before_An_Object())) return false;
    }
    if (Class_Lookup(U":3") && WordClass == 3) {
        const long blank = InStr(T(0), U" ");
        const Text finnish = blank > 0 ? Left(T(0), blank - 1) : T(0);
        if (SuggestionOpening || !governed_preposition ||
            Governed_Case(finnish, Word(), LCase(Next_Word()), false) != ObjectCase::Accusative) {
            Tense = 0;
            return true;
        }
    }
    Withdraw_Standing_Hit();
    return false;
}

// The English modals that have a noun of the same spelling ("can": tölkki,
// "might": voima, "must", "will").
constexpr TextView kModals = U" can could may might must should would shall ";

// Words after a noun that show the noun goes on ("the will of the people",
// "the can is empty", "his might and main") rather than a modal verb.
constexpr TextView kNounContinuations =
    U" of to and or but is are was were has have had for in on at with by from as than that which who "
    U"whose 's ";

// A modal right after a noun (also one with a possessive pronoun before it),
// a name or a demonstrative or relative pronoun subject is the modal verb ("The company
// can grow": voi), not its noun read as the second part of a compound, when
// a lower-case word that does not go on with a noun phrase follows. True
// when the stage ends.
bool Modal_After_Subject(long& result) {
    const bool subject = Last_Code() == U"01" || Last_Codes(2) == U"8988" ||
                         In_List_Lower(Previous_Word(), U" this that these those which who ") ||
                         (Word() == U"may" && In_List_Lower(Previous_Word(), U" i you he she it we they "));
    if (!subject || !InList(Word(), kModals) || !Begins_Lower(As_Written())) return false;
    if (Next_Token() != U" " || Next_Word().empty() || !Begins_Lower(Next_Word()) ||
        In_List_Lower(Next_Word(), kNounContinuations))
        return false;
    if (Class_Lookup(U":3") && WordClass == 3) {
        // "may" is "voida", which says both what is possible and what is
        // allowed ("se voi olla totta", "voit mennä").
        if (Word() == U"may") T(0) = U"voida";
        return Report_Handled(result);
    }
    Take_Back_Hit();
    return false;
}

// Words in "-ed" that after "be" are mostly states, adjectives rather than
// the passive ("must be tired").
constexpr TextView kStateAdjectives =
    U" tired interested married worried excited bored surprised pleased satisfied concerned involved "
    U"supposed used scared ashamed amazed annoyed confused disappointed embarrassed frightened ";

// An English past participle by its form: an irregular participle ("done",
// "sold") or a word in "-ed" that is no state adjective.
bool Looks_Like_Participle(const Text& word) {
    if (word.empty() || !Begins_Lower(word)) return false;
    const Text lower = LCase(word);
    if (Irregular_Participle_At(lower) > 0) return true;
    return Ends_In(lower, U"ed") && Len(lower) > 4 && !InList(lower, kStateAdjectives);
}

// A modal, "not" perhaps, "be" and a past participle after a subject: the
// Finnish passive of the modal, whose verb follows in the infinitive ("can be
// sold": voidaan myydä, "cannot be sold": ei voida myydä) or, after "must",
// in the necessive ("must be done": on tehtävä). The subject stays in the
// nominative. The modal's passive takes the modal's slot, and "be" gets none.
// True when the stage ends.
bool Passive_After_Modal() {
    if (TargetIndex < 2 || !Begins_Lower(As_Written())) return false;
    long k = 2;
    const bool negated = Lower_Is(S(k), U"not") || Word() == U"cannot";
    if (Lower_Is(S(k), U"not")) k += 2;
    if (!Lower_Is(S(k), U"be") || S(k - 1) != U" " || S(k + 1) != U" " || !Looks_Like_Participle(S(k + 2)))
        return false;
    static const struct {
        const char32_t* modal;
        const char32_t* passive;
        const char32_t* negated;
    } kPassives[] = {
        {U"can", U"voidaan", U"ei voida"},
        {U"cannot", U"ei voida", U"ei voida"},
        {U"may", U"voidaan", U""},
        {U"could", U"voitaisiin", U"ei voitu"},
        {U"might", U"saatetaan", U""},
        {U"must", U"täytyy", U"ei saa"},
        {U"should", U"pitäisi", U"ei pitäisi"},
    };
    for (const auto& row : kPassives) {
        if (Word() != row.modal) continue;
        const TextView phrase = negated ? row.negated : row.passive;
        if (phrase.empty()) return false;
        // Under the negation a noun subject of the passive takes the
        // partitive ("taloa ei voitu myydä").
        // A noun that ends a preposition or "of" phrase ("the importance of
        // exercise") is not the subject itself, and a plural already in the
        // partitive keeps its form.
        Text& subject = TargetWords[TargetIndex - 1];
        const bool in_phrase = InList(Left(Last_Codes(2), 2), U" 90 91 ");
        if (negated && Last_Code() == U"01" && !in_phrase && (PrevPlural == 0 || Right(subject, 1) == U"t"))
            Decline_Last_Word(subject, 7, 4);
        // So does a pronoun ("sitä ei voida tehdä").
        static const struct {
            const char32_t* nominative;
            const char32_t* partitive;
        } kPronounPartitives[] = {
            {U"se", U"sitä"}, {U"ne", U"niitä"}, {U"hän", U"häntä"}, {U"tämä", U"tätä"}};
        for (const auto& row : kPronounPartitives)
            if (negated && subject == row.nominative) subject = row.partitive;
        SourceIndex += k;
        Emit(phrase, 8);
        return true;
    }
    return false;
}

// A modal and "not" after its subject are one negated verb in the modal's
// slot, read like "cannot" (ei voi), and "not" takes no slot of its own: the
// negation verb takes the person and the modal stays after it. "could not"
// is the past ("en voinut"), "must not" forbids ("et saa"), "should not"
// keeps the modal without person ("sinun ei pitäisi"), "may not" and "might
// not" are "ei ehkä", "would not" the negation verb before a conditional.
// True when the stage ends.
bool Negated_Modal(long& result) {
    if (TargetIndex < 2 || !Lower_Is(Next_Word(), U"not") || Next_Token() != U" " ||
        !Begins_Lower(As_Written()))
        return false;
    const Text modal = Word();
    const TextView* negated = nullptr;
    static constexpr TextView kPast = U"ei voinut", kMust = U"ei saa", kShould = U"ei pitäisi";
    if (modal == U"could")
        negated = &kPast;
    else if (modal == U"must")
        negated = &kMust;
    else if (modal == U"should")
        negated = &kShould;
    else if ((modal == U"may" || modal == U"might") &&
             !In_List_Lower(S(4), U" even always ever yet quite really just only also still necessarily ")) {
        // "may not", "might not": the negation verb and "ehkä", the verb after
        // them in its negative form as after "does not" ("hän ei ehkä tule").
        SourceIndex += 2;
        Emit(U"ei ehkä", 8);
        return true;
    } else if (modal == U"would" && !Lower_Is(S(4), U"have")) {
        // "would not": the negation verb, the verb after it in the
        // conditional ("hän ei tulisi").
        SourceIndex += 2;
        Emit(U"ei", 8);
        return true;
    } else if (modal != U"can")
        return false;
    SourceIndex += 2;
    S(0) = U"cannot";
    LookupWord = U"cannot";
    if (!Class_Lookup(U":3") || WordClass != 3) {
        Take_Back_Hit();
        SourceIndex -= 2;
        S(0) = U"not";
        LookupWord = modal;
        return false;
    }
    if (negated != nullptr) T(0) = Text(*negated);
    Tense = 0;
    return Report_Handled(result);
}

// The word after a modal verb, or after a modal verb and "not", is the verb
// infinitive ("can swim": uida, "could not sleep": nukkua), not its noun.
// "be" and "have" and adverbs ("can also", "can easily") are left to their
// own rules. True when the stage ends.
bool Verb_After_Modal(long& result) {
    if (SourceIndex <= 2 || !Begins_Lower(As_Written())) return false;
    // The participle after a modal's passive ("voidaan", "täytyy") and "be"
    // is the verb's infinitive.
    const Text& before = Previous_Target_Word();
    if (Lower_Is(Previous_Word(), U"be") && Last_Code() == U"88" &&
        (InList(before, U" voidaan voitaisiin saatetaan täytyy pitäisi ") ||
         InList(before, U"*ei voida*ei voitu*ei saa*ei pitäisi*", U'*'))) {
        long tense = 0;
        if (Irregular_Participle_At(Word()) > 0) Find_Irregular_Verb(tense);
        // A regular participle through its base: "closed" close, "opened"
        // open, "stopped" stop, "carried" carry.
        bool verb = tense > 0 && Class_Lookup(U":3") && WordClass == 3;
        const Text participle = LCase(S(0));
        for (const Probe& probe : {Probe{1, U""}, Probe{2, U""}, Probe{3, U""}, Probe{3, U"y"}}) {
            if (verb || tense > 0) break;
            Withdraw_Standing_Hit();
            LookupWord = Left(participle, Len(participle) - probe.cut) + Text(probe.ending);
            verb = Class_Lookup(U":3") && WordClass == 3;
        }
        if (verb) {
            Tense = 0;
            return Report_Handled(result);
        }
        Take_Back_Hit();
        LookupWord = LCase(S(0));
        return false;
    }
    const bool after_not = Lower_Is(Previous_Word(), U"not") && Last_Codes(2) == U"0388";
    const Text& modal = after_not ? SourceWords[SourceIndex - 4] : Previous_Word();
    if (!In_List_Lower(modal, U" can could may might must should would shall cannot will ")) return false;
    // "will" and "shall" took no slot, and "would" stands as "olisi": the
    // word after them is the infinitive too ("would come": tulisi, not the
    // participle of the same spelling).
    const bool slotless =
        !after_not && In_List_Lower(modal, U" will shall ") && Previous_Target_Word() != modal;
    const bool conditional = !after_not && Lower_Is(modal, U"would") && Previous_Target_Word() == U"olisi";
    if (!after_not && Last_Code() != U"03" && !slotless && !conditional) return false;
    // A modal that opens a question stands before its subject ("Can you
    // swim?").
    if (SourceIndex <= 3 ||
        InList(Word(),
               U" i you he she it we they this that these those there the a an my your his her our their "))
        return false;
    if (InList(Word(),
               U" be have not also still only never always even just really already too well ever soon now "
               U"then yet ") ||
        Ends_In(Word(), U"ly"))
        return false;
    // "would like" asks for something politely: the conditional of
    // "haluta" ("haluaisin kahvia"), not of "pitää".
    const Text looked_up = Word();
    if (conditional && Word() == U"like") LookupWord = U"want";
    if (Verb_Reading_Lookup()) {
        Tense = 0;
        return Report_Handled(result);
    }
    LookupWord = looked_up;
    // After "will", which took no slot, a word with no verb reading is left
    // to the other rules.
    if (slotless) return false;
    // A verb that the dictionary gives under another class ("lead": johtaa)
    // is still the verb here, when its translation has the shape of a
    // Finnish infinitive (a vowel, "d", "t", "l", "n", "r" or "s" and a
    // final "a" or "ä").
    if (Class_Lookup(U":1") && Split_Entry(T(0)).rest.empty() && Len(T(0)) > 3 &&
        InList(Right(T(0), 1), U" a ä ") && InStr(U"aeiouyäödtlnrs", Mid(T(0), Len(T(0)) - 1, 1)) > 0 &&
        Begins_Lower(T(0))) {
        WordClass = 3;
        Tense = 0;
        Plural = 0;
        return Report_Handled(result);
    }
    Take_Back_Hit();
    return false;
}

// "born" after a form of "be" is the active verb "syntyä" ("he was born":
// hän syntyi, "babies are born": syntyvät), never the passive of "bear":
// the verb takes the auxiliary's slot, in the past after "was" and "were".
// True when the stage ends.
bool Born_After_Be(long& result) {
    if (Word() != U"born" || Last_Code() != U"95" || !In_List_Lower(Previous_Word(), U" was were is are am "))
        return false;
    LookupWord = U"be born";
    if (!Class_Lookup(U":3") || WordClass != 3) {
        Take_Back_Hit();
        LookupWord = U"born";
        return false;
    }
    Verb_Moves_Back();
    Tense = In_List_Lower(Previous_Word(), U" was were ") ? 1 : 0;
    // A noun subject before "were" or "are" is plural: the verb agrees with
    // it, not with the auxiliary whose slot it took.
    if (Last_Code() == U"01" && In_List_Lower(Previous_Word(), U" were are ")) PrevPlural = 1;
    return Report_Handled(result);
}

// The verb reading of the base of a form in -s (works, makes, tries: work,
// make, try), as the present of that verb; the word itself stays the
// look-up word when none is found.
bool Verb_Of_The_Base_Of_An_S_Form(const Text& written) {
    const long length = Len(written);
    for (const Text& base :
         {Left(written, length - 1), Left(written, length - 2), Left(written, length - 3) + U"y"}) {
        if (Len(base) < 2) continue;
        LookupWord = base;
        const bool verb = Verb_Reading_Lookup();
        LookupWord = written;
        if (verb) {
            Plural = 0;
            Tense = 0;
            return true;
        }
    }
    return false;
}

// A form in -s after a singular subject that opens the sentence ("The man
// runs.", "The company makes cars.", "This plan works.") is the verb of that
// subject, not a plural noun ("works": kone) nor another class ("likes":
// kuten). A plural between a noun and a verb, "of" or "and" stays a noun of
// a compound ("The car parts arrived.").
bool Verb_After_Singular_Subject() {
    const Text written = Word();
    const long length = Len(written);
    if (length < 4 || !Ends_In(written, U"s") || Ends_In(written, U"ss") || Ends_In(written, U"us") ||
        Ends_In(written, U"is") || Next_Token() == U"'" || Capitalised(written) ||
        Capitalised(Previous_Word()))
        return false;
    const Text previous = LCase(Previous_Word());
    const bool noun_subject =
        SourceIndex == 5 && Last_Code() == U"01" && !Ends_In(previous, U"s") &&
        In_List_Lower(SourceWords[1], U" the a an my your his her its our their this that ");
    if (!noun_subject) return false;
    const Text& separator = Next_Token();
    const bool clause_ends = separator != U" " || Next_Word().empty();
    const Text next = LCase(Next_Word());
    if (!clause_ends &&
        (Ends_In(next, U"ed") || InList(next,
                                        U" of and or is are was were has have had will would can could "
                                        U"may might must shall should do does did ")))
        return false;
    if (Verb_Reading_Lookup()) {
        Plural = 0;
        Tense = 0;
        return true;
    }
    return Verb_Of_The_Base_Of_An_S_Form(written);
}

// The class of the word from the auxiliaries, modals and prepositions before
// it and from the codes of the words before. True when the stage ends.
bool Context_Rules(long& result) {
    const Text& previous = Previous_Word();

    // After "do not", "does not" and "did not" (the negation verb "ei") the
    // word is the verb being negated ("I don't like coffee": pitää, never the
    // preposition "kuten"), when it has a verb reading; an adverb with a
    // verb reading ("even", "still") stays the adverb.
    if (SourceIndex > 4 && Lower_Is(previous, U"not") && Last_Code() == U"88" &&
        In_List_Lower(S(-4), U" do does did ") &&
        !InList(Word(), U" still just even well back down up out off over right fast hard long only ") &&
        Verb_Reading_Lookup()) {
        Tense = 0;
        return Report_Handled(result);
    }
    // So is the word after a subject and an adverb of frequency ("The man
    // never smiles", "Prices often rise").
    if (SourceIndex > 4 && In_List_Lower(previous, U" never always often usually sometimes rarely seldom ") &&
        Last_Code() == U"88" && InList(Mid(ClassCodes, Len(ClassCodes) - 3, 2), U" 01 29 ") &&
        !InList(Word(), U" is am are was were has have had will would can could should must do does did ") &&
        Verb_Reading_Lookup()) {
        if (Ends_With(Word(), U"ed")) Tense = 1;
        return Report_Handled(result);
    }
    // So is the word after "do not" and an adverb ("We didn't really like
    // it").
    if (SourceIndex > 6 && Lower_Is(S(-4), U"not") && Last_Code() == U"88" &&
        In_List_Lower(S(-6), U" do does did ") &&
        In_List_Lower(previous,
                      U" even really always usually often ever yet actually necessarily quite fully just "
                      U"still also exactly completely entirely particularly normally generally simply ") &&
        !InList(Word(), U" still just even well back down up out off over right fast hard long only ") &&
        Verb_Reading_Lookup()) {
        Tense = 0;
        return Report_Handled(result);
    }

    // Right after a noun with its possessive pronoun at the head of the
    // sentence ("minun veljeni") a word with a verb reading that agrees with
    // the noun's number is its verb: "My parents live", "My brother lives".
    if (SourceIndex == 5 && Last_Codes(2) == U"8988" && S(-1) == U" " && S(-3) == U" " &&
        In_List_Lower(S(-4), U" my your his her its our their ") && Begins_Lower(As_Written()) &&
        (TagAt(Len(ClassCodes) - 1) == U"pl") != Ends_With(Word(), U"s") && !Ends_With(Word(), U"ing") &&
        Verb_Reading_Lookup())
        return true;
    // Right after a subject pronoun a word with a verb reading is that verb
    // ("I like", "she lives", "they can"), not its noun or preposition.
    // Adverbs that also have a verb reading ("she still lives"), and a word
    // before an auxiliary or a negation ("she still doesn't"), are no verbs.
    // So is the word after the subject noun of a question that an auxiliary
    // or a modal opens ("Did the train arrive?", "Can the company grow?").
    const bool question_subject_before =
        SourceWords[SourceCount] == U"?" &&
        (((SourceIndex == 7 || (SourceIndex == 9 && Len(ClassCodes) == 4 && Right(ClassCodes, 2) == U"01")) &&
          In_List_Lower(SourceWords[3], U" the a an ")) ||
         (SourceIndex == 7 && In_List_Lower(SourceWords[3], U" my your his her its our their ")) ||
         (SourceIndex == 5 && Capitalised(SourceWords[3]) && SourceWords[2] == U" ")) &&
        (In_List_Lower(SourceWords[1], U" do does did can could will would should must have has had ") ||
         (In_List_Lower(SourceWords[1], U" am is are was were ") && Ends_With_Lower(SourceWord, U"ing")));
    // A question word and do, does or did before the subject ("Where does
    // the boy live?", "What do children eat?"): the word after the subject
    // is the verb.
    const bool subject_after_question_word_and_do =
        SourceWords[SourceCount] == U"?" &&
        In_List_Lower(SourceWords[1], U" what where when why how who whom which ") &&
        In_List_Lower(SourceWords[3], U" do does did ") &&
        ((SourceIndex == 9 &&
          In_List_Lower(SourceWords[5], U" the a an my your his her its our their this that these those ")) ||
         (SourceIndex == 7 && !In_List_Lower(SourceWords[5],
                                             U" i you he she it we they not n't the a an my your "
                                             U"his her its our their this that these those ")) ||
         // "this" or "that" alone as the subject ("What does this mean?"):
         // the verb closes the question or an object follows it.
         (SourceIndex == 7 && In_List_Lower(SourceWords[5], U" this that ") &&
          (SourceIndex + 1 == SourceCount ||
           In_List_Lower(S(2), U" the a an to in on at for with about me you him her us them it "))));
    // "do" closing such a question is its main verb ("What does your father
    // do?": mitä isäsi tekee), not the noun "hairdo".
    if (subject_after_question_word_and_do && Word() == U"do" && SourceIndex + 1 == SourceCount &&
        Verb_Reading_Lookup()) {
        Tense = 0;
        return true;
    }
    if (SourceIndex > 2 && Next_Token() != U"'" &&
        (In_List_Lower(previous, U" i you we they he she ") || question_subject_before ||
         subject_after_question_word_and_do) &&
        !InList(Word(),
                U" is am are was were has have had will would shall should may might must do did can ") &&
        !InList(Word(), U" still just even well back down up out off over right fast hard long only ") &&
        !In_List_Lower(Next_Word(),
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
        } else if (In_List_Lower(previous, U" he she ") && Ends_In(Word(), U"s") && !Ends_In(Word(), U"ss")) {
            // A form in -s that the dictionary holds only as a plural noun
            // ("works": kone) is the verb of its base form after "he" or
            // "she" (hän työskentelee).
            if (Verb_Of_The_Base_Of_An_S_Form(Word())) return true;
        }
    }

    if (Verb_After_Singular_Subject()) return true;

    if (Passive_After_Modal() || Negated_Modal(result) || Modal_After_Subject(result) ||
        Verb_After_Modal(result))
        return true;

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
    // After "is" a word with an adjective reading is the predicate adjective
    // ("The sea is calm.": tyyni, not the noun rauha); other words take
    // their first reading.
    if (SourceIndex > 2 && previous == U"is") {
        if (Class_Lookup(U":5") && WordClass == 5) return Report_Handled(result);
        if (Plain_Lookup()) return Report_Handled(result);
    }
    if (SourceIndex > 2 && InList(previous, U" will shall ") && Class_Lookup(U":3"))
        return Report_Handled(result);

    // After the Finnish "must" words a verb.
    if (TargetIndex > 1) {
        const Text& before = Previous_Target_Word();
        if ((In_List_Lower(before, U" täytyä täytyy pakko ") || Ends_In(before, U" täytyä") ||
             Ends_In(before, U" täytyy") || Ends_In(before, U" pakko")) &&
            Class_Lookup(U":3"))
            return Report_Handled(result);
    }

    if (SourceIndex > 2 && Ends_In(Word(), U"s") && Lower_Is(previous, U"this") && Class_Lookup(U":3"))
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
    // The object right after the -ing verb of an opening clause ("Seeking
    // help, he ...": etsiessään apua), a noun where the word has a noun
    // reading.
    if (After_Opening_Ing_Verb() && Class_Lookup(U":1")) return Report_Handled(result);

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
    if (Last_Code() == U"01" && Is_Question() && Lower_Is(TargetWords[1], U"tehdä") && Class_Lookup(U":3"))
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
constexpr TextView kDeterminersBeforeOne = U" a an the each every any this that which no another ";

// English cardinal number words.
constexpr TextView kCardinalWords =
    U" one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
    U"seventeen eighteen nineteen twenty thirty forty fifty sixty seventy eighty ninety hundred thousand ";

}  // namespace

bool En_Stage1_Entry_And_First_Rules(long& result) {
    Clean_Previous_Headword();
    if (Fixed_Words_And_Skips()) return true;

    SourceWord = S(0);
    Lower_Into(LookupWord, SourceWord);
    IrregularTense = 0;
    if (Long_As_Adverb_Of_Time()) {
        if (Class_Lookup(U":9") && WordClass == 9) {
            T(0) = U"pitkään";
            return Report_Handled(result);
        }
        Withdraw_Standing_Hit();
    }

    // "Does" opening a question is the verb "do", as "Do" is, not a plural
    // of "doe".
    if (SourceIndex <= 2 && LookupWord == U"does" && SourceWords[SourceCount] == U"?") {
        LookupWord = U"do";
        const bool verb = Class_Lookup(U":3");
        LookupWord = U"does";
        if (verb) return Report_Handled(result);
    }

    // An ordinal or a decade in digits ("21st", "3rd", "1990s") is written
    // the Finnish way wherever it stands, also where a later rule would take
    // it as an unknown noun before it reaches the affix rules. A date's day
    // before "of" ("the 3rd of May") is left to the rules of dates, and a
    // word after a preposition to the rules of preposition phrases, which
    // reach the affix rules themselves.
    if (!Lower_Is(Next_Word(), U"of") && !CodesEnd(U"90") && !CodesEnd(U"91") &&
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
                             (PrevWordClass == 5 || In_List_Lower(Previous_Word(), kDeterminersBeforeOne));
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
    // After a modal an irregular verb is the infinitive, whatever its
    // participle looks like ("might become": tulla).
    if (Verb_After_Modal(result) || Born_After_Be(result)) return true;
    if (Irregular_Verb()) return Report_Handled(result);
    if (Whole_Sentence_In_Main_Sense() || Imperative_Opening_The_Sentence()) return true;
    // The thing owned after a possessive "have", right after it or after an
    // article or a determiner, is a noun or an adjective where the word has
    // such a reading ("If you have time", "She has blue eyes", "I have some
    // bread").
    const auto possessive_have = [](long k) {
        return SourceIndex + k > 0 && In_List_Lower(S(k), U" has have had ") && Have_Is_Possession(k);
    };
    const bool owned =
        possessive_have(-2) ||
        (In_List_Lower(S(-2), U" a an the some any no many much few several ") && possessive_have(-4));
    // Before another word of the phrase the adjective reading comes first
    // ("a red car"), at its end the noun ("time, ...", "fun at").
    const bool phrase_goes_on = S(1) == U" " && !S(2).empty() &&
                                !In_List_Lower(S(2), U" at in on of for with to from by and or but ");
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
