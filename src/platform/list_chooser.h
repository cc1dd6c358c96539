// A list to choose one item from, with a box that lists the hidden items too.
// A Ui that can show one implements this beside Ui (the desktop's does);
// callers find it with dynamic_cast and do without it otherwise.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::platform {

// An item of the list: a hidden one is listed only while the box that shows
// them is ticked.
struct ListItem {
    std::string label;
    bool hidden = false;
};

class ListChooser {
public:
    virtual ~ListChooser() = default;
    // The list titled `title`, with a box captioned `showHidden`, unticked
    // at first. The index in `items` of the one chosen; nothing when
    // cancelled.
    virtual std::optional<std::size_t> chooseFromList(std::string_view title, const std::vector<ListItem>& items,
                                                      std::string_view showHidden) = 0;
};

}  // namespace qv::platform
