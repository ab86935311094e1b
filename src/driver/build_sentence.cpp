// Sentence assembly: a few word-level fixes on the target slots, the join of
// the slots into OutputSentence, a short table of phrase fixes and the letter
// case of the sentence's first letter.
#include <algorithm>
#include <cstdint>

#include "driver/token_text.h"
#include "driver/translate.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "lexicon/word_tables.h"
#include "preparation/pair_filter.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The lower-case form of a slot, in a buffer kept between calls: every slot
// of every sentence is tested against the lists below.
class LowerSlot {
  public:
    TextView Of(TextView slot) {
        buffer_.assign(slot);
        for (Char& c : buffer_)
            c = LCase_Char(c);
        return buffer_;
    }

  private:
    Text buffer_;
};

// The words that the fixes of a Finnish slot read.
constexpr RuleList kEnglishBe = U" has have is ";
constexpr RuleList kEnglishLeftovers = U" the of to in at ";
constexpr TextView kMisformedVerbs[][2] = {{U"nämät", U"näitä"}, {U"näee", U"näkee"}, {U"teee", U"tekee"}};
constexpr TextView kTrimmedMisformedVerbs[] = {U"tei", U"lukki"};
constexpr RuleList kPronounsBeforeOlla = U" minä sinä me he hän se ";

// The first two letters, in lower case, of every word above. Every fix
// needs the slot, after its leading blanks, to open as one of its words does
// (a match in a list opens as the entry it starts at), and every word has two
// letters or more: a slot that opens otherwise, most slots and every
// separator, is left as it is without being read further. The openings are
// kept by the low five bits of the two letters, one bit each, so the test is
// one look whatever the number of words; letters that share their low bits
// (a and á, d and ä) share a bit, which only lets a few more slots through to
// the fixes themselves.
class Slot_Openings {
  public:
    Slot_Openings() {
        auto add_list = [this](TextView list) {
            for (size_t at = list.find_first_not_of(U' '); at != TextView::npos;
                 at = list.find_first_not_of(U' ', Find_Char(list, U' ', at)))
                Add(list.substr(at));
        };
        add_list(kEnglishBe);
        add_list(kEnglishLeftovers);
        for (const auto& form : kMisformedVerbs)
            Add(form[0]);
        for (TextView word : kTrimmedMisformedVerbs)
            Add(word);
        add_list(kPronounsBeforeOlla);
    }
    bool May_Open(TextView slot) const {
        const size_t at = slot.find_first_not_of(U' ');
        if (at == TextView::npos || at + 1 >= slot.size()) return false;
        return Has(LCase_Char(slot[at]), LCase_Char(slot[at + 1]));
    }

  private:
    void Add(TextView word) { seconds_[word[0] & 31] |= uint32_t{1} << (word[1] & 31); }
    bool Has(Char first, Char second) const { return (seconds_[first & 31] >> (second & 31)) & 1; }
    uint32_t seconds_[32] = {};
};

// English to Finnish: English leftovers and misformed Finnish verb forms.
void Fix_Finnish_Slot(long j) {
    static const Slot_Openings openings;
    if (!openings.May_Open(TargetWords[j])) return;
    static LowerSlot lower_slot;
    Text& slot = TargetWords[j];
    TextView lower = lower_slot.Of(slot);
    if (InList(lower, kEnglishBe)) {
        slot = U"on";
        lower = lower_slot.Of(slot);
    }
    if (InList(lower, kEnglishLeftovers)) {
        slot.clear();
        lower = lower_slot.Of(slot);
    }
    for (const auto& form : kMisformedVerbs) {
        if (lower == form[0]) {
            slot = Text(form[1]);
            lower = lower_slot.Of(slot);
        }
    }
    if (Trimmed(lower) == kTrimmedMisformedVerbs[0]) {
        slot = U"teki";
        lower = lower_slot.Of(slot);
    }
    if (Trimmed(lower) == kTrimmedMisformedVerbs[1]) {
        slot = U"luki";
        lower = lower_slot.Of(slot);
    }
    // A pronoun followed by the infinitive "olla" gets the present form.
    if (InList(lower, kPronounsBeforeOlla) && TargetWords[j + 2] == U"olla"sv) {
        static const TextView kOlla[][2] = {{U"minä", U"olen"}, {U"sinä", U"olet"}, {U"me", U"olemme"},
                                            {U"he", U"ovat"},   {U"hän", U"on"},    {U"se", U"on"}};
        for (const auto& row : kOlla) {
            if (slot == row[0]) {
                TargetWords[j + 2] = Text(row[1]);
                break;
            }
        }
    }
}

