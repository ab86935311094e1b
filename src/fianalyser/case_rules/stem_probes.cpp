// The verb and noun stem probes over the stem-change tables.
#include "fianalyser/case_rules/stem_probes.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "dictionary/headword_index.h"
#include "dictionary/lookup.h"
#include "dictionary/user_database.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "lexicon/word_tables.h"
#include "runtime/fast_find.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

struct Window {
    long from;
    long to;
};

// The lengths of final letters that the table pass of a mode tries.
constexpr Window kVerbWindows[] = {{0, -1}, {1, 4}, {1, 5}, {1, 9}, {1, 7}, {1, 7}, {1, 7}, {0, -1}};
constexpr Window kNounWindows[] = {{0, -1}, {2, 6}, {2, 9}, {2, 6}, {2, 7}, {1, 5},
                                   {1, 6},  {1, 6}, {3, 8}, {3, 9}, {2, 5}};

// A candidate is looked up only when it stands in the user database or in
// the index block that the last lookup loaded; the rest are misses without
// a lookup.
bool Candidate_Exists(const Text& candidate) {
    if (In_User_Database(candidate)) return true;
    return Find_Headword_Line(IndexBlock[1], candidate) > 0;
}

// Cuts `cut` letters off W and appends `ending`. False (W unchanged) when the
// letters to cut hold a blank: a phrase is never cut inside.
bool Cut_Word(long cut, TextView ending) {
    if (cut > 0) {
        // Right(W, cut) and Left(W, Len - cut), in place: a cut past the
        // word takes all of it.
        const size_t keep =
            static_cast<size_t>(cut) >= LookupWord.size() ? 0 : LookupWord.size() - static_cast<size_t>(cut);
        if (Find_Char(TextView(LookupWord), U' ', keep) != TextView::npos) return false;
        LookupWord.resize(keep);
    }
    LookupWord.append(ending);
    return true;
}

// The pairs of a stem table by their form, so that a pass finds the pairs of
// a form without searching the whole table for it once per length.
//
// A pass searches the table for "/" form "#". Such a match starts at a "/",
// and when the form holds no "#" the "#" after it is the first "#" after
// that "/": the matches are exactly the "/" whose text up to the next "#" is
// the form. The index lists every "/" of the table with that text, sorted by
// the text and then by position, so the pairs of a form come in the order in
// which the search finds them.
// A pass asks for the pairs of a handful of forms (the word's last letters,
// one length after another) in a table of hundreds: each form is found by
// one hash probe of `firsts`, which holds the first pair of every form.
// The hash of a form, folded from its last letter back: the forms a pass asks
// for are the word's last letters, one more each length, so the pass hashes
// one letter a length.
class FormHash {
  public:
    void Add_Before(Char c) { h_ = (h_ ^ static_cast<uint64_t>(c)) * 0x100000001B3ull; }
    uint32_t Of_Length(size_t n) const {
        uint64_t h = h_ ^ (n * 0xFF51AFD7ED558CCDull);
        h ^= h >> 32;
        h *= 0xD6E8FEB86659FD93ull;
        return static_cast<uint32_t>(h ^ (h >> 29));
    }
    static uint32_t Of(TextView form) {
        FormHash hash;
        for (size_t i = form.size(); i > 0; --i)
            hash.Add_Before(form[i - 1]);
        return hash.Of_Length(form.size());
    }

  private:
    uint64_t h_ = 0x9E3779B97F4A7C15ull;
};

struct StemTableIndex {
    Text table;          // the table the index was read from
    uint64_t edits = 0;  // the edit count of the tables when it was read
    // A pair: its form, the position of its "/" and the end of its base (the
    // next "/", or the end of the table for the last pair).
    struct Pair {
        TextView form;
        size_t at = 0;
        size_t base_end = 0;

        bool operator<(const Pair& other) const {
            return form != other.form ? form < other.form : at < other.at;
        }
    };
    std::vector<Pair> forms;
    struct First {
        uint32_t hash = 0;
        uint32_t at = 0;     // 1 + the index in `forms` of the form's first pair; 0 for an empty slot
        uint32_t count = 0;  // the pairs of the form, which follow one another in `forms`
    };
    std::vector<First> firsts;
    size_t mask = 0;

    // The last letters of the forms, each letter folded to one of 64 bits: a
    // form of one letter sets its bit in `last_of_one`, a longer form the bit
    // of its last two letters in `last_two`. A form of a pass is the last n
    // letters of the word: a form of one letter is the word's last letter,
    // a longer one ends in the word's last two. Where no bit of the word's
    // ending is set, no form of any length is in the table (a set bit only
    // says that one may be).
    uint64_t last_of_one = 0;
    uint64_t last_two[64] = {};

