#include "platform/render/PicturesAhead.h"

#include <algorithm>

namespace engine {

std::vector<std::string>& PicturesAhead::queue()
{
    static std::vector<std::string> waiting;
    return waiting;
}

void PicturesAhead::want(std::string pSprite)
{
    if (!pSprite.empty() && std::ranges::find(queue(), pSprite) == queue().end()) {
        queue().push_back(std::move(pSprite));
    }
}

bool PicturesAhead::next(std::string& pSprite)
{
    if (queue().empty()) {
        return false;
    }
    pSprite = std::move(queue().front());
    queue().erase(queue().begin());
    return true;
}

std::size_t PicturesAhead::waiting()
{
    return queue().size();
}

void PicturesAhead::clear()
{
    queue().clear();
}

}  // namespace engine
