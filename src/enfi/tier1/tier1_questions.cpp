// English yes/no questions in Finnish: the verb comes first and takes the
// question suffix "ko" or "kö" after its person ending, where English uses
// "do", "does" or "did" or puts a modal first.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/third_person_present.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_verb_steps.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The person of a Finnish subject pronoun in the subject slot of a question;
// the English "they" stands behind the Finnish "he".
enum class QuestionPerson { None, First, Second, FirstPlural, ThirdPlural, ThirdSingular };

QuestionPerson Person_Of_Subject(const Text& subject) {
    const Text word = LCase(Trim(subject));
    if (word == U"minä" || word == U"i") return QuestionPerson::First;
    if (word == U"sinä" || word == U"you") return QuestionPerson::Second;
    if (word == U"me" || word == U"we") return QuestionPerson::FirstPlural;
    if (word == U"they") return QuestionPerson::ThirdPlural;
    if (word == U"he")
        return Lower_Is(S(-2), U"he") ? QuestionPerson::ThirdSingular : QuestionPerson::ThirdPlural;
    if (InList(word, U" hän se she it ")) return QuestionPerson::ThirdSingular;
    return QuestionPerson::None;
}

// The question suffix by the vowels of the word: back vowels take "ko".
Text Question_Suffix(const Text& word) {
    for (auto it = word.rbegin(); it != word.rend(); ++it) {
        const Char c = LCase_Char(*it);
        if (c == U'a' || c == U'o' || c == U'u') return U"ko";
        if (c == U'ä' || c == U'ö' || c == U'y') return U"kö";
    }
    return U"kö";
}

// The finite form of the verb in T(0) (its table filled) for the person, in
// the present (tense 0) or the past.
Text Finite_Form(const Text& verb, QuestionPerson person, long tense) {
    // "olla" is irregular in the present (on, ovat).
    if (verb == U"olla") {
        static constexpr const char32_t* kPresent[] = {U"on", U"olen", U"olet", U"olemme", U"ovat", U"on"};
        static constexpr const char32_t* kPast[] = {U"oli", U"olin", U"olit", U"olimme", U"olivat", U"oli"};
        return (tense > 0 ? kPast : kPresent)[static_cast<int>(person)];
    }
    const Text plural = Ends_With(verb, U"a") ? U"vat" : U"vät";
    if (tense > 0) {
        // The first and second persons stand on the weak grade of the past
        // stem ("näin", "lähdit"), the third on the strong one ("näki").
        const Text past = Verb_Table_Form(verb, 2);
        switch (person) {
            case QuestionPerson::First:
                return Past_Stem_For_Ending(past, U"n") + U"n";
            case QuestionPerson::Second:
                return Past_Stem_For_Ending(past, U"t") + U"t";
            case QuestionPerson::FirstPlural:
                return Past_Stem_For_Ending(past, U"mme") + U"mme";
            case QuestionPerson::ThirdPlural:
                return past + plural;
            default:
                return past;
        }
    }
    Text form;
    switch (person) {
        case QuestionPerson::First:
            return Verb_Table_Form(verb, 1) + U"n";
        case QuestionPerson::Second:
            return Verb_Table_Form(verb, 1) + U"t";
        case QuestionPerson::FirstPlural:
            return Verb_Table_Form(verb, 1) + U"mme";
        case QuestionPerson::ThirdPlural:
            if (Third_Person_Stem(verb, form)) return form + plural;
            return Verb_Table_Form(verb, 1) + plural;
        default:
            if (Third_Person_Singular(verb, form)) return form;
            return Verb_Table_Form(verb, 1);
    }
}

// The first and second persons are in the verb's ending; the third person
// keeps its pronoun after the question verb ("Puhuuko hän suomea?").
void Drop_Or_Keep_Subject(QuestionPerson person) {
    static constexpr const char32_t* kFinnish[] = {U"", U"minä", U"sinä", U"me", U"he", U"hän"};
    if (person == QuestionPerson::First || person == QuestionPerson::Second ||
        person == QuestionPerson::FirstPlural) {
        T(-2).clear();
        T(-3).clear();
    } else if (!In_List_Lower(T(-2), U" hän se he ")) {
        // An English pronoun still in the slot: "it" is "se", the others by person.
        T(-2) = Lower_Is(T(-2), U"it") ? Text(U"se") : Text(kFinnish[static_cast<int>(person)]);
    }
}

