#include "core/text.h"

#include <utility>

namespace vuxa {

Text Text::verbatim(std::string text) {
    Text t;
    t.source_ = std::move(text);
    t.verbatim_ = true;
    return t;
}

Text Text::japaneseOnly(const char* source) {
    Text t(source);
    t.japaneseOnly_ = true;
    return t;
}

Text Text::arg(long long number) const {
    return arg(verbatim(std::to_string(number)));
}

Text Text::arg(Text text) const {
    Text t = *this;
    t.args_.push_back(std::move(text));
    return t;
}

std::string Text::text() const {
    if (verbatim_) {
        return source_;
    }
    // One pass, so that an argument's own text is never read as a place.
    std::string out;
    out.reserve(source_.size());
    for (std::size_t i = 0; i < source_.size(); ++i) {
        const char c = source_[i];
        if (c == '%' && i + 1 < source_.size() && source_[i + 1] >= '1' && source_[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(source_[i + 1] - '1');
            if (n < args_.size()) {
                out += args_[n].text();
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace vuxa
