#pragma once
// A codec written as one ordered list of fields that drives both writing and reading, so the two cannot
// disagree.

#include "platform/io/SaveFieldReader.h"
#include "platform/io/SaveFieldWriter.h"

namespace engine {

// The codec lists its values once, in order, for both directions:
//
//     struct SaveType_Planet : engine::SaveCodec<Planet, SaveType_Planet> {
//         static void fields(auto& pFields, Planet& pPlanet)
//         {
//             pFields.property(pPlanet, &Planet::getSize, &Planet::setSize);
//             pFields.value(pPlanet.hasFaction);
//             if (pPlanet.hasFaction) {            // already read when reading
//                 pFields.value(pPlanet.faction);
//             }
//             pFields.guarded([&] { pFields.value(pPlanet.planetTag); });   // added later
//         }
//     };
//     template <> struct engine::SaveType<Planet> : SaveType_Planet {};
//
// When writing, fields() sees the saved object through a non-const reference but only reads it.
template <class T, class Codec>
struct SaveCodec {
    static void write(const T& pIn, SaveWriter& pWriter)
    {
        SaveFieldWriter fields(pWriter);
        Codec::fields(fields, const_cast<T&>(pIn));
    }

    static void read(SaveReader& pReader, T& pOut)
    {
        SaveFieldReader fields(pReader);
        Codec::fields(fields, pOut);
    }
};

}  // namespace engine
