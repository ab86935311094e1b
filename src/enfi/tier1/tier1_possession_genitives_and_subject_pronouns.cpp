// Tier-1 rules on possession, genitives and subject pronouns: verbs after
// "kanssa", prepositions and the obligation phrases are conjugated, English
// have/has/had becomes Finnish possession, adjectives and nouns are joined,
// of-chains with "and"/"or" take the genitive, a plural subject noun is held
// back for a later rule, English possessives are marked, and a be-form before
// an -ing verb becomes the subject pronoun.
#include <utility>

#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/shared/verb_government.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/literal_equality.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

constexpr const char32_t* kHaveForms = U" has have had ";

// Head words after which "about" means "from": talk, news and thought.
constexpr const char32_t* kAboutHeadwords =
    U"*information*inform*notify*warn*disagreement*press "
    U"conference*thought*thoughts*argue*dream*explain*ponder"
    U"*complain*complaint*shock*remind*conversation*publicity*negotiation*negotiate*talk*speak*shout*"
    U"whisper*";

// The subject pronoun that a be-form stands for; empty for any other word.
Text Pronoun_Of_Be_Form(const Text& be_form) {
    const Text lower = LCase(be_form);
    if (lower == U"olen") return U"minä";
    if (lower == U"olet") return U"sinä";
    if (lower == U"olemme") return U"me";
    if (lower == U"he ovat") return U"he";
    if (lower == U"hän on") return U"hän";
    if (lower == U"se on") return U"it";
    return Text();
}

// "any" after a negated possession or in a possession question is said by
// the partitive of the thing owned alone ("We do not have any money":
// meillä ei ole rahaa).
void Take_Any_After_Negation() {
    if (Lower_Is(S(2), U"any") && S(1) == U" " && S(3) == U" ") SourceIndex += 2;
}

// "had" of a negated perfect or one with an adverb ("We have not had
// time", "She has never had a car"), before the thing owned: the perfect of
// possession, the owner in the adessive ("Meillä ei ole ollut aikaa",
// "Hänellä ei ole koskaan ollut autoa"). True when the word is complete.
bool Perfect_Of_Possession() {
    if (!(Lower_Is(S(0), U"had") && TargetIndex > 6 && InList(T(-2), U" has have ") &&
          InList(CodeAt(TargetIndex - 6), U" 29 01 ") && Have_Is_Possession(0)))
        return false;
    const Text between = LCase(T(-4));
    const bool negated = InList(between, U" en et ei emme ette eivät ") || between == U"koskaan";
    if (!negated && !InList(between, U" jo aina juuri vielä myös ")) return false;
    Make_Owner_Adessive(TargetIndex - 6, S(-6));
    if (negated) {
        T(-4) = U"ei";
        T(-2) = between == U"koskaan" ? U"ole koskaan" : U"ole";
    } else {
        T(-4) = U"on";
        T(-2) = between;
    }
    T(0) = U"ollut";
    Set_Code_At(TargetIndex - 6, U"888888");
    Take_Any_After_Negation();
    return Complete(U"88");
}

