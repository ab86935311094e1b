// The multi-word lookup tried first for a word followed by a blank: the key
// grows by the following words, one per pass, is normalised (articles as
// "#", possessives and apostrophes dropped, "men" as "man", plural and
// genitive endings cut), and the longest sequence the dictionary knows wins.
// When none is found, a few English function words pass through as they are.

#include "dictionary/headword_index.h"
#include "dictionary/index_directory.h"
#include "dictionary/longest_hit.h"
#include "dictionary/lookup.h"
#include "dictionary/user_database.h"
#include "lexicon/word_lists.h"
#include "runtime/rule_list.h"
#include "runtime/yield.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The function words that pass through with their class when no sequence
// is found. A fixed list carries the letters that start and end its words: a
// word that none of them can be, most words, is turned away without a search.
struct PassThrough {
    const ListText* list;
    RuleList literal;
    long word_class;
};
constexpr PassThrough kPassThroughLists[] = {{&CasePrepositions, RuleList(TextView()), 90},
                                             {nullptr, U" is am are was were has have had ", 95},
                                             {nullptr, U" my your our their his her its ", 29},
                                             {nullptr, U" of ", 91}};

// No character of `word` is a blank, a control character, "#", "'" or
// ";" (the key of a sequence would change it). Letters stand above ";", and
// so does most of a word: only a word with a character at or below ";" is
// looked at one by one.
bool Sequence_Word_Is_Plain(TextView word) {
    if (Above_Line_Marks_By_Fours(word)) return true;
    for (Char c : word)
        if (c <= U';' && (c <= U' ' || c == U'#' || c == U'\'' || c == U';')) return false;
    return true;
}

// A ListText answers from the index of its words.
bool Passes_Through(const Text& word, const PassThrough& entry) {
    return entry.list ? InList(word, *entry.list) : InList(word, entry.literal);
}

// The target is Finnish: Right(Direction, 1) = "S", read in place.
bool Finnish_Is_Target() {
    return !Direction.empty() && Direction.back() == U'S';
}

// The retries of a key that was not found whole, each only while nothing is
// found.
void Retry_Sequence_Key(const Text& token) {
    const bool target_finnish = Finnish_Is_Target();
    if (LookupFound == 0 && Ends_With(LookupWord, U"n")) {
        Look_Up_Word(1, U"");
        if (LookupFound > 0) GenitiveFlags[TargetIndex] = 1;
    }
    // Only a key with an article mark is tried without it.
    const bool has_article = LookupWord.find(U'#') != Text::npos;
    if (LookupFound == 0 && has_article && Contains(LookupWord, U" # ")) {
        LookupWord = Replace(LookupWord, U" # ", U" ");
        Look_Up_Word(0, U"");
    }
    if (LookupFound == 0 && has_article && Contains(LookupWord, U" #")) {
        LookupWord = Replace(LookupWord, U" #", U"");
        Look_Up_Word(0, U"");
    }
    if (LookupFound == 0 && target_finnish && Ends_With(LookupWord, U"s") && Len(LookupWord) > 4 &&
        Len(token) > 2) {
        Look_Up_Word(1, U"");
        if (LookupFound == 0) Look_Up_Word(2, U"");
        if (LookupFound == 0) Look_Up_Word(3, U"y");
        if (LookupFound > 0) Plural = 1;
    }
    if (LookupFound == 0 && target_finnish && Ends_With(LookupWord, U"'s")) {
        Look_Up_Word(2, U"");
        if (LookupFound > 0) GenitiveFlags[TargetIndex] = 1;
    }
    Yield_To_Window();
    if (LookupFound == 0 && LookupWord.find(U'#') != Text::npos && Contains(LookupWord, U" # ")) {
        // Two articles in a row.
        Text before = LookupWord;
        LookupWord = Replace(LookupWord, U" # ", U" ");
        Look_Up_Word(0, U"");
        if (LookupFound == 0) LookupWord = before;
    }
    if (LookupFound == 0 && target_finnish && Ends_With(LookupWord, U"s")) {
        Look_Up_Word(1, U"");
        if (LookupFound > 0) Plural = 1;
    }
}

