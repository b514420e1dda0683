#pragma once
// A read inside an intact save entry that could not be done: the record ended, or held another kind of value.

#include <stdexcept>
#include <string>

namespace engine {

// Codecs catch this around values added in later versions; a read that fails consumed nothing.
class SaveReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
