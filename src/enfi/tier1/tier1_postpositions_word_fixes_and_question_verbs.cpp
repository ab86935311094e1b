// The first rules of tier 1: Finnish postpositions, the senses of single words
// that their neighbours decide, the code positions that later rules read, the
// tense of verbs after modals and "to be", and the verbs of English questions
// with "did", "do" and "does" and of progressive forms.
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/shared/verb_government.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_rules.h"
#include "enfi/tier1/tier1_verb_steps.h"
#include "enfi/tier1/tier1_word_form_steps.h"
#include "lexicon/word_lists.h"
#include "sentence/literal_equality.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// Exchanges the words two and four slots back.
void Swap_Previous_Two_Words() {
    Tier1.WorkWord = T(-4);
    T(-4) = T(-2);
    T(-2) = Tier1.WorkWord;
}

// The trail already reaches the current word's slot: a routine gave it its code.
bool Word_Has_Code() {
    return Len(ClassCodes) >= TargetIndex;
}

// The past of "olla" in the person of a subject pronoun in its target slot;
// empty for any other word. "they" stands for the Finnish "he" until the
// sentence is polished.
Text Past_Be_Of(const Text& subject) {
    static constexpr const char32_t* kForms[][2] = {
        {U"minä", U"olin"}, {U"sinä", U"olit"}, {U"me", U"olimme"}, {U"te", U"olitte"}, {U"they", U"olivat"},
    };
    const Text pronoun = LCase(subject);
    for (const auto& row : kForms)
        if (pronoun == row[0]) return row[1];
    return {};
}

// The Finnish verbs that the first word of a "did" question becomes.
constexpr const char32_t* kDidForms = U" tei teivät teki tekivät ";

constexpr const char32_t* kQuestionWords = U" what where when why how who whom which ";

// In a question, the source offset of the subject pronoun before the verb,
// which may stand a word or two before the current word when the verb is a
// phrase of several words ("go home"); 0 when there is none.
long Subject_Source_Offset() {
    if (SourceWords[SourceCount] != U"?") return 0;
    for (long k = 2; k <= 6 && SourceIndex > k; k += 2)
        if (In_List_Lower(S(-k), U" i you he she it we they ")) return k;
    return 0;
}

// The question word opening a question with do, does or did, at source
// slot `source`, in the form that such a question takes: "what" and "who"
// as the object, in the case the verb governs ("What did you see?": mitä,
// "Who did you meet?": kenet), "milloin" for the time, "minne" before a verb
// of going ("Where did he go?").
void Question_Word_Of_Do_Question(long source) {
    if (source != 1) return;
    Text& word = TargetWords[1];
    const Text english = LCase(SourceWords[1]);
    const Text verb = LCase(Split_Entry(T(0)).first);
    Text finnish;
    // A preposition closing the question ("Who did you give it to?", "Where
    // did you come from?") belongs to the question word: it gives the case
    // and leaves no word of its own.
    long last = SourceCount - 1;
    while (last > source && Trim(SourceWords[last]).empty())
        --last;
    const Text closing = last > SourceIndex ? LCase(SourceWords[last]) : Text();
    if (InList(closing, U" to from ")) {
        const bool to = closing == U"to";
        if (english == U"who" && Lower_Is(word, U"kuka")) finnish = to ? U"kenelle" : U"keneltä";
        if (english == U"what" && Lower_Is(word, U"mikä")) finnish = to ? U"mihin" : U"mistä";
        if (english == U"where" && Lower_Is(word, U"missä")) finnish = to ? U"minne" : U"mistä";
        if (!finnish.empty()) {
            // The question mark moves onto the blank before the preposition,
            // which ends the sentence there.
            SourceWords[last - 1] = SourceWords[SourceCount];
            for (long i = last; i <= SourceCount; ++i)
                SourceWords[i].clear();
            SourceCount = last - 1;
        }
    } else {
        // The object question word takes the case that the verb governs
        // ("What don't you like?": mistä, "Who did you help?": ketä).
        static constexpr struct {
            ObjectCase objectCase;
            const char32_t* what;
            const char32_t* who;
        } kObjectWords[] = {
            {ObjectCase::Accusative, U"mitä", U"kenet"},  {ObjectCase::Partitive, U"mitä", U"ketä"},
            {ObjectCase::Elative, U"mistä", U"kenestä"},  {ObjectCase::Illative, U"mihin", U"keneen"},
            {ObjectCase::Allative, U"mille", U"kenelle"}, {ObjectCase::Ablative, U"miltä", U"keneltä"},
        };
        const bool what = english == U"what" && Lower_Is(word, U"mikä");
        const bool who = InList(english, U" who whom ") && Lower_Is(word, U"kuka");
        if (what || who) {
            const ObjectCase objectCase = Governed_Case(verb, LCase(Headword), U"", !what);
            for (const auto& row : kObjectWords)
                if (row.objectCase == objectCase) finnish = what ? row.what : row.who;
        }
        // "where" with a verb of going is "minne".
        if (english == U"where" && Lower_Is(word, U"missä") &&
            InList(verb, U" mennä tulla lähteä matkustaa muuttaa juosta kävellä ajaa lentää "))
            finnish = U"minne";
    }
    if (english == U"when" && Lower_Is(word, U"kun")) finnish = U"milloin";
    if (finnish.empty()) return;
    if (UCase_Char(word[0]) == word[0]) finnish[0] = UCase_Char(finnish[0]);
    word = finnish;
}