// "it" as the subject of a verb of the weather has no Finnish word: the verb
// alone says it ("Sataako?", "Satoiko lunta?").
void Drop_Weather_Subject(const Text& verb) {
    if (!Lower_Is(S(-2), U"it") || !Is_Weather_Verb(verb)) return;
    T(-2).clear();
    T(-3).clear();
}

// The verb's own slot, emptied when the verb moved to the front, and the
// blank before it.
void Clear_Verb_Slot() {
    T(0).clear();
    T(-1).clear();
}

// The question is built: the opener's and the subject's slots turn neutral,
// so that no later verb of the sentence takes the question form again, and
// the verb's slot takes `code`.
bool Question_Built(TextView code) {
    Set_Code_At(1, U"88");
    Set_Code_At(3, U"88");
    Append_Code(Text(code));
    RuleFired = 1;
    return true;
}

}  // namespace

void Make_Do_Question() {
    RuleFired = 0;
    // Only the verb of "do" + subject + verb: the third word.
    if (TargetIndex != 5) return;
    const Text rest = Split_Verb_Phrase();
    const Text verb = T(0);
    Get_Finnish_Endings(2, verb);
    if (Tense > 0) Tense = 1;
    if (Lower_Is(SourceWords[1], U"did")) Tense = 1;
    // A subject pronoun gives the verb its person; any other subject stays
    // and the verb is in the third person singular.
    const QuestionPerson pronoun = Person_Of_Subject(T(-2));
    const QuestionPerson person = pronoun == QuestionPerson::None ? QuestionPerson::ThirdSingular : pronoun;
    const Text form = Finite_Form(verb, person, Tense);
    if (pronoun != QuestionPerson::None) Drop_Or_Keep_Subject(person);
    Drop_Weather_Subject(verb);
    TargetWords[1] = form + Question_Suffix(verb) + rest;
    // The verb now stands in the first slot; its own slot is left empty.
    Clear_Verb_Slot();
    Append_Code(U"03");
    RuleFired = 1;
}

// A yes/no question that opens with a form of "be" or "have" before a subject
// pronoun and a verb: "Are you coming?" is the present of the verb with the
// question suffix ("Tuletko?"), "Have you received ...?" the perfect with the
// suffix on "olla" ("Oletko saanut ...?"). True when the question was built.
bool Make_Auxiliary_Question() {
    if (TargetIndex != 5 || SourceIndex != 5 || WordClass != 3 || SourceWords[SourceCount] != U"?")
        return false;
    const Text opener = LCase(SourceWords[1]);
    const bool be = InList(opener, U" am is are was were ");
    const bool have = InList(opener, U" have has had ");
    const bool modal = InList(opener, U" can could will ");
    if (!be && !have && !modal) return false;
    const QuestionPerson person = Person_Of_Subject(T(-2));
    if (person == QuestionPerson::None) return false;
    // "been" before an -ing form waits for the verb: "Have you been
    // waiting?" asks with the verb's perfect ("Oletko odottanut?").
    if (have && Lower_Is(SourceWord, U"been") && Ends_With_Lower(S(2), U"ing")) {
        T(0) = U"olla";
        return Complete(U"95");
    }
    const bool past = InList(opener, U" was were had ");
    const Text rest = Split_Verb_Phrase();
    const Text verb = T(0);
    if (modal) {
        if (opener == U"will") {
            // The future is the present: "Will you come?" is "Tuletko?".
            Get_Finnish_Endings(2, verb);
            TargetWords[1] = Finite_Form(verb, person, 0) + Question_Suffix(verb) + rest;
            Clear_Verb_Slot();
        } else {
            // "voida" with the question suffix, the verb in its infinitive:
            // "Voitko auttaa?", "Voisitko auttaa?".
            static constexpr const char32_t* kCould[] = {U"voisi",    U"voisin",   U"voisit",
                                                         U"voisimme", U"voisivat", U"voisi"};
            Get_Finnish_Endings(2, U"voida");
            const Text form = opener == U"could" ? Text(kCould[static_cast<int>(person)])
                                                 : Finite_Form(U"voida", person, 0);
            TargetWords[1] = form + U"ko";
            T(0) = verb + rest;
        }
    } else if (be) {
        if (Right(SourceWord, 3) != U"ing") return false;
        Get_Finnish_Endings(2, verb);
        TargetWords[1] = Finite_Form(verb, person, past ? 1 : 0) + Question_Suffix(verb) + rest;
        Clear_Verb_Slot();
    } else {
        TargetWords[1] = Finite_Form(U"olla", person, past ? 1 : 0) + U"ko";
        Get_Finnish_Endings(2, verb);
        const bool plural = person == QuestionPerson::FirstPlural || person == QuestionPerson::ThirdPlural;
        T(0) = Verb_Table_Form(verb, plural ? 5 : 4) + rest;
    }
    Drop_Or_Keep_Subject(person);
    Drop_Weather_Subject(verb);
    // "ollut" ("Has he been ill?") takes no object: the word after it keeps
    // its own case.
    return Question_Built(have && verb == U"olla" ? U"88" : U"03");
}

