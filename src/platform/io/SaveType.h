#pragma once
// The codec of one saved class: the game specialises SaveType<Class> to write and read its values in order.

#include <concepts>
#include <list>
#include <memory>
#include <set>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace engine {

class SaveReader;
class SaveWriter;

// The game names its codecs SaveType_<Class> and hands them to the serializer like this:
//
//     struct SaveType_Resource {
//         static void write(const Resource& pResource, engine::SaveWriter& pWriter);
//         static void read(engine::SaveReader& pReader, Resource& pResource);   // reads into an existing object
//     };
//     template <> struct engine::SaveType<Resource> : SaveType_Resource {};
//
// write and read list the same values in the same order. Values added after a release go last, each read
// inside `try { ... } catch (const engine::SaveReadError&) {}` so that an older entry keeps the defaults.
template <class T>
struct SaveType {
};

template <class T>
concept SaveRecord = std::default_initializable<T> &&
    requires(const T& pIn, T& pOut, SaveWriter& pWriter, SaveReader& pReader)
{
    SaveType<T>::write(pIn, pWriter);
    SaveType<T>::read(pReader, pOut);
};

template <class T>
struct IsSaveSequence : std::false_type {
};
template <class T, class A>
struct IsSaveSequence<std::vector<T, A>> : std::true_type {
};
template <class T, class A>
struct IsSaveSequence<std::list<T, A>> : std::true_type {
};

template <class T>
struct IsSaveSet : std::false_type {
};
template <class T, class C, class A>
struct IsSaveSet<std::set<T, C, A>> : std::true_type {
};
template <class T, class H, class E, class A>
struct IsSaveSet<std::unordered_set<T, H, E, A>> : std::true_type {
};

template <class T>
struct IsSaveOwner : std::false_type {
};
template <class T>
struct IsSaveOwner<std::unique_ptr<T>> : std::bool_constant<SaveRecord<T>> {
};

// Arrays and lists (std::vector, std::list) and sets (std::set, std::unordered_set).
template <class T>
concept SaveSequence = IsSaveSequence<T>::value;
template <class T>
concept SaveSet = IsSaveSet<T>::value;
// A record held through std::unique_ptr, as owners hold their parts; written as the record itself.
template <class T>
concept SaveOwner = IsSaveOwner<T>::value;

}  // namespace engine
