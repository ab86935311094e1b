// After "do", "did", a modal and the subject the verb is the base form:
// "Does he have children?", "Did he have a car?", not "has", which the
// table writes after every "he" ("he have": he has); after a modal "is" is
// "be" ("Would she be ready?"), and a modal's infinitive is bare. A "be"
// phrase asks with its own "be" ("Were you born?").
#include <iterator>
#include <vector>

#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"
#include "runtime/rule_list.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

void Base_Form(Text& s, TextView auxiliary, TextView subject, TextView form, TextView base) {
    // "auxiliary subject form ", put together in a text kept for it.
    static thread_local Text find;
    find.assign(auxiliary).append(U" ").append(subject).append(U" ").append(form).append(U" ");
    for (size_t at = Find_Text(s, find); at != Text::npos; at = Find_Text(s, find, at + 1)) {
        // The auxiliary is a word of its own, not the end of another.
        if (at > 0 && s[at - 1] != U' ') continue;
        s.replace(at + auxiliary.size() + subject.size() + 2, form.size(), base);
    }
}

// The subject ends in a plural: a plural pronoun, or a noun in -s (not
// -ss, -us, -is) or one of the plurals without it.
bool Plural_Subject(const std::vector<TextView>& subject) {
    static constexpr RuleList kPlurals = U" you we they people children men women police ";
    const Text last = LCase(subject.back());
    if (Contains(kPlurals, U" " + last + U" ")) return true;
    if (subject.size() == 1 && Contains(U" he she it this that ", U" " + last + U" ")) return false;
    return last.size() > 2 && last.back() == U's' && !Ends_With(last, U"ss") && !Ends_With(last, U"us") &&
           !Ends_With(last, U"is") && !Ends_With(last, U"'s");
}

// "do" never asks with a "be" phrase (syntyä: be born, loukkaantua: be
// injured): "Did you be born?" is "Were you born?", "Does the child be
// born?" "Is the child born?". The "be" comes round in front of the subject
// in the auxiliary's tense, and of the subject's person and number.
void Be_Phrase_After_Do(Text& s) {
    // A question that the auxiliary opens, or a clause of it after a comma;
    // "did" elsewhere is a verb of its own ("did so to be").
    if (!Ends_With(s, U"?") || !Words_Of_Sentence(s).May_Hold(U"be") || Find_Text(s, U" be "sv) == Text::npos)
        return;
    for (size_t at = 0; at < s.size(); ++at) {
        if (at > 0 && !(at >= 2 && s[at - 1] == U' ' && s[at - 2] == U',')) continue;
        TextView auxiliary;
        for (TextView a : {U"Did "sv, U"did "sv, U"Does "sv, U"does "sv, U"Do "sv, U"do "sv})
            if (TextView(s).substr(at, a.size()) == a) auxiliary = a.substr(0, a.size() - 1);
        if (auxiliary.empty()) continue;
        // At most four words of the subject, then "be" and the word it leads.
        std::vector<TextView> subject;
        size_t word = at + auxiliary.size() + 1;
        size_t be = Text::npos;
        while (subject.size() <= 4 && word < s.size()) {
            size_t end = word;
            while (end < s.size() && (Is_Letter(s[end]) || s[end] == U'\''))
                ++end;
            if (end == word || end >= s.size() || s[end] != U' ') break;
            const TextView w = TextView(s).substr(word, end - word);
            if (w == U"be"sv) {
                if (!subject.empty() && end + 1 < s.size() && Is_Letter(s[end + 1])) be = word;
                break;
            }
            // A subject holds no verb, no "to" and no preposition.
            static constexpr RuleList kNoSubject =
                U" not do does did to so for in on at of from with by that what ";
            if (Contains(kNoSubject, U" " + Text(w) + U" ")) break;
            subject.push_back(w);
            word = end + 1;
        }
        if (be == Text::npos) continue;
        const bool first_singular = subject.size() == 1 && subject[0] == U"I"sv;
        const bool plural = !first_singular && Plural_Subject(subject);
        const bool past = Lower_Is(auxiliary, U"did");
        Text form = past ? (plural ? U"were" : U"was")
                         : first_singular ? U"am"
                         : (plural || Lower_Is(auxiliary, U"do")) ? U"are"
                                                                  : U"is";
        if (Is_Upper(auxiliary[0])) form[0] = UCase_Char(form[0]);
        s.erase(be, 3);
        s.replace(at, auxiliary.size(), form);
    }
}

}  // namespace

