// A language and a country code.
#pragma once

#include "framework/base/string.h"

namespace brix {

class JLocale {
public:
    // A predefined locale, usable wherever a JLocale is.
    struct Known {
        const char* language;
        const char* country;
    };
    static constexpr Known ROOT{"", ""};
    static constexpr Known CANADA{"en", "CA"};
    static constexpr Known CANADA_FRENCH{"fr", "CA"};
    static constexpr Known CHINA{"zh", "CN"};
    static constexpr Known PRC = CHINA;
    static constexpr Known SIMPLIFIED_CHINESE = CHINA;
    static constexpr Known CHINESE{"zh", ""};
    static constexpr Known ENGLISH{"en", ""};
    static constexpr Known FRANCE{"fr", "FR"};
    static constexpr Known FRENCH{"fr", ""};
    static constexpr Known GERMAN{"de", ""};
    static constexpr Known GERMANY{"de", "DE"};
    static constexpr Known ITALIAN{"it", ""};
    static constexpr Known ITALY{"it", "IT"};
    static constexpr Known JAPAN{"ja", "JP"};
    static constexpr Known JAPANESE{"ja", ""};
    static constexpr Known KOREA{"ko", "KR"};
    static constexpr Known KOREAN{"ko", ""};
    static constexpr Known TAIWAN{"zh", "TW"};
    static constexpr Known TRADITIONAL_CHINESE = TAIWAN;
    static constexpr Known UK{"en", "GB"};
    static constexpr Known US{"en", "US"};

    explicit JLocale(String language, String country = "")
        : language_(std::move(language)), country_(std::move(country)) {}
    JLocale(Known known) : JLocale(known.language, known.country) {}

    // The device's locale as it was when first asked for.
    static const JLocale& GetDefault();
    // Asks the device again next time, for a run that follows another in the same process.
    static void ForgetDefault();

    const String& GetLanguage() const { return language_; }
    const String& GetCountry() const { return country_; }
    // "en-GB", or "en" without a country.
    String ToString() const { return country_.IsNullOrEmpty() ? language_ : Concat(language_, '-', country_); }

    bool Equals(const JLocale& other) const { return *this == other; }
    bool operator==(const JLocale&) const = default;

private:
    String language_;
    String country_;
};

}  // namespace brix
