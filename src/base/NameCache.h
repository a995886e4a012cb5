#pragma once
// The user's logon name, kept once a query has succeeded; a failed query (nothing) is asked
// again next time.

#include <functional>
#include <optional>
#include <string>

namespace kurdop {

class NameCache {
public:
    std::string Get(const std::function<std::optional<std::string>()>& query);

private:
    std::string name_;
};

}  // namespace kurdop
