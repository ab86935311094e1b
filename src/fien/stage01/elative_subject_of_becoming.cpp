// "tulla" with an elative before it and a nominative after it is "become":
// the elative is the English subject and the nominative its complement
// ("Hänestä tuli opettaja": he became a teacher, "Yrityksestä tuli maailman
// suurin": the company became the world's biggest). Read word by word, the
// elative gave "from" or "about" and the nominative was taken for the
// subject of "came" ("Teacher came about him"). A place that someone comes
// from has no nominative complement after the verb ("tuli Helsingistä",
// "Helsingistä tuli kotiin"), and a part of a whole ("yksi heistä tuli")
// is the subject itself: both are left alone.
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The forms of "tulla" whose subject can be an elative, with their English.
// The verb of an elative subject stays singular ("Pojista tuli ystäviä"); a
// plural ("Kaupungista tulivat miehet") has a subject of its own that came.
struct Becoming_Form {
    TextView finnish;
    TextView english;  // "will become" before "nyt" is "is now becoming", by person
};

// clang-format off
constexpr Becoming_Form kBecomingForms[] = {
    {U"tuli", U"became"}, {U"tulee", U"will become"}, {U"tulisi", U"would become"},
};
// clang-format on

// A form of "olla", the negation verb or a modal before the participle or
// the infinitive of "tulla": "hänestä on tullut", "hänestä ei tullut",
// "hänestä voi tulla".
struct Auxiliary_Form {
    TextView finnish;
    TextView verb;  // "tullut" or "tulla"
    TextView english;
};

// clang-format off
constexpr Auxiliary_Form kAuxiliaryForms[] = {
    {U"on", U"tullut", U"has become"}, {U"oli", U"tullut", U"had become"},
    {U"olisi", U"tullut", U"would have become"}, {U"ei", U"tullut", U"did not become"},
    {U"ei", U"tule", U"will not become"}, {U"voi", U"tulla", U"can become"},
    {U"voisi", U"tulla", U"could become"}, {U"saattaa", U"tulla", U"may become"},
    {U"saattoi", U"tulla", U"may have become"}, {U"pitäisi", U"tulla", U"should become"},
};
// clang-format on

// The object pronouns that the pronoun table gives an elative pronoun, and
// the subjects they stand for.
struct Subject_Of_Object {
    TextView object;
    TextView subject;
};
constexpr Subject_Of_Object kSubjectsOfObjects[] = {
    {U"me", U"I"},      {U"you", U"you"},     {U"him", U"he"},      {U"her", U"she"},
    {U"it", U"it"},     {U"us", U"we"},       {U"them", U"they"},   {U"this", U"this"},
    {U"that", U"that"}, {U"these", U"these"}, {U"those", U"those"},
};

// The words that may stand between the verb and its complement.
constexpr RuleList kAdverbsBeforeComplement =
    U" nyt myös sitten jo vihdoin lopulta pian vasta yhä entistä nopeasti kuitenkin siis ";

// Endings of a word after the verb that make it no nominative complement:
// the infinitives of purpose ("tuli kertomaan"), the local cases ("tuli
// kotiin", "tuli Helsingistä", "tuli ulkomailta") and the translative.
constexpr RuleList kNoComplementEndings3 =
    U" ssa ssä sta stä lla llä lta ltä lle aan ään een iin oon uun yyn ksi ";
constexpr RuleList kNoComplementEndings4 = U" maan mään massa mässä masta mästä seen ";

// Counts that stand before a partitive subject.
constexpr RuleList kCountsOfASubject =
    U" monta useita useampia vähän lisää muutama muutamia kymmeniä satoja tuhansia kaksi kolme neljä viisi "
    U"kuusi seitsemän kahdeksan yhdeksän kymmenen sata tuhat ";

// Words after the verb that are no complement: adverbs of direction and
// words that open a clause.
constexpr RuleList kNoComplementWords =
    U" takaisin kotiin esiin esille vastaan mukaan ulos sisään pois luo luokse perille ja tai mutta että "
    U"kun koska jos kuin ";

// The words before an elative that take it as their whole ("yksi heistä":
// one of them), or a direction ("pois kotoa").
constexpr RuleList kWholeBeforeElative =
    U" yksi kaksi kolme osa osan suurin moni monet useimmat kukaan kumpikaan kukin jokainen jotkut harva "
    U"muutama puolet enemmistö valtaosa pois ulos irti ";

// The elative of the word at `k`, by its ending (a clitic or a possessive
// suffix is not one: "hänestäkin").
bool Elative_At(long k) {
    const LowerCaseWord word(S(k));
    return Ends_In(word, 3, U" sta stä ") || InList(word, U" siitä ");
}

// An infinitive of purpose stands later in the clause, after the word at
// `k`: "Kaupungista tuli mies kertomaan" (a man came from the city to tell).
bool Purpose_Later_In_Clause(long k) {
    for (; SourceIndex + k + 2 <= SourceCount && Is_Word(S(k + 1), U" "sv); k += 2) {
        const LowerCaseWord word(S(k + 2));
        if (InList(word, U" ja tai mutta että kun koska jos kuin joka jotka ")) return false;
        if (Ends_In(word, 4, U" maan mään ")) return true;
    }
    return false;
}

