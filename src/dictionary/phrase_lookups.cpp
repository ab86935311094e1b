// Dictionary headwords of several words that win over the word-by-word
// lookup: the current word with up to four following words, longest first,
// and a verb extended along the sentence to its longest known phrase.
#include <optional>

#include "dictionary/headword_index.h"
#include "dictionary/longest_hit.h"
#include "dictionary/lookup.h"
#include "dictionary/user_database.h"
#include "lexicon/word_lists.h"
#include "runtime/yield.h"
#include "sentence/lookup_state.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

// In an English question, "do", "does" or "did" opening it (or right after
// its question word), a subject pronoun right after them, and the verb after
// the opener and its subject before an object pronoun begin no word
// sequence of the dictionary ("do you know": tiedätkö, "you know":
// tiedäthän): the question rules give the verb its person, tense and
// question suffix, and no suffix after a question word ("Miten tiedät?").
bool Opens_English_Question_Clause() {
    if (!EnFi()) return false;
    if (SourceWords[SourceCount] != U"?"sv) return false;
    const Text word = LCase(SourceWords[SourceIndex]);
    if (InList(word, U" do does did ")) {
        return InList(LCase(S(2)), U" i you we they he she it ") &&
               (SourceIndex == 1 ||
                (SourceIndex == 3 &&
                 InList(LCase(SourceWords[1]), U" what where when why how who whom which ")));
    }
    if (SourceIndex >= 3 && InList(word, U" i you we they he she it ") &&
        InList(LCase(S(-2)), U" do does did "))
        return true;
    // The verb after the opening auxiliary and the subject pronoun, before an
    // object pronoun ("Will I see you?": Näenkö sinut?, not "see you":
    // nähdään).
    // So is the verb after a noun subject with its determiner ("Did the man
    // see you?": Näkikö mies sinut?).
    const bool auxiliary_first =
        InList(LCase(SourceWords[1]), U" will would can could shall should do does did ");
    const bool object_pronoun_next = InList(LCase(S(2)), U" me you him her us them it ");
    if (SourceIndex == 7 && auxiliary_first && object_pronoun_next &&
        InList(LCase(SourceWords[3]), U" the a an my your his her its our their this that "))
        return true;
    return SourceIndex == 5 && auxiliary_first &&
           InList(LCase(SourceWords[3]), U" i you we they he she it ") && object_pronoun_next;
}

namespace {

// Two words, the second an object pronoun that is no determiner or subject
// as well ("call me", "tell them"; not "thank you" or "ask her name").
bool Verb_And_Object_Pronoun(const Text& phrase) {
    const size_t blank = phrase.find(U' ');
    if (blank == Text::npos || phrase.find(U' ', blank + 1) != Text::npos) return false;
    return InList(phrase.substr(blank + 1), U" me us him them ");
}

}  // namespace

// An English phrase of a verb and its object pronoun that the dictionary
// holds as a word of its own, not as a verb ("see you": nähdään, "thank
// you": kiitos), is that set phrase only
// where no subject pronoun, auxiliary, "not" or "to" stands before it: after
// one its first word is the subject's verb ("I see you": minä näen sinut,
// "I do not see you": en näe sinua), which the rules build. The
// hit is taken back out of its slot and the word is looked up on its own.
bool Drop_Set_Phrase_After_Subject() {
    if (!EnFi() || LookupFound == 0) return false;
    // A noun that the dictionary makes of a verb and its object pronoun
    // ("call me": soittopyyntö) is not what a sentence means by the two
    // words: they are the verb and its object wherever they stand, the
    // imperative that opens a statement ("Call me tomorrow.": Soita minulle
    // huomenna), the verb after "not" ("Don't call me.") or a subject's.
    if (WordClass == 1 && Verb_And_Object_Pronoun(LookupWord)) {
        TargetIndex -= 1;
        LookupFound = 0;
        return true;
    }
    if (SourceIndex < 3) return false;
    if (SourceWords[SourceIndex - 1] != U" "sv) return false;
    // "to" and a verb after a verb of wanting, needing or trying is the
    // verb's infinitive, never a set phrase ("I want to go home": haluan
    // mennä kotiin, not "to go": mukaan).
    if (Starts_With(LookupWord, U"to ")) {
        Text verb;
        Lower_Into(verb, SourceWords[SourceIndex - 2]);
        if (InList(verb,
                   U" want wants wanted need needs needed try tries tried like love decide "
                   U"decides decided hope hopes hoped plan plans planned ")) {
            TargetIndex -= 1;
            LookupFound = 0;
            return true;
        }
    }
    if (WordClass != 9) return false;
    // Only a verb with its object pronoun, alone or with what follows it
    // ("see you tomorrow"): "do not" and "in front of" after a pronoun stay
    // whole.
    const size_t blank = LookupWord.find(U' ');
    if (blank == Text::npos) return false;
    const size_t end = LookupWord.find(U' ', blank + 1);
    const size_t length = end == Text::npos ? Text::npos : end - blank - 1;
    if (!InList(LookupWord.substr(blank + 1, length), U" you me us him her them it ")) return false;
    // After a subject pronoun, an auxiliary, "not" or "to" the verb and its
    // pronoun are a verb and its object ("I will see you": näen sinut, not
    // the greeting "nähdään").
    Text before;
    Lower_Into(before, SourceWords[SourceIndex - 2]);
    if (!InList(before,
                U" i you we they he she not never to will would shall should can could may might must "
                U"do does did "))
        return false;
    TargetIndex -= 1;
    LookupFound = 0;
    return true;
}