// English to Finnish: the forms that the probes of a missed key search
// (itself; less its final "n" or "s"; a plural also less "es" and with "y"
// for "ies") are none in the user database, nor, unless `index_missed`
// already says so, headwords of the block, each also in its American
// spelling. The forms that the probes make only on some conditions are all
// looked for; `form` is a buffer for the one that is built. The key holds no
// line mark (Sequence_Key_Certainly_Missed turns such keys away), and no
// form of it does.
bool English_Key_Forms_Missed(const Text& block, const Text& key, bool index_missed, Text& form) {
    const auto missed = [&block, index_missed](TextView probe) {
        return Find_User_Entry(probe) == 0 &&
               (index_missed || (Find_Plain_Headword_Line(block, probe) == 0 &&
                                 Find_British_Spelling_Line(block, probe) == 0));
    };
    const TextView whole = key;
    const size_t n = whole.size();
    if (!missed(whole)) return false;
    if ((key.back() == U'n' || key.back() == U's') && !missed(whole.substr(0, n - 1))) return false;
    if (key.back() != U's') return true;
    if (!missed(whole.substr(0, n - 2))) return false;
    form.assign(whole.substr(0, n - 3));
    form += U'y';
    return missed(form);
}

// What the sequence knows of the block held when its first key is made.
// The first word's load (Load_Index_Block) leaves a word with no control
// character or blank at its ends as it is; in the normal mode it then holds
// the block of the word's key. A word of three characters or more, with no
// blank or apostrophe among its first three (which the key's normalising
// could drop), shares that key with every key of the sequence: the first
// key's block is held, and its load would change nothing. A shorter word has
// a key of its own ("ja;" for "ja", where the keys have "ja "): the first
// key's load replaces its block before anything reads it, so the word's load
// waits where it would only switch to a kept table (building, dropping and
// numbering nothing), and is made only where no key's block replaces it.
enum class FirstKeyBlock { Unknown, Held, Waiting };

FirstKeyBlock First_Key_Block(const Text& word) {
    if (SingleWordMode > 0 || word.empty() || word[0] <= U' ' || word.back() == U' ')
        return FirstKeyBlock::Unknown;
    if (word.size() >= 3) {
        for (size_t i = 0; i < 3; ++i)
            if (word[i] == U' ' || word[i] == U'\'') return FirstKeyBlock::Unknown;
        return FirstKeyBlock::Held;
    }
    const IndexLanguage language = Source_Index_Language();
    return Bucket_Table_Is_Kept(language, Bucket_Of_Key(language, Index_Key_Of_Word(word)))
               ? FirstKeyBlock::Waiting
               : FirstKeyBlock::Unknown;
}

// The longest block that a key's first characters are looked for in: the
// search of a longer one costs more than the probes that it would save.
constexpr size_t kLongestBlockSearched = 3000;

