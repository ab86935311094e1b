// Yes/no questions: the clitic -ko/-kö on the finite verb ("tuleeko": does he
// come, "puhutteko": do you speak, "tekisikö": would he do). The slot gets
// the English auxiliary, with the verb held back to follow the subject, or
// the auxiliary and its subject in front of the verb.
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/stem_probes.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stages.h"
#include "lexicon/word_tables.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Own_Auxiliary_Verb(TextView auxiliary);

// The verb waits in DeferredVerb (after the next word) or PendingPhrase
// (later still); the slot gets the auxiliary. "be" and the modals wait for
// nothing: they ask the question themselves.
bool Defer_Verb(TextView auxiliary) {
    if (Own_Auxiliary_Verb(auxiliary)) return true;
    DeferredVerb = T(0);
    T(0) = Text(auxiliary);
    return true;
}
bool Hold_Verb(TextView auxiliary) {
    if (Own_Auxiliary_Verb(auxiliary)) return true;
    PendingPhrase = T(0);
    T(0) = Text(auxiliary);
    return true;
}
bool Prefix_Question(TextView prefix) {
    Prefix_T(prefix);
    WordClass = 8;
    return true;
}
// A verb that English puts before its subject by itself, without "do": a
// form of "be" or a modal ("onko": is, "voitko": can you).
bool Is_Own_Auxiliary(TextView verb) {
    return In_List_Lower(verb, U" be is am are was were can could may might must should shall will would ");
}

// The form of "be" for a subject pronoun ("" for a noun subject, singular).
Text Be_Form(TextView subject, bool past, bool plural) {
    if (subject == U"I"sv || subject == U"i"sv) return past ? U"was" : U"am";
    if (plural || InList(subject, U" you we they ")) return past ? U"were" : U"are";
    return past ? U"was" : U"is";
}

// The auxiliary itself asks the question: the verb and the subject of the
// phrase ("do you" with "be" is "are you", "do we" with "can" "can we").
void Own_Auxiliary_Question(bool past) {
    const size_t blank = Find_Char(PendingWord, U' ');
    const Text subject = blank == Text::npos ? Text() : PendingWord.substr(blank + 1);
    const bool plural = PendingWord == U"do"sv || PendingWord == U"did"sv;
    Text verb = LCase(T(0));
    if (InList(verb, U" be is am are was were "))
        verb = Be_Form(subject, past || InList(verb, U" was were "), plural);
    T(0) = subject.empty() ? verb : verb + U" " + subject;
    PendingWord.clear();
    WordClass = 9;
}

// The found verb in the slot, when it is "be" or a modal, in the tense and
// number of the auxiliary that the rule would have given it.
bool Own_Auxiliary_Verb(TextView auxiliary) {
    if (!Is_Own_Auxiliary(T(0))) return false;
    const Text verb = LCase(T(0));
    if (InList(verb, U" be is am are was were "))
        T(0) = Be_Form(U"", auxiliary == U"did"sv || InList(verb, U" was were "), auxiliary == U"do"sv);
    Tense = 0;
    WordClass = 89;
    return true;
}

// A verb form that the dictionary holds as an English simple past ("kävi":
// went): the base form, asked with "did". False when it is no such form.
bool Irregular_Past_To_Base() {
    const long at = Irregular_Past_At(T(0));
    if (at <= 0) return false;
    const Text& list = IrregularVerbs;
    const long star = InStrRev(list, U"*", at);
    if (star <= 0) return false;
    T(0) = Mid(list, star + 1, at - star - 1);
    return !T(0).empty();
}

// A hit on a stem in -i that is the past: a past tense mark, or a strong
// verb's past that the dictionary gives whole ("näki": saw), which becomes
// the base form. The tense mark is taken off: "did" says it.
bool Past_Stem_To_Base() {
    if (!Hit() || !W_Ends(U"i")) return false;
    if (Tense != 1 && !(Tense == 0 && Irregular_Past_To_Base())) return false;
    Tense = 0;
    return true;
}

// A stem probe's hit, which must be a verb.
bool Verb_Stem_Found() {
    return Accept_Class(3);
}

constexpr EndingGate kFixedWordsAndHeldVerbsLateEndings{
    {U" siko sikö ", U" eeko eekö ", U" lko lkö ", U" tteliko ttelikö ", U" sivatko sivätkö ",
     U" oiko öikö "},
    {{5, U" neeko neekö "}, {5, U" vatko vätkö "}}};