// "has", "have" or "had" as the current word, with no participle after it,
// is possession: the owner takes the adessive and the verb is "on" or "oli"
// ("Minulla on koira"). Here: a personal pronoun as the owner ("I have"), an
// owner with "do not", "does not" or "did not" ("Heillä ei ole rahaa",
// "Pojalla ei ollut kissaa"), and a question opened by "Do", "Does" or "Did"
// ("Onko sinulla kynää?"). A noun owner of a plain statement waits for the
// thing owned (Make_Possession). True when the word is complete.
bool Possession_Of_Pronoun_Or_Negated_Owner() {
    const bool past_have = Lower_Is(S(0), U"had");
    // "do not have", "did not have".
    if ((CodesEnd(U"2988") || CodesEnd(U"0188")) && Lower_Is(T(-2), U"ei") && Lower_Is(S(-2), U"not") &&
        In_List_Lower(S(-4), U" do does did ") && TargetIndex > 4 && !Ends_With(T(-4), U"den") &&
        !Ends_With(T(-4), U"tten")) {
        Make_Owner_Adessive(TargetIndex - 4, S(-6));
        T(0) = Lower_Is(S(-4), U"did") ? U"ollut" : U"ole";
        Take_Any_After_Negation();
        Set_Code_At(TargetIndex - 4, U"8888");
        return Complete(U"88");
    }
    // "Do you have", "Did they have": the question verb opens, the owner
    // follows.
    if (CodesEnd(U"29") && TargetIndex == 5 && SourceWords[SourceCount] == U"?" &&
        In_List_Lower(S(-4), U" do does did ")) {
        Make_Owner_Adessive(TargetIndex - 2, S(-2));
        T(-4) = Lower_Is(S(-4), U"did") ? U"Oliko" : U"Onko";
        T(0).clear();
        Take_Any_After_Negation();
        Set_Code_At(TargetIndex - 4, U"8888");
        return Complete(U"88");
    }
    // "I have", "she had"; "no" or "not" after it is the negation ("He had
    // no time": hänellä ei ollut aikaa; "I have not a car").
    if (CodesEnd(U"29") && TargetIndex > 2 && !In_List_Lower(S(-4), U" do does did have has had ")) {
        Make_Owner_Adessive(TargetIndex - 2, S(-2));
        T(0) = past_have ? U"oli" : U"on";
        // "got" of "have got" is taken along ("I have not got a car").
        const auto next_is = [](const char32_t* words) {
            return In_List_Lower(S(2), words) && S(1) == U" " && S(3) == U" ";
        };
        if (next_is(U" got ")) SourceIndex += 2;
        if (next_is(U" no not ")) {
            T(0) = past_have ? U"ei ollut" : U"ei ole";
            SourceIndex += 2;
            if (next_is(U" got ")) SourceIndex += 2;
            Take_Any_After_Negation();
        }
        Set_Code_At(TargetIndex - 2, U"88");
        return Complete(U"88");
    }
    return false;
}

// The perfect of "olla" after a subject: the auxiliary in the subject's
// person, present and past.
struct BeenRow {
    const char32_t* subject;
    const char32_t* present;
    const char32_t* past;
    bool plural;
};
constexpr BeenRow kBeenAuxiliaries[] = {
    {U"minä", U"olen", U"olin", false},  {U"sinä", U"olet", U"olit", false},
    {U"hän", U"on", U"oli", false},      {U"se", U"on", U"oli", false},
    {U"me", U"olemme", U"olimme", true}, {U"te", U"olette", U"olitte", true},
    {U"they", U"ovat", U"olivat", true}, {U"he", U"ovat", U"olivat", true},
};

// "have been", "had been" before a word that is no participle or -ing
// form: the perfect of "olla" ("Minä olen ollut siellä", "Hän ei ole ollut
// sairas"); "been" is the participle in a neutral slot. True when the word
// is complete.
bool Perfect_Of_Be() {
    if (!(CodesEnd(U"95") && TargetIndex > 4 && Lower_Is(SourceWord, U"been") && T(0) == U"olla" &&
          InList(T(-2), U" has have had ")))
        return false;
    const Text next = LCase(S(2));
    if (Ends_With(next, U"ing") || Reads_As_Participle(next)) return false;
    const bool past = T(-2) == U"had";
    // An adverb that an earlier rule put before "have" ("they have always
    // been") goes back after the auxiliary; "never" negates it.
    const bool adverb_before = TargetIndex > 6 && InList(T(-4), kAdverbsBeforeTheAuxiliary);
    const long subject_code_pos = TargetIndex - (adverb_before ? 6 : 4);
    const Text subject = LCase(TargetWords[subject_code_pos]);
    bool plural = false;
    if (InList(subject, U" en et ei emme ette eivät ")) {
        plural = InList(subject, U" emme ette eivät ");
        T(-2) = past ? (plural ? U"olleet" : U"ollut") : U"ole";
    } else if (CodeAt(subject_code_pos) == U"29") {
        bool found = false;
        for (const auto& row : kBeenAuxiliaries) {
            if (subject != row.subject) continue;
            T(-2) = past ? row.past : row.present;
            plural = row.plural;
            found = true;
        }
        if (!found) return false;
    } else if (CodeAt(subject_code_pos) == U"01" && TagAt(subject_code_pos) != U"pl") {
        T(-2) = past ? U"oli" : U"on";
    } else {
        return false;
    }
    T(0) = plural ? U"olleet" : U"ollut";
    if (adverb_before) {
        if (T(-4) == U"koskaan" && !InList(subject, U" en et ei emme ette eivät ")) {
            const Text negation = Negation_Verb_Of(subject);
            T(-2) = negation + U" " + (past ? Text(plural ? U"olleet" : U"ollut") : Text(U"ole"));
        }
        std::swap(T(-2), T(-4));
        Set_Code_At(TargetIndex - 4, U"88");
    }
    Set_Code_At(TargetIndex - 2, U"88");
    return Complete(U"88");
}