    static uint32_t Letter_Bit(Char c) {
        return static_cast<uint32_t>((static_cast<uint64_t>(c) * 0x9E3779B97F4A7C15ull) >> 58);
    }
    void Index_Last_Letters() {
        for (const Pair& pair : forms) {
            const size_t n = pair.form.size();
            if (n == 1) last_of_one |= uint64_t{1} << Letter_Bit(pair.form[0]);
            if (n >= 2) last_two[Letter_Bit(pair.form[n - 2])] |= uint64_t{1} << Letter_Bit(pair.form[n - 1]);
        }
    }
    // Whether a form of `word` of a length in [from, to] may stand in the
    // table; false only when none does. For the empty word, the empty form
    // and a word with "#" (whose forms are searched in the table's text) it
    // says yes.
    bool May_Hold_A_Form(TextView word, long from, long to) const {
        if (word.empty() || from < 1) return true;
        const size_t n = word.size();
        const uint64_t last = uint64_t{1} << Letter_Bit(word[n - 1]);
        // A form of length 1, or the whole of a word of one letter.
        if ((from <= 1 || n == 1) && (last_of_one & last) != 0) return true;
        return n >= 2 && to >= 2 && (last_two[Letter_Bit(word[n - 2])] & last) != 0;
    }

    void Index_Firsts() {
        size_t capacity = 16;
        while (capacity < 2 * forms.size())
            capacity *= 2;
        firsts.assign(capacity, First{});
        mask = capacity - 1;
        for (size_t i = 0; i < forms.size();) {
            size_t end = i + 1;
            while (end < forms.size() && forms[end].form == forms[i].form)
                ++end;
            const uint32_t hash = FormHash::Of(forms[i].form);
            size_t slot = hash & mask;
            while (firsts[slot].at != 0)
                slot = (slot + 1) & mask;
            firsts[slot] = First{hash, static_cast<uint32_t>(i + 1), static_cast<uint32_t>(end - i)};
            i = end;
        }
    }

    // The pairs of `form` (whose FormHash is `hash`), in the order a search
    // of the sorted pairs finds them: where they start in `forms` and how
    // many there are (none when the table has no pair of that form).
    std::pair<size_t, size_t> Pairs_Of(TextView form, uint32_t hash) const {
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const First& first = firsts[slot];
            if (first.at == 0) return {0, 0};
            // The pair itself is read only for a form of the same hash: most
            // forms asked for are in no table, and the slot alone tells so.
            if (first.hash != hash) continue;
            const TextView found = forms[first.at - 1].form;
            if (found.size() == form.size() && Same_Chars(found.data(), form.data(), form.size()))
                return {first.at - 1, first.count};
        }
    }

    // Passes over this table that found no candidate in the block they
    // searched, by the word and the lengths tried. With no user database a
    // pass that finds no candidate looks nothing up and changes nothing: the
    // same pass over the same block (a block never changes, and its serial
    // number is never given to another) finds none again. The rules try the
    // same stems of a word again and again. Each key has one place, by its
    // hash: a pass whose place another pass holds is worked out again and
    // takes the place.
    struct EmptyPass {
        Text word;           // the cut word the pass ran on
        uint64_t hash = 0;   // Pass_Hash of the word and the lengths
        uint64_t block = 0;  // the serial number of the block searched; 0 for none
        long from = 0;       // the lengths tried
        long to = 0;
        bool cut_only_when_longer = false;
        bool met_pair = false;  // a pair was tried (and W set back to the word)

        bool Holds(TextView other, long other_from, long other_to, bool other_cut,
                   uint64_t other_hash) const {
            return hash == other_hash && from == other_from && to == other_to &&
                   cut_only_when_longer == other_cut && Same_Text(word, other);
        }
    };
    // The key of a pass: its word and the lengths it tries, hashed without
    // being put together in one text. Of the word the hash takes its length
    // and five of its letters (the first two, the middle one and the last
    // two): the place compares the whole word, and the words a text's passes
    // run on differ there far more often than not.
    static uint64_t Word_Sample_Hash(TextView word) {
        const size_t n = word.size();
        if (n == 0) return 0;
        constexpr uint64_t k = 0x100000001B3ull;
        uint64_t h = 0x9E3779B97F4A7C15ull ^ (n * 0xFF51AFD7ED558CCDull);
        h = (h ^ word[0]) * k;
        h = (h ^ word[n > 1 ? 1 : 0]) * k;
        h = (h ^ word[n / 2]) * k;
        h = (h ^ word[n > 1 ? n - 2 : 0]) * k;
        h = (h ^ word[n - 1]) * k;
        return h ^ (h >> 32);
    }
    static uint64_t Pass_Hash(TextView word, long from, long to, bool cut_only_when_longer) {
        const uint64_t lengths = (static_cast<uint64_t>(from) << 33) ^ (static_cast<uint64_t>(to) << 1) ^
                                 (cut_only_when_longer ? 1u : 0u);
        uint64_t h = Word_Sample_Hash(word) ^ (lengths * 0x9E3779B97F4A7C15ull);
        h ^= h >> 31;
        return h * 0xBF58476D1CE4E5B9ull;
    }
    static constexpr size_t kEmptyPassPlaces = 1024;
    mutable std::vector<EmptyPass> empty_passes;

    EmptyPass& Empty_Pass_Place(uint64_t key_hash) const {
        if (empty_passes.empty()) empty_passes.resize(kEmptyPassPlaces);
        return empty_passes[key_hash & (kEmptyPassPlaces - 1)];
    }
};

