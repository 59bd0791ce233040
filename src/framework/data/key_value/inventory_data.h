// Records with ids that are unique within the inventory, on top of list items: the records, the highest id handed out
// or seen, the ids of deleted records (handed out again first) and the ids of new records not yet marked seen.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include <boost/describe.hpp>

#include "framework/data/key_value/data_group.h"
#include "framework/data/key_value/list_data.h"
#include "framework/data/key_value/scalar_data.h"

namespace Quendel::Data::KeyValue {

struct InvItemData {
    // Below 1 when none has been given yet.
    int32_t id = 0;
    // The base id of the item's kind.
    int32_t fk = 0;
    bool operator==(const InvItemData&) const = default;
};
BOOST_DESCRIBE_STRUCT(InvItemData, (), (id, fk))

struct InvRPGItemData : InvItemData {
    int32_t quantity = 0;
    int32_t level = 0;
    int32_t rarity = 0;
    bool operator==(const InvRPGItemData&) const = default;
};
BOOST_DESCRIBE_STRUCT(InvRPGItemData, (InvItemData), (quantity, level, rarity))

template <class T>
    requires std::derived_from<T, InvItemData>
class InventoryData : public DataGroup {
public:
    explicit InventoryData(int32_t pId)
        : DataGroup(pId),
          m_items(AddData(std::make_shared<ListData<T>>(0))),
          m_lastItemId(AddData(std::make_shared<IntegerData>(1, 0))),
          m_deletedIds(AddData(std::make_shared<ListData<int32_t>>(2))),
          m_noticedIds(AddData(std::make_shared<ListData<int32_t>>(3))) {}

    int Count() const { return m_items->Count(); }
    const T& operator[](int pIndex) const { return (*m_items)[pIndex]; }
    void Set(int pIndex, T record) { m_items->Set(pIndex, std::move(record)); }
    int32_t LastItemId() const { return m_lastItemId->Value(); }
    const std::optional<std::vector<int32_t>>& DeletedIds() const { return m_deletedIds->Values(); }

    // A record without an id gets one, written back into it. False, with an error line, when a given id is taken.
    virtual bool Insert(T& record) { return Insert(std::span<T>(&record, 1)); }
    virtual bool Insert(std::vector<T>& records) { return Insert(std::span<T>(records)); }
    // Every given id is checked, against the stored records and the others of the batch, before anything changes.
    virtual bool Insert(std::span<T> records) {
        std::unordered_set<int32_t> given;
        for (const T& record : records) {
            if (record.id < 1) continue;
            if (Find(record.id) != nullptr || !given.insert(record.id).second) {
                Debug::LogError("Id of inventory item must be unique!");
                return false;
            }
        }
        for (T& record : records) {
            if (record.id < 1) {
                record.id = NextId(given);
                Notice(record.id);
            } else {
                m_deletedIds->Remove(record.id);
                if (record.id > m_lastItemId->Value()) m_lastItemId->SetValue(record.id);
            }
        }
        for (const T& record : records) {
            m_items->Add(record);
        }
        return true;
    }
    virtual bool Update(const T& record) {
        const int index = IndexOf(record.id);
        if (index < 0) {
            Debug::LogError("Could not update item, because Id is not found!");
            return false;
        }
        m_items->Set(index, record);
        return true;
    }
    virtual bool Delete(const T& record) { return Delete(record.id); }
    virtual bool Delete(int32_t id) {
        const int index = IndexOf(id);
        if (index < 0) {
            Debug::LogError("Could not delete item, because Id is not found!");
            return false;
        }
        m_deletedIds->Add(id);
        m_items->RemoveAt(index);
        return true;
    }
    virtual const T& GetItemByIndex(int pIndex) const { return (*m_items)[pIndex]; }
    // Null for none.
    virtual const T* GetItemById(int32_t pId) const { return pId > 0 ? Find(pId) : nullptr; }
    virtual void RemoveNoticedId(int32_t pId) { m_noticedIds->Remove(pId); }
    virtual std::vector<T> GetNoticedItems() const {
        std::vector<T> noticed;
        for (int i = 0; i < Count(); ++i) {
            if (m_noticedIds->Contain((*m_items)[i].id)) noticed.push_back((*m_items)[i]);
        }
        return noticed;
    }
    virtual void SortById(bool des) { SortBy(&InvItemData::id, des); }
    virtual void SortByBaseId(bool des) { SortBy(&InvItemData::fk, des); }
    virtual bool Exist(int32_t pBaseId, int32_t& pId) const {
        for (int i = 0; i < Count(); ++i) {
            if ((*m_items)[i].fk == pBaseId) {
                pId = (*m_items)[i].id;
                return true;
            }
        }
        pId = 0;
        return false;
    }

protected:
    // An exchange sort through the indexer: equal keys are never swapped.
    template <class Field>
    void SortBy(Field field, bool des) {
        for (int i = 0; i + 1 < Count(); ++i) {
            for (int j = i + 1; j < Count(); ++j) {
                const auto a = (*m_items)[i].*field;
                const auto b = (*m_items)[j].*field;
                if (des ? a < b : b < a) {
                    const T first = (*m_items)[i];
                    m_items->Set(i, (*m_items)[j]);
                    m_items->Set(j, first);
                }
            }
        }
    }