// "has been", "had been" before a past participle after a noun or "it":
// the Finnish passive perfect ("Kirja on luettu", "Auto oli varastettu",
// "Kirjaa ei ole luettu" aside, the subject stays as it is). True when the
// word is complete.
bool Passive_Perfect() {
    if (!(CodesEnd(U"9595") && WordClass == 3 && Tense > 0 && TargetIndex > 6 && T(-2) == U"olla" &&
          Lower_Is(S(-2), U"been") && InList(T(-4), U" has have had ")))
        return false;
    const bool past = T(-4) == U"had";
    // The subject, or "ei" with the subject before it.
    const bool negated = Lower_Is(T(-6), U"ei");
    const long subject = TargetIndex - (negated ? 8 : 6);
    if (!(CodeAt(subject) == U"01" || Lower_Is(TargetWords[subject], U"se"))) return false;
    T(-4) = past ? (negated ? U"ollut" : U"oli") : (negated ? U"ole" : U"on");
    T(-2).clear();
    Set_Code_At(TargetIndex - 4, U"8888");
    const EntryWords verb = Split_Entry(T(0));
    Get_Finnish_Endings(2, verb.first);
    T(0) = Entry_Form(verb, 3);
    return Complete(U"03");
}

// The thing owned right after a negated possession ("Minulla ei ole autoa")
// or in a possession question ("Onko sinulla kynää?") is in the partitive;
// a plural one is left to the partitive plural of the rules after a
// neutral slot.
bool Owned_Thing_In_The_Partitive() {
    // The thing owned: a noun or an adjective right after the verb, or a
    // noun after such an adjective ("Minulla ei ole isoa autoa").
    const bool after_adjective = CodesEnd(U"05") && WordClass < 3;
    const bool first_word = CodesEnd(U"88") && (WordClass < 3 || WordClass == 5);
    if (!(after_adjective || first_word) || Plural > 0 || Val(T(0)) > 0 || TargetIndex < 5) return false;
    // An adjective before a plural noun is left to the plural rules; a noun
    // before another word of its phrase is no head ("a red car" read as two
    // nouns).
    if (WordClass == 5 && Ends_With_Lower(S(2), U"s")) return false;
    if (first_word && WordClass < 3 && S(1) == U" " && !S(2).empty() &&
        !In_List_Lower(S(2), U" at in on of for with to from by and or but "))
        return false;
    const long v = after_adjective ? -4 : -2;
    const auto adessive = [](const Text& word) { return Ends_With(word, U"lla") || Ends_With(word, U"llä"); };
    const bool negated =
        (InList(T(v), U" ole ollut ") && Lower_Is(T(v - 2), U"ei") && adessive(T(v - 4))) ||
        ((T(v) == U"ei ole" || T(v) == U"ei ollut") && adessive(T(v - 2))) ||
        (T(v) == U"ollut" && Starts_With(T(v - 2), U"ole") && T(v - 4) == U"ei" && adessive(T(v - 6)));
    const bool question = T(v).empty() && adessive(T(v - 2)) && InList(T(v - 4), U" Onko Oliko ");
    // "There is no time": the thing that is not there ("Ei ole aikaa").
    const bool none_there = InList(T(v), U" ei ole ei ollut ") && Lower_Is(S(v), U"no");
    if (!negated && !question && !none_there) return false;
    Get_Finnish_Endings(1, T(0));
    T(0) = Form_Or_Word(T(0), 7);
    return Complete(WordClass == 5 ? U"05" : U"01");
}

}  // namespace

namespace {

// A single adjective as the dictionary gives it, in no case form an earlier
// rule made: "iso", "vanha", "pieni", "suomalainen", "kaunis"; not a
// genitive ("ensimmäisen"), a partitive ("isoa", "uutta", "laillista") or a
// plural ("isot", "isoja"), nor a count.
bool Plain_Nominative_Adjective(const Text& word) {
    if (word.empty() || Contains(word, U" ") || Val(word) != 0 || Ends_In_Count_In_Any_Case(word))
        return false;
    const Text lower = LCase(word);
    if (Ends_With(lower, U"nen")) return true;
    const Char last = lower.back();
    if (last == U'n' || last == U't') return false;
    if (last != U'a' && last != U'ä') return true;
    if (Len(lower) < 3) return false;
    const Char before = lower[lower.size() - 2];
    return !Is_Vowel(before) && before != U't' && before != U'j';
}

}  // namespace

