// The dictionary window: one word with every index line of its headword, the
// entries and word classes of each line, and its line of synonyms and
// antonyms. The look-up reuses the translation machinery: the plain lookup,
// the driver in single-word mode and the word-form analyser of the source
// language.
#include <algorithm>
#include <utility>
#include <vector>

#include "dictionary/lookup.h"
#include "driver/translate.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/strip_english_affixes.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "lexicon/messages.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "runtime/yield.h"
#include "sentence/sentence_state.h"
#include "shell/direction_data.h"
#include "shell/shell_state.h"
#include "ui/keys.h"
#include "ui/services.h"
#include "windows/forms.h"

namespace quorva {

namespace {

// The channel on which the synonym section of the messages file is read.
constexpr int kSynonymChannel = 11;
constexpr long kMaxListedLines = 5000;
constexpr long kSingleWordSlots = 1000;

// What the listing says of a word that the dictionary does not hold.
Text Not_Found_Text() {
    return MessageTable[kMsgWordNotFound];
}

// The tag after the headword, by the class digit of the line's first group.
Text First_Group_Tag(Char digit) {
    switch (digit) {
        case U'1':
        case U'2':
            return U" (n) ";
        case U'3':
            return U" (v) ";
        case U'5':
            return U" (a) ";
        case U'4':
        case U'6':
        case U'7':
        case U'8':
        case U'9':
            return U" (-) ";
        default:
            return U"";
    }
}

// The tag before a later group: rare and unclassified groups only continue
// the previous entries after a comma.
Text Later_Group_Tag(Char digit) {
    const Text tag = First_Group_Tag(digit);
    return tag.empty() || tag == U" (-) " ? Text(U",") : tag;
}

// The entry at a hexadecimal byte position of the entry file; a position that
// cannot be read gives an empty entry, never the entry read before.
Text Entry_At(TextView position) {
    long byte = 0;
    Text entry;
    if (Parse_Hex(position, byte) && byte > 0 && Seek_Channel(kEntryChannel, byte))
        Line_Input(kEntryChannel, entry);
    return entry;
}

void Show_Direction_Pictures(bool finnish_to_english) {
    Form13.Image1[1].Visible = finnish_to_english;
    Form13.Image8[0].Visible = finnish_to_english;
    Form13.Image1[0].Visible = !finnish_to_english;
    Form13.Image8[1].Visible = !finnish_to_english;
}

void Set_Direction(bool finnish_to_english) {
    Show_Direction_Pictures(finnish_to_english);
    Direction = finnish_to_english ? U"QUORVA_SE" : U"QUORVA_ES";
}

// The unknown words that the user works through in the main window and the
// user-databases window; a look-up leaves both lists as it found them.
class KeptWordList {
  public:
    explicit KeptWordList(ComboBox& list) : list_(list), index_(list.ListIndex()) {
        for (long i = 0; i < list.ListCount(); ++i)
            items_.push_back(list.List(i));
    }
    ~KeptWordList() {
        bool same = list_.ListCount() == static_cast<long>(items_.size()) && list_.ListIndex() == index_;
        for (long i = 0; same && i < list_.ListCount(); ++i)
            same = list_.List(i) == items_[static_cast<size_t>(i)];
        if (same) return;
        list_.Clear();
        for (const Text& item : items_)
            list_.AddItem(item);
        list_.ListIndex(index_);
    }
    KeptWordList(const KeptWordList&) = delete;
    KeptWordList& operator=(const KeptWordList&) = delete;

