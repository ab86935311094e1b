// The translation run: set-up, the sentence loop with the clean-up of each
// sentence's tokens, and the end of each sentence. The body of the word loop
// is in word_loop.cpp.
#include <algorithm>
#include <utility>

#include "analysis/analyse_source_word.h"
#include "dictionary/user_database.h"
#include "driver/token_text.h"
#include "driver/translate.h"
#include "driver/word_loop.h"
#include "fien/stage11/fien_stage11.h"
#include "fien/stage13/stage13_state.h"
#include "lexicon/word_lists.h"
#include "postedit/post_editing.h"
#include "preparation/prepare_sentence.h"
#include "preparation/web_addresses.h"
#include "runtime/channels.h"
#include "runtime/fast_find.h"
#include "runtime/yield.h"
#include "sentence/private_marks.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"
#include "sentence/untranslated_words.h"
#include "windows/forms.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

bool RunContinuesText = false;
std::vector<Text> DayMonthDatesOfRun;

namespace {

// A word that the polish took out of a sentence leaves one blank between
// its neighbours, and none before the sentence's first word.
void Fold_Blanks_Left_By_Polish(Text& sentence) {
    if (Find_Text(sentence, U"  ") != Text::npos)
        sentence.erase(std::unique(sentence.begin(), sentence.end(),
                                   [](Char a, Char b) { return a == U' ' && b == U' '; }),
                       sentence.end());
    if (!sentence.empty() && sentence.front() == U' ') sentence.erase(0, 1);
}

constexpr int kUserDatabaseChannel = 1;
constexpr int kEntryChannel = 47;

// A user database this small holds no entry (at most its first line break).
constexpr long kEmptyUserDatabaseBytes = 4;

// A day and a month of one digit written as a date, with its closing dot and
// no digit after it ("12.8.", "21.8. asti"), is kept as the splitter's form
// ("12:8") for the layout to write back as the date.
void Note_Day_Month_Dates(const Text& text) {
    DayMonthDatesOfRun.clear();
    for (size_t p = Find_Char(text, U'.'); p != Text::npos; p = Find_Char(text, U'.', p + 1)) {
        size_t day = 0;
        while (day < p && Is_Digit(text[p - day - 1]))
            ++day;
        if (day < 1 || day > 2 ||
            (p - day > 0 && (Is_Digit(text[p - day - 1]) || Is_Letter(text[p - day - 1]))))
            continue;
        if (p + 2 >= text.size() || !Is_Digit(text[p + 1]) || text[p + 2] != U'.') continue;
        if (p + 3 < text.size() && Is_Digit(text[p + 3])) continue;
        Text date = text.substr(p - day, day);
        date += U':';
        date += text[p + 1];
        if (std::find(DayMonthDatesOfRun.begin(), DayMonthDatesOfRun.end(), date) == DayMonthDatesOfRun.end())
            DayMonthDatesOfRun.push_back(date);
    }
}

// The numbers whose point became a colon in this run ("3:5" for "3.5").
std::vector<Text> NumbersWithPointOfRun;

// The run writes its own marks as characters of the private-use area: one
// that the text itself holds is read as the replacement character, so the
// rules never take it for a mark of theirs.
void Map_Out_Private_Marks(Text& text) {
    Char* const data = text.data();
    const size_t n = text.size();
    size_t i = 0;
#ifdef __SSE2__
    // Four characters a step: a text seldom holds a mark, and only four that
    // hold one are read one by one. (Characters are at most 0x10FFFF, so the
    // signed comparisons order them.)
    const __m128i before_first = _mm_set1_epi32(static_cast<int>(kFirstPrivateMark) - 1);
    const __m128i after_last = _mm_set1_epi32(static_cast<int>(kLastPrivateMark) + 1);
    for (; i + 4 <= n; i += 4) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i marks = _mm_and_si128(_mm_cmpgt_epi32(c, before_first), _mm_cmplt_epi32(c, after_last));
        if (_mm_movemask_epi8(marks) == 0) continue;
        for (size_t k = i; k < i + 4; ++k)
            if (Is_Private_Mark(data[k])) data[k] = U'\uFFFD';
    }
#endif
    for (; i < n; ++i)
        if (Is_Private_Mark(data[i])) data[i] = U'\uFFFD';
}

