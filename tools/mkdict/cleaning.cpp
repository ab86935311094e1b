// Cleaning the packaged data into index headwords and entry lines, and the
// class digit of each part-of-speech mark.
#include <cstdlib>

#include "mkdict/mkdict_lib.h"

namespace quorva::mkdict {

// Turns raw dictionary text into forms that the index and entry files can hold, and part-of-speech
// marks into class digits. The two cleaning functions decode entities first, so that decoded
// characters meet the same checks as plain ones, then even out blanks, refuse unsuitable
// characters and limit the number of words. They refuse a text by returning an empty string, which
// callers must test for. An unknown part-of-speech mark gives 0, while an empty mark counts as
// class 9. The class digit in turn decides which leading words and question marks a translation
// loses.
int Class_Of_Pos(TextView pos) {
    static const std::unordered_map<Text, int> classes = {
        {U"n", 1},
        {U"pn", 2},
        {U"v", 3},
        {U"adj", 5},
        {U"numeral", 5},
        {U"adv", 9},
        {U"conjunction", 9},
        {U"preposition", 9},
        {U"postposition", 9},
        {U"pronoun", 9},
        {U"determiner", 9},
        {U"article", 9},
        {U"particle", 9},
        {U"interjection", 9},
        {U"phraseologicalUnit", 9},
        {U"idiom", 9},
        {U"", 9},
    };
    auto it = classes.find(Text(pos));
    return it == classes.end() ? 0 : it->second;
}

// One character without a place in Windows-1252 refuses the whole text; an empty text fits.
bool Fits_Cp1252(TextView s) {
    for (Char c : s)
        if (Char_To_Cp1252(c) < 0) return false;
    return true;
}

// Works in a single pass and does not decode its own output: "&amp;lt;" becomes "&lt;". An unknown
// or malformed entity stays as it was written.
Text Decode_Entities(TextView s) {
    static const std::unordered_map<Text, Char> named = {
        {U"amp", U'&'},    {U"lt", U'<'},     {U"gt", U'>'},          {U"quot", U'"'},
        {U"apos", U'\''},  {U"nbsp", U' '},   {U"ndash", U'\u2013'},  {U"mdash", U'\u2014'},
        {U"rsquo", U'\''}, {U"lsquo", U'\''}, {U"hellip", U'\u2026'},
    };
    Text out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == U'&') {
            size_t semi = s.find(U';', i);
            // Allows at most nine characters between the ampersand and the semicolon, so that a
            // plain "&" is not joined to a semicolon far behind it.
            if (semi != TextView::npos && semi - i <= 10) {
                Text name(s.substr(i + 1, semi - i - 1));
                Char c = 0;
                if (!name.empty() && name[0] == U'#') {
                    std::string digits = To_Cp1252(TextView(name).substr(1));
                    // For "&#x2019;" the digits are "x2019": the "x" is skipped and the rest read
                    // in base 16, giving 8217, the typographic apostrophe.
                    bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
                    long v = std::strtol(digits.c_str() + (hex ? 1 : 0), nullptr, hex ? 16 : 10);
                    // A zero, a negative number or one beyond the Unicode range leaves c at 0,
                    // which below means that nothing was decoded.
                    if (v > 0 && v < 0x110000) c = static_cast<Char>(v);
                } else if (auto it = named.find(name); it != named.end()) {
                    c = it->second;
                }
                if (c != 0) {
                    out += c;
                    i = semi;
                    continue;
                }
            }
        }
        out += s[i];
    }
    return out;
}

// The added ";" fills up short headwords: "talo" gives "tal", "yö" gives "yö;" and "a" gives "a;"
// plus a blank. For "on the" the third character is a blank that Trim removes, so the padding puts
// it back.
Text Index_Key(TextView headword) {
    Text key = Trim(Left(Text(headword) + U";", 3));
    if (key.size() == 2) key += U" ";
    return key;
}

