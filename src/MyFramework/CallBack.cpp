/*
 * Demangles a type name through the C++ ABI library, whose buffer must be released with std::free;
 * on failure the raw name is returned.
 */
#include "MyFramework/CallBack.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string CallBackDemangle(const std::type_info& t) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(t.name());
}