// Clock times and decimal numbers reach the sentence splitter, which ends
// sentences at dots, as 10:30 and 3:5. The numbers so written are noted,
// so that the rules can tell "3.5" from a score written "3:1".
void Protect_Dots_Before_Digits(Text& text) {
    NumbersWithPointOfRun.clear();
    for (long p = InStr(text, U"."); p > 0; p = InStr(p + 1, text, U".")) {
        if (!Is_Digit(Char_At(text, p + 1))) continue;
        Mid_Set(text, p, U":");
        long first = p;
        while (first > 1 && Is_Digit(Char_At(text, first - 1)))
            --first;
        long last = p;
        while (Is_Digit(Char_At(text, last + 1)))
            ++last;
        if (first == p) continue;
        Text number = Mid(text, first, last - first + 1);
        if (std::find(NumbersWithPointOfRun.begin(), NumbersWithPointOfRun.end(), number) ==
            NumbersWithPointOfRun.end())
            NumbersWithPointOfRun.push_back(std::move(number));
    }
}

// A Finnish ordinal, a number of one to three digits and a dot before a
// word in lower case (22. olympiavoitto, 39. kerta), is written as the
// English ordinal, so that its dot ends no sentence; a day before the name of
// its month keeps the number alone (2. maaliskuuta: 2 March). The ordinals
// are written into a new text, the rest copied between them, so that each
// does not move the whole text after it; a text without one is not copied.
// The tests read the digits before a dot and the character before them,
// which an ordinal written before never reaches (a blank follows every one).
void Write_Finnish_Ordinals(Text& text) {
    Text out;
    size_t copied = 0;
    for (size_t dot = Find_Text(text, U". "); dot != Text::npos; dot = Find_Text(text, U". ", dot + 1)) {
        size_t start = dot;
        while (start > 0 && Is_Digit(text[start - 1]))
            --start;
        const size_t digits = dot - start;
        if (digits == 0 || digits > 3 || (start > 0 && text[start - 1] != U' ')) continue;
        const size_t next = dot + 2;
        if (next >= text.size() || !Is_Letter(text[next]) || text[next] != LCase_Char(text[next])) continue;
        const size_t next_end = text.find_first_of(U" ,.;:!?", next);
        if (TextView(text).substr(next, next_end - next).find(U"kuu") != TextView::npos) continue;
        const Char last = text[dot - 1];
        const bool teen = digits >= 2 && text[dot - 2] == U'1';
        const TextView ending = teen || last < U'1' || last > U'3' ? U"th"
                                : last == U'1'                     ? U"st"
                                : last == U'2'                     ? U"nd"
                                                                   : U"rd";
        if (out.empty()) out.reserve(text.size() + 64);
        out.append(text, copied, dot - copied);
        out.append(ending);
        copied = dot + 1;
    }
    if (copied == 0) return;
    out.append(text, copied, Text::npos);
    text = std::move(out);
}

// Makes the source language's user database the one of the run (read again
// only when the file has changed since). A file that exists and holds no
// entry is deleted so the next save starts it afresh; a file that cannot be
// read is never deleted, nor is a database that the user keeps as a link
// (the next save would make a plain file in its place). The delete is made
// under the save lock, without waiting for it, so that a pair that another
// copy of the program saves meanwhile never goes with it.
void Read_User_Database() {
    const long bytes = File_Length(UserDatabaseFile);
    if (bytes >= 0 && bytes <= kEmptyUserDatabaseBytes && !Is_Symbolic_Link(UserDatabaseFile)) {
        FolderLock lock(UserDatabaseFile, 0);
        const long now = lock.Held() && lock.Clean() ? File_Length(UserDatabaseFile) : -1;
        if (now >= 0 && now <= kEmptyUserDatabaseBytes && !Is_Symbolic_Link(UserDatabaseFile))
            Delete_File(UserDatabaseFile);
    }
    Load_User_Database(UserDatabaseFile);
}

