// The case of the object of a verb that takes the accusative. Finnish tells
// a whole object from a part of one by its case: a definite or counted
// object is total, the genitive singular ("luin kirjan") or the nominative
// plural ("luin kirjat"); an English plural or a singular noun with no
// determiner at all speaks of an indefinite amount and is partitive
// ("kuulin vitsejä", "juon maitoa"), and so is every object of a negated
// verb ("en ymmärrä tämän romaanin juonta").
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/shared/verb_government.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// Words before a noun that make it definite or count it: the noun is a
// whole object.
constexpr const char32_t* kWholeObjectDeterminers =
    U" a an the this that these those my your his her its our their each every either neither one "
    U"both all whole whose which what another such first second third last next same other ";

// Words that end a noun phrase: after a noun one of them (or a mark) shows
// the noun as its phrase's head, not the first part of a compound
// ("emergency workers"); after an adjective they show it to be no attribute.
constexpr const char32_t* kAfterPhrase =
    U" and or but nor in on at to for of with by from as than that which who whom when where while if "
    U"because since until after before about into onto over under through during without within against "
    U"between among per via up down out off away back again too also very so then there here now today "
    U"yesterday tomorrow every each this these those the a an no not ";

// After a noun these are the verb of a clause of its own: the noun is that
// clause's subject ("said officials are", "said rain continued").
constexpr const char32_t* kVerbsAfterSubject =
    U" is are was were be has have had will would can could should may might must do does did ";

// Verbs of saying and thinking: a noun after them opens the clause said.
constexpr const char32_t* kSayingVerbs =
    U" say says said tell tells told think thinks thought believe believes believed claim claims claimed "
    U"report reports reported know knows knew hope hopes hoped fear fears feared warn warns warned "
    U"insist insists insisted argue argues argued admit admits admitted suggest suggests suggested "
    U"add adds added explain explains explained announce announces announced ";

// Nouns that after a verb say where or when, not what ("came home", "voted
// in July").
constexpr const char32_t* kAdverbialNouns =
    U" home today tonight yesterday tomorrow january february march april may june july august september "
    U"october november december monday tuesday wednesday thursday friday saturday sunday ";

bool Ends_Phrase(const Text& next) {
    return next.empty() || InList(next, kAfterPhrase) || Ends_With(next, U"ly");
}

bool Is_Possessor(const Text& english) {
    const Text lower = LCase(english);
    return Ends_With(lower, U"'s") || Ends_With(lower, U"\u2019s") || Ends_With(lower, U"s'");
}

// The English words between the governing verb and the current word: none,
// or only adjectives and nouns (no determiner, possessor or number).
bool Object_Has_No_Determiner() {
    for (long i = SourceIndex - 2; i > GoverningVerbSourceIndex; i -= 2) {
        const Text word = LCase(SourceWords[i]);
        if (SourceWords[i + 1] != U" ") return false;
        if (InList(word, kWholeObjectDeterminers) || Is_Possessor(word) || Val(word) > 0) return false;
    }
    return SourceWords[GoverningVerbSourceIndex + 1] == U" ";
}

}  // namespace

bool Governing_Verb_Is_Saying() {
    return InList(GoverningVerbHeadword, kSayingVerbs);
}

bool Object_Verb_Is_Negated() {
    // The verb's slot: the nearest verb code before the words of the
    // object phrase.
    long verb = -2;
    while (TargetIndex + verb > 1 && InList(CodeAt(TargetIndex + verb), U" 01 05 "))
        verb -= 2;
    return CodeAt(TargetIndex + verb) == U"03" && Verb_Is_Negated(verb);
}

