// The words between a verb and its object. A person in the allative after a
// verb of giving, sending, showing, writing or telling is the indirect
// object when the verb's object follows it, said without "to", and a total
// object in the genitive form takes its article: "Hän antoi minulle kirjan"
// he gave me a book, "Kirjoitin hänelle kirjeen" I wrote him a letter ("her"
// keeps its "to", after the object: "gave a book to her"); a pronoun as the
// object goes first ("antoi minulle sen": gave it to me). A point of time
// right after the verb of the sentence's first clause, with the object after
// it, goes to the front, where English says it: "Ostin eilen uuden
// puhelimen" yesterday I bought a new telephone.
#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The English verbs that take a person as their indirect object, in the
// forms the verb's slot ends with.
constexpr RuleList kGivingVerbs =
    U" give gives gave given giving send sends sent sending show shows showed shown showing write writes "
    U"wrote written writing tell tells told telling bring brings brought bringing sell sells sold selling "
    U"hand hands handed teach teaches taught offer offers offered lend lends lent pay pays paid "
    U"buy buys bought read reads promise promises promised ";

// The words after which the object's phrase has ended.
constexpr RuleList kAfterObject = U" ja mutta tai eilen tänään huomenna illalla aamulla heti ";

// The words that open a phrase of their own.
constexpr RuleList kOpeningWords =
    U" a an the to from of in on at with for by my your his her its our their ";

// The points of time that go to the front.
constexpr RuleList kFrontedTimes = U" eilen tänään huomenna ";

// Adverbs in -n, which are no object ("Tulen huomenna takaisin": I will come
// back tomorrow).
constexpr RuleList kAdverbsInN =
    U" takaisin sisään ennen sitten kauan hyvin paljon vähän aikaisin myöhään jälkeen yhdessä ";

// The last word of a slot.
TextView Last_Word(const Text& slot) {
    const size_t blank = slot.rfind(U' ');
    return blank == Text::npos ? TextView(slot) : TextView(slot).substr(blank + 1);
}

// The current word ends the object's phrase.
bool Ends_Object_Phrase() {
    return !Is_Word(S(1), U" "sv) || In_List_Lower(S(2), kAfterObject);
}

// The object's noun, or the adjective before it, takes "a" or "an", "the"
// for a noun met before; the noun is complete.
bool Total_Object_Article(long adjective) {
    // A noun of two words ("fairy tale") takes it too; a phrase that opens
    // with a word of its own ("the", "of", "my") does not.
    if (Gen(0) == 0 || Plural > 0 || S(0).back() != U'n' || !Lower_Proof(T(0)) || T(0).empty() ||
        (Has_Blank(T(0)) && InList(Left(T(0), InStr(T(0), U" ") - 1), kOpeningWords)))
        return false;
    if (adjective > 0 && (Has_Blank(T(-2)) || !Lower_Proof(T(-2)) || T(-2).empty())) return false;
    Restore_Word_Case();
    const bool seen = Is_Seen_Noun(T(0));
    if (!seen) SeenNouns += T(0) + U" ";
    Text& first = adjective > 0 ? T(-2) : T(0);
    first = (seen ? Text(U"the") : Vowel_Article(first)) + U" " + first;
    Append_Code(U"01");
    Set_Tag(0, U"g1");
    return true;
}

// The source slot of the point of time last put in front, and its sentence.
long FrontedTimeAt = 0;
long FrontedTimeSentence = 0;

// A pronoun as the object goes before the person, who keeps "to": "Hän
// antoi minulle sen" he gave it to me.
struct Object_Pronoun {
    TextView finnish, english;
};
constexpr Object_Pronoun kObjectPronouns[] = {
    {U"sen", U"it"},    {U"sitä", U"it"},     {U"niitä", U"them"}, {U"hänet", U"him"},
    {U"häntä", U"him"}, {U"heidät", U"them"}, {U"heitä", U"them"}, {U"minut", U"me"},
    {U"sinut", U"you"}, {U"meidät", U"us"},   {U"teidät", U"you"},
};

bool Pronoun_Object_After_Recipient() {
    if (WordClass != 9 || TargetIndex < 5 || !Is_Word(S(-1), U" "sv) || !Is_Word(S(-3), U" "sv) ||
        !Starts_With(T(-2), U"to ") || !Is_Allative_Form(S(-2)) || !Ends_Object_Phrase() ||
        !InList(Text(Last_Word(T(-4))), kGivingVerbs))
        return false;
    for (const Object_Pronoun& pronoun : kObjectPronouns) {
        if (!Lower_Is(S(0), pronoun.finnish)) continue;
        // "him" is "her" where the text speaks of a woman.
        const bool woman = pronoun.english == U"him"sv && PossessivePronoun == U"her"sv;
        T(0) = T(-2);
        T(-2) = woman ? Text(U"her") : Text(pronoun.english);
        return Complete(U"88");
    }
    return false;
}

