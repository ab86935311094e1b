// Web and mail addresses: "www." or "scheme://" at the front, an "@" with a
// host after it, or a host name that ends in a known top-level domain.
#include "preparation/web_addresses.h"

#include "runtime/fast_find.h"

namespace quorva {

namespace {

// The top-level domains that a host name without "www." is known by: the
// generic ones and the countries whose sites Finnish and English text names
// most.
constexpr TextView kTopLevelDomains =
    U" com org net edu gov int mil info biz io eu fi se no dk is ee de fr uk ie nl be ch at it es pt pl "
    U"ru us ca au nz jp cn in ";

bool Is_Host_Char(Char c) {
    return Is_Letter(c) || Is_Digit(c) || c == U'-';
}

// A host name: two or more parts of letters, digits and hyphens between dots,
// the last part a known top-level domain in small letters. `known_domain`
// asks for the last part to be listed.
bool Is_Host_Name(TextView host, bool known_domain) {
    size_t parts = 0;
    size_t start = 0;
    while (true) {
        size_t end = host.find(U'.', start);
        const TextView part = host.substr(start, end == TextView::npos ? TextView::npos : end - start);
        if (part.empty()) return false;
        for (Char c : part)
            if (!Is_Host_Char(c)) return false;
        ++parts;
        if (end == TextView::npos) {
            if (parts < 2) return false;
            if (!known_domain) return part.size() >= 2;
            for (Char c : part)
                if (!(c >= U'a' && c <= U'z')) return false;
            const size_t at = kTopLevelDomains.find(part);
            return at != TextView::npos && kTopLevelDomains[at - 1] == U' ' &&
                   kTopLevelDomains[at + part.size()] == U' ';
        }
        start = end + 1;
    }
}

// The extensions that a file's name is known by: documents, pictures,
// sound and film, archives, programs and pages.
constexpr TextView kFileExtensions =
    U" txt pdf doc docx odt rtf xls xlsx ods csv ppt pptx odp jpg jpeg png gif bmp svg tif tiff mp3 mp4 "
    U"wav avi mov mkv zip rar gz tgz tar 7z exe msi dll html htm xml json ini log iso dmg apk ";

}  // namespace

bool Is_File_Name(TextView token) {
    const size_t dot = token.rfind(U'.');
    if (dot == TextView::npos || dot == 0 || dot + 1 >= token.size()) return false;
    for (Char c : token.substr(0, dot))
        if (!Is_Host_Char(c) && c != U'_' && c != U'.') return false;
    if (!Is_Letter(token[0]) && !Is_Digit(token[0]) && token[0] != U'_') return false;
    // The extension in small letters or in capitals ("REPORT.PDF").
    const TextView extension = token.substr(dot + 1);
    const Text lower = LCase(extension);
    if (lower != extension && UCase(extension) != extension) return false;
    const size_t at = kFileExtensions.find(lower);
    return at != TextView::npos && kFileExtensions[at - 1] == U' ' &&
           kFileExtensions[at + lower.size()] == U' ';
}

bool Is_Web_Or_Mail_Address(TextView token) {
    if (token.size() < 4) return false;
    if (Find_Text(token, U"://") != TextView::npos) return true;
    if (Lower_Is(token.substr(0, 4), U"www.")) return token.size() > 4;
    // The host ends at its path ("yle.fi/uutiset") or at a case ending
    // joined by a colon ("yle.fi:ssä").
    auto host_of = [](TextView text) { return text.substr(0, text.find_first_of(U"/:")); };
    if (const size_t at = token.find(U'@'); at != TextView::npos) {
        if (at == 0) return false;
        return Is_Host_Name(host_of(token.substr(at + 1)), false);
    }
    return Is_Host_Name(host_of(token), true);
}

}  // namespace quorva