// English to Finnish: a yes/no question that opens with a form of "be" and a
// subject pronoun ("Are you tired?") takes the form of "olla" of that person
// with the question suffix, and the first and second person pronouns go:
// "Oletko väsynyt?", "Onko hän kotona?", "Olivatko he siellä?".
void Be_Question_With_Pronoun() {
    if (Trimmed(TargetWords[TargetIndex]) != U"?"sv || TargetIndex < 3) return;
    const Text opener = LCase(SourceWords[1]);
    if (!InList(opener, U" am is are was were ")) return;
    if (!In_List_Lower(Trim(TargetWords[1]),
                       U" am is are was were on ovat olen olet olemme oli olivat olin olit "
                       U"olimme onko "))
        return;
    const Text subject = LCase(Trim(TargetWords[3]));
    const Text source_subject = LCase(SourceWords[3]);
    // Person: 1 minä, 2 sinä, 3 me, 4 he (they), 5 hän or se.
    int person = 0;
    if (subject == U"minä"sv || subject == U"i"sv) person = 1;
    if (subject == U"sinä"sv || subject == U"you"sv) person = 2;
    if (subject == U"me"sv || subject == U"we"sv) person = 3;
    if (subject == U"they"sv || (subject == U"he"sv && source_subject == U"they"sv)) person = 4;
    if (InList(subject, U" hän se she it ") || (subject == U"he"sv && source_subject == U"he"sv)) person = 5;
    // A noun after an article is the subject in the third person, plural by
    // its mark ("Onko talo iso?", "Ovatko lapset kotona?"); it stays as it is.
    const bool noun_subject =
        person == 0 && InList(source_subject, U" the a an ") && CodeAt(3) == U"01"sv && !subject.empty();
    if (noun_subject) person = TagAt(3) == U"pl"sv ? 4 : 5;
    if (person == 0) return;
    static constexpr TextView kPresent[] = {U"", U"olen", U"olet", U"olemme", U"ovat", U"on"};
    static constexpr TextView kPast[] = {U"", U"olin", U"olit", U"olimme", U"olivat", U"oli"};
    const bool past = opener == U"was"sv || opener == U"were"sv;
    TargetWords[1] = Text(past ? kPast[person] : kPresent[person]) + U"ko";
    if (noun_subject) {
        // The noun keeps its slot.
    } else if (person <= 3) {
        TargetWords[2].clear();
        TargetWords[3].clear();
    } else {
        static constexpr TextView kPronoun[] = {U"", U"", U"", U"", U"he", U"hän"};
        TargetWords[3] = subject == U"it"sv   ? Text(U"se")
                         : subject == U"se"sv ? subject
                                              : Text(kPronoun[person]);
    }
}

// Finnish to English: a -ko question holds its verb back behind "do",
// "does" or "did" until the subject has come ("Näkikö hän sinut?": Did he
// see you?). Where the question ends with its subject ("Lähtikö juna?",
// "Tuleeko hän?") the verb is still held: it goes after the subject, before
// the question mark (Did the train leave?, Does he come?).
void Held_Verb_At_Question_End() {
    if (Trimmed(TargetWords[TargetIndex]) != U"?"sv || TargetIndex < 3) return;
    const Text& held = !DeferredVerb.empty() ? DeferredVerb : PendingPhrase;
    if (Trim(held).empty()) return;
    long first = 1;
    while (first < TargetIndex && Is_Blank(TargetWords[first]))
        ++first;
    const Text opener = LCase(Trim(TargetWords[first]));
    if (!InList(opener.substr(0, Find_Char(opener, U' ')), U" do does did ")) return;
    long last = TargetIndex - 1;
    while (last > first && Is_Blank(TargetWords[last]))
        --last;
    if (last <= first) return;
    TargetWords[last] += U" " + Trim(held);
    DeferredVerb.clear();
    PendingPhrase.clear();
}

