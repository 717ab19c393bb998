#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/text.h"
#include "core/toolkit.h"
#include "records/data_file.h"

namespace vuxa {

namespace msg {
// Ours: a save whose file another program holds locked, waiting for it.
inline constexpr const char* kFileBusy = VUXA_TR(
    "%1 は他のプログラムが使用中です。\n空きしだい保存します。キャンセルすると保存しません。");
inline constexpr const char* kFileBusyTitle = VUXA_TR("ファイル使用中");
}  // namespace msg

// The wait of a save whose file another program holds: the toolkit's box, naming the file as the
// player finds it in the data directory (a link's name, not its target's).
inline LockWait askToWait(Toolkit& toolkit, const std::filesystem::path& file) {
    return [&toolkit, name = file.filename().string()](const std::function<bool()>& attempt) {
        return toolkit.waitForFile(Text(msg::kFileBusy).arg(Text::verbatim(name)),
                                   msg::kFileBusyTitle, attempt);
    };
}

}  // namespace vuxa