bool Fixed_Words_And_Held_Verbs() {
    if (LookupWord == U"tuliko"sv) {
        Emit(U"did");
        PendingPhrase = U"come";
        WordClass = 8;
        return true;
    }
    if (Tail_In(4, U" eeko eekö ") && Probe(3, U"a") && Accept_Class(3)) return Defer_Verb(U"does");
    // The stem of the third person is the imperative, which has a line of
    // its own ("tuleeko": tule, come), read before the stem probes below
    // land on a noun of like spelling (tulta: fire).
    if (Tail_In(4, U" eeko eekö ") && Probe(3) && Accept_Class(3)) {
        // The subject after "does" is no object ("Tuleeko hän": does he come).
        Defer_Verb(U"does");
        WordClass = 89;
        return true;
    }
    if (Tail_In(4, U" oiko öikö ") && Probe(4, U"aa") && Accept_Class(3)) return Defer_Verb(U"did");
    if (Contains(U" lämpeneekö ", LookupWord)) {
        Emit(U"get warm");
        WordClass = 3;
        DeferredVerb = U"get warm";
        T(0) = U"do";
        return true;
    }
    if (!Gate_Open(kFixedWordsAndHeldVerbsLateEndings)) return false;
    if (Tail_Inside(5, U" neeko neekö ") && Probe(4, U"taa") && Accept_Class(3)) return Defer_Verb(U"do");
    if (Tail_Inside(5, U" vatko vätkö ")) {
        if (Len(LookupWord) > 10) Probe(8, U"vita");
        if ((Hit() || Probes({{5, U"da"}, {5, U"a"}, {5, U""}})) && Accept_Class(3)) {
            // "näkivätkö he": did they see.
            const Text stem = LookupWord;
            LookupWord = Left(stem, Len(stem) - 5);
            const bool past = Past_Stem_To_Base();
            LookupWord = stem;
            if (past) return Hold_Verb(U"did");
            return Defer_Verb(U"do");
        }
    }
    if (Tail_In(4, U" siko sikö ")) {
        bool found = Probes({{4, U"ata"}, {4, U"ta"}}) && Accept_Class(3);
        if (found || (Probe(3, U"ta") && Accept_Class(3))) return Hold_Verb(U"did");
    }
    if (Tail_In(4, U" eeko eekö ") && Probes({{4, U"ta"}, {4, U"taa"}}) && Accept_Class(3)) {
        WordClass = 3;
        Past_Form(2);
        WordClass = 8;
        return Hold_Verb(U"have");
    }
    if (Tail_In(3, U" lko lkö ") && Probe(2, U"la") && Accept_Class(3)) return Hold_Verb(U"does");
    if (Tail_In(7, U" tteliko ttelikö ") && Probe(6, U"ella") && Accept_Class(3)) return Hold_Verb(U"did");
    if (Tail_In(7, U" sivatko sivätkö ") && Probes({{7, U"ata"}, {7, U"ta"}, {7, U"taa"}}) && Accept_Class(3))
        return Hold_Verb(U"did");
    if (Tail_In(4, U" oiko öikö ") && Probe(4, U"ata")) return Hold_Verb(U"does");
    if (Tail_In(4, U" eeko eekö ") && Probe(4, U"la")) return Hold_Verb(U"does");
    return false;
}

// The conditional with a person ending ("tekisinkö": would I do); a
// Finnish subject pronoun after it is taken with the word.
bool Conditional_With_Person() {
    long cut = 0;
    TextView phrase;
    if (Tail_In(6, U" isinko isinkö ")) {
        cut = 6;
        phrase = U"would i";
    } else if (Tail_In(6, U" isitko isitkö ")) {
        cut = 6;
        phrase = U"would you";
    } else if (Tail_In(8, U" isimmeko isimmekö ")) {
        cut = 8;
        phrase = U"would we";
    }
    if (cut == 0) return false;
    if (!Probes({{cut, U"a"}, {cut, U"ea"}, {cut + 1, U"yöda"}, {cut + 1, U"ta"}})) return false;
    if (InList(S(2), U" sinä minä me ")) SourceIndex += 2;
    PendingWord = Text(phrase);
    return true;
}