// The English verb in the person and tense of the auxiliary that asked with
// it: "does" gives the third person ("come": comes), "did" the simple past
// ("come": came), "do" the base itself.
Text Verb_Of_Auxiliary(TextView auxiliary, const Text& verb) {
    const long blank = InStr(verb, U" ");
    const Text head = blank > 0 ? Left(verb, blank - 1) : verb;
    const Text rest = blank > 0 ? Mid(verb, blank) : Text();
    if (head.empty()) return verb;
    const Char last = head.back();
    const bool consonant_y = last == U'y' && head.size() > 1 && !Is_Vowel(head[head.size() - 2]);
    if (auxiliary == U"does"sv) {
        if (head == U"be"sv) return U"is" + rest;
        if (head == U"have"sv) return U"has" + rest;
        if (consonant_y) return Left(head, Len(head) - 1) + U"ies" + rest;
        if (Ends_With(head, U"s") || Ends_With(head, U"sh") || Ends_With(head, U"ch") ||
            Ends_With(head, U"x") || Ends_With(head, U"z") || Ends_With(head, U"o"))
            return head + U"es" + rest;
        return head + U"s" + rest;
    }
    if (auxiliary == U"did"sv) {
        if (head == U"be"sv) return U"was" + rest;
        const Text& table = IrregularVerbs.str();
        if (const long at = InStr(table, U"*" + head + U"#"); at > 0) {
            const long start = at + Len(head) + 2;
            const long comma = InStr(start, table, U",");
            if (comma > start) return Mid(table, start, comma - start) + rest;
        }
        if (last == U'e') return head + U"d" + rest;
        if (consonant_y) return Left(head, Len(head) - 1) + U"ied" + rest;
        return head + U"ed" + rest;
    }
    return verb;
}

// Finnish to English: a yes/no question after a comma in a statement is an
// indirect question ("Hän kysyi, onko hän kotona.", "En tiedä, tuleeko
// hän."). English asks it with "whether" and keeps the order of a statement:
// the subject, then its verb (He asked whether he is at home, I don't know
// whether he comes). The question rules gave it the order of a question:
// "whether is he", or "does he" with the verb held back or after the subject.
void Indirect_Yes_No_Question() {
    if (TargetIndex < 5 || Trimmed(TargetWords[TargetIndex]) == U"?"sv) return;
    static constexpr RuleList kSubjects = U" he she it they i you we this that these those ";
    for (long j = 3; j < TargetIndex; ++j) {
        // Only a slot that opens with "whether", "do", "does" or "did" after a
        // comma is read further: one that starts with another letter, most
        // slots, is passed over before the slot before it is searched.
        const TextView written = Trimmed(TargetWords[j]);
        if (written.empty() || (LCase_Char(written[0]) != U'w' && LCase_Char(written[0]) != U'd')) continue;
        if (!Holds_Char(TargetWords[j - 1], U',')) continue;
        const Text words = LCase(written);
        long k = j + 1;
        while (k < TargetIndex && Is_Blank(TargetWords[k]))
            ++k;
        const Text next = k < TargetIndex ? Trim(TargetWords[k]) : Text();
        const long blank = InStr(words, U" ");
        const Text first = blank > 0 ? Left(words, blank - 1) : words;
        const Text rest = blank > 0 ? Mid(words, blank + 1) : Text();
        Text subject, verb;
        long verb_slot = 0;
        if (first == U"whether"sv && InList(rest, U" is are was were ") && In_List_Lower(next, kSubjects)) {
            // "whether is" + "he": the be form after the subject, in its person.
            const Text lower = LCase(next);
            const bool past = rest == U"was"sv || rest == U"were"sv;
            const bool plural = InList(lower, U" they you we these those ");
            verb = lower == U"i"sv ? Text(past ? U"was" : U"am")
                                   : Text(plural ? (past ? U"were" : U"are") : (past ? U"was" : U"is"));
            subject = next;
            verb_slot = k;
        } else if (InList(first, U" does do did ")) {
            // "does" + "he" and the held verb, "does" + "he come", or "does he come".
            const Text& held = !DeferredVerb.empty() ? DeferredVerb : PendingPhrase;
            Text base;
            if (!rest.empty()) {
                const long b = InStr(rest, U" ");
                // A subject of its own after the slot: the slot's was guessed.
                const long nb = InStr(next, U" ");
                if (b == 0 || !InList(Left(rest, b - 1), kSubjects) ||
                    In_List_Lower(nb > 0 ? Left(next, nb - 1) : next, kSubjects))
                    return;
                subject = Mid(Trim(TargetWords[j]), Len(first) + 2, b - 1);
                base = Mid(rest, b + 1);
                verb_slot = j;
            } else {
                const long b = InStr(next, U" ");
                const Text head = b > 0 ? Left(next, b - 1) : next;
                if (!In_List_Lower(head, kSubjects)) return;
                subject = head;
                base = b > 0 ? Mid(next, b + 1) : Trim(held);
                if (b == 0) {
                    DeferredVerb.clear();
                    PendingPhrase.clear();
                }
                verb_slot = k;
            }
            if (Trim(base).empty()) return;
            verb = Verb_Of_Auxiliary(first, base);
        } else {
            continue;
        }
        if (subject.empty() || verb.empty()) return;
        TargetWords[j - 1] = Replace(TargetWords[j - 1], U",", U"");
        if (verb_slot == j) {
            TargetWords[j] = U"whether " + subject + U" " + verb;
        } else {
            TargetWords[j] = U"whether";
            TargetWords[verb_slot] = subject + U" " + verb;
        }
        return;
    }
}

}  // namespace

