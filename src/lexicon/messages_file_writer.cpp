#include "lexicon/messages_file_writer.h"

#include "lexicon/word_tables_format.h"

namespace quorva {

namespace {

// The two opening lines, the filler line after every terminator and the
// closing line of the word-table section. Their characters move the rolling
// offset on like any other.
const Text kOpeningLines[] = {U"Quorva word tables", U"format 1"};
const Text kPassedOverLine = U"-";
const Text kClosingLine = U"end of word tables";

const long kMinMessages = 443;
const long kMaxMessages = 1499;

std::string Utf8(TextView t) {
    return To_Utf8(t);
}

std::string Part_Name(int part) {
    return "word-table part " + std::to_string(part);
}

// Every line but the last is data; the last begins with the terminator and
// no earlier one does (it would end the part early).
bool Check_Terminated(int part, const Lines& lines, TextView terminator, std::string& error) {
    if (lines.empty() || !Starts_With(lines.back(), terminator)) {
        error = Part_Name(part) + ": the last line must begin with \"" + Utf8(terminator) + "\"";
        return false;
    }
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (Starts_With(lines[i], terminator)) {
            error = Part_Name(part) + ": line " + std::to_string(i + 1) + " begins with \"" +
                    Utf8(terminator) + "\" and would end the part early";
            return false;
        }
    return true;
}

Text Joined(const Lines& lines) {
    Text all;
    for (const Text& line : lines)
        all += line;
    return all;
}

// The slot ending (its letters, without filler and "/") at a 1-based slot.
Text Slot_Ending(const Text& slots, long slot, long width) {
    Text s = Mid(slots, (slot - 1) * width + 1, width - 1);
    return Replace(s, Text(1, kEndingFiller), U"");
}

bool Check_Slots(int part, const Lines& lines, long width, TextView terminatorSlot, long& count,
                 std::string& error) {
    Text all = Joined(lines);
    if (lines.back() != terminatorSlot) {
        error = Part_Name(part) + ": the terminator line must be exactly \"" + Utf8(terminatorSlot) +
                "\", one slot wide";
        return false;
    }
    if (Len(all) % width != 0) {
        error = Part_Name(part) + ": the slots are not " + std::to_string(width) + " characters each";
        return false;
    }
    count = Len(all) / width;
    for (long slot = 1; slot <= count; ++slot)
        if (Mid(all, slot * width, 1) != U"/") {
            error = Part_Name(part) + ": slot " + std::to_string(slot) + " does not end with \"/\"";
            return false;
        }
    return true;
}

bool Check_Table_Parts(const std::map<int, Lines>& parts, std::string& error) {
    for (const auto& [part, lines] : parts)
        if (!Check_Terminated(part, lines, part == 2 ? kParadigmTerminator : kPartTerminator, error))
            return false;

    // Paradigm lines and ending slots must stay aligned: line n of part 2 is
    // the paradigm of slot n of part 8, line m of part 3 that of slot m of
    // part 9.
    const Lines& paradigms = parts.at(2);
    long slots = 0;
    if (!Check_Slots(8, parts.at(8), kParadigmSlotWidth, kParadigmEndingsTerminator, slots, error))
        return false;
    if (slots != kParadigmSlotsFromFile) {
        error = "word-table part 8 holds " + std::to_string(slots) + " slots; it must hold exactly " +
                std::to_string(kParadigmSlotsFromFile);
        return false;
    }
    if (static_cast<long>(paradigms.size()) != slots) {
        error = "word-table part 2 holds " + std::to_string(paradigms.size()) + " lines for " +
                std::to_string(slots) + " slots of part 8";
        return false;
    }
    Text endings = Joined(parts.at(8));
    if (Slot_Ending(endings, kInesSlot, kParadigmSlotWidth) != U"ines" ||
        Slot_Ending(endings, kLupaSlot, kParadigmSlotWidth) != U"lupa") {
        error = "word-table part 8: slot " + std::to_string(kInesSlot) + " must hold \"ines\" and slot " +
                std::to_string(kLupaSlot) + " \"lupa\"; their paradigms are set in code";
        return false;
    }
    long slots5 = 0;
    if (!Check_Slots(9, parts.at(9), kParadigm5SlotWidth, kParadigmEndings5Terminator, slots5, error))
        return false;
    long lines5 = static_cast<long>(parts.at(3).size());
    if (lines5 != slots5 || lines5 > kMaxParadigm5Lines) {
        error = "word-table part 3 holds " + std::to_string(lines5) + " lines for " + std::to_string(slots5) +
                " slots of part 9 (at most " + std::to_string(kMaxParadigm5Lines) + ")";
        return false;
    }

    // Postpositions are a word list: lines joined with nothing between them
    // must not run two words together.
    for (const Text& line : parts.at(7))
        if (!Starts_With(line, kPartTerminator) && !line.empty() &&
            (!Starts_With(line, U" ") || !Ends_With(line, U" "))) {
            error = "word-table part 7: every postposition line must begin and end with a blank";
            return false;
        }

    // Stem-change pairs: a base ending runs to the next "/", so a part's pairs
    // begin with "/" (closing the fixed pairs before them) and end with "/"
    // (keeping the terminator out of the last base ending).
    for (int part = 10; part <= kLastTablePart; ++part) {
        const Lines& lines = parts.at(part);
        Text data = Joined(Lines(lines.begin(), lines.end() - 1));
        if (!data.empty() && (!Starts_With(data, U"/") || !Ends_With(data, U"/"))) {
            error = Part_Name(part) + ": the stem-change pairs must begin and end with \"/\"";
            return false;
        }
        bool closesFixedPairs = part <= 15 || part >= 20;  // noun and verb modes 1 to 6
        if (data.empty() && closesFixedPairs) {
            error = Part_Name(part) + ": the stem-change pairs must not be empty (write at least \"/\")";
            return false;
        }
    }
    return true;
}

bool Scramble_Into(const Text& plain, int& offset, Lines& file, std::string& error) {
    Text stored;
    if (!Scramble_Line(plain, offset, stored)) {
        error =
            "word tables: the line \"" + Utf8(plain) + "\" holds a character that cannot be stored scrambled";
        return false;
    }
    // Load_Messages skips to the first stored "zzzzz" line, and the section
    // ends at the first stored "xxxxx" line.
    if (Starts_With(stored, U"zzzzz") || Starts_With(stored, kSectionEnd)) {
        error = "word tables: the line \"" + Utf8(plain) + "\" would be stored as a terminator";
        return false;
    }
    file.push_back(stored);
    return true;
}

bool Check_Lines(const Lines& lines, TextView mark, const std::string& what, std::string& error) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (Starts_With(lines[i], mark)) {
            error = what + ": line " + std::to_string(i + 1) + " begins with \"" + Utf8(mark) + "\"";
            return false;
        }
    return true;
}

}  // namespace