constexpr EndingGate kMoreHeldVerbsAndModalsEndings{{U" kaako kääkö ", U" uuko yykö ", U" itko itkö ",
                                                     U" inko inkö ", U" peneeko peneekö ", U" immeko immekö ",
                                                     U" aako ", U" vatko vätkö ", U" ivatko ivätkö ",
                                                     U" uuko ", U" saako ", U" pitääkö "}};

bool More_Held_Verbs_And_Modals() {
    if (!Gate_Open(kMoreHeldVerbsAndModalsEndings)) return false;
    if (Tail_In(5, U" kaako kääkö ") && Probe(5, U"ata")) return Hold_Verb(U"does");
    if (Tail_In(4, U" uuko yykö ") && Probe(3, U"a")) return Hold_Verb(U"do");
    if (Tail_In(4, U" itko itkö ") && Probes({{4, U"taa"}, {4, U"kea"}, {4, U"ata"}}))
        return Prefix_Question(U"did you ");
    if (Tail_In(4, U" inko inkö ") && Probes({{4, U"taa"}, {4, U"kea"}})) return Prefix_Question(U"did i ");
    if (Tail_In(7, U" peneeko peneekö ") && Probe(7, U"ventaa")) {
        Hold_Verb(U"does");
        WordClass = 8;
        return true;
    }
    if (Tail_In(6, U" immeko immekö ") && Probes({{6, U"taa"}, {6, U"kea"}}))
        return Prefix_Question(U"did we ");
    if (W_Ends(U"aako") && Probe(3) && Accept_Class(3)) return Hold_Verb(U"does");
    if (Tail_In(5, U" vatko vätkö ") && Probes({{5, U"a"}, {5, U"ta"}}) && Accept(WordClass >= 3))
        return Hold_Verb(U"does");
    if (Tail_In(6, U" ivatko ivätkö ") && Probes({{6, U"aa"}, {6, U"ta"}}) && Accept(WordClass >= 3))
        return Hold_Verb(U"did");
    if (W_Ends(U"uuko") && Probe(3, U"a") && Accept(WordClass >= 3)) return Hold_Verb(U"does");
    if (LookupWord == U"saako"sv) {
        // "Saako täällä uida?": with no subject, "one" asks it, and the
        // infinitive comes before the adverb of place or time ("can one swim
        // here").
        if (S(1) == U" "sv && S(3) == U" "sv &&
            In_List_Lower(S(2), U" täällä siellä tässä tuolla nyt tänään ") &&
            (Ends_With(S(4), U"a") || Ends_With(S(4), U"ä"))) {
            std::swap(S(2), S(4));
            Emit(U"can one");
            WordClass = 89;
            return true;
        }
        // "Saako hän tulla?": a subject pronoun and an infinitive after it
        // ask "can he come"; the pronoun is taken into the question word.
        if (S(1) == U" "sv && S(3) == U" "sv && (Ends_With(S(4), U"a") || Ends_With(S(4), U"ä"))) {
            static constexpr struct {
                TextView finnish, english;
            } kSubjects[] = {{U"hän", U"he"}, {U"se", U"it"}};
            for (const auto& subject : kSubjects)
                if (LCase(S(2)) == subject.finnish) {
                    Emit(U"can " + Text(subject.english));
                    WordClass = 89;
                    SourceIndex += 2;
                    return true;
                }
        }
        Emit(U"can");
        WordClass = 3;
        return true;
    }
    if (LookupWord == U"pitääkö"sv) {
        Emit(U"should");
        WordClass = 8;
        return true;
    }
    return false;
}

