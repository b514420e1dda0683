#pragma once
// The writing side of a codec's one list of fields (see SaveCodec).

#include "platform/io/SaveWriter.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace engine {

class SaveFieldWriter {
public:
    static constexpr bool READING = false;

    explicit SaveFieldWriter(SaveWriter& pWriter) : mWriter(&pWriter) {}

    // A field, stored directly.
    template <class V>
    void value(const V& pField)
    {
        mWriter->write(pField);
    }

    // A value written from its getter and read back through its setter, so the setter's rules apply on load.
    template <class O, class Getter, class Setter>
    void property(const O& pObject, Getter&& pGetter, Setter&&)
    {
        mWriter->write(std::invoke(pGetter, pObject));
    }

    // Values added after a release; on reading, a failure inside leaves them as they were and gives false.
    template <class F>
    bool guarded(F&& pFields)
    {
        pFields();
        return true;
    }

    // A part whose class the codec chose from an earlier value (a slot's structure by the slot's name).
    template <class Class, class Base>
    void as(const std::unique_ptr<Base>& pPart)
    {
        if (!pPart) {
            throw std::logic_error("an empty part cannot be saved");
        }
        // Throws std::bad_cast when the part is not of the chosen class; the save is then abandoned.
        mWriter->writeRecord(dynamic_cast<const Class&>(*pPart));
    }

    SaveWriter& writer() { return *mWriter; }

private:
    SaveWriter* mWriter;
};

}  // namespace engine
