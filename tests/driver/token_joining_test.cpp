// Token joining just before the lookup: tokens that are not words go through
// untranslated, and a few fixed Finnish patterns are joined or reordered.
#include <gtest/gtest.h>

#include <vector>

#include "driver/translate.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

struct Joined {
    long source_index;
    std::vector<Text> tokens;  // slots 1 to the sentence's end after the join
    Text targets;              // target slots 1 to TargetIndex, joined by "|"
    Text codes;
};

Joined Join(const Text& direction, const std::vector<Text>& tokens) {
    Direction = direction;
    Init_Word_Lists();
    Reset_Run_Arrays();
    Reset_Sentence_State();
    for (const Text& token : tokens)
        SourceWords[++SourceCount] = token;
    SourceIndex = 1;
    LookupWord = LCase(SourceWords[1]);
    Join_Tokens();
    Joined result{SourceIndex, {}, U"", ClassCodes};
    for (long i = 1; i <= SourceCount; ++i)
        result.tokens.push_back(SourceWords[i]);
    for (long i = 1; i <= TargetIndex; ++i)
        result.targets += (i > 1 ? U"|" : U"") + TargetWords[i];
    return result;
}

}  // namespace

TEST(TokenJoining, FinnishPatterns) {
    const Text fi = U"QUORVA_SE";
    Joined company = Join(fi, {U"Oy", U" ", U"Kissa", U" ", U"Ab", U"."});
    EXPECT_EQ(company.source_index, 5);
    EXPECT_EQ(company.tokens[4], U"Oy Kissa Ab");

    Joined greeting = Join(fi, {U"Terve", U" ", U"Matti", U"."});
    EXPECT_EQ(greeting.targets, U"Dear");
    EXPECT_EQ(greeting.codes, U"99");
    EXPECT_EQ(greeting.source_index, 2);

    // "on" comes right after the adessive pronoun, unless a negation follows it.
    EXPECT_EQ(Join(fi, {U"minulla", U" ", U"nyt", U" ", U"on", U" ", U"talo", U"."}).tokens,
              (std::vector<Text>{U"minulla", U" ", U"on", U" ", U"nyt", U" ", U"talo", U"."}));
    EXPECT_EQ(Join(fi, {U"minulla", U" ", U"ei", U" ", U"on", U"."}).tokens,
              (std::vector<Text>{U"minulla", U" ", U"ei", U" ", U"on", U"."}));
    EXPECT_EQ(Join(fi, {U"ota", U" ", U"se", U" ", U"vastaan", U"."}).tokens,
              (std::vector<Text>{U"ota", U" ", U"vastaan", U" ", U"se", U"."}));
    // The pronoun before a form of "olla" is skipped.
    EXPECT_EQ(Join(fi, {U"minä", U" ", U"olen", U"."}).source_index, 3);
}

TEST(TokenJoining, LeadingMarksComeOffTheFirstWordTogether) {
    const struct {
        Text token;
        Text word;     // the token left to look up
        Text targets;  // the slots the marks took
        Text codes;
    } cases[] = {
        // The marks take a neutral slot with an empty separator, so the word
        // lands on slot 3 and its code on its own slot.
        {U"...Talo", U"Talo", U"...|", U"88"},
        {U".,Talo", U"Talo", U".,|", U"88"},
        {U".'Talo", U"Talo", U".'|", U"88"},
        // A token of marks only gives its first mark a slot.
        {U"...", U"..", U".", U""},
    };
    for (const auto& c : cases) {
        Joined joined = Join(U"QUORVA_SE", {c.token, U" ", U"on", U"."});
        EXPECT_EQ(joined.tokens[0], c.word) << To_Utf8(c.token);
        EXPECT_EQ(joined.targets, c.targets) << To_Utf8(c.token);
        EXPECT_EQ(joined.codes, c.codes) << To_Utf8(c.token);
        EXPECT_EQ(joined.source_index, 1);
    }
}