namespace {

// Tries of five, four, three and two words: the blank before the try's last
// word is its gate; the key joins the words with single blanks.
struct PhraseTry {
    long gate;   // separator slot before the last word
    long words;  // following words taken
};
constexpr PhraseTry kPhraseTries[] = {{7, 4}, {5, 3}, {3, 2}, {1, 1}};

// Whether the text holds a character of a line break or a line's ";", which
// a block is searched for across its lines.
bool Holds_Line_Mark(TextView text) {
    for (Char c : text)
        // Letters stand above ";": one comparison for most characters.
        if (c <= U';' && (c == U';' || c == U'\r' || c == U'\n')) return true;
    return false;
}

// Every try of Look_Up_Phrase is known to miss before any is made: the key of
// each is the word (as its lower-case token) and a blank and more words,
// which all share the block of the key of two words; no headword there starts
// with the word and a blank, so neither a try nor the lookup's retries or
// other spellings of it find one. The user's database is empty (it is not
// searched by a word's beginning), and no preposition passed through as a
// special word starts with the word and a blank. Then the values that the
// tries leave on a miss are written (the word's key goes back to the token,
// as after every try) and true is returned; false, with nothing written,
// when any of this does not hold or no try is made.
bool Phrase_Tries_Certainly_Missed() {
    const Text& word = LookupWord;
    if (SingleWordMode > 0 || word.empty() || word[0] <= U' ' || word.find(U' ') != Text::npos ||
        Holds_Line_Mark(word) || !Lower_Is(SourceWords[SourceIndex], word) || !User_Database_Is_Empty())
        return false;
    if (!Direction.empty() && Direction.back() == U'S' && InList(word, CasePrepositions)) return false;
    // The key of the last try made: its stem and block are what the tries
    // leave. The words of the first try made are those of every try, each
    // looked at once for a line mark.
    long first_words = 0;
    long last_words = 0;
    for (const PhraseTry& attempt : kPhraseTries) {
        if (SourceWords[SourceIndex + attempt.gate] != U" "sv) {
            if (attempt.words == 1) break;
            continue;
        }
        if (first_words == 0) first_words = attempt.words;
        last_words = attempt.words;
    }
    if (last_words == 0) return false;
    for (long k = 1; k <= first_words; ++k)
        if (Holds_Line_Mark(SourceWords[SourceIndex + 2 * k])) return false;
    Text& stem = LookupStem;
    stem.assign(word);
    for (long k = 1; k <= last_words; ++k)
        Append_Lower_Word(stem, SourceWords[SourceIndex + 2 * k]);
    Load_Index_Block(stem);
    if (Block_May_Hold_Phrase_Of(IndexBlock[1], word)) return false;
    LookupFound = 0;
    LastHitFromUserDatabase = false;
    WordEntry.clear();
    Take_Noun_Preference_From_Context();
    return true;
}

}  // namespace

void Look_Up_Phrase(long& result) {
    result = 0;
    if (Phrase_Tries_Certainly_Missed()) return;
    for (const PhraseTry& attempt : kPhraseTries) {
        if (SourceWords[SourceIndex + attempt.gate] != U" "sv) {
            if (attempt.words == 1) return;
            continue;
        }
        // Each word lowered into the key's own buffer.
        for (long k = 1; k <= attempt.words; ++k)
            Append_Lower_Word(LookupWord, SourceWords[SourceIndex + 2 * k]);
        Look_Up_Word(0, U"");
        if (LookupFound > 0 && !Drop_Set_Phrase_After_Subject()) {
            SourceIndex += 2 * attempt.words;
            result = 2;
            return;
        }
        Lower_Into(LookupWord, SourceWords[SourceIndex]);
    }
}