bool Stem_Table_Questions() {
    if (Tail_In(6, U" tiinko tiinkö ")) {
        Try_Verb_Stem(6, 2, U"");
        if (Verb_Stem_Found()) {
            Past_Form(2);
            Tense = 0;
            Hold_Verb(U"was");
            PendingWord.clear();
            WordClass = 8;
            return true;
        }
    }
    if (Tail_In(6, U" taanko täänkö däänkö daanko laanko läänkö ")) {
        Try_Verb_Stem(6, 5, U"iin");
        if (!Hit()) Try_Verb_Stem(6, 5, U"tiin");
        if (!Hit()) Try_Verb_Stem(6, 5, U"tettiin");
        if (Verb_Stem_Found()) {
            Prefix_T(U"do we ");
            PendingWord.clear();
            WordClass = 8;
            return true;
        }
    }
    if (Tail_In(6, U" isitko isitkö ")) {
        Try_Verb_Stem(3, 3, U"");
        if (Verb_Stem_Found()) return Prefix_Question(U"would you ");
    }
    if (Tail_In(6, U" isinko isinkö ")) {
        Try_Verb_Stem(3, 3, U"");
        if (Verb_Stem_Found()) return Prefix_Question(U"would I ");
    }
    if (Tail_In(5, U" isiko isikö ")) {
        Try_Verb_Stem(3, 2, U"");
        if (Verb_Stem_Found()) {
            Hold_Verb(U"would");
            WordClass = 16;
            return true;
        }
    }
    if ((W_Ends(U"aako") || W_Ends(U"ääkö")) && Probe(2) &&
        Accept(Last_Code() != U"77"sv && WordClass == 3)) {
        Hold_Verb(InList(S(2), U" se hän ") ? U"does" : U"do");
        WordClass = 3;
        return true;
    }
    auto conditional_plural = [](long cut) {
        if (!Probe(cut, U"ea")) Try_Verb_Stem(1, cut, U"");
        if (!Accept_Class(3)) return false;
        Hold_Verb(U"would");
        WordClass = 62;
        return true;
    };
    if ((W_Ends(U"isivatko") || W_Ends(U"isivätkö")) && conditional_plural(8)) return true;
    if ((W_Ends(U"isiinko") || W_Ends(U"isiinkö")) && conditional_plural(7)) return true;
    if (W_Ends(U"vatko") || W_Ends(U"vätkö")) {
        if (Probe(5, U"a") && Accept_Class(3)) {
            Defer_Verb(U"do");
            WordClass = 8;
            return true;
        }
        Try_Verb_Stem(1, 5, U"");
        if (Verb_Stem_Found()) {
            Hold_Verb(U"do");
            WordClass = 62;
            return true;
        }
    }
    return false;
}

// The person endings of the question-phrase table, five-letter endings first.
struct QuestionPhrase {
    TextView ending;
    TextView phrase;
};
constexpr QuestionPhrase kQuestionPhrases[] = {
    {U"vatko", U"do"},     {U"tko", U"do you"},   {U"tkö", U"do you"},  {U"nko", U"do I"},
    {U"nkö", U"do I"},     {U"mmeko", U"do we"},  {U"mmekö", U"do we"}, {U"vätkö", U"do they"},
    {U"tteko", U"do you"}, {U"ttekö", U"do you"},
};

const QuestionPhrase* Find_Question_Phrase(TextView ending) {
    for (const QuestionPhrase& row : kQuestionPhrases)
        if (row.ending == ending) return &row;
    return nullptr;
}

// The Finnish subject pronoun after the verb is said by the phrase already.
void Drop_Repeated_Subject() {
    struct SubjectPair {
        TextView english;
        TextView finnish;
    };
    static constexpr SubjectPair kPairs[] = {
        {U" I", U"minä"}, {U" you", U"sinä"}, {U" we", U"me"}, {U" they", U"he"}, {U" they", U"ne"},
    };
    Text next = LCase(S(2));
    for (const SubjectPair& pair : kPairs) {
        if (Ends_With(PendingWord, pair.english) && next == pair.finnish) {
            S(2).clear();
            return;
        }
    }
}

// A person form that the dictionary holds whole before the clitic ("söit":
// you ate, "kävin": I went): the question asks with "did" and the verb's base
// for a past the word tables know, with "do" for a present ("söitkö": did
// you eat). `phrase` is the table's "do" and subject. True when the word was
// handled; otherwise nothing is left of the probe.
bool Whole_Person_Form(const Text& entry_word, TextView phrase) {
    const Text subject = Text(phrase.substr(Find_Char(phrase, U' ') + 1));
    LookupWord = Left(entry_word, Len(entry_word) - 2);
    const bool hit = Probe(0) && WordClass == 9;
    LookupWord = entry_word;
    if (!hit || !Starts_With_Lower(T(0), LCase(subject) + U" ")) {
        if (Hit()) Withdraw();
        return false;
    }
    const Text verb = Mid(T(0), Len(subject) + 2);
    if (verb.empty() || Contains(verb, U" ") || Is_Own_Auxiliary(verb) || Ends_With(verb, U"ed")) {
        Withdraw();
        return false;
    }
    T(0) = verb;
    const bool past = Irregular_Past_To_Base();
    T(0) = Text(past ? U"did " : U"do ") + subject + U" " + T(0);
    Tense = 0;
    WordClass = 8;
    PendingWord.clear();
    PluralSubject = 1;
    return true;
}