// "Has the train left?": a have question with a singular noun subject is
// the perfect with the question suffix on "olla" and the subject after it
// ("Onko juna lähtenyt?"). True when the question was built.
bool Make_Noun_Subject_Have_Question() {
    if (TargetIndex != 5 || WordClass != 3 || Tense == 0 || SourceWords[SourceCount] != U"?" ||
        !CodesEnd(U"9501") || TagAt(3) == U"pl")
        return false;
    const Text opener = LCase(SourceWords[1]);
    if (!InList(opener, U" has had ")) return false;
    const Text rest = Split_Verb_Phrase();
    const Text verb = T(0);
    Get_Finnish_Endings(2, verb);
    T(0) = Verb_Table_Form(verb, 4) + rest;
    TargetWords[1] = opener == U"had" ? U"Oliko" : U"Onko";
    return Question_Built(U"03");
}

// "Have you got a car?" asks for possession: "Onko sinulla autoa?". The
// question verb of "olla" opens, the subject follows in the adessive, and
// "got" leaves its slot empty. True when the question was built.
bool Make_Have_Got_Question() {
    if (TargetIndex != 5 || SourceIndex != 5 || !Lower_Is(SourceWord, U"got") ||
        SourceWords[SourceCount] != U"?")
        return false;
    const Text opener = LCase(SourceWords[1]);
    if (!InList(opener, U" have has had ") || !Owned_Thing_Follows(0)) return false;
    if (Person_Of_Subject(T(-2)) == QuestionPerson::None) return false;
    Make_Owner_Adessive(TargetIndex - 2, S(-2));
    TargetWords[1] = opener == U"had" ? U"Oliko" : U"Onko";
    T(0).clear();
    // "any" is said by the partitive of the thing owned alone.
    if (Lower_Is(S(2), U"any") && S(1) == U" " && S(3) == U" ") SourceIndex += 2;
    Set_Code_At(1, U"88");
    Set_Code_At(3, U"88");
    return Complete(U"88");
}