// What the earlier sentences of a text leave for its later ones, beyond the
// state that no run resets: kept over the resets of a run that goes on with
// the same text.
struct TextSoFar {
    Text text_words, auxiliary_words, prev_sentence_last_char, possessive_pronoun;
    ListText seen_words, seen_nouns, unknown_words_seen, nouns_with_article;
    Text repeat_check_word, last_case_ending;
    SafeArray<Text> target_words;
    SafeArray<long> genitive_flags;
    std::unordered_set<Text> names_of_text;

    static TextSoFar Take() {
        return {TextWords,
                AuxiliaryWords,
                PrevSentenceLastChar,
                PossessivePronoun,
                std::move(SeenWords),
                std::move(SeenNouns),
                std::move(UnknownWordsSeen),
                std::move(NounsWithArticle),
                RepeatCheckWord,
                LastCaseEnding,
                std::move(TargetWords),
                std::move(GenitiveFlags),
                std::move(NamesOfText)};
    }
    void Put_Back() {
        TextWords = std::move(text_words);
        AuxiliaryWords = std::move(auxiliary_words);
        PrevSentenceLastChar = std::move(prev_sentence_last_char);
        PossessivePronoun = std::move(possessive_pronoun);
        SeenWords = std::move(seen_words);
        SeenNouns = std::move(seen_nouns);
        UnknownWordsSeen = std::move(unknown_words_seen);
        NounsWithArticle = std::move(nouns_with_article);
        RepeatCheckWord = std::move(repeat_check_word);
        LastCaseEnding = std::move(last_case_ending);
        NamesOfText = std::move(names_of_text);
        if (target_words.UBound() == TargetWords.UBound()) TargetWords = std::move(target_words);
        if (genitive_flags.UBound() == GenitiveFlags.UBound()) GenitiveFlags = std::move(genitive_flags);
    }
};

// The head of the working text as the last run left it. The end of every
// sentence reads the start of the working text (a blank, a quotation mark
// that the text opens with), which for a run over the whole text is the start
// of the whole text: a run that goes on with the text reads the head of the
// text before it there, not the start of its own piece.
Text g_working_head;
constexpr size_t kWorkingHeadCharacters = 16;

void Set_Up_Run() {
    const bool goes_on = RunContinuesText && SingleWordMode <= 0;
    TextSoFar so_far;
    if (goes_on) so_far = TextSoFar::Take();
    Close_All_Channels();
    Reset_Run_State();
    Reset_Stage_11_Run_State();
    // The dictionary window's single-word look-up keeps its own direction and
    // never empties the unknown-word lists; a run that goes on with the text
    // adds to the list of the runs before.
    if (SingleWordMode <= 0 && !goes_on) {
        Form1.Combo1.Clear();
        Form2.Combo2.Clear();
    }
    Text& working = TextBuffers[1];
    // The text of a run over a pane is taken over as the working text, so
    // the whole text is not held once more for the run; the dictionary
    // window's single word stays, since its look-up reads it again.
    if (SingleWordMode <= 0 && LookupMode != 9)
        working = std::move(SourceText);
    else
        working = SourceText;
    Map_Out_Private_Marks(working);
    Note_Day_Month_Dates(working);
    Protect_Dots_Before_Digits(working);
    Replace_All(working, U"päivitetty", U" päivitetty");
    Yield_To_Window();
    Close_Channel(kUserDatabaseChannel);

    if (SingleWordMode <= 0) Direction = Form1.Menu_6[1].Checked ? U"QUORVA_ES" : U"QUORVA_SE";
    UserDatabaseFile = UCase(Mid(Direction, 8, 1)) == U"E"sv ? U"English.oma" : U"Finnish.oma";
    if (Right(Direction, 1) == U"E"sv) Write_Finnish_Ordinals(working);
    Read_User_Database();
    Close_Channel(kUserDatabaseChannel);

    Init_Word_Lists();

    Close_Channel(kEntryChannel);
    Open_Channel(kEntryChannel, Target_Letter() == U'E' ? U"English.wds" : U"finnish.wds",
                 ChannelMode::Input);

    working += U"@@";
    Hold_Dashes(working);
    Replace_All(working, U"\u2013 ", U"");
    Replace_All(working, U"@@@@", U"@@");

    Reset_Run_Arrays();
    SentenceGoesOn.ReDim(0);
    if (SingleWordMode <= 0) {
        Split_Sentences();
        Start_Layout();
    }
    Reset_After_Split();
    if (goes_on) {
        so_far.Put_Back();
        if (!Is_Blank(g_working_head)) TextBuffers[1].insert(0, g_working_head);
    }
}

