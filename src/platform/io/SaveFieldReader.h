#pragma once
// The reading side of a codec's one list of fields (see SaveCodec).

#include "platform/io/SaveReader.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class SaveFieldReader {
public:
    static constexpr bool READING = true;

    explicit SaveFieldReader(SaveReader& pReader) : mReader(&pReader) {}

    // A field, stored directly; a nested record is read into a new object that replaces it.
    template <class V>
    void value(V& pField)
    {
        if constexpr (std::is_move_assignable_v<V>) {
            pField = mReader->read<V>();
        } else {
            mReader->readInto(pField);
        }
    }

    template <class O, class Getter, class Setter>
    void property(O& pObject, Getter&&, Setter&& pSetter)
    {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const O&>>;
        std::invoke(pSetter, pObject, mReader->read<V>());
    }

    template <class F>
    bool guarded(F&& pFields)
    {
        try {
            pFields();
            return true;
        } catch (const SaveReadError&) {
            return false;
        }
    }

    template <class Class, class Base>
    void as(std::unique_ptr<Base>& pPart)
    {
        pPart = mReader->readNew<Class>();
    }

    SaveReader& reader() { return *mReader; }

private:
    SaveReader* mReader;
};

}  // namespace engine
