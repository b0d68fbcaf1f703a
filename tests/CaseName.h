#pragma once
#include <cctype>
#include <string>

namespace kelvotest {

// Names parameterised cases after their `name` field, with every character that may not stand in a
// test name turned into '_'.
struct CaseName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    }
};

}  // namespace kelvotest