namespace {

// After a missed key of the longest-phrase search, no key that goes on from
// it with a blank and more words can be found: the block holds the key and a
// blank nowhere (every probe of a longer key, the lookup's retries and other
// spellings of its last word included, holds them, and all of them are
// searched in this block: the key has its three first characters), and the
// user's database is empty (it is not searched by a word's beginning). A
// preposition passed through as a special word that a longer key would be
// starts with the key and a blank, so the key was one already. While
// SingleWordMode is set every key is looked up, as the sequence lookup does
// (its values are the same).
bool No_Longer_Key_Found() {
    Text& key = LookupWord;
    if (SingleWordMode > 0 || key.size() < 3 || key[0] <= U' ' || !User_Database_Is_Empty()) return false;
    return !Block_Holds_Key_And_Blank(IndexBlock[1], key);
}

// The keys of the words from source slot `p` on, each made as the search
// makes it, that No_Longer_Key_Found knows to be missed: the key goes on to
// the last of them, whose lookup leaves its stem and block. Its other values
// on a miss (nothing found, no hit of the user database, no entry, the noun
// preference of the context) are those that the missed key's lookup left.
void Pass_Over_Missed_Keys(long p) {
    bool extended = false;
    while (SourceWords[p + 1] == U" "sv && !SourceWords[p + 2].empty()) {
        p += 2;
        Append_Key_Word(LookupWord, SourceWords[p]);
        extended = true;
    }
    if (!extended) return;
    LookupStem = LookupWord;
    Load_Index_Block(LookupStem);
}

}  // namespace

void Look_Up_Longest_Phrase(long& result) {
    // No headword of the block continues the word with a blank: nothing to try.
    if (Opens_English_Question_Clause()) return;
    if (!Block_Holds_Key_And_Blank(IndexBlock[1], LookupWord)) return;
    // Without a headword there is no key to extend: a key of the following
    // words alone would be taken for a phrase of this word.
    if (Trimmed(Headword).empty()) return;

    // A word that nothing found has no slot of its own: a phrase found for it
    // takes a new slot, and finding none leaves it not found.
    const bool word_has_slot = LookupFound > 0 || TargetIndex > WordStartTargetPos;

    LookupWord = Headword;
    long p = SourceIndex;
    LongestHit best;
    const Text own_translation = TargetWords[TargetIndex];
    // What the word's own hit left, for the word to stand as it was found
    // when a set phrase found after it was dropped: only English set phrases
    // are (Drop_Set_Phrase_After_Subject), so only English to Finnish keeps it.
    struct OwnHit {
        Text headword, hit_headword, entry, last_entry;
        long word_class;
    };
    std::optional<OwnHit> own;
    if (EnFi()) own = OwnHit{Headword, HitHeadword, WordEntry, LastEntryCopy, WordClass};
    bool dropped = false;
    LookupFound = 0;

    for (;;) {
        LookupFound = 0;
        if (SourceWords[p + 1] != U" "sv || SourceWords[p + 2].empty()) break;
        Yield_To_Window();
        p += 2;
        const Text& token = SourceWords[p];
        Append_Key_Word(LookupWord, token);
        Look_Up_Word(0, U"");
        if (LookupFound > 0 && Drop_Set_Phrase_After_Subject()) {
            dropped = true;
        } else if (LookupFound > 0) {
            best.Remember(p);
        } else if (No_Longer_Key_Found()) {
            Pass_Over_Missed_Keys(p);
            break;
        }
    }

    if (best.Any()) {
        best.Put_Back(!word_has_slot);
        result = 1;
        // The separator before the previous word is made a single blank, but
        // a real separator (", ") is kept.
        if (TargetIndex > 3 && Trim(TargetWords[TargetIndex - 3]).empty())
            TargetWords[TargetIndex - 3] = U" ";
        return;
    }
    if (dropped && own) {
        Headword = own->headword;
        HitHeadword = own->hit_headword;
        WordEntry = own->entry;
        LastEntryCopy = own->last_entry;
        WordClass = own->word_class;
    }
    if (!word_has_slot) return;
    TargetWords[TargetIndex] = own_translation;
    LookupFound = 1;
    result = 1;
}

}  // namespace quorva
