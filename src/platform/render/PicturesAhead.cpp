/*
 * Keeps one shared queue of pictures, filled at the back by want() and emptied from the front by
 * next().
 */
#include "platform/render/PicturesAhead.h"

#include <algorithm>

namespace engine {

std::vector<PicturesAhead::Wanted>& PicturesAhead::queue()
{
    static std::vector<Wanted> waiting;
    return waiting;
}

void PicturesAhead::want(std::string pSprite, float pWidth)
{
    // A repeated request changes nothing: the waiting entry keeps its place and its first width,
    // even if the new one differs.
    if (!pSprite.empty() && std::ranges::find(queue(), pSprite, &Wanted::sprite) == queue().end()) {
        queue().push_back({std::move(pSprite), pWidth});
    }
}

bool PicturesAhead::next(Wanted& pWanted)
{
    if (queue().empty()) {
        return false;
    }
    pWanted = std::move(queue().front());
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
