/*
 * Wraps StrToInt and StrToFloat so that a ConversionError becomes an empty optional; any other
 * exception, such as std::system_error, still propagates.
 */
#include "base/text_convert.h"

namespace qex {

std::optional<int> TryStrToInt(const std::string& s) {
    try {
        return StrToInt(s);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

std::optional<long double> TryStrToFloat(const std::string& s) {
    try {
        return StrToFloat(s);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

}  // namespace qex