// Most keys are known to be missed before any probe. Finnish to English:
// their first word starts no headword of the block, and every probe of the
// key (the key itself, its Finnish retries, the key less a final "n") starts
// with that word and a blank; or, in a short block, no line holds the key
// less its last three characters, with which every probe starts too.
// English to Finnish: the first word starts no headword of the block
// either, or the block holds none of the forms the probes search
// (English_Key_Forms_Missed). This holds for a key of plain
// words (no article mark, apostrophe, ";" or line break, no blank or control
// character at its ends) whose last word keeps a letter after the longest
// cut of a probe (Finnish the "n" of a genitive; English the three letters
// of "ies"), that is no preposition passed through as a special word, and
// that the user database does not hold in any of its probed forms either. Then the values the probes
// leave on a miss are written here and true is returned; false when any of
// this does not hold (the probes then write everything written here again).
// `form` is a buffer for English_Key_Forms_Missed. The key's block is not
// loaded where `key_block` says that it is held, and `key_block` says so
// once it is loaded.
bool Sequence_Key_Certainly_Missed(Text& form, FirstKeyBlock& key_block) {
    // The two directions as the lookup reads Direction.
    if (Direction.size() != 9 || SingleWordMode > 0) return false;
    const bool finnish_to_english = Char_At(Direction, 8) == U'S' && Char_At(Direction, 9) == U'E';
    const bool english_to_finnish = Char_At(Direction, 8) == U'E' && Char_At(Direction, 9) == U'S';
    if (!finnish_to_english && !english_to_finnish) return false;
    const Text& key = LookupWord;
    size_t first_blank = Text::npos;
    size_t last_blank = Text::npos;
    for (size_t i = 0; i < key.size(); ++i) {
        // Letters stand above ";", and so do most characters of a word.
        const Char c = key[i];
        if (c > U';') continue;
        if (c == U' ') {
            if (first_blank == Text::npos) first_blank = i;
            last_blank = i;
        } else if (c == U'#' || c == U'\'' || c == U';' || c == U'\r' || c == U'\n') {
            return false;
        }
    }
    const size_t longest_cut = finnish_to_english ? 1 : 3;
    if (first_blank == Text::npos || key[0] <= U' ' || key.size() - last_blank < longest_cut + 2)
        return false;
    if (english_to_finnish && InList(key, CasePrepositions)) return false;
    // The stem is made in the buffer it already has, as the lookup makes it.
    LookupStem.clear();
    LookupStem.append(key.data(), key.size());
    if (key_block != FirstKeyBlock::Held) Load_Index_Block(LookupStem);
    key_block = FirstKeyBlock::Held;
    const Text& block = IndexBlock[1];
    // The retry of a key in "n" (English to Finnish also in "s") probes it
    // without that letter.
    const bool retry = key.back() == U'n' || (english_to_finnish && key.back() == U's');
    const bool first_word_starts_no_phrase =
        !Block_May_Hold_Phrase_Of(block, TextView(key).substr(0, first_blank));
    bool key_goes_on_nowhere = false;
    if (english_to_finnish) {
        if (!English_Key_Forms_Missed(block, key, first_word_starts_no_phrase, form)) return false;
    } else {
        // A first word that starts headwords of the block: every probe still
        // starts with all but the key's last three characters (the strong
        // grade of a genitive's stem doubles the consonant before the last
        // vowel of the key less its "n"), so none is a headword where the
        // block holds those characters nowhere; nor does a longer key go on
        // from the key then.
        if (!first_word_starts_no_phrase) {
            if (block.size() > kLongestBlockSearched ||
                Block_Contains(block, TextView(key).substr(0, key.size() - 3)))
                return false;
            key_goes_on_nowhere = true;
        }
        if (Find_User_Entry(key) > 0) return false;
        if (retry && Find_User_Entry(TextView(key).substr(0, key.size() - 1)) > 0) return false;
    }
    // A longer key may still be found: the probes are made and the sequence
    // goes on as before. The key and a blank are looked for in the stem,
    // which holds the key (the load leaves a key with no blank at its ends as
    // it is).
    if (!key_goes_on_nowhere && Block_Holds_Key_And_Blank(block, LookupStem)) return false;

    LookupFound = 0;
    LastHitFromUserDatabase = false;
    WordEntry.clear();
    if (english_to_finnish) Take_Noun_Preference_From_Context();
    // The stem less its last letter keeps the key's first three characters
    // and a letter at its end: its block is the one held.
    if (retry) LookupStem.pop_back();
    return true;
}