Lines Minimal_Table_Part(int part) {
    Lines lines;
    switch (part) {
        case 2: {
            // One dummy paradigm per slot of part 8; the fixed paradigms of
            // the "ines" and "lupa" slots replace theirs when read.
            const Text dummy = U"#-#-#-#-#-#-#-#-#";
            lines.assign(kParadigmSlotsFromFile - 1, dummy);
            lines.push_back(kParadigmTerminator);
            break;
        }
        case 8: {
            // Filler slots that match no word, except the two slots whose
            // paradigms are fixed in code.
            const Text filler = Text(kParadigmSlotWidth - 1, kEndingFiller) + U"/";
            for (long slot = 1; slot < kParadigmSlotsFromFile; ++slot)
                lines.push_back(slot == kInesSlot ? U"ines/" : slot == kLupaSlot ? U"lupa/" : filler);
            lines.push_back(kParadigmEndingsTerminator);
            break;
        }
        case 3:
            lines.push_back(kPartTerminator);
            break;
        case 9:
            lines.push_back(kParadigmEndings5Terminator);
            break;
        default:
            // The stem-change parts close the fixed pairs in front of them.
            if (part >= 10 && part <= kLastTablePart) lines.push_back(U"/");
            lines.push_back(kPartTerminator);
            break;
    }
    return lines;
}