// A question word, "do", "does" or "did", a subject pronoun and the verb
// ("Why did you leave?", "Where does he live?"): the auxiliary leaves the
// Finnish sentence and gives the verb its tense, past after "did"; the verb
// then takes the subject's person. "what" opening such a question is the
// object, "mitä".
void Drop_Auxiliary_Of_Question_Word() {
    const long k = Subject_Source_Offset();
    if (TargetIndex < 5 || k == 0 || SourceIndex <= k + 4) return;
    const Text auxiliary = LCase(S(-k - 2));
    // After "will" or a modal the verb keeps its tense, and the question
    // word is its object all the same ("What will you do?": mitä). The
    // preparation may have moved the modal behind the subject into the
    // verb's own word, leaving its slot empty ("What can we do?": "we",
    // "can do").
    const bool modal = InList(auxiliary, U" will shall can could ") ||
                       (auxiliary.empty() && In_List_Lower(First_Word(SourceWord), U" can could "));
    if (modal && In_List_Lower(S(-k - 4), kQuestionWords)) {
        Question_Word_Of_Do_Question(SourceIndex - k - 4);
        return;
    }
    if (TargetIndex < 7) return;
    if (!InList(auxiliary, U" do does did ") || !In_List_Lower(S(-k - 4), kQuestionWords)) return;
    T(-4).clear();
    T(-5).clear();
    Set_Code_At(TargetIndex - 4, U"88");
    Tense = auxiliary == U"did" ? 1 : 0;
    Question_Word_Of_Do_Question(SourceIndex - k - 4);
}

// A question word, "do not", "does not" or "did not", a subject pronoun and
// the verb ("Why don't you come?"): the negation verb takes the subject's
// person and the verb its negative form, the past participle after "did"
// ("Miksi sinä et tule?", "Miksi he eivät tulleet?"). True when built.
bool Make_Negated_Question_Word_Verb() {
    const long k = Subject_Source_Offset();
    if (TargetIndex < 7 || k == 0 || SourceIndex <= k + 6) return false;
    if (!Lower_Is(S(-k - 2), U"not") || !In_List_Lower(S(-k - 4), U" do does did ") ||
        !In_List_Lower(S(-k - 6), kQuestionWords) || !In_List_Lower(T(-4), U" en et ei emme ette eivät "))
        return false;
    Question_Word_Of_Do_Question(SourceIndex - k - 6);
    // The subject stands before the negation verb, which keeps its place
    // right before the verb.
    const Text negation = Negation_Verb_Of(T(-2));
    T(-4) = T(-2);
    T(-2) = negation;
    const Text codes = Mid(ClassCodes, TargetIndex - 4, 4);
    Set_Code_At(TargetIndex - 4, Right(codes, 2));
    Set_Code_At(TargetIndex - 2, Left(codes, 2));
    const Text rest = Split_Verb_Phrase();
    Get_Finnish_Endings(2, T(0));
    long form = 1;
    if (Lower_Is(S(-k - 4), U"did")) form = InList(negation, U" emme ette eivät ") ? 5 : 4;
    T(0) = Verb_Table_Form(T(0), form) + rest;
    Tense = 0;
    RuleFired = 1;
    return true;
}

}  // namespace