namespace {

// The openers of a yes/no question whose subject is a noun after an article
// ("Can the company grow?", "Did the train arrive?").
constexpr const char32_t* kNounQuestionOpeners =
    U" do does did can could will would should must have has had am is are was were ";

// The subject at source slot `at` follows the opener: a noun after an
// article ("the company"), or a name of one word right after the opener
// ("John").
bool Subject_After_Opener(long at) {
    if (at == 5) return In_List_Lower(SourceWords[3], U" the a an ");
    return at == 3 && Capital_Proof(SourceWords[3]) && SourceWords[2] == U" " &&
           !Capital_Proof(SourceWords[5]);
}

// The current word stands right after the opener and the article of such a
// question: word 1 the opener, word 2 the article, this word at word 3; or
// a name right after the opener.
bool At_Question_Noun_Subject() {
    return TargetIndex == 3 && SourceWords[SourceCount] == U"?" &&
           In_List_Lower(SourceWords[1], kNounQuestionOpeners) &&
           (Subject_After_Opener(SourceIndex) || (SourceIndex > 5 && Subject_After_Opener(5)));
}

// The words of a verb phrase after its verb ("go home": kotiin) stay in the
// verb's slot, after the subject ("Menikö poika kotiin?"); a verb alone
// leaves its slot empty.
void Rest_After_Subject(const Text& rest) {
    if (Trim(rest).empty())
        Clear_Verb_Slot();
    else
        T(0) = Trim(rest);
}

}  // namespace

bool Question_Noun_Subject() {
    if (WordClass >= 3) return false;
    // An adjective and the noun after the article: both in the adjective's
    // slot, agreeing in the nominative ("Ovatko uudet autot kalliita?").
    if (TargetIndex == 5 && SourceIndex == 7 && CodesEnd(U"05") && SourceWords[SourceCount] == U"?" &&
        In_List_Lower(SourceWords[1], kNounQuestionOpeners) && Subject_After_Opener(5) &&
        !In_List_Lower(SourceWords[1], U" should must ")) {
        if (Plural > 0) {
            Decline(T(-2), 1, 3);
            Decline(T(0), 1, 3);
        }
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
        const bool built = Complete(U"01");
        if (Plural > 0) Set_Tag_At(TargetIndex, U"pl");
        return built;
    }
    if (!At_Question_Noun_Subject()) return false;
    const Text opener = LCase(SourceWords[1]);
    // The noun is the subject, not the object of the opening word: the
    // nominative, and the genitive where the modal of duty takes it
    // ("Pitäisikö miehen maksaa?").
    const bool genitive = InList(opener, U" should must ");
    if (genitive)
        Decline(T(0), 1, Plural + 1);
    else if (Plural > 0)
        Decline(T(0), 1, 3);
    // A name keeps its capital.
    if (SourceIndex == 3) Upper_Char(T(0), 1);
    const bool built = Complete(U"01");
    if (Plural > 0) Set_Tag_At(TargetIndex, U"pl");
    return built;
}

// The verb of a yes/no question with a noun subject: the opener's verb with
// the question suffix stands first, the subject stays after it in the
// nominative, and "do", "does" and "did" leave no word of their own.
// "Voiko yhtiö kasvaa?", "Saapuiko juna?", "Ovatko lapset syöneet?". True
// when the question was built.
namespace {

bool Build_Noun_Subject_Question(const Text& opener, bool plural);

// The verb of a yes/no question whose subject is a noun after a possessive
// determiner ("Can my brother swim?": Voiko minun veljeni uida?): the
// pronoun's genitive and the noun with its suffix stay after the question
// verb.
bool Make_Possessed_Subject_Question() {
    if (TargetIndex != 7 || SourceIndex != 7 || WordClass != 3 || SourceWords[SourceCount] != U"?" ||
        !CodesEnd(U"8988") || !In_List_Lower(SourceWords[3], U" my your his her its our their "))
        return false;
    const Text opener = LCase(SourceWords[1]);
    if (!InList(opener, kNounQuestionOpeners) || InList(opener, U" have has had ") ||
        Lower_Is(SourceWord, U"have"))
        return false;
    const Text noun = LCase(SourceWords[5]);
    const bool plural = Ends_With(noun, U"s") && !Ends_With(noun, U"ss");
    return Build_Noun_Subject_Question(opener, plural);
}

}  // namespace