// After a sentence is prepared, the source slots above SourceCount up to
// `highest_written` are emptied: no look-ahead may read a token that an
// earlier sentence left there. Only the slots that anything since the last
// clearing may have written are visited, so a short sentence does not pay
// for every slot.
void Clear_Source_Slots_Up_To(long highest_written) {
    const long last = std::min(highest_written, SourceWords.UBound());
    for (long i = std::max(SourceCount + 1, 0L); i <= last; ++i) {
        if (!SourceWords[i].empty()) SourceWords[i].clear();
    }
}

// A name of groups of capitals joined by dots ("ASP.NET", "ASP.NET:iä"),
// whose dots are its own.
bool Dotted_Capital_Groups(TextView word) {
    word = word.substr(0, std::min(word.find(U':'), word.size()));
    size_t group = 0, groups = 0;
    for (const Char c : word) {
        if (c == U'.') {
            if (group < 2) return false;
            group = 0;
            ++groups;
        } else if (!Is_Upper(c)) {
            return false;
        } else {
            ++group;
        }
    }
    return groups > 0 && group >= 2;
}

// The clean-up of the sentence's tokens after preparation. False when an
// interrupt request ends the run before the sentence is translated.
bool Clean_Up_Tokens() {
    auto SW = [](long i) -> Text& { return SourceWords[i]; };
    long& SC = SourceCount;

    if (SC == 2 && SW(2) == U" "sv) SW(2) = U". ";
    // The dots of the last word go, save an address's or a file name's own;
    // the trims below are read as views, not copied.
    if (Holds_Char(SW(SC - 1), U'.') && !Is_Web_Or_Mail_Address(SW(SC - 1)) && !Is_File_Name(SW(SC - 1)) &&
        !Dotted_Capital_Groups(SW(SC - 1)))
        std::erase(SW(SC - 1), U'.');
    if (Len(SW(SC)) >= 4) {
        SC += 1;
        SW(SC) = U".";
    }
    Yield_To_Window();
    if (InterruptRequest > 0) return false;
    if (Starts_With(SW(1), U"'")) SW(1).erase(0, 1);
    if (SC > 2 && Trimmed(SW(SC)) == U"."sv && Trimmed(SW(SC - 1)) == U"."sv) SC -= 1;
    if (SC == 2 && Trimmed(SW(2)).empty()) SC = 1;
    if (Len(TextBuffers[1]) <= 2) TextBuffers[1].clear();
    // A question mark standing as the last word becomes the closing separator.
    if (SC > 2 && Trimmed(SW(SC - 1)) == U"?"sv) SC -= 1;
    if (Starts_With(SW(1), U"\"")) SW(1).erase(0, 1);
    Trim_In_Place(SW(SC));
    if (Len(SW(SC)) >= 3) {
        SC += 1;
        SW(SC) = U" ";
    }
    if (Starts_With(SW(1), U"'")) SW(1).erase(0, 1);
    if (SingleWordMode > 0) SC = 1;
    if (SW(SC).empty()) SW(SC) = U".";
    if (Trimmed(SW(SC)).empty()) SW(SC) = U":";
    return true;
}