namespace {

// Typographic apostrophes and blanks of every kind become plain ones; runs
// of blanks become one.
Text Normalise_Blanks(TextView s) {
    Text out;
    for (Char c : s) {
        if (c == U'\u2019' || c == U'\u2018' || c == U'\u02bc') c = U'\'';
        if (c == U'\t' || c == U'\u00a0' || c == U'\u2009' || c == U'\u202f') c = U' ';
        // Drops blanks at the start and after another blank, which leaves at most one at the end
        // for Trim.
        if (c == U' ' && (out.empty() || out.back() == U' ')) continue;
        out += c;
    }
    return Trim(out);
}

// Splits at the plain blank alone, so other kinds of blank must have been normalised before.
std::vector<Text> Words(TextView s) {
    std::vector<Text> words;
    Text current;
    for (Char c : s) {
        if (c == U' ') {
            if (!current.empty()) words.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) words.push_back(current);
    return words;
}

bool Has_Any(TextView s, TextView chars) {
    for (Char c : s)
        if (chars.find(c) != TextView::npos) return true;
    return false;
}

// Removes "( ... )" and "[ ... ]" remarks; false when they are unbalanced.
bool Remove_Remarks(Text& s) {
    // Collects into a copy, so s is unchanged when the brackets do not balance.
    Text out;
    int depth = 0;
    for (Char c : s) {
        if (c == U'(' || c == U'[') {
            depth++;
            continue;
        }
        if (c == U')' || c == U']') {
            if (depth == 0) return false;
            depth--;
            continue;
        }
        if (depth == 0) out += c;
    }
    if (depth != 0) return false;
    // Cutting a remark leaves its two blanks side by side: "big (old) house" needs this to become
    // "big house".
    s = Normalise_Blanks(out);
    return true;
}

bool Is_Article(TextView w) {
    return w == U"a" || w == U"an" || w == U"the";
}

}  // namespace

Text Clean_Headword(TextView raw, Language language) {
    Text t = Normalise_Blanks(Decode_Entities(raw));
    if (t.empty() || t.front() == U'-' || t.back() == U'-' || t.front() == U'\'') return U"";
    // ";" ends the headword in an index line and "#" stands for an article, so neither may come
    // from the data.
    if (Has_Any(t, U";*#[]{}|=<>\"\u201c\u201d/\\:!?\u2026()") || Contains(t, U"..")) return U"";
    for (Char c : t)
        if (c < 32) return U"";
    if (!Fits_Cp1252(t)) return U"";
    // Lower case comes before the article test, which knows the lower-case words alone.
    t = LCase(t);
    std::vector<Text> words = Words(t);
    if (words.empty() || words.size() > 5) return U"";
    if (language == Language::English) {
        // An article inside a phrase stands as "#", so that the phrase
        // lookups find it whichever article the text uses.
        for (size_t i = 1; i < words.size(); ++i)
            if (Is_Article(words[i])) words[i] = U"#";
    }
    Text out;
    for (auto& w : words)
        out += (out.empty() ? U"" : U" ") + w;
    return out;
}

Text Clean_Translation(TextView raw, Language target, int class_digit, bool keep_case) {
    // Has to come before the cut at "#", or an entity such as "&#39;" would be taken for a link
    // and the text cut there.
    Text t = Decode_Entities(raw);
    // Wiki links leave "word#Language" behind: keep the word.
    if (size_t hash = t.find(U'#'); hash != Text::npos) t = t.substr(0, hash);
    if (Contains(t, U"[[") || Contains(t, U"]]")) return U"";
    t = Normalise_Blanks(t);
    // Remarks go before the character checks, so a digit or semicolon inside brackets does not
    // cost the whole translation.
    if (!Remove_Remarks(t)) return U"";
    // A phrase that is a question ("puhutko englantia?") is the translation
    // of an English question: the mark goes, the sentence keeps its own.
    if (class_digit == 9 && t.size() > 1 && t.back() == U'?') t = Trim(TextView(t).substr(0, t.size() - 1));
    if (t.empty()) return U"";
    if (Has_Any(t, U";!?=/:\"\u201c\u201d<>{}|+&*#\u2026\u00b7") || Contains(t, U"..")) return U"";
    for (Char c : t)
        if (c < 32 || Is_Digit(c)) return U"";
    if (t.front() == U'-' || t.back() == U'-' || t.front() == U'\'' || t.front() == U'.' || t.front() == U',')
        return U"";
    if (t.back() == U'.' || t.back() == U',') t.pop_back();
    std::vector<Text> words = Words(t);
    if (target == Language::English) {
        // Needs a second word, so that "to" alone survives. It also runs before the word limit:
        // "to get out of bed" has five words but passes as four.
        if (class_digit == 3 && words.size() > 1 && LCase(words[0]) == U"to") words.erase(words.begin());
        if (class_digit == 1 && words.size() > 1 && Is_Article(LCase(words[0]))) words.erase(words.begin());
    }
    if (words.empty() || words.size() > 4) return U"";
    t.clear();
    for (auto& w : words)
        t += (t.empty() ? U"" : U" ") + w;
    if (t.size() > 60 || !Fits_Cp1252(t)) return U"";
    if (!keep_case) {
        t = LCase(t);
        // The English pronoun "I" keeps its capital inside a phrase.
        if (target == Language::English) {
            words = Words(t);
            t.clear();
            for (auto& w : words)
                t += (t.empty() ? U"" : U" ") + (w == U"i" ? Text(U"I") : w);
        }
    }
    return t;
}

}  // namespace quorva::mkdict
