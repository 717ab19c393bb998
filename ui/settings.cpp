#include "ui/settings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vuxa {
namespace {

std::int16_t switchOf(const std::string& text) {
    return settingNumber(text) != 0 ? 1 : 0;
}

// A key's value in the settings as the text it is written as, and whether that is its default.
struct KeyValue {
    std::string text;
    bool isDefault;
};

KeyValue valueOf(const SettingKey& key, const Settings& settings) {
    if (const auto* number = std::get_if<std::int16_t Settings::*>(&key.member)) {
        std::int16_t Settings::*member = *number;
        const std::int16_t value = settings.*member;
        return {std::to_string(value), value == switchOf(key.fallback)};
    }
    const std::string& text = settings.*std::get<std::string Settings::*>(key.member);
    return {text, text == key.fallback};
}

}  // namespace

std::int16_t roundHalfEven16(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = std::nearbyint(value);  // the default mode rounds half to even
    if (rounded <= std::numeric_limits<std::int16_t>::min()) {
        return std::numeric_limits<std::int16_t>::min();
    }
    if (rounded >= std::numeric_limits<std::int16_t>::max()) {
        return std::numeric_limits<std::int16_t>::max();
    }
    return static_cast<std::int16_t>(rounded);
}

std::int16_t settingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            digits = true;
        }
    }
    if (!digits) {
        return 0;
    }
    // Long digit runs stay finite in a double and are then held at the 16-bit ends.
    return roundHalfEven16(std::strtod(text.substr(start, i - start).c_str(), nullptr));
}

Settings readSettings(Toolkit& toolkit) {
    Settings settings;
    for (const SettingKey& key : kSettingKeys) {
        const std::string text =
            toolkit.readSetting(kSettingsApp, kSettingsSection, key.key, key.fallback);
        if (text != key.fallback) {
            settings.markUsed(key.key);
        }
        if (const auto* number = std::get_if<std::int16_t Settings::*>(&key.member)) {
            std::int16_t Settings::*member = *number;
            settings.*member = switchOf(text);
        } else {
            settings.*std::get<std::string Settings::*>(key.member) = text;
        }
    }
    return settings;
}

void writeSettings(Toolkit& toolkit, const Settings& settings) {
    for (const SettingKey& key : kSettingKeys) {
        const KeyValue value = valueOf(key, settings);
        const bool write = key.written == Written::Always || !value.isDefault ||
                           (key.written == Written::OnceUsed && settings.isUsed(key.key));
        if (write) {
            toolkit.writeSetting(kSettingsApp, kSettingsSection, key.key, value.text);
        }
    }
}

}  // namespace vuxa