// The complement of "become" follows the verb at slot `k` (its offset from
// the current word): the first word after it, past a few adverbs, is a word
// in no local case, and no adverb of direction.
bool Complement_After(long k) {
    for (long n = 0; n < 3; ++n, k += 2) {
        if (!Is_Word(S(k + 1), U" "sv) || SourceIndex + k + 2 > SourceCount) return false;
        const Text word = LCase(S(k + 2));
        if (word.empty() || !(Is_Letter(word[0]) || (word[0] >= U'0' && word[0] <= U'9'))) return false;
        if (InList(word, kAdverbsBeforeComplement)) continue;
        // A count before a partitive is the subject that came ("Helsingistä
        // tuli paljon ihmisiä": many people came from Helsinki); "paljon
        // enemmän" is a degree of the complement.
        if (Ends_In_Digit(word) || InList(word, kCountsOfASubject) ||
            (word == U"paljon"sv && !Lower_Is(S(k + 4), U"enemmän")))
            return false;
        if (InList(word, kNoComplementWords) || Ends_In(word, 3, kNoComplementEndings3) ||
            Ends_In(word, 4, kNoComplementEndings4))
            return false;
        return !Purpose_Later_In_Clause(k + 2);
    }
    return false;
}

// The subject that the elative at slot `k` stands for, from its English
// ("about him", "from the company"); empty when it is no such phrase.
// `person` gets 1 for "I", 2 for the other persons that take "are", 3 for a
// third person singular.
Text Subject_Of_Elative(long k, int& person, bool& pronoun) {
    const Text english = Trim(T(k));
    const long blank = InStr(english, U" ");
    // A name that the analysis gave bare ("Vainosta": Vainonen).
    if (blank == 0 && !english.empty() && Capital_Proof(Left(english, 1)) && Capital_Proof(Left(S(k), 1)) &&
        Lower_Proof(Mid(english, 2))) {
        person = 3;
        pronoun = false;
        return english;
    }
    if (blank == 0) return {};
    const Text preposition = LCase(Left(english, blank - 1));
    if (!InList(preposition, U" from about of out ")) return {};
    Text rest = Mid(english, blank + 1);
    person = 3;
    pronoun = false;
    Text lower_rest = LCase(rest);
    // An article the pronoun picked up on its way ("about the him").
    if (Starts_With(lower_rest, U"the ") && !Has_Blank(Mid(lower_rest, 5))) {
        for (const Subject_Of_Object& row : kSubjectsOfObjects)
            if (Mid(lower_rest, 5) == row.object) lower_rest = Mid(lower_rest, 5);
    }
    for (const Subject_Of_Object& row : kSubjectsOfObjects) {
        if (lower_rest != row.object) continue;
        pronoun = true;
        if (row.subject == U"I"sv) person = 1;
        if (InList(row.subject, U" you we they these those ")) person = 2;
        return Text(row.subject);
    }
    // A noun phrase: one or a few words, no further preposition in it.
    if (Has_Blank(rest) && InList(LCase(First_Word(rest)), U" one some many most all none each of "))
        return {};
    if (Occurs(U" of ", U" " + lower_rest + U" ") || Occurs(U" from ", U" " + lower_rest + U" ")) return {};
    if (PrevPlural > 0 && k == -2) person = 2;
    return rest;
}

}  // namespace

bool Elative_Subject_Of_Becoming() {
    if (WordClass != 3 || TargetIndex < 3 || SourceWord.size() < 4) return false;
    if (!Starts_With_Lower(SourceWord, U"tul")) return false;
    const Text verb = LCase(SourceWord);
    // The slot of the elative, and the English of the verb.
    long k = -2;
    TextView english;
    for (const Becoming_Form& form : kBecomingForms)
        if (verb == form.finnish) english = form.english;
    if (english.empty()) {
        for (const Auxiliary_Form& form : kAuxiliaryForms)
            if (Is_Word(S(-1), U" "sv) && verb == form.verb && Lower_Is(S(-2), form.finnish))
                english = form.english;
        if (english.empty()) return false;
        k = -4;
    }
    if (TargetIndex + k < 1 || !Is_Word(S(k + 1), U" "sv) || !Elative_At(k)) return false;
    // The elative is not the part of a whole before it ("yksi heistä"). A
    // question word before it asks what the elative becomes ("Mitä
    // sinusta tulee isona?"), which this word order cannot say.
    if (SourceIndex + k > 2 && Is_Word(S(k - 1), U" "sv) &&
        (In_List_Lower(S(k - 2), kWholeBeforeElative) || In_List_Lower(S(k - 2), U" mitä mikä kuka ketä ")))
        return false;
    if (!Complement_After(0)) return false;
    int person = 3;
    bool pronoun = false;
    Text subject = Subject_Of_Elative(k, person, pronoun);
    if (subject.empty()) return false;
    if (SourceIndex + k == 1 && Is_Capitalised(Trim(T(k)))) Upper_Char(subject, 1);

    Text verb_english(english);
    // "nyt" after a present: "Meistä tulee nyt ...": we are now becoming.
    if (Is_Word(S(1), U" "sv) && verb_english == U"will become"sv && Lower_Is(S(2), U"nyt")) {
        verb_english = person == 1   ? U"am now becoming"
                       : person == 2 ? U"are now becoming"
                                     : U"is now becoming";
        Consume(2);
    } else if (person != 3 && verb_english == U"has become"sv) {
        verb_english = U"have become";
    }
    T(k) = subject;
    Set_Code(k, pronoun ? U"29" : U"01");
    Gen(k) = 0;
    // The phrase is no longer a prepositional one, which the verb group
    // would put after the verb's subject.
    Set_Tag(k, U"  ");
    if (k == -4) {
        T(-2).clear();
        Set_Code(-2, U"88");
    }
    PendingWord.clear();
    T(0) = verb_english;
    // Coded as a linking verb, like "is": the complement after it is no
    // object and takes its article as after "is" ("became a teacher").
    return Complete(U"95");
}

}  // namespace quorva