  private:
    ComboBox& list_;
    long index_;
    std::vector<Text> items_;
};

// SingleWordMode is 1 exactly while the look-up runs the lookup, the driver
// and the analysers.
class SingleWordRun {
  public:
    SingleWordRun() { SingleWordMode = 1; }
    ~SingleWordRun() { SingleWordMode = 0; }
    SingleWordRun(const SingleWordRun&) = delete;
    SingleWordRun& operator=(const SingleWordRun&) = delete;
};

// The single-word sentence of a look-up: the word alone as its source token.
void Prepare_Single_Word(const Text& searchword) {
    TargetWords.ReDim(kSingleWordSlots);
    SourceWords.ReDim(kSingleWordSlots);
    FinnishEndings.ReDim(10);
    PendingWord.clear();
    LookupFound = 0;
    TargetIndex = 0;
    SourceText = searchword;
    LookupWord = LCase(searchword);
    SourceIndex = 1;
    SourceWords[1] = LookupWord;
}

// Finds the word, or its base form, through the lookup, the driver and the
// analyser of the source language. Returns with LookupFound set.
void Find_Word(const Text& searchword) {
    SingleWordRun single_word;
    Prepare_Single_Word(searchword);

    Look_Up_Word(0, U"");
    if (LookupFound == 0) Translate_Text();
    auto set_back = [&searchword] {
        LookupWord = LCase(searchword);
        SourceIndex = 1;
        SourceWords[1] = LookupWord;
    };
    if (Right(Direction, 1) == U"E" && LookupFound == 0) {
        Fi_Analyse_Stage_1();
        if (LookupFound > 0) set_back();
    }
    if (Right(Direction, 1) == U"S" && LookupFound == 0) {
        Strip_English_Affixes();
        if (LookupFound > 0) set_back();
    }
}

// The headword of an English word form through the affix analysis (bought:
// buy, went: go, children: child), or "" when it finds none other than the
// word itself.
Text English_Base_Headword(const Text& searchword) {
    SingleWordRun single_word;
    Prepare_Single_Word(searchword);
    Strip_English_Affixes();
    if (LookupFound == 0 || Trim(Headword).empty() || LCase(Headword) == LCase(searchword)) return Text();
    return Headword;
}

// The index lines of the block that begin with the headword followed by a
// blank or ";", the exact headword's line first.
std::vector<Text> Lines_Of_Headword(const Text& block, const Text& searchword) {
    std::vector<Text> lines;
    long blank_hit = InStr(block, searchword + U" ");
    long semicolon_hit = InStr(block, searchword + U";");
    if (blank_hit == 0 && semicolon_hit == 0) return lines;
    long first = blank_hit == 0       ? semicolon_hit
                 : semicolon_hit == 0 ? blank_hit
                                      : std::min(blank_hit, semicolon_hit);
    // The scan starts at the beginning of the line of the first hit, so a hit
    // inside a longer headword never yields a line cut in the middle.
    long line_start = InStrRev(block, U"\n", first);
    Text copy = Mid(block, line_start > 0 ? line_start + 1 : first);

    long length = Len(searchword);
    long position = 1;
    while (static_cast<long>(lines.size()) < kMaxListedLines) {
        long line_feed = InStr(position + 1, copy, U"\n");
        if (line_feed == 0) break;
        Text line = Mid(copy, position, line_feed - position);
        if (Ends_With(line, U"\r")) line.pop_back();
        Char after = Char_At(line, length + 1);
        if (Left(line, length) == searchword && (after == U' ' || after == U';')) lines.push_back(line);
        position = line_feed + 1;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (Left(lines[i], InStr(lines[i], U";") - 1) == searchword) std::swap(lines[i], lines[0]);
    }
    return lines;
}

// The synonym line of an English word from the synonym section of the
// messages file, or "".
Text Synonym_Line(const Text& english_word) {
    Text key = Trim(LCase(english_word)) + U" (";
    Text found;
    if (SynonymSectionPos <= 0) return found;
    if (!Open_Channel(kSynonymChannel, MessagesFile, ChannelMode::Input)) return found;
    if (Seek_Channel(kSynonymChannel, SynonymSectionPos)) {
        Text line;
        while (Line_Input(kSynonymChannel, line)) {
            Yield_To_Window();
            if (Starts_With(line, key)) {
                found = line;
                break;
            }
            if (Starts_With(line, U"zzzzz")) break;
        }
    }
    Close_Channel(kSynonymChannel);
    return found;
}

// The display lines of the collected index lines, each ended by CR LF; the
// lines of no word class are left out unless asked for.
Text Listing_Of(const std::vector<Text>& lines) {
    Text listing;
    for (Text line : lines) {
        Text display;
        Form13.Get_DicWord(line, display);
        display = Replace(display, U",", U", ");
        if (ShowUnclassified == 1 || InStr(display, U"(-)") == 0) listing += display + CRLF;
    }
    return listing;
}

}  // namespace

void DictionaryWindow::Form_Activate() {
    Yield_To_Window();
    Text1.SelStart = 0;
    Text1.SelLength = Len(Text1.Text);
    Text1.SetFocus();
    TargetWords.ReDim(kSingleWordSlots);
    SourceWords.ReDim(kSingleWordSlots);
    Text2.Text.clear();
    Text3.Text.clear();
    Show_Direction_Pictures(Right(Direction, 2) == U"SE");
    if (Text1.Text.empty()) return;
    LookupMode = 0;
    Image2_Click();
}

void DictionaryWindow::Image1_Click(int Index) {
    if (Refused_While_Busy()) return;
    Set_Direction(Index == 0);
}

void DictionaryWindow::Image8_Click(int Index) {
    if (Refused_While_Busy()) return;
    Set_Direction(Index != 0);
}

void DictionaryWindow::Image9_Click(int Index) {
    (void)Index;
    if (Refused_While_Busy()) return;
    Set_Direction(Right(Direction, 2) != U"SE");
}

void DictionaryWindow::Image2_Click() {
    if (Refused_While_Busy()) return;
    Label2.Caption.clear();
    Text searchword = Text1.Text;
    searchword = Replace(searchword, U" a ", U" ");
    searchword = Replace(searchword, U" an ", U" ");
    searchword = Replace(searchword, U" the ", U" ");
    Text inflected, listing, synonym;
    GetDictionaryWords(searchword, inflected, listing, synonym);
}

void DictionaryWindow::Text1_KeyUp(int KeyCode, int Shift) {
    (void)Shift;
    if (KeyCode == vbKeyReturn) Image2_Click();
    if (KeyCode == vbKeyEscape) {
        Form1.Text1[0].SetFocus();
        Hide();
    }
}

void DictionaryWindow::GetDictionaryWords(Text& Searchword, Text& Inflectedword, Text& WordString,
                                          Text& Synonym) {
    (void)Inflectedword;
    if (Trim(Searchword).empty()) return;
    if (Refused_While_Busy()) return;
    BusyScope busy;
    // A look-up that ends early shows nothing of the word before.
    Text3.Text.clear();
    Text2.Text.clear();
    // Data files of the direction that could not be read are named in the
    // listing: a look-up in them would show nothing or nonsense.
    const std::vector<Text> problems = Direction_Data_Problems(Right(Direction, 2) == U"SE");
    if (!problems.empty()) {
        Text3.Text = Data_Problems_Message(problems);
        return;
    }
    KeptWordList unknown_words(Form1.Combo1);
    KeptWordList words_to_save(Form2.Combo2);

    Searchword = LCase(Searchword);
    const Text looked_up = Searchword;
    Close_Channel(kEntryChannel);
    Open_Channel(kEntryChannel, Right(Direction, 1) == U"E" ? U"english.wds" : U"finnish.wds",
                 ChannelMode::Input);
    Find_Word(Searchword);
    ChannelHold entry_file(kEntryChannel);
    if (LookupFound > 0) Searchword = Headword;
    if (Trim(Searchword).empty() || LookupFound == 0) {
        Text3.Text = Not_Found_Text();
        return;
    }
    if (Ends_With(TargetWords[1], U".")) TargetWords[1].pop_back();

    if (Starts_With(Searchword, U"\n")) Searchword.erase(0, 1);
    std::vector<Text> lines = Lines_Of_Headword(Replace(IndexBlock[1], U"#", U"the"), Searchword);
    WordString = Listing_Of(lines);
    // An English word form whose own lines show nothing (the index lists
    // "bought" and "went" only as past forms) shows the lines of its
    // headword, as an inflected Finnish word shows those of its base form.
    if (WordString.empty() && Right(Direction, 1) == U"S") {
        const Text base = English_Base_Headword(looked_up);
        if (!base.empty()) {
            // The analysis may name a verb it did not look up (go, do).
            Load_Index_Block(TextView(base));
            std::vector<Text> base_lines = Lines_Of_Headword(Replace(IndexBlock[1], U"#", U"the"), base);
            Text base_listing = Listing_Of(base_lines);
            if (!base_listing.empty()) {
                Searchword = base;
                lines = std::move(base_lines);
                WordString = std::move(base_listing);
            }
        }
    }
    // A word that only the last resort of the look-up copied (an unknown
    // word, a name) has no lines of its own: the window says so.
    if (lines.empty() || WordString.empty()) {
        Text3.Text = Not_Found_Text();
        return;
    }
    Yield_To_Window();

    Text english_side = UCase(Direction) == U"QUORVA_SE" ? TargetWords[1] : Headword;
    Synonym = Synonym_Line(english_side);
    Searchword = Trim(Searchword);
    Text3.Text = WordString;
    Text2.Text = Synonym;
}

void DictionaryWindow::Get_DicWord(Text& L, Text& GotWord) {
    long first_colon = InStr(L, U":");
    Text tag = first_colon > 0 ? First_Group_Tag(Char_At(L, first_colon + 1)) : Text();
    long semicolon = InStr(L, U";");
    GotWord = U" " + quorva::Left(L, semicolon - 1) + tag;
    L = Mid(L, semicolon + 1);

    while (!Trim(L).empty()) {
        long comma = InStr(L, U",");
        long colon = InStr(L, U":");
        if (comma == 0 && colon == 0) break;
        bool group_ends = colon > 0 && (comma == 0 || colon < comma);
        long separator = group_ends ? colon : comma;
        Text position = quorva::Left(L, separator - 1);
        tag = U",";
        if (group_ends) {
            long next_colon = InStr(separator + 2, L, U":");
            if (next_colon > 0) tag = Later_Group_Tag(Char_At(L, next_colon + 1));
        }
        Text entry = Entry_At(position);
        L = Mid(L, separator + (group_ends ? 2 : 1));
        if (Trim(L).empty()) tag.clear();
        GotWord += entry + tag;
        Yield_To_Window();
    }
}

}  // namespace quorva