bool Tier1_There_Is_No() {
    // "there is no", "there was no": Finnish says what is not there with the
    // negated "olla" and no word for "there" ("Ei ole aikaa", "Ei ollut
    // vettä"); the words of "there" and the verb give up their slots.
    if (!Lower_Is(SourceWord, U"no") || SourceIndex < 5 || !Lower_Is(S(-4), U"there") ||
        !In_List_Lower(S(-2), U" is are was were ") || S(1) != U" ")
        return false;
    for (long k = 2; k <= 4 && TargetIndex > k; k += 2) {
        if (!InList(CodeAt(TargetIndex - k), U" 95 88 ") ||
            !In_List_Lower(T(-k), U" on ovat oli olivat siellä is are was were there "))
            break;
        T(-k).clear();
        if (T(-k + 1) == U" ") T(-k + 1).clear();
        Set_Code_At(TargetIndex - k, U"88");
    }
    T(0) = In_List_Lower(S(-2), U" was were ") ? U"ei ollut" : U"ei ole";
    return Complete(U"88");
}

bool Tier1_Noun_Owner_Has_No() {
    // A noun owner with "has no", "had no": the negated possession and the
    // thing owned in the partitive ("Yhtiöllä ei ollut rahaa").
    if (WordClass >= 3 || TargetIndex < 7 || !Lower_Is(S(-2), U"no") || T(-2) != U"ei" ||
        !InList(T(-4), U" on oli ") || !(Ends_With(T(-6), U"lla") || Ends_With(T(-6), U"llä")))
        return false;
    T(-2) = T(-4) == U"oli" ? U"ollut" : U"ole";
    T(-4) = U"ei";
    Set_Code_At(TargetIndex - 2, U"88");
    Get_Finnish_Endings(1, T(0));
    T(0) = Form_Or_Word(T(0), Plural > 0 ? 4 : 7);
    return Complete(U"01");
}