std::shared_ptr<const StemTableIndex> Read_Stem_Table(const Text& table, uint64_t edits) {
    auto index = std::make_shared<StemTableIndex>();
    index->table = table;
    index->edits = edits;
    const TextView text = index->table;
    for (size_t slash = Find_Char(text, U'/'); slash != TextView::npos;
         slash = Find_Char(text, U'/', slash + 1)) {
        const size_t hash = Find_Char(text, U'#', slash + 1);
        if (hash == TextView::npos) break;
        const size_t next_slash = Find_Char(text, U'/', hash + 1);
        index->forms.push_back(StemTableIndex::Pair{text.substr(slash + 1, hash - slash - 1), slash,
                                                    next_slash == TextView::npos ? text.size() : next_slash});
    }
    std::sort(index->forms.begin(), index->forms.end());
    index->Index_Firsts();
    index->Index_Last_Letters();
    return index;
}

// The index of element `mode` of `tables`, kept per table slot. It is read
// again when the tables have been edited since it was read. The slot keeps
// it for the whole of a pass: only the start of a pass replaces it, and a
// pass starts no other pass (its probes and acceptances look words up and
// take hits back, nothing more), so the pass reads it through the slot
// without a share of its own.
const StemTableIndex& Index_Of(std::shared_ptr<const StemTableIndex>& slot, const EditCountedTexts& tables,
                               long mode) {
    if (!slot || slot->edits != tables.Edits()) slot = Read_Stem_Table(tables[mode], tables.Edits());
    return *slot;
}

std::shared_ptr<const StemTableIndex> VerbTableIndexes[8];
std::shared_ptr<const StemTableIndex> NounTableIndexes[11];

