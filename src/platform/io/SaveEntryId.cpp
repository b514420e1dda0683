/*
 * Splits an entry identifier at the first tag mark, and joins the two parts again.
 */
#include "platform/io/SaveEntryId.h"

namespace engine {

std::optional<SaveEntryId> SaveEntryId::parse(std::string_view pIdentifier)
{
    SaveEntryId id;
    const auto mark = pIdentifier.find(TAG_MARK);
    if (mark == std::string_view::npos) {
        id.file = pIdentifier;
    } else {
        id.file = pIdentifier.substr(0, mark);
        // A mark with nothing after it gives an empty tag, which is still set.
        id.tag = std::string(pIdentifier.substr(mark + TAG_MARK.size()));
    }
    if (id.file.empty()) {
        return std::nullopt;
    }
    return id;
}

std::string SaveEntryId::toString() const
{
    return tag ? file + std::string(TAG_MARK) + *tag : file;
}

}  // namespace engine
