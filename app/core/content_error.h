#pragma once

#include <stdexcept>
#include <string>

namespace vantori {

// A missing, unreadable or inconsistent catalogue, or an unknown subject code. The message is shown
// to the candidate as it stands, so it names the file or the record at fault.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

// A catalogue file that cannot be used for a reason outside the catalogue's own rules: text that is
// not UTF-8, a folder where a file should be, a value of the wrong shape, a number field holding no
// number. It stops the load like a ContentError and names the file.
class CatalogueFileError : public std::runtime_error {
public:
    explicit CatalogueFileError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace vantori