// A sentence longer than its slots is translated part by part (the
// preparation cuts it where the slots run out): `parts_before` holds the
// translation of the parts before this one, and `part_follows` says that
// another part comes after it. A part goes on from the part before it and in
// the part after it, as a sentence that the split cut for its length does;
// the marks of the sentence go back into the translation of all its parts.
void Finish_Sentence(Text&& parts_before, bool part_follows) {
    const bool after_part = !parts_before.empty();
    Text& working = TextBuffers[1];
    if (TargetWords[1] == U","sv && TargetWords[2] == U" "sv) TargetWords[1] = U"-";
    Yield_To_Window();
    Build_Sentence();
    Yield_To_Window();
    if (Starts_With(OutputSentence, U"\n")) {
        working += U"\r";
        OutputSentence = Mid(OutputSentence, 2);
    }
    Trim_In_Place(OutputSentence);
    if (Lower_Is(TextView(OutputSentence).substr(0, 8), U"the the ")) OutputSentence.erase(0, 4);
    if (Ends_With(OutputSentence, U" of")) OutputSentence = Left(OutputSentence, Len(OutputSentence) - 3);

    if (Right(Direction, 1) == U"E"sv) Polish_English();
    if (Right(Direction, 1) == U"S"sv) {
        Polish_Finnish();
        static const TextView kFinnishFixes[][2] = {
            {U" oli ei ", U" ei oli "}, {U" his ", U" hänen "},  {U" was ", U" oli "},
            {U" were ", U" olivat "},   {U" being ", U" olla "}, {U" jotkutin ", U" jonkun "},
        };
        for (const auto& fix : kFinnishFixes)
            Replace_In_Place(OutputSentence, fix[0], fix[1]);
    }
    Fold_Blanks_Left_By_Polish(OutputSentence);

    // The rest of a sentence that the split cut starts in small letters where
    // its first word does: the rules write a sentence's first word with a
    // capital.
    if ((SentenceGoesOn[SentenceIndex] == 1 || after_part) && !OutputSentence.empty()) {
        const Char first = Char_At(SourceWords[1], 1);
        if (Is_Letter(first) && LCase_Char(first) == first) OutputSentence[0] = LCase_Char(OutputSentence[0]);
    }
    // The clause after a colon starts as its source does, in small letters
    // or with a capital, whatever the rules made of its first word.
    if (SentenceGoesOn[SentenceIndex] == kAfterColon && !OutputSentence.empty()) {
        const Text& source = LayoutSentences[SentenceIndex];
        const auto first = std::find_if(source.begin(), source.end(), Is_Letter);
        if (first != source.end())
            OutputSentence[0] =
                LCase_Char(*first) == *first ? LCase_Char(OutputSentence[0]) : UCase_Char(OutputSentence[0]);
    }
    // A sentence that the split cut for its length goes on in the next one:
    // the dot that closes every sentence is not the text's.
    if (part_follows) {
        Trim_In_Place(OutputSentence);
        if (Ends_With(OutputSentence, U".")) OutputSentence.pop_back();
    } else if (SentenceGoesOn[SentenceIndex + 1] > 0) {
        Trim_In_Place(OutputSentence);
        if (Ends_With(OutputSentence, U".")) OutputSentence.pop_back();
        // The part before a colon closes with it.
        if (SentenceGoesOn[SentenceIndex + 1] == kAfterColon && !Ends_With(OutputSentence, U":"))
            OutputSentence += U":";
    }
    if (after_part) {
        if (!OutputSentence.empty() && OutputSentence.front() != U' ') parts_before += U' ';
        OutputSentence.insert(0, parts_before);
    }
    if (part_follows) {
        Translations[SentenceIndex] = std::move(OutputSentence);
        return;
    }
    if (SingleWordMode <= 0) Put_Back_Sentence_Marks(OutputSentence);
    if (Starts_With(working, U" ")) {
        OutputSentence += U" ";
        working.erase(0, 1);
    }
    Trim_In_Place(working);
    if (Starts_With(working, U"\r\n")) {
        OutputSentence = RTrim(OutputSentence) + CRLF;
        working.erase(0, 2);
        Trim_In_Place(working);
    }
    Replace_In_Place(OutputSentence, U"nenn ", U"nen ");
    Translations[SentenceIndex] = OutputSentence;
}

// The lists of what the text so far has met (the nouns and words already
// mentioned, the nouns already given "a" or "an") grow with every new word of
// the text, and a text that goes on over many runs keeps them: past this
// many characters a list forgets its older half, so that a long text of ever
// new words holds a bounded list. Far more than the distinct words of a long
// article; the check is made after every sentence, so the lists, and so the
// translation, do not depend on where the pieces of a text end.
constexpr size_t kMostSeenListCharacters = 256 << 10;

// Drops the entries of the older half of a list whose entries end with
// `separator`; a list `framed` by the separator keeps its opening one.
void Forget_Older_Half(ListText& list, Char separator, bool framed) {
    if (list.size() <= kMostSeenListCharacters) return;
    const size_t cut = list.find(separator, list.size() / 2);
    Text kept = framed ? Text(1, separator) : Text();
    if (cut != Text::npos) kept.append(TextView(list.str()).substr(cut + 1));
    Drop_List_Indexes(list);
    list = std::move(kept);
}

