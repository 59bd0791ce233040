// Roman numerals.
#pragma once

#include <string>
#include <string_view>

namespace Quendel::Roman {

// Empty for 0 and below; the thousands just repeat.
std::string To(int number);
// Takes irregular forms such as "IIII" and "IM". Throws std::out_of_range for any other character than IVXLCDM.
int From(std::string_view roman);

}  // namespace Quendel::Roman
