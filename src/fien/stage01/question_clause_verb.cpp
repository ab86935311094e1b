// The verb of a question that opens with a question word ("Missä sinä
// asut?") or with the negative verb's question form ("Eikö hän voi tulla?").
// English asks with an auxiliary in front of the subject: "do", "does" or
// "did" and the base form for a full verb, the verb itself for "be" and the
// modals ("Where do you live?", "Where did he go?", "Where is he?", "What can
// you do?"). A negation goes with the auxiliary ("Why didn't you come?",
// "Can't he come?"). Where the question word is itself the subject ("Kuka
// tuli?") the verb keeps its place and its form: "Who came?".
//
// The block reads the clause in front of the verb: the opening word, then at
// most a subject (a pronoun or one noun) and a negative verb, each a word of
// its own. Anything else in between leaves the verb to the other rules.
#include "dictionary/listed_past.h"
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Question words that are not the subject of their clause: the verb after
// them takes the auxiliary.
constexpr Short_List kQuestionWords(
    U" missä mistä mihin minne miksi milloin mitä miten kuinka ketä kenet kenelle keneltä keneen ");
// Question words that ask with the noun after them ("minkä kirjan": which
// book, "kenen kirja": whose book); the noun is part of the question phrase
// and the auxiliary goes after it.
constexpr Short_List kNounQuestionWords(U" minkä kenen millaisen millaista mitkä kumman ");
// Question words that are the subject: the verb follows as it stands.
constexpr Short_List kSubjectQuestionWords(U" kuka ketkä ");
// The English a question word must have become for the clause to be read.
constexpr Short_List kEnglishQuestionWords(U" what where when why how whom who which whose ");

// The English auxiliaries and modals that ask by themselves.
constexpr Short_List kBeForms(U" is are am was were ");
constexpr Short_List kOwnAuxiliaries(
    U" be is are am was were can could may might must should would will shall ");

struct Person {
    TextView finnish;
    TextView subject;  // the English subject it gives
    int number;        // 3 for the third singular, 1 otherwise
};

constexpr Person kSubjectPronouns[] = {
    {U"minä", U"I", 1},     {U"sinä", U"you", 1},  {U"hän", U"he", 3},    {U"se", U"it", 3},
    {U"me", U"we", 1},      {U"te", U"you", 1},    {U"he", U"they", 1},   {U"ne", U"they", 1},
    {U"mä", U"I", 1},       {U"sä", U"you", 1},    {U"tämä", U"this", 3}, {U"tuo", U"that", 3},
    {U"nämä", U"these", 1}, {U"nuo", U"those", 1},
};

// The negative verb, plain or as a question ("eikö"): the person it carries.
constexpr Person kNegativeVerbs[] = {
    {U"en", U"I", 1},     {U"et", U"you", 1},     {U"ei", U"", 3},        {U"emme", U"we", 1},
    {U"ette", U"you", 1}, {U"eivät", U"they", 1}, {U"enkö", U"I", 1},     {U"etkö", U"you", 1},
    {U"eikö", U"", 3},    {U"emmekö", U"we", 1},  {U"ettekö", U"you", 1}, {U"eivätkö", U"they", 1},
};

const Person* Find_Person(const Person* rows, size_t count, TextView word) {
    for (size_t i = 0; i < count; ++i)
        if (word == rows[i].finnish) return &rows[i];
    return nullptr;
}

// The base form of an English simple past that the dictionary gives whole
// ("went": go, "did": do); empty when the table does not know it.
Text Base_Of_Irregular_Past(TextView past) {
    const Text& table = IrregularVerbs.str();
    const long at = InStr(table, U"#" + Text(past) + U",");
    if (at == 0) return Text();
    const long star = InStrRev(table, U"*", at);
    if (star == 0) return Text();
    return Mid(table, star + 1, at - star - 1);
}

// "be", a modal, and their negations and tenses as English asks with them.
Text Be_Or_Modal(TextView base, bool past, bool negated, TextView subject, int number) {
    Text verb;
    if (base == U"be"sv || base == U"is"sv || base == U"are"sv || base == U"am"sv) {
        if (past)
            verb = (number == 3 || subject == U"I"sv) ? U"was" : U"were";
        else
            verb = subject == U"I"sv ? U"am" : (number == 3 ? U"is" : U"are");
    } else if (base == U"was"sv || base == U"were"sv) {
        verb = Text(base);
    } else if (past && base == U"can"sv) {
        verb = U"could";
    } else {
        verb = Text(base);
    }
    if (!negated) return verb;
    if (verb == U"am"sv) return U"aren't";  // "Aren't I late?"
    if (verb == U"can"sv) return U"can't";
    if (verb == U"will"sv) return U"won't";
    if (verb == U"shall"sv) return U"shan't";
    return verb + U"n't";
}

