// Which tokens are web or mail addresses: those keep every mark, and a word
// glued to the next one by a dot is none.
#include "preparation/web_addresses.h"

#include <gtest/gtest.h>

#include "runtime/text.h"

namespace quorva {
namespace {

TEST(WebAddresses, AddressesAndWordsGluedByAMark) {
    const struct {
        Text token;
        bool address;
    } cases[] = {
        {U"www.yle.fi", true},
        {U"WWW.Yle.fi", true},
        {U"https://yle.fi/uutiset", true},
        {U"ftp://files", true},
        {U"info@yle.fi", true},
        {U"matti.virtanen@example.com", true},
        {U"yle.fi", true},
        {U"bbc.co.uk/news", true},
        {U"yle.fi:ssä", true},
        {U"my-site2.org", true},
        {U"kotiin.Kissa", false},
        {U"big.The", false},
        {U"talo.kissa", false},
        {U"yle.FI", false},
        {U"yle.fi.", false},
        {U".fi", false},
        {U"@yle.fi", false},
        {U"www.", false},
        {U"e.g", false},
        {U"", false},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the streamed token tells which
    // row failed.
    for (const auto& c : cases)
        EXPECT_EQ(Is_Web_Or_Mail_Address(c.token), c.address) << To_Utf8(c.token);
}

// The extension may be all lower or all upper case, so "IMG_0042.JPG" passes and "report.Pdf"
// fails; lower case alone is not enough, as "talo.kissa" shows.
TEST(WebAddresses, FileNamesByTheirExtension) {
    const struct {
        Text token;
        bool file;
    } cases[] = {
        {U"my_file.txt", true},
        {U"report.pdf", true},
        {U"IMG_0042.JPG", true},
        {U"archive.tar.gz", true},
        {U"budget-2024.xlsx", true},
        {U"report.Pdf", false},
        {U"kotiin.Kissa", false},
        {U"talo.kissa", false},
        {U"report.", false},
        {U".txt", false},
        {U"txt", false},
        {U"my file.txt", false},
        {U"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Is_File_Name(c.token), c.file) << To_Utf8(c.token);
}

}  // namespace
}  // namespace quorva