// The question-phrase table ("puhutteko": do you speak). True when the
// word was handled.
bool Question_Phrase(const Text& entry_word) {
    WordStartTargetPos = TargetIndex;
    long cut = 5;
    const QuestionPhrase* row = Find_Question_Phrase(Tail(5));
    if (!row) {
        cut = 3;
        row = Find_Question_Phrase(Tail(3));
    }
    if (!row) return false;
    PendingWord = Text(row->phrase);

    if (cut == 5) {
        if (!Probe(5, U"a")) Try_Verb_Stem(1, 5, U"");
        if (!Hit()) Try_Verb_Stem(2, 5, U"");
    } else {
        Try_Verb_Stem(1, 3, U"");
        if (!Hit()) Try_Verb_Stem(2, 3, U"");
    }
    LookupWord = Left(entry_word, Len(entry_word) - cut);
    if (!Hit()) Probes({{0, U"a"}, {0, U""}, {4, U"ella"}});

    // "lukisitteko": would you read.
    if (W_Ends(U"isi") && !Hit() && Probes({{3, U"a"}, {3, U"ea"}})) {
        size_t blank = Find_Char(PendingWord, U' ');
        PendingWord = U"would " + (blank == Text::npos ? PendingWord : PendingWord.substr(blank + 1));
        return true;
    }
    // A person form in the past that the dictionary gives as the English
    // past ("kävitkö": did you go).
    const bool past_form = Hit() && Tense == 0 && WordClass == 3 && W_Ends(U"i") && !Is_Own_Auxiliary(T(0)) &&
                           Irregular_Past_To_Base();
    if (Hit() && (Tense == 1 || past_form)) {
        Tense = 0;
        PendingWord = U"did" + Mid(PendingWord, 3);
    }
    if (WordClass != 3) {
        Withdraw();
        PendingWord.clear();
    }
    // Only a verb found here takes the phrase; without one the slot before
    // the word and the next source word are left alone.
    if (!Hit()) return false;
    Drop_Repeated_Subject();
    if (!PendingWord.empty() && Is_Own_Auxiliary(T(0))) {
        Own_Auxiliary_Question(Starts_With(PendingWord, U"did"));
        PluralSubject = 1;
        return true;
    }
    if (!PendingWord.empty()) {
        Prefix_T(PendingWord + U" ");
        PendingWord.clear();
        WordClass = 8;
    }
    PluralSubject = 1;
    return true;
}

// The past of a verb whose stem of one syllable ends in a long vowel pair
// changes the pair ("söi": syödä, eat; "joi": juoda, drink; "vei": viedä,
// take; "toivat": tuoda, bring): the infinitive is found from the past, with
// or without the plural ending, as a verb and nothing else.
bool Vowel_Change_Past() {
    const Text past = LookupWord;
    if (W_Ends(U"ivat") || W_Ends(U"ivät")) LookupWord.resize(LookupWord.size() - 3);
    static constexpr TextView kPairs[][2] = {{U"öi", U"yödä"}, {U"oi", U"uoda"}, {U"ei", U"iedä"}};
    bool found = false;
    if (Len(LookupWord) == 3 && !Is_Vowel(LookupWord[0])) {
        for (const auto& pair : kPairs)
            if (!found && W_Ends(pair[0]) && Probe(2, pair[1]) && Accept_Class(3)) found = true;
    }
    LookupWord = past;
    return found;
}