// "Eikö se ole hyvä?": the negative verb's question form and "ole" come as
// one token ("is not"), the subject pronoun after it. English asks "Isn't it
// good?": the verb and the subject go together into the subject's slot.
bool Negated_Be_Question_Subject() {
    if (TargetIndex != 3 || SourceIndex != 3 || !Is_Word(SourceWords[2], U" "sv)) return false;
    if (!Is_Word(SourceWords[SourceCount], U"?"sv)) return false;
    const Text opening = LCase(SourceWords[1]);
    const long blank = InStr(opening, U" ");
    if (blank == 0 || Mid(opening, blank + 1) != U"ole"sv) return false;
    const Person* negative = Find_Person(kNegativeVerbs, std::size(kNegativeVerbs), Left(opening, blank - 1));
    if (negative == nullptr || !Ends_With(opening.substr(0, blank - 1), U"kö")) return false;
    const Person* person = Find_Person(kSubjectPronouns, std::size(kSubjectPronouns), LCase(SourceWord));
    if (person == nullptr) return false;
    const Text made = Trim(T(0));
    const Text subject = In_Short_List_Lower(made, U" you he she it we they ") ? made : Text(person->subject);
    T(0) = Be_Or_Modal(U"be", false, true, subject, person->number) + U" " + subject;
    Upper_Char(T(0), 1);
    TargetWords[1].clear();
    Set_Code_At(1, U"88");
    WordClass = 3;
    return Complete(U"88");
}

// "Miksi en voi tulla?": the negative verb and "ole" or a modal come as one
// token ("en voi": "cannot", "en ole": "I am not") right after the question
// word. English asks "Why can't I come?", "Why aren't I home?".
bool Joined_Negation_After_Question_Word() {
    if (TargetIndex != 3 || SourceIndex != 3 || !Is_Word(SourceWords[2], U" "sv)) return false;
    if (!Is_Word(SourceWords[SourceCount], U"?"sv)) return false;
    const Text word = LCase(SourceWord);
    const long blank = InStr(word, U" ");
    if (blank == 0 || !In_Short_List(LCase(SourceWords[1]), kQuestionWords)) return false;
    const Person* negative = Find_Person(kNegativeVerbs, std::size(kNegativeVerbs), Left(word, blank - 1));
    if (negative == nullptr || negative->subject.empty() || Ends_With(Left(word, blank - 1), U"kö"))
        return false;
    Text english = LCase(Trim(T(0)));
    const Text own = LCase(Text(negative->subject));
    if (Starts_With(english, own + U" ")) english = Mid(english, Len(own) + 2);
    static constexpr TextView kNegated[][2] = {
        {U"cannot", U"can"}, {U"can not", U"can"}, {U"could not", U"could"}, {U"am not", U"be"},
        {U"is not", U"be"},  {U"are not", U"be"},  {U"was not", U"was"},     {U"were not", U"was"},
    };
    Text base;
    for (const auto& row : kNegated)
        if (english == row[0]) base = Text(row[1]);
    if (base.empty()) return false;
    const bool past = base == U"was"sv;
    T(0) = Be_Or_Modal(past ? U"be" : base, past, true, negative->subject, negative->number) + U" " +
           Text(negative->subject);
    TargetWords[1] = Trim(TargetWords[1]);
    Set_Code_At(1, U"88");
    WordClass = 3;
    Tense = 0;
    return Complete(U"88");
}

}  // namespace