bool Tier1_Question_Word_And_Do_Before_A_Noun() {
    // A question word and "do", "does" or "did" before a subject that is no
    // pronoun ("Where does the boy live?", "When did the train arrive?"):
    // the auxiliary leaves no word, and the noun after it is the subject in
    // the nominative, not the object of "tehdä".
    if (SourceWords[SourceCount] != U"?" || !In_List_Lower(SourceWords[1], kQuestionWords) ||
        !In_List_Lower(SourceWords[3], U" do does did ") || SourceWords[2] != U" ")
        return false;
    if (SourceIndex == 3 && TargetIndex == 3 && SourceWords[4] == U" " &&
        !In_List_Lower(SourceWords[5], U" i you he she it we they not n't ") && !SourceWords[5].empty()) {
        T(0).clear();
        Plural = 0;
        return Complete(U"88");
    }
    // The subject noun, alone or after an article, in the nominative.
    if (WordClass < 3 && TargetIndex == 5 && CodeAt(3) == U"88" && Trim(TargetWords[3]).empty() &&
        (SourceIndex == 5 || (SourceIndex == 7 && In_List_Lower(SourceWords[5], U" the a an ")))) {
        if (Plural > 0) Decline(T(0), 1, 3);
        // A name keeps its capital.
        if (SourceIndex == 5 && Capital_Proof(SourceWords[5])) Upper_Char(T(0), 1);
        const bool built = Complete(U"01");
        if (Plural > 0) Set_Tag_At(TargetIndex, U"pl");
        return built;
    }
    // The verb: its tense is that of the auxiliary, and the question word
    // takes the case of the verb's object or of going.
    if (WordClass == 3 && SourceIndex > 5 && CodeAt(3) == U"88" && Trim(TargetWords[3]).empty() &&
        !Has_Code(U"03") && !Has_Code(U"95") && Subject_Source_Offset() == 0) {
        Tense = Lower_Is(SourceWords[3], U"did") ? 1 : 0;
        Question_Word_Of_Do_Question(1);
    }
    return false;
}

bool Tier1_Never_Before_A_Verb() {
    // "never" between the subject and the verb negates it: the negation verb
    // with the subject's person and "koskaan", then the verb's negative form,
    // the past participle for a past ("Minä en koskaan syö lihaa", "Hän ei
    // koskaan tullut", "Lapset eivät koskaan kuuntele").
    if (WordClass != 3 || TargetIndex <= 4 || !Lower_Is(S(-2), U"never") || T(-2) != U"koskaan" ||
        CodeAt(TargetIndex - 2) != U"88" || !InList(CodeAt(TargetIndex - 4), U" 29 01 ") || Tense > 1 ||
        S(-1) != U" " || S(-3) != U" ")
        return false;
    Text& subject = T(-4);
    if (Lower_Is(subject, U"they")) subject = U"he";
    Text negation = Tier1_Negative_Verb_Of(Lower_Is(S(-4), U"they") ? Text(U"they") : subject);
    const bool plural_noun = CodeAt(TargetIndex - 4) == U"01" && TagAt(TargetIndex - 4) == U"pl" &&
                             InStr(subject, U" ") == 0 && Ends_With(subject, U"t");
    if (negation.empty()) negation = plural_noun ? U"eivät" : U"ei";
    const Text rest = Split_Verb_Phrase();
    Get_Finnish_Endings(2, T(0));
    const long form = Tense == 1 ? (InList(negation, U" emme ette eivät ") ? 5 : 4) : 1;
    T(0) = Verb_Table_Form(T(0), form) + rest;
    T(-2) = negation + U" koskaan";
    Tense = 0;
    RuleFired = 1;
    return Complete(U"03");
}