    std::shared_ptr<ListData<T>> m_items;
    std::shared_ptr<IntegerData> m_lastItemId;
    std::shared_ptr<ListData<int32_t>> m_deletedIds;
    std::shared_ptr<ListData<int32_t>> m_noticedIds;

private:
    // Passes over the ids that a stored record or one given in the same batch holds: a freed id that is given again,
    // or a last id that a damaged file read as less than it was.
    int32_t NextId(const std::unordered_set<int32_t>& given) {
        const auto taken = [&](int32_t id) { return given.contains(id) || Find(id) != nullptr; };
        m_lastItemId->SetValue(m_lastItemId->Value() + 1);
        while (m_deletedIds->Count() > 0) {
            const int32_t reused = (*m_deletedIds)[m_deletedIds->Count() - 1];
            m_deletedIds->RemoveAt(m_deletedIds->Count() - 1);
            if (!taken(reused)) return reused;
        }
        while (taken(m_lastItemId->Value())) {
            m_lastItemId->SetValue(m_lastItemId->Value() + 1);
        }
        return m_lastItemId->Value();
    }
    void Notice(int32_t id) {
        if (!m_noticedIds->Contain(id)) m_noticedIds->Add(id);
    }
    int IndexOf(int32_t id) const {
        for (int i = 0; i < Count(); ++i) {
            if ((*m_items)[i].id == id) return i;
        }
        return -1;
    }
    const T* Find(int32_t id) const {
        const int index = IndexOf(id);
        return index >= 0 ? &(*m_items)[index] : nullptr;
    }
};

class InventoryRPGData : public InventoryData<InvRPGItemData> {
public:
    using InventoryData::InventoryData;

    void SortByRarity(bool des) { SortBy(&InvRPGItemData::rarity, des); }
    void SortByLevel(bool des) { SortBy(&InvRPGItemData::level, des); }
    void SortByQuantity(bool des) { SortBy(&InvRPGItemData::quantity, des); }
    std::vector<int32_t> GetItemsByRarity(int32_t pRarity) const {
        return IdsWhere([pRarity](const InvRPGItemData& item) { return item.rarity == pRarity; });
    }
    std::vector<int32_t> GetItemsByMinRarity(int32_t pRarity) const {
        return IdsWhere([pRarity](const InvRPGItemData& item) { return item.rarity >= pRarity; });
    }

private:
    template <class Predicate>
    std::vector<int32_t> IdsWhere(Predicate predicate) const {
        std::vector<int32_t> ids;
        for (int i = 0; i < Count(); ++i) {
            if (predicate((*this)[i])) ids.push_back((*this)[i].id);
        }
        return ids;
    }
};

}  // namespace Quendel::Data::KeyValue