bool Tier1_Possession_Genitives_And_Subject_Pronouns() {
    // A past verb after "kanssa" or a preposition is conjugated.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0 &&
        (T(-2) == U"kanssa" || InList(S(-2), CasePrepositions))) {
        WordClass = 3;
        Conjugate_Finnish_Verb();
        if (RuleFired > 0) return true;
    }
    // "sitä" before a noun is the conjunction "että".
    if (TargetIndex > 2 && WordClass < 3 && T(-2) == U"sitä") T(-2) = U"että";
    // "stage" before a number is a phase.
    if (T(0) == U"lavastaa" && Val(S(2)) > 0) {
        T(0) = U"vaihe";
        WordClass = 1;
    }
    // An English adjective has no plural: one in -s after a possessive
    // determiner (his previous car, her famous songs) is no plural form,
    // whatever a probe made of its "s"; the noun brings the number.
    if (CodesEnd(U"98") && WordClass == 5) Plural = 0;
    // An adjective in -nen after a possessive determiner takes -sen, unless
    // its noun follows: then it agrees with the noun, which takes the suffix
    // (hänen paikallisella radallaan, in his local track).
    if (CodesEnd(U"98") && WordClass == 5 && Right(T(0), 3) == U"nen" && !Noun_Follows_Adjective()) {
        T(0) = Replace(T(0), U"nen", U"sen");
        return Complete(U"05");
    }
    // A -minen noun after a comparative: the -massa form, in the word's vowel harmony.
    if (CodesEnd(U"05") && WordClass < 3 && Right(T(0), 5) == U"minen" && Right(T(-2), 3) == U"mpi") {
        Get_Finnish_Endings(1, T(0));
        Tier1.WorkWord = Right(FinnishEndings[4], 1) == U"a" ? U"massa" : U"mässä";
        T(0) = Left(T(0), Len(T(0)) - 5) + Tier1.WorkWord;
        return Complete(U"03");
    }
    // A past verb after an adessive "lla on": possession.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0 &&
        (Right(T(-2), 6) == U"lla on" || Right(T(-2), 6) == U"llä on")) {
        long mode = 33;
        Make_Possession(mode);
        if (RuleFired > 0) return true;
    }
    if (InList(T(0), kHaveForms) && Have_Is_Possession(0) &&
        (Perfect_Of_Possession() || Possession_Of_Pronoun_Or_Negated_Owner()))
        return true;
    if (Owned_Thing_In_The_Partitive()) return true;
    if (Perfect_Of_Be()) return true;
    if (Passive_Perfect()) return true;
    // has/have/had after a noun is an auxiliary; the noun is marked plural or plain.
    if (CodesEnd(U"01")) {
        Tier1.WorkWord = PrevPlural > 0 ? U"pl" : U"  ";
        if (InList(T(0), kHaveForms)) {
            Set_Tag_At(TargetIndex - 2, Tier1.WorkWord);
            return Complete(U"95");
        }
    }
    // The thing owned after a noun and has/have/had: possession. An adverb
    // after "has" waits: a participle may follow ("has already left").
    if (CodesEnd(U"0195") && WordClass != 3 && InList(S(-2), kHaveForms) && Have_Is_Possession(-2)) {
        long mode = 44;
        Make_Possession(mode);
        if (RuleFired > 0) return true;
    }
    // A verb after "on pakko", "täytyä" or "täytyy" (also at the end of a
    // longer word) is conjugated.
    if (TargetIndex > 2 && WordClass == 3) {
        if (T(-2) == U"on pakko" || T(-2) == U"täytyä" || T(-2) == U"täytyy") {
            Conjugate_Finnish_Verb();
            if (RuleFired > 0) return true;
        }
        if (Right(T(-2), 9) == U" on pakko" || Right(T(-2), 7) == U" täytyä") {
            Conjugate_Finnish_Verb();
            if (RuleFired > 0) return true;
        }
    }
    // "on pakko" after an auxiliary: the auxiliary is neutral.
    if (CodesEnd(U"95") && Right(T(0), 8) == U"on pakko") Set_Code_At(TargetIndex - 2, U"88");
    // Talk, news and thought "about" something: "from".
    if (InList(Headword, kAboutHeadwords, U'*') && S(2) == U"about") S(2) = U"from";
    // A noun of an of-phrase before "and" or "or": the of-phrase genitive.
    if (CodesEnd(U"019101") && WordClass < 3 && InList(S(2), U" and or ")) {
        Build_Of_Genitive(RuleFired);
        if (RuleFired > 0) return true;
    }
    // A noun of an of-phrase after a plain separator: the of-phrase genitive.
    if (CodesEnd(U"019101") && WordClass < 3 && S(-1) == U" ") {
        Build_Of_Genitive(RuleFired);
        if (RuleFired > 0) return true;
    }
    // A plural noun after a neutral slot, outside any prepositional clause,
    // before punctuation: its genitive or partitive plural.
    if (CodesEnd(U"88") && Tier1.PrepCodePos == 0 && WordClass < 3 && Plural > 0 && S(1) != U" ") {
        const bool genitive = GenitiveFlags[TargetIndex] > 0;
        Set_Genitive_Plural(TargetIndex);
        if (!genitive) Tier1.PartitivePluralMade = true;
        if (RuleFired > 0) return true;
    }
    // A be-form before an -ing verb becomes the subject pronoun.
    if (Right(SourceWord, 3) == U"ing" && TargetIndex > 2 && WordClass == 3 &&
        InList(S(-2), U" is are am ")) {
        Be_Form_To_Pronoun(RuleFired);
        if (RuleFired > 0) return true;
    }
    // A plural noun after an adjective, outside any prepositional clause: one
    // word in the adjective's slot, the noun in the partitive plural. A
    // number counts as such an adjective also after a form of "be" or an
    // auxiliary ("is 12 years old": 12 vuotta), where no preposition stands
    // before it and a plain blank follows the noun (the rules of
    // punctuation and comparatives read the noun after that).
    const bool number_after_verb = TargetIndex > 2 && Form_After_Quantity(2) != 4 &&
                                   Tier1.Pos61 + Tier1.Pos90 + Tier1.Pos91 == 0 && S(1) == U" " &&
                                   Right(LCase(S(2)), 2) != U"er";
    if (CodesEnd(U"05") && (ClauseCodePos == 0 || number_after_verb) && WordClass < 3 && Plural > 0) {
        long form = Form_After_Quantity(2);
        // Before "are" or "were" the pair that opens the sentence or a
        // clause is the subject: both words in the nominative plural ("Isot
        // talot ovat"), not the partitive, which the subject's plural would
        // build on ("talojat").
        if (form == 4 && In_List_Lower(S(2), U" are were ") && Plain_Nominative_Adjective(T(-2)) &&
            !Contains(T(0), U" ") && Tier1.Pos61 + Tier1.Pos90 + Tier1.Pos91 == 0 &&
            (TargetIndex <= 3 ||
             In_List_Lower(S(-4), U" the and but that when if because while where who which "))) {
            form = 3;
            Text adjective = T(-2);
            Get_Finnish_Endings(1, adjective);
            Text plural;
            if (Finnish_Form(adjective, 3, plural) && !plural.empty()) {
                if (LCase_Char(T(-2)[0]) != T(-2)[0]) plural[0] = UCase_Char(plural[0]);
                T(-2) = plural;
            }
        }
        // The whole object of a verb, its adjective already in the
        // nominative plural: so is the noun ("näimme vanhat talot").
        const bool whole_object =
            form == 4 && CodesEnd(U"0305") && Ends_With(T(-2), U"t") && Object_Is_Whole();
        if (whole_object) form = 3;
        // A pair at the head of a clause may yet be the subject of a verb
        // after it: both words in the nominative plural then.
        Text subject;
        if (form == 4 && Plain_Nominative_Adjective(T(-2)) && !Contains(T(0), U" ") &&
            Tier1.Pos61 + Tier1.Pos90 + Tier1.Pos91 == 0 && Opens_Clause(TargetIndex - 2, SourceIndex - 4))
            subject = Nominative_Plural_Of(T(-2)) + U" " + Nominative_Plural_Of(T(0));
        Get_Finnish_Endings(1, T(0));
        Text noun = T(0);
        if (form > 0) Finnish_Form(T(0), form, noun);
        T(-2) = T(-2) + U" " + noun;
        TargetIndex -= 2;
        Set_Code_At(TargetIndex, U"01");
        if (!subject.empty() && !Contains(subject, U"  ")) Note_Plural_Subject(TargetIndex, subject);
        // The plural subject is marked so for the verb and its predicate.
        if (form == 3 && !whole_object) Set_Tag_At(TargetIndex, U"pl");
        if (whole_object) Note_Joined_Object(JoinedObjectForm::Whole, ObjectCase::Accusative);
        return true;
    }
    // "going to" before a verb is "aikoa".
    if (CodesEnd(U"88") && WordClass == 3 && T(-2) == U"on menossa") T(-2) = U"aikoa";
    // An adjective after a preposition, a noun and a possessive word is a noun.
    if (CodesEnd(U"9001") && WordClass == 5 && PrevWordClass == 98) WordClass = 1;
    // A noun after an adjective: both in the adjective's slot, as the current word.
    if (CodesEnd(U"05") && WordClass < 3) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
    }
    // A past verb after "kovin" ("very"): "hyvin", and a passive participle.
    if (CodesEnd(U"05") && WordClass == 3 && Tense > 0 && T(-2) == U"kovin") {
        T(-2) = U"hyvin";
        Tense = 3;
        Conjugate_Finnish_Verb();
        if (RuleFired > 0) return true;
    }
    // A plural subject noun right before has/have/had (not "has been", "has
    // to") waits for the possession rule.
    if (ClauseCodePos == 0 && WordClass < 3 && Plural > 0 && InList(S(2), kHaveForms) &&
        !InList(S(4), U" been to ")) {
        HeldPluralNoun = T(0);
        return Complete(U"01");
    }
    // A function word ends the wait of a held plural noun.
    if (WordClass != 95 && WordClass > 5) HeldPluralNoun.clear();
    // A noun after a personal pronoun: the pronoun's slot is neutral.
    if (WordClass < 3 && Tier1.Pos29 > 0) Set_Code_At(Tier1.Pos29, U"88");
    // An English possessive "'s" is a singular genitive.
    if (Right(SourceWord, 2) == U"'s" && WordClass < 3) {
        Plural = 0;
        Gen(0) = 1;
    }
    // An English possessive "s'" is a plural genitive.
    if (Right(SourceWord, 2) == U"s'" && WordClass < 3) {
        Plural = 1;
        Gen(0) = 1;
    }
    // "ihmisiä" is the plural of "ihminen".
    if (T(0) == U"ihmisiä") {
        T(0) = U"ihminen";
        Plural = 1;
        WordClass = 1;
    }
    // "percent of": "from".
    if (T(0) == U"prosentti" && S(2) == U"of") S(2) = U"from";
    // A be-form before an -ing verb after an auxiliary is the subject pronoun;
    // "it" is left for the conjugation to read.
    if (CodesEnd(U"95") && WordClass == 3 && Right(SourceWord, 3) == U"ing") {
        Tier1.WorkWord = Pronoun_Of_Be_Form(T(-2));
        if (!Tier1.WorkWord.empty()) {
            T(-2) = Tier1.WorkWord;
            Set_Code_At(TargetIndex - 2, U"29");
        }
    }
    return false;
}

}  // namespace quorva