bool Object_Is_Partial() {
    if (GoverningVerbSourceIndex <= 0 || GoverningVerbSourceIndex >= SourceIndex) return false;
    // A possessor ("the novel's plot") is a genitive whatever the verb.
    if (Is_Possessor(SourceWord)) return false;
    if (Object_Verb_Is_Negated()) return true;
    // A name or a number is a whole thing.
    const Text english = LCase(SourceWord);
    if (!Lower_Proof(SourceWord) || Val(SourceWord) > 0 || InList(english, kWholeObjectDeterminers) ||
        InList(english, kAdverbialNouns))
        return false;
    if (!Object_Has_No_Determiner() || InList(GoverningVerbHeadword, kSayingVerbs)) return false;
    // A "verb" right after an article is a word of a noun phrase ("a close
    // knit family").
    if (GoverningVerbSourceIndex > 2 &&
        In_List_Lower(SourceWords[GoverningVerbSourceIndex - 2], U" a an the "))
        return false;
    // The English word after the current one ("" at a mark).
    const Text next = S(1) == U" " ? LCase(S(2)) : Text();
    if (InList(next, kVerbsAfterSubject) || (Len(next) > 3 && Ends_With(next, U"ed"))) return false;
    // An adjective stands before its noun; a singular noun is the head, or
    // an adjective that the lookup read as a noun ("cold milk").
    if (WordClass == 5) return !Ends_Phrase(next);
    return Plural > 0 || Ends_Phrase(next) || Contains(Finnish_Headword_Classes(LCase(T(0))), U"5");
}

void Decline_Object_Noun() {
    // A noun followed by a finite verb of its own is that clause's subject
    // and stays in the nominative ("He said the tax would rise": hän sanoi
    // vero nousisi, not veron).
    if (S(1) == U" " && In_List_Lower(S(2), kVerbsAfterSubject) && !Is_Possessor(SourceWord)) {
        if (Plural > 0) Decline(T(0), 1, 3);
        return;
    }
    if (Negated_Object_In_The_Partitive()) {
        Note_Joined_Object(JoinedObjectForm::Negated, ObjectCase::Partitive);
        return;
    }
    if (Gen(0) > 0 || Is_Possessor(SourceWord)) {
        Decline(T(0), 1, Plural + 1);
        return;
    }
    Decline(T(0), 1, Plural > 0 ? 3 : 1);
    Note_Joined_Object(JoinedObjectForm::Whole, ObjectCase::Accusative);
}

bool Decline_Object_After_Possessor() {
    // The verb's slot before the possessor and a demonstrative of its own.
    long verb = -4;
    if (CodeAt(TargetIndex + verb) == U"98" ||
        (CodeAt(TargetIndex + verb) == U"88" &&
         In_List_Lower(T(verb), U" tämä tuo se nämä nuo ne tämän tuon sen näiden noiden niiden ")))
        verb -= 2;
    if (CodeAt(TargetIndex + verb) != U"03" || GoverningVerbSourceIndex <= 0 ||
        SourceIndex - GoverningVerbSourceIndex > 10)
        return false;
    const Text finnish = Split_Entry(GoverningVerbEntry).first;
    if (InList(finnish, U" olla tulla ")) return false;
    const ObjectCase governed =
        Governed_Case(finnish, GoverningVerbHeadword, GoverningVerbPreposition, false);
    if (governed != ObjectCase::Accusative) {
        if (!Make_Object_Case(T(0), governed, Plural)) return false;
    } else if (Verb_Is_Negated(verb)) {
        Decline(T(0), 1, Plural > 0 ? 4 : 7);
    } else {
        Decline(T(0), 1, Plural > 0 ? 3 : 1);
    }
    if (Plural > 0) Set_Tag_At(TargetIndex, U"pl");
    return true;
}

Text Demonstrative_Genitive(const Text& word) {
    static constexpr struct {
        const char32_t* nominative;
        const char32_t* genitive;
    } kDemonstratives[] = {
        {U"tämä", U"tämän"},  {U"tuo", U"tuon"},   {U"se", U"sen"},
        {U"nämä", U"näiden"}, {U"nuo", U"noiden"}, {U"ne", U"niiden"},
    };
    const Text lower = LCase(word);
    for (const auto& row : kDemonstratives)
        if (lower == row.nominative) {
            Text genitive = row.genitive;
            if (!Lower_Proof(word)) Upper_Char(genitive, 1);
            return genitive;
        }
    return word;
}

}  // namespace quorva