bool Build_Messages_File(const MessagesFileSources& sources, Lines& file, std::string& error) {
    file.clear();
    std::map<int, Lines> parts;
    for (int part = kFirstTablePart; part <= kLastTablePart; ++part) {
        auto found = sources.TableParts.find(part);
        parts[part] = found != sources.TableParts.end() ? found->second : Minimal_Table_Part(part);
    }
    if (!Check_Table_Parts(parts, error)) return false;

    // Section 1: the scrambled word tables, the offset running on from the
    // first line to the last.
    int offset = kScrambleStart;
    for (const Text& line : kOpeningLines)
        if (!Scramble_Into(line, offset, file, error)) return false;
    for (int part = kFirstTablePart; part <= kLastTablePart; ++part) {
        for (const Text& line : parts[part])
            if (!Scramble_Into(line, offset, file, error)) return false;
        if (!Scramble_Into(kPassedOverLine, offset, file, error)) return false;
    }
    if (!Scramble_Into(kClosingLine, offset, file, error)) return false;
    file.push_back(kSectionEnd);

    // Section 2: synonyms, headword in lower case, a blank and "(".
    if (!Check_Lines(sources.Synonyms, U"zzzzz", "synonyms", error)) return false;
    file.insert(file.end(), sources.Synonyms.begin(), sources.Synonyms.end());
    file.push_back(U"zzzzz");

    // Sections 3 and 4: the message blocks, numbered alike.
    for (const Lines* block : {&sources.EnglishMessages, &sources.FinnishMessages}) {
        std::string what = block == &sources.EnglishMessages ? "English messages" : "Finnish messages";
        long count = static_cast<long>(block->size());
        if (count < kMinMessages || count > kMaxMessages) {
            error = what + ": " + std::to_string(count) + " messages; a block holds " +
                    std::to_string(kMinMessages) + " to " + std::to_string(kMaxMessages);
            return false;
        }
        if (!Check_Lines(*block, U"xxxxx", what, error)) return false;
        file.insert(file.end(), block->begin(), block->end());
        file.push_back(U"xxxxx");
    }
    if (sources.EnglishMessages.size() != sources.FinnishMessages.size()) {
        error = "the English and Finnish message blocks differ in length";
        return false;
    }

    // Sections 5 and 6: the help texts.
    for (const Lines* help : {&sources.EnglishHelp, &sources.FinnishHelp}) {
        if (!Check_Lines(*help, U"xxxxx", help == &sources.EnglishHelp ? "English help" : "Finnish help",
                         error))
            return false;
        file.insert(file.end(), help->begin(), help->end());
        file.push_back(U"xxxxx");
    }
    return true;
}

bool Encode_Messages_File(const Lines& file, std::string& bytes, std::string& error) {
    bytes.clear();
    for (size_t i = 0; i < file.size(); ++i) {
        for (Char c : file[i])
            if (Char_To_Cp1252(c) < 0 || c == U'\r' || c == U'\n') {
                error = "line " + std::to_string(i + 1) + " of the messages file holds a character (U+" +
                        To_Utf8(Hex_Text(static_cast<long>(c))) + ") that Windows-1252 cannot hold";
                return false;
            }
        bytes += To_Cp1252(file[i]);
        bytes += "\r\n";
    }
    return true;
}

bool Parse_Numbered_Messages(const Lines& source, TextView filler, Lines& block, std::string& error) {
    block.clear();
    long last = 0;
    for (size_t i = 0; i < source.size(); ++i) {
        const Text& line = source[i];
        if (Trim(line).empty() || Starts_With(line, U"#")) continue;
        long tab = InStr(line, U"\t");
        long number = 0;
        Text digits = Left(line, tab - 1);
        bool numeric = tab > 1 && !digits.empty();
        for (Char c : digits)
            numeric = numeric && Is_Digit(c);
        if (numeric) number = static_cast<long>(Val(digits));
        if (!numeric || number <= last) {
            error = "line " + std::to_string(i + 1) + ": expected a message number above " +
                    std::to_string(last) + ", a tab and the text";
            return false;
        }
        while (static_cast<long>(block.size()) < number - 1)
            block.emplace_back(filler);
        block.push_back(Mid(line, tab + 1));
        last = number;
    }
    return true;
}

}  // namespace quorva
