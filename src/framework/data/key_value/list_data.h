// A list of values in one pair of the data tree, stored as a bare JSON array ("[1,2,3]"). It holds no list at all
// until one is read, given or added to.
#pragma once

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "framework/common/serialization/json_helper.h"
#include "framework/data/key_value/fun_data.h"

namespace Quendel::Data::KeyValue {

template <class T>
class ListData : public FunData {
public:
    using List = std::vector<T>;

    explicit ListData(int32_t pId, std::optional<List> pDefaultValues = {})
        : FunData(pId), m_defaultValues(std::move(pDefaultValues)) {}

    const std::optional<List>& Values() const { return m_values; }
    void SetValues(std::optional<List> values) {
        if (values == m_values) return;
        m_values = std::move(values);
        m_changed = true;
    }
    // The live list, changed in place; MarkChange then tells the item.
    std::optional<List>& GetValues() { return m_values; }
    int Count() const { return m_values ? int(m_values->size()) : 0; }
    const T& operator[](int pIndex) const { return m_values->at(size_t(pIndex)); }
    void Set(int pIndex, T value) {
        m_values->at(size_t(pIndex)) = std::move(value);
        m_changed = true;
    }

    void Add(T value) {
        Ensure().push_back(std::move(value));
        m_changed = true;
    }
    void AddRange(const List& values) {
        Ensure().insert(m_values->end(), values.begin(), values.end());
        m_changed = true;
    }
    void Remove(const T& value) {
        if (!m_values) return;
        if (const auto found = std::ranges::find(*m_values, value); found != m_values->end()) m_values->erase(found);
        m_changed = true;
    }
    // `oldValue` must be in the list: std::out_of_range otherwise.
    void Replace(T newValue, const T& oldValue) {
        const auto found = m_values ? std::ranges::find(*m_values, oldValue) : typename List::iterator{};
        if (!m_values || found == m_values->end()) throw std::out_of_range("The value to replace is not in the list");
        *found = std::move(newValue);
        m_changed = true;
    }
    void Insert(int pIndex, T value) {
        if (pIndex < 0 || pIndex > Count()) throw std::out_of_range("No position " + std::to_string(pIndex));
        Ensure().insert(m_values->begin() + pIndex, std::move(value));
        m_changed = true;
    }
    void RemoveAt(int pIndex) {
        if (pIndex < 0 || pIndex >= Count()) throw std::out_of_range("No position " + std::to_string(pIndex));
        m_values->erase(m_values->begin() + pIndex);
        m_changed = true;
    }
    bool Contain(const T& value) const { return m_values && std::ranges::find(*m_values, value) != m_values->end(); }
    void Clear() {
        m_values.emplace();
        m_changed = true;
    }
    void Sort() {
        if (m_values) std::ranges::stable_sort(*m_values);
        m_changed = true;
    }
    void Reverse() {
        if (m_values) std::ranges::reverse(*m_values);
        m_changed = true;
    }
    void MarkChange() { m_changed = true; }

    void Load(std::string_view pBaseKey, std::string_view pSaverIdString) override {
        FunData::Load(pBaseKey, pSaverIdString);
        m_values = GetSavedValues();
    }
    void Reload() override {
        FunData::Reload();
        m_values = GetSavedValues();
        m_changed = false;
    }
    void Reset() override {
        m_values = m_defaultValues;
        m_changed = true;
    }
    bool Stage() override {
        if (!m_changed) return false;
        if (!SetStringValue(JsonHelper::ToJson(m_values.value_or(List{})))) return false;
        m_changed = false;
        return true;
    }
    bool Cleanable() const override { return false; }

private:
    List& Ensure() { return m_values ? *m_values : m_values.emplace(); }

    std::optional<List> GetSavedValues() {
        const std::optional<std::string> text = GetStringValue();
        if (!text || text->empty()) return m_defaultValues;
        try {
            return JsonHelper::ToList<T>(*text);
        } catch (const std::exception& failure) {
            Debug::LogError(failure.what());
            return m_defaultValues;
        }
    }

    std::optional<List> m_values;
    std::optional<List> m_defaultValues;
    bool m_changed = false;
};

}  // namespace Quendel::Data::KeyValue
