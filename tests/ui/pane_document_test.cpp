// The pane's text store: how a text is cut into blocks, that edits keep the
// block index right, the rows' running sum, and the bounded undo history.
#include "ui/pane_document.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace quorva;

namespace {

constexpr size_t kMax = PaneDocument::kMaxBlock;

std::vector<std::u16string> Blocks(const PaneDocument& doc) {
    std::vector<std::u16string> out;
    for (size_t i = 0; i < doc.Block_Count(); ++i)
        out.emplace_back(doc.Block_Text(i));
    return out;
}

std::vector<size_t> Starts(const PaneDocument& doc) {
    std::vector<size_t> out;
    for (size_t i = 0; i < doc.Block_Count(); ++i)
        out.push_back(doc.Block_Start(i));
    return out;
}

// A run of words of `letters` letters each, one blank between.
std::u16string Words(size_t units, size_t letters) {
    std::u16string out;
    while (out.size() < units)
        out += (out.size() % (letters + 1) == letters) ? u' ' : u'a' + static_cast<char16_t>(out.size() % 26);
    return out;
}

}  // namespace

TEST(PaneDocument, LinesAndLongLinesAreCutIntoBlocks) {
    const std::u16string no_blank(kMax + 10, u'x');
    struct Case {
        std::u16string text;
        std::vector<size_t> starts;
    };
    const Case cases[] = {
        {u"", {0}},
        {u"yksi", {0}},
        {u"yksi\nkaksi", {0, 5}},
        {u"a\n", {0, 2}},  // a last line break opens an empty last line
        {u"\n\n", {0, 1, 2}},
        {std::u16string(kMax, u'x'), {0}},                    // a full block is not cut
        {std::u16string(kMax, u'x') + u"\n", {0, kMax + 1}},  // nor is one ending at its line break
        {no_blank, {0, kMax}},                                // no blank: cut at the longest block
        // The last blank in the second half of the block ends it.
        {std::u16string(kMax - 100, u'x') + u" " + std::u16string(200, u'y'), {0, kMax - 99}},
        // A blank early in the block is too early to cut at.
        {u"ab " + no_blank, {0, kMax}},
    };
    for (const Case& c : cases) {
        PaneDocument doc;
        doc.Set_Text(c.text);
        EXPECT_EQ(Starts(doc), c.starts) << "text of " << c.text.size() << " units";
    }
    // A cut never falls between the halves of a surrogate pair.
    std::u16string pairs;
    while (pairs.size() < kMax + 10)
        pairs += u"\U0001F600";
    pairs.insert(0, u"x");  // puts a pair across the kMax boundary
    PaneDocument doc;
    doc.Set_Text(pairs);
    ASSERT_EQ(doc.Block_Count(), 2u);
    EXPECT_EQ(doc.Block_Start(1), kMax - 1);
    // The blocks give back the text's lines, without their breaks.
    doc.Set_Text(u"eka\n\ntoka");
    EXPECT_EQ(Blocks(doc), (std::vector<std::u16string>{u"eka", u"", u"toka"}));
    EXPECT_EQ(doc.Block_At(3), 0u);
    EXPECT_EQ(doc.Block_At(4), 1u);
    EXPECT_EQ(doc.Block_At(9), 2u);
}

// After any edit, the index is the one a fresh cut of the new text gives:
// edits in short lines, in long lines cut into many blocks, across line
// breaks, at both ends.
TEST(PaneDocument, EditsKeepTheBlockIndexOfTheNewText) {
    std::u16string text = u"alku\n" + Words(5 * kMax, 7) + u"\nkeski\n\n" + std::u16string(3 * kMax, u'z') +
                          u"\n" + Words(kMax / 2, 3) + u"\nloppu";
    PaneDocument doc;
    doc.Set_Text(text);
    std::mt19937 random(12345);
    const std::u16string pieces[] = {u"",
                                     u"x",
                                     u" ",
                                     u"\n",
                                     u"uusi rivi\n",
                                     u"a b c d e f",
                                     Words(kMax, 5),
                                     std::u16string(kMax + 3, u'q')};
    for (int i = 0; i < 400; ++i) {
        size_t from = random() % (text.size() + 1);
        size_t length = random() % 4 == 0 ? random() % (2 * kMax) : random() % 5;
        size_t to = std::min(text.size(), from + length);
        const std::u16string& with = pieces[random() % std::size(pieces)];
        doc.Replace(from, to, with);
        text.replace(from, to - from, with);
        ASSERT_TRUE(doc.Text() == text);
        PaneDocument fresh;
        fresh.Set_Text(text);
        ASSERT_EQ(Starts(doc), Starts(fresh)) << "after edit " << i << " at " << from;
    }
}

