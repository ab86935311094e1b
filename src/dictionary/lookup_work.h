// The work the word lookups have done, counted without a clock.
#pragma once

namespace quorva {

// How many word lookups were made since the program started, and the
// characters of the words they were given: a test reads how they grow with
// the length of the input.
struct LookupWork {
    long long lookups = 0;
    long long characters = 0;
};
extern LookupWork LookupWorkDone;

}  // namespace quorva
