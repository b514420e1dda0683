#pragma once

#include "game/save/SaveFields.h"
#include "model/Civ.h"
#include "platform/io/SaveCodec.h"

#include <memory>
#include <stdexcept>

struct SaveType_Civ : engine::SaveCodec<Civ, SaveType_Civ> {
    static void fields(auto& pFields, Civ& pCiv)
    {
        SaveFields::checkedProperty(pFields, pCiv, &Civ::Task, &Civ::setTaskAsSaved, [](Constants::CIV_TASK pValue) {
            SaveFields::expectMember(pValue, "a civ's task");
        });
        SaveFields::checkedProperty(pFields, pCiv, &Civ::ProdTimeModifier, &Civ::setProdTimeModifier,
                                    [](float pValue) { SaveFields::expectFinite(pValue, "a civ's speed"); });
        SaveFields::checkedProperty(pFields, pCiv, &Civ::CivType, &Civ::setCivType, [](Constants::CIV_TYPES pValue) {
            SaveFields::expectMember(pValue, "a civ's species");
        });
    }
};
template <>
struct engine::SaveType<Civ> : SaveType_Civ {
};

// A civ listed by a slot or a planet that owns it elsewhere: written as the civ's own record. Lists of them are
// read back as owned civs (std::unique_ptr<Civ>), which give the same bytes.
struct SavedCivRef {
    const Civ* civ = nullptr;
};
template <>
struct engine::SaveType<SavedCivRef> {
    static void write(const SavedCivRef& pRef, engine::SaveWriter& pWriter) { SaveType_Civ::write(*pRef.civ, pWriter); }
    static void read(engine::SaveReader&, SavedCivRef&)
    {
        throw std::logic_error("a listed civ is read back as an owned civ");
    }
};

namespace SaveFields {

// The civs of a list written as records, read back into pRead (owned) with pList pointing at them.
template <class F>
void civList(F& pFields, std::vector<Civ*>& pList, std::vector<std::unique_ptr<Civ>>& pRead)
{
    if constexpr (F::READING) {
        std::vector<std::unique_ptr<Civ>> civs;
        pFields.value(civs);
        pList.clear();
        for (auto& civ : civs) {
            pList.push_back(civ.get());
            pRead.push_back(std::move(civ));
        }
    } else {
        std::vector<SavedCivRef> refs;
        refs.reserve(pList.size());
        for (const Civ* civ : pList) {
            refs.push_back({civ});
        }
        pFields.value(refs);
    }
}

}  // namespace SaveFields