void Bound_Seen_Lists() {
    Forget_Older_Half(SeenWords, U'*', true);
    Forget_Older_Half(SeenNouns, U' ', false);
    Forget_Older_Half(NounsWithArticle, U'*', true);
}

// TranslationRunning stays set for exactly as long as the run goes on,
// whichever way it ends. A run over a pane's text lets go of its working
// text at the end: the layout reads only the layout text.
class RunningMark {
  public:
    RunningMark() = default;
    ~RunningMark() {
        TranslationRunning = 0;
        if (SingleWordMode <= 0) {
            g_working_head = TextBuffers[1].substr(0, kWorkingHeadCharacters);
            Text().swap(TextBuffers[1]);
        }
    }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
};

}  // namespace

void Translate_Text() {
    // The windows take no command while a run goes on; a call that reaches
    // the driver all the same does not start a second run on the same state.
    if (TranslationRunning > 0) return;
    RunningMark running;

    Set_Up_Run();
    // The entry file stays open for the whole run even when a window event
    // closes all files in one of its yields.
    ChannelHold entry_file(kEntryChannel);

    // The highest source slot that the last sentence's word loop may have
    // written: rules write a few slots past the cursor at most. The slots are
    // empty at the start of a run.
    constexpr long kSlotsWrittenPastCursor = 64;
    long highest_written = 0;
    // One sentence, or one part of a sentence longer than its slots, made
    // into slots by `prepare`: its tokens cleaned, its words translated and
    // its translation finished after the translation of the parts before it.
    enum class PartEnd { Done, Interrupted, RunEnds };
    auto translate_part = [&highest_written](auto prepare, Text&& parts_before) {
        Reset_Sentence_State();
        UntranslatedWords.clear();
        NumberSourcePos = 0;
        prepare();
        if (SingleWordMode <= 0)
            Clear_Source_Slots_Up_To(
                std::max(highest_written, preparation::HighestPreparedSlot + kSlotsWrittenPastCursor));
        if (!Clean_Up_Tokens()) return PartEnd::Interrupted;
        Reset_Before_First_Word();
        long highest_slot = 0;
        if (Run_Word_Loop(highest_slot) == WordLoopEnd::EndRun) return PartEnd::RunEnds;
        highest_written = highest_slot + kSlotsWrittenPastCursor;
        Finish_Sentence(std::move(parts_before), SingleWordMode <= 0 && Sentence_Has_Next_Part());
        return PartEnd::Done;
    };
    bool run_ends = false;
    do {
        PartEnd end = translate_part(
            [] {
                if (SingleWordMode > 0) {
                    SourceCount = 1;
                    SourceWords[1] = SourceText;
                    return;
                }
                Keep_Split_Form(SentenceIndex);
                Take_Off_Sentence_Marks(SourceSentences[SentenceIndex]);
                Prepare_Sentence();
            },
            Text());
        if (end == PartEnd::RunEnds) return;
        if (end == PartEnd::Interrupted) break;
        // A sentence longer than its slots goes on part by part, each at the
        // same place in the text: no piece of it is lost.
        while (SingleWordMode <= 0 && Sentence_Has_Next_Part()) {
            Text parts_before = std::move(Translations[SentenceIndex]);
            SentenceIndex -= 1;
            end = translate_part([] { Prepare_Next_Part_Of_Sentence(); }, std::move(parts_before));
            if (end == PartEnd::RunEnds) return;
            if (end == PartEnd::Interrupted) break;
        }
        Bound_Seen_Lists();
        if (SingleWordMode <= 0) Lay_In_Translated_Sentences(SentenceIndex);
        run_ends = InterruptRequest > 0 || Is_Blank(TextBuffers[1]) || SentenceIndex + 1 >= LastSentenceIndex;
    } while (!run_ends);

    if (Form1.Combo1.ListCount() > 0) Form1.Combo1.ListIndex(0);
    Yield_To_Window();
}

bool Number_Written_With_Point(TextView token) {
    for (const Text& number : NumbersWithPointOfRun)
        if (TextView(number) == token) return true;
    return false;
}

}  // namespace quorva