bool Make_Noun_Subject_Question() {
    if (Make_Possessed_Subject_Question()) return true;
    const bool have = Lower_Is(SourceWord, U"have");
    // The verb is the word after the subject noun, or a phrase that begins
    // there ("go home").
    if (TargetIndex != 5 || SourceIndex < 5 || (WordClass != 3 && !(have && WordClass == 95)) ||
        SourceWords[SourceCount] != U"?" || CodeAt(3) != U"01" ||
        !((SourceIndex >= 7 && Subject_After_Opener(5)) || Subject_After_Opener(3)))
        return false;
    const Text opener = LCase(SourceWords[1]);
    if (!InList(opener, kNounQuestionOpeners)) return false;
    const bool plural = TagAt(3) == U"pl";
    const bool past = InList(opener, U" did was were had ");
    if (have && !InList(opener, U" does do did ")) return false;
    if (have) {
        // Possession: the owner in the adessive ("Onko pojalla koira?").
        if (!Owned_Thing_Follows(0)) return false;
        Make_Owner_Adessive(3, S(-2));
        TargetWords[1] = past ? U"Oliko" : U"Onko";
        Clear_Verb_Slot();
        Set_Code_At(1, U"88");
        Set_Code_At(3, U"88");
        return Complete(U"88");
    }
    return Build_Noun_Subject_Question(opener, plural);
}

namespace {

// The question verb of the opener with the question suffix in the first
// slot, the verb (or its rest) in its own slot; the subject between them
// stays as it stands.
bool Build_Noun_Subject_Question(const Text& opener, bool plural) {
    const QuestionPerson person = plural ? QuestionPerson::ThirdPlural : QuestionPerson::ThirdSingular;
    const bool past = InList(opener, U" did was were had ");
    const Text rest = Split_Verb_Phrase();
    const Text verb = T(0);
    if (InList(opener, U" have has had ")) {
        if (Tense == 0) return false;
        Get_Finnish_Endings(2, verb);
        TargetWords[1] = Finite_Form(U"olla", person, past ? 1 : 0) + U"ko";
        T(0) = Verb_Table_Form(verb, plural ? 5 : 4) + rest;
    } else if (InList(opener, U" am is are was were ")) {
        if (Right(SourceWord, 3) != U"ing") return false;
        Get_Finnish_Endings(2, verb);
        TargetWords[1] = Finite_Form(verb, person, past ? 1 : 0) + Question_Suffix(verb);
        Rest_After_Subject(rest);
    } else if (InList(opener, U" can could ")) {
        static constexpr const char32_t* kCould[] = {U"voisi", U"voisivat"};
        Get_Finnish_Endings(2, U"voida");
        TargetWords[1] =
            (opener == U"could" ? Text(kCould[plural ? 1 : 0]) : Finite_Form(U"voida", person, 0)) + U"ko";
        T(0) = verb + rest;
    } else if (opener == U"should") {
        TargetWords[1] = U"pitäisikö";
        T(0) = verb + rest;
    } else if (opener == U"must") {
        TargetWords[1] = U"täytyykö";
        T(0) = verb + rest;
    } else if (opener == U"would") {
        // The conditional of the verb: "Tulisiko mies?".
        Get_Finnish_Endings(2, verb);
        const Text ending = plural ? U"v" + Right(verb, 1) + U"t" : Text();
        TargetWords[1] = Verb_Table_Form(verb, 7) + ending + Question_Suffix(verb);
        Rest_After_Subject(rest);
    } else {
        // "do", "does", "did" and "will": the verb itself, "will" in the
        // present.
        Get_Finnish_Endings(2, verb);
        TargetWords[1] = Finite_Form(verb, person, opener == U"did" ? 1 : 0) + Question_Suffix(verb);
        Rest_After_Subject(rest);
    }
    return Question_Built(U"03");
}

}  // namespace