bool Tier1_Negated_Progressive() {
    // "is not", "are not" or "was not" and an -ing form: the negation verb
    // and the verb's negative form, the past participle in the past ("He
    // eivät tule", "Hän ei tullut"), not the -massa form.
    if (WordClass != 3 || TargetIndex <= 2 || SourceIndex <= 4 || !Ends_With_Lower(SourceWord, U"ing") ||
        !In_List_Lower(S(-2), U" not n't ") || !In_List_Lower(S(-4), U" am is are was were "))
        return false;
    // The form of "be" may still hold a slot after the negation verb: the
    // verb takes it.
    if (TargetIndex > 4 && CodeAt(TargetIndex - 2) == U"95" &&
        In_List_Lower(Trim(T(-2)), U" am is are was were on ovat oli olivat ") &&
        In_List_Lower(Trim(T(-4)), U" en et ei emme ette eivät ")) {
        T(-2) = T(0);
        T(0).clear();
        T(-1).clear();
        TargetIndex -= 2;
        Drop_Code_Chars(2);
    }
    if (!In_List_Lower(Trim(T(-2)), U" en et ei emme ette eivät ")) return false;
    // A noun subject in the nominative plural, with its adjective or not,
    // takes "eivät".
    if (Lower_Is(Trim(T(-2)), U"ei") && TargetIndex > 4 && CodeAt(TargetIndex - 4) == U"01" &&
        TagAt(TargetIndex - 4) == U"pl" && Ends_With(Trim(T(-4)), U"t"))
        T(-2) = U"eivät";
    const bool past = In_List_Lower(S(-4), U" was were ");
    const Text rest = Split_Verb_Phrase();
    Get_Finnish_Endings(2, T(0));
    const long form = past ? (In_List_Lower(Trim(T(-2)), U" emme ette eivät ") ? 5 : 4) : 1;
    T(0) = Verb_Table_Form(T(0), form) + rest;
    Tense = 0;
    IngForm = 0;
    RuleFired = 1;
    return Complete(U"03");
}

bool Tier1_Be_Question_With_Pronoun() {
    // A question word, a form of "be" and a subject pronoun ("Why are you
    // sad?"): the pronoun stands before "olla" in its person ("Miksi sinä
    // olet surullinen?"). Done at the word after the pronoun.
    if (WordClass == 3 || TargetIndex != 7 || SourceWords[SourceCount] != U"?" ||
        !In_List_Lower(SourceWords[1], U" what where when why how who which ") ||
        !In_List_Lower(SourceWords[3], U" am is are was were ") || CodeAt(3) != U"95" || CodeAt(5) != U"29")
        return false;
    static constexpr struct {
        const char32_t* english;
        const char32_t* pronoun;
        const char32_t* present;
        const char32_t* past;
    } kPersons[] = {
        {U"i", U"minä", U"olen", U"olin"},    {U"you", U"sinä", U"olet", U"olit"},
        {U"we", U"me", U"olemme", U"olimme"}, {U"they", U"he", U"ovat", U"olivat"},
        {U"he", U"hän", U"on", U"oli"},       {U"she", U"hän", U"on", U"oli"},
        {U"it", U"se", U"on", U"oli"},
    };
    const Text english = LCase(SourceWords[5]);
    const bool past = In_List_Lower(SourceWords[3], U" was were ");
    for (const auto& row : kPersons) {
        if (english != row.english) continue;
        TargetWords[3] = row.pronoun;
        TargetWords[5] = past ? row.past : row.present;
        Set_Code_At(3, U"88");
        Set_Code_At(5, U"88");
        break;
    }
    return false;
}

