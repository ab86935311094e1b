// Web and mail addresses, whose marks are their own: no rule may split one,
// take its dots out or read its last part as a word.
#pragma once

#include "runtime/text.h"

namespace quorva {

// True for a web or mail address as a token holds it, without the marks of
// the sentence around it: "www.yle.fi", "https://yle.fi/uutiset",
// "info@yle.fi", and a host name whose last part is a known top-level domain
// ("yle.fi", "bbc.co.uk/news"). A word and a dot glued to the next word
// ("kotiin.Kissa", "big.The") is none.
bool Is_Web_Or_Mail_Address(TextView token);
// True for the name of a file with a known extension ("my_file.txt",
// "report.pdf", "IMG_0042.JPG"), whose dot is its own as an address's is.
bool Is_File_Name(TextView token);

}  // namespace quorva