// A question opened by "will" leaves "will" no slot of its own: the
// subject stands in the first slot and the verb in the second. The verb in
// the present with the question suffix opens ("Will you come?": Tuletko?,
// "Will Mary come?": Tuleeko Mary?); a third-person subject follows it.
// True when the question was built.
bool Make_Will_Question() {
    if (TargetIndex != 3 || WordClass != 3 || SourceWords[SourceCount] != U"?" ||
        !Lower_Is(SourceWords[1], U"will") || !InList(CodeAt(1), U" 29 01 "))
        return false;
    const bool name = CodeAt(1) == U"01" && SourceIndex == 5 && Capital_Proof(SourceWords[3]);
    QuestionPerson person = Person_Of_Subject(T(-2));
    if (person == QuestionPerson::None && !name) return false;
    if (name) person = QuestionPerson::ThirdSingular;
    const Text rest = Split_Verb_Phrase();
    const Text verb = T(0);
    Get_Finnish_Endings(2, verb);
    static constexpr const char32_t* kFinnish[] = {U"", U"minä", U"sinä", U"me", U"he", U"hän"};
    Text subject = T(-2);
    if (name) Upper_Char(subject, 1);
    if (!name) {
        if (person == QuestionPerson::First || person == QuestionPerson::Second ||
            person == QuestionPerson::FirstPlural)
            subject.clear();
        else if (!In_List_Lower(subject, U" hän se he "))
            subject = Lower_Is(subject, U"it") ? Text(U"se") : Text(kFinnish[static_cast<int>(person)]);
    }
    T(-2) = Finite_Form(verb, person, 0) + Question_Suffix(verb);
    T(0) = Trim(subject + rest);
    if (T(0).empty()) T(-1).clear();
    QuestionWillPos = 0;
    Set_Code_At(1, U"88");
    Append_Code(U"03");
    RuleFired = 1;
    return true;
}

// A question that "what" or "who" opens as the subject, with "will", a
// modal and the verb ("What will happen?", "Who can help?", "What would
// happen?"): the verb keeps its slot and agrees with the question word in
// the third person singular; "will" is the present (kuka tulee), "would"
// the verb's conditional (mitä tapahtuisi), "can" and "could" the finite
// "voi" and "voisi" before the infinitive. "what" as the subject of a verb
// of happening is the partitive "mitä". True when the verb was completed.
bool Make_Question_Word_Subject_Verb() {
    if (WordClass != 3 || SourceIndex != 5 || SourceWords[SourceCount] != U"?" || SourceWords[2] != U" " ||
        SourceWords[4] != U" " || !In_List_Lower(SourceWords[1], U" what who "))
        return false;
    if (!In_List_Lower(TargetWords[1], U" mikä kuka ") || CodeAt(1) != U"88") return false;
    const Text modal = LCase(SourceWords[3]);
    const bool will = InList(modal, U" will shall ");
    if (will ? TargetIndex != 3 : (TargetIndex != 5 || CodeAt(3) != U"03")) return false;
    if (!will && !InList(modal, U" would can could ")) return false;
    const Text rest = Split_Verb_Phrase();
    const Text verb = T(0);
    Get_Finnish_Endings(2, verb);
    if (will) {
        T(0) = Finite_Form(verb, QuestionPerson::ThirdSingular, 0) + rest;
    } else if (modal == U"would") {
        T(0).clear();
        Drop_Code_Chars(2);
        Merge_Back(2, Verb_Table_Form(verb, 7) + rest);
    } else {
        T(-2) = modal == U"can" ? U"voi" : U"voisi";
        T(0) = verb + rest;
    }
    if (InList(verb, U" tapahtua sattua ") && Lower_Is(TargetWords[1], U"mikä"))
        TargetWords[1] = Left(TargetWords[1], 1) == U"M" ? U"Mitä" : U"mitä";
    Set_Code_At(1, U"88");
    return Complete(U"03");
}

void Make_Modal_Question() {
    RuleFired = 0;
    const Text& modal = T(0);
    Text question;
    if (modal == U"voi") question = U"voiko";
    if (modal == U"pitäisi") question = U"pitäisikö";
    if (modal == U"voisi") question = U"voisiko";
    if (modal == U"olisi") question = U"olisiko";
    if (modal == U"täytyä") question = U"täytykö";
    if (question.empty()) return;
    T(0) = question;
    RuleFired = 1;
    Append_Code(U"03");
}

}  // namespace quorva
