#pragma once
// A file saved under the name the user gave: the file type's extension added when the name
// lacks it, and an existing file replaced only when the user agrees.
#include <string>
#include <string_view>

namespace ui {
class Host;
}

namespace hyd {

// Gives `path` the extension (".gdj") when it does not already end in it (in any case); false
// when there is no path or the user will not replace the file it names.
bool ConfirmSaveTarget(ui::Host& host, std::string& path, std::string_view extension);

}  // namespace hyd