// One table pass over the lengths [from, to] of the cut word `c`: for every
// pair "/" form "#" base whose form is the last n letters of c, the candidate
// c less n letters plus base is looked up; `accept` decides on a hit (and
// withdraws one it refuses). W holds the accepted candidate on success, c
// otherwise. `yield_each` yields to the window after every table search (each
// pair found, and the end of the pairs of a length).
template <typename AcceptFn>
bool Table_Pass(std::shared_ptr<const StemTableIndex>& slot, const EditCountedTexts& tables, long mode,
                const Text& c, long from, long to, bool cut_only_when_longer, bool yield_each,
                AcceptFn accept) {
    if (from > to) return false;
    const StemTableIndex* const index = &Index_Of(slot, tables, mode);
    // A pass whose word ends in no form of the table meets no pair: it
    // looks nothing up and leaves W as it is, as a pass known to be empty
    // does, and so it ends as that one does.
    if (!index->May_Hold_A_Form(c, from, to) && c.find(U'#') == Text::npos) {
        if (yield_each) Yield_To_Window();
        return false;
    }
    const Text& table = index->table;
    long length = Len(c);
    Text form_key;
    // With no user database, a candidate exists exactly when the current
    // block holds it: it is looked for in two parts, the cut word and the
    // base, and made in W only when it is there. W is c again after each
    // candidate that is not there, as it is after each one looked up.
    const bool by_parts = User_Database_Is_Empty();
    bool w_is_c = Same_Text(LookupWord, c);
    // The pass's key among the empty passes: the word and the lengths.
    uint64_t pass_hash = 0;
    const uint64_t pass_block = Current_Index_Block_Serial();
    if (by_parts) {
        pass_hash = StemTableIndex::Pass_Hash(c, from, to, cut_only_when_longer);
        const StemTableIndex::EmptyPass& known = index->Empty_Pass_Place(pass_hash);
        if (pass_block != 0 && known.block == pass_block &&
            known.Holds(c, from, to, cut_only_when_longer, pass_hash)) {
            if (yield_each) Yield_To_Window();
            if (known.met_pair && !w_is_c) LookupWord = c;
            return false;
        }
    }
    bool any_candidate = false;
    bool met_pair = false;
    std::optional<HeadwordPartsProbe> parts;
    const TextView cv = c;
    // The forms' hashes, one more of c's last letters for each length; a
    // form with "#" in it (one that reaches the last "#" of c) is searched
    // in the table itself.
    FormHash suffix;
    size_t hashed = 0;
    const size_t last_mark = cv.rfind(U'#');
    for (long n = from; n <= to; ++n) {
        const size_t keep = (cut_only_when_longer && length <= n) || length < n
                                ? static_cast<size_t>(length)
                                : static_cast<size_t>(length - n);
        parts.reset();
        // The last n letters of c, all of c when it is shorter.
        const TextView form = n >= length ? cv : cv.substr(static_cast<size_t>(length - n));
        const bool by_index = last_mark == TextView::npos || last_mark < cv.size() - form.size();
        std::pair<size_t, size_t> pairs{0, 0};
        if (by_index) {
            for (; hashed < form.size(); ++hashed)
                suffix.Add_Before(cv[cv.size() - 1 - hashed]);
            pairs = index->Pairs_Of(form, suffix.Of_Length(form.size()));
        }
        if (!by_index) {
            form_key.assign(U"/");
            form_key.append(form);
            form_key.push_back(U'#');
        }
        size_t search = 0;
        while (true) {
            size_t at = Text::npos;
            size_t base_end = 0;
            if (!by_index) {
                at = Find_Text(table, form_key, search);
            } else if (pairs.second > 0) {
                at = index->forms[pairs.first].at;
                base_end = index->forms[pairs.first].base_end;
                ++pairs.first;
                --pairs.second;
            }
            if (yield_each) Yield_To_Window();
            if (at == Text::npos) break;
            const size_t base_start = at + form.size() + 2;
            if (!by_index) {
                base_end = Find_Char(table, U'/', base_start);
                // The last pair of a table runs to its end.
                if (base_end == Text::npos) base_end = table.size();
            }
            search = at + 1;
            if (by_parts) {
                if (!parts) parts.emplace(IndexBlock[1], TextView(c).substr(0, keep));
                met_pair = true;
                if (!parts->Holds(TextView(table).substr(base_start, base_end - base_start))) {
                    if (!w_is_c) LookupWord = c;
                    w_is_c = true;
                    continue;
                }
                any_candidate = true;
            }
            LookupWord.assign(c, 0, keep);
            LookupWord.append(table, base_start, base_end - base_start);
            if (by_parts) {
                // A lookup may bring another block: the next candidate is
                // looked for in the block current then.
                parts.reset();
                if (Probe(0) && accept()) return true;
            } else if (Candidate_Exists(LookupWord) && Probe(0) && accept()) {
                return true;
            }
            LookupWord = c;
            w_is_c = true;
        }
    }
    if (by_parts && !any_candidate && pass_block != 0 && Current_Index_Block_Serial() == pass_block) {
        StemTableIndex::EmptyPass& place = index->Empty_Pass_Place(pass_hash);
        place.word.assign(c);
        place.hash = pass_hash;
        place.block = pass_block;
        place.from = from;
        place.to = to;
        place.cut_only_when_longer = cut_only_when_longer;
        place.met_pair = met_pair;
    }
    return false;
}

void Verb_Mode_Effect(long mode) {
    switch (mode) {
        case 1:
            if (TargetIndex > 2 && T(-2) == U"no"sv) T(-2) = PluralSubject == 0 ? U"doesn't" : U"don't";
            break;
        case 2:
            Tense = 1;
            break;
        case 3:
            PendingWord = U"would";
            break;
        case 4:
            Tense = 2;
            break;
        case 5:
            Tense = 2;
            if (TargetIndex > 2 && T(-2) == U"are"sv) T(-2) = U"have";
            break;
        case 6:
            Tense = 2;
            if (TargetIndex > 2 && In_List_Lower(T(-2), U" i he she it ")) PluralSubject = 0;
            PendingWord = PluralSubject == 0 ? U"was" : U"were";
            break;
        default:
            break;
    }
}