bool Question_Clause_Verb() {
    if (Negated_Be_Question_Subject()) return true;
    if (Joined_Negation_After_Question_Word()) return true;
    // "on" comes to the rules as it is written; it is "is" to the clause.
    const bool plain_on = WordClass == 90 && Lower_Is(T(0), U"on"sv);
    if (WordClass != 3 && WordClass != 9 && !plain_on && !(WordClass == 8 && In_Short_List(T(0), kBeForms)))
        return false;
    if (SourceIndex < 3 || SourceCount < 4) return false;
    // "sinä olet" read as one word "you are": the pronoun's slot is taken.
    const bool joined_subject = SourceIndex == 5 && TargetIndex == 3 && WordClass == 9;
    if (!joined_subject && SourceIndex != TargetIndex) return false;
    if (!Is_Word(SourceWords[SourceCount], U"?"sv)) return false;
    const Text opening = LCase(SourceWords[1]);
    // The last slot of the question phrase: the question word, or the noun
    // that it asks with.
    long phrase_end = 1;
    if (SourceIndex >= 5 && In_Short_List(opening, kNounQuestionWords) && Is_Word(SourceWords[2], U" "sv) &&
        CodeAt(3) == U"01"sv && !Trim(TargetWords[3]).empty() && !Has_Blank(Trim(TargetWords[3])))
        phrase_end = 3;
    const bool question_word = In_Short_List(opening, kQuestionWords) || phrase_end > 1;
    const bool subject_word = In_Short_List(opening, kSubjectQuestionWords);
    const Person* negative_opening = Find_Person(kNegativeVerbs, std::size(kNegativeVerbs), opening);
    if (!question_word && !subject_word && (negative_opening == nullptr || !Ends_With(opening, U"kö")))
        return false;
    if (question_word || subject_word) {
        const Text english = LCase(Trim(TargetWords[1]));
        const long blank = InStrRev(english, U" ");
        if (!In_Short_List(blank > 0 ? Mid(english, blank + 1) : english, kEnglishQuestionWords))
            return false;
    }

    // The words between the opening and the verb.
    long subject_slot = 0, negation_slot = 0;
    const Person* person = nullptr;
    const Person* negative = negative_opening;
    bool noun_subject = false;
    // "tämä bussi": the demonstrative before the noun subject.
    long determiner_slot = 0;
    const Person* determiner = nullptr;
    bool perfect = false;
    if (joined_subject) {
        if (!Is_Word(SourceWords[2], U" "sv) || !Is_Word(SourceWords[4], U" "sv)) return false;
        person = Find_Person(kSubjectPronouns, std::size(kSubjectPronouns), LCase(SourceWords[3]));
        if (person == nullptr || !question_word) return false;
    }
    for (long k = phrase_end + 1; k < SourceIndex && !joined_subject; k += 2) {
        if (!Is_Word(SourceWords[k], U" "sv)) return false;
        if (k + 1 == SourceIndex) break;
        const Text word = LCase(SourceWords[k + 1]);
        // "et ole" as one word before a past participle: the negated perfect.
        if (const long blank = InStr(word, U" "); blank > 0 && negative == nullptr &&
                                                  Mid(word, blank + 1) == U"ole"sv && Tense == 2 &&
                                                  k + 3 == SourceIndex) {
            negative = Find_Person(kNegativeVerbs, std::size(kNegativeVerbs), Left(word, blank - 1));
            if (negative == nullptr) return false;
            negation_slot = k + 1;
            perfect = true;
            continue;
        }
        if (const Person* p = Find_Person(kNegativeVerbs, std::size(kNegativeVerbs), word);
            p != nullptr && negative == nullptr && !Ends_With(word, U"kö")) {
            negative = p;
            negation_slot = k + 1;
        } else if (const Person* q = Find_Person(kSubjectPronouns, std::size(kSubjectPronouns), word);
                   q != nullptr && subject_slot == 0) {
            person = q;
            subject_slot = k + 1;
        } else if ((subject_slot == 0 || (subject_slot == k - 1 && person != nullptr &&
                                          In_Short_List(person->finnish, U" tämä tuo nämä nuo "))) &&
                   CodeAt(k + 1) == U"01"sv && !Has_Blank(Trim(TargetWords[k + 1])) &&
                   !Trim(TargetWords[k + 1]).empty()) {
            if (subject_slot > 0) {
                determiner_slot = subject_slot;
                determiner = person;
                person = nullptr;
            }
            subject_slot = k + 1;
            noun_subject = true;
        } else {
            return false;
        }
    }
    if (subject_word) {
        // "Kuka tuli?", "Ketkä tulivat?": the question word is the subject
        // and the verb right after it is its past. The present is left to
        // the rules, which give it its ending ("Who comes?").
        if (SourceIndex != 3 || negative != nullptr || WordClass != 3 || !PendingWord.empty()) return false;
        const Text verb = Trim(T(0));
        if (Has_Blank(verb) || verb.empty()) return false;
        if (Tense == 1) {
            Make_Past_Form();
        } else if (!Is_Listed_Past(SourceWord, verb) &&
                   !(Irregular_Past_At(LCase(verb)) > 0 && Irregular_Base_At(LCase(verb)) == 0)) {
            return false;
        }
        if (Lower_Is(Trim(TargetWords[1]), U"whom"sv)) TargetWords[1] = U"Who";
        Tense = 1;
        return Complete(U"03");
    }

    // The English subject and its number.
    Text subject;
    int number = 3;
    if (person != nullptr && subject_slot == 0) {
        subject = Text(person->subject);
        number = person->number;
    } else if (person != nullptr) {
        const Text made = Trim(TargetWords[subject_slot]);
        subject = In_Short_List_Lower(made, U" i you he she it we they this that these those ")
                      ? made
                      : Text(person->subject);
        if (subject == U"i"sv) subject = U"I";
        number = person->number;
    } else if (noun_subject) {
        subject = Trim(TargetWords[subject_slot]);
        const Text source = SourceWords[subject_slot];
        if (Ends_With(source, U"t")) number = 1;
        if (determiner != nullptr) {
            subject = Text(determiner->subject) + U" " + subject;
            number = determiner->number;
        } else if (!Capital_Proof(source)) {
            subject = U"the " + subject;
        }
    } else if (negative != nullptr && !negative->subject.empty()) {
        subject = Text(negative->subject);
        number = negative->number;
    } else if (In_Short_List_Lower(PendingWord, U" i you we they he she it ")) {
        subject = PendingWord == U"i"sv ? Text(U"I") : PendingWord;
        number = In_Short_List_Lower(PendingWord, U" he she it ") ? 3 : 1;
    } else if (const long blank = InStr(T(0), U" ");
               WordClass == 9 && blank > 0 && negative == nullptr &&
               In_Short_List(Left(T(0), blank - 1), U" I you we they ")) {
        // "olit" read whole as "you were": the person of the ending.
        subject = Left(T(0), blank - 1);
        number = 1;
    } else {
        return false;
    }
    if (negative != nullptr && person == nullptr && !noun_subject && !negative->subject.empty())
        number = negative->number;

    // The verb: its English base form and whether it is past.
    Text verb = plain_on ? Text(U"is") : Trim(T(0));
    if (WordClass == 9) {
        // "asut" read whole as "you live": the person is the subject's.
        const long blank = InStr(verb, U" ");
        if (blank == 0 || !Same_Lower(Left(verb, blank - 1), subject) || negative != nullptr) return false;
        verb = Mid(verb, blank + 1);
        if (verb.empty() || Has_Blank(verb)) return false;
    }
    if (verb.empty()) return false;
    const long blank = InStr(verb, U" ");
    const Text first = LCase(blank > 0 ? Left(verb, blank - 1) : verb);
    const Text rest = blank > 0 ? Mid(verb, blank) : Text();
    bool past = Tense == 1 || (negative != nullptr && Tense == 2);
    if (Tense == 2 && negative == nullptr) return false;
    Text base = first;
    // A past the dictionary gives whole ("tuli": came, "lähtivät": left).
    const bool whole_past =
        Is_Listed_Past(SourceWord, verb) || (Irregular_Past_At(first) > 0 && Irregular_Base_At(first) == 0);
    if (!past && whole_past) {
        base = Base_Of_Irregular_Past(first);
        if (base.empty()) return false;
        past = true;
    }
    if (negative == nullptr && !past && Ends_With(first, U"s") && !Ends_With(first, U"ss") &&
        !In_Short_List(first, kBeForms))
        return false;

    Text auxiliary;
    if (perfect) {
        // "Why haven't you eaten?": the participle after "have".
        if (Has_Blank(verb)) return false;
        Tense = 2;
        T(0) = verb;
        Make_Past_Form();
        base = Trim(T(0));
        auxiliary = number == 3 ? U"hasn't" : U"haven't";
    } else if (In_Short_List(base, kOwnAuxiliaries)) {
        auxiliary = Be_Or_Modal(base, past, negative != nullptr, subject, number);
        base = rest.empty() ? Text() : Mid(rest, 2);
    } else {
        if (Has_Blank(base)) return false;
        auxiliary = past ? U"did" : (number == 3 ? U"does" : U"do");
        if (negative != nullptr) auxiliary += U"n't";
        base += rest;
    }

    // The clause in its English order: the auxiliary before the subject.
    if (determiner_slot > 0) {
        TargetWords[determiner_slot].clear();
        Set_Code_At(determiner_slot, U"88");
    }
    if (negation_slot > 0) {
        TargetWords[negation_slot].clear();
        Set_Code_At(negation_slot, U"88");
    }
    if (!base.empty() && question_word)
        TargetWords[phrase_end] = Trim(TargetWords[phrase_end]) + U" " + auxiliary;
    if (!base.empty() && !question_word) {
        TargetWords[1] = auxiliary;
        Upper_Char(TargetWords[1], 1);
    }
    if (base.empty()) {
        // "be" or a modal alone: it goes with the subject in the verb's slot
        // ("can he"), where an infinitive after it finds it.
        if (subject_slot > 0) {
            TargetWords[subject_slot].clear();
            Set_Code_At(subject_slot, U"88");
        }
        T(0) = auxiliary + U" " + subject;
        if (!question_word) {
            TargetWords[1].clear();
            Upper_Char(T(0), 1);
        }
    } else if (subject_slot > 0) {
        TargetWords[subject_slot] = subject;
        Set_Code_At(subject_slot, U"29");
        T(0) = base;
    } else {
        T(0) = subject + U" " + base;
    }
    // The question word with its auxiliary is complete: no later rule takes
    // "to whom did" for a phrase to move behind the object.
    if (question_word) Set_Code_At(1, U"88");
    PendingWord.clear();
    Tense = 0;
    WordClass = 3;
    // "want" and the like take "to" before an infinitive; the auxiliaries do not.
    return Complete(In_Short_List(first, kOwnAuxiliaries) ? U"88" : U"03");
}

}  // namespace quorva