void Build_Sentence() {
    OutputSentence.clear();
    long first = 1;
    while (first <= TargetIndex && Is_Blank(TargetWords[first]))
        ++first;

    if (Target_Letter() == U'S') {
        if (TargetWords[1] == U"Are"sv && Trimmed(TargetWords[TargetIndex]) == U"?"sv)
            TargetWords[1] = U"Onko";
        if (TargetWords[1] == U"Is"sv && Trimmed(TargetWords[TargetIndex]) == U"?"sv)
            TargetWords[1] = U"Onko";
        if (EnFi()) Be_Question_With_Pronoun();
        // A question that opens with "whose" asks for the owner: the
        // dictionary's "jonka" is the relative pronoun ("Whose car is
        // this?": "Kenen auto tämä on?").
        if (EnFi() && first <= TargetIndex && Lower_Is(SourceWords[1], U"whose") &&
            Lower_Is(TargetWords[first], U"jonka") && Trimmed(TargetWords[TargetIndex]) == U"?"sv)
            TargetWords[first] = U"kenen";
    }
    if (!EnFi()) Held_Verb_At_Question_End();
    if (!EnFi()) Indirect_Yes_No_Question();
    BuildEndIndex = TargetIndex;
    if (EnFi()) {
        Existential_Place_First();
        for (long j = first; j <= BuildEndIndex; ++j)
            Fix_Finnish_Slot(j);
    }
    for (long j = first; j <= BuildEndIndex; ++j) {
        Text& slot = TargetWords[j];
        if (slot == U"tei"sv || slot == U"teivät"sv) slot = U"teki";
        OutputSentence += slot;
    }
    OutputSentence.erase(0, std::min(OutputSentence.find_first_not_of(U' '), OutputSentence.size()));
    if (OutputSentence.empty()) {
        OutputSentence = U" ";
        return;
    }

    static const TextView kPhraseFixes[][2] = {
        {U" the the ", U" the "},
        {U" the a ", U" the "},
        {U" a the ", U" the "},
        {U"  ", U" "},
        {U" has be ", U" has to be "},
        {U" have be ", U" have to be "},
        {U" had be ", U" had to be "},
        {U" is be ", U" is to be "},
        {U" on to ", U" on "},
        {U" could will ", U" could be "},
        {U" would will ", U" would be "},
        {U" should will ", U" should be "},
        {U" be will ", U" be "},
        {U" , ,", U","},
        {U", ,", U","},
    };
    // Most fixes are not in a given sentence: a filter of the sentence rules
    // them out before a search.
    Sentence_Filter held(OutputSentence);
    for (const auto& fix : kPhraseFixes)
        Replace_If_Held(OutputSentence, held, fix[0], fix[1]);

    // After a sentence that ended in a comma the next one goes on in small
    // letters; the rest of a sentence that the split cut for its length keeps
    // its letters.
    if (!OutputSentence.empty() && SentenceGoesOn[SentenceIndex] != 1) {
        Char& initial = OutputSentence[0];
        initial = PrevSentenceLastChar == U","sv ? LCase_Char(initial) : UCase_Char(initial);
    }
    const TextView kept = Trimmed(OutputSentence);
    PrevSentenceLastChar = Text(kept.substr(kept.empty() ? 0 : kept.size() - 1));
    if (Starts_With(OutputSentence, U". ")) OutputSentence.clear();
}

}  // namespace quorva