void Noun_Mode_Effect(long mode) {
    switch (mode) {
        case 1:
            Set_Genitive();
            PendingWord.clear();
            break;
        case 2:
            Set_Genitive();
            Plural = 1;
            PendingWord.clear();
            break;
        case 3:
        case 4:
        case 6:
            Plural = 1;
            break;
        case 8:
            PendingWord = U"to";
            break;
        case 9:
            PendingWord = U"to";
            Plural = 1;
            break;
        default:
            break;
    }
}

}  // namespace

void Try_Verb_Stem(long mode, long cut, TextView ending) {
    if (Len(LookupWord) <= 1) return;
    Text original;
    const Reused_Text_Lease original_lease(original);
    original = LookupWord;
    if (!Cut_Word(cut, ending)) return;
    Text c;
    const Reused_Text_Lease c_lease(c);
    c = LookupWord;

    // A past participle in -ttu is a form of its -ttaa verb.
    if (Ends_With(c, U"ttu") && Probe(3, U"a")) {
        Tense = 3;
        return;
    }
    if (c == U"hoidi"sv && mode == 2) {
        Emit(U"take care of");
        WordClass = 3;
        return;
    }
    if (c == U"lykkäisi"sv) {
        Emit(U"postpone");
        PendingWord = U"would";
        WordClass = 3;
        return;
    }
    // Only a verb is taken here: a line that reads first as another word
    // gives its verb group.
    const long prefer_verb = PreferVerb;
    PreferVerb = 1;
    // The form itself may be the verb; the mode adds nothing then.
    if (Probe(0) && Accept_Class(3)) {
        PreferVerb = prefer_verb;
        return;
    }

    if (mode >= 1 && mode <= 7) {
        Window window = kVerbWindows[mode];
        long to = std::min(window.to, Len(c));
        if (Table_Pass(VerbTableIndexes[mode], VerbStemTables, mode, c, window.from, to, false, true,
                       [] { return Accept_Class(3); })) {
            PreferVerb = prefer_verb;
            Verb_Mode_Effect(mode);
        }
    }
    PreferVerb = prefer_verb;
    LookupWord = original;
}

void Try_Noun_Stem(long mode, long cut, TextView ending) {
    if (Len(LookupWord) <= 1) return;
    Text original;
    const Reused_Text_Lease original_lease(original);
    original = LookupWord;

    if (LookupWord == U"asui"sv) {
        Emit(U"clothing");
        WordClass = 2;
        Plural = 1;
        return;
    }
    // Stems read on the word as it came, before cut and ending.
    if (W_Ends(U"voi") && Probe(3, U"pa")) {
        Plural = 1;
        return;
    }
    if (W_Ends(U"eihin") && Probe(5, U"i")) {
        Plural = 1;
        PendingWord = U"to";
        return;
    }
    if (W_Ends(U"di") && Probe(2, U"ti")) return;
    if (mode == 3 && Probe(1) && Accept(WordClass != 3)) {
        Plural = 1;
        return;
    }

    if (!Cut_Word(cut, ending)) return;
    Text c;
    const Reused_Text_Lease c_lease(c);
    c = LookupWord;

    if (W_Ends(U"ängyi") && Probe(3, U"ky")) {
        Plural = 1;
        return;
    }
    if (W_Ends(U"di") && Probe(2, U"ti")) {
        Plural = 1;
        return;
    }
    if (W_Ends(U"pun") && Probe(2, U"pu")) {
        Set_Genitive();
        return;
    }
    if (Probe(0)) return;

    if (mode < 1 || mode > 10) {
        LookupWord = original;
        return;
    }
    Window window = kNounWindows[mode];
    // A blank within the window's reach stops the pass before that length: a
    // phrase is not declined by its inner letters.
    long to = window.to;
    for (long n = window.from; n <= window.to; ++n) {
        if (Char_At(c, n) == U' ') {
            to = n - 1;
            break;
        }
    }
    auto accept = [] {
        if (WordClass == 3) return Accept(false);
        if (WordClass == 5 && Is_Capitalised(S(0)) && TargetIndex > 2) return Accept(false);
        return true;
    };
    if (!Table_Pass(NounTableIndexes[mode], NounStemTables, mode, c, window.from, to, true, false, accept)) {
        LookupWord = original;
        return;
    }
    if (PrevPlural > 0 && PrevWordClass < 3) PossessivePronoun = U"their";
    Noun_Mode_Effect(mode);
}

}  // namespace quorva
