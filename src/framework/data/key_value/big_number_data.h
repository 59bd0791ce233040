// A big number in the data tree: its mantissa and its power of ten as two items, ids 0 and 1.
#pragma once

#include "framework/data/key_value/data_group.h"
#include "framework/data/key_value/scalar_data.h"
#include "framework/numbers/big_number_f.h"

namespace Quendel::Data::KeyValue {

class BigNumberData final : public DataGroup {
public:
    explicit BigNumberData(int32_t pId, const BigNumberF& pDefaultNumber = {})
        : DataGroup(pId),
          m_readable(AddData(std::make_shared<FloatData>(0, pDefaultNumber.readableValue))),
          m_pow(AddData(std::make_shared<IntegerData>(1, pDefaultNumber.pow))) {}

    BigNumberF Value() const { return BigNumberF(m_readable->Value(), m_pow->Value()); }
    void SetValue(const BigNumberF& number) {
        m_readable->SetValue(number.readableValue);
        m_pow->SetValue(number.pow);
    }

private:
    std::shared_ptr<FloatData> m_readable;
    std::shared_ptr<IntegerData> m_pow;
};

}  // namespace Quendel::Data::KeyValue