// The verb before the clitic, found by its own probes.
void Verb_Before_Clitic(const Text& entry_word) {
    LookupWord = entry_word;
    TargetIndex = WordStartTargetPos;
    LookupFound = 0;
    if (!(W_Ends(U"ko") || W_Ends(U"kö"))) return;
    const Text with_clitic = LookupWord;
    LookupWord.resize(LookupWord.size() - 2);

    TextView person;
    if (W_Ends(U"isin")) {
        LookupWord.resize(LookupWord.size() - 1);
        person = U"I";
    } else if (W_Ends(U"isit")) {
        LookupWord.resize(LookupWord.size() - 1);
        person = U"you";
    } else if (W_Ends(U"isimme")) {
        LookupWord.resize(LookupWord.size() - 3);
        person = U"we";
    } else if (W_Ends(U"isivat") || W_Ends(U"isivät")) {
        LookupWord.resize(LookupWord.size() - 3);
        person = U"they";
    }

    // The conditional: "would he ...". The subject goes into the slot only
    // when a verb was found there; "would" is then said once.
    if (W_Ends(U"isi") && Probes({{3, U"a"}, {2, U"a"}, {3, U"la"}})) {
        PendingWord = U"would";
        if (S(2) == U"hän"sv || S(2) == U"se"sv) {
            Prefix_T(U"would " + Text(S(2) == U"hän"sv ? U"he" : U"it") + U" ");
            PendingWord.clear();
            SourceIndex += 2;
            WordClass = 8;
            return;
        }
        if (!person.empty()) {
            Prefix_T(U"would " + Text(person) + U" ");
            PendingWord.clear();
            WordClass = 6;
            return;
        }
    }

    if (W_Ends(U"teli") && !Hit() && Probe(4, U"ella")) Tense = 1;
    if (!Hit() && Vowel_Change_Past()) {
        Tense = 0;
        Hold_Verb(U"did");
        WordClass = 89;
        PluralSubject = 1;
        return;
    }
    if (LookupWord == U"puuttuu"sv && !Hit()) {
        Emit(U"lack");
        WordClass = 3;
    }
    if (!Hit()) Probe(0);
    if (W_Ends(U"ii") && !Hit()) Probe(1, U"a");
    if (!Hit()) {
        Try_Verb_Stem(2, 0, U"");
        if (!Hit()) Try_Verb_Stem(1, 0, U"");
        if (Hit()) {
            Hold_Verb(U"do");
            if (Tense > 0) {
                T(0) = U"did";
                Tense = 0;
            }
            return;
        }
    }
    if (!Hit()) Try_Verb_Stem(1, 1, U"");
    if (Tail_In(2, U" aa ee ii oo uu yy öö ää ") && !Hit()) LookupWord.pop_back();
    if (!Hit()) Probes({{0, U"a"}, {0, U"da"}, {2, U""}});
    if (Hit() && WordClass != 3) Withdraw();
    if (!Hit()) Probe(0, U"a");

    // "be" and the modals ask the question themselves ("onko": is).
    if (Hit() && PendingWord.empty() && Is_Own_Auxiliary(T(0))) {
        if (Tense == 1) Past_Form(1);
        Tense = 0;
        WordClass = 89;
        return;
    }
    // The past asks with "did" and the verb's base form, held back to follow
    // the subject like the present ("näkikö hän": did he see, "ostiko hän":
    // did he buy); the dictionary gives a strong verb's past whole (näki: saw).
    if (PendingWord.empty() && (Past_Stem_To_Base() || (Hit() && Tense == 1))) {
        Tense = 0;
        Hold_Verb(U"did");
        PluralSubject = 1;
        return;
    }
    if (PendingWord.empty() && Hit() && Tense == 0) PendingWord = U"does";
    if (Hit()) {
        DeferredVerb = T(0);
        T(0) = PendingWord;
        PendingWord.clear();
        WordClass = 89;
        PluralSubject = 1;
        return;
    }
    LookupWord = with_clitic;
}

// A person form held whole before the clitic is read before any stem probe,
// which could land on a word of like spelling ("näitkö": näätä, marten).
bool Whole_Person_Question(const Text& entry_word) {
    const QuestionPhrase* row = Find_Question_Phrase(Tail(5));
    if (!row) row = Find_Question_Phrase(Tail(3));
    if (!row || !Contains(row->phrase, U" ") || !Whole_Person_Form(entry_word, row->phrase)) return false;
    PendingWord = Text(row->phrase);
    Drop_Repeated_Subject();
    PendingWord.clear();
    return true;
}

}  // namespace

void Fi_Analyse_Ko_Question() {
    if (Contains(LookupWord, U" ")) return;
    const Text entry_word = LookupWord;
    if (Whole_Person_Question(entry_word)) return;
    if (Fixed_Words_And_Held_Verbs()) return;
    if (Conditional_With_Person()) return;
    if (More_Held_Verbs_And_Modals()) return;
    if (Stem_Table_Questions()) return;

    if (Question_Phrase(entry_word)) return;
    Verb_Before_Clitic(entry_word);
}

}  // namespace quorva