// False only where Is_Allative_Form(word) is false: every allative ending
// ("lle", "lleni", "llemme" and the rest) begins with an "l" three, five or
// six letters from the end, and leaves five letters or more.
bool May_Be_Allative_Shape(TextView word) {
    const size_t n = word.size();
    if (n < 5) return false;
    return LCase_Char(word[n - 3]) == U'l' || LCase_Char(word[n - 5]) == U'l' ||
           (n >= 6 && LCase_Char(word[n - 6]) == U'l');
}

bool Recipient_Before_Object() {
    // An object with a possessive suffix waits with its owner word
    // ("autoni": my car).
    if (WordClass > 2 || TargetIndex < 3) return false;
    const bool owned = !PendingWord.empty() && InList(PendingWord, U" my your his her its our their ");
    if ((!PendingWord.empty() && !owned) || S(0).empty() || LCase_Char(S(0).front()) != S(0).front() ||
        !Is_Word(S(-1), U" "sv))
        return false;
    // An adjective of the object may stand between ("uuden kirjan").
    const long adjective = Last_Code_Is(U"05") && Is_Word(S(-3), U" "sv) ? 2 : 0;
    // Past the end of the object phrase, only an object after a point of
    // time put in front or one after an allative recipient is taken; the
    // tests of both change nothing, so a word that can be neither is let
    // go before the words after it are read.
    const bool after_fronted_time =
        adjective == 0 && !owned && FrontedTimeAt == SourceIndex - 2 && FrontedTimeSentence == SentenceIndex;
    if (!after_fronted_time && (TargetIndex - 2 - adjective < 3 || !Is_Word(S(-1 - adjective), U" "sv) ||
                                !May_Be_Allative_Shape(S(-2 - adjective))))
        return false;
    if (!Ends_Object_Phrase()) return false;
    // The object right after a point of time put in front.
    if (adjective == 0 && !owned && FrontedTimeAt == SourceIndex - 2 &&
        FrontedTimeSentence == SentenceIndex && In_List_Lower(S(-2), kFrontedTimes))
        return Total_Object_Article(0);
    const long recipient = -2 - adjective;
    if (TargetIndex + recipient < 3 || !Is_Word(S(recipient + 1), U" "sv) ||
        !Is_Allative_Form(S(recipient)) || !InList(Text(Last_Word(T(recipient - 2))), kGivingVerbs))
        return false;
    const long blank = InStr(T(recipient), U" ");
    const bool to = Starts_With(T(recipient), U"to ") || Starts_With(T(recipient), U"for ");
    if (owned) {
        // "Myin hänelle autoni": I sold him my car.
        if (to) T(recipient) = Mid(T(recipient), blank + 1);
        return false;
    }
    if (Gen(0) == 0 || Plural > 0 || !Total_Object_Article(adjective)) return false;
    if (!to) return true;
    const Text person = Mid(T(recipient), blank + 1);
    // "her" before an article reads as an owner ("her a book" is "her
    // book" to the polish): that person keeps "to", after the object.
    if (person == U"her"sv) {
        T(0) += U" " + T(recipient);
        T(recipient).clear();
    } else {
        T(recipient) = person;
    }
    return true;
}

bool Time_Before_Object() {
    if (TargetIndex < 3 || TargetIndex > 5 || SourceIndex > 5 || !In_List_Lower(S(0), kFrontedTimes) ||
        !(Last_Code_Is(U"03") || (TargetIndex == 3 && Subject_And_Verb(T(-2)))) || !Is_Word(S(-1), U" "sv) ||
        !Is_Word(S(1), U" "sv))
        return false;
    // The object in the genitive form; an illative in -n is a place
    // ("Menemme huomenna kotiin": we will go home tomorrow).
    const Text next = LCase(S(2));
    if (Len(next) < 4 || next != S(2) || !Ends_With(next, U"n") ||
        Ends_In(next, 3, U" aan ään een iin oon uun yyn öön hin hen han hon hun hyn hän hön ") ||
        Ends_In(next, 4, U" seen siin ") || InList(next, kAdverbsInN))
        return false;
    TargetWords[1] = Text(T(0)) + U" " + TargetWords[1];
    TargetIndex -= 2;
    FrontedTimeAt = SourceIndex;
    FrontedTimeSentence = SentenceIndex;
    return true;
}

}  // namespace

bool Recipient_And_Time_Before_Object() {
    // Each rule's first test is asked here, before its call: a point of time
    // among the first slots, a phrase word, a noun or an adjective.
    return (TargetIndex >= 3 && TargetIndex <= 5 && SourceIndex <= 5 && Time_Before_Object()) ||
           (WordClass == 9 && Pronoun_Object_After_Recipient()) ||
           (WordClass <= 2 && Recipient_Before_Object());
}

}  // namespace quorva
