#pragma once
// Pictures asked for before they are first drawn: the next scene's largest, while a loading view stands. A
// backend that rasterises art takes one a frame, so that the frame that first draws them need not; one that does
// not leaves them. Each is named as a sprite ("planet/core").

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class PicturesAhead {
public:
    struct Wanted {
        std::string sprite;
        float width = 0;  // drawn this many pixels wide; 0 at its natural size
    };
    // Once a picture: one already waiting is not asked for again.
    static void want(std::string pSprite, float pWidth = 0);
    // The next picture to rasterise, taken from the waiting ones; false when none waits.
    static bool next(Wanted& pWanted);
    static std::size_t waiting();
    static void clear();

private:
    static std::vector<Wanted>& queue();
};

}  // namespace engine
