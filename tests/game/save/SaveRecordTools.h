#pragma once
// Records written whole or cut after their first values, and read back through the game's codecs.

#include "platform/io/SaveFieldWriter.h"
#include "platform/io/SaveReader.h"
#include "platform/io/SaveType.h"
#include "platform/io/SaveWriter.h"

#include <memory>
#include <string>

namespace savetest {

template <class T>
std::string bytesOf(const T& pRecord)
{
    engine::SaveWriter writer;
    engine::SaveType<T>::write(pRecord, writer);
    return writer.takeBytes();
}

// Read into pInto; false when the read failed outside every guard.
template <class T>
bool readInto(const std::string& pBytes, T& pInto)
{
    engine::SaveReader reader(pBytes);
    try {
        engine::SaveType<T>::read(reader, pInto);
    } catch (const engine::SaveReadError&) {
        return false;
    }
    return true;
}

// Writes a record's first values only, as an older game wrote it (guarded blocks count value by value). With a
// skipped value, that one is left out and the others written: a record whose value is unreadable there.
class FirstValuesWriter {
public:
    static constexpr bool READING = false;

    FirstValuesWriter(engine::SaveWriter& pWriter, int pCount, int pSkip = -1)
        : mInner(pWriter), mLeft(pCount), mSkip(pSkip)
    {
    }

    template <class V>
    void value(const V& pValue)
    {
        if (take()) {
            mInner.value(pValue);
        }
    }
    template <class O, class Getter, class Setter>
    void property(const O& pObject, Getter&& pGetter, Setter&& pSetter)
    {
        if (take()) {
            mInner.property(pObject, pGetter, pSetter);
        }
    }
    template <class F>
    bool guarded(F&& pFields)
    {
        pFields();
        return true;
    }
    template <class Class, class Base>
    void as(const std::unique_ptr<Base>& pPart)
    {
        if (take()) {
            mInner.template as<Class>(pPart);
        }
    }
    engine::SaveWriter& writer() { return mInner.writer(); }

private:
    bool take()
    {
        const int index = mIndex++;
        return index < mLeft && index != mSkip;
    }

    engine::SaveFieldWriter mInner;
    int mLeft;
    int mSkip;
    int mIndex = 0;
};

// The first pCount values of the record, with value number pSkip (counted from 0) left out.
template <class Codec, class T>
std::string firstValues(const T& pRecord, int pCount, int pSkip = -1)
{
    engine::SaveWriter writer;
    FirstValuesWriter fields(writer, pCount, pSkip);
    Codec::fields(fields, const_cast<T&>(pRecord));
    return writer.takeBytes();
}

}  // namespace savetest
