// Sentence assembly: a few word-level fixes on the target slots, the join of
// the slots into OutputSentence, a short table of phrase fixes and the letter
// case of the sentence's first letter.
#include <algorithm>

#include "driver/token_text.h"
#include "driver/translate.h"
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

// English to Finnish: English leftovers and misformed Finnish verb forms.
void Fix_Finnish_Slot(long j) {
    static LowerSlot lower_slot;
    Text& slot = TargetWords[j];
    TextView lower = lower_slot.Of(slot);
    if (InList(lower, U" has have is ")) {
        slot = U"on";
        lower = lower_slot.Of(slot);
    }
    if (InList(lower, U" the of to in at ")) {
        slot.clear();
        lower = lower_slot.Of(slot);
    }
    static const TextView kForms[][2] = {{U"nämät", U"näitä"}, {U"näee", U"näkee"}, {U"teee", U"tekee"}};
    for (const auto& form : kForms) {
        if (lower == form[0]) {
            slot = Text(form[1]);
            lower = lower_slot.Of(slot);
        }
    }
    if (Trimmed(lower) == U"tei"sv) {
        slot = U"teki";
        lower = lower_slot.Of(slot);
    }
    if (Trimmed(lower) == U"lukki"sv) {
        slot = U"luki";
        lower = lower_slot.Of(slot);
    }
    // A pronoun followed by the infinitive "olla" gets the present form.
    if (InList(lower, U" minä sinä me he hän se ") && TargetWords[j + 2] == U"olla"sv) {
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
    if (Trim(TargetWords[TargetIndex]) != U"?"sv || TargetIndex < 3) return;
    const Text opener = LCase(SourceWords[1]);
    if (!InList(opener, U" am is are was were ")) return;
    if (!InList(LCase(Trim(TargetWords[1])),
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
    if (Trim(TargetWords[TargetIndex]) != U"?"sv || TargetIndex < 3) return;
    const Text& held = !DeferredVerb.empty() ? DeferredVerb : PendingPhrase;
    if (Trim(held).empty()) return;
    long first = 1;
    while (first < TargetIndex && Is_Blank(TargetWords[first]))
        ++first;
    const Text opener = LCase(Trim(TargetWords[first]));
    if (!InList(opener.substr(0, opener.find(U' ')), U" do does did ")) return;
    long last = TargetIndex - 1;
    while (last > first && Is_Blank(TargetWords[last]))
        --last;
    if (last <= first) return;
    TargetWords[last] += U" " + Trim(held);
    DeferredVerb.clear();
    PendingPhrase.clear();
}

}  // namespace

void Build_Sentence() {
    OutputSentence.clear();
    long first = 1;
    while (first <= TargetIndex && Is_Blank(TargetWords[first]))
        ++first;

    if (Target_Letter() == U'S') {
        if (TargetWords[1] == U"Are"sv && Trim(TargetWords[TargetIndex]) == U"?"sv) TargetWords[1] = U"Onko";
        if (TargetWords[1] == U"Is"sv && Trim(TargetWords[TargetIndex]) == U"?"sv) TargetWords[1] = U"Onko";
        if (EnFi()) Be_Question_With_Pronoun();
    }
    if (!EnFi()) Held_Verb_At_Question_End();
    BuildEndIndex = TargetIndex;
    if (EnFi()) {
        for (long j = first; j <= BuildEndIndex; ++j)
            Fix_Finnish_Slot(j);
    }
    for (long j = first; j <= BuildEndIndex; ++j) {
        if (TargetWords[j] == U"tei"sv || TargetWords[j] == U"teivät"sv) TargetWords[j] = U"teki";
        OutputSentence += TargetWords[j];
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
    // letters; the rest of a sentence that the split cut keeps its letters.
    if (!OutputSentence.empty() && SentenceGoesOn[SentenceIndex] == 0) {
        Char& initial = OutputSentence[0];
        initial = PrevSentenceLastChar == U","sv ? LCase_Char(initial) : UCase_Char(initial);
    }
    const TextView kept = Trimmed(OutputSentence);
    PrevSentenceLastChar = Text(kept.substr(kept.empty() ? 0 : kept.size() - 1));
    if (Starts_With(OutputSentence, U". ")) OutputSentence.clear();
}

}  // namespace quorva
