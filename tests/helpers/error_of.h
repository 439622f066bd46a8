#pragma once

#include "runtime/error.h"

#include <optional>

// The kind of the runtime's error that the operation raised, or nothing when it raised none.
template <typename Operation>
std::optional<vornalit::ErrorKind> errorOf(Operation operation)
{
    try {
        operation();
    } catch (const vornalit::RuntimeError& error) {
        return error.kind();
    }
    return std::nullopt;
}