// A Finnish phrase of an adessive owner and "on" or "oli" ("minulla on
// kylmä": I'm cold) is the whole clause only where the clause ends after it:
// with a word after it the owner has something ("minulla on kylmä juoma": I
// have a cold drink), which the possession rules build.
bool Owner_Phrase_Goes_On(const Text& key, long end) {
    if (Finnish_Is_Target() || SourceWords[end + 1] != U" "sv) return false;
    const Text& next = SourceWords[end + 2];
    if (next.empty() || !Is_Letter(next[0])) return false;
    for (TextView owner : {U"minulla on "sv, U"sinulla on "sv, U"hänellä on "sv, U"meillä on "sv,
                           U"teillä on "sv, U"heillä on "sv, U"minulla oli "sv, U"sinulla oli "sv,
                           U"hänellä oli "sv, U"meillä oli "sv, U"teillä oli "sv, U"heillä oli "sv})
        if (Starts_With(key, owner)) return true;
    return false;
}

// An English subject pronoun and its verb that the dictionary holds as one
// headword ("i know": tiedän, "i see": ymmärrän, "i mean": noin) are the
// whole clause only where it ends after them ("I see."): with a word after
// them the pronoun is the subject and the verb has its object ("I know
// it": minä tiedän sen), which the rules build. Forms of "be" are the verb
// with its person either way ("i am": olen).
bool Subject_Phrase_Goes_On(const Text& key, long end) {
    if (!Finnish_Is_Target() || SourceWords[end + 1] != U" "sv) return false;
    const Text& next = SourceWords[end + 2];
    if (next.empty() || !Is_Letter(next[0])) return false;
    const size_t blank = key.find(U' ');
    if (blank == Text::npos || !InList(key.substr(0, blank), U" i you we they he she ")) return false;
    const size_t second = key.find(U' ', blank + 1);
    return !InList(key.substr(blank + 1, second == Text::npos ? Text::npos : second - blank - 1),
                   U" am are is was were ");
}

}  // namespace

bool Sequence_Starts_Nowhere() {
    const Text& W = LookupWord;
    if (Direction.size() != 9 || Direction[7] != U'S' || Direction[8] != U'E' || SingleWordMode > 0 ||
        !User_Database_Is_Empty() || W.size() < 3 || W == U"cost"sv || CodesEnd(U"9001"))
        return false;
    const Text& next = S(2);
    if (next.size() < 2 || Is_Article(next)) return false;
    if (!Sequence_Word_Is_Plain(W) || !Sequence_Word_Is_Plain(next)) return false;
    for (const PassThrough& entry : kPassThroughLists)
        if (Passes_Through(W, entry)) return false;
    // The sequence's first step: the block of the word.
    Load_Index_Block(LookupWord);
    const Text& block = IndexBlock[1];
    if (Block_May_Hold_Phrase_Of(block, W)) return false;
    // The key, made in the stem as the sequence makes it there (where this
    // stops, the sequence makes it again); no longer headword goes on from
    // it.
    LookupStem.assign(W);
    Append_Key_Word(LookupStem, next);
    if (Ends_With(LookupStem, U" men") || Block_Holds_Key_And_Blank(block, LookupStem)) return false;
    LookupFound = 0;
    LastHitFromUserDatabase = false;
    WordEntry.clear();
    // The missed key leaves its stem less a final "n", the stem of its
    // retry.
    if (LookupStem.back() == U'n') LookupStem.pop_back();
    RuleFired = 0;
    return true;
}

