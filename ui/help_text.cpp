// Placeholder until the help text lands.
#include "ui/help_text.h"

namespace vuxa::help {
const std::string& text() {
    static const std::string t = "\r\n";
    return t;
}
const std::string_view kDisclaimer = "";
}  // namespace vuxa::help