TEST(TokenJoining, LeadingMarksInsideTheSentenceJoinTheSeparatorBefore) {
    Direction = U"QUORVA_SE";
    Init_Word_Lists();
    Reset_Run_Arrays();
    Reset_Sentence_State();
    for (const TextView token : {U"talo", U" .", U"..koira", U"."})
        SourceWords[++SourceCount] = token;
    SourceIndex = 3;
    TargetWords[1] = U"house";
    TargetWords[2] = U" .";
    TargetIndex = 2;
    ClassCodes = U"01";
    LookupWord = U"..koira";
    Join_Tokens();
    EXPECT_EQ(TargetIndex, 2);
    EXPECT_EQ(TargetWords[2], U" ...");
    EXPECT_EQ(SourceWords[3], U"koira");
    EXPECT_EQ(LookupWord, U"koira");
    EXPECT_EQ(ClassCodes, U"01");
}

TEST(TokenJoining, TokensThatAreNotWordsGoThrough) {
    for (const Text& direction : {Text(U"QUORVA_SE"), Text(U"QUORVA_ES")}) {
        Joined web = Join(direction, {U"www.Esim.fi", U" ", U"talo", U"."});
        EXPECT_EQ(web.targets, U"www.esim.fi| ");
        EXPECT_EQ(web.codes, U"09");
        EXPECT_EQ(web.source_index, 3);
        Joined mail = Join(direction, {U"a@b.fi", U", ", U"talo", U"."});
        EXPECT_EQ(mail.targets, U"a@b.fi|, ");
    }
    // The Finnish patterns belong to a Finnish source only.
    EXPECT_EQ(Join(U"QUORVA_ES", {U"ota", U" ", U"se", U" ", U"vastaan", U"."}).tokens[2], U"se");
    // A closing quote goes into the separator.
    EXPECT_EQ(Join(U"QUORVA_ES", {U"cat\"", U" ", U"eats", U"."}).tokens[1], U"\" ");
}

// Addresses and names of files or code go through whatever their length and
// wherever in the word their telling character stands; a word that holds a
// "p" or a "w" and is no address is looked up.
TEST(TokenJoining, AddressesAndCodeNamesOfEveryLengthGoThrough) {
    struct Case {
        Text token;
        Text targets;  // empty: the word stays at the cursor
    };
    const Case cases[] = {
        {U"a_b", U"a_b| "},
        {U"x@y", U"x@y| "},
        {U"tied_osto", U"tied_osto| "},
        {U"tiedosto_x", U"tiedosto_x| "},
        {U"Http://Esim.fi", U"http://esim.fi| "},
        {U"sivu.fi/www", U"sivu.fi/www| "},
        {U"pöytä", U""},
        {U"wc", U""},
        {U"kaupunki", U""},
    };
    for (const Text& direction : {Text(U"QUORVA_SE"), Text(U"QUORVA_ES")}) {
        for (const Case& c : cases) {
            const Joined joined = Join(direction, {c.token, U" ", U"talo", U"."});
            EXPECT_EQ(joined.targets, c.targets) << To_Utf8(c.token);
            EXPECT_EQ(joined.source_index, c.targets.empty() ? 1 : 3) << To_Utf8(c.token);
        }
    }
}

TEST(TokenJoining, BlankAndBackslashTokensInARowAllGoThrough) {
    // Each copied token brings the next one to the cursor, which is looked at
    // again; a word stops the copying, and a backslash with an apostrophe is
    // no code.
    struct Case {
        std::vector<Text> tokens;
        long source_index;
        Text targets;
    };
    const Case cases[] = {
        {{U"talo", U" ", U"on", U"."}, 1, U""},
        {{U"\\abc", U" ", U"\\def", U" ", U"  ", U"talo", U"."}, 6, U"\\abc| |\\def| |  "},
        {{U"\\abc", U" ", U" \\def", U"  ", U"talo", U"."}, 5, U"\\abc| | \\def|  "},
        {{U"\\abc", U" ", U"\\'s", U" ", U"talo", U"."}, 3, U"\\abc| "},
        {{U"  ", U" ", U"talo", U"."}, 3, U"  | "},
    };
    for (const Case& c : cases) {
        const Joined joined = Join(U"QUORVA_SE", c.tokens);
        EXPECT_EQ(joined.source_index, c.source_index) << To_Utf8(c.tokens[0]) << " " << To_Utf8(c.tokens[2]);
        EXPECT_EQ(joined.targets, c.targets) << To_Utf8(c.tokens[0]) << " " << To_Utf8(c.tokens[2]);
    }
}

}  // namespace quorva