void Look_Up_Word_Sequence(long& result) {
    LookupFound = 0;
    result = 0;
    long p = SourceIndex;
    LongestHit best;
    Lower_Into(LookupWord, SourceWords[SourceIndex]);

    // "EV", an electric car, in English text to be translated into Finnish.
    // Only the abbreviation itself and its plural: "EVERY" in capitals is a
    // word, and English output never takes the Finnish word.
    const Text& current = SourceWords[SourceIndex];
    if (Finnish_Is_Target() && (current == U"EV"sv || current == U"EVs"sv || current == U"EVS"sv)) {
        LookupFound = 1;
        TargetIndex += 1;
        TargetWords[TargetIndex] = U"sähköauto";
        WordClass = 1;
        if (Ends_With(LookupWord, U"s")) Plural = 1;
        SourceWord = LookupWord;
        return;
    }

    // A preposition still to become a case ending, then a noun after an
    // article: the article's slot is neutral.
    if (CodesEnd(U"9001") && Is_Article(SourceWords[SourceIndex - 2])) {
        Set_Code_At(TargetIndex - 3, U"88");
        TargetWords[TargetIndex - 3].clear();
    }

    if (SourceWords[SourceIndex + 1] != U" "sv) return;
    if (LookupWord == U"cost"sv && SourceWords[SourceIndex + 2] == U"from"sv)
        SourceWords[SourceIndex + 2] = U"of";

    // The key grows by a word or two. Both buffers are kept from call to
    // call (like LookupWord itself), so their room is made once, not for
    // every word; each is written whole before it is read.
    static Text phrase;
    phrase.reserve(LookupWord.size() + 32);
    phrase = LookupWord;
    static Text english_form;  // a buffer for the English forms of a missed key
    FirstKeyBlock first_key_block = First_Key_Block(LookupWord);
    Text first_word;
    if (first_key_block == FirstKeyBlock::Waiting)
        first_word = LookupWord;
    else
        Load_Index_Block(LookupWord);

    while (SourceWords[p + 1] == U" "sv) {
        Yield_To_Window();
        p += 2;
        Text& token = SourceWords[p];
        if (Ends_With(token, U"'")) {
            token = Left(token, Len(token) - 1);
            SourceWords[p + 1] = U" ";
        }
        // The key so far and the token.
        Append_Key_Word(phrase, token);
        LookupWord = phrase;
        if (Ends_With(LookupWord, U"'")) {
            LookupWord = Replace(LookupWord, U"'", U"");
            SourceWords[p + 1] = U", ";
        }
        if (Ends_With(LookupWord, U"'s")) LookupWord = Replace(LookupWord, U"'s", U"");
        Yield_To_Window();
        if (Ends_With(LookupWord, U" #")) {
            // An article is taken together with the word after it. An article
            // that ends the sentence starts no sequence: the key never reaches
            // past the sentence's last word, so no probe can swallow the
            // article and the final mark with it.
            if (p + 2 >= SourceCount) break;
            p += 2;
            Append_Lower_Word(LookupWord, SourceWords[p]);
            phrase = LookupWord;
        }
        if (Ends_With(LookupWord, U" men")) {
            LookupWord = Replace(LookupWord, U" men", U" man");
            Plural = 1;
        }

        if (Sequence_Key_Certainly_Missed(english_form, first_key_block)) break;
        // The first word's load, where it still waits (no key's block was
        // loaded over it), comes before any probe; the probes load blocks of
        // their own.
        if (first_key_block == FirstKeyBlock::Waiting) Load_Index_Block(first_word);
        first_key_block = FirstKeyBlock::Unknown;
        Look_Up_Word(0, U"");
        Retry_Sequence_Key(SourceWords[p]);

        // No headword of the block continues the key: the sequence ends here.
        if (LookupFound == 0 && !Block_Holds_Key_And_Blank(IndexBlock[1], LookupWord)) break;
        if (LookupFound > 0 && !Owner_Phrase_Goes_On(LookupWord, p) &&
            !Subject_Phrase_Goes_On(LookupWord, p) && !Drop_Set_Phrase_After_Subject())
            best.Remember(p);
    }
    // No key was made (an article ended the sentence): the sequence leaves
    // the word's own block.
    if (first_key_block == FirstKeyBlock::Waiting) Load_Index_Block(first_word);

    if (best.Any()) {
        best.Put_Back(true);
        result = 2;
        return;
    }

    // No sequence: function words pass through with their class; a word in
    // several lists keeps the class of the last.
    Lower_Into(LookupWord, SourceWord);
    for (const PassThrough& entry : kPassThroughLists) {
        if (!Passes_Through(LookupWord, entry)) continue;
        if (LookupFound == 0) {
            LookupFound = 1;
            TargetIndex += 1;
            TargetWords[TargetIndex] = LookupWord;
        }
        WordClass = entry.word_class;
    }
    if (LookupFound > 0) result = 1;
}

}  // namespace quorva