TEST(PaneDocument, RowsSumAndFindTheirBlock) {
    PaneDocument doc;
    doc.Set_Text(u"a\n" + std::u16string(95, u'b') + u"\nc\n" + std::u16string(10, u'd'));
    EXPECT_EQ(doc.Total_Rows(), 4);  // one row each before any width is known
    doc.Reset_Rows(20);              // estimates from length: 1, 5, 1, 1
    EXPECT_EQ(doc.Total_Rows(), 8);
    EXPECT_FALSE(doc.Rows_Exact(1));
    doc.Set_Rows(1, 3);  // laid out: three rows
    EXPECT_TRUE(doc.Rows_Exact(1));
    EXPECT_EQ(doc.Total_Rows(), 6);
    struct Case {
        int64_t row;
        size_t block;
        int row_in_block;
    };
    const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {3, 1, 2}, {4, 2, 0}, {5, 3, 0}, {99, 3, 0}, {-5, 0, 0}};
    for (const Case& c : cases) {
        int row_in_block = -1;
        EXPECT_EQ(doc.Block_At_Row(c.row, &row_in_block), c.block) << "row " << c.row;
        EXPECT_EQ(row_in_block, c.row_in_block) << "row " << c.row;
    }
    EXPECT_EQ(doc.Rows_Before(2), 4);
    // An edit makes the edited block's count an estimate again and keeps the
    // others.
    doc.Replace(0, 1, u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");  // 40 units: 2 rows
    EXPECT_TRUE(doc.Rows_Exact(1));
    EXPECT_EQ(doc.Total_Rows(), 7);
    // A new width makes every count an estimate.
    doc.Reset_Rows(10);
    EXPECT_FALSE(doc.Rows_Exact(1));
    EXPECT_EQ(doc.Total_Rows(), 4 + 10 + 1 + 1);
}

TEST(PaneDocument, UndoTakesBackTypingAndDeletingAsSteps) {
    PaneDocument doc;
    doc.Set_Text(u"talo");
    PaneDocument::Change change;
    size_t caret = 0;
    // Typed characters one after another are one step.
    for (char16_t ch : std::u16string(u" on"))
        doc.Replace(doc.Size(), doc.Size(), std::u16string(1, ch), PaneDocument::EditKind::Typing);
    // So are backspaces one after another.
    doc.Replace(6, 7, u"", PaneDocument::EditKind::Backspace);
    doc.Replace(5, 6, u"", PaneDocument::EditKind::Backspace);
    EXPECT_EQ(doc.Text(), u"talo ");
    // A paste is a step of its own.
    doc.Replace(0, 4, u"auto", PaneDocument::EditKind::Other);
    EXPECT_EQ(doc.Text(), u"auto ");

    ASSERT_TRUE(doc.Undo(&change, &caret));
    EXPECT_EQ(doc.Text(), u"talo ");
    EXPECT_EQ(caret, 4u);
    EXPECT_EQ(change.position, 0u);
    EXPECT_EQ(change.removed, 4u);
    EXPECT_EQ(change.added, 4u);
    ASSERT_TRUE(doc.Undo(&change, &caret));
    EXPECT_EQ(doc.Text(), u"talo on");
    EXPECT_EQ(caret, 7u);
    ASSERT_TRUE(doc.Undo(&change, &caret));
    EXPECT_EQ(doc.Text(), u"talo");
    EXPECT_EQ(caret, 4u);
    EXPECT_FALSE(doc.Undo(&change, &caret));

    ASSERT_TRUE(doc.Redo(&change, &caret));
    EXPECT_EQ(doc.Text(), u"talo on");
    EXPECT_EQ(caret, 7u);
    // A new edit drops what could be redone.
    doc.Replace(0, 0, u"!", PaneDocument::EditKind::Typing);
    EXPECT_FALSE(doc.Can_Redo());
    ASSERT_TRUE(doc.Undo(&change, &caret));
    EXPECT_EQ(doc.Text(), u"talo on");
    // Setting the text forgets the history.
    doc.Set_Text(u"uusi");
    EXPECT_FALSE(doc.Can_Undo());
    EXPECT_EQ(doc.History_Units(), 0u);
}

TEST(PaneDocument, UndoHistoryStaysWithinItsBudget) {
    const size_t budget = PaneDocument::kUndoBudget;
    PaneDocument doc;
    // An inserted text costs the history nothing: undo finds it in the text.
    doc.Replace(0, 0, std::u16string(2 * budget, u'a'));
    EXPECT_EQ(doc.History_Units(), 0u);
    // Each removal keeps what it removed; the oldest go when over budget.
    const size_t third = budget / 3;
    for (int i = 0; i < 4; ++i)
        doc.Replace(0, third, u"");
    EXPECT_EQ(doc.Text().size(), 2 * budget - 4 * third);
    EXPECT_LE(doc.History_Units(), budget);
    int steps = 0;
    PaneDocument::Change change;
    size_t caret = 0;
    while (doc.Undo(&change, &caret))
        ++steps;
    // The first removal was dropped; the three after it are taken back.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(doc.Text().size(), 2 * budget - third);
    // A removal larger than the whole budget cannot be kept: the history is
    // dropped, the text is still right.
    doc.Set_Text(std::u16string(budget + 5, u'b'));
    doc.Replace(0, 1, u"c");
    doc.Replace(0, budget + 5, u"d");
    EXPECT_EQ(doc.Text(), u"d");
    EXPECT_FALSE(doc.Can_Undo());
    EXPECT_EQ(doc.History_Units(), 0u);
}
