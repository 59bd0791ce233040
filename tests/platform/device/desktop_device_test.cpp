#include "platform/device/desktop_device.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace Platform {
namespace {

// Sets the locale's variables for one test and puts them back after it.
class LocaleVariables {
public:
    LocaleVariables() {
        for (int i = 0; i < kCount; ++i) {
            if (const char* value = std::getenv(kNames[i])) _kept[i] = value;
        }
    }
    ~LocaleVariables() {
        for (int i = 0; i < kCount; ++i)
            Set(kNames[i], _kept[i] ? _kept[i]->c_str() : nullptr);
    }
    static void Set(const char* name, const char* value) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    static constexpr int kCount = 4;
    static constexpr const char* kNames[kCount] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

private:
    std::optional<std::string> _kept[kCount];
};

// The game keeps the language of its first start, so the first start must take the one that the C library would
// write its messages in.
TEST(DesktopDevice, TakesTheLanguageOfMessagesAsTheCLibraryDoes) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        std::string language;
        std::string country;
    };
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de", "DE"},
        {nullptr, nullptr, "pt_BR.UTF-8", "pt", "BR"},
        {"it_IT.UTF-8", nullptr, "en_US.UTF-8", "it", "IT"},
        {nullptr, "fr_FR.UTF-8@euro", "en_US.UTF-8", "fr", "FR"},
        {"th_TH.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", "th", "TH"},
        {"", "ja_JP.UTF-8", "en_US.UTF-8", "ja", "JP"},
        {nullptr, "es", "en_US.UTF-8", "es", ""},
    };
    const LocaleVariables kept;
    LocaleVariables::Set("LANGUAGE", nullptr);
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << (test.all ? test.all : "-") << " " << (test.messages ? test.messages : "-")
                                        << " " << test.lang);
        LocaleVariables::Set("LC_ALL", test.all);
        LocaleVariables::Set("LC_MESSAGES", test.messages);
        LocaleVariables::Set("LANG", test.lang);
        const DesktopDevice device;
        EXPECT_EQ(device.Facts().language, test.language);
        EXPECT_EQ(device.Facts().country, test.country);
    }
}

// "C" and "POSIX" name no language, wherever they are set.
TEST(DesktopDevice, TheCLocaleNamesNoLanguage) {
    const LocaleVariables kept;
    LocaleVariables::Set("LANGUAGE", nullptr);
    LocaleVariables::Set("LANG", "de_DE.UTF-8");
    const std::string none = Engine::DeviceFacts{}.language;
    for (const char* all : {"C", "POSIX", "C.UTF-8"}) {
        SCOPED_TRACE(all);
        LocaleVariables::Set("LC_ALL", all);
        EXPECT_EQ(DesktopDevice().Facts().language, none);
    }
}

}  // namespace
}  // namespace Platform