void Base_Form_After_Auxiliary(Text& s) {
    Be_Phrase_After_Do(s);
    // A question that opens with a modal and its subject pronoun takes the
    // bare infinitive: "Can they come?", not "Can they to come?".
    if (Ends_With(s, U"?")) {
        static constexpr TextView kHeads[] = {U"Can ", U"Could ", U"Would ", U"Must ", U"May ", U"Should "};
        static constexpr TextView kPronouns[] = {U"I to ",  U"you to ", U"he to ",  U"she to ",
                                                 U"it to ", U"we to ",  U"they to "};
        for (TextView head : kHeads) {
            if (!Starts_With(s, head)) continue;
            for (TextView pronoun : kPronouns)
                if (TextView(s).substr(head.size(), pronoun.size()) == pronoun)
                    s.erase(head.size() + pronoun.size() - 3, 3);
            // The subject once: "Would they be they ready?" (the person
            // ending read as the subject, then the pronoun itself).
            for (TextView subject : {U"they"sv, U"we"sv, U"you"sv, U"he"sv, U"she"sv, U"it"sv}) {
                const Text twice = Text(head) + Text(subject) + U" be " + Text(subject) + U" ";
                if (Starts_With(s, twice)) s.erase(twice.size() - subject.size() - 1, subject.size() + 1);
            }
            break;
        }
    }
    // "Can he drives a car?": the present that a Finnish form like "ajaa"
    // (to drive, he drives) gave is the base form after the subject.
    static constexpr TextView kAsking[] = {U"Can ",    U"Could ", U"Would ", U"Must ", U"May ",
                                           U"Should ", U"Does ",  U"Did ",   U"Do "};
    for (TextView head : kAsking) {
        if (!Starts_With(s, head) || !Ends_With(s, U"?")) continue;
        for (TextView subject : {U"he "sv, U"she "sv, U"it "sv, U"I "sv, U"you "sv, U"we "sv, U"they "sv}) {
            if (TextView(s).substr(head.size(), subject.size()) != subject) continue;
            const size_t verb = head.size() + subject.size();
            size_t end = verb;
            while (end < s.size() && Is_Letter(s[end]))
                ++end;
            const TextView word = TextView(s).substr(verb, end - verb);
            if (word.size() > 3 && word.back() == U's' && !Ends_With(word, U"ss") &&
                !Ends_With(word, U"us") && !Ends_With(word, U"is") && word != U"has"sv && word != U"does"sv)
                s.erase(end - 1, 1);
            break;
        }
        break;
    }
    // The auxiliary, the subject and the verb are words of their own: a
    // sentence without one of each is left here.
    const Word_Filter& held = Words_Of_Sentence(s);
    if (!held.May_Hold_Any({U"has", U"is"}) || !held.May_Hold_Any({U"he", U"she", U"it"}) ||
        !held.May_Hold_Any({U"does", U"did", U"can", U"could", U"would", U"will", U"must", U"may"}))
        return;
    static constexpr TextView kDo[] = {U"Does", U"Did", U"does", U"did"};
    static constexpr TextView kModals[] = {U"Can", U"Could", U"Would", U"Will", U"Must", U"May",
                                           U"can", U"could", U"would", U"will", U"must", U"may"};
    // Each subject with the verb after it (" he has ", " he is "), as the
    // sentence must hold them for any auxiliary to come before: a subject
    // without them is passed over, and the base form never makes them nor
    // takes them from another subject. One search for each verb finds the
    // subjects before it.
    static constexpr TextView kSubjects[][2] = {{U"he", U" he"}, {U"she", U" she"}, {U"it", U" it"}};
    bool with_has[std::size(kSubjects)] = {};
    bool with_is[std::size(kSubjects)] = {};
    auto subjects_before = [&s](TextView verb, bool (&seen)[std::size(kSubjects)]) {
        for (size_t at = Find_Text(s, verb); at != Text::npos; at = Find_Text(s, verb, at + 1))
            for (size_t r = 0; r < std::size(kSubjects); ++r)
                seen[r] = seen[r] || Ends_With(TextView(s).substr(0, at), kSubjects[r][1]);
    };
    subjects_before(U" has ", with_has);
    subjects_before(U" is ", with_is);
    for (size_t r = 0; r < std::size(kSubjects); ++r) {
        const TextView subject = kSubjects[r][0];
        const bool has = with_has[r];
        const bool is = with_is[r];
        if (!has && !is) continue;
        for (TextView auxiliary : kDo)
            if (has) Base_Form(s, auxiliary, subject, U"has", U"have");
        for (TextView auxiliary : kModals) {
            if (has) Base_Form(s, auxiliary, subject, U"has", U"have");
            if (is) Base_Form(s, auxiliary, subject, U"is", U"be");
        }
    }
}

}  // namespace quorva