bool Tier1_Postpositions_Word_Fixes_And_Question_Verbs() {
    // A verb after a noun with a possessive pronoun before it ("minun
    // veljeni voi", "minun isäni syntyi") is conjugated with the noun as its
    // subject, plural where the English noun is ("my parents").
    if (CodesEnd(U"8988") && WordClass == 3 && TargetIndex > 4 && SourceIndex > 2 &&
        !Lower_Is(S(-2), U"to")) {
        Set_Code_At(TargetIndex - 2, U"01");
        // The English noun stands before the verb, or before the form of
        // "be" whose slot the verb took ("my father was born").
        Text noun = LCase(S(-2));
        if (InList(noun, U" was were is are am ") && SourceIndex > 4) noun = LCase(S(-4));
        if (Right(noun, 1) == U"s" && Right(noun, 2) != U"ss") {
            Set_Tag_At(TargetIndex - 2, U"pl");
            PrevPlural = 1;
        }
        Conjugate_Finnish_Verb();
        if (RuleFired > 0) return true;
    }

    // A present "be" between a negative verb and a word that is no verb is
    // the plain "ole": "they are not here" is "he eivät ole tässä". So is
    // "olla" after "ei ehkä" ("might not be"), whose negative verb takes the
    // person of the subject before it.
    const bool maybe_not = TargetIndex > 6 && T(-2) == U"olla" && Ends_With(T(-4), U" ehkä");
    if (maybe_not) {
        const Text negation = Tier1_Negative_Verb_Of(T(-6));
        if (!negation.empty()) T(-4) = negation + U" ehkä";
        // The English "he" and "she" no verb has turned yet.
        if (InList(T(-6), U" he she ")) T(-6) = U"hän";
    }
    if (TargetIndex > 4 && (WordClass != 3 || maybe_not) && (InList(T(-2), U" am is are ") || maybe_not) &&
        (InList(T(-4), U" en et ei emme ette eivät ") || maybe_not))
        T(-2) = U"ole";
    // A past "be" between a subject pronoun and a word that is no verb takes
    // the pronoun's person: "we were at home" is "me olimme kotona".
    if (TargetIndex > 4 && WordClass != 3 && InList(T(-2), U" was were ")) {
        const Text past = Past_Be_Of(T(-4));
        if (!past.empty()) T(-2) = past;
    }
    // "with" is the postposition "kanssa".
    if (T(0) == U"with") {
        T(0) = U"kanssa";
        WordClass = 61;
    }
    // "at the end of" is the postposition "päässä".
    if (Headword == U"at end of") {
        T(0) = U"päässä";
        WordClass = 61;
    }
    // Translations that are Finnish postpositions.
    if (InList(T(0),
               U"*vuoksi*jälkeen*loppuun "
               U"mennessä*pidetynä*vieressä*takana*aikana*vastaan*takia*varressa*lähtien*",
               U'*'))
        WordClass = 61;
    // English phrases that Finnish says with a postposition.
    if (!Headword.empty() && InList(Headword, U"*at start of*in relation to*in exchange for*", U'*'))
        WordClass = 61;
    // A speech "on" a subject is a speech about it.
    if (Headword == U"speech" && S(2) == U"on") S(2) = U"from";
    // A word found as written is no plural form.
    if (Headword == SourceWord && Plural > 0 && WordClass < 3) Plural = 0;
    // An emptied separator before the word is taken again from the source.
    if (TargetIndex > 1 && T(-1).empty()) T(-1) = S(-1);
    // "varaan" is a postposition.
    if (T(0) == U"varaan") WordClass = 61;
    // "I am", "you are", "we are" before an -ing verb become the subject pronoun.
    if (CodesEnd(U"95") && WordClass == 3 && Right(SourceWord, 3) == U"ing" &&
        InStr(PrevHeadword, U" ") > 0) {
        Be_Phrase_To_Pronoun(RuleFired);
        if (RuleFired > 0) return true;
    }
    // A noun after a postposition and before "of" takes the genitive; the "of" is used up.
    if (CodesEnd(U"61") && WordClass < 3 && S(2) == U"of") {
        Make_Genitive_At(Tier1.WorkPos);
        Consume(2);
        return Complete(U"01");
    }
    // An adjective after a postposition and its noun: the noun goes before the
    // postposition, and the adjective is complete.
    if (CodesEnd(U"6101") && WordClass == 5) {
        Swap_Previous_Two_Words();
        Set_Code_At(TargetIndex - 4, U"8888");
        Set_Tag_At(TargetIndex - 4, U"    ");
        return Complete(U"05");
    }
    // A verb after a postposition and its noun: the noun goes before the postposition.
    if (CodesEnd(U"6101") && WordClass == 3) {
        Swap_Previous_Two_Words();
        Set_Code_At(TargetIndex - 4, U"8888");
        Set_Tag_At(TargetIndex - 4, U"    ");
    }
    // Where the clause's postposition, preposition, "of" and auxiliary stand.
    Tier1_Code_Positions(true, true);
    // A word ending in "ihmisiä" names people: the base form, plural.
    if (Right(T(0), 7) == U"ihmisiä") {
        T(0) = Replace(T(0), U"ihmisiä", U"ihminen");
        WordClass = 1;
        Plural = 1;
    }
    // "of" after a verb phrase is "from".
    if (CodesEnd(U"03") && T(0) == U"of") {
        T(0) = U"from";
        WordClass = 90;
    }
    // An adjective after a preposition and an adjective, before a plain
    // separator: the first adjective is the noun, and so is this word.
    if (CodesEnd(U"9005") && WordClass == 5 && S(1) == U" ") {
        Set_Code_At(TargetIndex - 2, U"01");
        WordClass = 1;
    }
    // "of" after a preposition and a noun: the preposition is dropped.
    if (CodesEnd(U"9001") && T(0) == U"of") {
        Set_Code_At(TargetIndex - 4, U"88");
        T(-4).clear();
        return Complete(U"91");
    }
    // "little" before a number is "about".
    if (T(0) == U"vähän" && Val(S(2)) > 0) T(0) = U"noin";
    // A noun written with a capital keeps it.
    if (Capital_Proof(SourceWord) && WordClass < 3 && TargetIndex > 2) Upper_Char(T(0), 1);
    // "little" as a plural noun after an adjective is "a few".
    if (CodesEnd(U"05") && ClauseCodePos == 0 && WordClass < 3 && Plural > 0 && T(0) == U"vähän")
        T(0) = U"muutamia";
    // "last" before a month or a weekday is "viime".
    if (T(0) == U"kestää" && In_List_Lower(S(2), LCase(DateWords))) {
        T(0) = U"viime";
        WordClass = 5;
    }
    // An adjective after "in the past": the "last" construction.
    if (TargetIndex > 2 && WordClass == 5 && T(-2) == U"meneisyydessä") Translate_Last();
    // "back" before a preposition is "takaisin", unless it follows a possessive.
    if (T(0) == U"selkä" && InList(S(2), CasePrepositions) && !CodesEnd(U"98")) T(0) = U"takaisin";
    // "ihmisiä" is the plural of "ihminen".
    if (T(0) == U"ihmisiä") {
        T(0) = U"ihminen";
        WordClass = 1;
        Plural = 1;
    }
    // A past form after a modal is the base form.
    if (!CodesEnd(U"95") && SourceIndex > 4 && WordClass == 3 && Tense > 0 &&
        InList(S(-4), U" can could would should must will "))
        Tense = 0;
    // A past form after "to be" is the base form.
    if (SourceIndex > 2 && TargetIndex > 2 && WordClass == 3 && Tense > 0 && T(-2) != U"olevan" &&
        S(-2) == U"to be")
        Tense = 0;
    // "over" before an adjective that is no number is "from".
    if (TargetIndex > 2 && WordClass == 5 && T(-2) == U"yli" && Val(T(0)) == 0 &&
        !InList(T(0), NumberWords)) {
        T(-2) = U"from";
        Set_Code_At(TargetIndex - 2, U"90");
    }
    // A verb after a personal pronoun takes its person ending. The ending
    // reports nothing through the flag; when it gave the verb its code the
    // word is complete all the same, and a later rule must not move it on.
    if (CodesEnd(U"29") && WordClass == 3) {
        // In a yes/no question the pronoun's person goes on the question
        // verb that opens the sentence instead.
        if (Make_Have_Got_Question()) return true;
        if (Make_Auxiliary_Question()) return true;
        if (TargetIndex == 5 && SourceIndex == 5 && SourceWords[SourceCount] == U"?" &&
            In_List_Lower(SourceWords[1], U" do does did ")) {
            Make_Do_Question();
            // The question is built: the first word turns neutral, so that a
            // later verb does not rebuild it.
            if (RuleFired > 0) {
                Set_Code_At(1, U"88");
                return true;
            }
        }
        if (Make_Negated_Question_Word_Verb()) return Complete(U"03");
        Drop_Auxiliary_Of_Question_Word();
        Add_Person_Ending();
        if (RuleFired > 0 || Word_Has_Code()) return true;
    }
    if (Make_Noun_Subject_Have_Question()) return true;
    // An adverb between the subject pronoun and the verb of a have question
    // ("Have they already left?") steps aside while the question is built,
    // then stands before the participle: "Ovatko he jo lähteneet?".
    if (CodesEnd(U"2988") && WordClass == 3 && TargetIndex == 7 && SourceIndex == 7 &&
        InList(T(-2), U" jo vielä juuri aina koskaan ") && In_List_Lower(SourceWords[1], U" have has had ")) {
        const Text adverb = T(-2);
        T(-2) = T(0);
        T(0).clear();
        T(-1).clear();
        TargetIndex -= 2;
        SourceIndex -= 2;
        Drop_Code_Chars(2);
        const bool built = Make_Auxiliary_Question();
        SourceIndex += 2;
        if (built) {
            T(0) = adverb + U" " + T(0);
            return true;
        }
        TargetIndex += 2;
        T(0) = T(-2);
        T(-1) = U" ";
        T(-2) = adverb;
        ClassCodes += U"88";
    }
    // A noun between a postposition and another postposition: the first
    // postposition is neutral and loses its mark.
    if (CodesEnd(U"0161")) {
        Set_Code_At(TargetIndex - 4, U"88");
        Set_Tag_At(TargetIndex - 4, U"  ");
    }
    // "did" opening a question is the verb "teki" for now.
    if (TargetIndex == 1 && SourceWords[SourceCount] == U"?" && Lower_Is(SourceWord, U"did")) {
        T(0) = U"teki";
        ClassCodes = U"03";
        return true;
    }
    // The main verb of a question that a verb opens: past after "did", the
    // opening verb marked as the question's first word.
    if (Left(ClassCodes, 2) == U"03" && WordClass == 3 && SourceWords[SourceCount] == U"?") {
        Tense = InList(TargetWords[1], kDidForms) ? 1 : 0;
        Set_Code_At(1, U"87");
        Conjugate_Finnish_Verb();
        if (RuleFired > 0) return true;
    }
    // A verb after "do", "does" or "did": the auxiliary goes.
    if (CodesEnd(U"03") && WordClass == 3) {
        if (InList(T(-2), kDidForms)) {
            T(-2).clear();
            Tense = 1;
            Conjugate_Finnish_Verb();
            if (RuleFired > 0) return true;
        }
        if (S(-2) == U"do" && Left(T(-2), 1) == U"t") T(-2).clear();
        if (S(-2) == U"does" && Left(T(-2), 1) == U"t") {
            T(-2).clear();
            Plural = 1;
        }
    }
    // An -ing verb after an auxiliary takes the auxiliary's place, in the past after "was" or "were".
    if (CodesEnd(U"95") && WordClass == 3 && Right(SourceWord, 3) == U"ing") {
        if (InList(T(-2), U" was were ")) Tense = 1;
        Merge_Back(2, T(0));
        Drop_Code_Chars(2);
        Conjugate_Finnish_Verb();
        if (RuleFired > 0) return true;
    }
    // To "commit" oneself.
    if (T(0) == U"tehdä" && Headword == U"commit") T(0) = U"sitoutua";
    // A verb or other word after a preposition and a noun: the preposition goes.
    if (CodesEnd(U"9001") && WordClass > 2 && !InList(T(0), U" ja tai ")) {
        T(-4).clear();
        Set_Code_At(TargetIndex - 4, U"8888");
    }
    return false;
}

}  // namespace quorva
