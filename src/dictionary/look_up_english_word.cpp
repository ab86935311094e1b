// An English word in "ed" looked up as a verb form: through the irregular
// verbs, or through the probes of its possible bases. Only verb readings are
// accepted.
#include "dictionary/lookup.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// w without its last n characters.
Text Without_Last(const Text& w, long n) {
    return Left(w, Len(w) - n);
}

void Take_Back_Unless_Verb() {
    if (LookupFound > 0 && WordClass != 3) Take_Back_Hit();
}

// Whether the standing hit has a verb reading. A hit from the user database
// has no index line of its own (EntryListCopy still holds an earlier word's),
// so its class digit decides.
bool Hit_Has_Verb_Reading() {
    if (LastHitFromUserDatabase) return WordClass == 3;
    return Contains(EntryListCopy, U":3");
}

// The verb ending: the word is a verb form, and its translation is read
// again from the verb reading of the index line.
void Verb_Ending() {
    LookupFound = 1;
    WordClass = 3;
    // The user's own translation stands as it is.
    if (LastHitFromUserDatabase) return;
    if (!Contains(EntryListCopy, U";")) EntryListCopy = LookupWord + U";" + EntryListCopy;
    long semicolon = InStr(EntryListCopy, U";");
    Headword = Left(EntryListCopy, semicolon - 1);
    EntryListCopy = Mid(EntryListCopy, semicolon + 1);
    // The entry read is the first of the verb group, wherever the line puts
    // that group ("step": the noun's group first).
    const long verb = InStr(EntryListCopy, U":3");
    if (verb > 0) {
        const long before = InStrRev(EntryListCopy, U":", verb - 1);
        EntryList = Mid(EntryListCopy, before > 0 ? before + 2 : 1);
    }
    Read_DicEntry(TargetWords[TargetIndex], U":3");
}

// The last probes of the base: a hit with a verb reading makes `base` the
// word and goes to the verb ending. True when it did.
bool Accept_Base(const Text& base) {
    if (LookupFound > 0 && Hit_Has_Verb_Reading()) {
        LookupWord = base;
        SourceWords[SourceIndex] = LookupWord;
        Verb_Ending();
        return true;
    }
    return false;
}

}  // namespace

void Look_Up_English_Word() {
    const Text w = LookupWord;

    if (LookupFound == 0) {
        Look_Up_Word(0, U"");
        Take_Back_Unless_Verb();
    }
    if (LookupFound > 0) return;

    // Contexts in which the word is no verb form.
    if (CodesEnd(U"05")) return;
    if (InList(w, CasePrepositions)) return;
    Text previous_code = Right(ClassCodes, 2);
    if (previous_code == U"90"sv || previous_code == U"91"sv) return;
    if (SourceIndex > 2 && Contains(SourceWords[SourceIndex - 2], U"'")) return;

    LookupFound = 0;
    long saved_tense = Tense;
    Tense = 0;
    if (Len(w) < 3) return;

    // Irregular verbs: "*base#past,participle%".
    long found = Irregular_Past_At(w);
    if (found > 0) {
        Tense = 1;
    } else {
        found = Irregular_Participle_At(w);
        if (found > 0) Tense = 2;
    }
    if (found > 0) {
        long star = InStrRev(IrregularVerbs, U"*", found);
        long hash = InStr(star + 1, IrregularVerbs, U"#");
        LookupWord = Mid(IrregularVerbs, star + 1, hash - star - 1);
        Look_Up_Word(0, U"");
        if (LookupFound > 0) Verb_Ending();
        return;
    }

    PreferVerb = 1;
    PreferNoun = 0;
    Tense = saved_tense;

    // After a noun.
    if (CodesEnd(U"01")) {
        if (TargetIndex == 1) Look_Up_Word(0, U"");
        if (LookupFound > 0) {
            if (!Hit_Has_Verb_Reading()) {
                Take_Back_Hit();
                return;
            }
            Verb_Ending();
            return;
        }
    }

    // After "not".
    if (SourceIndex > 2 && SourceWords[SourceIndex - 2] == U"not"sv) {
        Look_Up_Word(0, U"");
        if (LookupFound > 0) {
            if (!Hit_Has_Verb_Reading()) {
                Take_Back_Hit();
            } else {
                Verb_Ending();
                return;
            }
        }
    }

    // Past-form probes: a verb hit is accepted at once with its base. A base
    // whose first reading is a noun ("step", "study") is taken by its verb
    // reading: the "-ed" form is the verb's.
    struct PastProbe {
        const char32_t* condition;
        long cut;
        const char32_t* ending;
    };
    static const PastProbe probes[] = {{U"d", 1, U""}, {U"ed", 2, U""}, {U"ied", 3, U"y"}, {U"ed", 3, U""}};
    for (const PastProbe& probe : probes) {
        if (LookupFound > 0 || !Ends_With(w, probe.condition)) continue;
        Look_Up_Word(probe.cut, probe.ending);
        if (LookupFound > 0 && WordClass != 3 && Hit_Has_Verb_Reading()) {
            LookupWord = Without_Last(w, probe.cut) + probe.ending;
            Verb_Ending();
        }
        if (LookupFound > 0 && WordClass == 3) {
            Tense = 1;
            LookupWord = Without_Last(w, probe.cut) + probe.ending;
            return;
        }
        // A base without a verb reading ("steppe" for "stepped") leaves the
        // later probes their turn.
        Take_Back_Unless_Verb();
    }

    // Further probes.
    Take_Back_Unless_Verb();
    if (Len(w) > 6) {
        Look_Up_Word(4, U"");
        Take_Back_Unless_Verb();
    }
    if (LookupFound == 0) Look_Up_Word(0, U"");
    if (LookupFound == 0) Look_Up_Word(2, U"");
    if (Accept_Base(Without_Last(w, 2))) return;
    Take_Back_Unless_Verb();

    if (LookupFound == 0) {
        Look_Up_Word(3, U"e");
        Take_Back_Unless_Verb();
        if (Accept_Base(Without_Last(w, 3) + U"e")) return;
    }
    if (LookupFound == 0) {
        Look_Up_Word(3, U"y");
        Take_Back_Unless_Verb();
        if (Accept_Base(Without_Last(w, 3) + U"y")) return;
    }
    // Nothing accepted: the word is not found, and no probe's hit stays.
    if (LookupFound > 0) Take_Back_Hit();
}

}  // namespace quorva
